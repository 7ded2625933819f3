#include "dialogs/DialogLook.h"

#include "controls/XPanels.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QWidget>

QString DateCaption(Word Year, Word Month, Word Day)
{
    return QLocale::system().toString(QDate(Year, Month, Day), QLocale::LongFormat);
}

void CentreOnDesktop(QWidget& Window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = Window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    Window.move(frame.topLeft());
}

void SetDesignMinimum(QWidget& Control, int Width, int Height)
{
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
    if (FixedWidth > 0)
        panel->setFixedWidth(FixedWidth);
    if (FixedHeight > 0)
        panel->setFixedHeight(FixedHeight);
    return panel;
}
