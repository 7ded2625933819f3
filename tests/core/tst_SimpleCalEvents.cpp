/*
 * Tests the store behind TSimpleCalendarEvents, which keeps one text note per day in an XML file
 * of Year, Month and Day elements. Before each test, init gives a fresh temporary folder and a
 * file path that does not exist yet. Each test either writes a fixture there or starts with no
 * file, then opens stores through OpenStore, which counts every OnChange call in FChanges and
 * collects every OnNotice message in FNotices. The tests call the store's methods and check the
 * lookups, both counters and the exact bytes on disk. Many of them also write the file behind the
 * store's back to cover other writers, failed saves and unreadable files.
 */
#include "core/SimpleCalEvents.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixtures are written with LF for readability; the store writes CR LF.
QByteArray WithCrLf(const char* Text)
{
    // Every LF becomes CR LF, so "a\nb" turns into "a\r\nb". A fixture that already held CR LF
    // would come out as CR CR LF, so fixtures must use bare LF only.
    return QByteArray(Text).replace("\n", "\r\n");
}

// Two years, three months and four notes, one of them on two lines. Tests that change one note
// compare the rest of this layout byte for byte.
const char* const SmallFile = R"(<?xml version="1.0"?>
<Events>
  <Year value="2008">
    <Month value="11">
      <Day value="5">Dentist</Day>
      <Day value="6">Line one
Line two</Day>
    </Month>
    <Month value="12">
      <Day value="1">December</Day>
    </Month>
  </Year>
  <Year value="2009">
    <Month value="1">
      <Day value="2">New year</Day>
    </Month>
  </Year>
</Events>
)";

// What a strict XML 1.0 reader makes of the file: empty when it is well-formed.
QString XmlError(const QByteArray& Content)
{
    // atEnd also turns true once an error stops reading, so this loop ends on malformed input as
    // well as at the end of the document.
    QXmlStreamReader Reader(Content);
    while (!Reader.atEnd())
        Reader.readNext();
    return Reader.hasError() ? Reader.errorString() : QString();
}

} // namespace

// Holds one temporary folder, one file path and two counters, all replaced or reset by init before
// every test function and every data row.
class TestSimpleCalEvents : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    // The store file inside FDir. init only builds the path, so a test that writes nothing starts
    // with no file.
    QString FPath;
    // Counts OnChange calls from every store opened with OpenStore in the current test, not from
    // one store alone.
    int FChanges = 0;
    // Shared by every store opened with OpenStore, so a notice from either of two stores on one
    // file lands here.
    QStringList FNotices;

    // The store is enabled before its file name is set, so SetFileName loads the file at once. The
    // handlers are attached only afterwards, so whatever that first load signals never reaches
    // FChanges or FNotices.
    std::unique_ptr<TSimpleCalendarEvents> OpenStore(const QString& Path)
    {
        auto Store = std::make_unique<TSimpleCalendarEvents>();
        Store->SetEnabled(true);
        Store->SetFileName(Path);
        // The lambdas capture this. The test object outlives every store, because each store lives
        // in a local unique_ptr.
        Store->OnChange = [this](TSimpleCalendarEvents*) { ++FChanges; };
        Store->OnNotice = [this](TSimpleCalendarEvents*, const QString& Message) {
            FNotices << Message;
        };
        return Store;
    }

    // The fixture is stored with CR LF line ends, the same form the store writes, so the untouched
    // parts can be compared byte for byte after a save.
    std::unique_ptr<TSimpleCalendarEvents> OpenFixture(const char* Content)
    {
        WriteAll(FPath, WithCrLf(Content));
        return OpenStore(FPath);
    }

