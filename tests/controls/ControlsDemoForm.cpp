/*
 * Builds the demonstration form from three groups of widgets: a column of panels on the left, and
 * on the right the combo boxes above the spin edit and close button, with an event line along the
 * bottom. Each Create method returns a widget without a parent, and the constructor places it into
 * layouts that then take ownership. Control events reach lambdas that capture the form and call
 * Report, so the bottom label shows the text of the latest Report call. The panel column also ties
 * a check box to the enabled state of the notes panel.
 */
#include "tests/controls/ControlsDemoForm.h"

#include "controls/ColourComboSel.h"
#include "controls/XExtCtrls.h"
#include "controls/XPanels.h"
#include "controls/XSpinEdits.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Pairs a display name with a colour for filling the notes colour list.
struct TNamedColour
{
    const char* Name;
    TColor Colour;
};

// Fourteen colours, added to the notes list in this order.
constexpr TNamedColour NoteColours[] = {
    {"Black", clBlack},   {"Maroon", clMaroon}, {"Red", clRed},       {"Green", clGreen},
    {"Olive", clOlive},   {"Lime", clLime},     {"Yellow", clYellow}, {"Navy", clNavy},
    {"Blue", clBlue},     {"Teal", clTeal},     {"Purple", clPurple}, {"Fuchsia", clFuchsia},
    {"Silver", clSilver}, {"White", clWhite}};

// Draws three 12 x 12 antialiased dots in red, dark green and blue on a transparent ground; the
// one-pixel inset keeps each circle's soft edge inside the pixmap.
QList<QPixmap> Dots()
{
    QList<QPixmap> Images;
    for (const QColor Colour : {QColor(Qt::red), QColor(Qt::darkGreen), QColor(Qt::blue)}) {
        QPixmap Dot(12, 12);
        Dot.fill(Qt::transparent);
        QPainter Painter(&Dot);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setBrush(Colour);
        Painter.setPen(Qt::NoPen);
        Painter.drawEllipse(Dot.rect().adjusted(1, 1, -1, -1));
        Images.append(Dot);
    }
    return Images;
}

// QLocale numbers days 1 for Monday to 7 for Sunday, so index 0 of the list is Monday's long name
// in the system locale.
QStringList WeekdayNames()
{
    QStringList Names;
    for (int Day = 1; Day <= 7; ++Day)
        Names.append(QLocale::system().dayName(Day, QLocale::LongFormat));
    return Names;
}

} // namespace

// FEventLine is created in the initializer list, so it exists before the Create methods install
// handlers that call Report.
TControlsDemoForm::TControlsDemoForm(QWidget* Parent)
    : QWidget(Parent), FEventLine(new QLabel(QStringLiteral("Try the controls.")))
{
    setWindowTitle(QStringLiteral("Zorvell controls"));
    auto* Columns = new QHBoxLayout;
    Columns->addWidget(CreatePanels());
    auto* Right = new QVBoxLayout;
    Right->addWidget(CreateCombos());
    Right->addWidget(CreateSpinAndButton());
    Right->addStretch();
    Columns->addLayout(Right);
    // Passing this makes the vertical layout the form's own layout; the columns sit above the
    // event line, which gets a styled frame.
    auto* Form = new QVBoxLayout(this);
    Form->addLayout(Columns);
    FEventLine->setFrameShape(QFrame::StyledPanel);
    Form->addWidget(FEventLine);
}

