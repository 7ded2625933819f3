/*
 * Tests TColourComboSel: the colour list with its trailing "Choose Custom..." item, how picking
 * that item goes through the colour dialog, the Custom item it adds or recolours, switching custom
 * colours off, Clear, and how single items are drawn. SetColourDialogAnswer replaces the dialog
 * with a lambda that records each starting colour and pops the next queued answer, returning
 * nullopt when the queue is empty. The fixture clears that hook in its destructor. Drawing tests
 * rely on RenderItem painting one item over ItemBackdrop.
 */
#include "controls/ColourComboSel.h"
#include "controls/ColourDialog.h"
#include "tests/controls/ComboItemImage.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleFactory>
#include <QtTest>

namespace {

// A name and colour pair for filling the list.
struct TNamedColour
{
    const char* Name;
    TColor Colour;
};

// The note colours of the Preferences dialog, in its order.
constexpr TNamedColour PreferencesColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Red", 0x0000FF},    {"Green", 0x008000},
    {"Olive", 0x008080},  {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF}, {"Navy", 0x800000},
    {"Blue", 0xFF0000},   {"Teal", 0x808000},   {"Purple", 0x800080}, {"Fuchsia", 0xFF00FF},
    {"Silver", 0xC0C0C0}, {"White", 0xFFFFFF}};
// The number of listed colours, 14; after setup the chooser sits at this index.
constexpr int ColourCount = int(std::size(PreferencesColours));

// A shown colour list holding the fourteen colours, with a colour dialog that
// answers from a queue and records where it started.
struct TColourListFixture
{
    // The box under test, filled with the fourteen colours by the constructor.
    TColourComboSel Combo;
    // Queued dialog answers, taken from the front; an empty queue answers nullopt, which the
    // cancel test relies on.
    QList<std::optional<TColor>> Answers;
    // The initial colour passed to each dialog call, in call order.
    QList<TColor> DialogStarts;
    // CurrentColour read at each OnChange, so a test can check both how often it fired and with
    // which colour.
    QList<TColor> SeenOnChange;

    // OnChange is hooked after the colours are added, so filling the list records nothing;
    // resizing and showing give the popup real geometry.
    TColourListFixture()
    {
        for (const TNamedColour& Entry : PreferencesColours)
            Combo.AddColour(QString::fromLatin1(Entry.Name), Entry.Colour);
        Combo.OnChange = [this](QObject*) { SeenOnChange.append(Combo.CurrentColour()); };
        SetColourDialogAnswer([this](TColor Initial) {
            DialogStarts.append(Initial);
            return Answers.isEmpty() ? std::nullopt : Answers.takeFirst();
        });
        Combo.resize(170, 22);
        Combo.show();
    }
    // Clears the dialog hook so later tests cannot reach this destroyed fixture through the
    // captured this.
    ~TColourListFixture() { SetColourDialogAnswer({}); }

    // Drops the list down and clicks the item, as a user does.
    void PickWithMouse(int Index)
    {
        // The popup is shown before asking for visualRect so the item rectangles are laid out; the
        // click goes to the viewport at the item's centre.
        Combo.showPopup();
        QAbstractItemView* View = Combo.view();
        const QRect ItemRect = View->visualRect(View->model()->index(Index, 0));
        QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, ItemRect.center());
    }

    // The chooser is taken to be the last item.
    int ChooserIndex() const { return Combo.count() - 1; }
};

// Item texts in order, so a whole list can be compared at once.
QStringList Texts(const QComboBox& Combo)
{
    QStringList Result;
    for (int Index = 0; Index < Combo.count(); ++Index)
        Result.append(Combo.itemText(Index));
    return Result;
}

} // namespace

class TestColourComboSel : public QObject
{
    Q_OBJECT
private slots:
    void PreferencesColoursKeepChooserLast();
    void CustomPickAddsThenRecolours();
    void RedirectedPickSelectsListedColour();
    void CancelSelectsItemAboveChooser_data();
    void CancelSelectsItemAboveChooser();
    void ArrowKeyOntoChooserAsksFromLastCustomColour();
    void AllowCustomOffRemovesSpecialsOnAddsChooserOnly();
    void ClearRemovesChooserForGood();
    void ItemDrawing_data();
    void ItemDrawing();
    void SavesPictureOfList();
};

