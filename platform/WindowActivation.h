#pragma once

class QWidget;

// Asks the window manager to activate Window, a top-level widget just shown, while it
// shows the desktop. A window manager showing the desktop keeps a newly shown window
// unmapped, and Qt asks for a window's activation only once it is mapped, so the window
// would wait unseen with the keyboard left elsewhere. Asked as a pager asks, the window
// manager shows that window and gives it the focus. Nothing happens off X11 or while
// the desktop is not shown.
void ActivateOverShownDesktop(QWidget& Window);
