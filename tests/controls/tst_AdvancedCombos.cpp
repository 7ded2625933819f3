/*
 * Tests TAdvancedComboBox and TAdvancedCustomComboBox by rendering single items through the view's
 * delegate with RenderItem and reading pixels, and by sending key clicks to see which events fire.
 * Image placement is found from the pure green pixels of a solid test image, and text placement
 * from the leftmost ink that differs from the Base background.
 */
#include "controls/AdvancedCombos.h"
#include "tests/controls/ComboItemImage.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QtTest>

namespace {

// Columns of the image that differ from the item background.
QRect InkBounds(const QImage& Image, QRgb Background, int FromX, int ToX)
{
    // A union of one-pixel rects, one for each differing pixel in columns FromX to ToX - 1; an
    // empty QRect means no ink was found.
    QRect Bounds;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = FromX; X < ToX; ++X)
            if (Image.pixel(X, Y) != Background)
                Bounds |= QRect(X, Y, 1, 1);
    return Bounds;
}

} // namespace

class TestAdvancedCombos : public QObject
{
    Q_OBJECT
private slots:
    void ImagesBesideItems_data();
    void ImagesBesideItems();
    void DisabledItemsUseButtonColours();
    void UserSelectionFiresSelectOrChange();
};

void TestAdvancedCombos::ImagesBesideItems_data()
{
    QTest::addColumn<bool>("ImagesLeft");
    QTest::addColumn<int>("Index");
    QTest::addColumn<QRect>("ImageRect");
    QTest::addColumn<int>("TextX");
    // In a 120-pixel item a 10 x 8 image on the left spans x 2 to 11 with text at 17; on the right
    // it spans x 108 to 117, 2 pixels from the edge, with text at 2. Item 1 has no image in the
    // one-image list, so no green shows, but the text stays in the same place.
    QTest::newRow("left") << true << 0 << QRect(2, 4, 10, 8) << 17;
    QTest::newRow("left, no image for item") << true << 1 << QRect() << 17;
    QTest::newRow("right") << false << 0 << QRect(108, 4, 10, 8) << 2;
    QTest::newRow("right, no image for item") << false << 1 << QRect() << 2;
}

void TestAdvancedCombos::ImagesBesideItems()
{
    QFETCH(bool, ImagesLeft);
    QFETCH(int, Index);
    QFETCH(QRect, ImageRect);
    QFETCH(int, TextX);
    TAdvancedComboBox Combo;
    Combo.addItems({QStringLiteral("Monday"), QStringLiteral("Tuesday")});
    QPixmap Image(10, 8);
    Image.fill(Qt::green);
    Combo.SetImages({Image});
    Combo.SetImagesLeft(ImagesLeft);

    const QImage Item = RenderItem(Combo, Index, false);
    const QRgb Background = Combo.palette().color(QPalette::Base).rgb();
    QRect Green;
    for (int Y = 0; Y < Item.height(); ++Y)
        for (int X = 0; X < Item.width(); ++X)
            if (Item.pixel(X, Y) == qRgb(0, 255, 0))
                Green |= QRect(X, Y, 1, 1);
    QCOMPARE(Green, ImageRect);
    // Text is searched only beside the image, from x 14 when it is on the left or below x 100 when
    // it is on the right, so image pixels never count as ink.
    const int TextFrom = ImagesLeft ? 14 : 0;
    const int TextTo = ImagesLeft ? Item.width() : 100;
    const QRect Text = InkBounds(Item, Background, TextFrom, TextTo);
    // A capital T may reach one pixel left of its origin.
    QVERIFY2(Text.left() >= TextX - 1 && Text.left() <= TextX + 2,
             qPrintable(QString::number(Text.left())));
}

void TestAdvancedCombos::DisabledItemsUseButtonColours()
{
    // The custom base class gets a navy selection colour and is then disabled; whether drawn
    // selected or not, the item must fill with clBtnFace and show some clBtnShadow text pixels.
    TAdvancedCustomComboBox Combo;
    Combo.addItems({QStringLiteral("Monday"), QStringLiteral("Tuesday")});
    Combo.SetSelectedColour(clNavy);
    Combo.setEnabled(false);
    for (const bool Selected : {false, true}) {
        const QImage Item = RenderItem(Combo, 0, Selected);
        // The top-right pixel is used as the sample of the item fill.
        QCOMPARE(Item.pixel(Item.width() - 1, 0), ColorToQColor(clBtnFace).rgb());
        bool ShadowText = false;
        for (int Y = 0; Y < Item.height(); ++Y)
            for (int X = 0; X < Item.width(); ++X)
                ShadowText = ShadowText || Item.pixel(X, Y) == ColorToQColor(clBtnShadow).rgb();
        QVERIFY(ShadowText);
    }
}

void TestAdvancedCombos::UserSelectionFiresSelectOrChange()
{
    TAdvancedComboBox Combo;
    Combo.addItems(
        {QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday")});
    // From item 0 each Down key moves one item; with no OnSelect set the move fires Click then
    // Change, and once OnSelect is set it fires Click then Select in place of Change.
    Combo.SetItemIndex(0);
    QStringList Fired;
    Combo.OnClick = [&](QObject*) { Fired << QStringLiteral("Click"); };
    Combo.OnChange = [&](QObject*) { Fired << QStringLiteral("Change"); };
    QTest::keyClick(&Combo, Qt::Key_Down);
    QCOMPARE(Fired, (QStringList{QStringLiteral("Click"), QStringLiteral("Change")}));

    Fired.clear();
    Combo.OnSelect = [&](QObject*) { Fired << QStringLiteral("Select"); };
    QTest::keyClick(&Combo, Qt::Key_Down);
    QCOMPARE(Fired, (QStringList{QStringLiteral("Click"), QStringLiteral("Select")}));

    Fired.clear();
    // Setting the index from code fires none of the handlers, even though it moves from 2 back to
    // 0.
    Combo.SetItemIndex(0);
    QVERIFY(Fired.isEmpty());
}

QTEST_MAIN(TestAdvancedCombos)
#include "tst_AdvancedCombos.moc"
