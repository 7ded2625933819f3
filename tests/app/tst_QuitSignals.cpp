#include "platform/QuitSignals.h"

#include <QTest>
#include <csignal>

// The termination signals reach the program as a call from its event loop, never inside
// the handler, where saving a note would not be safe.
class TestQuitSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalArrivesThroughTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void signalArrivesThroughTheEventLoop()
    {
        QFETCH(int, signal);
        TQuitSignals Signals;
        QList<int> Received;
        Signals.OnQuit = [&Received](int Signal) { Received << Signal; };
        QCOMPARE(std::raise(signal), 0);
        QVERIFY(Received.isEmpty());
        QTRY_COMPARE(Received, QList<int>{signal});
        // Several at once are each told.
        std::raise(signal);
        std::raise(SIGTERM);
        QTRY_COMPARE(Received, (QList<int>{signal, signal, SIGTERM}));
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_QuitSignals.moc"
