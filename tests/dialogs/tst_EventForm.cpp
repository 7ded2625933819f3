/*
 * Qt Test suite for the pop-up note editor and its save path. init creates a fresh owner and a
 * second window for each test. OpenEditor builds an editor under the owner, routes OnSave into a
 * TSaveLog and waits for activation; ActivateOther then takes activation away, which triggers the
 * save on deactivation and lets a closing editor be deleted. The tests pin these rules: the close
 * button, Ctrl+Enter and deactivation save once with CRLF line ends and a trailing CRLF, Escape
 * discards, and a throwing OnSave keeps the editor open. Long lines are shown split into
 * LongLineLength pieces yet handed back whole, and further tests cover the store, date fitting and
 * accessibility.
 */
#include "controls/MessageBoxes.h"
#include "controls/XExtCtrls.h"
#include "controls/XPanels.h"
#include "core/SimpleCalEvents.h"
#include "dialogs/DialogLook.h"
#include "dialogs/ZorvellEventFrm.h"
#include "tests/TestFiles.h"

#include <QAccessible>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <stdexcept>

namespace {

// What the owner's OnSave saw.
struct TSaveLog
{
    // Counting the calls lets tests prove that a save happened once and not twice.
    int Calls = 0;
    Word Year = 0, Month = 0, Day = 0;
    QString Text;
};

} // namespace

class TestEventForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensBelowOwnerWithNote();
    void closeButtonSavesOnce();
    void deactivationSaves();
    void escapeClosesWithoutSaving();
    void tabLeavesTheTextForTheCloseButton();
    void ctrlEnterSavesAndCloses_data();
    void ctrlEnterSavesAndCloses();
    void storeRemovesBlankAndSkipsUnchanged();
    void failedSaveKeepsEditorOpen();
    void largeNoteComesBackByteIdentical();
    void editsOfALongLine_data();
    void editsOfALongLine();
    void tellsOwnerWhenDestroyed();
    void screenReaderHearsTheDay();
    void longDateFitsTheStrip_data();
    void longDateFitsTheStrip();

private:
    // Shows an editor over the owner, hooked to the log, and waits until it is active.
    TZorvellEventForm* OpenEditor(const QString& Text, TSaveLog& Log);
    // Editors save when they lose activation, so this is how tests trigger that save and let a
    // closed editor finish.
    void ActivateOther();

    // Both windows are recreated in init; editors are parented to FOwner, so deleting it in
    // cleanup takes them too.
    QWidget* FOwner = nullptr;
    QWidget* FOther = nullptr;
};

void TestEventForm::init()
{
    FOwner = new QWidget;
    // An owner of 181 by 144 at (100, 50) is expected to get an editor of the same size directly
    // below it.
    FOwner->setGeometry(100, 50, 181, 144);
    FOther = new QWidget;
    FOther->setGeometry(500, 400, 100, 100);
}

void TestEventForm::cleanup()
{
    delete FOwner; // takes any editor still open with it
    delete FOther;
}

TZorvellEventForm* TestEventForm::OpenEditor(const QString& Text, TSaveLog& Log)
{
    QFont font;
    font.setPixelSize(10);
    // A 10-pixel font keeps the small editor's layout the same from run to run.
    auto* editor = new TZorvellEventForm(FOwner, 2026, 3, 7, Text, font, clWhite);
    editor->OnSave = [&Log](QObject*, Word Year, Word Month, Word Day, const QString& Note) {
        ++Log.Calls;
        Log.Year = Year;
        Log.Month = Month;
        Log.Day = Day;
        Log.Text = Note;
        // Returning true reports success; failedSaveKeepsEditorOpen swaps in a handler that
        // throws.
        return true;
    };
    editor->show();
    editor->activateWindow();
    // This only warns, so the test's own checks report what went wrong.
    if (!QTest::qWaitForWindowActive(editor))
        qWarning("editor did not become active");
    return editor;
}

void TestEventForm::ActivateOther()
{
    FOther->show();
    FOther->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FOther));
}