// After setup the list holds the fourteen names and then "Choose Custom..." with colour clNone,
// and nothing is selected; SetDefaultColour then makes CurrentColour report the default.
void TestColourComboSel::PreferencesColoursKeepChooserLast()
{
    TColourListFixture Fixture;
    QStringList Expected;
    for (const TNamedColour& Entry : PreferencesColours)
        Expected.append(QString::fromLatin1(Entry.Name));
    Expected.append(QStringLiteral("Choose Custom..."));
    QCOMPARE(Texts(Fixture.Combo), Expected);
    for (int Index = 0; Index < ColourCount; ++Index)
        QCOMPARE(Fixture.Combo.ItemColour(Index), PreferencesColours[Index].Colour);
    QCOMPARE(Fixture.Combo.ItemColour(ColourCount), clNone);
    QCOMPARE(Fixture.Combo.ItemIndex(), -1);
    Fixture.Combo.SetDefaultColour(clSkyBlue);
    QCOMPARE(Fixture.Combo.CurrentColour(), clSkyBlue);
}

void TestColourComboSel::CustomPickAddsThenRecolours()
{
    TColourListFixture Fixture;
    // The first chooser pick adds "Custom" at index 14, just above the chooser, and selects it;
    // the second recolours that item in place, so the count stays 16. The dialog starts from
    // clNone the first time and from the first custom colour the second time.
    Fixture.Answers = {0x123456, 0x654321};

    Fixture.PickWithMouse(Fixture.ChooserIndex());
    QCOMPARE(Fixture.Combo.count(), ColourCount + 2);
    QCOMPARE(Fixture.Combo.itemText(ColourCount), QStringLiteral("Custom"));
    QCOMPARE(Fixture.Combo.itemText(ColourCount + 1), QStringLiteral("Choose Custom..."));
    QCOMPARE(Fixture.Combo.ItemIndex(), ColourCount);
    QCOMPARE(Fixture.Combo.CurrentColour(), TColor(0x123456));
    QCOMPARE(Fixture.SeenOnChange, QList<TColor>{0x123456});

    Fixture.PickWithMouse(Fixture.ChooserIndex());
    QCOMPARE(Fixture.Combo.count(), ColourCount + 2);
    QCOMPARE(Fixture.Combo.ItemIndex(), ColourCount);
    QCOMPARE(Fixture.Combo.CurrentColour(), TColor(0x654321));
    QCOMPARE(Fixture.DialogStarts, (QList<TColor>{clNone, 0x123456}));
    QCOMPARE(Fixture.Combo.LastCustomColour(), TColor(0x654321));
}

void TestColourComboSel::RedirectedPickSelectsListedColour()
{
    TColourListFixture Fixture;
    // clRed matches the listed entry at index 2, so the handler redirects the pick there: no
    // Custom item is added, the count stays 15 and OnChange fires once with red.
    Fixture.Combo.OnAddCustom = [&](QObject*, TColor AColor, int& AIndex) {
        const int Listed = Fixture.Combo.IndexOfColour(AColor);
        if (Listed >= 0)
            AIndex = Listed;
    };
    Fixture.Answers = {clRed};
    Fixture.PickWithMouse(Fixture.ChooserIndex());
    QCOMPARE(Fixture.Combo.count(), ColourCount + 1);
    QCOMPARE(Fixture.Combo.ItemIndex(), 2);
    QCOMPARE(Fixture.Combo.ItemColour(2), clRed);
    QCOMPARE(Fixture.SeenOnChange, QList<TColor>{clRed});
}

void TestColourComboSel::CancelSelectsItemAboveChooser_data()
{
    // With no custom item the entry above the chooser is White at index 13; with one, it is the
    // Custom item at index 14.
    QTest::addColumn<bool>("WithCustom");
    QTest::addColumn<TColor>("Expected");
    QTest::newRow("last colour above") << false << clWhite;
    QTest::newRow("custom item above") << true << TColor(0x0A0B0C);
}

void TestColourComboSel::CancelSelectsItemAboveChooser()
{
    QFETCH(bool, WithCustom);
    QFETCH(TColor, Expected);
    TColourListFixture Fixture;
    // With an empty answer queue the dialog is cancelled, and the box selects the item just above
    // the chooser and fires OnChange once with its colour.
    if (WithCustom)
        Fixture.Combo.AddCustomColour(0x0A0B0C);
    Fixture.Combo.SetItemIndex(0);

    Fixture.PickWithMouse(Fixture.ChooserIndex());
    QCOMPARE(Fixture.DialogStarts.size(), 1);
    QCOMPARE(Fixture.Combo.ItemIndex(), Fixture.ChooserIndex() - 1);
    QCOMPARE(Fixture.SeenOnChange, QList<TColor>{Expected});
}