private slots:
    // Qt Test calls this before every test function and before every data row of a data-driven
    // test.
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FPath = FDir->filePath("ZorvellEvents.xml");
        FChanges = 0;
        FNotices.clear();
    }

    // Opening a store or looking up a day never creates the file. The first real note saves it at
    // once and fires OnChange exactly once.
    void missingFileStartsEmptyAndTheFirstNoteCreatesIt()
    {
        auto Store = OpenStore(FPath);
        QVERIFY(Store->HasFileName());
        QVERIFY(!Store->HasEvent(2008, 11, 5));
        QVERIFY(!QFile::exists(FPath));

        QVERIFY(Store->SetEventText(2008, 11, 5, "Dentist"));
        QCOMPARE(FChanges, 1);
        // The expected layout is the declaration, an Events root, two spaces of indent per level,
        // CR LF after every line and a final line break.
        QCOMPARE(ReadAll(FPath), WithCrLf(R"(<?xml version="1.0"?>
<Events>
  <Year value="2008">
    <Month value="11">
      <Day value="5">Dentist</Day>
    </Month>
  </Year>
</Events>
)"));
    }

    // Elements stand in the order their first note was made; markup is escaped and
    // line breaks inside a note are CR LF like every other line.
    void writtenFileLayout()
    {
        auto Store = OpenStore(FPath);
        Store->SetEventText(2009, 1, 2, "New year");
        Store->SetEventText(2008, 11, 5, "Line one\r\nLine two");
        // In text only < and & need escaping, plus the > of "]]>". The quotes and the tab in the
        // next note stay literal.
        Store->SetEventText(2008, 11, 1, "a < b & c ]]> \"q\"");
        Store->SetEventText(2009, 1, 10, "Tab\there");
        QCOMPARE(ReadAll(FPath), WithCrLf(R"(<?xml version="1.0"?>
<Events>
  <Year value="2009">
    <Month value="1">
      <Day value="2">New year</Day>
      <Day value="10">Tab	here</Day>
    </Month>
  </Year>
  <Year value="2008">
    <Month value="11">
      <Day value="5">Line one
Line two</Day>
      <Day value="1">a &lt; b &amp; c ]]&gt; "q"</Day>
    </Month>
  </Year>
</Events>
)"));
    }

    // Each row pairs the text given with the text expected back. Bare LF and bare CR both become
    // CR LF, and trailing blanks and line breaks are cut. Control characters other than tab and
    // line breaks are dropped, while leading blanks and characters outside the BMP stay.
    void notesRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("markup") << "<b>&amp; ]]> \"x\" 'y'"
                                << "<b>&amp; ]]> \"x\" 'y'";
        QTest::newRow("several lines") << "one\r\ntwo\r\n\r\nfour"
                                       << "one\r\ntwo\r\n\r\nfour";
        QTest::newRow("bare LF and CR") << "one\ntwo\rthree"
                                        << "one\r\ntwo\r\nthree";
        QTest::newRow("tabs and leading blanks") << "  \tindented"
                                                 << "  \tindented";
        QTest::newRow("non-ASCII") << "Zürich – 東京 😀"
                                   << "Zürich – 東京 😀";
        QTest::newRow("trailing blanks and breaks") << "end \t\r\n \r\n"
                                                    << "end";
        // The NUL is appended as a QChar because a char literal would end the string right there.
        QTest::newRow("control characters dropped")
            << QStringLiteral("bell\x07 esc\x1b nul") + QChar(0) + "!\x01"
            << "bell esc nul!";
    }

    // The stored text must match in memory, in well-formed XML on disk and in a second store that
    // reads the file. Storing the original input again then counts as no change, because it
    // normalizes to the text already held.
    void notesRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        auto Store = OpenStore(FPath);
        QVERIFY(Store->SetEventText(2008, 11, 5, text));
        QCOMPARE(Store->GetEventText(2008, 11, 5), stored);

        const QByteArray Content = ReadAll(FPath);
        QCOMPARE(XmlError(Content), QString());
        // Every line break on disk should be CR LF, so two LFs in a row would mean a bare LF went
        // out unconverted.
        QVERIFY(!Content.contains("\n\n"));
        auto Reopened = OpenStore(FPath);
        QCOMPARE(Reopened->GetEventText(2008, 11, 5), stored);
        QVERIFY(!Reopened->SetEventText(2008, 11, 5, text));
    }

    // A loaded file keeps its declaration, root name and other nodes; only the layout
    // is rewritten.
    void loadedFileKeepsWhatItHas()
    {
        // This input uses bare LF, a tab between elements, a comment, an encoding declaration and
        // a root not named Events. The expected output keeps all of these and re-indents them with
        // CR LF.
        WriteAll(FPath, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Notes><!-- kept --><Year value=\"2008\">\t<Month value=\"11\">\n"
                        "<Day value=\"5\">Old</Day></Month></Year></Notes>");
        auto Store = OpenStore(FPath);
        QCOMPARE(Store->GetEventText(2008, 11, 5), "Old");
        QVERIFY(Store->SetEventText(2008, 11, 5, "New"));
        QCOMPARE(ReadAll(FPath), WithCrLf(R"(<?xml version="1.0" encoding="UTF-8"?>
<Notes>
  <!-- kept -->
  <Year value="2008">
    <Month value="11">
      <Day value="5">New</Day>
    </Month>
  </Year>
</Notes>
)"));
    }

    // Blank text on a day with no note returns false, fires no OnChange and leaves the file alone.
    // Blank text on a day that has a note deletes that note and saves the file.
    void blankTextRemovesANoteOrDoesNothing()
    {
        auto Store = OpenFixture(SmallFile);
        const QByteArray Before = ReadAll(FPath);
        QVERIFY(!Store->SetEventText(2008, 11, 7, " \r\n\t "));
        QCOMPARE(FChanges, 0);
        QCOMPARE(ReadAll(FPath), Before);

        QVERIFY(Store->SetEventText(2008, 11, 5, " \r\n\t "));
        QCOMPARE(FChanges, 1);
        QVERIFY(!Store->HasEvent(2008, 11, 5));
        QVERIFY(!ReadAll(FPath).contains("Dentist"));
    }

    // After trailing blanks and the final line break are cut, all three rows equal the stored note
    // of day 6 in SmallFile.
    void unchangedTextIsNotWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("same") << "Line one\r\nLine two";
        QTest::newRow("trailing blanks") << "Line one\r\nLine two   ";
        QTest::newRow("trailing line break") << "Line one\r\nLine two\r\n";
    }

    void unchangedTextIsNotWritten()
    {
        QFETCH(QString, text);
        auto Store = OpenFixture(SmallFile);
        // The junk content proves that no save happened. Any write would replace it with XML.
        WriteAll(FPath, "not rewritten");
        QVERIFY(!Store->SetEventText(2008, 11, 6, text));
        QCOMPARE(FChanges, 0);
        QCOMPARE(ReadAll(FPath), "not rewritten");
    }

    // Removing the last Day of a month drops the Month, and removing the last Month drops the
    // Year. Once everything is gone, an empty root is written as "<Events />". FChanges reaches 4,
    // one per removal.
    void removingTheLastNotesRemovesMonthAndYear()
    {
        auto Store = OpenFixture(SmallFile);
        QVERIFY(Store->SetEventText(2008, 12, 1, ""));
        QVERIFY(Store->SetEventText(2009, 1, 2, ""));
        QCOMPARE(ReadAll(FPath), WithCrLf(R"(<?xml version="1.0"?>
<Events>
  <Year value="2008">
    <Month value="11">
      <Day value="5">Dentist</Day>
      <Day value="6">Line one
Line two</Day>
    </Month>
  </Year>
</Events>
)"));
        QVERIFY(Store->SetEventText(2008, 11, 5, ""));
        QVERIFY(Store->SetEventText(2008, 11, 6, ""));
        QCOMPARE(ReadAll(FPath), WithCrLf("<?xml version=\"1.0\"?>\n<Events />\n"));
        QCOMPARE(FChanges, 4);

        // A note can still be added to the emptied file, and the store builds its Year and Month
        // again.
        QVERIFY(Store->SetEventText(2008, 11, 6, "Back"));
        QCOMPARE(Store->GetEventText(2008, 11, 6), "Back");
    }

    // The expected result shows how the purge treats each value. Years, months and days that read
    // as numbers before the given date go, including an empty Year and the padded month "02". Days
    // valued "abc" or "0", the month "-3", the Other element and the empty later Month stay.
    void purgeRemovesEverythingBeforeTheDate()
    {
        auto Store = OpenFixture(R"(<?xml version="1.0"?>
<Events>
  <Year value="2006" />
  <Year value="2007">
    <Month value="12">
      <Day value="31">Old</Day>
    </Month>
  </Year>
  <Year value="2008">
    <Month value="1">
      <Day value="5">January</Day>
    </Month>
    <Month value="02">
      <Day value="3">Padded February</Day>
    </Month>
    <Month value="3">
      <Day value="1">First</Day>
      <Day value="14">Fourteenth</Day>
      <Day value="15">Fifteenth</Day>
      <Day value="abc">Not a number</Day>
      <Day value="0">Zero</Day>
    </Month>
    <Month value="-3">
      <Day value="1">Negative</Day>
    </Month>
    <Other value="1">Never entered</Other>
    <Month value="3" />
  </Year>
  <Year value="2009">
    <Month value="1" />
  </Year>
</Events>
)");
        // Lookups match the exact value text, so "02" is not month 2 and that note stays hidden,
        // even though the purge below still removes it.
        QCOMPARE(Store->GetEventText(2008, 2, 3), QString());
        QVERIFY(Store->HasEvent(2008, 3, 1));

        Store->DeleteEventsBefore(2008, 3, 15);
        // The whole purge fires a single OnChange and is saved once.
        QCOMPARE(FChanges, 1);
        QVERIFY(!Store->HasEvent(2008, 3, 1));
        QVERIFY(!Store->HasEvent(2008, 3, 14));
        QCOMPARE(Store->GetEventText(2008, 3, 15), "Fifteenth");
        QCOMPARE(ReadAll(FPath), WithCrLf(R"(<?xml version="1.0"?>
<Events>
  <Year value="2008">
    <Month value="3">
      <Day value="15">Fifteenth</Day>
      <Day value="abc">Not a number</Day>
      <Day value="0">Zero</Day>
    </Month>
    <Month value="-3">
      <Day value="1">Negative</Day>
    </Month>
    <Other value="1">Never entered</Other>
    <Month value="3" />
  </Year>
  <Year value="2009">
    <Month value="1" />
  </Year>
</Events>
)"));

        // A second purge over the same date finds nothing left to remove. So it neither saves nor
        // fires OnChange, as the untouched junk content shows.
        WriteAll(FPath, "not rewritten");
        Store->DeleteEventsBefore(2008, 3, 15);
        QCOMPARE(FChanges, 1);
        QCOMPARE(ReadAll(FPath), "not rewritten");
    }

    // Only the exact text "5" names day 5; of two such Days the first one counts.
    void duplicateDaysShowOneAtATime()
    {
        auto Store = OpenFixture(R"(<Events>
  <Year value="2008">
    <Month value="11">
      <Day value="05">Padded</Day>
      <Day value="5">First</Day>
      <Day value="5">Second</Day>
    </Month>
  </Year>
</Events>
)");
        QCOMPARE(Store->GetEventText(2008, 11, 5), "First");
        QVERIFY(Store->SetEventText(2008, 11, 5, "Changed"));
        // Here "Changed" must come directly before the second Day, which shows the first element
        // was edited where it stands rather than moved.
        QVERIFY(ReadAll(FPath).contains("Changed</Day>\r\n      <Day value=\"5\">Second"));
        // Deleting the first "5" exposes the second one, so the next lookup returns its text.
        QVERIFY(Store->SetEventText(2008, 11, 5, ""));
        QCOMPARE(Store->GetEventText(2008, 11, 5), "Second");
    }

    // Every note a lookup can reach, in file order: not a second element of the same
    // day, not a padded value, not a day that does not exist.
    void forEachEventVisitsWhatLookupsSee()
    {
        // Day 29 of month 2 is skipped because 2009 is not a leap year. Month "x" is skipped
        // because it does not read as a month. The visit order follows the file, so 2009 comes
        // before 2008.
        auto Store = OpenFixture(R"(<Events>
  <Year value="2009">
    <Month value="2">
      <Day value="29">No such day</Day>
      <Day value="3">Third</Day>
    </Month>
  </Year>
  <Year value="2008">
    <Month value="11">
      <Day value="05">Padded</Day>
      <Day value="5">First</Day>
      <Day value="5">Second</Day>
    </Month>
    <Month value="x"><Day value="1">Bad month</Day></Month>
  </Year>
</Events>
)");
        QStringList Seen;
        Store->ForEachEvent([&](Word Year, Word Month, Word Day, const QString& Text) {
            Seen << QStringLiteral("%1-%2-%3 %4").arg(Year).arg(Month).arg(Day).arg(Text);
        });
        QCOMPARE(Seen, QStringList({"2009-2-3 Third", "2008-11-5 First"}));
    }

    // Inside an update the changes are saved once, when the outer update ends.
    void updateSavesOnceAtTheEnd()
    {
        // Updates nest by count. A repeated identical set still returns false inside an update,
        // and the inner EndUpdate neither saves nor fires OnChange.
        auto Store = OpenStore(FPath);
        Store->BeginUpdate();
        Store->BeginUpdate();
        QVERIFY(Store->SetEventText(2008, 11, 5, "One"));
        QVERIFY(Store->SetEventText(2008, 11, 6, "Two"));
        QVERIFY(!Store->SetEventText(2008, 11, 6, "Two"));
        Store->EndUpdate();
        QVERIFY(!QFile::exists(FPath));
        QCOMPARE(FChanges, 0);
        // Only the outer EndUpdate saves both notes, and it fires one OnChange for the whole
        // batch.
        Store->EndUpdate();
        QCOMPARE(FChanges, 1);
        QVERIFY(ReadAll(FPath).contains("Two"));
        // Nothing changed inside: nothing is written.
        QFile::remove(FPath);
        Store->BeginUpdate();
        Store->EndUpdate();
        QVERIFY(!QFile::exists(FPath));
    }

    // A Day with child elements still counts as present, but reading its text throws
    // std::runtime_error instead of returning part of it.
    void dayWithMarkupCannotBeRead()
    {
        auto Store = OpenFixture(R"(<Events>
  <Year value="2008">
    <Month value="11">
      <Day value="5">Some <b>bold</b></Day>
    </Month>
  </Year>
</Events>
)");
        QVERIFY(Store->HasEvent(2008, 11, 5));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Store->GetEventText(2008, 11, 5));
    }

    // The new name differs only in case, and the test expects the old name to stay. The store
    // neither reloads nor fires OnChange, so it still holds SmallFile's notes although the disk
    // now holds an empty root.
    void fileNameChanges()
    {
        auto Store = OpenFixture(SmallFile);
        WriteAll(FPath, "<Events />");
        Store->SetFileName(FDir->path().toUpper() + "/zorvellEVENTS.XML");
        QCOMPARE(Store->FileName(), FPath);
        QCOMPARE(FChanges, 0);
        QVERIFY(Store->HasEvent(2008, 11, 5));

        // A different name loads that file. Other.xml does not exist, so the store ends up empty
        // and fires OnChange once.
        Store->SetFileName(FDir->filePath("Other.xml"));
        QCOMPARE(FChanges, 1);
        QVERIFY(!Store->HasEvent(2008, 11, 5));

        // A blank name leaves the store without a file, and sets are refused. The folder listing
        // then shows that neither Other.xml nor any other file was created.
        Store->SetFileName(" \t ");
        QVERIFY(!Store->HasFileName());
        QVERIFY(!Store->SetEventText(2008, 11, 5, "Nowhere"));
        QVERIFY(!Store->HasEvent(2008, 11, 5));
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList{"ZorvellEvents.xml"});
    }

    // Enabling a store that is already enabled does nothing: no reread, no OnChange. Disabling
    // drops the notes in memory with one OnChange and turns reads, sets and purges into no-ops.
    // Enabling again rereads the disk.
    void enabledReleasesAndRereads()
    {
        auto Store = OpenFixture(SmallFile);
        WriteAll(FPath, WithCrLf(R"(<Events>
  <Year value="2010">
    <Month value="1">
      <Day value="1">Changed on disk</Day>
    </Month>
  </Year>
</Events>
)"));
        const QByteArray OnDisk = ReadAll(FPath);
        Store->SetEnabled(true);
        QCOMPARE(FChanges, 0);
        QVERIFY(Store->HasEvent(2008, 11, 5));

        Store->SetEnabled(false);
        QCOMPARE(FChanges, 1);
        QVERIFY(!Store->HasEvent(2008, 11, 5));
        QCOMPARE(Store->GetEventText(2008, 11, 5), QString());
        QVERIFY(!Store->SetEventText(2008, 11, 7, "Ignored"));
        Store->DeleteEventsBefore(2011, 1, 1);
        QCOMPARE(ReadAll(FPath), OnDisk);

        Store->SetEnabled(true);
        QCOMPARE(FChanges, 2);
        QVERIFY(!Store->HasEvent(2008, 11, 5));
        QCOMPARE(Store->GetEventText(2010, 1, 1), "Changed on disk");
    }

    // Assign(nullptr) changes nothing. Assigning from a store copies Enabled, ShowHints and
    // FileName and fires OnChange once with the target as sender. No notes come along, and
    // HasFileName is false even though FileName matches.
    void assignCopiesPlainValues()
    {
        auto Source = OpenFixture(SmallFile);
        Source->SetShowHints(true);
        TSimpleCalendarEvents Target;
        int TargetChanges = 0;
        Target.OnChange = [&](TSimpleCalendarEvents* Sender) {
            // QCOMPARE inside the lambda records a failure and returns from the lambda only, which
            // works here because the lambda returns void.
            QCOMPARE(Sender, &Target);
            ++TargetChanges;
        };
        Target.Assign(nullptr);
        QCOMPARE(TargetChanges, 0);

        Target.Assign(Source.get());
        QCOMPARE(TargetChanges, 1);
        QVERIFY(Target.Enabled());
        QVERIFY(Target.ShowHints());
        QCOMPARE(Target.FileName(), FPath);
        QVERIFY(!Target.HasFileName());
        QVERIFY(!Target.HasEvent(2008, 11, 5));
    }

    // The error message must name the file and the position of the error. In the second row,
    // "<Events>" takes 8 columns, the two umlauts take 2 and "<Day value=" takes 11, so the
    // unquoted 1 stands at column 22. That means columns count characters, not UTF-8 bytes.
    void unreadableFileIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("position");
        QTest::newRow("mismatched end tag")
            << WithCrLf("<Events>\n  <Year value=\"2008\">\n  </Month>\n</Events>\n")
            << "line 3, column 5";
        QTest::newRow("note after a multi-byte character")
            << QByteArray("<Events>äö<Day value=1></Day></Events>") << "line 1, column 22";
        QTest::newRow("empty file") << QByteArray() << "line 1, column 1";
    }

    void unreadableFileIsReportedAndLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, position);
        WriteAll(FPath, content);
        // This store is built without OpenStore, so it has no handlers. Being enabled makes
        // SetFileName read the file and throw.
        TSimpleCalendarEvents Store;
        Store.SetEnabled(true);
        try {
            Store.SetFileName(FPath);
            QFAIL("A malformed file was accepted");
        } catch (const std::runtime_error& Error) {
            const QString Message = QString::fromUtf8(Error.what());
            QVERIFY2(Message.contains(FPath) && Message.contains(position), Error.what());
        }
        // After the failed load the store refuses both the set and the purge, and the file's bytes
        // stay exactly as written.
        QVERIFY(!Store.SetEventText(2008, 11, 5, "Must not overwrite"));
        Store.DeleteEventsBefore(9999, 1, 1);
        QCOMPARE(ReadAll(FPath), content);
    }

    // Saving is blocked in one of two ways: a folder with a child stands at the file's path, or
    // the containing folder is made read-only.
    void failedSaveKeepsTheChangeInMemory_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("file replaced by a folder") << false;
        QTest::newRow("read-only folder") << true;
    }

    void failedSaveKeepsTheChangeInMemory()
    {
        QFETCH(bool, readOnlyFolder);
        // Root ignores permission bits, so the read-only row would not block the save and is
        // skipped.
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("Folder permissions do not stop root");
        auto Store = OpenFixture(SmallFile);
        const QByteArray Before = ReadAll(FPath);
        const QString Blocker = FPath + "/kept";
        if (readOnlyFolder) {
            // 0555 keeps the folder readable but lets nothing be created, renamed or removed in
            // it.
            QVERIFY(chmod(qPrintable(FDir->path()), 0555) == 0);
        } else {
            QVERIFY(QFile::remove(FPath));
            QVERIFY(QDir().mkpath(Blocker));
        }
        // The failed save throws a runtime_error that names the path. The note stays in memory
        // anyway, and OnChange has still fired once.
        try {
            Store->SetEventText(2008, 11, 7, "Unsaved");
            QFAIL("The failed save was not reported");
        } catch (const std::runtime_error& Error) {
            QVERIFY2(QString::fromUtf8(Error.what()).contains(FPath), Error.what());
        }
        QCOMPARE(Store->GetEventText(2008, 11, 7), "Unsaved");
        QCOMPARE(FChanges, 1);
        // The folder holds only the original entry, so the failed save left no other file behind.
        QCOMPARE(QDir(FDir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"ZorvellEvents.xml"});
        if (readOnlyFolder) {
            QCOMPARE(ReadAll(FPath), Before);
            QVERIFY(chmod(qPrintable(FDir->path()), 0755) == 0);
        } else {
            QVERIFY(QFileInfo(Blocker).isDir());
            QVERIFY(QDir(FPath).removeRecursively());
        }

        // Once the obstacle is gone, the next successful save writes the earlier unsaved note
        // together with the new one.
        QVERIFY(Store->SetEventText(2008, 11, 8, "Saved"));
        auto Reopened = OpenStore(FPath);
        QCOMPARE(Reopened->GetEventText(2008, 11, 7), "Unsaved");
        QCOMPARE(Reopened->GetEventText(2008, 11, 8), "Saved");
    }

    void failedSaveIsRetriedBeforeReleasing_data()
    {
        QTest::addColumn<bool>("disable");
        QTest::newRow("notes turned off") << true;
        QTest::newRow("another file opened") << false;
    }

    // Turning notes off or opening another file first saves what a failed save left in
    // memory; while that fails the store refuses, keeping the change, and says why.
    void failedSaveIsRetriedBeforeReleasing()
    {
        QFETCH(bool, disable);
        auto Store = OpenFixture(SmallFile);
        const QString Blocker = FPath + "/kept";
        QVERIFY(QFile::remove(FPath));
        QVERIFY(QDir().mkpath(Blocker));
        // The failed save leaves Unsaved set, and that is what the release below has to deal with.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, Store->SetEventText(2008, 11, 7, "Unsaved"));
        QVERIFY(Store->Unsaved());
        const QString Other = FDir->filePath("Other.xml");
        const auto Release = [&] {
            if (disable)
                Store->SetEnabled(false);
            else
                Store->SetFileName(Other);
        };
        // While saving still fails, turning the store off or switching files throws. Enabled,
        // FileName and the unsaved note all stay as they were.
        try {
            Release();
            QFAIL("The change was dropped without a word");
        } catch (const std::runtime_error& Error) {
            QVERIFY2(QString::fromUtf8(Error.what()).contains(FPath), Error.what());
        }
        QVERIFY(Store->Enabled());
        QCOMPARE(Store->FileName(), FPath);
        QCOMPARE(Store->GetEventText(2008, 11, 7), "Unsaved");
        QVERIFY(Store->Unsaved());

        // With the folder gone the release works: the note reaches FPath, and Other.xml is not
        // created by the switch.
        QVERIFY(QDir(FPath).removeRecursively());
        Release();
        QVERIFY(!Store->Unsaved());
        QCOMPARE(OpenStore(FPath)->GetEventText(2008, 11, 7), "Unsaved");
        QVERIFY(!QFile::exists(Other));
    }

    // Another program's change, however it was written, is merged into the next save:
    // its notes and the one saved here are both in the file.
    void otherWriterIsMergedBeforeASave_data()
    {
        // The rows cover a new file renamed over the old one, an in-place rewrite and an in-place
        // rewrite of equal length.
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("renamed over, day changed and day added")
            << false
            << QByteArray("<Day value=\"5\">Dentist moved</Day>\n"
                          "      <Day value=\"9\">Added there</Day>");
        QTest::newRow("written in place")
            << true << QByteArray("<Day value=\"5\">Dentist moved</Day>");
        // Same size: only the modification time tells.
        QTest::newRow("written in place, same size")
            << true << QByteArray("<Day value=\"5\">Dantist</Day>");
    }

    void otherWriterIsMergedBeforeASave()
    {
        QFETCH(bool, inPlace);
        QFETCH(QByteArray, change);
        auto Store = OpenFixture(SmallFile);
        const QByteArray Changed =
            WithCrLf(SmallFile).replace("<Day value=\"5\">Dentist</Day>", change);
        if (inPlace) {
            QFile File(FPath);
            QVERIFY(File.open(QIODevice::ReadWrite | QIODevice::Truncate));
            QCOMPARE(File.write(Changed), Changed.size());
        } else {
            WriteAll(FPath + ".new", Changed);
            // On POSIX, rename replaces the target in one step, so the store's file is swapped for
            // a different one.
            QVERIFY(std::rename(qPrintable(FPath + ".new"), qPrintable(FPath)) == 0);
        }
        QVERIFY(Store->SetEventText(2008, 12, 1, "December here"));
        auto Reread = OpenStore(FPath);
        QCOMPARE(Reread->GetEventText(2008, 12, 1), "December here");
        // This takes the text between the first '>' and the next '<', so the first row gives
        // "Dentist moved" and the last row gives "Dantist".
        const QString Moved = QString::fromUtf8(change).section('>', 1).section('<', 0, 0);
        QCOMPARE(Reread->GetEventText(2008, 11, 5), Moved);
        // Day 9 exists only in the row that adds it, and the other rows expect an empty text.
        QCOMPARE(Reread->GetEventText(2008, 11, 9), change.contains("Added") ? "Added there" : "");
        QCOMPARE(Reread->GetEventText(2009, 1, 2), "New year");
        // Changes that touch different days merge without any notice.
        QVERIFY2(FNotices.isEmpty(), qPrintable(FNotices.join('\n')));
        // What the other program put around the notes stays.
        QVERIFY(ReadAll(FPath).startsWith("<?xml version=\"1.0\"?>\r\n<Events>"));
    }

    // Two stores on one file (two copies of the program) keep each other's notes, also
    // on the same day, where both texts stay, this store's first, and that is told once.
    void twoStoresOnOneFileKeepEachOthersNotes()
    {
        // Both stores report to the same FNotices. The First store's edit of day 5 is plain,
        // because nobody else had changed that note since First read it.
        auto First = OpenFixture(SmallFile);
        auto Second = OpenStore(FPath);
        QVERIFY(First->SetEventText(2026, 12, 17, "First's day"));
        QVERIFY(Second->SetEventText(2026, 12, 18, "Second's day"));
        QVERIFY(First->SetEventText(2008, 11, 5, "First's dentist"));
        QCOMPARE(FNotices.size(), 0);
        // Second still holds "Dentist" as the base for day 5, but the file now has First's text.
        // Both texts are kept, Second's first and joined by CR LF, and one notice names the file.
        QVERIFY(Second->SetEventText(2008, 11, 5, "Second's dentist"));
        QCOMPARE(FNotices.size(), 1);
        QVERIFY2(FNotices.front().contains(FPath), qPrintable(FNotices.front()));
        auto Reread = OpenStore(FPath);
        QCOMPARE(Reread->GetEventText(2026, 12, 17), "First's day");
        QCOMPARE(Reread->GetEventText(2026, 12, 18), "Second's day");
        QCOMPARE(Reread->GetEventText(2008, 11, 5), "Second's dentist\r\nFirst's dentist");
        QCOMPARE(Reread->GetEventText(2009, 1, 2), "New year");
    }

    // A change on disk alone shows at a refresh and writes nothing; a file the program
    // itself wrote last is not read again.
    void refreshTakesInAChangeOnDiskAlone()
    {
        // A refresh with nothing changed on disk fires no OnChange.
        auto Store = OpenFixture(SmallFile);
        Store->Refresh();
        QCOMPARE(FChanges, 0);
        const QByteArray Changed = WithCrLf(SmallFile)
                                       .replace("Dentist", "Dentist moved")
                                       .replace("<Day value=\"1\">December</Day>", "");
        WriteAll(FPath, Changed);
        // An outside change shows after the refresh with one OnChange, and the file is left byte
        // for byte as the other writer put it.
        Store->Refresh();
        QCOMPARE(FChanges, 1);
        QCOMPARE(Store->GetEventText(2008, 11, 5), "Dentist moved");
        QVERIFY(!Store->HasEvent(2008, 12, 1));
        QCOMPARE(ReadAll(FPath), Changed);
        QVERIFY(Store->SetEventText(2008, 11, 6, "Saved here"));
        // FChanges reaches 2 only through the save, so refreshing after the store's own write adds
        // nothing.
        Store->Refresh();
        QCOMPARE(FChanges, 2);
        QVERIFY(FNotices.isEmpty());
    }

    // A file that changed into something that cannot be read is told once and never
    // written by the store on its own; what the store holds waits and is merged once the
    // file reads again. A note the user saves replaces it.
    void unreadableChangeIsLeftAloneAndToldOnce()
    {
        auto Store = OpenFixture(SmallFile);
        WriteAll(FPath, "<Events><Year value=\"2008\">");
        // Two refreshes of the same broken file produce only one notice.
        Store->Refresh();
        Store->Refresh();
        QCOMPARE(FNotices.size(), 1);
        QVERIFY2(FNotices.front().contains(FPath), qPrintable(FNotices.front()));
        // The purge takes effect in memory, dropping days 5 and 6 of month 11, while the broken
        // file stays untouched.
        Store->DeleteEventsBefore(2008, 12, 1);
        QVERIFY(!Store->HasEvent(2008, 11, 5));
        QCOMPARE(ReadAll(FPath), "<Events><Year value=\"2008\">");
        QCOMPARE(FNotices.size(), 1);

        WriteAll(FPath, WithCrLf(SmallFile).replace("New year", "Fixed there"));
        // Once the file reads again, the refresh merges it: the purge still holds, December stays
        // and the outside edit of New year is kept. No further notice comes.
        Store->Refresh();
        auto Reread = OpenStore(FPath);
        QVERIFY(!Reread->HasEvent(2008, 11, 5));
        QCOMPARE(Reread->GetEventText(2008, 12, 1), "December");
        QCOMPARE(Reread->GetEventText(2009, 1, 2), "Fixed there");
        QCOMPARE(FNotices.size(), 1);

        WriteAll(FPath, "broken again");
        // A save made by the user overwrites the broken file, rebuilt from memory, which still has
        // "Fixed there". The new break gives a second notice.
        QVERIFY(Store->SetEventText(2008, 12, 2, "Saved by the user"));
        Reread = OpenStore(FPath);
        QCOMPARE(Reread->GetEventText(2008, 12, 2), "Saved by the user");
        QCOMPARE(Reread->GetEventText(2009, 1, 2), "Fixed there");
        QCOMPARE(FNotices.size(), 2);
    }

    // A file that is gone is not read as every note deleted: the next save brings them back.
    void vanishedFileIsNoDeletion()
    {
        auto Store = OpenFixture(SmallFile);
        QVERIFY(QFile::remove(FPath));
        // A refresh on a deleted file keeps every note in memory, and the next save writes all of
        // them back.
        Store->Refresh();
        QVERIFY(Store->HasEvent(2008, 11, 5));
        QVERIFY(Store->SetEventText(2008, 11, 7, "New"));
        auto Reread = OpenStore(FPath);
        QCOMPARE(Reread->GetEventText(2008, 11, 5), "Dentist");
        QCOMPARE(Reread->GetEventText(2008, 11, 7), "New");
    }

    // An editor's text typed over the note it opened with keeps a change the note had
    // since; a retry after a failed save adds nothing twice.
    void typedTextMergesWithAChangeSinceTheEditorOpened()
    {
        auto Store = OpenFixture(SmallFile);
        QString Base = Store->GetEventText(2008, 11, 6);
        WriteAll(FPath, WithCrLf(SmallFile).replace("Line two", "Line two, changed there"));
        Store->Refresh();
        const QString Typed = "Line one\r\nLine two\r\ntyped here";
        // Base is the text the editor opened with. Because the note changed on disk after that,
        // the typed text comes first and the other text is appended after CR LF, with one notice.
        QVERIFY(Store->MergeEventText(2008, 11, 6, Base, Typed));
        QCOMPARE(Store->GetEventText(2008, 11, 6),
                 "Line one\r\nLine two\r\ntyped here\r\nLine one\r\nLine two, changed there");
        QCOMPARE(FNotices.size(), 1);
        // Base is passed by reference and set to the typed text, so repeating the same call is
        // reported as no change.
        QCOMPARE(Base, Typed);
        QVERIFY(!Store->MergeEventText(2008, 11, 6, Base, Typed));

        // Nothing changed since: the typed text is the note.
        Base = Store->GetEventText(2008, 11, 5);
        // The note still equals Base, so the typed text replaces it with no notice.
        QVERIFY(Store->MergeEventText(2008, 11, 5, Base, "Dentist at 9"));
        QCOMPARE(OpenStore(FPath)->GetEventText(2008, 11, 5), "Dentist at 9");
        QCOMPARE(FNotices.size(), 1);
    }

    // A note this store did not write may hold control characters it never stores; asking
    // to store the text read back is no change (the fuzz target found this).
    void noteReadFromTheFileIsNoChangeWhenStoredAgain()
    {
        // The literal is split after \x01 so that the b is not read as another hex digit of the
        // escape.
        auto Store = OpenFixture("<Events><Year value=\"2008\"><Month value=\"3\">"
                                 "<Day value=\"14\">a\x01"
                                 "b</Day></Month></Year></Events>");
        WriteAll(FPath, "not rewritten");
        // The read-back text equals what the store holds, so storing it is reported as no change,
        // and the junk file shows nothing was written.
        QVERIFY(!Store->SetEventText(2008, 3, 14, Store->GetEventText(2008, 3, 14)));
        QCOMPARE(ReadAll(FPath), "not rewritten");
    }
};

// Runs every private slot with a QCoreApplication instead of a GUI application. The moc include is
// needed because a Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSimpleCalEvents)
#include "tst_SimpleCalEvents.moc"
