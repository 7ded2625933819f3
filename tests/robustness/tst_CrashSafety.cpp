#include "core/NoteDraft.h"
#include "tests/robustness/RobustnessChildProcess.h"
#include "tests/robustness/SaveScript.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>

// A child saves notes or settings in a loop and is killed at random moments; after every
// kill the file must parse and hold exactly what it held before or after the change
// that was under way. Killed while it writes drafts, the draft parses or is absent, and
// a change the file does not hold yet is in the draft once it was drafted.
class TCrashSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void NotesSurviveKills();
    void NotesAndDraftsSurviveKills();
    void SettingsSurviveKills();

private:
    using TReader = std::function<bool(const QString& File, int Step)>;
    // Checks what else the kill left; returns what is wrong, or nothing.
    using TAfterKill = std::function<QString(const QByteArray& Output, int Begun, int Kept)>;
    void KillRepeatedly(const QString& Mode, const QString& File, const TReader& HoldsStep,
                        const TAfterKill& AfterKill = {});
};

namespace {

const int KillsPerFile = 150;
const int LongestPauseUs = 40000;

bool Parse(pugi::xml_document& Document, const QString& File)
{
    return Document.load_file(QFile::encodeName(File).constData());
}

SaveScript::TNotes NotesInFile(const pugi::xml_document& Document)
{
    SaveScript::TNotes Notes;
    for (pugi::xml_node Year : Document.document_element().children("Year"))
        for (pugi::xml_node Month : Year.children("Month"))
            for (pugi::xml_node Day : Month.children("Day"))
                Notes[{Year.attribute("value").as_int(), Month.attribute("value").as_int(),
                       Day.attribute("value").as_int()}] = QString::fromUtf8(Day.text().get());
    return Notes;
}

SaveScript::TValues SettingsInFile(const pugi::xml_document& Document)
{
    SaveScript::TValues Values;
    for (pugi::xml_node Value : Document.child("Settings").child("Zorvell").children())
        if (Value.type() == pugi::node_element)
            Values[QString::fromUtf8(Value.name())] = QString::fromUtf8(Value.text().get());
    return Values;
}

// The last step the child announced, or FirstStep when it was killed before its loop.
int LastBegunStep(const QByteArray& Output, int FirstStep)
{
    const qsizetype At = Output.lastIndexOf("begin ");
    if (At < 0)
        return FirstStep;
    const qsizetype End = Output.indexOf('\n', At);
    return Output.mid(At + 6, End < 0 ? -1 : End - At - 6).toInt();
}

} // namespace

void TCrashSafetyTest::KillRepeatedly(const QString& Mode, const QString& File,
                                      const TReader& HoldsStep, const TAfterKill& AfterKill)
{
    QRandomGenerator Random(20260315);
    int Step = 0;
    for (int Kill = 0; Kill < KillsPerFile; ++Kill) {
        TRobustnessChild Child;
        QVERIFY(Child.Start({Mode, File, QString::number(Step)}));
        // Some kills land while the child still loads the file, most inside its loop. One
        // in four waits until a save has returned: the run gets on however slow the
        // machine, and a save that returned must be in the file after the kill.
        const int Saved = Kill % 4 == 3 ? Step + 1 : 0;
        if (Saved > 0)
            QVERIFY2(Child.WaitForOutput("done " + QByteArray::number(Saved) + '\n'),
                     "the child saved a change");
        else if (Kill % 8 != 0)
            QVERIFY2(Child.WaitForOutput("begin "), "the child reached its save loop");
        QThread::usleep(Random.bounded(LongestPauseUs));
        Child.Kill();

        const int Begun = LastBegunStep(Child.Output(), Step);
        if (HoldsStep(File, Begun))
            Step = Begun;
        else if (HoldsStep(File, Begun - 1))
            Step = Begun - 1;
        else
            QFAIL(qPrintable(QStringLiteral("after kill %1 during step %2 the file holds neither "
                                            "the state before nor after it")
                                 .arg(Kill)
                                 .arg(Begun)));
        QVERIFY2(Step >= Saved, qPrintable(QStringLiteral("after kill %1 the file lost step %2, "
                                                          "whose save had returned")
                                               .arg(Kill)
                                               .arg(Saved)));
        if (AfterKill) {
            const QString Fault = AfterKill(Child.Output(), Begun, Step);
            QVERIFY2(Fault.isEmpty(), qPrintable(QStringLiteral("after kill %1 during step %2: %3")
                                                     .arg(Kill)
                                                     .arg(Begun)
                                                     .arg(Fault)));
        }
    }
    const QStringList Left = QFileInfo(File).dir().entryList(QDir::Files);
    qInfo("%d kills over %d saved steps; files left in the folder: %lld", KillsPerFile, Step,
          Left.size());
}

void TCrashSafetyTest::NotesSurviveKills()
{
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("ZorvellEvents.xml"));
    KillRepeatedly(QStringLiteral("notes-loop"), File, [](const QString& Path, int Step) {
        pugi::xml_document Document;
        if (Step == 0 && !QFile::exists(Path))
            return true;
        return Parse(Document, Path) && NotesInFile(Document) == SaveScript::NotesAfter(Step);
    });
}

void TCrashSafetyTest::NotesAndDraftsSurviveKills()
{
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("ZorvellEvents.xml"));
    const TNoteDraftFile DraftFile = TNoteDraftFile::Beside(File);
    const auto HoldsStep = [](const QString& Path, int Step) {
        pugi::xml_document Document;
        if (Step == 0 && !QFile::exists(Path))
            return true;
        return Parse(Document, Path) && NotesInFile(Document) == SaveScript::NotesAfter(Step);
    };
    const auto DraftHoldsTheChange = [&](const QByteArray& Output, int Begun, int Kept) {
        std::optional<TNoteDraft> Draft;
        try {
            Draft = DraftFile.Read();
        } catch (const std::runtime_error& Error) {
            return QString::fromUtf8(Error.what());
        }
        const bool Drafted = Output.contains("drafted " + QByteArray::number(Begun) + '\n');
        if (!Draft)
            return Kept < Begun && Drafted ? QStringLiteral("the unsaved change has no draft")
                                           : QString();
        const SaveScript::TNoteChange Change = SaveScript::NoteChange(Begun);
        const auto [Year, Month, Day] = Change.Date;
        const bool SameChange = Draft->Year == Year && Draft->Month == Month && Draft->Day == Day &&
                                Draft->Typed == QString(Change.Text).replace(u'\r', QString());
        // The next start would bring it back; cleared here, the next kill finds only the
        // draft of the change it interrupts.
        DraftFile.Remove();
        return SameChange ? QString() : QStringLiteral("the draft holds another change");
    };
    KillRepeatedly(QStringLiteral("draft-loop"), File, HoldsStep, DraftHoldsTheChange);
}

void TCrashSafetyTest::SettingsSurviveKills()
{
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("Zorvell.xml"));
    KillRepeatedly(QStringLiteral("settings-loop"), File, [](const QString& Path, int Step) {
        pugi::xml_document Document;
        if (Step == 0 && !QFile::exists(Path))
            return true;
        return Parse(Document, Path) && SettingsInFile(Document) == SaveScript::SettingsAfter(Step);
    });
}

QTEST_GUILESS_MAIN(TCrashSafetyTest)
#include "tst_CrashSafety.moc"
