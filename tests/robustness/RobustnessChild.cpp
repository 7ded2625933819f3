// The process the robustness tests start, kill and starve: it saves notes or settings
// in a loop, or runs the store's operations one command line at a time.
//
//   robustness_child [--unprivileged] notes-loop|draft-loop|settings-loop <file> <first step>
//   robustness_child [--unprivileged] notes|settings <file>
//
// The loops print "begin N" before step N and "done N" after it, straight to the pipe,
// so the test knows which change a kill interrupted. The draft loop works like the note
// editor: it writes each change to the draft beside the file first ("drafted N"), then
// saves it and removes the draft. The command modes read one command
// per line and answer with one line; both also take "fsize <bytes|max>" and
// "autostart <program>". The notes commands are open, get <y m d>, set <y m d text>
// and draft <y m d text>.
#include "core/Autostart.h"
#include "core/NoteDraft.h"
#include "core/SimpleCalEvents.h"
#include "core/XMLRegFile.h"
#include "tests/robustness/SaveScript.h"

#include <QByteArray>
#include <cstdio>
#include <grp.h>
#include <iostream>
#include <memory>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const int UnprivilegedId = 65534; // nobody
const int CannotDropPrivileges = 77;

void Say(const std::string& Line)
{
    const std::string Text = Line + '\n';
    if (write(STDOUT_FILENO, Text.data(), Text.size()) != ssize_t(Text.size()))
        _exit(2);
}

std::string OneLine(std::string Text)
{
    for (char& Char : Text)
        if (Char == '\n' || Char == '\r')
            Char = ' ';
    return Text;
}

// Root ignores file permissions; the permission tests need an ordinary user.
bool DropPrivileges()
{
    if (geteuid() != 0)
        return true;
    // Giving up root makes the process undumpable, which would keep LeakSanitizer's check
    // at exit from inspecting it.
    return setgroups(0, nullptr) == 0 && setgid(UnprivilegedId) == 0 &&
           setuid(UnprivilegedId) == 0 && prctl(PR_SET_DUMPABLE, 1) == 0;
}

// A file size limit as a full disk gives it: writes beyond it fail instead of killing.
void LimitFileSize(const std::string& Limit)
{
    signal(SIGXFSZ, SIG_IGN);
    rlimit Value{};
    getrlimit(RLIMIT_FSIZE, &Value);
    Value.rlim_cur = Limit == "max" ? Value.rlim_max : std::stoull(Limit);
    if (setrlimit(RLIMIT_FSIZE, &Value) != 0)
        _exit(3);
}

void NotesLoop(const QString& File, int Step)
{
    TSimpleCalendarEvents Events;
    Events.SetEnabled(true);
    Events.SetFileName(File);
    for (;; ++Step) {
        Say("begin " + std::to_string(Step + 1));
        const SaveScript::TNoteChange Change = SaveScript::NoteChange(Step + 1);
        const auto [Year, Month, Day] = Change.Date;
        Events.SetEventText(Year, Month, Day, Change.Text);
        Say("done " + std::to_string(Step + 1));
    }
}

void DraftLoop(const QString& File, int Step)
{
    TSimpleCalendarEvents Events;
    Events.SetEnabled(true);
    Events.SetFileName(File);
    const TNoteDraftFile Draft = TNoteDraftFile::Beside(File);
    for (;; ++Step) {
        Say("begin " + std::to_string(Step + 1));
        const SaveScript::TNoteChange Change = SaveScript::NoteChange(Step + 1);
        const auto [Year, Month, Day] = Change.Date;
        Draft.Write({Word(Year), Word(Month), Word(Day), Events.GetEventText(Year, Month, Day),
                     Change.Text});
        Say("drafted " + std::to_string(Step + 1));
        Events.SetEventText(Year, Month, Day, Change.Text);
        Draft.Remove();
        Say("done " + std::to_string(Step + 1));
    }
}

void SettingsLoop(const QString& File, int Step)
{
    for (;; ++Step) {
        Say("begin " + std::to_string(Step + 1));
        {
            TXMLRegistryFile Settings(File);
            Settings.OpenKey("Zorvell", true);
            const SaveScript::TValues Values = SaveScript::SettingsAfter(Step + 1);
            for (const auto& [Name, Value] : Values)
                Settings.WriteString(Name.toStdString(), Value.toStdString());
            Settings.CloseKey();
        }
        Say("done " + std::to_string(Step + 1));
    }
}

