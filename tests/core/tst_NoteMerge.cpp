/*
 * Tests the three-way merge of calendar notes. MergeNote merges one day's base, ours and theirs
 * texts, and MergeNotes applies it to every day that appears in any of three note maps. Empty text
 * counts as no note. A side that alone differs from the base wins, and equal changes on both sides
 * agree. When the two sides differ from the base in different ways, the result holds both texts,
 * ours first and joined by a newline, or the changed text over a deletion, and it is marked as a
 * conflict.
 */
#include "core/NoteMerge.h"

#include <QTest>

class TestNoteMerge : public QObject
{
    Q_OBJECT

private slots:
    void oneDay_data();
    void oneDay();
    void everyDayOfBothSides();
};

// Each side unchanged, changed, deleted or added against the base; empty text is no note.
void TestNoteMerge::oneDay_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ours");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<bool>("conflict");
    // Turns C strings into one QString data row, so each case below fits on a single line.
    const auto Row = [](const char* Name, const char* Base, const char* Ours, const char* Theirs,
                        const char* Merged, bool Conflict) {
        QTest::newRow(Name) << QString(Base) << QString(Ours) << QString(Theirs) << QString(Merged)
                            << Conflict;
    };
    Row("both unchanged", "a", "a", "a", "a", false);
    Row("no note anywhere", "", "", "", "", false);
    Row("changed here", "a", "ours", "a", "ours", false);
    Row("changed there", "a", "a", "theirs", "theirs", false);
    Row("deleted here", "a", "", "a", "", false);
    Row("deleted there", "a", "a", "", "", false);
    Row("added here", "", "ours", "", "ours", false);
    Row("added there", "", "", "theirs", "theirs", false);
    Row("same change on both", "a", "b", "b", "b", false);
    Row("deleted on both", "a", "", "", "", false);
    Row("same addition on both", "", "b", "b", "b", false);
    // Both sides changed the same base differently: both texts are kept, ours then theirs on
    // separate lines, and the day is flagged.
    Row("changed on both", "a", "ours", "theirs", "ours\ntheirs", true);
    Row("added on both", "", "ours\nline 2", "theirs", "ours\nline 2\ntheirs", true);
    // A change beats a deletion whichever side made it, but the day is still reported as a
    // conflict.
    Row("changed here, deleted there", "a", "ours", "", "ours", true);
    Row("deleted here, changed there", "a", "", "theirs", "theirs", true);
}

void TestNoteMerge::oneDay()
{
    QFETCH(QString, base);
    QFETCH(QString, ours);
    QFETCH(QString, theirs);
    QFETCH(QString, merged);
    QFETCH(bool, conflict);
    const TNoteMergeResult Result = MergeNote(base, ours, theirs);
    QCOMPARE(Result.Text, merged);
    QCOMPARE(Result.Conflict, conflict);
}

// Days only one side or only the base knows are merged too, and the conflicts are listed
// in date order.
void TestNoteMerge::everyDayOfBothSides()
{
    // Day 2 deleted there and day 4 of 2025 deleted here both vanish from the result; 17 and 18
    // December exist on one side only; 29 February 2024 was added on both sides with different
    // text.
    const TNotes Base{{{2026, 12, 1}, "kept"},
                      {{2026, 12, 2}, "deleted there"},
                      {{2026, 12, 3}, "both"},
                      {{2025, 1, 4}, "deleted here"}};
    const TNotes Ours{{{2026, 12, 1}, "kept"},
                      {{2026, 12, 2}, "deleted there"},
                      {{2026, 12, 3}, "ours"},
                      {{2026, 12, 17}, "added here"},
                      {{2024, 2, 29}, "ours too"}};
    const TNotes Theirs{{{2026, 12, 1}, "kept"},
                        {{2026, 12, 3}, "theirs"},
                        {{2025, 1, 4}, "deleted here"},
                        {{2026, 12, 18}, "added there"},
                        {{2024, 2, 29}, "theirs too"}};
    const TNotesMerge Merge = MergeNotes(Base, Ours, Theirs);
    const TNotes Expected{{{2026, 12, 1}, "kept"},
                          {{2026, 12, 3}, "ours\ntheirs"},
                          {{2026, 12, 17}, "added here"},
                          {{2026, 12, 18}, "added there"},
                          {{2024, 2, 29}, "ours too\ntheirs too"}};
    QVERIFY(Merge.Result == Expected);
    // 2024-02-29 comes before 2026-12-03 in the list, though ours lists it after that day, so the
    // conflicts are sorted by date.
    QVERIFY((Merge.Conflicts == std::vector<TNoteDay>{{2024, 2, 29}, {2026, 12, 3}}));
}

QTEST_GUILESS_MAIN(TestNoteMerge)
#include "tst_NoteMerge.moc"
