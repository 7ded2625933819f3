/*
 * Loads and saves the calendar's settings under one key of an XML registry file. The day and
 * colour settings are tables of names, defaults and member-function pointers into TSimpleCalendar
 * and its theme, so loading, applying and saving walk the same list in the same order.
 * LoadSettings fills every value with its default, reads only what exists, then applies everything
 * between BeginUpdate and EndUpdate; SaveSettings reads the calendar back through the same
 * getters.
 */
#include "settings/CalendarSettings.h"

#include "calendar/SimpleCal.h"
#include "core/XMLRegFile.h"
#include "core/ZorvellGlobal.h"

#include <QRegularExpression>
#include <array>

namespace {

// Every setting lives under this one key.
const std::string SettingsKey = "Zorvell";
const std::string BoxText = "Box";
const std::string NotificationText = "Notification";

struct TWeekSetting
{
    const char* Name;
    // Getter and setter are member pointers, so one loop per table reads, applies and writes every
    // day setting.
    Byte (TSimpleCalendar::*Get)() const;
    void (TSimpleCalendar::*Set)(Byte);
    std::int32_t Default;
};

// In the order they are written, read and applied.
const std::array<TWeekSetting, 3> WeekSettings{{
    {"FirstDayOfWeek", &TSimpleCalendar::FirstDayOfWeek, &TSimpleCalendar::SetFirstDayOfWeek, 1},
    {"FirstWeekendDay", &TSimpleCalendar::WeekendDay1, &TSimpleCalendar::SetWeekendDay1, 6},
    {"SecondWeekendDay", &TSimpleCalendar::WeekendDay2, &TSimpleCalendar::SetWeekendDay2, 7},
}};

struct TColourSetting
{
    const char* Name;
    // The same pattern for the theme's colours; each TColor is stored as a 32-bit integer.
    TColor (TSimpleCalendarTheme::*Get)() const;
    void (TSimpleCalendarTheme::*Set)(TColor);
    TColor Default;
};

// The two "SelDay" names carry the theme's today colours. The default weekend
// colour is blue, not the calendar's own teal.
const std::array<TColourSetting, 9> ColourSettings{{
    {"HeaderFontColour", &TSimpleCalendarTheme::HeaderFontColour,
     &TSimpleCalendarTheme::SetHeaderFontColour, clWhite},
    {"DayNameColour", &TSimpleCalendarTheme::DayNameColour, &TSimpleCalendarTheme::SetDayNameColour,
     clWhite},
    {"DayColour", &TSimpleCalendarTheme::DayColour, &TSimpleCalendarTheme::SetDayColour, clBlack},
    {"WeekendColour", &TSimpleCalendarTheme::WeekendColour, &TSimpleCalendarTheme::SetWeekendColour,
     clBlue},
    {"SelDayColour", &TSimpleCalendarTheme::TodayColour, &TSimpleCalendarTheme::SetTodayColour,
     clGreen},
    {"SelDayFontColour", &TSimpleCalendarTheme::TodayFontColour,
     &TSimpleCalendarTheme::SetTodayFontColour, clWhite},
    {"InactiveDayColour", &TSimpleCalendarTheme::InactiveDayColour,
     &TSimpleCalendarTheme::SetInactiveDayColour, clSilver},
    {"EventColour", &TSimpleCalendarTheme::EventColour, &TSimpleCalendarTheme::SetEventColour,
     clRed},
    {"EventFontColour", &TSimpleCalendarTheme::EventFontColour,
     &TSimpleCalendarTheme::SetEventFontColour, clBlack},
}};

// A value missing from the store leaves Value as it was, which keeps the default.
void ReadIfExists(const TXMLRegistryFile& Store, const std::string& Name, std::int32_t& Value)
{
    if (Store.ValueExists(Name))
        Value = Store.ReadInteger(Name);
}

void ReadIfExists(const TXMLRegistryFile& Store, const std::string& Name, bool& Value)
{
    if (Store.ValueExists(Name))
        Value = Store.ReadBool(Name);
}

} // namespace

