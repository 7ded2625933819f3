#include "platform/Wallpaper.h"

#include "controls/Colours.h"
#include "platform/XcbSupport.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <optional>

namespace {

const char* const RootPixmapProperties[] = {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"};

// Tells every wallpaper view when a wallpaper setter publishes a new root pixmap.
class TRootBackgroundWatcher : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    static TRootBackgroundWatcher& Instance()
    {
        static auto* Watcher = new TRootBackgroundWatcher;
        return *Watcher;
    }

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override
    {
        if (EventType != "xcb_generic_event_t")
            return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* Property = static_cast<const xcb_property_notify_event_t*>(Message);
        if (Property->window == FRoot &&
            (Property->atom == FPixmapAtoms[0] || Property->atom == FPixmapAtoms[1]))
            emit Changed();
        return false;
    }

signals:
    void Changed();

private:
    TRootBackgroundWatcher() : QObject(QCoreApplication::instance())
    {
        xcb_connection_t* C = Xcb::Connection();
        if (!C)
            return;
        FRoot = Xcb::RootWindow();
        FPixmapAtoms[0] = Xcb::Atom(RootPixmapProperties[0]);
        FPixmapAtoms[1] = Xcb::Atom(RootPixmapProperties[1]);
        // Add property changes to what this client already listens for on the root.
        Xcb::TReply<xcb_get_window_attributes_reply_t> Attributes(
            xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, FRoot), nullptr));
        const std::uint32_t Mask =
            (Attributes ? Attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(C, FRoot, XCB_CW_EVENT_MASK, &Mask);
        xcb_flush(C);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    xcb_window_t FRoot = XCB_WINDOW_NONE;
    xcb_atom_t FPixmapAtoms[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
};

xcb_pixmap_t RootPixmap()
{
    for (const char* Name : RootPixmapProperties) {
        const auto Items = Xcb::ReadProperty32(Xcb::RootWindow(), Xcb::Atom(Name), XCB_ATOM_PIXMAP);
        if (!Items.empty() && Items.front() != XCB_PIXMAP_NONE)
            return Items.front();
    }
    return XCB_PIXMAP_NONE;
}

std::optional<QImage::Format> ImageFormatOf(xcb_connection_t* C, std::uint8_t Depth)
{
    const xcb_setup_t* Setup = xcb_get_setup(C);
    if (Setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return std::nullopt;
    for (auto It = xcb_setup_pixmap_formats_iterator(Setup); It.rem; xcb_format_next(&It)) {
        if (It.data->depth != Depth)
            continue;
        if (It.data->bits_per_pixel == 32 && (Depth == 24 || Depth == 32))
            return QImage::Format_RGB32;
        if (It.data->bits_per_pixel == 16 && Depth == 16)
            return QImage::Format_RGB16;
    }
    return std::nullopt;
}

// One piece of the pixmap. The pixmap belongs to another program and may vanish at
// any moment, so every reply is checked; a null image means "not available".
QImage GrabPixmapPart(xcb_connection_t* C, xcb_pixmap_t Pixmap, const QRect& Part,
                      QImage::Format Format)
{
    xcb_generic_error_t* Error = nullptr;
    Xcb::TReply<xcb_get_image_reply_t> Reply(xcb_get_image_reply(
        C,
        xcb_get_image(C, XCB_IMAGE_FORMAT_Z_PIXMAP, Pixmap, std::int16_t(Part.x()),
                      std::int16_t(Part.y()), std::uint16_t(Part.width()),
                      std::uint16_t(Part.height()), ~0u),
        &Error));
    std::free(Error);
    if (!Reply)
        return {};
    const int Length = xcb_get_image_data_length(Reply.get());
    const int BytesPerLine = Length / Part.height();
    const int BytesPerPixel = Format == QImage::Format_RGB32 ? 4 : 2;
    if (BytesPerLine < Part.width() * BytesPerPixel)
        return {};
    return QImage(xcb_get_image_data(Reply.get()), Part.width(), Part.height(), BytesPerLine,
                  Format)
        .copy();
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
    const auto Format = ImageFormatOf(C, Geometry->depth);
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
                GrabPixmapPart(C, Pixmap, Wanted.translated(-Tile.topLeft()), *Format);
            if (Part.isNull())
                return {};
            Painter.drawImage(Wanted.topLeft() - RootRect.topLeft(), Part);
        }
    }
    return Result;
}

} // namespace

TWallpaper::TWallpaper(QWidget* Widget) : QObject(Widget), FWidget(Widget)
{
    if (Xcb::Connection())
        connect(&TRootBackgroundWatcher::Instance(), &TRootBackgroundWatcher::Changed, this,
                [this] {
                    Invalidate();
                    FWidget->update();
                });
    Widget->window()->installEventFilter(this);
}

bool TWallpaper::DesktopIsComposited()
{
    xcb_connection_t* C = Xcb::Connection();
    if (!C)
        return false;
    const QByteArray Name = "_NET_WM_CM_S" + QByteArray::number(Xcb::DefaultScreenNumber());
    Xcb::TReply<xcb_get_selection_owner_reply_t> Owner(xcb_get_selection_owner_reply(
        C, xcb_get_selection_owner(C, Xcb::Atom(Name.constData())), nullptr));
    return Owner && Owner->owner != XCB_WINDOW_NONE;
}

bool TWallpaper::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FWidget->window() && Event->type() == QEvent::Move) {
        Invalidate();
        FWidget->update();
    }
    return QObject::eventFilter(Watched, Event);
}

void TWallpaper::Invalidate()
{
    FCache = QImage();
    FCachedRect = QRect();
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
    if (FWidget->window()->testAttribute(Qt::WA_TranslucentBackground)) {
        // The compositor shows the desktop through the cleared, transparent pixels.
        Painter.save();
        Painter.setCompositionMode(QPainter::CompositionMode_Source);
        Painter.fillRect(Area, Qt::transparent);
        Painter.restore();
        return;
    }
    const QRect RootRect = RootGeometry();
    if (RootRect != FCachedRect) {
        FCache = GrabRootBackground(RootRect);
        FCachedRect = RootRect;
    }
    if (FCache.isNull()) {
        Painter.fillRect(Area, ColorToQColor(clBackground));
        return;
    }
    const qreal Ratio = FWidget->devicePixelRatioF();
    Painter.drawImage(QRectF(Area), FCache,
                      QRectF(QPointF(Area.topLeft()) * Ratio, QSizeF(Area.size()) * Ratio));
}

#include "Wallpaper.moc"
