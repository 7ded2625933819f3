#pragma once

#include <QObject>
#include <functional>

// Whether a tray can show the program's icon: a StatusNotifierItem host on the
// session bus (KDE Plasma, MATE, LXQt, AppIndicator) or an XEmbed tray on the X
// screen. Qt settles which of the two its tray icons are when the first one is
// made, and never again in that run: made before a host is there, the icon could
// never become a StatusNotifierItem. So the icon is made once a host is there.
class TTrayHost : public QObject
{
    Q_OBJECT

public:
    // Calls Show once a host is there: at once for an XEmbed tray, as soon as the
    // StatusNotifierWatcher answers that a host registered with it, or when the
    // first host appears. A later call for the same Context replaces an earlier
    // one still waiting.
    static void WhenPresent(QObject* Context, std::function<void()> Show);

private:
    TTrayHost(QObject* Context, std::function<void()> Show);
    // Asks the StatusNotifierWatcher, without waiting for the answer, whether a
    // host registered with it.
    void AskWatcher();
    void Appeared();

private slots:
    void StatusNotifierHostAppeared();

private:
    std::function<void()> FShow;
};
