#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "dialogs/ZorvellEventFrm.h"
#include "settings/ZorvellGlobal.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// How the main window opens the note editor and lives with it.
class TestDialogWiring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dayClickOpensEditorOnTheStore();
    void programClosesWithEditorOpen();

private:
    TZorvellEventForm* OpenEditorByClick(Word Year, Word Month, Word Day);

    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TTolvaneZorvellMainForm> FMain;
};

void TestDialogWiring::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    SetAppPath(FDir->path());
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

TZorvellEventForm* TestDialogWiring::OpenEditorByClick(Word Year, Word Month, Word Day)
{
    FMain->MainCalendarDateClick(FMain->MainCalendar, Year, Month, Day);
    const auto editors = FMain->findChildren<TZorvellEventForm*>();
    return editors.size() == 1 ? editors.front() : nullptr;
}

void TestDialogWiring::dayClickOpensEditorOnTheStore()
{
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

void TestDialogWiring::programClosesWithEditorOpen()
{
    QPointer<TZorvellEventForm> editor = OpenEditorByClick(2026, 12, 5);
    QVERIFY(editor);
    editor->EventEdit->setPlainText(QStringLiteral("typed, never saved"));
    // The editor reports its end to a main window that is still whole (the
    // sanitizer build checks the calls); nothing is saved at exit.
    FMain.reset();
    QVERIFY(editor.isNull());
    TSimpleCalendar calendar;
    calendar.Events()->SetFileName(FDir->filePath(QStringLiteral("ZorvellEvents.xml")));
    calendar.Events()->SetEnabled(true);
    QVERIFY(!calendar.Events()->HasEvent(2026, 12, 5));
}

QTEST_MAIN(TestDialogWiring)
#include "tst_DialogWiring.moc"
