#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The test's side of robustness_child: starts it, sends it commands, kills it.
class TRobustnessChild
{
public:
    ~TRobustnessChild();

    // Starts the child with the given arguments, under the command line Wrapper when one
    // is given (a tracer); false when it did not start.
    bool Start(const QStringList& Arguments, const QStringList& Wrapper = {});
    // Sends one command and returns the child's one-line answer (empty when it gave none).
    QString Send(const QString& Command);
    // Waits until the child's output holds Text; false after a few seconds without it.
    bool WaitForOutput(const QByteArray& Text);
    void Kill();
    // Everything the child printed that Send has not consumed.
    QByteArray Output();
    // Ends a command-mode child in order and returns its exit code.
    int Quit();

private:
    QProcess FProcess;
    QByteArray FOutput;
};

// Whether the permission tests can run: as root they need a child that gives up root.
bool RunningAsRoot();
// Hands a test folder to the user an unprivileged child runs as.
void GiveToUnprivilegedUser(const QString& Path);
