#pragma once

#include "calendar/SimpleCal.h"
#include "calendar/SimpleHintWin.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

// A parent that paints a checkerboard the calendar never uses, so that any
// pixel the calendar leaves alone can be told from one it painted.
class TPictureParent : public QWidget
{
public:
    static QColor PictureAt(int X, int Y);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// Today is Saturday 15 November 2008 and November 2008 is shown, Monday first:
// row 1 holds 27..31 October and 1, 2 November; the 15th stands in column 6 of row 3.
class TCalendarFixture
{
public:
    TCalendarFixture();
    ~TCalendarFixture();

    // Notes on, stored in a file of the fixture's own folder.
    void EnableNotes(bool ShowHints);
    void AddNote(Word Year, Word Month, Word Day, const QString& Text);
    // Shows the calendar without the keyboard focus.
    void Show();
    // Shows the calendar in the active window; the focus is left to the test.
    void ShowActive();
    QImage Grab();
    QPoint CellCentre(int Column, int Row) const;

    QTemporaryDir Folder;
    TPictureParent Parent;
    TSimpleCalendar* Calendar;
};

// Moves the pointer as a user would: the cursor position that the leave poll
// reads and the move event the control receives.
void MoveTo(QWidget* Widget, const QPoint& Point);
// The calendar's hint window, while it has one.
TSimpleHintWindow* HintOf(TSimpleCalendar* Calendar);

QFont TestFont();
int CountColour(const QImage& Image, const QRect& Area, const QColor& Colour);
// True when every pixel of Area in Image is the parent's picture.
bool ShowsPicture(const QImage& Image, const QRect& Area);
// Saves a picture for people to look at when the test artefacts folder is set.
void SaveArtefact(const QImage& Image, const QString& Name);
