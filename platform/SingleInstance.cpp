#include "platform/SingleInstance.h"

#include "platform/LocalCommandSocket.h"
#include "platform/RuntimeFolder.h"
#include "platform/XcbSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <cstring>
#include <deque>
#include <unistd.h>

namespace {

const char* const SelectionName = "_TOLVANE_ZORVELL_INSTANCE";
const char* const CommandMessageName = "_TOLVANE_ZORVELL_COMMAND";

bool IsCommand(std::uint32_t Value)
{
    return Value >= std::uint32_t(TInstanceCommand::Preferences) &&
           Value <= std::uint32_t(LastInstanceCommand);
}

bool IsWindowClass(const QByteArray& Value, const QByteArray& WindowClass)
{
    // WM_CLASS holds the instance name and the class name, each ended by a zero byte.
    const QList<QByteArray> Names = Value.split('\0');
    return Names.size() >= 2 && Names[1] == WindowClass;
}

// The first of Windows that has the class (none: XCB_WINDOW_NONE). When Children is
// given, the children of those that do not are put there. All requests go out before
// the first reply is awaited, so a desktop with many windows costs two round trips
// rather than two per window.
xcb_window_t WindowWithClass(xcb_connection_t* C, const std::vector<xcb_window_t>& Windows,
                             const QByteArray& WindowClass, std::vector<xcb_window_t>* Children)
{
    std::deque<Xcb::TPropertyRead> ClassReads;
    std::vector<xcb_query_tree_cookie_t> TreeCookies;
    for (xcb_window_t Window : Windows) {
        ClassReads.emplace_back(Window, XCB_ATOM_WM_CLASS, XCB_GET_PROPERTY_TYPE_ANY);
        if (Children)
            TreeCookies.push_back(xcb_query_tree(C, Window));
    }
    xcb_window_t Found = XCB_WINDOW_NONE;
    for (std::size_t I = 0; I < Windows.size(); ++I) {
        if (Found == XCB_WINDOW_NONE && IsWindowClass(ClassReads[I].Bytes8(), WindowClass))
            Found = Windows[I];
        if (!Children)
            continue;
        Xcb::TReply<xcb_query_tree_reply_t> Tree(xcb_query_tree_reply(C, TreeCookies[I], nullptr));
        if (Tree) {
            const xcb_window_t* First = xcb_query_tree_children(Tree.get());
            Children->insert(Children->end(), First,
                             First + xcb_query_tree_children_length(Tree.get()));
        }
    }
    return Found;
}

// Looks at the top-level windows, the children of the root that RootTree asked for,
// and, for window managers that put each client into a frame of their own, at the
// children of those.
xcb_window_t FindWindowOfClass(xcb_connection_t* C, xcb_query_tree_cookie_t RootTree,
                               const QByteArray& WindowClass)
{
    Xcb::TReply<xcb_query_tree_reply_t> Tree(xcb_query_tree_reply(C, RootTree, nullptr));
    if (!Tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t* First = xcb_query_tree_children(Tree.get());
    const std::vector<xcb_window_t> TopLevels(First,
                                              First + xcb_query_tree_children_length(Tree.get()));
    std::vector<xcb_window_t> Clients;
    const xcb_window_t TopLevel = WindowWithClass(C, TopLevels, WindowClass, &Clients);
    return TopLevel != XCB_WINDOW_NONE ? TopLevel
                                       : WindowWithClass(C, Clients, WindowClass, nullptr);
}

// Where the copy of this session and display listens, best first: a path in the
// private runtime folder, then a name every user sees but that talks only to its own.
// A folder that cannot be had adds to Faults.
std::vector<QByteArray> SessionSocketAddresses(QStringList& Faults)
{
    const QByteArray Session =
        (qgetenv("XDG_SESSION_ID") + qgetenv("WAYLAND_DISPLAY") + qgetenv("DISPLAY")).toHex();
    std::vector<QByteArray> Addresses;
    if (const QString Folder = PrivateRuntimeFolder(Faults); !Folder.isEmpty())
        Addresses.push_back(QFile::encodeName(Folder) + "/zorvell-" + Session + ".socket");
    Addresses.push_back(QByteArray(1, '\0') + "zorvell-" + QByteArray::number(::geteuid()) + '-' +
                        Session);
    return Addresses;
}

} // namespace

TSingleInstance::TSingleInstance(QByteArray WindowClass) : FWindowClass(std::move(WindowClass)) {}

std::vector<QByteArray> TSingleInstance::AtomNames()
{
    // The command's name too, which a copy that sends or listens needs next.
    return {SelectionName, CommandMessageName};
}

TSingleInstance::~TSingleInstance()
{
    if (FListening && Xcb::Connection())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (xcb_connection_t* C = Xcb::Connection(); C && FOwnerWindow != 0) {
        xcb_destroy_window(C, FOwnerWindow);
        xcb_flush(C);
    }
}

bool TSingleInstance::OtherCopyRuns()
{
    return Xcb::Connection() ? OtherCopyRunsOnX11() : OtherCopyRunsInSession();
}

bool TSingleInstance::OtherCopyRunsOnX11()
{
    xcb_connection_t* C = Xcb::Connection();
    Xcb::InternAtoms(AtomNames());
    const xcb_atom_t Selection = Xcb::Atom(SelectionName);
    xcb_screen_t* Screen = Xcb::DefaultScreen();
    if (Selection == XCB_ATOM_NONE || !Screen)
        return false;

    // Nobody else may look or claim between our look and our claim. The windows are
    // asked for with the owner, which saves a round trip when there is none.
    xcb_grab_server(C);
    const auto OwnerCookie = xcb_get_selection_owner(C, Selection);
    const auto RootTree = xcb_query_tree(C, Screen->root);
    Xcb::TReply<xcb_get_selection_owner_reply_t> Owner(
        xcb_get_selection_owner_reply(C, OwnerCookie, nullptr));
    const bool Owned = Owner && Owner->owner != XCB_WINDOW_NONE;
    if (Owned)
        xcb_discard_reply(C, RootTree.sequence);
    FOtherWindow = Owned ? Owner->owner : FindWindowOfClass(C, RootTree, FWindowClass);
    const bool Found = FOtherWindow != XCB_WINDOW_NONE;
    if (!Found) {
        FOwnerWindow = xcb_generate_id(C);
        xcb_create_window(C, XCB_COPY_FROM_PARENT, FOwnerWindow, Screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(C, FOwnerWindow, Selection, XCB_CURRENT_TIME);
    }
    xcb_ungrab_server(C);
    xcb_flush(C);
    // The selection guards the display; the socket only carries requests, so one
    // that cannot be had costs nothing but those.
    if (!Found) {
        QStringList Faults;
        ClaimSessionSocket(Faults);
    }
    return Found;
}

bool TSingleInstance::OtherCopyRunsInSession()
{
    QStringList Faults;
    if (const std::optional<bool> Other = ClaimSessionSocket(Faults))
        return *Other;
    qWarning("Zorvell cannot make sure that only one copy runs: %s",
             qPrintable(Faults.join(QStringLiteral("; "))));
    return false;
}

std::optional<bool> TSingleInstance::ClaimSessionSocket(QStringList& Faults)
{
    for (const QByteArray& Address : SessionSocketAddresses(Faults)) {
        auto Socket = std::make_unique<TLocalCommandSocket>(Address);
        const TLocalCommandSocket::TClaim Claim = Socket->Claim();
        if (Claim != TLocalCommandSocket::TClaim::Unusable) {
            FSocket = std::move(Socket);
            return Claim == TLocalCommandSocket::TClaim::OtherCopy;
        }
        Faults << QStringLiteral("\"%1\": %2")
                      .arg(QString::fromLocal8Bit(Address).replace(QChar(0), QChar('@')),
                           QString::fromLocal8Bit(std::strerror(Socket->Error())));
    }
    return std::nullopt;
}

std::optional<QByteArray> TSingleInstance::AskRunningCopy(const QByteArray& Request)
{
    // An import of the largest calendar file takes a while on a slow machine.
    constexpr int Patience = 300 * 1000;
    QStringList Faults;
    for (const QByteArray& Address : SessionSocketAddresses(Faults)) {
        if (auto Answer = TLocalCommandSocket(Address).Ask(Request, Patience))
            return Answer;
    }
    return std::nullopt;
}

bool TSingleInstance::SendCommand(TInstanceCommand Command)
{
    if (xcb_connection_t* C = Xcb::Connection()) {
        const xcb_atom_t Type = Xcb::Atom(CommandMessageName);
        if (FOtherWindow == XCB_WINDOW_NONE || Type == XCB_ATOM_NONE)
            return false;
        xcb_client_message_event_t Event{};
        Event.response_type = XCB_CLIENT_MESSAGE;
        Event.format = 32;
        Event.window = FOtherWindow;
        Event.type = Type;
        Event.data.data32[0] = std::uint32_t(Command);
        // With no event mask the message goes to the client that made the window.
        const xcb_void_cookie_t Cookie = xcb_send_event_checked(
            C, 0, FOtherWindow, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&Event));
        Xcb::TReply<xcb_generic_error_t> Error(xcb_request_check(C, Cookie));
        return !Error;
    }
    return FSocket && FSocket->Send(char(Command));
}

void TSingleInstance::ListenForCommands()
{
    if (FListening)
        return;
    FListening = true;
    if (Xcb::Connection()) {
        FCommandType = Xcb::Atom(CommandMessageName);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    if (!FSocket)
        return;
    FSocket->OnByte = [this](char Byte) { Deliver(std::uint8_t(Byte)); };
    FSocket->OnRequest = [this](const QByteArray& Request, TLocalCommandSocket::TAnswer Answer) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, Request, Answer = std::move(Answer)] {
                if (OnRequest)
                    OnRequest(Request, Answer);
            },
            Qt::QueuedConnection);
    };
    FSocket->Listen();
}

void TSingleInstance::Deliver(std::uint32_t Value)
{
    if (!IsCommand(Value))
        return;
    // The command may open a modal dialog; that must not run inside the event
    // that brought it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, Value] {
            if (OnCommand)
                OnCommand(TInstanceCommand(Value));
        },
        Qt::QueuedConnection);
}

bool TSingleInstance::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*)
{
    if (EventType != "xcb_generic_event_t")
        return false;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    if ((Event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* Client = static_cast<const xcb_client_message_event_t*>(Message);
    if (Client->format != 32 || Client->type != FCommandType || FCommandType == XCB_ATOM_NONE)
        return false;
    Deliver(Client->data.data32[0]);
    return true;
}