void TestEventForm::opensBelowOwnerWithNote()
{
    TSaveLog log;
    QPointer<TZorvellEventForm> editor =
        OpenEditor(QStringLiteral("First line & more\r\nA second line that is far too long "
                                  "to fit the small editor, so it scrolls sideways\r\n"),
                   log);
    // The owner's top of 50 plus its height of 144 puts the editor's top at 194, with the same x
    // and size.
    QCOMPARE(editor->geometry(), QRect(100, 50 + 144, 181, 144));
    // The note's CRLF line ends reach the editor as plain \n.
    QCOMPARE(editor->EventEdit->toPlainText(),
             QStringLiteral("First line & more\nA second line that is far too long to fit the "
                            "small editor, so it scrolls sideways\n"));
    // The cursor starts at the beginning of the note, not at its end.
    QCOMPARE(editor->EventEdit->textCursor().position(), 0);
    QCOMPARE(editor->EventEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(QApplication::focusWidget(), editor->EventEdit);
    QCOMPARE(editor->DateCaption(),
             QLocale::system().toString(QDate(2026, 3, 7), QLocale::LongFormat));
    QCOMPARE(editor->CloseButton->toolTip(), QStringLiteral("Save and Close"));
    QVERIFY(editor->CloseButton->TabStop());
    // The close button ends the strip at its right edge.
    QCOMPARE(editor->CloseButton->mapTo(editor, QPoint(20, 0)).x(), editor->width());

    // The screenshot is saved only when the variable names a directory.
    const QString artefacts = qEnvironmentVariable("ZORVELL_TEST_ARTEFACTS");
    if (!artefacts.isEmpty())
        QVERIFY(editor->grab().save(QDir(artefacts).filePath(QStringLiteral("editor.png"))));
}

void TestEventForm::closeButtonSavesOnce()
{
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QStringLiteral("old"), log);
    editor->EventEdit->selectAll();
    // With all text selected, typing replaces "old".
    QTest::keyClicks(editor->EventEdit, QStringLiteral("one"));
    QTest::keyClick(editor->EventEdit, Qt::Key_Return);
    QTest::keyClicks(editor->EventEdit, QStringLiteral("two"));

    // Closing also takes the activation away; that must not save a second time.
    QTest::mouseClick(editor->CloseButton, Qt::LeftButton);
    QCOMPARE(log.Calls, 1);
    // Typed as "one", Return, "two", the note comes back with CRLF line ends and a trailing CRLF
    // added.
    QCOMPARE(log.Text, QStringLiteral("one\r\ntwo\r\n"));
    QCOMPARE(log.Year, Word(2026));
    QCOMPARE(log.Month, Word(3));
    QCOMPARE(log.Day, Word(7));
    // Closing is already true after the click; the window is deleted later, and QTRY_VERIFY runs
    // the event loop until the QPointer clears.
    QVERIFY(editor->Closing());
    ActivateOther();
    QTRY_VERIFY(editor.isNull());
    // Checked again after the deactivation, to prove that it saved nothing more.
    QCOMPARE(log.Calls, 1);
}

void TestEventForm::deactivationSaves()
{
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QString(), log);
    QTest::keyClicks(editor->EventEdit, QStringLiteral("typed"));
    ActivateOther();
    // The save on deactivation has already run by the time ActivateOther returns.
    QCOMPARE(log.Calls, 1);
    // A note started empty still gets the trailing CRLF.
    QCOMPARE(log.Text, QStringLiteral("typed\r\n"));
    QTRY_VERIFY(editor.isNull());
}

void TestEventForm::escapeClosesWithoutSaving()
{
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QStringLiteral("kept"), log);
    QTest::keyClicks(editor->EventEdit, QStringLiteral("discarded"));
    QTest::keyClick(editor->EventEdit, Qt::Key_Escape);
    // Escape starts closing, and the deactivation that follows must not save the discarded text.
    QVERIFY(editor->Closing());
    ActivateOther();
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(log.Calls, 0);
}

void TestEventForm::tabLeavesTheTextForTheCloseButton()
{
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QStringLiteral("note"), log);
    // Tab moves the focus instead of inserting a tab, so the text stays "note".
    QTest::keyClick(editor->EventEdit, Qt::Key_Tab);
    QVERIFY(editor->CloseButton->hasFocus());
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("note"));
    QTest::keyClick(editor->CloseButton, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(editor->EventEdit->hasFocus());
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("note"));

    // Tab, then Enter: the keyboard's way to save and close.
    QTest::keyClicks(editor->EventEdit, QStringLiteral("new "));
    QTest::keyClick(editor->EventEdit, Qt::Key_Tab);
    QTest::keyClick(editor->CloseButton, Qt::Key_Return);
    QCOMPARE(log.Calls, 1);
    QCOMPARE(log.Text, QStringLiteral("new note\r\n"));
    QVERIFY(editor->Closing());
}

void TestEventForm::ctrlEnterSavesAndCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Both Return and keypad Enter with Ctrl must act the same.
    QTest::newRow("ctrl return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("ctrl keypad enter")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier);
}

void TestEventForm::ctrlEnterSavesAndCloses()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QString(), log);
    QTest::keyClicks(editor->EventEdit, QStringLiteral("typed"));
    // Ctrl+Enter must insert no line break; the only break saved is the trailing CRLF.
    QTest::keyClick(editor->EventEdit, Qt::Key(key), modifiers);
    // Saved once with no line break added, and closing.
    QCOMPARE(log.Calls, 1);
    QCOMPARE(log.Text, QStringLiteral("typed\r\n"));
    QVERIFY(editor->Closing());
    ActivateOther();
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(log.Calls, 1);
}

void TestEventForm::storeRemovesBlankAndSkipsUnchanged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("ZorvellEvents.xml"));
    TSimpleCalendarEvents store;
    store.SetFileName(fileName);
    store.SetEnabled(true);
    // Setting a new note reports a change. The bytes and the modification time are kept so later
    // steps can prove the file was not rewritten.
    QVERIFY(store.SetEventText(2026, 3, 7, QStringLiteral("Dentist\r\nat ten")));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    const QDateTime writtenAt = QFileInfo(fileName).lastModified();

    // Each editor reads the note fresh from the store, and OnSave hands the store's change flag
    // back as its result.
    auto openOnStore = [&](bool& Changed) {
        QFont font;
        auto* editor = new TZorvellEventForm(FOwner, 2026, 3, 7, store.GetEventText(2026, 3, 7),
                                             font, clWhite);
        editor->OnSave = [&](QObject*, Word Year, Word Month, Word Day, const QString& Text) {
            Changed = store.SetEventText(Year, Month, Day, Text);
            return Changed;
        };
        editor->show();
        return QPointer<TZorvellEventForm>(editor);
    };

    // Unchanged: the store is asked, reports no change and leaves the file alone.
    bool changed = true;
    QPointer<TZorvellEventForm> editor = openOnStore(changed);
    QTest::mouseClick(editor->CloseButton, Qt::LeftButton);
    QVERIFY(!changed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
    file.close();
    // An unchanged modification time shows the file was not written again.
    QCOMPARE(QFileInfo(fileName).lastModified(), writtenAt);
    QTRY_VERIFY(editor.isNull());

    // Cleared: the note is gone from the store and the file.
    editor = openOnStore(changed);
    editor->EventEdit->selectAll();
    QTest::keyClick(editor->EventEdit, Qt::Key_Delete);
    // Only two spaces remain, and the store treats such a note as blank and drops the day.
    QTest::keyClicks(editor->EventEdit, QStringLiteral("  "));
    QTest::mouseClick(editor->CloseButton, Qt::LeftButton);
    QVERIFY(changed);
    QVERIFY(!store.HasEvent(2026, 3, 7));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("Dentist"));
}

void TestEventForm::failedSaveKeepsEditorOpen()
{
    QStringList errors;
    // While in scope, the override routes message boxes to this handler, so the error lands in the
    // list instead of a real dialog.
    TMessageBoxOverride boxes([&](TMessageBoxKind Kind, const QString&, const QString& Text) {
        QCOMPARE(Kind, TMessageBoxKind::Error);
        errors << Text;
    });
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QString(), log);
    bool fail = true;
    editor->OnSave = [&](QObject*, Word, Word, Word, const QString& Text) -> bool {
        ++log.Calls;
        log.Text = Text;
        if (fail)
            throw std::runtime_error("Unable to write the notes file: disk full");
        return true;
    };
    QTest::keyClicks(editor->EventEdit, QStringLiteral("precious"));
    QTest::mouseClick(editor->CloseButton, Qt::LeftButton);
    QCOMPARE(errors, QStringList{QStringLiteral("Unable to write the notes file: disk full")});
    // After the failure the editor is not closing, and the typed text is kept for another try.
    QVERIFY(!editor->Closing());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("precious"));

    // The next attempt, here a deactivation, tries again.
    fail = false;
    ActivateOther();
    // Two calls: the failed one and the retry.
    QCOMPARE(log.Calls, 2);
    QCOMPARE(log.Text, QStringLiteral("precious\r\n"));
    QTRY_VERIFY(editor.isNull());
}