std::string NotesCommand(TSimpleCalendarEvents& Events, const QString& File,
                         const std::string& Verb, std::istream& Args)
{
    if (Verb == "open") {
        Events.SetEnabled(true);
        Events.SetFileName(File);
        return "ok";
    }
    int Year = 0, Month = 0, Day = 0;
    Args >> Year >> Month >> Day;
    if (Verb == "draft") {
        std::string Text;
        std::getline(Args >> std::ws, Text);
        TNoteDraftFile::Beside(File).Write({Word(Year), Word(Month), Word(Day),
                                            Events.GetEventText(Year, Month, Day),
                                            QString::fromStdString(Text)});
        return "ok";
    }
    if (Verb == "get")
        return "text " + Events.GetEventText(Year, Month, Day).toStdString();
    if (Verb == "set") {
        std::string Text;
        std::getline(Args >> std::ws, Text);
        return Events.SetEventText(Year, Month, Day, QString::fromStdString(Text)) ? "ok 1"
                                                                                   : "ok 0";
    }
    return "unknown command";
}

struct TSettingsSession
{
    std::unique_ptr<TXMLRegistryFile> Store;
    std::string SaveError;
};

std::string SettingsCommand(TSettingsSession& Session, const QString& File, const std::string& Verb,
                            std::istream& Args)
{
    std::string Name, Value;
    Args >> Name;
    std::getline(Args >> std::ws, Value);
    if (Verb == "open") {
        Session.Store = std::make_unique<TXMLRegistryFile>(File);
        Session.Store->OpenKey("Zorvell", true);
        return "ok";
    }
    if (!Session.Store)
        return "not open";
    if (Verb == "read")
        return "text " + Session.Store->ReadString(Name);
    if (Verb == "write") {
        Session.Store->WriteString(Name, Value);
        return "ok";
    }
    if (Verb == "close") {
        Session.SaveError.clear();
        Session.Store.reset();
        return Session.SaveError.empty() ? "saved" : "error " + Session.SaveError;
    }
    return "unknown command";
}

template <typename TRun> void Serve(TRun Run)
{
    std::string Line;
    while (std::getline(std::cin, Line)) {
        std::istringstream Args(Line);
        std::string Verb;
        Args >> Verb;
        if (Verb == "quit")
            return;
        if (Verb == "fsize") {
            std::string Limit;
            Args >> Limit;
            LimitFileSize(Limit);
            Say("ok");
            continue;
        }
        try {
            if (Verb == "autostart") {
                std::string Program;
                std::getline(Args >> std::ws, Program);
                AddAutostartEntry(QString::fromStdString(Program));
                Say("ok");
                continue;
            }
            Say(OneLine(Run(Verb, Args)));
        } catch (const std::exception& Error) {
            Say(OneLine(std::string("error ") + Error.what()));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    int First = 1;
    if (argc > 1 && std::string(argv[1]) == "--unprivileged") {
        if (!DropPrivileges())
            return CannotDropPrivileges;
        ++First;
    }
    if (argc - First < 2)
        return 1;
    const std::string Mode = argv[First];
    const QString File = QString::fromLocal8Bit(argv[First + 1]);
    const int Step = argc - First > 2 ? std::atoi(argv[First + 2]) : 0;

    if (Mode == "notes-loop")
        NotesLoop(File, Step);
    if (Mode == "draft-loop")
        DraftLoop(File, Step);
    if (Mode == "settings-loop")
        SettingsLoop(File, Step);
    if (Mode == "notes") {
        TSimpleCalendarEvents Events;
        Serve([&](const std::string& Verb, std::istream& Args) {
            return NotesCommand(Events, File, Verb, Args);
        });
    }
    if (Mode == "settings") {
        TSettingsSession Session;
        TXMLRegistryFile::ReportSaveError = [&](const std::string& Message) {
            Session.SaveError = Message;
        };
        Serve([&](const std::string& Verb, std::istream& Args) {
            return SettingsCommand(Session, File, Verb, Args);
        });
    }
    return 0;
}
