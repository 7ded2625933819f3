/*
 * Tests TXMLRegistryFile, a settings store kept as an XML file, where a backslash-separated key
 * path maps to nested elements under the document element and each value is a child element
 * holding text. A store is built on a file name, a key is opened with or without creating it, and
 * values are read and written under the open key; a file appears or changes by the time the store
 * is destroyed, and only when a value was written. The fixture's FileName and Folder give the
 * paths, Reported collects save errors, and init calls ResetSettingsFile before each test.
 */
#include "core/XMLFiles.h"
#include "core/XMLRegFile.h"
#include "tests/TestFiles.h"
#include "tests/core/SettingsFileFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The file a fresh store writes for one key holding XPos = -1.
const QByteArray OneValueFile = "<?xml version=\"1.0\"?>\r\n"
                                "<Settings>\r\n"
                                "  <Zorvell>\r\n"
                                "    <XPos>-1</XPos>\r\n"
                                "  </Zorvell>\r\n"
                                "</Settings>\r\n";

} // namespace

// The private fixture base supplies FileName, Folder, Reported and ResetSettingsFile to every test
// slot.
class TestXMLRegFile : public QObject, private TSettingsFileFixture
{
    Q_OBJECT

private slots:
    void init() { ResetSettingsFile(); }

    void missingFileWithoutWriteLeavesNoFile_data()
    {
        // 0 only builds the store; 1 opens a key without creating it; 2 opens it with creating.
        QTest::addColumn<int>("OpenMode");
        QTest::newRow("no key") << 0;
        QTest::newRow("open without creating") << 1;
        QTest::newRow("open with creating") << 2;
    }
    void missingFileWithoutWriteLeavesNoFile()
    {
        QFETCH(int, OpenMode);
        {
            TXMLRegistryFile Store(FileName);
            // Opening with creating succeeds on a missing file, yet a key alone is no write, so no
            // file appears.
            if (OpenMode > 0)
                QCOMPARE(Store.OpenKey("Zorvell", OpenMode == 2), OpenMode == 2);
        }
        QVERIFY(!QFile::exists(FileName));
    }

    void writeOnMissingFileGivesIndentedDocument()
    {
        {
            TXMLRegistryFile Store(FileName);
            QVERIFY(Store.OpenKey("Zorvell", true));
            // A first write to a new file produces the declaration, a Settings root and two-space
            // indentation with CRLF line ends, byte for byte as OneValueFile.
            Store.WriteInteger("XPos", -1);
        }
        QCOMPARE(ReadAll(FileName), OneValueFile);
        // Reported stays empty when the save succeeds.
        QVERIFY(Reported.empty());
    }

    void addingToLoadedFileKeepsLayout()
    {
        WriteAll(FileName, OneValueFile);
        {
            TXMLRegistryFile Store(FileName);
            QVERIFY(Store.OpenKey("Zorvell", false));
            QCOMPARE(Store.ReadInteger("XPos"), -1);
            // A new value is appended after the existing ones: YPos lands after XPos in the output
            // even though XPos is written again after it.
            Store.WriteInteger("YPos", 40);
            Store.WriteInteger("XPos", 12); // a second write replaces the text
        }
        // The loaded layout is kept and the new element is indented to match its sibling.
        QCOMPARE(ReadAll(FileName), QByteArray("<?xml version=\"1.0\"?>\r\n"
                                               "<Settings>\r\n"
                                               "  <Zorvell>\r\n"
                                               "    <XPos>12</XPos>\r\n"
                                               "    <YPos>40</YPos>\r\n"
                                               "  </Zorvell>\r\n"
                                               "</Settings>\r\n"));
    }

    void twoLevelPathAddsNestedElements()
    {
        {
            TXMLRegistryFile Store(FileName);
            // In C++ source "\\" is one backslash, which separates levels: Outer, then Inner
            // inside it.
            QVERIFY(Store.OpenKey("Outer\\Inner", true));
            Store.WriteBool("Flag", true);
            Store.CloseKey();
            Store.WriteBool("Lost", true); // no key open: nothing happens
            // Reopening without creating finds the path just made, and the value written before
            // CloseKey is still there.
            QVERIFY(Store.OpenKey("Outer\\Inner", false));
            QVERIFY(Store.ReadBool("Flag"));
        }
        QCOMPARE(ReadAll(FileName), QByteArray("<?xml version=\"1.0\"?>\r\n"
                                               "<Settings>\r\n"
                                               "  <Outer>\r\n"
                                               "    <Inner>\r\n"
                                               "      <Flag>Yes</Flag>\r\n"
                                               "    </Inner>\r\n"
                                               "  </Outer>\r\n"
                                               "</Settings>\r\n"));
    }

