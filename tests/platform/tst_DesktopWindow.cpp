/*
 * Table-driven check of MayTakeDesktopType, given whether the desktop type is offered, the client
 * windows as pairs of an id and a flag, and our own window id 7. Per the rows, the result is true
 * only when the type is offered and no client other than 7 has its flag set.
 */
#include "platform/DesktopWindow.h"

#include <QTest>

using TClients = std::vector<TClientWindow>;
// Registers the vector so it can go in a QTest column and through QFETCH.
Q_DECLARE_METATYPE(TClients)

class TestDesktopWindow : public QObject
{
    Q_OBJECT

private slots:
    // Our window is 7; the choice is made again whenever the client list changes.
    void mayTakeDesktopType_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<TClients>("clients");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("nothing else mapped") << true << TClients{} << true;
        QTest::newRow("ordinary windows only") << true << TClients{{1, false}, {2, false}} << true;
        QTest::newRow("our own desktop window counts not")
            << true << TClients{{1, false}, {7, true}} << true;
        QTest::newRow("an icon window mapped later")
            << true << TClients{{7, true}, {9, true}} << false;
        QTest::newRow("an icon window already there") << true << TClients{{9, true}} << false;
        QTest::newRow("type not offered") << false << TClients{} << false;
    }

    void mayTakeDesktopType()
    {
        QFETCH(bool, supported);
        QFETCH(TClients, clients);
        QFETCH(bool, desktop);
        // 7 is our own window id, the same id the rows use.
        QCOMPARE(MayTakeDesktopType(supported, clients, 7), desktop);
    }
};

QTEST_GUILESS_MAIN(TestDesktopWindow)
#include "tst_DesktopWindow.moc"
