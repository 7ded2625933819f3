#include "platform/Wallpaper.h"

#include "core/Colours.h"
#include "platform/DesktopWindowPicture.h"
#include "platform/RootWatcher.h"
#include "platform/XcbImage.h"
#include "platform/XcbSupport.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

const char* const RootPixmapProperties[] = {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"};

xcb_pixmap_t RootPixmap()
{
    for (const char* Name : RootPixmapProperties) {
        const auto Items = Xcb::ReadProperty32(Xcb::RootWindow(), Xcb::Atom(Name), XCB_ATOM_PIXMAP);
        if (!Items.empty() && Items.front() != XCB_PIXMAP_NONE)
            return Items.front();
    }
    return XCB_PIXMAP_NONE;
}

// The root background under RootRect (root coordinates), the pixmap tiled from the
// root's origin; a null image when there is no usable pixmap.
QImage GrabRootBackground(const QRect& RootRect)
{
    xcb_connection_t* C = Xcb::Connection();
    const xcb_pixmap_t Pixmap = C ? RootPixmap() : xcb_pixmap_t(XCB_PIXMAP_NONE);
    if (Pixmap == XCB_PIXMAP_NONE || RootRect.isEmpty())
        return {};
    xcb_generic_error_t* Error = nullptr;
    Xcb::TReply<xcb_get_geometry_reply_t> Geometry(
        xcb_get_geometry_reply(C, xcb_get_geometry(C, Pixmap), &Error));
    std::free(Error);
    if (!Geometry || Geometry->width == 0 || Geometry->height == 0)
        return {};
    const auto Format = Xcb::ImageFormatOf(Geometry->depth);
    if (!Format)
        return {};

    const int TileWidth = Geometry->width;
    const int TileHeight = Geometry->height;
    auto TileStart = [](int Coordinate, int Size) {
        return (Coordinate >= 0 ? Coordinate / Size : (Coordinate - Size + 1) / Size) * Size;
    };
    QImage Result(RootRect.size(), QImage::Format_RGB32);
    QPainter Painter(&Result);
    for (int TileY = TileStart(RootRect.top(), TileHeight); TileY <= RootRect.bottom();
         TileY += TileHeight) {
        for (int TileX = TileStart(RootRect.left(), TileWidth); TileX <= RootRect.right();
             TileX += TileWidth) {
            const QRect Tile(TileX, TileY, TileWidth, TileHeight);
            const QRect Wanted = Tile.intersected(RootRect);
            const QImage Part =
                Xcb::GrabDrawablePart(Pixmap, Wanted.translated(-Tile.topLeft()), *Format);
            if (Part.isNull())
                return {};
            Painter.drawImage(Wanted.topLeft() - RootRect.topLeft(), Part);
        }
    }
    return Result;
}

// The root window's own background at its origin: a 1-pixel window whose
// background is its parent's is put on top and read back. A redirected window
// (under a compositor) keeps its pixels; an unredirected one on top shows them.
QColor ReadRootBackgroundColour(xcb_connection_t* C)
{
    const xcb_screen_t* Screen = Xcb::DefaultScreen();
    const auto Format = Xcb::ImageFormatOf(Screen->root_depth);
    if (!Format)
        return {};
    const xcb_window_t Probe = xcb_generate_id(C);
    const std::uint32_t Values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
    xcb_create_window(C, XCB_COPY_FROM_PARENT, Probe, Screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, Values);
    xcb_map_window(C, Probe);
    const QImage Pixel = Xcb::GrabDrawablePart(Probe, QRect(0, 0, 1, 1), *Format);
    xcb_destroy_window(C, Probe);
    xcb_flush(C);
    return Pixel.isNull() ? QColor() : QColor(Pixel.pixel(0, 0));
}

} // namespace

TWallpaper::TWallpaper(QWidget* Widget) : QObject(Widget), FWidget(Widget)
{
    Widget->window()->installEventFilter(this);
    TRootWatcher* Watcher = TRootWatcher::Instance();
    if (!Watcher)
        return;
    connect(Watcher, &TRootWatcher::RootBackgroundChanged, this, &TWallpaper::Refresh);
    FDesktopPicture = new TDesktopWindowPicture(this, std::uint32_t(Widget->window()->winId()));
    connect(FDesktopPicture, &TDesktopWindowPicture::Changed, this, &TWallpaper::ReadPictureAgain);
    // A file manager's desktop window may have come or gone.
    connect(Watcher, &TRootWatcher::ClientListChanged, this, [this] {
        if (!FCacheFromRoot)
            ReadPictureAgain();
    });
    // Painted at once: after a compositor stops, the server shows the window's own
    // pixels, which were left transparent (black) for it.
    connect(Watcher, &TRootWatcher::CompositingChanged, this, [this](bool Composited) {
        if (Composited)
            FDesktopPicture->Release();
        Refresh();
        FWidget->repaint();
    });
    // Where the window really is counts, not where Qt last asked it to be.
    connect(Watcher, &TRootWatcher::WindowConfigured, this, [this](std::uint32_t Window) {
        if (Window == std::uint32_t(FWidget->window()->winId()) && RootGeometry() != FCachedRect)
            Refresh();
    });
}

