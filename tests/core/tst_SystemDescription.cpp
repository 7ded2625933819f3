/*
 * Checks the system-description helpers as pure functions on fixed input, then once against the
 * running machine. Table cases map Windows version fields to a name and a build string, byte
 * counts to locale-grouped kilobyte text, os-release text to its pretty name, and meminfo text to
 * a byte total. linuxFeed writes its own os-release and meminfo files into a temporary folder and
 * passes their paths to ReadSystemInfo, so its result does not depend on the host. runningSystem
 * checks that GetSystemDescription agrees with ReadSystemInfo and FormatTotalMemory on this host.
 */
#include "core/SystemInfo.h"
#include "core/TolvaneGenUtils.h"

#include <QTemporaryDir>
#include <QTest>

class TestSystemDescription : public QObject
{
    Q_OBJECT

private slots:
    void windowsNamingTable_data();
    void windowsNamingTable();
    void totalMemory_data();
    void totalMemory();
    void osReleaseName_data();
    void osReleaseName();
    void meminfoTotal();
    void linuxFeed();
    void runningSystem();
};

// The first five columns are the version fields passed to DescribeWindowsVersion in brace order;
// the last two are the strings it is expected to write back.
void TestSystemDescription::windowsNamingTable_data()
{
    QTest::addColumn<quint32>("platform");
    QTest::addColumn<quint32>("major");
    QTest::addColumn<quint32>("minor");
    QTest::addColumn<quint32>("build");
    QTest::addColumn<QString>("servicePack");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("buildText");

    // Family 1 reads everything from the build number: 0xMMmmBBBB.
    auto w9x = [](quint32 major, quint32 minor, quint32 build) {
        // Packs major into the top byte, minor into the next byte and build into the low 16 bits:
        // w9x(4, 10, 2222) is 0x040A08AE. A build of 65536 or more would spill into the minor
        // byte.
        return major << 24 | minor << 16 | build;
    };
    // Platform 0 gives the name alone and an empty build string, whatever the other fields hold,
    // even a non-empty service pack.
    QTest::newRow("win32s") << 0u << 3u << 10u << 99u << "x"
                            << "Win32s on Windows 3.1"
                            << "";
    // The build text is major.minor.build, one blank, then the service pack as given, so a pack
    // that starts with a blank leaves two blanks in a row.
    QTest::newRow("95 osr2.x") << 1u << 0u << 0u << w9x(4, 0, 1111) << " B"
                               << "Windows 95 OSR 2.x"
                               << "4.0.1111  B";
    // Under 4.0, build 1212 is expected to name OSR 2.5, build 1111 OSR 2.x and build 950 the
    // plain name. An empty pack still leaves the trailing blank.
    QTest::newRow("95 osr2.5") << 1u << 0u << 0u << w9x(4, 0, 1212) << ""
                               << "Windows 95 OSR 2.5"
                               << "4.0.1212 ";
    QTest::newRow("95") << 1u << 0u << 0u << w9x(4, 0, 950) << ""
                        << "Windows 95"
                        << "4.0.950 ";
    QTest::newRow("98 se") << 1u << 0u << 0u << w9x(4, 10, 2222) << " A"
                           << "Windows 98 SE"
                           << "4.10.2222  A";
    QTest::newRow("98") << 1u << 0u << 0u << w9x(4, 10, 1998) << ""
                        << "Windows 98"
                        << "4.10.1998 ";
    // Minor 90 under major 4 is expected to give the Me name.
    QTest::newRow("me") << 1u << 0u << 0u << w9x(4, 90, 3000) << ""
                        << "Windows Me"
                        << "4.90.3000 ";
    // The family-1 fields other than the build number are not looked at.
    QTest::newRow("95 ignores major field") << 1u << 6u << 10u << w9x(4, 0, 950) << ""
                                            << "Windows 95"
                                            << "4.0.950 ";
    // Platform 2 takes major and minor from their own fields and prints the build as a plain
    // decimal.
    QTest::newRow("vista") << 2u << 6u << 0u << 6000u << ""
                           << "Windows Vista"
                           << "6.0.6000 ";
    // For major 6 the minor is not looked at: 6.1 still gives the 6.x name, and the pack is
    // appended after the blank.
    QTest::newRow("any 6.x is vista") << 2u << 6u << 1u << 7601u << "Service Pack 1"
                                      << "Windows Vista"
                                      << "6.1.7601 Service Pack 1";
    QTest::newRow("2000") << 2u << 5u << 0u << 2195u << "Service Pack 4"
                          << "Windows 2000"
                          << "5.0.2195 Service Pack 4";
    QTest::newRow("xp") << 2u << 5u << 1u << 2600u << "Service Pack 2"
                        << "Windows XP"
                        << "5.1.2600 Service Pack 2";
    QTest::newRow("xp64 / 2003") << 2u << 5u << 2u << 3790u << ""
                                 << "Windows XP 64-bit / Windows Server 2003"
                                 << "5.2.3790 ";
    QTest::newRow("nt4") << 2u << 4u << 0u << 1381u << "Service Pack 6"
                         << "Windows NT"
                         << "4.0.1381 Service Pack 6";
    // Majors outside 5 and 6, such as 4 and 10, fall to the generic NT name, while the build
    // string still shows the real numbers.
    QTest::newRow("above 6 is nt") << 2u << 10u << 0u << 19045u << ""
                                   << "Windows NT"
                                   << "10.0.19045 ";
    // 0xFFFFFFFF must print as 4294967295, so the build is expected to be formatted as unsigned,
    // not as -1.
    QTest::newRow("nt build is unsigned 32-bit") << 2u << 5u << 1u << 0xFFFFFFFFu << ""
                                                 << "Windows XP"
                                                 << "5.1.4294967295 ";
    // Platform 3, outside the three handled ones, is expected to give the unknown name and an
    // empty build string.
    QTest::newRow("unknown") << 3u << 5u << 1u << 2600u << "x"
                             << "Unknown OS"
                             << "";
}

