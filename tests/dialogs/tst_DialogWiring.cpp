#include "app/NoteDraftKeeper.h"
#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "controls/MessageBoxes.h"
#include "core/NoteDraft.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/ZorvellEventFrm.h"
#include "tests/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <limits>
#include <unistd.h>

// How the main window opens the note editor and lives with it.
class TestDialogWiring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dayClickOpensEditorOnTheStore();
    void closeSavesTheOpenEditor_data();
    void closeSavesTheOpenEditor();
    void failedSaveAtCloseKeepsTheProgramRunning();
    void draftFollowsTheTyping();
    void draftComesBackAtStart_data();
    void draftComesBackAtStart();
    void damagedDraftIsSetAsideAndReported();
    void windowDestroyedWithEditorOpenKeepsTheDraft();
    void draftFollowsSteadyTyping();
    void draftsOfEndedCopiesAreTakenOver();
    void damagedNoteOfTodayDoesNotStopTheDraftRestore();
    void editorSaveKeepsAChangeMadeSinceItOpened();
    void changeOnDiskShowsWithoutASave();

private:
    void StartMain();
    TZorvellEventForm* OpenEditorByClick(Word Year, Word Month, Word Day);
    QString NotesPath() const { return FDir->filePath(QStringLiteral("ZorvellEvents.xml")); }
    TNoteDraftFile DraftFile() const { return TNoteDraftFile::OfThisCopy(NotesPath()); }
    // The note as a fresh store reads it from the file.
    QString NoteOnDisk(Word Year, Word Month, Word Day) const;

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TTolvaneZorvellMainForm> FMain;
};

void TestDialogWiring::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    SetAppPath(FDir->path());
}

void TestDialogWiring::StartMain()
{
    FMain = std::make_unique<TTolvaneZorvellMainForm>();
    FMain->MainCalendar->Events()->SetEnabled(true);
    FMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(FMain.get()));
}

void TestDialogWiring::cleanup()
{
    FMain.reset();
    FDir.reset();
}

QString TestDialogWiring::NoteOnDisk(Word Year, Word Month, Word Day) const
{
    TSimpleCalendarEvents Store;
    Store.SetFileName(NotesPath());
    Store.SetEnabled(true);
    return Store.GetEventText(Year, Month, Day);
}

TZorvellEventForm* TestDialogWiring::OpenEditorByClick(Word Year, Word Month, Word Day)
{
    FMain->MainCalendarDateClick(FMain->MainCalendar, Year, Month, Day);
    const auto editors = FMain->findChildren<TZorvellEventForm*>();
    return editors.size() == 1 ? editors.front() : nullptr;
}

void TestDialogWiring::dayClickOpensEditorOnTheStore()
{
    StartMain();
    TSimpleCalendarEvents& store = *FMain->MainCalendar->Events();
    QVERIFY(store.SetEventText(2026, 12, 3, QStringLiteral("Old note")));

    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 3);
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->geometry().topLeft(), FMain->geometry().bottomLeft() + QPoint(0, 1));
    QCOMPARE(editor->size(), FMain->size());
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("Old note"));

    editor->EventEdit->setPlainText(QStringLiteral("New note\nsecond line"));
    editor->CloseButtonClick(editor);
    QCOMPARE(store.GetEventText(2026, 12, 3), QStringLiteral("New note\r\nsecond line"));
    QTRY_VERIFY(editor.isNull());

    // With notes switched off a day click opens nothing.
    store.SetEnabled(false);
    QVERIFY(!OpenEditorByClick(2026, 12, 4));
}

void TestDialogWiring::closeSavesTheOpenEditor_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("tray menu Close") << true;
    QTest::newRow("window manager close") << false;
}

// Every way of closing the calendar saves the open editor through its own save first.
void TestDialogWiring::closeSavesTheOpenEditor()
{
    QFETCH(bool, byMenu);
    StartMain();
    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 5);
    QVERIFY(editor);
    editor->EventEdit->setPlainText(QStringLiteral("typed before closing"));
    if (byMenu)
        FMain->CloseAction->trigger();
    else
        QVERIFY(FMain->close());
    QVERIFY(!FMain->isVisible());
    QVERIFY(editor.isNull() || editor->Closing());
    QCOMPARE(NoteOnDisk(2026, 12, 5), QStringLiteral("typed before closing"));
    QVERIFY(!QFile::exists(DraftFile().FileName()));
}

