/*
 * Helpers over Qt's X connection; the ones that talk to the server do nothing or return an empty
 * result when Connection() is null. Atoms are cached per connection in one static table: names are
 * queued with their intern cookies, and the next Atom() call reads every queued answer together.
 * TPropertyRead sends a GetProperty when it is built and waits only when Items32 or Bytes8 takes
 * the answer, so reads built before any is taken share one round trip; the property helpers and
 * WindowManagerName build on it.
 */
#include "platform/XcbSupport.h"

#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace Xcb {

xcb_connection_t* Connection()
{
    // qGuiApp is null before the application object exists, and the native interface is null off
    // X11; both give a null connection.
    auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return X11 ? X11->connection() : nullptr;
}

int DefaultScreenNumber()
{
    char* Host = nullptr;
    int Display = 0;
    int ScreenNumber = 0;
    // A null display name makes xcb parse DISPLAY; the host string it allocates is not needed.
    const bool Parsed = xcb_parse_display(nullptr, &Host, &Display, &ScreenNumber) != 0;
    std::free(Host);
    return Parsed ? ScreenNumber : 0;
}

xcb_screen_t* DefaultScreen()
{
    xcb_connection_t* C = Connection();
    if (!C)
        return nullptr;
    int ScreenNumber = DefaultScreenNumber();
    xcb_screen_iterator_t It = xcb_setup_roots_iterator(xcb_get_setup(C));
    xcb_screen_t* First = It.data;
    // ScreenNumber counts down while the roots are walked: screen 1 is the second root, and a
    // number past the last root falls back to the first.
    for (; It.rem; --ScreenNumber, xcb_screen_next(&It)) {
        if (ScreenNumber == 0)
            return It.data;
    }
    return First;
}

xcb_window_t RootWindow()
{
    xcb_screen_t* Screen = DefaultScreen();
    return Screen ? Screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

void Flush()
{
    if (xcb_connection_t* C = Connection())
        xcb_flush(C);
}

namespace {

// Atoms live as long as the X server, so each name is asked for once per connection.
// Names asked for and not yet answered wait in Pending: their answers are read together
// when the first atom is needed, so that names asked for by several parts of the
// program share one round trip.
struct TAtomTable
{
    xcb_connection_t* Owner = nullptr;
    // Names the server refused stay here as XCB_ATOM_NONE, so they are not asked for again.
    std::unordered_map<std::string, xcb_atom_t> Known;
    std::vector<std::pair<std::string, xcb_intern_atom_cookie_t>> Pending;
};

TAtomTable& AtomTable(xcb_connection_t* C)
{
    static TAtomTable Table;
    // A new connection starts an empty table; cookies queued on the old one are dropped unread.
    if (Table.Owner != C)
        Table = TAtomTable{C, {}, {}};
    return Table;
}

void ReadPendingAtoms(xcb_connection_t* C, TAtomTable& Table)
{
    for (const auto& [Name, Cookie] : Table.Pending) {
        TReply<xcb_intern_atom_reply_t> Reply(xcb_intern_atom_reply(C, Cookie, nullptr));
        Table.Known[Name] = Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    Table.Pending.clear();
}

void Ask(xcb_connection_t* C, TAtomTable& Table, const std::string& Name)
{
    const auto Asked = [&Name](const auto& Entry) { return Entry.first == Name; };
    // Names already known or already queued are skipped, so each name is sent at most once per
    // connection.
    if (!Table.Known.count(Name) && std::none_of(Table.Pending.begin(), Table.Pending.end(), Asked))
        Table.Pending.emplace_back(Name,
                                   xcb_intern_atom(C, 0, std::uint16_t(Name.size()), Name.c_str()));
}

} // namespace

void InternAtoms(const std::vector<QByteArray>& Names)
{
    if (xcb_connection_t* C = Connection()) {
        TAtomTable& Table = AtomTable(C);
        for (const QByteArray& Name : Names)
            Ask(C, Table, Name.toStdString());
    }
}

xcb_atom_t Atom(const char* Name)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return XCB_ATOM_NONE;
    TAtomTable& Table = AtomTable(C);
    Ask(C, Table, Name);
    // Reading one answer reads every queued answer, those queued by InternAtoms too, for one round
    // trip.
    if (!Table.Pending.empty())
        ReadPendingAtoms(C, Table);
    return Table.Known[Name];
}

TPropertyRead::TPropertyRead(xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type)
    : FConnection(Connection()), FType(Type)
{
    // Nothing is sent without a connection, a window and a property; TakeReply then returns null.
    FSent = FConnection && Window != XCB_WINDOW_NONE && Property != XCB_ATOM_NONE;
    // Asks for up to 65536 32-bit units, 256 KiB, from offset zero, without deleting the property.
    if (FSent)
        FCookie = xcb_get_property(FConnection, 0, Window, Property, Type, 0, 1 << 16);
}

TPropertyRead::~TPropertyRead()
{
    // An answer never taken is discarded so it does not wait in xcb's queue.
    if (FSent)
        xcb_discard_reply(FConnection, FCookie.sequence);
}

TReply<xcb_get_property_reply_t> TPropertyRead::TakeReply()
{
    if (!FSent)
        return nullptr;
    // Cleared first so the destructor does not discard an answer already read.
    FSent = false;
    // A window that has gone since the read was sent answers with an error: its
    // property is missing, not a fault to report.
    xcb_generic_error_t* Error = nullptr;
    TReply<xcb_get_property_reply_t> Reply(xcb_get_property_reply(FConnection, FCookie, &Error));
    std::free(Error);
    return Reply;
}

std::vector<std::uint32_t> TPropertyRead::Items32()
{
    const auto Reply = TakeReply();
    if (!Reply || Reply->format != 32 || Reply->type != FType)
        return {};
    const auto* Items = static_cast<const std::uint32_t*>(xcb_get_property_value(Reply.get()));
    // The value length is in bytes: three items come as 12 bytes, and 12 / 4 gives 3.
    return {Items, Items + xcb_get_property_value_length(Reply.get()) / 4};
}

QByteArray TPropertyRead::Bytes8()
{
    const auto Reply = TakeReply();
    if (!Reply || Reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(Reply.get())),
            xcb_get_property_value_length(Reply.get())};
}

