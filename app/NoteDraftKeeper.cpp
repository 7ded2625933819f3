#include "app/NoteDraftKeeper.h"

#include "dialogs/ZorvellEventFrm.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <exception>

TNoteDraftKeeper::TNoteDraftKeeper(TZorvellEventForm* Editor, TNoteDraftFile File, TNoteDraft Start)
    : QObject(Editor), FEditor(Editor), FFile(std::move(File)), FDraft(std::move(Start))
{
    FDraft.Stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QTimer* Timer : {&FTimer, &FDeadline}) {
        Timer->setSingleShot(true);
        connect(Timer, &QTimer::timeout, this, &TNoteDraftKeeper::WriteDraft);
    }
    FTimer.setInterval(WriteDelay);
    FDeadline.setInterval(MaxLag);
    connect(Editor->EventEdit, &QPlainTextEdit::textChanged, this, [this] {
        FTimer.start();
        if (!FDeadline.isActive())
            FDeadline.start();
    });
    // Once the editor closes, its text has been saved or thrown away.
    Editor->installEventFilter(this);
}

bool TNoteDraftKeeper::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FEditor && Event->type() == QEvent::Hide) {
        FTimer.stop();
        FDeadline.stop();
    }
    return QObject::eventFilter(Watched, Event);
}

void TNoteDraftKeeper::WriteDraft()
{
    FTimer.stop();
    FDeadline.stop();
    FDraft.Typed = FEditor->TypedText();
    if (FDraft.Typed == FDraft.Stored) {
        FFile.Remove();
        return;
    }
    try {
        FFile.Write(FDraft);
    } catch (const std::exception& Error) {
        // The draft is a safety net under the save, which reports its own failures; a
        // box every second of typing would only get in the way.
        if (!FFailureReported)
            qWarning("%s", Error.what());
        FFailureReported = true;
    }
}
