// A small XSMP session manager for the desktop tests. It runs one program as its
// client and, each time the trigger file appears, takes it away and logs out the way a
// desktop does: a shutdown SaveYourself that allows interaction, then Die when the
// client is done, or ShutdownCancelled when it cancels (and "<trigger file>.cancelled"
// appears). Exits with the program's exit code.
// Usage: LogoutSession <trigger file> <program> [arguments...]
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The client that a trigger logs out: NewClient sets it on each new connection, so with several
// clients it is the latest one; CloseConnection clears it so main never sends to a connection that
// SmsCleanUp has freed.
SmsConn Client = nullptr;
std::string CancelMark;
// True from the moment main sends the shutdown SaveYourself until the client cancels; it keeps
// main from starting a second logout while one is pending and tells SaveYourselfDone to answer
// with Die.
bool LogoutSent = false;
// Accepted ICE connections that the loop in main polls; Accept appends to it, and main removes a
// connection once reading it fails.
std::vector<IceConn> Connections;

[[noreturn]] void Fail(const char* What, const char* Detail = "")
{
    std::fprintf(stderr, "LogoutSession: %s %s\n", What, Detail);
    std::exit(2);
}

// Does nothing, so a client that goes away only makes IceProcessMessages return
// IceProcessMessagesIOError, which main answers by closing that connection.
void IgnoreIOError(IceConn) {}

Bool AnyLocalHost(char*)
{
    return True;
}

// A resuming client keeps its previous id; otherwise a new one is generated. The id string is
// freed once in either case: with a previous id, Id equals PreviousId, so only the second free
// runs.
Status RegisterClient(SmsConn Conn, SmPointer, char* PreviousId)
{
    char* Id = PreviousId ? PreviousId : SmsGenerateClientID(Conn);
    const Status Result = SmsRegisterClientReply(Conn, Id);
    if (Id != PreviousId)
        std::free(Id);
    if (PreviousId)
        std::free(PreviousId);
    return Result;
}

void InteractRequest(SmsConn Conn, SmPointer, int)
{
    // With one client to serve, interaction is granted at once.
    SmsInteract(Conn);
}

// Without a cancel nothing is sent here: Die waits for SaveYourselfDone. On a cancel, clearing
// LogoutSent lets the next trigger start a new logout, and the empty mark file tells the test that
// the cancel happened.
void InteractDone(SmsConn Conn, SmPointer, Bool CancelShutdown)
{
    if (CancelShutdown) {
        SmsShutdownCancelled(Conn);
        LogoutSent = false;
        if (FILE* Mark = std::fopen(CancelMark.c_str(), "w"))
            std::fclose(Mark);
    }
}

// Saves asked for by the client are not started; only the trigger starts one.
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void Phase2Request(SmsConn Conn, SmPointer)
{
    SmsSaveYourselfPhase2(Conn);
}

// A SaveYourselfDone that arrives after a cancel finds LogoutSent false and ends nothing.
void SaveYourselfDone(SmsConn Conn, SmPointer, Bool)
{
    if (LogoutSent)
        SmsDie(Conn);
}

void CloseConnection(SmsConn Conn, SmPointer, int Count, char** Reasons)
{
    SmFreeReasons(Count, Reasons);
    SmsCleanUp(Conn);
    Client = nullptr;
}

// SMlib hands the properties to this callback, so each one and the array are freed here; nothing
// is kept.
void SetProperties(SmsConn, SmPointer, int Count, SmProp** Properties)
{
    for (int Index = 0; Index < Count; ++Index)
        SmFreeProperty(Properties[Index]);
    std::free(Properties);
}

void DeleteProperties(SmsConn, SmPointer, int Count, char** Names)
{
    SmFreeReasons(Count, Names);
}

void GetProperties(SmsConn Conn, SmPointer)
{
    SmsReturnProperties(Conn, 0, nullptr);
}

// Returning 1 accepts every client, with all ten callbacks registered.
Status NewClient(SmsConn Conn, SmPointer, unsigned long* Mask, SmsCallbacks* Callbacks, char**)
{
    Client = Conn;
    *Mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    Callbacks->register_client.callback = RegisterClient;
    Callbacks->interact_request.callback = InteractRequest;
    Callbacks->interact_done.callback = InteractDone;
    Callbacks->save_yourself_request.callback = SaveYourselfRequest;
    Callbacks->save_yourself_phase2_request.callback = Phase2Request;
    Callbacks->save_yourself_done.callback = SaveYourselfDone;
    Callbacks->close_connection.callback = CloseConnection;
    Callbacks->set_properties.callback = SetProperties;
    Callbacks->delete_properties.callback = DeleteProperties;
    Callbacks->get_properties.callback = GetProperties;
    return 1;
}

