#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

// Pictures read from the X server.
namespace Xcb {

// The image format of the server's pixels at Depth; none for layouts not handled.
std::optional<QImage::Format> ImageFormatOf(std::uint8_t Depth);

// One piece of a window or pixmap. It may belong to another program and vanish at
// any moment, so every reply is checked; a null image means "not available".
QImage GrabDrawablePart(xcb_drawable_t Drawable, const QRect& Part, QImage::Format Format);

} // namespace Xcb