std::vector<std::uint32_t> ReadProperty32(xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type)
{
    return TPropertyRead(Window, Property, Type).Items32();
}

QByteArray ReadProperty8(xcb_window_t Window, xcb_atom_t Property)
{
    return TPropertyRead(Window, Property, XCB_GET_PROPERTY_TYPE_ANY).Bytes8();
}

void WriteProperty32(xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type,
                     const std::vector<std::uint32_t>& Items)
{
    if (xcb_connection_t* C = Connection())
        xcb_change_property(C, XCB_PROP_MODE_REPLACE, Window, Property, Type, 32,
                            std::uint32_t(Items.size()), Items.data());
}

void WriteProperty8(xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type,
                    const QByteArray& Bytes)
{
    if (xcb_connection_t* C = Connection())
        xcb_change_property(C, XCB_PROP_MODE_REPLACE, Window, Property, Type, 8,
                            std::uint32_t(Bytes.size()), Bytes.constData());
}

void RequestFromWindowManager(xcb_window_t Window, xcb_atom_t Type,
                              const std::vector<std::uint32_t>& Data)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    xcb_client_message_event_t Request{};
    Request.response_type = XCB_CLIENT_MESSAGE;
    Request.format = 32;
    Request.window = Window;
    Request.type = Type;
    // A client message holds five 32-bit words: extra items are dropped, and missing ones stay
    // zero from the initialiser.
    std::copy_n(Data.begin(), std::min<std::size_t>(Data.size(), 5), Request.data.data32);
    xcb_send_event(C, 0, RootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&Request));
    // Flushed at once so the window manager gets the request without waiting for the event loop.
    xcb_flush(C);
}

QByteArray WindowManagerName()
{
    const auto Check =
        ReadProperty32(RootWindow(), Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // The first window of the check property is the window manager's own, and its _NET_WM_NAME is
    // read.
    return Check.empty() ? QByteArray() : ReadProperty8(Check.front(), Atom("_NET_WM_NAME"));
}

} // namespace Xcb
