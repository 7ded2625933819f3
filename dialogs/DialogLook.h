#pragma once

#include "core/Colours.h"
#include "core/SimpleCalDates.h"

#include <QFont>
#include <QString>

class QLabel;
class QWidget;
class TXPanel;

// The long date of the user's locale, weekday included, as the note editor's
// strip and the alert's header show it.
QString DateCaption(Word Year, Word Month, Word Day);

// A one-line caption made to fit Width pixels: the font shrinks a little
// first, and what still does not fit is elided at the end, so the text always
// starts at its first letter.
struct TFittedText
{
    QFont Font;
    QString Text;
};
TFittedText FitText(const QString& Text, const QFont& Font, int Width);

// A dialog whose title bar carries only the close box.
inline constexpr Qt::WindowFlags CloseBoxDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint;

// Moves a top-level window to the centre of the primary screen's work area.
void CentreOnDesktop(QWidget& Window);

// Gives a control at least its design size, and more where its text needs it
// (a larger font), so that layouts never squeeze it below its text.
void SetDesignMinimum(QWidget& Control, int Width, int Height);

// The bold navy caption, centred, of the sky-blue bands of the alert and About box.
QLabel* NewBannerLabel(QWidget* Parent);

// A plain panel filled with Color, without bevels, optionally of fixed width
// and/or height (0: free).
TXPanel* NewColourPanel(QWidget* Parent, TColor Color, int FixedWidth = 0, int FixedHeight = 0);
