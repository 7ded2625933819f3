#pragma once

#include <QObject>

// Keeps every window of the program out of the taskbar and the pager, so that the
// program shows only its tray icon: each top-level window (dialogs, message boxes,
// Qt's colour dialog) gets the skip-taskbar and skip-pager states just before it
// maps. Installed once on the application object; without X11 it does nothing.
// A window that writes these states itself before every show has this dynamic
// property set to true, and is left alone.
inline constexpr char WritesOwnSkipStates[] = "zorvellWritesOwnSkipStates";

class TSkipTaskbar : public QObject
{
    Q_OBJECT

public:
    explicit TSkipTaskbar(QObject* Parent = nullptr);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
