#pragma once

#include <QByteArray>
#include <memory>

class QLocalServer;

// One running copy per X display (or, without X11, per user and session).
//
// On X11 the claim is an X selection taken while the server is grabbed, so two
// copies started at the same moment cannot both win. A copy that never claimed
// (one started in debug mode) is still found by the WM_CLASS class of its main
// window.
class TSingleInstance
{
public:
    explicit TSingleInstance(QByteArray WindowClass);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // True when another copy runs. Otherwise this object claims the display for the
    // rest of its life. Errors while looking count as "no other copy".
    bool OtherCopyRuns();

private:
    bool OtherCopyRunsOnX11();
    bool OtherCopyRunsInSession();

    QByteArray FWindowClass;
    unsigned FOwnerWindow = 0;
    std::unique_ptr<QLocalServer> FServer;
};
