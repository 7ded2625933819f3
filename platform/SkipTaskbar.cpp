#include "platform/SkipTaskbar.h"

#include "platform/XcbSupport.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace {

// Windows that a taskbar would list; menus, tooltips and the like never show there.
bool IsTaskbarCandidate(const QWidget& Widget)
{
    if (!Widget.isWindow())
        return false;
    const Qt::WindowType Type = Widget.windowType();
    return Type == Qt::Window || Type == Qt::Dialog || Type == Qt::Sheet || Type == Qt::Tool;
}

void AddSkipStates(xcb_window_t Window)
{
    const xcb_atom_t StateProperty = Xcb::Atom("_NET_WM_STATE");
    std::vector<std::uint32_t> States = Xcb::ReadProperty32(Window, StateProperty, XCB_ATOM_ATOM);
    bool Changed = false;
    for (const char* Name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t State = Xcb::Atom(Name);
        if (State != XCB_ATOM_NONE &&
            std::find(States.begin(), States.end(), State) == States.end()) {
            States.push_back(State);
            Changed = true;
        }
    }
    if (!Changed)
        return;
    // The window is not mapped yet, so the window manager reads the property when it
    // maps; Qt keeps state atoms it does not manage itself.
    Xcb::WriteProperty32(Window, StateProperty, XCB_ATOM_ATOM, States);
    xcb_flush(Xcb::Connection());
}

} // namespace

TSkipTaskbar::TSkipTaskbar(QObject* Parent) : QObject(Parent) {}

bool TSkipTaskbar::eventFilter(QObject* Watched, QEvent* Event)
{
    // A widget gets its show event before its window is mapped.
    if (Event->type() == QEvent::Show && Watched->isWidgetType() && Xcb::Connection()) {
        auto* Widget = static_cast<QWidget*>(Watched);
        if (IsTaskbarCandidate(*Widget) && !Widget->property(WritesOwnSkipStates).toBool())
            AddSkipStates(xcb_window_t(Widget->winId()));
    }
    return QObject::eventFilter(Watched, Event);
}