// A save that fails at the end keeps the program running, the editor open with its text
// and the error shown; once the disk takes it, the next Close saves and ends.
void TestDialogWiring::failedSaveAtCloseKeepsTheProgramRunning()
{
    StartMain();
    QStringList errors;
    const TMessageBoxOverride boxes(
        [&errors](TMessageBoxKind, const QString&, const QString& Text) { errors << Text; });
    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 6);
    editor->EventEdit->setPlainText(QStringLiteral("must not be lost"));
    QVERIFY(QDir().mkpath(NotesPath() + QStringLiteral("/blocker")));

    FMain->CloseAction->trigger();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(NotesPath()), qPrintable(errors.front()));
    QVERIFY(FMain->isVisible());
    QVERIFY(editor && !editor->Closing());
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("must not be lost"));

    QVERIFY(QDir(NotesPath()).removeRecursively());
    FMain->CloseAction->trigger();
    QCOMPARE(errors.size(), 1);
    QVERIFY(!FMain->isVisible());
    QCOMPARE(NoteOnDisk(2026, 12, 6), QStringLiteral("must not be lost"));
}

// The draft follows the typing a moment later, goes when the text is the stored note
// again, and goes with Escape, which leaves the note as stored.
void TestDialogWiring::draftFollowsTheTyping()
{
    StartMain();
    QVERIFY(FMain->MainCalendar->Events()->SetEventText(2026, 12, 7, QStringLiteral("stored")));
    const QByteArray stored = ReadAll(NotesPath());
    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 7);
    QTest::keyClick(editor->EventEdit, Qt::Key_End);
    QTest::keyClicks(editor->EventEdit, QStringLiteral(" and typed"));
    QVERIFY(!QFile::exists(DraftFile().FileName()));
    QTRY_VERIFY_WITH_TIMEOUT(DraftFile().Read().has_value(), 10000);
    QCOMPARE(*DraftFile().Read(), (TNoteDraft{2026, 12, 7, QStringLiteral("stored"),
                                              QStringLiteral("stored and typed")}));

    editor->EventEdit->setPlainText(QStringLiteral("stored"));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(DraftFile().FileName()), 10000);

    QTest::keyClicks(editor->EventEdit, QStringLiteral("!"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(DraftFile().FileName()), 10000);
    QTest::keyClick(editor->EventEdit, Qt::Key_Escape);
    QTRY_VERIFY(editor.isNull());
    QVERIFY(!QFile::exists(DraftFile().FileName()));
    QCOMPARE(ReadAll(NotesPath()), stored);
}

void TestDialogWiring::draftComesBackAtStart_data()
{
    QTest::addColumn<QString>("storedSince");
    QTest::newRow("note as the draft began") << QStringLiteral("before");
    QTest::newRow("note changed since") << QStringLiteral("changed elsewhere");
}

// A draft left by a kill opens the editor for its day with the typed text; the stored
// note stays as it is until the user saves, and Escape throws the draft away.
void TestDialogWiring::draftComesBackAtStart()
{
    QFETCH(QString, storedSince);
    {
        TSimpleCalendarEvents Store;
        Store.SetFileName(NotesPath());
        Store.SetEnabled(true);
        QVERIFY(Store.SetEventText(2026, 12, 8, storedSince));
    }
    const QByteArray notes = ReadAll(NotesPath());
    DraftFile().Write({2026, 12, 8, QStringLiteral("before"), QStringLiteral("before\nand after")});
    StartMain();
    TZorvellEventForm* editor = nullptr;
    QTRY_VERIFY((editor = FMain->findChild<TZorvellEventForm*>()));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("before\nand after"));
    QCOMPARE(ReadAll(NotesPath()), notes);

    QPointer<TZorvellEventForm> guard = editor;
    QTest::keyClick(editor->EventEdit, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!QFile::exists(DraftFile().FileName()));
    QCOMPARE(ReadAll(NotesPath()), notes);
}

