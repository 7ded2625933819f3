/*
 * Works out how far the visible cursor image reaches below its hot spot, in pixels. On X11 it
 * fetches the current cursor through XFixes and finds the lowest row holding any pixel with
 * nonzero alpha. Without an X11 connection, or when a request fails, it uses the cursor size
 * instead.
 */
#include "platform/CursorMetrics.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace {

// The size cursor themes are drawn at unless the user chose another.
constexpr int DefaultCursorSize = 32;

int CursorSize()
{
    const char* configured = std::getenv("XCURSOR_SIZE");
    // A missing, non-numeric or non-positive value gives 0, which falls to the default: "48" gives
    // 48, "abc" gives 32.
    const int size = configured ? std::atoi(configured) : 0;
    return size > 0 ? size : DefaultCursorSize;
}

xcb_connection_t* X11Connection()
{
    // Null when there is no application or it does not run on X11.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

int X11CursorMargin(xcb_connection_t* Connection, int FallbackMargin)
{
    // The extension must be told which version the client speaks before any other request.
    std::unique_ptr<xcb_xfixes_query_version_reply_t, decltype(&std::free)> version(
        xcb_xfixes_query_version_reply(Connection,
                                       xcb_xfixes_query_version(Connection,
                                                                XCB_XFIXES_MAJOR_VERSION,
                                                                XCB_XFIXES_MINOR_VERSION),
                                       nullptr),
        &std::free);
    if (!version)
        return FallbackMargin;
    std::unique_ptr<xcb_xfixes_get_cursor_image_reply_t, decltype(&std::free)> image(
        xcb_xfixes_get_cursor_image_reply(Connection, xcb_xfixes_get_cursor_image(Connection),
                                          nullptr),
        &std::free);
    if (!image)
        return FallbackMargin;
    const int length = xcb_xfixes_get_cursor_image_cursor_image_length(image.get());
    // Ensures every index width times height below stays inside the pixel data.
    if (length < image->width * image->height)
        return FallbackMargin;
    return CursorImageMargin(
        std::span<const std::uint32_t>(xcb_xfixes_get_cursor_image_cursor_image(image.get()),
                                       std::size_t(length)),
        image->width, image->height, image->yhot, FallbackMargin);
}

} // namespace

int CursorImageMargin(std::span<const std::uint32_t> Pixels, int Width, int Height, int HotSpotY,
                      int FallbackMargin)
{
    // Rows are scanned bottom up, with alpha in the top byte; in a 32 by 32 cursor whose lowest
    // visible row is 20 and hot spot row is 4, the result is 16. A fully transparent image gets
    // the fallback.
    for (int row = Height - 1; row >= 0; --row)
        for (int column = 0; column < Width; ++column)
            if (Pixels[std::size_t(row * Width + column)] >> 24 != 0)
                return row - HotSpotY;
    return FallbackMargin;
}

int CursorHeightMargin()
{
    xcb_connection_t* connection = X11Connection();
    return connection ? X11CursorMargin(connection, CursorSize()) : CursorSize();
}
