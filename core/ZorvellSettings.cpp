/*
 * Converts TZorvellSettings to and from the values under one key of a TXMLRegistryFile. Two tables
 * of member pointers tie each stored day or colour name to a TCalendarSettings field, so Load and
 * Save walk the same names. Load reads a value only when it is present, leaving the struct's
 * default otherwise; Save writes every value. The calendar looks travel as one text, which
 * LooksText builds and LooksOf parses back.
 */
#include "core/ZorvellSettings.h"

#include "core/XMLRegFile.h"

#include <QRegularExpression>
#include <array>

namespace {

// Every value lives under this key, so Load and Save must use the same one.
const std::string SettingsKey = "Zorvell";
// The two words stored for AlertStyle; Load tests only for the notification word.
const std::string BoxText = "Box";
const std::string NotificationText = "Notification";

// Pairs a stored name with a member pointer; Calendar.*Field selects that member of a given
// settings object.
struct TDaySetting
{
    const char* Name;
    Byte TCalendarSettings::*Field;
};

// In the order they are written.
const std::array<TDaySetting, 3> DaySettings{{
    {"FirstDayOfWeek", &TCalendarSettings::FirstDayOfWeek},
    {"FirstWeekendDay", &TCalendarSettings::WeekendDay1},
    {"SecondWeekendDay", &TCalendarSettings::WeekendDay2},
}};

// Same as TDaySetting, for the colour members.
struct TColourSetting
{
    const char* Name;
    TColor TCalendarSettings::*Field;
};

// The two "SelDay" names carry today's colours.
const std::array<TColourSetting, 9> ColourSettings{{
    {"HeaderFontColour", &TCalendarSettings::HeaderFontColour},
    {"DayNameColour", &TCalendarSettings::DayNameColour},
    {"DayColour", &TCalendarSettings::DayColour},
    {"WeekendColour", &TCalendarSettings::WeekendColour},
    {"SelDayColour", &TCalendarSettings::TodayColour},
    {"SelDayFontColour", &TCalendarSettings::TodayFontColour},
    {"InactiveDayColour", &TCalendarSettings::InactiveDayColour},
    {"EventColour", &TCalendarSettings::EventColour},
    {"EventFontColour", &TCalendarSettings::EventFontColour},
}};

// Each overload is chosen by the type of Value. When the value is absent, Value keeps whatever it
// held before.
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

// Days keep only the low eight bits of what the file says, as they always did.
void ReadIfExists(const TXMLRegistryFile& Store, const std::string& Name, Byte& Value)
{
    if (Store.ValueExists(Name))
        Value = static_cast<Byte>(Store.ReadInteger(Name));
}

void ReadIfExists(const TXMLRegistryFile& Store, const std::string& Name, TColor& Value)
{
    // Save writes colours as int32, so a colour read back here has the same bits.
    if (Store.ValueExists(Name))
        Value = static_cast<TColor>(Store.ReadInteger(Name));
}

// A shortcut is one key with its modifiers; a text Qt cannot read is none.
QKeySequence FirstKey(const QKeySequence& Keys)
{
    // Only the first chord is kept, so "Ctrl+K, X" becomes Ctrl+K. Empty text or an unknown key
    // gives an empty sequence, which means no shortcut.
    if (Keys.isEmpty() || Keys[0].key() == Qt::Key_unknown)
        return {};
    return QKeySequence(Keys[0]);
}

// One calendar a line: its colour as a number (empty for the default), its name, and
// its entry, last so that it may hold anything but a line break. A name loses tabs
// and line breaks, which would end it.
const QChar LookSeparator = u'\t';

QString LooksText(const TCalendarSettings& Calendar)
{
    QStringList Lines;
    // Walks CalendarFiles rather than the map, so a look whose entry is no longer in the list is
    // not written.
    for (const QString& Entry : Calendar.CalendarFiles) {
        const TCalendarLook Look = Calendar.CalendarLooks.value(Entry);
        if (Look.IsDefault())
            continue;
        QString Name = Look.Name;
        // For example, "Work\tHome" is stored as "Work Home".
        Name.replace(QRegularExpression(QStringLiteral("[\t\r\n]")), QStringLiteral(" "));
        // For example, colour 255, name "Work" and entry "cal.ics" give "255\tWork\tcal.ics".
        // clNone gives an empty first field: "\tWork\tcal.ics".
        Lines << QStringList{Look.Colour == clNone ? QString() : QString::number(Look.Colour), Name,
                             Entry}
                     .join(LookSeparator);
    }
    return Lines.join(u'\n');
}

QMap<QString, TCalendarLook> LooksOf(const QString& Text)
{
    QMap<QString, TCalendarLook> Looks;
    for (const QString& Line :
         Text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const qsizetype First = Line.indexOf(LookSeparator);
        const qsizetype Second = Line.indexOf(LookSeparator, First + 1);
        // Skips lines with fewer than two tabs, or with an empty entry after the second tab. The
        // entry may itself hold tabs, since only the first two count.
        if (First < 0 || Second < 0 || Second + 1 == Line.size())
            continue;
        TCalendarLook Look;
        bool IsNumber = false;
        // An empty or non-numeric field fails toUInt, so the colour stays clNone.
        const uint Colour = Line.left(First).toUInt(&IsNumber);
        if (IsNumber)
            Look.Colour = Colour;
        Look.Name = Line.mid(First + 1, Second - First - 1);
        // Drops lines that parse to the default look, as LooksText never writes one.
        if (!Look.IsDefault())
            Looks.insert(Line.mid(Second + 1), Look);
    }
    return Looks;
}

} // namespace

