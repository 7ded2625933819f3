/*
 * Copies pixels from the X server into QImage: ImageFormatOf picks a QImage format from the
 * server's pixmap formats, and GrabDrawablePart uses that format to read a rectangle of a drawable
 * in Z-pixmap layout.
 */
#include "platform/XcbImage.h"

#include "platform/XcbSupport.h"

namespace Xcb {

std::optional<QImage::Format> ImageFormatOf(std::uint8_t Depth)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return std::nullopt;
    const xcb_setup_t* Setup = xcb_get_setup(C);
    // Only LSB-first image data is mapped; any other byte order gives none.
    if (Setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return std::nullopt;
    for (auto It = xcb_setup_pixmap_formats_iterator(Setup); It.rem; xcb_format_next(&It)) {
        if (It.data->depth != Depth)
            continue;
        // Depth 24 is stored in 32-bit pixels, so it reads as RGB32 just like depth 32.
        if (It.data->bits_per_pixel == 32 && (Depth == 24 || Depth == 32))
            return QImage::Format_RGB32;
        if (It.data->bits_per_pixel == 16 && Depth == 16)
            return QImage::Format_RGB16;
    }
    return std::nullopt;
}

QImage GrabDrawablePart(xcb_drawable_t Drawable, const QRect& Part, QImage::Format Format)
{
    xcb_connection_t* C = Connection();
    xcb_generic_error_t* Error = nullptr;
    TReply<xcb_get_image_reply_t> Reply(xcb_get_image_reply(
        C,
        xcb_get_image(C, XCB_IMAGE_FORMAT_Z_PIXMAP, Drawable, std::int16_t(Part.x()),
                      std::int16_t(Part.y()), std::uint16_t(Part.width()),
                      std::uint16_t(Part.height()), ~0u),
        &Error));
    std::free(Error);
    if (!Reply)
        return {};
    const int Length = xcb_get_image_data_length(Reply.get());
    // Rows may be padded, so the stride comes from the reply: 4000 bytes for 10 rows gives 400
    // bytes per line.
    const int BytesPerLine = Length / Part.height();
    const int BytesPerPixel = Format == QImage::Format_RGB32 ? 4 : 2;
    if (BytesPerLine < Part.width() * BytesPerPixel)
        return {};
    // copy() keeps the pixels after the reply buffer is freed.
    return QImage(xcb_get_image_data(Reply.get()), Part.width(), Part.height(), BytesPerLine,
                  Format)
        .copy();
}

} // namespace Xcb
