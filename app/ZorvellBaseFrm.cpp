/*
 * Gives a frameless desktop window its look before its native window exists and hands stacking and
 * layer hints to a TDesktopWindow. On each show that the program itself asks for, it applies those
 * hints again and queues AfterShow.
 */
#include "app/ZorvellBaseFrm.h"

#include "controls/Colours.h"
#include "platform/DesktopWindow.h"
#include "platform/Wallpaper.h"
#include "settings/ZorvellGlobal.h"

#include <QShowEvent>

namespace {

QFont BaseFont()
{
    QFont Font(QStringLiteral("MS Sans Serif"));
    Font.setStyleHint(QFont::SansSerif);
    // A size in pixels, not points, so the text keeps one height whatever the screen's DPI.
    Font.setPixelSize(11);
    return Font;
}

} // namespace

TZorvellBaseForm::TZorvellBaseForm(QWidget* Owner)
    : QWidget(Owner, Qt::Window | Qt::FramelessWindowHint)
{
    // Both must be settled before the native window exists.
    if (TWallpaper::TranslucencyPossible())
        setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);

    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, ColorToQColor(clBtnFace));
    Palette.setColor(QPalette::WindowText, ColorToQColor(clWindowText));
    setPalette(Palette);
    setFont(BaseFont());

    FDesktopWindow = new TDesktopWindow(this);
    FDesktopWindow->SetKeepAtBottom(!DebugMode());
    FDesktopWindow->ApplyHints();
}

TZorvellBaseForm::~TZorvellBaseForm() = default;

bool TZorvellBaseForm::Parented() const
{
    return FDesktopWindow->Parented();
}

void TZorvellBaseForm::DoShow()
{
    FDesktopWindow->ApplyHints();
    // Queued, so AfterShow runs on a later turn of the event loop, after the show event has been
    // handled.
    QMetaObject::invokeMethod(
        this, [this] { AfterShow(); }, Qt::QueuedConnection);
}

void TZorvellBaseForm::AfterShow() {}

void TZorvellBaseForm::showEvent(QShowEvent* Event)
{
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // they skip DoShow.
    if (!Event->spontaneous())
        DoShow();
    QWidget::showEvent(Event);
}
