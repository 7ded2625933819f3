/*
 * Tests the hint window shown for calendar notes and the free functions beside it. They cover
 * where a window of a given size lands on a desktop and how a note is cut to a bounded excerpt.
 * They also cover how the window sizes to its text and stays on screen, and that it never takes
 * focus or input. The rest check delayed showing, destruction after a display time, the OnDestroy
 * callback, and the cursor margin found from a cursor image or from XCURSOR_SIZE. In these tests
 * the constructor takes the owner, the text, a display time in milliseconds, a background colour
 * and two flags.
 */
#include "CalendarFixture.h"
#include "calendar/SimpleHintWin.h"
#include "platform/CursorMetrics.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <climits>
#include <vector>

class TestSimpleHintWin : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void sizeFollowsTheText_data();
    void sizeFollowsTheText();
    void excerpt_data();
    void excerpt();
    void hugeNoteStaysWithinTheScreen();
    void neverActivatedNorHit();
    void delayedShowing();
    void hideTimeDestroysTheWindow();
    void destructionTellsTheHolder();
    void cursorImageMargin_data();
    void cursorImageMargin();
    void cursorSizeStandsInWithoutX11();
};

void TestSimpleHintWin::placement_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QPoint>("expected");
    // With an 80x30 window on 1024x768, x is clamped to 1024 − 80 = 944 and y to 768 − 30 = 738. A
    // point past the left or top edge moves onto that edge.
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("fits") << QPoint(100, 100) << screen << QPoint(100, 100);
    QTest::newRow("right edge") << QPoint(1000, 100) << screen << QPoint(1024 - 80, 100);
    // The window is shifted up over the cursor, not flipped above it.
    QTest::newRow("bottom edge covers the cursor")
        << QPoint(100, 760) << screen << QPoint(100, 768 - 30);
    QTest::newRow("both edges") << QPoint(1020, 767) << screen << QPoint(944, 738);
    QTest::newRow("left of the desktop") << QPoint(-50, 10) << screen << QPoint(0, 10);
    // A desktop whose left monitor lies at negative coordinates.
    const QRect wide(-1024, -100, 2048, 868);
    QTest::newRow("wide desktop, right edge") << QPoint(1000, 0) << wide << QPoint(944, 0);
    QTest::newRow("wide desktop, far left") << QPoint(-1100, -200) << wide << QPoint(-1024, -100);
}

void TestSimpleHintWin::placement()
{
    QFETCH(QPoint, point);
    QFETCH(QRect, desktop);
    QFETCH(QPoint, expected);
    const QRect placed = PlaceHintWindow(point, QSize(80, 30), desktop);
    QCOMPARE(placed.topLeft(), expected);
    QCOMPARE(placed.size(), QSize(80, 30));
}

void TestSimpleHintWin::sizeFollowsTheText_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("ampersand is a character") << "Tom & Jerry" << QStringList{"Tom & Jerry"};
    QTest::newRow("lines break only at line breaks")
        << "a rather long first line of the note\r\nshort"
        << QStringList{"a rather long first line of the note", "short"};
}

void TestSimpleHintWin::sizeFollowsTheText()
{
    QFETCH(QString, note);
    QFETCH(QStringList, lines);
    QWidget owner;
    // Display time 0 with both flags off: the window shows at once and stays.
    TSimpleHintWindow hint(&owner, note, 0, clInfoBk, false, false);
    const QFontMetrics metrics(hint.font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // An ampersand counts as the character it is; lines break only at the text's breaks.
    QVERIFY2(qAbs(hint.width() - (widest + 6)) <= 1, qPrintable(QString::number(hint.width())));
    // The height is at least one font line per line of text, plus 6.
    QVERIFY(hint.height() >= int(lines.size()) * metrics.height() + 6);
}

void TestSimpleHintWin::excerpt_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown");
    const QString ellipsis(QChar(0x2026));
    QStringList lines;
    for (int line = 1; line <= HintMaxLines; ++line)
        lines << QStringLiteral("line %1").arg(line);
    QTest::newRow("CR LF becomes LF") << "Call Anna\r\nat noon"
                                      << "Call Anna\nat noon";
    QTest::newRow("a lone CR stays") << "a\rb"
                                     << "a\rb";
    QTest::newRow("line at the limit")
        << QString(HintMaxLineLength, u'x') << QString(HintMaxLineLength, u'x');
    // An over-long line keeps HintMaxLineLength − 1 characters and an ellipsis, so it ends exactly
    // at the limit.
    QTest::newRow("line over the limit")
        << QString(HintMaxLineLength + 1, u'x') << QString(HintMaxLineLength - 1, u'x') + ellipsis;
    // A face beyond the BMP, two UTF-16 units, would be split by the cut.
    QTest::newRow("no half character")
        << QString(HintMaxLineLength - 2, u'x') + QString::fromUcs4(U"\U0001F600") + "yz"
        << QString(HintMaxLineLength - 2, u'x') + ellipsis;
    QTest::newRow("lines at the limit")
        << lines.join(QStringLiteral("\r\n")) << lines.join(QLatin1Char('\n'));
    // Past HintMaxLines lines, one line holding just an ellipsis replaces the rest.
    QTest::newRow("one line more") << lines.join(QStringLiteral("\r\n")) + "\r\nmore"
                                   << lines.join(QLatin1Char('\n')) + "\n" + ellipsis;
}

void TestSimpleHintWin::excerpt()
{
    QFETCH(QString, note);
    QFETCH(QString, shown);
    QCOMPARE(HintExcerpt(note), shown);
}

