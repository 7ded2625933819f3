/*
 * Runs the main window against a calendar server started in the test's temporary folder. The tests
 * check that no sync keeper exists with an empty server address, and that with an account one
 * appears only after the window is shown. They check that the tray tooltip reports first a missing
 * password and then success, that the server's own events show as read-only entries, and that a
 * saved note is uploaded. The last test uses the Preferences sync panel to find the user's
 * calendars and to create a new one. Settings are written before each form is built, and cleanup
 * stops the server before removing the folder it serves.
 */
#include "app/NoteSyncKeeper.h"
#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/ZorvellPrefsFrm.h"
#include "dialogs/ZorvellPrefsFrmSync.h"
#include "platform/SecretStore.h"
#include "tests/TestFiles.h"
#include "tests/sync/RadicaleServer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The main window and the notes' sync: started only with an account and only after the
// first map, fed by the window's notes, showing its outcome and the server's other events.
class TestNoteSyncWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TRadicaleServer> FServer;

    // Values are raw XML elements placed inside the Zorvell element without escaping.
    void WriteSettings(const QByteArray& Values)
    {
        WriteAll(FFolder->filePath("Zorvell.xml"),
                 "<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Zorvell>" + Values +
                     "</Zorvell>\r\n</Settings>\r\n");
    }

private slots:
    void init()
    {
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(FFolder->isValid());
        SetAppPath(FFolder->path() + u'/');
    }

    void cleanup()
    {
        // The server goes first because it works in a subfolder of FFolder.
        FServer.reset();
        FFolder.reset();
    }

    void noAccountNoSync()
    {
        WriteSettings("<SyncUrl></SyncUrl>");
        TTolvaneZorvellMainForm Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        // Waiting after exposure gives a sync keeper started late the time to appear.
        QTest::qWait(100);
        QCOMPARE(Form.NoteSync(), nullptr);
    }

    void syncsOnceOnTheScreen()
    {
        QVERIFY(QDir().mkpath(FFolder->filePath("server")));
        FServer = std::make_unique<TRadicaleServer>(FFolder->filePath("server"));
        QVERIFY(FServer->Start());
        QVERIFY(FServer->Peer({"mkcalendar"}));
        // Puts an event from another client, with its own UID, on the server before the window
        // starts.
        QVERIFY(FServer->Peer({"put", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                                      "BEGIN:VEVENT\r\nUID:phone-1\r\nDTSTAMP:20261201T000000Z\r\n"
                                      "DTSTART;VALUE=DATE:20261216\r\nSUMMARY:Mum's birthday\r\n"
                                      "END:VEVENT\r\nEND:VCALENDAR\r\n"}));
        WriteSettings("<SyncUrl>" + FServer->CalendarUrl().toString().toUtf8() +
                      "</SyncUrl><SyncUser>ann</SyncUser>");
        TTolvaneZorvellMainForm Form;
        // No keeper exists before the first show, even with an account set.
        QCOMPARE(Form.NoteSync(), nullptr);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        QTRY_VERIFY(Form.NoteSync() != nullptr);

        // No password yet: the tray says what to do.
        QTRY_COMPARE_WITH_TIMEOUT(Form.NoteSync()->Status().Kind, TSyncStatus::TKind::NeedsPassword,
                                  20000);
        QVERIFY2(Form.TrayIcon()->toolTip().contains("password"),
                 qPrintable(Form.TrayIcon()->toolTip()));

        // The password Preferences stores on OK is read when the account is set again.
        bool Stored = false;
        // Storing is asynchronous; the callback marks when the password is in the store.
        StoreSyncPassword(FServer->CalendarUrl().toString(), "ann", TRadicaleServer::Password,
                          &Form, [&Stored](TSecretPlace) { Stored = true; });
        QTRY_VERIFY(Stored);
        // Setting the same account again makes the keeper read the password just stored.
        Form.NoteSync()->SetAccount(FServer->CalendarUrl().toString(), "ann");
        QTRY_COMPARE_WITH_TIMEOUT(Form.NoteSync()->Status().Kind, TSyncStatus::TKind::Ok, 20000);
        QVERIFY2(Form.TrayIcon()->toolTip().contains("synced"),
                 qPrintable(Form.TrayIcon()->toolTip()));
        // The phone's entry shows beside the notes, and is no note.
        QTRY_VERIFY(Form.MainCalendar->ReadOnlyCalendars()
                        ->Summaries(2026, 12, 16)
                        .contains("Mum's birthday"));
        // The server's event is shown but was not copied into the window's own notes.
        QVERIFY(!Form.MainCalendar->Events()->HasEvent(2026, 12, 16));

        // A saved note goes out by itself.
        QString Base;
        // An empty Base string is passed because the day had no note before.
        QVERIFY(Form.EventEditorSave(2026, 12, 17, Base, "Dentist"));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Scans every event on the server for the note's text in its description.
                for (const QJsonValue Event : FServer->Events())
                    if (Event.toObject()["description"].toString() == "Dentist")
                        return true;
                return false;
            }(),
            20000);
    }

    // From the server's address Preferences find the user's calendars through the sync
    // module, and make one for the notes there.
    void preferencesFindAndMakeCalendars()
    {
        QVERIFY(QDir().mkpath(FFolder->filePath("server")));
        FServer = std::make_unique<TRadicaleServer>(FFolder->filePath("server"));
        QVERIFY(FServer->Start());
        QVERIFY(FServer->Peer({"mkcalendar"}));
        WriteSettings("<SyncUrl></SyncUrl>");
        TTolvaneZorvellMainForm Form;
        const std::unique_ptr<TZorvellPrefsForm> Prefs = Form.CreatePrefsForm();
        TSyncAccountPanel& Sync = *Prefs->SyncPanel;
        QUrl Server = FServer->CalendarUrl();
        // The server's root is given, so the panel has to discover the user's calendars from
        // there.
        Server.setPath("/");
        Sync.UrlEdit->setText(Server.toString());
        Sync.UserEdit->setText(TRadicaleServer::User);
        Sync.PasswordEdit->setText(TRadicaleServer::Password);
        QTest::mouseClick(Sync.FindButton, Qt::LeftButton);
        // The Create button becomes enabled once finding has finished.
        QTRY_VERIFY_WITH_TIMEOUT(Sync.CreateButton->isEnabled(), 20000);
        QCOMPARE(Sync.CalendarCombo->count(), 1);
        QCOMPARE(Sync.CalendarCombo->itemData(0).toUrl(), FServer->CalendarUrl());

        QTest::mouseClick(Sync.CreateButton, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(Sync.CalendarCombo->count(), 2, 20000);
        // After creation the address field holds the new calendar's address, which is also the
        // combo's current item.
        const QUrl Made(Sync.UrlEdit->text());
        QCOMPARE(Made, Sync.CalendarCombo->currentData().toUrl());
        QVERIFY2(Made.path().startsWith("/ann/") && Made != FServer->CalendarUrl(),
                 qPrintable(Made.toString()));
        // The new address is what Preferences would save.
        QCOMPARE(Prefs->EditedSettings().SyncUrl, Made.toString());
        // The server has it: finding again lists both.
        QTest::mouseClick(Sync.FindButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Sync.CreateButton->isEnabled(), 20000);
        QCOMPARE(Sync.CalendarCombo->count(), 2);
        QCOMPARE(Sync.CalendarCombo->currentData().toUrl(), Made);
        QCOMPARE(Sync.CalendarCombo->currentText(), QStringLiteral("Zorvell notes"));
    }
};

QTEST_MAIN(TestNoteSyncWiring)
#include "tst_NoteSyncWiring.moc"