// A note of megabytes in one line, as a paste by mistake leaves it: the editor shows
// the line in pieces and hands back exactly what it was given, so the file stays as it is.
void TestEventForm::largeNoteComesBackByteIdentical()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("ZorvellEvents.xml"));
    TSimpleCalendarEvents store;
    store.SetFileName(fileName);
    store.SetEnabled(true);
    // No-break spaces, and a face beyond the BMP that the first cut would split in two.
    const QString pattern =
        QStringLiteral("no\u00a0") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("te");
    constexpr qsizetype Piece = TZorvellEventForm::LongLineLength;
    QVERIFY(pattern.size() == 7 && (Piece - 1) % 7 == 3 && pattern.at(3).isHighSurrogate());
    QString line;
    // About three million UTF-16 units, several megabytes in one line.
    while (line.size() < 3'000'000)
        line += pattern;
    const QString note = QStringLiteral("First line\r\n") + line + QStringLiteral("\r\nlast line");
    QVERIFY(store.SetEventText(2026, 3, 7, note));
    const QByteArray written = ReadAll(fileName);

    auto* editor =
        new TZorvellEventForm(FOwner, 2026, 3, 7, store.GetEventText(2026, 3, 7), QFont(), clWhite);
    bool changed = true;
    editor->OnSave = [&](QObject*, Word Year, Word Month, Word Day, const QString& Text) {
        changed = store.SetEventText(Year, Month, Day, Text);
        return changed;
    };
    editor->show();
    const QTextDocument& document = *editor->EventEdit->document();
    // Expect more blocks than the first line, the last line and line.size() / Piece pieces
    // together.
    QVERIFY(document.blockCount() > 2 + line.size() / Piece);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        QVERIFY(block.length() - 1 <= Piece);
    QCOMPARE(qsizetype(document.findBlockByNumber(1).length() - 1), Piece - 1);
    // TypedText rejoins the pieces, so it equals the note with CRLF turned into \n.
    QCOMPARE(editor->TypedText(),
             QString(note).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    QTest::mouseClick(editor->CloseButton, Qt::LeftButton);
    QVERIFY(editor->Closing());
    // Closing with nothing edited leaves the store reporting no change and the file
    // byte-identical.
    QVERIFY(!changed);
    QCOMPARE(ReadAll(fileName), written);
}

void TestEventForm::editsOfALongLine_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("typing at the start of a piece") << "type";
    QTest::newRow("Enter inside a piece") << "enter";
    QTest::newRow("Backspace at the start of a piece") << "backspace";
    QTest::newRow("lines pasted into a piece") << "paste";
    QTest::newRow("selection across pieces deleted") << "selection";
}

// The pieces of a long line are only shown apart: typing, breaking and deleting change
// the line as they would change it whole.
void TestEventForm::editsOfALongLine()
{
    QFETCH(QString, edit);
    constexpr qsizetype Piece = TZorvellEventForm::LongLineLength;
    QString line;
    // The letters a to z repeat over 2 * Piece + 500 units, which gives pieces of Piece, Piece and
    // 500.
    for (qsizetype index = 0; index < 2 * Piece + 500; ++index)
        line += QChar(char16_t(u'a' + index % 26));
    TSaveLog log;
    QPointer<TZorvellEventForm> editor =
        OpenEditor(QStringLiteral("first\r\n") + line + QStringLiteral("\r\nlast"), log);
    QPlainTextEdit* text = editor->EventEdit;
    // The first line, the long line's three pieces, the last line.
    QCOMPARE(text->document()->blockCount(), 5);
    // Puts the cursor at an offset within a block; block 2 is the second piece, which starts at
    // line index Piece.
    auto cursorAt = [text](int Block, qsizetype Offset) {
        QTextCursor cursor(text->document());
        cursor.setPosition(text->document()->findBlockByNumber(Block).position() + int(Offset));
        text->setTextCursor(cursor);
        return cursor;
    };
    QString expected;
    if (edit == "type") {
        cursorAt(2, 0);
        QTest::keyClicks(text, QStringLiteral("Z"));
        // Typing at the start of block 2 inserts at line index Piece.
        expected = line.left(Piece) + "Z" + line.mid(Piece);
    } else if (edit == "enter") {
        cursorAt(2, 100);
        QTest::keyClick(text, Qt::Key_Return);
        // Enter at offset 100 of the second piece makes a real break at line index Piece + 100.
        expected = line.left(Piece + 100) + "\n" + line.mid(Piece + 100);
    } else if (edit == "backspace") {
        // Takes away the break between the pieces, which the line never had.
        cursorAt(2, 0);
        QTest::keyClick(text, Qt::Key_Backspace);
        expected = line;
    } else if (edit == "paste") {
        cursorAt(2, 50);
        text->insertPlainText(QStringLiteral("p\nq"));
        // Pasted line breaks stay real breaks inside the line.
        expected = line.left(Piece + 50) + "p\nq" + line.mid(Piece + 50);
    } else {
        // From block 1 offset 10 to block 3 offset 10 spans line indexes 10 to 2 * Piece + 10; the
        // piece breaks in between count for nothing.
        QTextCursor cursor = cursorAt(1, 10);
        cursor.setPosition(text->document()->findBlockByNumber(3).position() + 10,
                           QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        QTest::keyClick(text, Qt::Key_Delete);
        expected = line.left(10) + line.mid(2 * Piece + 10);
    }
    QCOMPARE(editor->TypedText(), "first\n" + expected + "\nlast");
    QTest::mouseClick(editor->CloseButton, Qt::LeftButton);
    // The save turns every \n into CRLF and adds a trailing CRLF.
    QCOMPARE(log.Text, "first\r\n" + expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) +
                           "\r\nlast\r\n");
}

