#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

// Small helpers over the X connection that Qt opened. Every function is safe to
// call when the program does not run on X11: it then does nothing or returns
// an empty result.
namespace Xcb {

struct TFreeReply
{
    void operator()(void* Reply) const { std::free(Reply); }
};
template <class T> using TReply = std::unique_ptr<T, TFreeReply>;

// Null when the application does not run on X11.
xcb_connection_t* Connection();
// The screen number DISPLAY names (0 when it names none).
int DefaultScreenNumber();
// The screen named by DISPLAY (the first one when DISPLAY names none).
xcb_screen_t* DefaultScreen();
xcb_window_t RootWindow();
// Sends the requests queued so far now, rather than when the event loop next waits.
void Flush();
// XCB_ATOM_NONE when the name cannot be interned. Known atoms cost no round trip.
xcb_atom_t Atom(const char* Name);
// Asks for the atoms without waiting for the answers; the first Atom() call after it
// reads them all, so that many new names cost one round trip.
void InternAtoms(const std::vector<QByteArray>& Names);

// A property read sent at once and answered on first use, so that reads sent
// together cost one round trip. Each answer can be taken once; an answer never
// taken is thrown away.
class TPropertyRead
{
public:
    // Type XCB_GET_PROPERTY_TYPE_ANY for Bytes8.
    TPropertyRead(xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type);
    TPropertyRead(const TPropertyRead&) = delete;
    TPropertyRead& operator=(const TPropertyRead&) = delete;
    ~TPropertyRead();

    // The 32-bit items of the property when it has the type asked for; empty otherwise.
    std::vector<std::uint32_t> Items32();
    // The bytes of an 8-bit property; empty otherwise.
    QByteArray Bytes8();

private:
    TReply<xcb_get_property_reply_t> TakeReply();

    xcb_connection_t* FConnection;
    xcb_atom_t FType;
    bool FSent = false;
    xcb_get_property_cookie_t FCookie{};
};

// The 32-bit items of a property of the given type; empty when it is missing.
std::vector<std::uint32_t> ReadProperty32(xcb_window_t Window, xcb_atom_t Property,
                                          xcb_atom_t Type);
// The bytes of an 8-bit property of any type; empty when it is missing.
QByteArray ReadProperty8(xcb_window_t Window, xcb_atom_t Property);
// The running window manager's name (_NET_WM_NAME of its check window); empty when
// none says.
QByteArray WindowManagerName();
void WriteProperty32(xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type,
                     const std::vector<std::uint32_t>& Items);
void WriteProperty8(xcb_window_t Window, xcb_atom_t Property, xcb_atom_t Type,
                    const QByteArray& Bytes);
// Asks the window manager to change something of a managed window: the client
// message of type Type about Window, sent to the root as the window manager rules say.
void RequestFromWindowManager(xcb_window_t Window, xcb_atom_t Type,
                              const std::vector<std::uint32_t>& Data);

} // namespace Xcb