bool TWallpaper::TranslucencyPossible()
{
    const xcb_screen_t* Screen = Xcb::DefaultScreen();
    if (!Screen)
        return false;
    for (auto Depth = xcb_screen_allowed_depths_iterator(Screen); Depth.rem;
         xcb_depth_next(&Depth)) {
        if (Depth.data->depth != 32)
            continue;
        for (auto Visual = xcb_depth_visuals_iterator(Depth.data); Visual.rem;
             xcb_visualtype_next(&Visual)) {
            if (Visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return true;
        }
    }
    return false;
}

QColor TWallpaper::DesktopColour()
{
    xcb_connection_t* C = Xcb::Connection();
    const QColor Read = C ? ReadRootBackgroundColour(C) : QColor();
    return Read.isValid() ? Read : ColorToQColor(clBackground);
}

bool TWallpaper::ShowsThrough() const
{
    const TRootWatcher* Watcher = TRootWatcher::Instance();
    return Watcher && Watcher->Composited() &&
           FWidget->window()->testAttribute(Qt::WA_TranslucentBackground);
}

bool TWallpaper::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FWidget->window() && Event->type() == QEvent::Move)
        Refresh();
    return QObject::eventFilter(Watched, Event);
}

void TWallpaper::ReadPictureAgain()
{
    // The desktop colour stays: reading it maps a probe window.
    FCachedRect = QRect();
    FWidget->update();
}

void TWallpaper::Refresh()
{
    FCache = QImage();
    FCachedRect = QRect();
    FDesktopColour = QColor();
    FWidget->update();
}

// The widget's place on the root window in device pixels, which is what the root
// pixmap holds; on a scaled screen they differ from the widget's own coordinates.
QRect TWallpaper::RootGeometry() const
{
    const qreal Ratio = FWidget->devicePixelRatioF();
    const QPoint InWindow = FWidget->mapTo(FWidget->window(), QPoint(0, 0)) * Ratio;
    QPoint Origin = FWidget->mapToGlobal(QPoint(0, 0)) * Ratio;
    if (xcb_connection_t* C = Xcb::Connection()) {
        const auto Native = xcb_window_t(FWidget->window()->winId());
        Xcb::TReply<xcb_translate_coordinates_reply_t> Reply(xcb_translate_coordinates_reply(
            C, xcb_translate_coordinates(C, Native, Xcb::RootWindow(), 0, 0), nullptr));
        if (Reply)
            Origin = QPoint(Reply->dst_x, Reply->dst_y) + InWindow;
    }
    return QRect(Origin, FWidget->size() * Ratio);
}

void TWallpaper::Paint(QPainter& Painter, const QRect& Area)
{
    if (!ShowsThrough()) {
        PaintPicture(Painter, Area);
        return;
    }
    // The compositor shows the desktop through the cleared, transparent pixels.
    Painter.save();
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.fillRect(Area, Qt::transparent);
    Painter.restore();
}

void TWallpaper::PaintOpaqueBeneath(QPainter& Painter, const QRect& Area)
{
    if (ShowsThrough())
        PaintPicture(Painter, Area);
}

void TWallpaper::PaintPicture(QPainter& Painter, const QRect& Area)
{
    const QRect RootRect = RootGeometry();
    if (RootRect != FCachedRect) {
        FCache = GrabRootBackground(RootRect);
        FCacheFromRoot = !FCache.isNull();
        // Without a root picture, a file manager's desktop window may draw the wallpaper;
        // a compositor shows that one through the translucent window.
        if (!FCacheFromRoot && FDesktopPicture && !TRootWatcher::Instance()->Composited())
            FCache = FDesktopPicture->Grab(RootRect);
        FCachedRect = RootRect;
    }
    if (FCache.isNull()) {
        if (!FDesktopColour.isValid())
            FDesktopColour = DesktopColour();
        Painter.fillRect(Area, FDesktopColour);
        return;
    }
    const qreal Ratio = FWidget->devicePixelRatioF();
    Painter.drawImage(QRectF(Area), FCache,
                      QRectF(QPointF(Area.topLeft()) * Ratio, QSizeF(Area.size()) * Ratio));
}