void TestColourComboSel::ArrowKeyOntoChooserAsksFromLastCustomColour()
{
    TColourListFixture Fixture;
    Fixture.Combo.AddCustomColour(0xABCDEF);
    // The Custom item sits at index ColourCount, so one Down key lands on the chooser and opens
    // the dialog, which starts from the last custom colour.
    Fixture.Combo.SetItemIndex(ColourCount);
    Fixture.Answers = {0x102030};
    QTest::keyClick(&Fixture.Combo, Qt::Key_Down);
    QCOMPARE(Fixture.DialogStarts, QList<TColor>{0xABCDEF});
    QCOMPARE(Fixture.Combo.CurrentColour(), TColor(0x102030));
}

void TestColourComboSel::AllowCustomOffRemovesSpecialsOnAddsChooserOnly()
{
    TColourListFixture Fixture;
    Fixture.Combo.AddCustomColour(0x0A0B0C);
    // Items gives the string list behind the box; turning AllowCustom off removes both the Custom
    // item and the chooser, leaving White last, and turning it on again adds back only the
    // chooser.
    TCustomColourComboSelStrings& Items = Fixture.Combo.Items();

    Items.SetAllowCustom(false);
    QCOMPARE(Fixture.Combo.count(), ColourCount);
    QCOMPARE(Fixture.Combo.itemText(ColourCount - 1), QStringLiteral("White"));

    Items.SetAllowCustom(true);
    QCOMPARE(Fixture.Combo.count(), ColourCount + 1);
    QCOMPARE(Fixture.Combo.itemText(ColourCount), QStringLiteral("Choose Custom..."));
    QCOMPARE(Fixture.Combo.IndexOfColour(0x0A0B0C), -1);
}

void TestColourComboSel::ClearRemovesChooserForGood()
{
    TColourListFixture Fixture;
    // After Clear the chooser does not return: the next AddColour gets index 0 and is the only
    // item.
    Fixture.Combo.Clear();
    QCOMPARE(Fixture.Combo.count(), 0);
    QCOMPARE(Fixture.Combo.AddColour(QStringLiteral("Red"), clRed), 0);
    QCOMPARE(Texts(Fixture.Combo), QStringList{QStringLiteral("Red")});
}

void TestColourComboSel::ItemDrawing_data()
{
    // Each row renders one item under a Qt style chosen by name, fusion or windows.
    QTest::addColumn<bool>("TextOnly");
    QTest::addColumn<bool>("Selected");
    QTest::addColumn<bool>("Enabled");
    QTest::addColumn<QString>("Look");
    QTest::newRow("colour") << false << false << true << "fusion";
    QTest::newRow("colour selected") << false << true << true << "fusion";
    QTest::newRow("text only") << true << false << true << "fusion";
    QTest::newRow("disabled classic") << false << true << false << "windows";
    QTest::newRow("disabled themed") << false << false << false << "fusion";
}

