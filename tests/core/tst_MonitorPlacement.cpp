/*
 * Tests the monitor placement helpers against a fixed two-monitor list whose first entry is the
 * primary. ChooseMonitor turns a monitor name into an index into that list. RelativeWorkArea moves
 * a monitor's work area into the monitor's own coordinates. PlaceInWorkArea keeps a 179x142 window
 * position inside such a relative area. Each helper is checked by a data slot paired with a slot
 * that fetches and compares.
 */
#include "core/MonitorPlacement.h"

#include <QTest>

Q_DECLARE_METATYPE(TRect)

namespace {

// Primary first, as the program lists them: a primary monitor that does not start
// at the virtual desktop's origin, with a panel on its left, and one left of it.
const std::vector<TMonitor> TwoMonitors = {
    {QStringLiteral("DP-1"), QRect(1280, 0, 1920, 1080), QRect(1328, 0, 1872, 1080)},
    {QStringLiteral("HDMI-1"), QRect(0, 100, 1280, 1024), QRect(0, 100, 1280, 990)},
};

} // namespace

class TestMonitorPlacement : public QObject
{
    Q_OBJECT

private slots:
    void chooseMonitor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("empty is the primary") << QString() << 0;
        QTest::newRow("the primary by name") << QStringLiteral("DP-1") << 0;
        QTest::newRow("another monitor") << QStringLiteral("HDMI-1") << 1;
        QTest::newRow("unplugged goes to the primary") << QStringLiteral("VGA-1") << 0;
        QTest::newRow("names are exact") << QStringLiteral("hdmi-1") << 0;
    }

    void chooseMonitor()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        // Matching is exact: an empty name, an unknown name and a name that differs only in case
        // all give index 0, the primary.
        QCOMPARE(ChooseMonitor(TwoMonitors, name), std::size_t(index));
    }

    void relativeWorkArea_data()
    {
        QTest::addColumn<int>("monitor");
        QTest::addColumn<TRect>("area");
        // DP-1 starts at x 1280 and its work area at 1328, so the area begins 48 pixels in; 48 +
        // 1872 gives the right edge 1920 and 0 + 1080 the bottom, so TRect holds left, top, right
        // and bottom.
        QTest::newRow("panel on the left") << 0 << TRect{48, 0, 1920, 1080};
        // HDMI-1 starts at y 100, as does its work area, so the top becomes 0; 100 + 990 - 100
        // leaves the bottom at 990.
        QTest::newRow("panel at the bottom, monitor lower down") << 1 << TRect{0, 0, 1280, 990};
    }

    void relativeWorkArea()
    {
        QFETCH(int, monitor);
        QFETCH(TRect, area);
        QCOMPARE(RelativeWorkArea(TwoMonitors[std::size_t(monitor)]), area);
    }

    // The rule of the single-monitor program, now in the monitor's own coordinates.
    void placeInWorkArea_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<TRect>("area");
        QTest::addColumn<QPoint>("place");
        const TRect screen{0, 0, 1024, 768};
        const TRect topPanel{0, 30, 1024, 768};
        const TRect leftPanel{48, 0, 1024, 768};
        // -1 asks for the default place: x = right - width - margin = 1024 - 179 - 10 = 835, y =
        // the area's top, 30 below the panel.
        QTest::newRow("default place") << QPoint(-1, -1) << topPanel << QPoint(1024 - 179 - 10, 30);
        QTest::newRow("default x only") << QPoint(-1, 200) << screen << QPoint(835, 200);
        QTest::newRow("inside stays") << QPoint(100, 200) << screen << QPoint(100, 200);
        // A coordinate past the far edge is pulled back to the same right margin as the default,
        // 835.
        QTest::newRow("x beyond the right edge") << QPoint(5000, 0) << screen << QPoint(835, 0);
        QTest::newRow("y beyond the bottom")
            << QPoint(0, 5000) << screen << QPoint(0, 768 - 142 - 10);
        // A 0 is kept even though the area's left edge is 48, so it is not raised to the left
        // edge.
        QTest::newRow("0 stays 0 beside a left panel") << QPoint(0, 0) << leftPanel << QPoint(0, 0);
        QTest::newRow("work area too small")
            << QPoint(5, 5) << TRect{0, 0, 150, 100} << QPoint(150 - 179 - 10, 100 - 142 - 10);
    }

    void placeInWorkArea()
    {
        QFETCH(QPoint, position);
        QFETCH(TRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceInWorkArea(position, QSize(179, 142), area), place);
    }
};

QTEST_GUILESS_MAIN(TestMonitorPlacement)
#include "tst_MonitorPlacement.moc"