void TestEventForm::tellsOwnerWhenDestroyed()
{
    int calls = 0;
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QString(), log);
    editor->OnDestroy = [&](QObject*) { ++calls; };
    // Escape closes the editor without saving; its later deletion must fire OnDestroy once.
    QTest::keyClick(editor->EventEdit, Qt::Key_Escape);
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(calls, 1);
}

void TestEventForm::longDateFitsTheStrip_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("width");
    QTest::newRow("short, fits as it is") << QStringLiteral("Saturday, 7 March 2026") << 400;
    QTest::newRow("English, narrow strip") << QStringLiteral("Wednesday, 30 December 2026") << 130;
    QTest::newRow("German, narrow strip") << QStringLiteral("Dienstag, 22. Dezember 2026") << 130;
    QTest::newRow("far too narrow") << QStringLiteral("Wednesday, 30 December 2026") << 50;
}

void TestEventForm::longDateFitsTheStrip()
{
    QFETCH(QString, date);
    QFETCH(int, width);
    QFont font = QApplication::font();
    font.setPixelSize(14);
    font.setBold(true);

    // FitText gives back a text and a font that must fit the width.
    const TFittedText fitted = FitText(date, font, width);
    const QFontMetrics metrics(fitted.Font);
    QVERIFY2(metrics.horizontalAdvance(fitted.Text) <= width, qPrintable(fitted.Text));
    // Never cut at the front, and never shrunk to unreadable.
    QVERIFY(fitted.Text.startsWith(date.left(3)));
    // With integer division, 14 * 3 / 4 = 10 is the smallest size allowed.
    QVERIFY(fitted.Font.pixelSize() >= 14 * 3 / 4);
    QVERIFY(fitted.Font.bold());
    // When the whole date fits, the font shrinks only as far as needed; otherwise the text ends in
    // an ellipsis at the smallest size.
    if (fitted.Text == date) {
        // The largest size that fits: one pixel more would not.
        QFont larger = fitted.Font;
        larger.setPixelSize(fitted.Font.pixelSize() + 1);
        QVERIFY(fitted.Font.pixelSize() == 14 ||
                QFontMetrics(larger).horizontalAdvance(date) > width);
    } else {
        QVERIFY(fitted.Text.endsWith(QChar(0x2026)));
        QCOMPARE(fitted.Font.pixelSize(), 14 * 3 / 4);
    }
}

void TestEventForm::screenReaderHearsTheDay()
{
    TSaveLog log;
    QPointer<TZorvellEventForm> editor = OpenEditor(QStringLiteral("note"), log);
    const QString day = QLocale::system().toString(QDate(2026, 3, 7), QLocale::LongFormat);
    // The text field, which has the focus, is named by the day.
    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(editor->EventEdit);
    QCOMPARE(note->role(), QAccessible::EditableText);
    // The editor is named by the system-locale long date.
    QCOMPARE(note->text(QAccessible::Name), day);
    // The painted date strip is read as text too.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(editor.data());
    QStringList texts;
    // Gathers the window's StaticText children; the painted date must be the only one.
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* part = window->child(index);
        if (part->role() == QAccessible::StaticText)
            texts << part->text(QAccessible::Name);
    }
    QCOMPARE(texts, QStringList{day});
}

QTEST_MAIN(TestEventForm)
#include "tst_EventForm.moc"
