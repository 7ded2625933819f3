/*
 * Answers colour requests from an installed answer function when one is set, and otherwise from
 * the Qt colour dialog, converting TColor to QColor and back.
 */
#include "controls/ColourDialog.h"

#include <QColorDialog>

namespace {

TColourDialogAnswer& InstalledAnswer()
{
    static TColourDialogAnswer Answer;
    return Answer;
}

} // namespace

std::optional<TColor> ChooseColour(QWidget* Parent, TColor Initial)
{
    if (InstalledAnswer())
        return InstalledAnswer()(Initial);
    // clNone starts the dialog at white.
    const QColor Start = Initial == clNone ? QColor(Qt::white) : ColorToQColor(Initial);
    const QColor Chosen = QColorDialog::getColor(Start, Parent);
    if (!Chosen.isValid())
        return std::nullopt;
    return QColorToColor(Chosen);
}

void SetColourDialogAnswer(TColourDialogAnswer Answer)
{
    InstalledAnswer() = std::move(Answer);
}