void TestDialogWiring::damagedDraftIsSetAsideAndReported()
{
    WriteAll(DraftFile().FileName(), "<Draft year=\"2026\"");
    QStringList errors;
    const TMessageBoxOverride boxes(
        [&errors](TMessageBoxKind, const QString&, const QString& Text) { errors << Text; });
    StartMain();
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(DraftFile().FileName() + QStringLiteral("\": line 1, column")),
             qPrintable(errors.front()));
    QCOMPARE(ReadAll(DraftFile().FileName() + QStringLiteral(".bad")), "<Draft year=\"2026\"");
    QVERIFY(!QFile::exists(DraftFile().FileName()));
    QVERIFY(!FMain->findChild<TZorvellEventForm*>());

    // Reported once: the next start finds nothing.
    FMain.reset();
    StartMain();
    QTest::qWait(100);
    QCOMPARE(errors.size(), 1);
}

void TestDialogWiring::windowDestroyedWithEditorOpenKeepsTheDraft()
{
    StartMain();
    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 9);
    QVERIFY(editor);
    QTest::keyClicks(editor->EventEdit, QStringLiteral("typed, never saved"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(DraftFile().FileName()), 10000);
    // The editor reports its end to a main window that is still whole (the sanitizer
    // build checks the calls); what nothing saved stays in the draft.
    FMain.reset();
    QVERIFY(editor.isNull());
    QVERIFY(NoteOnDisk(2026, 12, 9).isEmpty());
    QCOMPARE(DraftFile().Read()->Typed, QStringLiteral("typed, never saved"));
}

// Typing that never pauses for the write delay is drafted all the same, at most
// MaxLag behind.
void TestDialogWiring::draftFollowsSteadyTyping()
{
    StartMain();
    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 10);
    QElapsedTimer typing;
    typing.start();
    bool drafted = false;
    while (!drafted && typing.elapsed() < 3 * TNoteDraftKeeper::MaxLag) {
        QTest::keyClicks(editor->EventEdit, QStringLiteral("x"));
        QTest::qWait(TNoteDraftKeeper::WriteDelay / 4);
        drafted = QFile::exists(DraftFile().FileName());
    }
    QVERIFY(drafted);
    QVERIFY(editor->EventEdit->toPlainText().startsWith(DraftFile().Read()->Typed));
}

// A copy at its start restores the draft of a copy that ended and makes it its own; the
// draft of a copy that still runs is left to it.
void TestDialogWiring::draftsOfEndedCopiesAreTakenOver()
{
    const QString host = QSysInfo::machineHostName();
    const QString ended =
        FDir->filePath(QStringLiteral("ZorvellEvents.draft.%1.%2.xml")
                           .arg(host, QString::number(std::numeric_limits<int>::max())));
    const QString running =
        FDir->filePath(QStringLiteral("ZorvellEvents.draft.%1.%2.xml").arg(host).arg(getppid()));
    TNoteDraftFile(ended).Write({2026, 12, 11, QString(), QStringLiteral("ended copy's typing")});
    TNoteDraftFile(running).Write({2026, 12, 12, QString(), QStringLiteral("running copy's")});
    StartMain();
    TZorvellEventForm* editor = nullptr;
    QTRY_VERIFY((editor = FMain->findChild<TZorvellEventForm*>()));
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("ended copy's typing"));
    QVERIFY(!QFile::exists(ended));
    QCOMPARE(DraftFile().Read()->Typed, QStringLiteral("ended copy's typing"));
    QVERIFY(QFile::exists(running));

    QPointer<TZorvellEventForm> guard = editor;
    editor->CloseButtonClick(editor);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(NoteOnDisk(2026, 12, 11), QStringLiteral("ended copy's typing"));
    QVERIFY(!QFile::exists(DraftFile().FileName()));
    QVERIFY(QFile::exists(running));
    QTest::qWait(50);
    QVERIFY(!FMain->findChild<TZorvellEventForm*>());
}

