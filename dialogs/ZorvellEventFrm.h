#pragma once

#include "controls/NotifyEvent.h"
#include "controls/ZorvellBaseFrm.h"
#include "core/Colours.h"
#include "core/SimpleCalDates.h"

#include <QFont>
#include <functional>

class QKeyEvent;
class QPlainTextEdit;
class TCloseButton;
class TWallpaper;
class TXPanel;

// The small borderless editor of one day's note. It opens on the desktop right
// below its owner (the calendar window), with the same size, and frees itself
// when it closes. Losing the activation or the close button saves the note and
// closes; Escape closes without saving.
//
// A line longer than LongLineLength characters shows in pieces of that length, one
// below the other, and is whole again in the text the editor gives back: laying out
// a single line of millions of characters takes the text edit minutes and gigabytes.
// Such a note has no undo, which could not tell a piece's break from a typed one.
class TZorvellEventForm : public TZorvellBaseForm
{
    Q_OBJECT
public:
    // Receives the edited note; the result (whether the store changed) is not used.
    using TSaveEvent =
        std::function<bool(QObject* Sender, Word Year, Word Month, Word Day, const QString& Text)>;

    TZorvellEventForm(QWidget* Owner, Word Year, Word Month, Word Day, const QString& Text,
                      const QFont& Font, TColor HeaderColour);
    ~TZorvellEventForm() override;

    TSaveEvent OnSave;
    // Told when the editor is destroyed.
    TNotifyEvent OnDestroy;

    // Set once the window has begun to close and free itself.
    bool Closing() const { return FClosing; }
    // The day's date in the locale's long format.
    QString DateCaption() const;
    // The note as typed, with LF line breaks and long lines whole.
    QString TypedText() const;
    // The note as the store receives it: lines ended by CR LF.
    QString EventText() const;

    static constexpr qsizetype LongLineLength = 10000;

    TXPanel* DatePanel;
    TXPanel* SepPanel0;
    TXPanel* SepPanel1;
    TXPanel* SepPanel3;
    TXPanel* SepPanel4;
    QPlainTextEdit* EventEdit;
    TXPanel* SepPanel2;
    TXPanel* ButtonPanel;
    TCloseButton* CloseButton;

    // Saves the note, then closes; nothing once closing has begun. A failed save
    // is reported and leaves the editor open with its text.
    void CloseButtonClick(QObject* Sender);
    void PanelPaint(QObject* Sender);

protected:
    void AfterShow() override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildForm();
    // Note has LF line breaks.
    void LoadNote(const QString& Note);
    void DoSave();
    // True when the key was handled here and must not reach the text.
    bool EventEditKeyDown(const QKeyEvent& Event);

    Word FYear;
    Word FMonth;
    Word FDay;
    bool FClosing = false;
    // True while a save (and the report of its failure) is under way, so the
    // activation moving to the error box does not start a second save.
    bool FSaving = false;
    QFont FHeaderFont;
    TColor FHeaderColour;
    TWallpaper* FDateWallpaper;
    TWallpaper* FButtonWallpaper;
};
