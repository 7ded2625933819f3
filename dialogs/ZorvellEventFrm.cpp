#include "dialogs/ZorvellEventFrm.h"

#include "controls/MessageBoxes.h"
#include "controls/XExtCtrls.h"
#include "controls/XPanels.h"
#include "dialogs/DialogLook.h"
#include "platform/Wallpaper.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

const int DateStripHeight = 24;
const int ButtonStripHeight = 22;
const int FrameWidth = 2;
// Room kept free at each end of the date strip.
const int DateMargin = 3;

TXPanel* NewStripPanel(QWidget* Parent)
{
    auto* panel = new TXPanel(Parent);
    panel->SetBevelOuter(bvNone);
    panel->SetClearOnPaint(false);
    return panel;
}

// Marks a block that goes on with the line of the block before it: a piece of a long line.
class TContinuedLine : public QTextBlockUserData
{
};

bool ContinuesLine(const QTextBlock& Block)
{
    return dynamic_cast<const TContinuedLine*>(Block.userData()) != nullptr;
}

bool HasLongLine(const QString& Note)
{
    for (const QStringView line : QStringView(Note).tokenize(u'\n'))
        if (line.size() > TZorvellEventForm::LongLineLength)
            return true;
    return false;
}

// Line into the document at the cursor, in pieces of at most LongLineLength characters.
void InsertPieces(QTextCursor& Cursor, QStringView Line)
{
    for (qsizetype start = 0; start < Line.size();) {
        qsizetype length = std::min(TZorvellEventForm::LongLineLength, Line.size() - start);
        // A character beyond the BMP stays whole.
        if (start + length < Line.size() && Line.at(start + length - 1).isHighSurrogate())
            --length;
        if (start > 0) {
            Cursor.insertBlock();
            Cursor.block().setUserData(new TContinuedLine);
        }
        Cursor.insertText(Line.mid(start, length).toString());
        start += length;
    }
}

// The date strip is painted, not a label: a screen reader reads it as static text.
QAccessibleInterface* DateStripAccessibleFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("TXPanel") && Object &&
        Object->objectName() == QLatin1String("DatePanel") &&
        qobject_cast<TZorvellEventForm*>(Object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

TZorvellEventForm::TZorvellEventForm(QWidget* Owner, Word Year, Word Month, Word Day,
                                     const QString& Text, const QFont& Font, TColor HeaderColour)
    : TZorvellBaseForm(Owner), FYear(Year), FMonth(Month), FDay(Day), FHeaderFont(Font),
      FHeaderColour(HeaderColour)
{
    setAttribute(Qt::WA_DeleteOnClose);
    FHeaderFont.setBold(true);
    BuildForm();

    // The store keeps CR LF line ends; the edit works with plain line feeds.
    QString note = Text;
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    LoadNote(note);
    QTextCursor cursor = EventEdit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    EventEdit->setTextCursor(cursor);
    EventEdit->setFocus();

    // Directly below the owner, with its size; nothing keeps it on the screen.
    if (Owner) {
        const QRect owner = Owner->geometry();
        setGeometry(owner.left(), owner.top() + owner.height(), owner.width(), owner.height());
    }
}

TZorvellEventForm::~TZorvellEventForm()
{
    if (OnDestroy)
        OnDestroy(this);
}

void TZorvellEventForm::BuildForm()
{
    setWindowTitle(QStringLiteral("Zorvell"));
    QPalette black = palette();
    black.setColor(QPalette::Window, ColorToQColor(clBlack));
    setPalette(black);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);

    DatePanel = NewStripPanel(this);
    QAccessible::installFactory(DateStripAccessibleFactory);
    DatePanel->setObjectName(QStringLiteral("DatePanel"));
    DatePanel->setAccessibleName(DateCaption());
    DatePanel->setFixedHeight(std::max(DateStripHeight, QFontMetrics(FHeaderFont).height() + 8));
    DatePanel->OnPaint = [this](QObject* Sender) { PanelPaint(Sender); };
    auto* dateLayout = new QVBoxLayout(DatePanel);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    SepPanel0 = NewColourPanel(DatePanel, clBlack, 0, FrameWidth);
    dateLayout->addWidget(SepPanel0);
    dateLayout->addStretch(1);
    formLayout->addWidget(DatePanel);

    SepPanel1 = NewColourPanel(this, clBlack, 0, FrameWidth);
    formLayout->addWidget(SepPanel1);

    auto* editRow = new QHBoxLayout;
    editRow->setSpacing(0);
    SepPanel3 = NewColourPanel(this, clBlack, FrameWidth);
    EventEdit = new QPlainTextEdit(this);
    EventEdit->setFrameShape(QFrame::NoFrame);
    EventEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    EventEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EventEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab leaves the note for the close button instead of typing a tab.
    EventEdit->setTabChangesFocus(true);
    EventEdit->installEventFilter(this);
    // Said when the note takes the focus, so the user knows whose note it is.
    EventEdit->setAccessibleName(DateCaption());
    SepPanel4 = NewColourPanel(this, clBlack, FrameWidth);
    editRow->addWidget(SepPanel3);
    editRow->addWidget(EventEdit, 1);
    editRow->addWidget(SepPanel4);
    formLayout->addLayout(editRow, 1);

    SepPanel2 = NewColourPanel(this, clBlack, 0, FrameWidth);
    formLayout->addWidget(SepPanel2);

    ButtonPanel = NewStripPanel(this);
    ButtonPanel->setFixedHeight(ButtonStripHeight);
    ButtonPanel->OnPaint = [this](QObject* Sender) { PanelPaint(Sender); };
    CloseButton = new TCloseButton(ButtonPanel);
    CloseButton->setFixedSize(20, 20);
    CloseButton->setToolTip(tr("Save and Close"));
    CloseButton->setAccessibleName(CloseButton->toolTip());
    CloseButton->SetTabStop(true);
    CloseButton->OnClick = [this](QObject* Sender) { CloseButtonClick(Sender); };
    auto* buttonLayout = new QHBoxLayout(ButtonPanel);
    buttonLayout->setContentsMargins(0, 2, 0, 0);
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(CloseButton, 0, Qt::AlignTop);
    formLayout->addWidget(ButtonPanel);

    setTabOrder(EventEdit, CloseButton);

    FDateWallpaper = new TWallpaper(DatePanel);
    FButtonWallpaper = new TWallpaper(ButtonPanel);
}

