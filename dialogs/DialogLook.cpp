/*
 * Small helpers that give the dialogs a common look. They provide the locale's long date, a
 * caption fitted to a width, centring on the primary screen, minimum sizes that respect text, the
 * navy banner label and borderless colour panels.
 */
#include "dialogs/DialogLook.h"

#include "controls/XPanels.h"

#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QString DateCaption(Word Year, Word Month, Word Day)
{
    return QLocale::system().toString(QDate(Year, Month, Day), QLocale::LongFormat);
}

TFittedText FitText(const QString& Text, const QFont& Font, int Width)
{
    // Shrinking below three quarters (or 7 pixels) reads worse than an ellipsis.
    const int fullSize = QFontInfo(Font).pixelSize();
    // For 16 px the floor is max(7, 12) = 12, so 16 down to 12 is tried. For 6 px the floor is
    // min(6, 7) = 6, so only 6 is tried. QFontInfo gives the size actually used, even for a font
    // set in points.
    const int smallest = std::min(fullSize, std::max(7, fullSize * 3 / 4));
    TFittedText fitted{Font, Text};
    for (int size = fullSize; size >= smallest; --size) {
        fitted.Font.setPixelSize(size);
        if (QFontMetrics(fitted.Font).horizontalAdvance(Text) <= Width)
            return fitted;
    }
    // After the loop, the font is at the smallest size tried, and the text is elided at that size.
    fitted.Text = QFontMetrics(fitted.Font).elidedText(Text, Qt::ElideRight, Width);
    return fitted;
}

void CentreOnDesktop(QWidget& Window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = Window.frameGeometry();
    // The frame geometry includes the title bar, so the whole window, not just its client area, is
    // centred.
    frame.moveCenter(screen->availableGeometry().center());
    Window.move(frame.topLeft());
}

void SetDesignMinimum(QWidget& Control, int Width, int Height)
{
    // Takes the larger value in each dimension: design 75×25 with a hint of 90×23 gives 90×25.
    Control.setMinimumSize(QSize(Width, Height).expandedTo(Control.sizeHint()));
}

QLabel* NewBannerLabel(QWidget* Parent)
{
    auto* label = new QLabel(Parent);
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(clNavy));
    label->setPalette(palette);
    return label;
}

TXPanel* NewColourPanel(QWidget* Parent, TColor Color, int FixedWidth, int FixedHeight)
{
    auto* panel = new TXPanel(Parent);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(Color);
    // A size of zero or less leaves that dimension free.
    if (FixedWidth > 0)
        panel->setFixedWidth(FixedWidth);
    if (FixedHeight > 0)
        panel->setFixedHeight(FixedHeight);
    return panel;
}