// The ICE handshake runs to its end here, blocking the loop in main meanwhile; a connection that
// is refused or fails is closed rather than watched.
void Accept(IceListenObj Listener)
{
    IceAcceptStatus Accepted;
    const IceConn Conn = IceAcceptConnection(Listener, &Accepted);
    if (!Conn)
        return;
    IceConnectStatus State;
    while ((State = IceConnectionStatus(Conn)) == IceConnectPending)
        if (IceProcessMessages(Conn, nullptr, nullptr) == IceProcessMessagesIOError)
            break;
    if (State == IceConnectAccepted)
        Connections.push_back(Conn);
    else
        IceCloseConnection(Conn);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        Fail("usage: LogoutSession <trigger file> <program> [arguments...]");
    const char* Trigger = argv[1];
    CancelMark = std::string(Trigger) + ".cancelled";
    char Error[256] = "";
    if (!SmsInitialize("zorvell-tests", "1.0", NewClient, nullptr, AnyLocalHost, sizeof Error,
                       Error))
        Fail("cannot start the session manager:", Error);
    int ListenerCount = 0;
    IceListenObj* Listeners = nullptr;
    if (!IceListenForConnections(&ListenerCount, &Listeners, sizeof Error, Error))
        Fail("cannot listen:", Error);
    for (int Index = 0; Index < ListenerCount; ++Index)
        IceSetHostBasedAuthProc(Listeners[Index], AnyLocalHost);
    // SESSION_MANAGER is set before the fork so the program inherits the address of every
    // listener.
    char* Address = IceComposeNetworkIdList(ListenerCount, Listeners);
    setenv("SESSION_MANAGER", Address, 1);
    std::free(Address);
    // A client going away is no reason to end: its connection is closed below.
    IceSetIOErrorHandler(IgnoreIOError);

    const pid_t Program = fork();
    if (Program == 0) {
        execvp(argv[2], argv + 2);
        // Reached only when execvp fails, and it ends the child with exit code 2.
        Fail("cannot run", argv[2]);
    }
    // The program's process id, for finding its windows, in "<trigger file>.pid".
    if (FILE* PidFile = std::fopen((std::string(Trigger) + ".pid").c_str(), "w")) {
        std::fprintf(PidFile, "%d\n", int(Program));
        std::fclose(PidFile);
    }
    while (true) {
        int State = 0;
        if (waitpid(Program, &State, WNOHANG) == Program) {
            IceFreeListenObjs(ListenerCount, Listeners);
            // A program killed by a signal gives 128 plus its number, as a shell reports it:
            // SIGTERM (15) gives 143.
            return WIFEXITED(State) ? WEXITSTATUS(State) : 128 + WTERMSIG(State);
        }
        struct stat TriggerState;
        // Removing the trigger file makes one file mean one logout. The SaveYourself is a shutdown
        // that lets the client interact in any style, and it is not fast.
        if (Client && !LogoutSent && stat(Trigger, &TriggerState) == 0) {
            unlink(Trigger);
            LogoutSent = true;
            SmsSaveYourself(Client, SmSaveBoth, True, SmInteractStyleAny, False);
        }
        // The connections watched in this round; an accepted one joins the next.
        const std::vector<IceConn> Open = Connections;
        std::vector<pollfd> Watched;
        for (int Index = 0; Index < ListenerCount; ++Index)
            Watched.push_back({IceGetListenConnectionNumber(Listeners[Index]), POLLIN, 0});
        for (IceConn Conn : Open)
            Watched.push_back({IceConnectionNumber(Conn), POLLIN, 0});
        // The 100 ms timeout makes the loop check the program and the trigger file about ten times
        // a second even when nothing arrives.
        if (poll(Watched.data(), Watched.size(), 100) <= 0)
            continue;
        for (int Index = 0; Index < ListenerCount; ++Index)
            if (Watched[std::size_t(Index)].revents & POLLIN)
                Accept(Listeners[Index]);
        for (std::size_t Index = 0; Index < Open.size(); ++Index) {
            // A hang-up is read too, so that its I/O error removes the connection instead of
            // leaving it polled forever.
            if (!(Watched[std::size_t(ListenerCount) + Index].revents & (POLLIN | POLLHUP)))
                continue;
            if (IceProcessMessages(Open[Index], nullptr, nullptr) == IceProcessMessagesIOError) {
                IceCloseConnection(Open[Index]);
                Connections.erase(std::find(Connections.begin(), Connections.end(), Open[Index]));
            }
        }
    }
}