void TestSystemDescription::windowsNamingTable()
{
    QFETCH(quint32, platform);
    QFETCH(quint32, major);
    QFETCH(quint32, minor);
    QFETCH(quint32, build);
    QFETCH(QString, servicePack);
    QFETCH(QString, name);
    QFETCH(QString, buildText);

    // Both outputs start as "old", so the checks also show the function overwrites them, including
    // with an empty string.
    QString osName = QStringLiteral("old"), osBuild = QStringLiteral("old");
    DescribeWindowsVersion({platform, major, minor, build, servicePack}, osName, osBuild);
    QCOMPARE(osName, name);
    QCOMPARE(osBuild, buildText);
}

void TestSystemDescription::totalMemory_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");

    // 1073741824 bytes / 1024 is 1048576 KB. The thousands separator comes from the locale passed
    // in: a comma for en_US, a period for de_DE.
    QTest::newRow("1 GiB, English") << quint64(1073741824) << "en_US"
                                    << "1,048,576 KB";
    QTest::newRow("1 GiB, German") << quint64(1073741824) << "de_DE"
                                   << "1.048.576 KB";
    QTest::newRow("below a thousand") << quint64(999 * 1024) << "en_US"
                                      << "999 KB";
    // 1536 bytes is 1.5 KB and is expected as 2, while 1535 gives 1, so the division rounds half
    // up rather than truncating.
    QTest::newRow("rounds half up") << quint64(1024 + 512) << "en_US"
                                    << "2 KB";
    QTest::newRow("rounds down") << quint64(1024 + 511) << "en_US"
                                 << "1 KB";
}

void TestSystemDescription::totalMemory()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    // A named QLocale, not the system one, keeps these expectations independent of the host's
    // settings.
    QCOMPARE(FormatTotalMemory(bytes, QLocale(localeName)), text);
}