    void missingKeyReadsNothingAndWritesNothing()
    {
        WriteAll(FileName, OneValueFile);
        {
            TXMLRegistryFile Store(FileName);
            // A failed open leaves no key open, so the reads give empty, 0 or false and the writes
            // are dropped.
            QVERIFY(!Store.OpenKey("Other", false));
            QVERIFY(!Store.ValueExists("XPos"));
            QCOMPARE(Store.ReadString("XPos"), std::string());
            QCOMPARE(Store.ReadInteger("XPos"), 0);
            QVERIFY(!Store.ReadBool("XPos"));
            Store.WriteInteger("XPos", 5);
            // An empty path cannot be opened even with creating, and the write after it is dropped
            // as well.
            QVERIFY(!Store.OpenKey("", true));
            Store.WriteString("XPos", "6");
        }
        // No write took effect, so the file is unchanged byte for byte.
        QCOMPARE(ReadAll(FileName), OneValueFile);
    }

    void textToInteger_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<bool>("Valid");
        QTest::addColumn<int>("Value");
        QTest::newRow("decimal") << QByteArray("42") << true << 42;
        QTest::newRow("negative") << QByteArray("-1") << true << -1;
        QTest::newRow("plus sign") << QByteArray("+7") << true << 7;
        // Only leading spaces are skipped: a tab fails, as does any trailing blank.
        QTest::newRow("leading blanks") << QByteArray(" -5") << true << -5;
        QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
        // Hex may be prefixed with $, x or 0x in either case, and a leading minus applies to hex
        // too: -$10 is -16.
        QTest::newRow("dollar hex") << QByteArray("$0F") << true << 15;
        QTest::newRow("x hex") << QByteArray("xff") << true << 255;
        QTest::newRow("0x hex") << QByteArray("0X1A") << true << 26;
        QTest::newRow("negative hex") << QByteArray("-$10") << true << -16;
        // Hex up to 32 bits is read as a bit pattern: 0xFF00000F is 4278190095, minus 2^32 gives
        // -16777201.
        QTest::newRow("hex bit pattern") << QByteArray("$FF00000F") << true << -16777201;
        // Decimal must fit in int: 2147483647 and -2147483648 pass, while one step beyond either
        // end fails, as does hex wider than 32 bits.
        QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
        // The LL literal avoids negating 2147483648, which does not fit in an int.
        QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483648LL);
        QTest::newRow("too large") << QByteArray("2147483648") << false << 0;
        QTest::newRow("too small") << QByteArray("-2147483649") << false << 0;
        QTest::newRow("hex beyond 32 bits") << QByteArray("$100000000") << false << 0;
        QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0;
        QTest::newRow("trailing blank") << QByteArray("12 ") << false << 0;
        // Empty text, blanks only, a lone sign or a lone prefix give no value.
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("blanks only") << QByteArray("  ") << false << 0;
        QTest::newRow("sign only") << QByteArray("-") << false << 0;
        QTest::newRow("prefix only") << QByteArray("$") << false << 0;
        QTest::newRow("0x only") << QByteArray("0x") << false << 0;
        QTest::newRow("blank after sign") << QByteArray("- 5") << false << 0;
        QTest::newRow("tab is no blank") << QByteArray("\t5") << false << 0;
        // Without a prefix only decimal digits are accepted, so 1F and 1.5 fail outright instead
        // of stopping at the first bad character.
        QTest::newRow("hex digit in decimal") << QByteArray("1F") << false << 0;
        QTest::newRow("decimal point") << QByteArray("1.5") << false << 0;
    }
    void textToInteger()
    {
        QFETCH(QByteArray, Text);
        QFETCH(bool, Valid);
        QFETCH(int, Value);
        // TextToInteger returns an optional that is empty when the text is refused.
        const auto Result = TextToInteger(Text.toStdString());
        QCOMPARE(Result.has_value(), Valid);
        if (Valid)
            QCOMPARE(*Result, Value);
    }

    void readValuesFromFile()
    {
        WriteAll(FileName, "<?xml version=\"1.0\"?>\n<Settings><Zorvell>"
                           "<Hex>$0F</Hex><Bad>abc</Bad><Empty></Empty><Blank> </Blank>"
                           "<Yes>Yes</Yes><yes>yes</yes><UpperYes>YES</UpperYes>"
                           "<True>True</True><One>1</One>"
                           "</Zorvell></Settings>");
        TXMLRegistryFile Store(FileName);
        QVERIFY(Store.OpenKey("Zorvell", false));
        QCOMPARE(Store.ReadInteger("Hex"), 15);
        // Text that does not parse, an empty element and a missing value all read as 0.
        QCOMPARE(Store.ReadInteger("Bad"), 0);
        QCOMPARE(Store.ReadInteger("Empty"), 0);
        QCOMPARE(Store.ReadInteger("Missing"), 0);
        // ReadString returns the stored text as it stands, blanks included.
        QCOMPARE(Store.ReadString("Blank"), std::string(" "));
        // An empty element still counts as an existing value.
        QVERIFY(Store.ValueExists("Empty"));
        // Only the exact text Yes reads as true; other cases of it, True, 1, empty and missing all
        // read as false.
        QVERIFY(Store.ReadBool("Yes"));
        for (const char* Name : {"yes", "UpperYes", "True", "One", "Empty", "Missing"})
            QVERIFY2(!Store.ReadBool(Name), Name);
    }

    void lineEndsReadAsCrLf()
    {
        WriteAll(FileName, "<Settings><K><Lf>a\nb\n</Lf><CrLf>a\r\nb</CrLf><Plain>a b</Plain>"
                           "</K></Settings>");
        TXMLRegistryFile Store(FileName);
        QVERIFY(Store.OpenKey("K", false));
        // A lone LF in stored text is read back as CRLF, while an existing CRLF is not doubled.
        QCOMPARE(Store.ReadString("Lf"), std::string("a\r\nb\r\n"));
        QCOMPARE(Store.ReadString("CrLf"), std::string("a\r\nb"));
        QCOMPARE(Store.ReadString("Plain"), std::string("a b"));
    }

    void multiLineValueRoundTrips()
    {
        {
            TXMLRegistryFile Store(FileName);
            QVERIFY(Store.OpenKey("K", true));
            Store.WriteString("Lf", "one\ntwo");
            // On disk an LF becomes CRLF, while the CR of a CRLF is written as &#13; before the
            // line end; both read back as one\r\ntwo, so they differ only in the file.
            Store.WriteString("CrLf", "one\r\ntwo");
            // A lone CR comes back unchanged.
            Store.WriteString("Cr", "one\rtwo");
            // Angle brackets, ampersands, quotes and ]]> survive the round trip through escaping.
            Store.WriteString("Markup", "<a> & ]]> \"q\"");
        }
        QVERIFY(ReadAll(FileName).contains("<Lf>one\r\ntwo</Lf>"));
        QVERIFY(ReadAll(FileName).contains("<CrLf>one&#13;\r\ntwo</CrLf>"));
        TXMLRegistryFile Store(FileName);
        QVERIFY(Store.OpenKey("K", false));
        QCOMPARE(Store.ReadString("Lf"), std::string("one\r\ntwo"));
        QCOMPARE(Store.ReadString("CrLf"), std::string("one\r\ntwo"));
        QCOMPARE(Store.ReadString("Cr"), std::string("one\rtwo"));
        QCOMPARE(Store.ReadString("Markup"), std::string("<a> & ]]> \"q\""));
    }

    void otherDocumentElementIsServed()
    {
        WriteAll(FileName, "<Config>\n  <Zorvell>\n    <XPos>3</XPos>\n  </Zorvell>\n</Config>\n");
        {
            TXMLRegistryFile Store(FileName);
            QVERIFY(Store.OpenKey("Zorvell", false));
            QCOMPARE(Store.ReadInteger("XPos"), 3);
            Store.WriteInteger("XPos", 4);
        }
        // The root keeps its own name, no declaration is added to a file that had none, and line
        // ends are rewritten as CRLF.
        QCOMPARE(ReadAll(FileName), QByteArray("<Config>\r\n"
                                               "  <Zorvell>\r\n"
                                               "    <XPos>4</XPos>\r\n"
                                               "  </Zorvell>\r\n"
                                               "</Config>\r\n"));
    }

    void lookupSkipsNodesThatAreNoElements()
    {
        // Processing instructions and comments bearing the key's or value's name are skipped, and
        // of two XPos elements the first is read.
        WriteAll(FileName, "<Settings><?Zorvell pi?><!--Zorvell--><Zorvell><?XPos 1?>"
                           "<XPos>2</XPos><XPos>3</XPos></Zorvell></Settings>");
        TXMLRegistryFile Store(FileName);
        QVERIFY(Store.OpenKey("Zorvell", false));
        QCOMPARE(Store.ReadInteger("XPos"), 2);
    }

    // A blank file, as one made to start a portable copy, is read as no settings
    // and stays as it is until a value is written.
    void blankFileCountsAsMissing_data()
    {
        QTest::addColumn<QByteArray>("Content");
        QTest::newRow("0 bytes") << QByteArray();
        QTest::newRow("blanks and line breaks") << QByteArray(" \r\n\t\n  ");
    }
    void blankFileCountsAsMissing()
    {
        QFETCH(QByteArray, Content);
        WriteAll(FileName, Content);
        {
            TXMLRegistryFile Store(FileName);
            // A blank file has no keys, yet a key can still be opened with creating.
            QVERIFY(!Store.OpenKey("Zorvell", false));
            QVERIFY(Store.OpenKey("Zorvell", true));
            QVERIFY(!Store.ValueExists("XPos"));
        }
        // Nothing was written, so the blank content is left byte for byte.
        QCOMPARE(ReadAll(FileName), Content);
        {
            TXMLRegistryFile Store(FileName);
            QVERIFY(Store.OpenKey("Zorvell", true));
            Store.WriteInteger("XPos", -1);
        }
        // The first write then gives the same bytes as on a missing file.
        QCOMPARE(ReadAll(FileName), OneValueFile);
        QVERIFY(Reported.empty());
    }

    void unparseableFileFailsAndStaysUntouched_data()
    {
        QTest::addColumn<QByteArray>("Content");
        QTest::addColumn<QString>("Position");
        QTest::newRow("mismatched tags")
            << QByteArray("<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Zorvell></Zorv>\r\n")
            << "line 3, column 14";
        QTest::newRow("text only") << QByteArray("not xml") << "line 1";
    }
    void unparseableFileFailsAndStaysUntouched()
    {
        QFETCH(QByteArray, Content);
        QFETCH(QString, Position);
        WriteAll(FileName, Content);
        // The constructor throws on a file that does not parse.
        try {
            TXMLRegistryFile Store(FileName);
            QFAIL("the store accepted a broken file");
        } catch (const std::runtime_error& Error) {
            const QString Message = QString::fromUtf8(Error.what());
            // The message names the file and the position where parsing failed.
            QVERIFY2(Message.contains(FileName), Error.what());
            QVERIFY2(Message.contains(Position), Error.what());
        }
        // The broken file is left as it was, and nothing goes to Reported.
        QCOMPARE(ReadAll(FileName), Content);
        QVERIFY(Reported.empty());
    }

    void valueHoldingElementsFails()
    {
        const QByteArray Content = "<Settings><K><V>a<b/></V></K></Settings>";
        WriteAll(FileName, Content);
        {
            TXMLRegistryFile Store(FileName);
            QVERIFY(Store.OpenKey("K", false));
            // Writing over a value that holds child elements throws rather than discarding them.
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, Store.WriteString("V", "x"));
            // Told like a file that does not parse: the file and where, the detail apart.
            try {
                Store.ReadString("V");
                QFAIL("a value holding markup was read");
            } catch (const EFileError& Error) {
                QCOMPARE(QString::fromUtf8(Error.what()),
                         QStringLiteral("Cannot read the settings file “%1”: line 1, column 15 is "
                                        "not what this file holds.")
                             .arg(FileName));
                // The detail names the value and states that it holds more than text.
                QVERIFY(Error.Detail().contains(QLatin1String("\"V\" holds more than text")));
            }
        }
        // Neither failed call changed the file.
        QCOMPARE(ReadAll(FileName), Content);
    }

    void namesXmlCannotCarryAreRefused()
    {
        {
            TXMLRegistryFile Store(FileName);
            // In source "A\\\\B" is A\\B, leaving an empty level between the backslashes; that,
            // and a name with a blank, throw when creating.
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, Store.OpenKey("A\\\\B", true));
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, Store.OpenKey("two words", true));
            // Without creating, a name that cannot be used simply fails to open.
            QVERIFY(!Store.OpenKey("two words", false));
            QVERIFY(Store.OpenKey("K", true));
            // Value names are checked as well: an XML element name cannot start with a digit.
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, Store.WriteString("1st", "x"));
            QVERIFY(!Store.ValueExists("1st"));
        }
        // Every attempted write failed, so no file is created.
        QVERIFY(!QFile::exists(FileName));
    }

    void failedSaveIsReportedNotThrown()
    {
        // The folder does not exist, so the save at destruction fails.
        const QString Unwritable = Folder.filePath("missing-folder/Zorvell.xml");
        // The callback records the message and then throws; destructors are noexcept by default,
        // so an exception leaving the store's destructor would end the process.
        TXMLRegistryFile::ReportSaveError = [this](const std::string& Message) {
            Reported.push_back(Message);
            throw std::runtime_error("the report itself failed");
        };
        {
            TXMLRegistryFile Store(Unwritable);
            QVERIFY(Store.OpenKey("Zorvell", true));
            Store.WriteInteger("XPos", 1);
        }
        // The failed save is reported exactly once.
        QCOMPARE(Reported.size(), size_t(1));
        const QString Message = QString::fromStdString(Reported.front());
        QVERIFY2(Message.startsWith("Unable to save the settings to "), qPrintable(Message));
        QVERIFY2(Message.contains(Unwritable), qPrintable(Message));
        // The failed save leaves no file behind.
        QVERIFY(!QFile::exists(Unwritable));
    }
};

QTEST_GUILESS_MAIN(TestXMLRegFile)
#include "tst_XMLRegFile.moc"
