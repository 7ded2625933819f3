#include "core/DockStruts.h"

#include <QTest>

Q_DECLARE_METATYPE(TStrut)

namespace {

using TValues = std::vector<std::uint32_t>;

// One monitor of 1024x768, or two side by side: 1280x1024 on the left, 1920x1080
// right of it, the X screen 3200x1080.
const QSize Single(1024, 768);
const QSize Pair(3200, 1080);
const QRect LeftMonitor(0, 0, 1280, 1024);
const QRect RightMonitor(1280, 0, 1920, 1080);

TStrut TopBar(int Height, int FromX, int ToX)
{
    TStrut Strut;
    Strut.Top = {Height, FromX, ToX};
    return Strut;
}

} // namespace

class TestDockStruts : public QObject
{
    Q_OBJECT

private slots:
    void readStrut()
    {
        // A top bar: a partial strut spanning the first 1024 columns.
        const TValues Partial = {0, 0, 21, 0, 0, 0, 0, 0, 0, 1023, 0, 0};
        QCOMPARE(ReadStrut(Partial, {}, Single), std::optional(TopBar(21, 0, 1023)));
        // awesome's bar: a width and no span covers the whole edge.
        QCOMPARE(ReadStrut({0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, Single),
                 std::optional(TopBar(21, 0, 1023)));
        // The partial strut wins over the plain one.
        QCOMPARE(ReadStrut(Partial, {0, 0, 40, 0}, Single), std::optional(TopBar(21, 0, 1023)));
        // A plain strut covers its whole edge.
        const TStrut Plain{{48, 0, 767}, {}, {}, {30, 0, 1023}};
        QCOMPARE(ReadStrut({}, {48, 0, 0, 30}, Single), std::optional(Plain));
        QCOMPARE(ReadStrut({}, {}, Single), std::nullopt);
        // Too short to be either.
        QCOMPARE(ReadStrut({0, 0, 21}, {0, 0}, Single), std::nullopt);
    }

    void workArea_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QSize>("root");
        QTest::addColumn<std::vector<TStrut>>("struts");
        QTest::addColumn<QRect>("area");

        QTest::newRow("no docks") << QRect(0, 0, 1024, 768) << Single << std::vector<TStrut>{}
                                  << QRect(0, 0, 1024, 768);
        QTest::newRow("top bar") << QRect(0, 0, 1024, 768) << Single
                                 << std::vector<TStrut>{TopBar(21, 0, 1023)}
                                 << QRect(0, 21, 1024, 747);
        TStrut Bottom;
        Bottom.Bottom = {30, 0, 1023};
        TStrut Left;
        Left.Left = {48, 0, 767};
        QTest::newRow("docks on three sides, the larger top one counts")
            << QRect(0, 0, 1024, 768) << Single
            << std::vector<TStrut>{TopBar(21, 0, 1023), Bottom, Left, TopBar(25, 0, 500)}
            << QRect(48, 25, 976, 713);
        TStrut Right;
        Right.Right = {64, 0, 767};
        QTest::newRow("right dock") << QRect(0, 0, 1024, 768) << Single
                                    << std::vector<TStrut>{Right} << QRect(0, 0, 960, 768);

        // On two monitors a bar over one of them leaves the other whole.
        QTest::newRow("bar over the left monitor, left monitor")
            << LeftMonitor << Pair << std::vector<TStrut>{TopBar(21, 0, 1279)}
            << QRect(0, 21, 1280, 1003);
        QTest::newRow("bar over the left monitor, right monitor")
            << RightMonitor << Pair << std::vector<TStrut>{TopBar(21, 0, 1279)} << RightMonitor;
        // A 30-pixel bottom bar of the shorter left monitor counts from the screen's
        // bottom edge, 56 pixels lower than the monitor's.
        TStrut LeftBottom;
        LeftBottom.Bottom = {86, 0, 1279};
        QTest::newRow("bottom bar of the shorter monitor")
            << LeftMonitor << Pair << std::vector<TStrut>{LeftBottom} << QRect(0, 0, 1280, 994);
        QTest::newRow("bottom bar of the shorter monitor, right monitor")
            << RightMonitor << Pair << std::vector<TStrut>{LeftBottom} << RightMonitor;
        // A left dock on the right monitor counts from the screen's left edge.
        TStrut LeftOfRight;
        LeftOfRight.Left = {1280 + 48, 0, 1079};
        QTest::newRow("left dock of the right monitor")
            << RightMonitor << Pair << std::vector<TStrut>{LeftOfRight}
            << QRect(1328, 0, 1872, 1080);
        TStrut Huge;
        Huge.Top = {5000, 0, 1023};
        QTest::newRow("a dock over the whole monitor leaves it whole")
            << QRect(0, 0, 1024, 768) << Single << std::vector<TStrut>{Huge}
            << QRect(0, 0, 1024, 768);
    }

    void workArea()
    {
        QFETCH(QRect, monitor);
        QFETCH(QSize, root);
        QFETCH(std::vector<TStrut>, struts);
        QFETCH(QRect, area);
        QCOMPARE(WorkAreaFromStruts(monitor, root, struts), area);
    }
};

QTEST_APPLESS_MAIN(TestDockStruts)
#include "tst_DockStruts.moc"