void TestSystemDescription::osReleaseName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");

    // Only PRETTY_NAME counts; the keys and lines around it are skipped.
    QTest::newRow("double quotes") << QByteArray("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux "
                                                 "12 (bookworm)\"\nID=debian\n")
                                   << "Debian GNU/Linux 12 (bookworm)";
    QTest::newRow("single quotes") << QByteArray("PRETTY_NAME='Arch Linux'") << "Arch Linux";
    QTest::newRow("unquoted") << QByteArray("PRETTY_NAME=Alpine") << "Alpine";
    // Inside double quotes a backslash escapes the next character, so \" yields a quote and \$ a
    // dollar sign.
    QTest::newRow("escapes") << QByteArray("PRETTY_NAME=\"A \\\"B\\\" \\$C\"") << "A \"B\" $C";
    // The value's bytes are read as UTF-8, so the two-byte sequence comes back as a single
    // character.
    QTest::newRow("utf-8") << QByteArray("PRETTY_NAME=\"Syst\xc3\xa8me\"") << "Système";
    // A PRETTY_NAME behind '#' does not count, and an absent key gives an empty string rather than
    // an error.
    QTest::newRow("absent") << QByteArray("NAME=Foo\n# PRETTY_NAME=x\n") << "";
}

void TestSystemDescription::osReleaseName()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QCOMPARE(PrettyNameFromOsRelease(text), name);
}

void TestSystemDescription::meminfoTotal()
{
    // The MemTotal line is found even when it is not the first line, and its kB figure is
    // multiplied by 1024: 24683548 kB gives 25275953152 bytes.
    QCOMPARE(MemTotalBytesFromMeminfo("MemFree: 5 kB\nMemTotal:       24683548 kB\n"),
             quint64(24683548) * 1024);
    // No MemTotal line, or a value that is not a number, gives 0 rather than a failure.
    QCOMPARE(MemTotalBytesFromMeminfo("MemFree: 5 kB\n"), quint64(0));
    QCOMPARE(MemTotalBytesFromMeminfo("MemTotal: lots kB\n"), quint64(0));
}

void TestSystemDescription::linuxFeed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString osRelease = dir.filePath(QStringLiteral("os-release"));
    const QString meminfo = dir.filePath(QStringLiteral("meminfo"));
    QFile file(osRelease);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("PRETTY_NAME=\"Test OS 1\"\n");
    file.close();
    QFile mem(meminfo);
    QVERIFY(mem.open(QIODevice::WriteOnly));
    mem.write("MemTotal: 1048576 kB\n");
    mem.close();

    // A missing first os-release file falls back to the next one.
    const auto info = ReadSystemInfo({dir.filePath(QStringLiteral("missing")), osRelease}, meminfo);
    // The first argument is a list of os-release paths tried in order; the second is the meminfo
    // path.
    QVERIFY(info.has_value());
    QCOMPARE(info->Name, QStringLiteral("Test OS 1"));
    // 1048576 kB times 1024 is 1073741824 bytes.
    QCOMPARE(info->TotalMemoryBytes, quint64(1073741824));
    // Neither written file holds a kernel release, so this value comes from the running system
    // even with fed files.
    QVERIFY(!info->KernelRelease.isEmpty());

    // With every file missing the call still succeeds: the name falls back to "Linux" and the
    // memory total to 0.
    const auto bare = ReadSystemInfo({dir.filePath(QStringLiteral("missing"))},
                                     dir.filePath(QStringLiteral("missing")));
    QVERIFY(bare.has_value());
    QCOMPARE(bare->Name, QStringLiteral("Linux"));
    QCOMPARE(bare->TotalMemoryBytes, quint64(0));
}

void TestSystemDescription::runningSystem()
{
    // Only osName is preset to "old"; the check that follows is that it comes back non-empty.
    QString osName = QStringLiteral("old"), osBuild, memory;
    QVERIFY(GetSystemDescription(osName, osBuild, memory));
    QVERIFY(!osName.isEmpty());
    // The kernel release, one blank, then the kernel's version string.
    const auto info = ReadSystemInfo();
    QVERIFY(info.has_value());
    QCOMPARE(osBuild, info->KernelRelease + QLatin1Char(' ') + info->KernelVersion);
    // The memory text must match FormatTotalMemory under the system locale, so it carries that
    // locale's separators.
    QCOMPARE(memory, FormatTotalMemory(info->TotalMemoryBytes, QLocale::system()));
    QVERIFY(memory.endsWith(QStringLiteral(" KB")));
}

QTEST_GUILESS_MAIN(TestSystemDescription)
#include "tst_SystemDescription.moc"