TZorvellSettings TZorvellSettings::Load(const QString& FileName)
{
    TZorvellSettings Settings;
    TXMLRegistryFile Store(FileName);
    // false: a missing key is not created, and the defaults are returned.
    if (!Store.OpenKey(SettingsKey, false))
        return Settings;
    TCalendarSettings& Calendar = Settings.Calendar;
    // Set to -1 so that a missing coordinate matches the default Position. If only one is stored,
    // the other stays -1.
    std::int32_t X = -1;
    std::int32_t Y = -1;
    ReadIfExists(Store, "XPos", X);
    ReadIfExists(Store, "YPos", Y);
    Settings.Position = QPoint(X, Y);
    // Each value is looked up by name, so the reading order need not follow the writing order in
    // Save.
    for (const auto& Setting : ColourSettings)
        ReadIfExists(Store, Setting.Name, Calendar.*Setting.Field);
    for (const auto& Setting : DaySettings)
        ReadIfExists(Store, Setting.Name, Calendar.*Setting.Field);
    ReadIfExists(Store, "EnableEvents", Calendar.EnableEvents);
    ReadIfExists(Store, "ShowEventAlerts", Settings.ShowEventAlerts);
    ReadIfExists(Store, "DeletePastEvents", Settings.DeletePastEvents);
    if (Store.ValueExists("Monitor"))
        Settings.Monitor = QString::fromStdString(Store.ReadString("Monitor"));
    ReadIfExists(Store, "ShowWeekNumbers", Calendar.ShowWeekNumbers);
    // Anything but the word is the box, as is an older file without the value.
    if (Store.ReadString("AlertStyle") == NotificationText)
        Settings.AlertStyle = TAlertStyle::Notification;
    // One file per line.
    Calendar.CalendarFiles =
        QString::fromStdString(Store.ReadString("CalendarFiles"))
            .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    Settings.SyncUrl = QString::fromStdString(Store.ReadString("SyncUrl"));
    Settings.SyncUser = QString::fromStdString(Store.ReadString("SyncUser"));
    // PortableText matches the format Save writes, so the text reads back the same whatever the
    // locale.
    Settings.FocusShortcut = FirstKey(QKeySequence::fromString(
        QString::fromStdString(Store.ReadString("FocusShortcut")), QKeySequence::PortableText));
    // A missing value gives an empty map, so every calendar has the default look.
    Calendar.CalendarLooks = LooksOf(QString::fromStdString(Store.ReadString("CalendarLooks")));
    Store.CloseKey();
    return Settings;
}

void TZorvellSettings::Save(const QString& FileName) const
{
    TXMLRegistryFile Store(FileName);
    // true: the key is created when the file lacks it.
    if (!Store.OpenKey(SettingsKey, true))
        return;
    Store.WriteInteger("XPos", Position.x());
    Store.WriteInteger("YPos", Position.y());
    Store.WriteBool("ShowEventAlerts", ShowEventAlerts);
    Store.WriteBool("DeletePastEvents", DeletePastEvents);
    for (const auto& Setting : DaySettings)
        Store.WriteInteger(Setting.Name, Calendar.*Setting.Field);
    Store.WriteBool("EnableEvents", Calendar.EnableEvents);
    for (const auto& Setting : ColourSettings)
        Store.WriteInteger(Setting.Name, static_cast<std::int32_t>(Calendar.*Setting.Field));
    // Settings added later follow the original seventeen.
    Store.WriteString("Monitor", Monitor.toStdString());
    Store.WriteBool("ShowWeekNumbers", Calendar.ShowWeekNumbers);
    Store.WriteString("AlertStyle",
                      AlertStyle == TAlertStyle::Notification ? NotificationText : BoxText);
    // Joined with '\n' to match the split in Load; a file name containing a line break would come
    // back as two entries.
    Store.WriteString("CalendarFiles", Calendar.CalendarFiles.join(u'\n').toStdString());
    Store.WriteString("SyncUrl", SyncUrl.toStdString());
    Store.WriteString("SyncUser", SyncUser.toStdString());
    Store.WriteString("FocusShortcut",
                      FocusShortcut.toString(QKeySequence::PortableText).toStdString());
    Store.WriteString("CalendarLooks", LooksText(Calendar).toStdString());
    Store.CloseKey();
}
