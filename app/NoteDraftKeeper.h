#pragma once

#include "core/NoteDraft.h"

#include <QObject>
#include <QTimer>

class TZorvellEventForm;

// Writes the text of an open note editor to the draft file a moment after the last
// keystroke, and during steady typing at the latest MaxLag after the first keystroke the
// draft lacks, while it differs from the note the editor started from, so that an ending
// no handler sees loses at most that much typing. Lives as a child of the editor; whoever
// owns the editor removes the draft once the editor has saved or was dismissed.
class TNoteDraftKeeper : public QObject
{
    Q_OBJECT

public:
    // Start holds the editor's day and the note as stored when the editing began.
    TNoteDraftKeeper(TZorvellEventForm* Editor, TNoteDraftFile File, TNoteDraft Start);

    // How long typing must pause before the draft is written.
    static constexpr int WriteDelay = 1000;
    // How far the draft may fall behind typing that never pauses that long.
    static constexpr int MaxLag = 2000;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void WriteDraft();

    TZorvellEventForm* FEditor;
    TNoteDraftFile FFile;
    TNoteDraft FDraft;
    QTimer FTimer;
    QTimer FDeadline;
    bool FFailureReported = false;
};
