/*
 * Tests PrivateFolderFault, which returns an empty string for a private folder and otherwise a
 * text naming the path and the fault. It also tests PrivateRuntimeFolder, which takes
 * XDG_RUNTIME_DIR when that folder is private, and otherwise a fallback under TMPDIR named with
 * the effective uid, created with mode 0700. Each rejected candidate adds a fault to the list
 * passed in. init gives every test a fresh temporary directory, saves both variables, points
 * TMPDIR at its own "tmp" and unsets XDG_RUNTIME_DIR; cleanup restores the saved values. Rows that
 * give a folder to user 65534 need root.
 */
#include "platform/RuntimeFolder.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

// A failing QVERIFY returns only from this helper.
void SetMode(const QString& Path, int Mode)
{
    QVERIFY(::chmod(QFile::encodeName(Path).constData(), mode_t(Mode)) == 0);
}

} // namespace

class TestRuntimeFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    // Saved in init and written back in cleanup.
    QByteArray FRuntime;
    QByteArray FTemporary;

    QString Path(const QString& Name) const { return FDir->filePath(Name); }
    QString Fallback() const { return Path(QStringLiteral("tmp/zorvell-%1").arg(::geteuid())); }

private slots:
    void init()
    {
        // Replacing the pointer removes the previous test's directory, so candidate, runtime and
        // fallback names never collide between rows.
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FRuntime = qgetenv("XDG_RUNTIME_DIR");
        FTemporary = qgetenv("TMPDIR");
        QVERIFY(QDir().mkdir(Path("tmp")));
        qputenv("TMPDIR", QFile::encodeName(Path("tmp")));
        // With the variable unset, PrivateRuntimeFolder goes straight to the fallback unless a
        // test sets it again.
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void cleanup()
    {
        qputenv("XDG_RUNTIME_DIR", FRuntime);
        qputenv("TMPDIR", FTemporary);
    }

    void onlyAFolderOfOursClosedToOthersIsPrivate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("followLink");
        QTest::addColumn<QString>("fault");
        QTest::newRow("private") << "folder" << 0700 << false << "";
        // Only exactly 0700 passes. More open modes, sticky 1777, and the stricter 0500 all fail;
        // the mode appears in octal in the text.
        QTest::newRow("open to the group") << "folder" << 0750 << false << "mode 0750, not 0700";
        QTest::newRow("open to all") << "folder" << 01777 << false << "mode 1777, not 0700";
        QTest::newRow("too strict to use") << "folder" << 0500 << false << "mode 0500, not 0700";
        QTest::newRow("a file") << "file" << 0700 << false << "not a folder";
        QTest::newRow("missing") << "missing" << 0700 << false << "No such file";
        // A link to a 0700 folder passes only when links are followed.
        QTest::newRow("link, followed") << "link" << 0700 << true << "";
        QTest::newRow("link, not followed") << "link" << 0700 << false << "not a folder";
        // The owner's uid appears in the fault text.
        QTest::newRow("another user's") << "other" << 0700 << false << "owned by user 65534";
    }

    void onlyAFolderOfOursClosedToOthersIsPrivate()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(bool, followLink);
        QFETCH(QString, fault);
        if (kind == "other" && ::geteuid() != 0)
            QSKIP("only root can give a folder away");
        const QString Candidate = Path("candidate");
        if (kind == "file")
            WriteAll(Candidate, "");
        if (kind == "folder" || kind == "other")
            QVERIFY(QDir().mkdir(Candidate));
        if (kind == "other")
            QVERIFY(::chown(QFile::encodeName(Candidate).constData(), 65534, 65534) == 0);
        if (kind == "link") {
            QVERIFY(QDir().mkdir(Path("target")));
            SetMode(Path("target"), 0700);
            QVERIFY(QFile::link(Path("target"), Candidate));
        }
        // The missing row has nothing to chmod, and the link row already set its target's mode.
        if (kind != "missing" && kind != "link")
            SetMode(Candidate, mode);
        const QString Found = PrivateFolderFault(Candidate, followLink);
        if (fault.isEmpty())
            QCOMPARE(Found, QString());
        else
            QVERIFY2(Found.startsWith('"' + Candidate + "\": ") && Found.contains(fault),
                     qPrintable(Found));
    }

    void sessionFolderComesFirst()
    {
        QVERIFY(QDir().mkdir(Path("runtime")));
        SetMode(Path("runtime"), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Path("runtime")));
        QStringList Faults;
        QCOMPARE(PrivateRuntimeFolder(Faults), Path("runtime"));
        QCOMPARE(Faults, QStringList());
        // A usable session folder means the fallback is never created.
        QVERIFY(!QFileInfo::exists(Fallback()));
    }

    // -1: XDG_RUNTIME_DIR unset; -2: set to a missing folder.
    void fallbackIsMadeWhenTheSessionHasNoPrivateFolder_data()
    {
        QTest::addColumn<int>("runtimeMode");
        QTest::addColumn<int>("faults");
        QTest::newRow("unset") << -1 << 0;
        // The unset row records no fault; a missing or open folder records one before the fallback
        // is used.
        QTest::newRow("missing") << -2 << 1;
        QTest::newRow("open to all") << 0755 << 1;
    }

    void fallbackIsMadeWhenTheSessionHasNoPrivateFolder()
    {
        QFETCH(int, runtimeMode);
        QFETCH(int, faults);
        if (runtimeMode != -1)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Path("runtime")));
        if (runtimeMode >= 0) {
            QVERIFY(QDir().mkdir(Path("runtime")));
            SetMode(Path("runtime"), runtimeMode);
        }
        QStringList Faults;
        QCOMPARE(PrivateRuntimeFolder(Faults), Fallback());
        QCOMPARE(Faults.size(), faults);
        // The fallback is created with mode 0700.
        QCOMPARE(PermissionBits(Fallback()), 0700);
        // Made once, found again.
        QCOMPARE(PrivateRuntimeFolder(Faults), Fallback());
    }

    // The fallback's name is known to every user of the machine; one made before by
    // someone else, or left open, is not used, nor repaired.
    void fallbackNotOursIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("open to all") << "open";
        QTest::newRow("link to a private folder") << "link";
        QTest::newRow("another user's") << "other";
    }

    void fallbackNotOursIsRefused()
    {
        QFETCH(QString, kind);
        if (kind == "other" && ::geteuid() != 0)
            QSKIP("only root can give a folder away");
        if (kind == "link") {
            QVERIFY(QDir().mkdir(Path("elsewhere")));
            SetMode(Path("elsewhere"), 0700);
            // A link at the fallback's name is refused even though it leads to a private folder.
            QVERIFY(QFile::link(Path("elsewhere"), Fallback()));
        } else {
            QVERIFY(QDir().mkdir(Fallback()));
            SetMode(Fallback(), kind == "open" ? 0777 : 0700);
        }
        if (kind == "other")
            QVERIFY(::chown(QFile::encodeName(Fallback()).constData(), 65534, 65534) == 0);
        QStringList Faults;
        // When the fallback is refused the result is empty, and its single fault starts with the
        // quoted fallback path.
        QCOMPARE(PrivateRuntimeFolder(Faults), QString());
        QCOMPARE(Faults.size(), 1);
        QVERIFY2(Faults.first().startsWith('"' + Fallback() + '"'), qPrintable(Faults.first()));
        if (kind == "open")
            QCOMPARE(PermissionBits(Fallback()), 0777);
    }
};

QTEST_GUILESS_MAIN(TestRuntimeFolder)
#include "tst_RuntimeFolder.moc"