// Today's note holding markup has no alert, which is told without a box; the draft
// restore that comes after the alert still happens.
void TestDialogWiring::damagedNoteOfTodayDoesNotStopTheDraftRestore()
{
    const QDate today = QDate::currentDate();
    WriteAll(FDir->filePath(QStringLiteral("Zorvell.xml")),
             "<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Zorvell><ShowEventAlerts>Yes"
             "</ShowEventAlerts></Zorvell>\r\n</Settings>\r\n");
    WriteAll(NotesPath(), QStringLiteral("<Events><Year value=\"%1\"><Month value=\"%2\">"
                                         "<Day value=\"%3\">a <b>bold</b> note</Day>"
                                         "</Month></Year></Events>")
                              .arg(today.year())
                              .arg(today.month())
                              .arg(today.day())
                              .toUtf8());
    DraftFile().Write({2026, 12, 13, QString(), QStringLiteral("typed before the end")});
    QStringList errors;
    const TMessageBoxOverride boxes(
        [&errors](TMessageBoxKind, const QString&, const QString& Text) { errors << Text; });
    StartMain();
    TZorvellEventForm* editor = nullptr;
    QTRY_VERIFY((editor = FMain->findChild<TZorvellEventForm*>()));
    QCOMPARE(editor->EventEdit->toPlainText(), QStringLiteral("typed before the end"));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QVERIFY2(FMain->TrayIcon()->toolTip().contains(QStringLiteral("not plain text")),
             qPrintable(FMain->TrayIcon()->toolTip()));
}

// The editor's save keeps what another writer put in the same note while it was open:
// the typed text first, then the other, and says so without a box.
void TestDialogWiring::editorSaveKeepsAChangeMadeSinceItOpened()
{
    StartMain();
    QVERIFY(FMain->MainCalendar->Events()->SetEventText(2026, 12, 14, QStringLiteral("stored")));
    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 14);
    QTest::keyClick(editor->EventEdit, Qt::Key_End);
    QTest::keyClicks(editor->EventEdit, QStringLiteral(", typed here"));
    {
        TSimpleCalendarEvents other;
        other.SetFileName(NotesPath());
        other.SetEnabled(true);
        QVERIFY(other.SetEventText(2026, 12, 14, QStringLiteral("stored, changed elsewhere")));
    }
    QStringList errors;
    const TMessageBoxOverride boxes(
        [&errors](TMessageBoxKind, const QString&, const QString& Text) { errors << Text; });
    editor->CloseButtonClick(editor);
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(NoteOnDisk(2026, 12, 14),
             QStringLiteral("stored, typed here\r\nstored, changed elsewhere"));
    QVERIFY(errors.isEmpty());
    QVERIFY(FMain->TrayIcon()->toolTip().contains(NotesPath()));
}

// Another program's change shows on the calendar by itself, and nothing is written back.
void TestDialogWiring::changeOnDiskShowsWithoutASave()
{
    StartMain();
    TSimpleCalendarEvents& store = *FMain->MainCalendar->Events();
    QVERIFY(store.SetEventText(2026, 12, 15, QStringLiteral("here")));
    int repaints = 0;
    const auto OnChange = store.OnChange;
    store.OnChange = [&](TSimpleCalendarEvents* Sender) {
        ++repaints;
        OnChange(Sender);
    };
    const QByteArray written = ReadAll(NotesPath()).replace("here", "there");
    WriteAll(NotesPath() + QStringLiteral(".new"), written);
    QVERIFY(std::rename(qPrintable(NotesPath() + QStringLiteral(".new")),
                        qPrintable(NotesPath())) == 0);
    QTRY_COMPARE(store.GetEventText(2026, 12, 15), QStringLiteral("there"));
    QCOMPARE(repaints, 1);
    QCOMPARE(ReadAll(NotesPath()), written);
    store.OnChange = OnChange;
}

QTEST_MAIN(TestDialogWiring)
#include "tst_DialogWiring.moc"