// A note of megabytes shows its beginning, in a window that fits on the screen.
void TestSimpleHintWin::hugeNoteStaysWithinTheScreen()
{
    // Five million characters on the first line, then 100 short lines, so both the line-length
    // limit and the line-count limit apply.
    QString note(5'000'000, u'x');
    for (int line = 1; line <= 100; ++line)
        note += QStringLiteral("\r\nline %1").arg(line);
    QWidget owner;
    TSimpleHintWindow hint(&owner, note, 0, clInfoBk, false, false);
    QString shown = QString(HintMaxLineLength - 1, u'x') + QChar(0x2026);
    for (int line = 1; line < HintMaxLines; ++line)
        shown += QStringLiteral("\nline %1").arg(line);
    shown += QStringLiteral("\n") + QChar(0x2026);
    QCOMPARE(hint.Text(), shown);
    // The expected size is the excerpt's bounding box plus 6, capped at the primary screen's
    // available area.
    const QRect measured = hint.fontMetrics().boundingRect(QRect(0, 0, INT_MAX, 0), 0, shown);
    const QSize workArea = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(hint.size(), QSize(measured.width() + 6, measured.height() + 6).boundedTo(workArea));
}

void TestSimpleHintWin::neverActivatedNorHit()
{
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    owner.activateWindow();
    TSimpleHintWindow hint(&owner, QStringLiteral("Dentist"), 0, clInfoBk, false, false);
    QVERIFY(hint.isVisible());
    QVERIFY(hint.isWindow());
    // The flags keep the window from taking input or focus, and the attribute keeps showing it
    // from activating it.
    QVERIFY(hint.windowFlags() & Qt::WindowTransparentForInput);
    QVERIFY(hint.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(hint.testAttribute(Qt::WA_ShowWithoutActivating));
    QCoreApplication::processEvents();
    QVERIFY(QApplication::activeWindow() != &hint);
    // The background is the colour it was given.
    const QImage picture = hint.grab().toImage();
    // A pixel 3 in from the bottom-right corner, inside the padding, where only the background is
    // painted.
    QCOMPARE(picture.pixelColor(picture.width() - 3, picture.height() - 3),
             ColorToQColor(clInfoBk));
    SaveArtefact(picture, QStringLiteral("hint-window"));
}

void TestSimpleHintWin::delayedShowing()
{
    QWidget owner;
    TSimpleHintWindow hint(&owner, QStringLiteral("Dentist"), 0, clInfoBk, false, true);
    QVERIFY(!hint.isVisible());
    // Still hidden 150 ms before HintPause; QTRY then waits until it shows.
    QTest::qWait(TSimpleHintWindow::HintPause - 150);
    QVERIFY(!hint.isVisible());
    QTRY_VERIFY(hint.isVisible());
    // No display time: it stays.
    QTest::qWait(300);
    QVERIFY(hint.isVisible());
}

void TestSimpleHintWin::hideTimeDestroysTheWindow()
{
    QWidget owner;
    // With a display time of 100 and the first flag set, the window deletes itself, and the
    // QPointer turns null.
    QPointer<TSimpleHintWindow> hint =
        new TSimpleHintWindow(&owner, QStringLiteral("Dentist"), 100, clInfoBk, true, false);
    QVERIFY(hint->isVisible());
    QTRY_VERIFY(hint.isNull());
}

void TestSimpleHintWin::destructionTellsTheHolder()
{
    QWidget owner;
    auto* hint = new TSimpleHintWindow(&owner, QStringLiteral("Dentist"), 0, clInfoBk, false, true);
    TSimpleHintWindow* held = hint;
    // OnDestroy runs during deletion and passes the window itself, letting a holder clear its
    // pointer.
    hint->OnDestroy = [&held](TSimpleHintWindow* Sender) {
        QCOMPARE(Sender, held);
        held = nullptr;
    };
    delete hint;
    QCOMPARE(held, nullptr);
}

void TestSimpleHintWin::cursorImageMargin_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("hotSpotY");
    QTest::addColumn<int>("margin");
    // '#' is an opaque pixel, '.' a transparent one.
    QTest::newRow("arrow") << QStringList{"#..", "##.", "###", "...", "..."} << 0 << 2;
    QTest::newRow("hot spot in the middle") << QStringList{".#.", "###", ".#.", "..."} << 1 << 1;
    QTest::newRow("lowest row counts") << QStringList{"#..", "...", "..#"} << 0 << 2;
    QTest::newRow("nothing visible") << QStringList{"...", "..."} << 0 << 32;
}

void TestSimpleHintWin::cursorImageMargin()
{
    QFETCH(QStringList, rows);
    QFETCH(int, hotSpotY);
    QFETCH(int, margin);
    std::vector<std::uint32_t> pixels;
    for (const QString& row : rows)
        for (const QChar pixel : row)
            pixels.push_back(pixel == '#' ? 0xFF000000u : 0x00FFFFFFu);
    QCOMPARE(CursorImageMargin(pixels, int(rows.first().size()), int(rows.size()), hotSpotY, 32),
             margin);
}

void TestSimpleHintWin::cursorSizeStandsInWithoutX11()
{
    // When XCURSOR_SIZE is set, its value is the margin; when it is unset, the default of 32
    // applies.
    qputenv("XCURSOR_SIZE", "48");
    QCOMPARE(CursorHeightMargin(), 48);
    qunsetenv("XCURSOR_SIZE");
    QCOMPARE(CursorHeightMargin(), 32);
}

QTEST_MAIN(TestSimpleHintWin)
#include "tst_SimpleHintWin.moc"