void TZorvellEventForm::LoadNote(const QString& Note)
{
    if (!HasLongLine(Note)) {
        EventEdit->setPlainText(Note);
        return;
    }
    EventEdit->setUndoRedoEnabled(false);
    QTextCursor cursor(EventEdit->document());
    cursor.beginEditBlock();
    bool first = true;
    for (const QStringView line : QStringView(Note).tokenize(u'\n')) {
        if (!first)
            cursor.insertBlock();
        first = false;
        InsertPieces(cursor, line);
    }
    cursor.endEditBlock();
}

QString TZorvellEventForm::DateCaption() const
{
    return ::DateCaption(FYear, FMonth, FDay);
}

QString TZorvellEventForm::TypedText() const
{
    // Read block by block, as typed: the document's plain text would also turn
    // no-break spaces into spaces.
    const QTextDocument& document = *EventEdit->document();
    QString text;
    text.reserve(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin() && !ContinuesLine(block))
            text += QLatin1Char('\n');
        text += block.text();
    }
    return text;
}

QString TZorvellEventForm::EventText() const
{
    return TypedText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TZorvellEventForm::PanelPaint(QObject* Sender)
{
    auto* panel = qobject_cast<TXPanel*>(Sender);
    if (!panel || !panel->Canvas())
        return;
    QPainter& canvas = *panel->Canvas();
    (panel == DatePanel ? FDateWallpaper : FButtonWallpaper)->Paint(canvas, panel->rect());
    if (panel != DatePanel)
        return;
    // A long date in a narrow editor shrinks, then ends in an ellipsis, rather
    // than losing both of its ends.
    const QRect textRect = panel->rect().adjusted(DateMargin, 0, -DateMargin, 0);
    const TFittedText caption = FitText(DateCaption(), FHeaderFont, textRect.width());
    canvas.save();
    canvas.setFont(caption.Font);
    canvas.setPen(ColorToQColor(FHeaderColour));
    // One line, centred both ways; an ampersand is an ordinary character here.
    canvas.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption.Text);
    canvas.restore();
}

void TZorvellEventForm::CloseButtonClick(QObject*)
{
    if (FClosing || FSaving)
        return;
    FSaving = true;
    try {
        DoSave();
    } catch (const std::exception& Error) {
        ShowErrorBox(QCoreApplication::applicationName(), QString::fromUtf8(Error.what()), this);
        FSaving = false;
        return;
    }
    FSaving = false;
    close();
}

void TZorvellEventForm::DoSave()
{
    if (OnSave)
        OnSave(this, FYear, FMonth, FDay, EventText());
}

void TZorvellEventForm::AfterShow()
{
    // Like a window the user opened: in front of the calendar and ready for typing.
    activateWindow();
    EventEdit->setFocus();
}

void TZorvellEventForm::changeEvent(QEvent* Event)
{
    TZorvellBaseForm::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow())
        CloseButtonClick(this);
}

void TZorvellEventForm::closeEvent(QCloseEvent* Event)
{
    TZorvellBaseForm::closeEvent(Event);
    if (Event->isAccepted())
        FClosing = true;
}

bool TZorvellEventForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == EventEdit && Event->type() == QEvent::KeyPress &&
        EventEditKeyDown(*static_cast<QKeyEvent*>(Event)))
        return true;
    return TZorvellBaseForm::eventFilter(Watched, Event);
}

bool TZorvellEventForm::EventEditKeyDown(const QKeyEvent& Event)
{
    // Ctrl+Enter is the keyboard's close button: it saves and closes, and types no line break.
    const bool enter = Event.key() == Qt::Key_Return || Event.key() == Qt::Key_Enter;
    if (enter && (Event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        CloseButtonClick(this);
        return true;
    }
    // Closing moves the activation away, and the deactivation then finds Closing set.
    if (Event.key() == Qt::Key_Escape && !FClosing)
        close();
    return false;
}
