/*
 * Keeps the picture of the highest other desktop window within reach and reports when it changes.
 * Grab checks the Composite and Damage extensions once, then Follow moves automatic redirection
 * and a damage object to the current top desktop window, releasing the previous one. The window's
 * geometry and root origin place it, and the asked root rectangle is copied from its named pixmap.
 * Damage events for the followed object are acknowledged and turned into Changed; Release, also
 * run by the destructor, undoes the redirection.
 */
#include "platform/DesktopWindowPicture.h"

#include "platform/RootWatcher.h"
#include "platform/XcbImage.h"
#include "platform/XcbSupport.h"

#include <algorithm>
#include <deque>
#include <xcb/composite.h>
#include <xcb/damage.h>

TDesktopWindowPicture::TDesktopWindowPicture(QObject* Parent, std::uint32_t Self)
    : QObject(Parent), FSelf(Self)
{
    // Without a watcher no damage events arrive, and ExtensionsPresent fails too, so Grab returns
    // a null image.
    if (TRootWatcher* Watcher = TRootWatcher::Instance())
        connect(Watcher, &TRootWatcher::Damaged, this, [this](std::uint32_t Damage) {
            if (Damage != FDamage || FDamage == 0)
                return;
            // Subtracting empties the damage region; at the non-empty report level the server
            // sends the next event only after new damage.
            xcb_damage_subtract(Xcb::Connection(), FDamage, XCB_NONE, XCB_NONE);
            emit Changed();
        });
}

TDesktopWindowPicture::~TDesktopWindowPicture()
{
    Release();
}

bool TDesktopWindowPicture::ExtensionsPresent()
{
    // FExtensions is set to -1 before any check, so every failure is remembered and never asked
    // again; only full success sets 1.
    if (FExtensions != 0)
        return FExtensions > 0;
    xcb_connection_t* C = Xcb::Connection();
    TRootWatcher* Watcher = TRootWatcher::Instance();
    FExtensions = -1;
    if (!C || !Watcher)
        return false;
    const auto* Composite = xcb_get_extension_data(C, &xcb_composite_id);
    const auto* Damage = xcb_get_extension_data(C, &xcb_damage_id);
    if (!Composite || !Composite->present || !Damage || !Damage->present)
        return false;
    // Both answer only clients that said which version they speak; naming a
    // window's pixmap needs Composite 0.2.
    const auto CompositeCookie = xcb_composite_query_version(C, 0, 2);
    const auto DamageCookie = xcb_damage_query_version(C, 1, 1);
    Xcb::TReply<xcb_composite_query_version_reply_t> CompositeVersion(
        xcb_composite_query_version_reply(C, CompositeCookie, nullptr));
    Xcb::TReply<xcb_damage_query_version_reply_t> DamageVersion(
        xcb_damage_query_version_reply(C, DamageCookie, nullptr));
    if (!CompositeVersion || !DamageVersion ||
        (CompositeVersion->major_version == 0 && CompositeVersion->minor_version < 2))
        return false;
    // The watcher needs the Damage event base to recognise these events among the root's.
    Watcher->WatchDamage(Damage->first_event);
    FExtensions = 1;
    return true;
}

// The highest desktop window in the stacking order other than ours.
std::uint32_t TDesktopWindowPicture::TopDesktopWindow() const
{
    const auto Stacking = Xcb::ReadProperty32(
        Xcb::RootWindow(), Xcb::Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const xcb_atom_t DesktopType = Xcb::Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    std::deque<Xcb::TPropertyRead> Types;
    // All type requests go out before the first answer is read, so a long stacking list costs one
    // round trip.
    for (std::uint32_t Window : Stacking)
        Types.emplace_back(Window, Xcb::Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    std::uint32_t Top = 0;
    // The stacking list is bottom first, so the last match is the highest: [desktop A, normal B,
    // desktop C, Self] gives C.
    for (std::size_t I = 0; I < Stacking.size(); ++I) {
        const auto Type = Types[I].Items32();
        if (Stacking[I] != FSelf && std::find(Type.begin(), Type.end(), DesktopType) != Type.end())
            Top = Stacking[I];
    }
    return Top;
}

void TDesktopWindowPicture::Follow(std::uint32_t Window)
{
    // The same window keeps its redirection and damage object; a change first releases the old
    // one, and 0 leaves nothing followed.
    if (Window == FWindow)
        return;
    Release();
    if (Window == 0)
        return;
    xcb_connection_t* C = Xcb::Connection();
    // Automatic: the server still draws the window on the screen itself.
    xcb_composite_redirect_window(C, Window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    FDamage = xcb_generate_id(C);
    xcb_damage_create(C, FDamage, Window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    FWindow = Window;
}

void TDesktopWindowPicture::Release()
{
    xcb_connection_t* C = Xcb::Connection();
    // Nothing is followed, or there is no connection to send on.
    if (!C || FWindow == 0)
        return;
    // The window may be gone already; the errors are of no interest.
    xcb_discard_reply(C, xcb_damage_destroy_checked(C, FDamage).sequence);
    xcb_discard_reply(
        C, xcb_composite_unredirect_window_checked(C, FWindow, XCB_COMPOSITE_REDIRECT_AUTOMATIC)
               .sequence);
    xcb_flush(C);
    FWindow = 0;
    FDamage = 0;
}

QImage TDesktopWindowPicture::Grab(const QRect& RootRect)
{
    if (RootRect.isEmpty() || !ExtensionsPresent())
        return {};
    // Following on every grab lets a newly mapped desktop window replace the old one.
    Follow(TopDesktopWindow());
    if (FWindow == 0)
        return {};
    xcb_connection_t* C = Xcb::Connection();
    const auto GeometryCookie = xcb_get_geometry(C, FWindow);
    const auto OriginCookie = xcb_translate_coordinates(C, FWindow, Xcb::RootWindow(), 0, 0);
    Xcb::TReply<xcb_get_geometry_reply_t> Geometry(
        xcb_get_geometry_reply(C, GeometryCookie, nullptr));
    Xcb::TReply<xcb_translate_coordinates_reply_t> Origin(
        xcb_translate_coordinates_reply(C, OriginCookie, nullptr));
    if (!Geometry || !Origin)
        return {};
    const QRect WindowRect(Origin->dst_x, Origin->dst_y, Geometry->width, Geometry->height);
    const auto Format = Xcb::ImageFormatOf(Geometry->depth);
    // Only a rectangle wholly inside the window is grabbed: with the window at (0,0) sized
    // 1920x1080, RootRect (1800,1000,200,100) runs past the right edge and yields null.
    if (!WindowRect.contains(RootRect) || !Format)
        return {};
    // A fresh pixmap is named for each grab and freed right after the copy.
    const xcb_pixmap_t Pixmap = xcb_generate_id(C);
    xcb_composite_name_window_pixmap(C, FWindow, Pixmap);
    const QImage Picture =
        Xcb::GrabDrawablePart(Pixmap, RootRect.translated(-WindowRect.topLeft()), *Format);
    xcb_free_pixmap(C, Pixmap);
    return Picture;
}
