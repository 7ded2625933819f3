/*
 * Runs the robustness child over pipes and reads its answers. Start launches it, behind an
 * optional wrapper command, with its error output forwarded. Send writes one command line and
 * takes one answer line. WaitForOutput and Kill add the child's printed bytes to FOutput, the
 * buffer they share with Send. Lines Send does not take stay in FOutput for Output.
 */
#include "tests/robustness/RobustnessChildProcess.h"

#include <QDirIterator>
#include <signal.h>
#include <unistd.h>

namespace {

const int AnswerTimeoutMs = 20000;
const uid_t UnprivilegedId = 65534;

} // namespace

TRobustnessChild::~TRobustnessChild()
{
    if (FProcess.state() != QProcess::NotRunning)
        Kill();
}

bool TRobustnessChild::Start(const QStringList& Arguments, const QStringList& Wrapper)
{
    FOutput.clear();
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList CommandLine = Wrapper;
    CommandLine << QStringLiteral(ZORVELL_ROBUSTNESS_CHILD) << Arguments;
    // takeFirst makes the wrapper's first word the program, or the child itself when Wrapper is
    // empty.
    FProcess.start(CommandLine.takeFirst(), CommandLine);
    return FProcess.waitForStarted();
}

QString TRobustnessChild::Send(const QString& Command)
{
    FProcess.write(Command.toUtf8() + '\n');
    if (!WaitForOutput("\n"))
        return {};
    // Only the first line is taken; any later ones stay buffered for the next Send or Output.
    const qsizetype End = FOutput.indexOf('\n');
    const QString Answer = QString::fromUtf8(FOutput.left(End));
    FOutput.remove(0, End + 1);
    return Answer;
}

bool TRobustnessChild::WaitForOutput(const QByteArray& Text)
{
    while (!FOutput.contains(Text)) {
        if (!FProcess.waitForReadyRead(AnswerTimeoutMs))
            return false;
        FOutput += FProcess.readAllStandardOutput();
    }
    return true;
}

void TRobustnessChild::Kill()
{
    ::kill(pid_t(FProcess.processId()), SIGKILL);
    FProcess.waitForFinished();
    // Keeps what the child printed before it died, such as its last "begin N", for Output.
    FOutput += FProcess.readAllStandardOutput();
}

QByteArray TRobustnessChild::Output()
{
    return FOutput;
}

int TRobustnessChild::Quit()
{
    FProcess.write("quit\n");
    FProcess.closeWriteChannel();
    FProcess.waitForFinished(AnswerTimeoutMs);
    return FProcess.exitCode();
}

bool RunningAsRoot()
{
    return geteuid() == 0;
}

void GiveToUnprivilegedUser(const QString& Path)
{
    if (!RunningAsRoot())
        return;
    // After a failed chown the rest of the tree is left as it was.
    if (chown(Path.toLocal8Bit().constData(), UnprivilegedId, UnprivilegedId) != 0)
        return;
    QDirIterator Entries(Path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (Entries.hasNext())
        if (chown(Entries.next().toLocal8Bit().constData(), UnprivilegedId, UnprivilegedId) != 0)
            return;
}
