#include "controls/ZorvellBaseFrm.h"

#include "core/Colours.h"
#include "core/ZorvellGlobal.h"
#include "platform/DesktopWindow.h"
#include "platform/Wallpaper.h"

#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace {

// How long a shown window may take to come on the screen before the after-show call
// comes anyway.
constexpr int AfterShowFallbackTimeout = 1000;

QFont BaseFont()
{
    QFont Font(QStringLiteral("MS Sans Serif"));
    Font.setStyleHint(QFont::SansSerif);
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

    FAfterShowFallback = new QTimer(this);
    FAfterShowFallback->setSingleShot(true);
    FAfterShowFallback->setInterval(AfterShowFallbackTimeout);
    connect(FAfterShowFallback, &QTimer::timeout, this, &TZorvellBaseForm::PostAfterShow);
    // The native window exists: the desktop window made it.
    windowHandle()->installEventFilter(this);
}

TZorvellBaseForm::~TZorvellBaseForm() = default;

bool TZorvellBaseForm::Parented() const
{
    return FDesktopWindow->Parented();
}

void TZorvellBaseForm::DoShow()
{
    FDesktopWindow->ApplyHints();
    if (FAfterShowWhenExposed)
        FAfterShowFallback->start();
    else
        PostAfterShow();
}

void TZorvellBaseForm::PostAfterShow()
{
    FAfterShowFallback->stop();
    QMetaObject::invokeMethod(
        this, [this] { AfterShow(); }, Qt::QueuedConnection);
}

void TZorvellBaseForm::AfterShow() {}

bool TZorvellBaseForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The fallback runs from the show until the after-show call is posted.
    if (Watched == windowHandle() && Event->type() == QEvent::Expose &&
        windowHandle()->isExposed() && FAfterShowFallback->isActive())
        PostAfterShow();
    return QWidget::eventFilter(Watched, Event);
}

void TZorvellBaseForm::showEvent(QShowEvent* Event)
{
    if (!Event->spontaneous())
        DoShow();
    QWidget::showEvent(Event);
}