QWidget* TControlsDemoForm::CreatePanels()
{
    auto* Column = new TXPanel;
    Column->SetBevelOuter(bvNone);
    auto* Layout = new QVBoxLayout(Column);

    auto* Bevelled = new TXPanel;
    Bevelled->SetCaption(QStringLiteral("Raised outer, lowered inner bevel"));
    Bevelled->SetBevelInner(bvLowered);
    Bevelled->SetBorderWidth(3);
    Bevelled->setMinimumHeight(40);
    // Enter and leave handlers write to the event line; the panel is owned by the form, so the
    // captured this stays valid while they can run.
    Bevelled->OnMouseEnter = [this](QObject*) { Report(QStringLiteral("Pointer entered panel")); };
    Bevelled->OnMouseLeave = [this](QObject*) { Report(QStringLiteral("Pointer left panel")); };
    Layout->addWidget(Bevelled);

    auto* Painted = new TXPanel;
    // ClearOnPaint is turned off here because the OnPaint handler paints the whole panel rectangle
    // itself.
    Painted->SetClearOnPaint(false);
    Painted->setMinimumHeight(40);
    Painted->OnPaint = [](QObject* Sender) {
        // The sender is the panel this handler is attached to, so the static_cast holds; the
        // gradient runs across the current width and the text is drawn through the panel's Canvas
        // painter.
        auto* Panel = static_cast<TXPanel*>(Sender);
        QLinearGradient Gradient(0, 0, Panel->width(), 0);
        Gradient.setColorAt(0, QColor(0x20, 0x40, 0x80));
        Gradient.setColorAt(1, QColor(0x80, 0xC0, 0xF0));
        QPainter& Canvas = *Panel->Canvas();
        Canvas.fillRect(Panel->rect(), Gradient);
        Canvas.setPen(Qt::white);
        Canvas.drawText(Panel->rect(), Qt::AlignCenter, QStringLiteral("Painted by OnPaint"));
    };
    Layout->addWidget(Painted);

    auto* Enable = new QCheckBox(QStringLiteral("Notes enabled"));
    Enable->setChecked(true);
    Layout->addWidget(Enable);

    auto* Notes = new TXPanel;
    Notes->SetBevelOuter(bvLowered);
    Notes->SetBorderWidth(4);
    auto* NotesLayout = new QFormLayout(Notes);
    auto* Colours = new TColourComboSel;
    for (const TNamedColour& Entry : NoteColours)
        Colours->AddColour(QString::fromLatin1(Entry.Name), Entry.Colour);
    Colours->SetCurrentColour(clRed);
    // When a custom pick matches a listed colour, AIndex is pointed at that entry; otherwise
    // AIndex is left as it came in.
    Colours->OnAddCustom = [Colours](QObject*, TColor AColor, int& AIndex) {
        const int Listed = Colours->IndexOfColour(AColor);
        if (Listed >= 0)
            AIndex = Listed;
    };
    // Reports the chosen colour as a #rrggbb name after converting the TColor to a QColor.
    Colours->OnChange = [this, Colours](QObject*) {
        Report(
            QStringLiteral("Note colour %1").arg(ColorToQColor(Colours->CurrentColour()).name()));
    };
    NotesLayout->addRow(QStringLiteral("Colour"), Colours);
    NotesLayout->addRow(new QCheckBox(QStringLiteral("Show alert when event is today")));
    auto* DeletePast = new QCheckBox(QStringLiteral("Delete events that are in the past"));
    // Disabled on its own, apart from the check box above.
    DeletePast->setEnabled(false);
    NotesLayout->addRow(DeletePast);
    Layout->addWidget(Notes);
    // Notes is the context object, so the connection ends when the panel is destroyed; each toggle
    // passes the new checked state to the notes panel's SetEnabled.
    connect(Enable, &QCheckBox::toggled, Notes, [Notes](bool On) { Notes->SetEnabled(On); });

    auto* Themed = new TXPanel;
    Themed->SetParentBackground(true);
    Themed->SetCaption(QStringLiteral("Parent background"));
    Themed->setMinimumHeight(30);
    Layout->addWidget(Themed);
    Layout->addStretch();
    return Column;
}

QWidget* TControlsDemoForm::CreateCombos()
{
    auto* Box = new QWidget;
    auto* Layout = new QFormLayout(Box);
    // Day names from WeekdayNames, Monday first; the two image combos take only the first four,
    // days 1 to 4.
    const QStringList Days = WeekdayNames();

    auto* Left = new TAdvancedComboBox;
    Left->addItems(Days.mid(0, 4));
    // Dots() is called afresh for each combo, giving three images for four items.
    Left->SetImages(Dots());
    Left->SetSelectedColour(clNavy);
    Left->SetSelectedTextColour(clYellow);
    Left->SetItemIndex(0);
    Layout->addRow(QStringLiteral("Images left"), Left);

    auto* Right = new TAdvancedComboBox;
    Right->addItems(Days.mid(0, 4));
    Right->SetImages(Dots());
    // Same items and images as the box above, drawn with the images on the right and starting on
    // the second day.
    Right->SetImagesLeft(false);
    Right->SetItemIndex(1);
    Layout->addRow(QStringLiteral("Images right"), Right);

    auto* DayList = new TAdvancedComboBox;
    // In csDropDownList style; OnChange reports ItemIndex + 1, so choosing the first entry reports
    // "First day of week 1".
    DayList->SetStyle(csDropDownList);
    DayList->addItems(Days);
    DayList->SetItemIndex(0);
    DayList->OnChange = [this, DayList](QObject*) {
        Report(QStringLiteral("First day of week %1").arg(DayList->ItemIndex() + 1));
    };
    Layout->addRow(QStringLiteral("Drawn by the style"), DayList);

    auto* Disabled = new TAdvancedComboBox;
    Disabled->addItems(Days);
    Disabled->SetItemIndex(2);
    // The index is set before disabling, so the third day shows in the disabled look.
    Disabled->setEnabled(false);
    Layout->addRow(QStringLiteral("Disabled"), Disabled);
    return Box;
}

QWidget* TControlsDemoForm::CreateSpinAndButton()
{
    auto* Box = new QWidget;
    auto* Layout = new QFormLayout(Box);
    auto* Position = new TXSpinEdit;
    // The range is -1 to 10000 and the value starts at the minimum of -1.
    Position->SetMinValue(-1);
    Position->SetMaxValue(10000);
    Position->SetValue(-1);
    // Both step handlers only report and leave their bool argument as passed.
    Position->OnUpClick = [this](QObject*, bool&) { Report(QStringLiteral("Up step")); };
    Position->OnDownClick = [this](QObject*, bool&) { Report(QStringLiteral("Down step")); };
    Layout->addRow(QStringLiteral("Position (-1 .. 10000)"), Position);

    // The close button gets a tool tip and a place in the tab order; the demo test expects it to
    // be 20 x 20.
    auto* Close = new TCloseButton;
    Close->setToolTip(QStringLiteral("Save and Close"));
    Close->SetTabStop(true);
    Close->OnClick = [this](QObject*) { Report(QStringLiteral("Close button clicked")); };
    Layout->addRow(QStringLiteral("Close button"), Close);
    return Box;
}

// Each reporting handler ends here; the label text is replaced, not appended, so only the latest
// event shows.
void TControlsDemoForm::Report(const QString& Text)
{
    FEventLine->setText(Text);
}