void TestColourComboSel::ItemDrawing()
{
    QFETCH(bool, TextOnly);
    QFETCH(bool, Selected);
    QFETCH(bool, Enabled);
    QFETCH(QString, Look);
    // Declared first so the style outlives the box that uses it.
    std::unique_ptr<QStyle> Style(QStyleFactory::create(Look));
    TColourComboSel Combo;
    Combo.setStyle(Style.get());
    Combo.SetSelectedColour(clNavy);
    Combo.SetSelectedTextColour(clYellow);
    const TColor Swatch = 0x2080F0;
    // Items().Add gives a plain text entry with no swatch, and AddColour a named colour; either
    // returns the new item's index.
    const int Index = TextOnly ? Combo.Items().Add(QStringLiteral("Plain"))
                               : Combo.AddColour(QStringLiteral("Orange"), Swatch);
    Combo.setEnabled(Enabled);

    // Expected colours: disabled under fusion leaves the backdrop untouched with shadow text,
    // disabled under windows fills with clBtnFace, enabled and selected uses the navy and yellow
    // set above, and otherwise the palette's Base and Text apply.
    QColor Background = Combo.palette().color(QPalette::Base);
    QColor Text = Combo.palette().color(QPalette::Text);
    if (!Enabled && Look == "fusion") {
        Background = ItemBackdrop; // left as the style drew it
        Text = ColorToQColor(clBtnShadow);
    } else if (!Enabled) {
        Background = ColorToQColor(clBtnFace);
        Text = ColorToQColor(clBtnShadow);
    } else if (Selected) {
        Background = ColorToQColor(clNavy);
        Text = ColorToQColor(clYellow);
    }

    const QImage Image = RenderItem(Combo, Index, Selected);
    const QRgb Fill = Background.rgb();
    // The top-right pixel samples the item fill.
    QCOMPARE(QColor(Image.pixel(Image.width() - 1, 0)), QColor(Fill));

    // The 12 x 12 swatch sits 2 pixels in: a 2-pixel edge around the colour.
    if (TextOnly) {
        // Without a swatch the first 17 columns of the top 16 rows are plain fill.
        for (int X = 0; X <= 16; ++X)
            for (int Y = 0; Y < 16; ++Y)
                QCOMPARE(Image.pixel(X, Y), Fill);
    } else {
        // Points 1,1 and 14,14 lie outside the swatch, 2,2 and 13,13 on its edge in another
        // colour, and 4,4 and 11,11 in the colour itself.
        QCOMPARE(QColor(Image.pixel(1, 1)), QColor(Fill));
        QCOMPARE(QColor(Image.pixel(14, 14)), QColor(Fill));
        QVERIFY(Image.pixel(2, 2) != ColorToQColor(Swatch).rgb());
        QVERIFY(Image.pixel(13, 13) != ColorToQColor(Swatch).rgb());
        QCOMPARE(QColor(Image.pixel(4, 4)), ColorToQColor(Swatch));
        QCOMPARE(QColor(Image.pixel(11, 11)), ColorToQColor(Swatch));
    }

    // The name starts at item height + 1 and is centred vertically; the pixels
    // round it are those of an opaque text background.
    const int TextHeight = QFontMetrics(Combo.font()).height();
    // Shifting by one halves the spare height, so a 13-pixel font gives a top of (16 - 13) >> 1 =
    // 1.
    const int TextTop = (16 - TextHeight) >> 1;
    int InkLeft = Image.width();
    bool TextColourSeen = false;
    // From column 15 rightwards each pixel that is not fill must be text at x 17 or beyond and
    // within the text rows; the leftmost ink must be at most 20, and at least one pixel must be
    // exactly the text colour.
    for (int X = 15; X < Image.width(); ++X) {
        for (int Y = 0; Y < Image.height(); ++Y) {
            const QRgb Pixel = Image.pixel(X, Y);
            if (Pixel == Fill)
                continue;
            QVERIFY2(X >= 17, qPrintable(QStringLiteral("ink at %1,%2").arg(X).arg(Y)));
            QVERIFY(Y >= TextTop && Y < TextTop + TextHeight);
            InkLeft = std::min(InkLeft, X);
            TextColourSeen = TextColourSeen || Pixel == Text.rgb();
        }
    }
    QVERIFY2(InkLeft <= 20, qPrintable(QString::number(InkLeft)));
    QVERIFY(TextColourSeen);
}

void TestColourComboSel::SavesPictureOfList()
{
    TColourListFixture Fixture;
    Fixture.Combo.AddCustomColour(0x40A0E0);
    // One row per item, each ItemHeight tall and 170 wide, with item 2 drawn selected.
    QImage List(170, Fixture.Combo.count() * Fixture.Combo.ItemHeight(), QImage::Format_RGB32);
    QPainter Painter(&List);
    for (int Index = 0; Index < Fixture.Combo.count(); ++Index)
        Painter.drawImage(0, Index * Fixture.Combo.ItemHeight(),
                          RenderItem(Fixture.Combo, Index, Index == 2, List.width()));
    Painter.end();
    // The folder named by the environment variable, or the temporary folder when it is not set.
    const QString Folder = qEnvironmentVariable("ZORVELL_TEST_ARTEFACTS", QDir::tempPath());
    QVERIFY(List.save(Folder + QStringLiteral("/colour-list.png")));
}

QTEST_MAIN(TestColourComboSel)
#include "tst_ColourComboSel.moc"