void LoadSettings(TSimpleCalendar* Calendar, QPoint& Position, bool& ShowEventAlerts,
                  bool& DeletePastEvents, QString& Monitor, TAlertStyle* AlertStyle)
{
    if (AlertStyle)
        *AlertStyle = TAlertStyle::Box;
    Position = QPoint(-1, -1);
    ShowEventAlerts = false;
    DeletePastEvents = false;
    Monitor.clear();
    std::int32_t X = -1;
    std::int32_t Y = -1;
    std::array<std::int32_t, WeekSettings.size()> Days;
    // Each local starts at its table's default and is indexed like the table.
    for (std::size_t I = 0; I < Days.size(); ++I)
        Days[I] = WeekSettings[I].Default;
    std::array<std::int32_t, ColourSettings.size()> Colours;
    for (std::size_t I = 0; I < Colours.size(); ++I)
        Colours[I] = static_cast<std::int32_t>(ColourSettings[I].Default);
    bool EnableEvents = true;
    bool ShowWeekNumbers = false;
    QStringList CalendarFiles;

    {
        // Store lives only in this block, so it is gone before the calendar is changed.
        TXMLRegistryFile Store(SettingsFileName());
        if (Store.OpenKey(SettingsKey, false)) {
            ReadIfExists(Store, "XPos", X);
            ReadIfExists(Store, "YPos", Y);
            // Position changes only when the key exists; a missing XPos or YPos stays -1, as with
            // an absent key.
            Position = QPoint(X, Y);
            for (std::size_t I = 0; I < Colours.size(); ++I)
                ReadIfExists(Store, ColourSettings[I].Name, Colours[I]);
            for (std::size_t I = 0; I < Days.size(); ++I)
                ReadIfExists(Store, WeekSettings[I].Name, Days[I]);
            ReadIfExists(Store, "EnableEvents", EnableEvents);
            ReadIfExists(Store, "ShowEventAlerts", ShowEventAlerts);
            ReadIfExists(Store, "DeletePastEvents", DeletePastEvents);
            // Monitor stays empty unless the value exists.
            if (Store.ValueExists("Monitor"))
                Monitor = QString::fromStdString(Store.ReadString("Monitor"));
            ReadIfExists(Store, "ShowWeekNumbers", ShowWeekNumbers);
            // Only the exact Notification text switches the style; any other text keeps Box.
            if (AlertStyle && Store.ReadString("AlertStyle") == NotificationText)
                *AlertStyle = TAlertStyle::Notification;
            // One file per line.
            CalendarFiles =
                QString::fromStdString(Store.ReadString("CalendarFiles"))
                    .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
            Store.CloseKey();
        }
    }

    // One repaint for the whole change, also when a setter fails half-way.
    Calendar->BeginUpdate();
    // On a throw the update is ended before rethrowing, so BeginUpdate and EndUpdate always pair.
    try {
        for (std::size_t I = 0; I < Days.size(); ++I)
            (Calendar->*WeekSettings[I].Set)(static_cast<Byte>(Days[I]));
        Calendar->Events()->SetEnabled(EnableEvents);
        // Hints are switched on at every load; no stored value controls them.
        Calendar->Events()->SetShowHints(true);
        for (std::size_t I = 0; I < Colours.size(); ++I)
            (Calendar->Theme()->*ColourSettings[I].Set)(static_cast<TColor>(Colours[I]));
        Calendar->SetShowWeekNumbers(ShowWeekNumbers);
        // The file list read here replaces the read-only calendars' files.
        Calendar->ReadOnlyCalendars()->SetFiles(CalendarFiles);
    } catch (...) {
        Calendar->EndUpdate();
        throw;
    }
    Calendar->EndUpdate();
}

void SaveSettings(const TSimpleCalendar* Calendar, QPoint Position, bool ShowEventAlerts,
                  bool DeletePastEvents, const QString& Monitor, TAlertStyle AlertStyle)
{
    TXMLRegistryFile Store(SettingsFileName());
    // If the key cannot be opened, nothing is written.
    if (!Store.OpenKey(SettingsKey, true))
        return;
    Store.WriteInteger("XPos", Position.x());
    Store.WriteInteger("YPos", Position.y());
    Store.WriteBool("ShowEventAlerts", ShowEventAlerts);
    Store.WriteBool("DeletePastEvents", DeletePastEvents);
    for (const auto& Setting : WeekSettings)
        Store.WriteInteger(Setting.Name, (Calendar->*Setting.Get)());
    Store.WriteBool("EnableEvents", Calendar->Events()->Enabled());
    for (const auto& Setting : ColourSettings)
        Store.WriteInteger(Setting.Name,
                           static_cast<std::int32_t>((Calendar->Theme()->*Setting.Get)()));
    // Settings added later follow the original seventeen.
    Store.WriteString("Monitor", Monitor.toStdString());
    Store.WriteBool("ShowWeekNumbers", Calendar->ShowWeekNumbers());
    // Stored as text: Box for any style other than Notification.
    Store.WriteString("AlertStyle",
                      AlertStyle == TAlertStyle::Notification ? NotificationText : BoxText);
    // Joined with newlines, which LoadSettings splits back into one file per line.
    Store.WriteString("CalendarFiles",
                      Calendar->ReadOnlyCalendars()->Files().join(u'\n').toStdString());
    Store.CloseKey();
}

