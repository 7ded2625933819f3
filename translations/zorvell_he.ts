<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write the autostart entry “%1”: %2.</source>
        <translation>לא ניתן לכתוב את רשומת ההפעלה האוטומטית &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot delete the autostart entry “%1”: %2.</source>
        <translation>לא ניתן למחוק את רשומת ההפעלה האוטומטית &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>There is no display to show the calendar on: DISPLAY is not set.</source>
        <translation>אין תצוגה שבה אפשר להציג את לוח השנה: המשתנה DISPLAY אינו מוגדר.</translation>
    </message>
    <message>
        <source>Cannot open the display “%1”.</source>
        <translation>לא ניתן לפתוח את התצוגה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no X display: the desktop layer, the wallpaper and the tray icon need XWayland. The calendar runs as an ordinary window.</source>
        <translation>אין תצוגת X: שכבת שולחן העבודה, תמונת הרקע והסמל במגש המערכת זקוקים ל־XWayland. לוח השנה פועל כחלון רגיל.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>אפשרות לא מוכרת &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>חסר ערך אחרי &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>ערך לא צפוי אחרי &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <source>The notes cannot sync: the sync module %1 is missing or damaged. Install Zorvell again.</source>
        <translation>לא ניתן לסנכרן את הפתקים: מודול הסנכרון %1 חסר או פגום. יש להתקין את Zorvell מחדש.</translation>
    </message>
</context>
<context>
    <name>TCalDavClient</name>
    <message>
        <source>The sync address is not a valid URL; correct it in Preferences.</source>
        <translation>כתובת הסנכרון אינה כתובת URL תקינה; יש לתקן אותה בהעדפות.</translation>
    </message>
    <message>
        <source>The sync address must start with https:// (plain http only reaches this computer); correct it in Preferences.</source>
        <translation>כתובת הסנכרון חייבת להתחיל ב־https://‎ (‏http רגיל מגיע רק למחשב הזה); יש לתקן אותה בהעדפות.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them in Preferences.</source>
        <translation>השרת דחה את שם המשתמש או את הסיסמה; יש להזין אותם בהעדפות.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted; check the address, or have the system trust the certificate.</source>
        <translation>האישור של השרת אינו מהימן; יש לבדוק את הכתובת, או להגדיר את המערכת כך שתסמוך על האישור.</translation>
    </message>
    <message>
        <source>The sync address is not a calendar; choose a calendar in Preferences.</source>
        <translation>כתובת הסנכרון אינה לוח שנה; יש לבחור לוח שנה בהעדפות.</translation>
    </message>
    <message>
        <source>The server answered with error %1; the notes will be sent at the next sync.</source>
        <translation>השרת השיב בשגיאה %1; הפתקים יישלחו בסנכרון הבא.</translation>
    </message>
    <message>
        <source>The server cannot be reached; the notes will be sent when it can.</source>
        <translation>אין גישה לשרת; הפתקים יישלחו כשתהיה גישה.</translation>
    </message>
</context>
<context>
    <name>TCalendarDiscovery</name>
    <message>
        <source>No calendars were found at this address; check it, or enter the address of a calendar.</source>
        <translation>לא נמצאו לוחות שנה בכתובת הזו; יש לבדוק אותה, או להזין כתובת של לוח שנה.</translation>
    </message>
    <message>
        <source>No calendar home was found to make the calendar in.</source>
        <translation>לא נמצאה תיקיית לוחות שנה שבה אפשר ליצור את לוח השנה.</translation>
    </message>
</context>
<context>
    <name>TCalendarFeed</name>
    <message>
        <source>it redirects to an address that is not https://.</source>
        <translation>הוא מפנה לכתובת שאינה https://‎.</translation>
    </message>
    <message>
        <source>the server cannot be reached.</source>
        <translation>אין גישה לשרת.</translation>
    </message>
    <message>
        <source>the server did not answer in time.</source>
        <translation>השרת לא השיב בזמן.</translation>
    </message>
    <message>
        <source>it redirects more than %1 times.</source>
        <translation>הוא מפנה יותר מ־%1 פעמים.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted.</source>
        <translation>האישור של השרת אינו מהימן.</translation>
    </message>
    <message>
        <source>curl ended with code %1.</source>
        <translation>התוכנה curl הסתיימה בקוד %1.</translation>
    </message>
    <message>
        <source>it is not a web address.</source>
        <translation>זו אינה כתובת אינטרנט.</translation>
    </message>
    <message>
        <source>only https:// is fetched from other computers.</source>
        <translation>ממחשבים אחרים מורידים רק דרך https://‎.</translation>
    </message>
    <message>
        <source>the cache folder cannot be made.</source>
        <translation>לא ניתן ליצור את תיקיית המטמון.</translation>
    </message>
    <message>
        <source>curl, which fetches calendars from the web, is not installed.</source>
        <translation>התוכנה curl, שמורידה לוחות שנה מהאינטרנט, אינה מותקנת.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>השרת השיב %1.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>זה אינו קובץ iCalendar.</translation>
    </message>
    <message>
        <source>the copy cannot be saved.</source>
        <translation>לא ניתן לשמור את העותק.</translation>
    </message>
    <message>
        <source>Cannot fetch the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>לא ניתן להוריד את לוח השנה &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not an https:// or webcal:// address.</source>
        <translation>זו אינה כתובת https://‎ או webcal://‎.</translation>
    </message>
</context>
<context>
    <name>TCalendarFile</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>זו תיקייה, לא קובץ.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>זה צינור בעל שם (FIFO), לא קובץ.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>זה שקע (socket), לא קובץ.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>זה התקן, לא קובץ.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any calendar holds.</source>
        <translation>הוא גדול מ־%1 מ״ב, יותר מכל לוח שנה.</translation>
    </message>
</context>
<context>
    <name>TCalendarFolder</name>
    <message>
        <source>it holds more than %1 files or %2 MB; only the first of them are shown.</source>
        <translation>יש בה יותר מ־%1 קבצים או מ־%2 מ״ב; רק הראשונים שבהם מוצגים.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>הצגת העזרה הזו ויציאה.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>Open Preferences in the running calendar (starts one if none runs).</source>
        <translation>פתיחת ההעדפות בלוח השנה הפועל (ומפעיל אחד אם אף אחד אינו פועל).</translation>
    </message>
    <message>
        <source>Open the About box in the running calendar (starts one if none runs).</source>
        <translation>פתיחת חלון &quot;אודות&quot; בלוח השנה הפועל (ומפעיל אחד אם אף אחד אינו פועל).</translation>
    </message>
    <message>
        <source>Close the running calendar.</source>
        <translation>סגירת לוח השנה הפועל.</translation>
    </message>
    <message>
        <source>Give the running calendar the keyboard focus (starts one if none runs); bind it to a key in your desktop&apos;s keyboard settings.</source>
        <translation>העברת מיקוד המקלדת ללוח השנה הפועל (ומפעיל אחד אם אף אחד אינו פועל); אפשר לקשר זאת למקש בהגדרות המקלדת של שולחן העבודה.</translation>
    </message>
    <message>
        <source>Write every note to the iCalendar file %1 and exit.</source>
        <translation>כתיבת כל הפתקים לקובץ ה־iCalendar‏ %1 ויציאה.</translation>
    </message>
    <message>
        <source>Add the events of the iCalendar file %1 to the notes and exit.</source>
        <translation>הוספת האירועים שבקובץ ה־iCalendar‏ %1 לפתקים ויציאה.</translation>
    </message>
    <message>
        <source>Debug mode: the calendar stays at a fixed place in front of the desktop, and more than one copy may run.</source>
        <translation>מצב ניפוי באגים: לוח השנה נשאר במקום קבוע מעל שולחן העבודה, ויכול לפעול יותר מעותק אחד.</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>ארגומנט לא צפוי &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Give at most one of --preferences, --about, --quit, --focus, --export and --import.</source>
        <translation>יש לתת לכל היותר אחת מהאפשרויות ‎--preferences, --about, --quit, --focus, --export‏ ו־‎--import‏.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>לאפשרות ‎--%1 נדרש שם קובץ.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Usage: zorvell [option]</source>
        <translation>שימוש: zorvell [אפשרות]</translation>
    </message>
    <message>
        <source>A month calendar on the desktop.</source>
        <translation>לוח שנה חודשי על שולחן העבודה.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -display &lt;name&gt;, -platform &lt;name&gt; and -style &lt;name&gt;, are passed on to Qt.</source>
        <translation>האפשרויות של Qt עצמה, כמו ‎-display &lt;שם&gt;‏, ‎-platform &lt;שם&gt;‏ ו־‎-style &lt;שם&gt;‏, מועברות ל־Qt.</translation>
    </message>
</context>
<context>
    <name>TCustomColourComboSelStrings</name>
    <message>
        <source>Choose Custom...</source>
        <translation>בחירת צבע אחר...</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
</context>
<context>
    <name>TCustomSimpleCalendar</name>
    <message>
        <source>(this note cannot be read)</source>
        <translation>(לא ניתן לקרוא את הפתק הזה)</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
</context>
<context>
    <name>TICalendarCommands</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>קובצי iCalendar‏ (*.ics);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>1 note exported to “%1”.</source>
        <translation>פתק אחד יוצא אל &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to “%1”.</source>
        <translation>
            <numerusform>פתק אחד יוצא אל &quot;%1&quot;.</numerusform>
            <numerusform>%n פתקים יוצאו אל &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>ייצוא iCalendar</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>ייבוא iCalendar</translation>
    </message>
</context>
<context>
    <name>TICalendarTransfer</name>
    <message>
        <source>1 note added from “%1”.</source>
        <translation>פתק אחד נוסף מתוך &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added from “%1”.</source>
        <translation>
            <numerusform>פתק אחד נוסף מתוך &quot;%1&quot;.</numerusform>
            <numerusform>%n פתקים נוספו מתוך &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was already in its note.</source>
        <translation>אירוע אחד כבר היה בפתק שלו.</translation>
    </message>
    <message numerus="yes">
        <source>%n were already in their notes.</source>
        <translation>
            <numerusform>אירוע אחד כבר היה בפתק שלו.</numerusform>
            <numerusform>%n אירועים כבר היו בפתקים שלהם.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a date was skipped.</source>
        <translation>דילגנו על אירוע אחד ללא תאריך.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a date were skipped.</source>
        <translation>
            <numerusform>דילגנו על אירוע אחד ללא תאריך.</numerusform>
            <numerusform>דילגנו על %n אירועים ללא תאריך.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event with a bad date was skipped.</source>
        <translation>דילגנו על אירוע אחד עם תאריך שגוי.</translation>
    </message>
    <message numerus="yes">
        <source>%n events with a bad date were skipped.</source>
        <translation>
            <numerusform>דילגנו על אירוע אחד עם תאריך שגוי.</numerusform>
            <numerusform>דילגנו על %n אירועים עם תאריך שגוי.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without text was skipped.</source>
        <translation>דילגנו על אירוע אחד ללא טקסט.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without text were skipped.</source>
        <translation>
            <numerusform>דילגנו על אירוע אחד ללא טקסט.</numerusform>
            <numerusform>דילגנו על %n אירועים ללא טקסט.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 broken line was skipped.</source>
        <translation>דילגנו על שורה פגומה אחת.</translation>
    </message>
    <message numerus="yes">
        <source>%n broken lines were skipped.</source>
        <translation>
            <numerusform>דילגנו על שורה פגומה אחת.</numerusform>
            <numerusform>דילגנו על %n שורות פגומות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the notes to “%1”: %2.</source>
        <translation>לא ניתן לייצא את הפתקים אל &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it is not an iCalendar file.</source>
        <translation>לא ניתן לייבא את &quot;%1&quot;: זה אינו קובץ iCalendar.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it holds no events.</source>
        <translation>לא ניתן לייבא את &quot;%1&quot;: אין בו אירועים.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: %2</source>
        <translation>לא ניתן לייבא את &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TReadOnlyCalendars</name>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>זה אינו קובץ iCalendar.</translation>
    </message>
    <message>
        <source>Cannot read the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>לא ניתן לקרוא את לוח השנה &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarAccessible</name>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>אין פתק</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day&apos;s long date, then its note.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The month shown, then its focus day with the day&apos;s note.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarEvents</name>
    <message>
        <source>The note of day %1 in &quot;%2&quot; is not plain text</source>
        <translation>הפתק של היום %1 בקובץ &quot;%2&quot; אינו טקסט פשוט</translation>
    </message>
    <message>
        <source>Cannot read the notes file “%1”: %2.</source>
        <translation>לא ניתן לקרוא את קובץ הפתקים &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The note of %1 was changed both here and in &quot;%2&quot;: both texts are kept, the one typed here first.</source>
        <translation>הפתק של %1 שונה גם כאן וגם בקובץ &quot;%2&quot;: שני הטקסטים נשמרים, זה שהוקלד כאן ראשון.</translation>
    </message>
    <message>
        <source>The notes are kept here and saved once the file can be read again.</source>
        <translation>הפתקים נשמרים כאן ויישמרו בקובץ ברגע שאפשר יהיה לקרוא אותו שוב.</translation>
    </message>
    <message>
        <source>Cannot save the notes file “%1”: %2.</source>
        <translation>לא ניתן לשמור את קובץ הפתקים &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>TSimpleHintWindow</name>
    <message>
        <source>continued</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>כל היום</translation>
    </message>
</context>
<context>
    <name>TSyncAccountPanel</name>
    <message>
        <source>The server address is not a complete web address. Write it in full, as https://dav.example.com/.</source>
        <translation>כתובת השרת אינה כתובת אינטרנט מלאה. יש לכתוב אותה במלואה, למשל https://dav.example.com/‎.</translation>
    </message>
    <message>
        <source>The server address holds a password. The address is saved in the settings file as it is written: remove the password from it and type it in the Password field, which keeps it in the keyring.</source>
        <translation>כתובת השרת מכילה סיסמה. הכתובת נשמרת בקובץ ההגדרות כפי שהיא כתובה: יש להסיר ממנה את הסיסמה ולהקליד אותה בשדה &quot;סיסמה&quot;, ששומר אותה במחזיק המפתחות.</translation>
    </message>
    <message>
        <source>The server address must start with https://.</source>
        <translation>כתובת השרת חייבת להתחיל ב־https://‎.</translation>
    </message>
    <message>
        <source>Plain http:// sends the password and the notes unencrypted, so it is only accepted for a server on this computer (localhost, 127.0.0.1 or ::1). Use https:// for this server.</source>
        <translation>‏http://‎ רגיל שולח את הסיסמה ואת הפתקים ללא הצפנה, ולכן הוא מתקבל רק עבור שרת במחשב הזה (localhost,‏ 127.0.0.1 או ‎::1‏). יש להשתמש ב־https://‎ עבור השרת הזה.</translation>
    </message>
    <message>
        <source>Server &amp;URL</source>
        <translation>כתובת ה&amp;שרת</translation>
    </message>
    <message>
        <source>User &amp;name</source>
        <translation>שם &amp;משתמש</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>ס&amp;יסמה</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>סנכרון &amp;עכשיו</translation>
    </message>
    <message>
        <source>The password will be kept in the desktop&apos;s keyring, never in Zorvell&apos;s files.</source>
        <translation>הסיסמה תישמר במחזיק המפתחות של שולחן העבודה, לעולם לא בקבצים של Zorvell.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the password...</source>
        <translation>מבקשים את הסיסמה ממחזיק המפתחות של שולחן העבודה...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>הסיסמה שמורה במחזיק המפתחות של שולחן העבודה.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept for this session only and must be entered again after Zorvell restarts.</source>
        <translation>אין מחזיק מפתחות זמין: הסיסמה נשמרת להפעלה הזו בלבד ויש להזין אותה שוב לאחר ש־Zorvell מופעל מחדש.</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>סנכרון אחרון: %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>אף פעם</translation>
    </message>
    <message>
        <source>Find calen&amp;dars</source>
        <translation>&amp;חיפוש לוחות שנה</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>Choose a calendar</source>
        <translation>בחירת לוח שנה</translation>
    </message>
    <message>
        <source>New c&amp;alendar</source>
        <translation>&amp;לוח שנה חדש</translation>
    </message>
    <message>
        <source>Makes the calendar “%1” on the server for the notes.</source>
        <translation>יצירת לוח השנה &quot;%1&quot; בשרת עבור הפתקים.</translation>
    </message>
    <message>
        <source>Write the server address first, as https://dav.example.com/.</source>
        <translation>יש לכתוב קודם את כתובת השרת, למשל https://dav.example.com/‎.</translation>
    </message>
    <message>
        <source>The calendar “%1” was made; the notes will sync with it.</source>
        <translation>לוח השנה &quot;%1&quot; נוצר; הפתקים יסונכרנו איתו.</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>חיפוש לוחות שנה...</translation>
    </message>
    <message>
        <source>There is no calendar there yet: make a new one for the notes.</source>
        <translation>עדיין אין שם לוח שנה: יש ליצור לוח חדש עבור הפתקים.</translation>
    </message>
    <message>
        <source>1 calendar found: choose it for the notes, or make a new one.</source>
        <translation>נמצא לוח שנה אחד: יש לבחור בו עבור הפתקים, או ליצור לוח חדש.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars found: choose the one for the notes, or make a new one.</source>
        <translation>
            <numerusform>נמצא לוח שנה %n: יש לבחור בו עבור הפתקים, או ליצור לוח חדש.</numerusform>
            <numerusform>נמצאו %n לוחות שנה: יש לבחור את הלוח עבור הפתקים, או ליצור לוח חדש.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the calendar “%1”...</source>
        <translation>יצירת לוח השנה &quot;%1&quot;...</translation>
    </message>
</context>
<context>
    <name>TSyncPass</name>
    <message>
        <source>The notes are switched off in Preferences; switch them on to sync them.</source>
        <translation>הפתקים כבויים בהעדפות; יש להפעיל אותם כדי לסנכרן אותם.</translation>
    </message>
    <message>
        <source>The server holds another event where a note belongs; the notes will be sent at the next sync.</source>
        <translation>בשרת יש אירוע אחר במקום שבו אמור להיות פתק; הפתקים יישלחו בסנכרון הבא.</translation>
    </message>
    <message>
        <source>Cannot save the server&apos;s other events to “%1”: %2.</source>
        <translation>לא ניתן לשמור את שאר האירועים של השרת אל &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The notes are in sync.</source>
        <translation>הפתקים מסונכרנים.</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Calendar files</source>
        <translation>קובצי לוח שנה</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;העדפות</translation>
    </message>
    <message>
        <source>&amp;Close Zorvell</source>
        <translation>י&amp;ציאה מ־Zorvell</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;אודות...</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;ייבוא iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>ייצ&amp;וא iCalendar...</translation>
    </message>
    <message>
        <source>Notes synced at %1</source>
        <translation>הפתקים סונכרנו ב־%1</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file “%1”: %2.</source>
        <translation>לא ניתן לקרוא את קובץ ההגדרות &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”.</source>
        <translation>לא ניתן לשמור את ההגדרות אל &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”: %2.</source>
        <translation>לא ניתן לשמור את ההגדרות אל &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>TZorvellAboutForm</name>
    <message>
        <source>Version 2.1</source>
        <translation>גרסה 2.1</translation>
    </message>
    <message>
        <source>About Zorvell</source>
        <translation>אודות Zorvell</translation>
    </message>
    <message>
        <source>By Tolvane</source>
        <translation>מאת Tolvane</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>קבצים: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>ליבה %1</translation>
    </message>
    <message>
        <source>Total Memory: %1</source>
        <translation>זיכרון כולל: %1</translation>
    </message>
</context>
<context>
    <name>TZorvellApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>אירעה שגיאה לא ידועה.</translation>
    </message>
</context>
<context>
    <name>TZorvellEventAlertForm</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TZorvellEventForm</name>
    <message>
        <source>Save and Close</source>
        <translation>שמירה וסגירה</translation>
    </message>
</context>
<context>
    <name>TZorvellPrefsForm</name>
    <message>
        <source>Black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>בורדו</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>זית</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ירוק ליים</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>כחול כהה</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>כחול־ירקרק</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>פוקסיה</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>כסף</translation>
    </message>
    <message>
        <source>White</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Day Names</source>
        <translation>שמות הימים</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>Inactive Days</source>
        <translation>ימים לא פעילים</translation>
    </message>
    <message>
        <source>Weekend Days</source>
        <translation>ימי סוף השבוע</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>העדפות</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;כללי</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;פתקים</translation>
    </message>
    <message>
        <source>Synchroni&amp;ze</source>
        <translation>&amp;סנכרון</translation>
    </message>
    <message>
        <source>Click on the Calendar &amp;below to change the colour of an area.</source>
        <translation>יש ללחוץ על לוח השנה ל&amp;מטה כדי לשנות את הצבע של אזור.</translation>
    </message>
    <message>
        <source>Calendar preview: click an area to change its colour</source>
        <translation>תצוגה מקדימה של לוח השנה: יש ללחוץ על אזור כדי לשנות את צבעו</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;שמאל</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;למעלה</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;צג</translation>
    </message>
    <message>
        <source>&amp;First day of week</source>
        <translation>&amp;היום הראשון בשבוע</translation>
    </message>
    <message>
        <source>First &amp;weekend day</source>
        <translation>היום ה&amp;ראשון בסוף השבוע</translation>
    </message>
    <message>
        <source>&amp;Second weekend day</source>
        <translation>היום הש&amp;ני בסוף השבוע</translation>
    </message>
    <message>
        <source>&amp;Automatically start Zorvell on Startup.</source>
        <translation>הפ&amp;עלה אוטומטית של Zorvell בכניסה למערכת.</translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers</source>
        <translation>הצ&amp;גת מספרי השבועות</translation>
    </message>
    <message>
        <source>E&amp;nabled</source>
        <translation>&amp;שימוש בפתקים</translation>
    </message>
    <message>
        <source>Colo&amp;ur</source>
        <translation>&amp;צבע</translation>
    </message>
    <message>
        <source>S&amp;how alert when event is today</source>
        <translation>&amp;הצגת התראה כשיש פתק להיום</translation>
    </message>
    <message>
        <source>&amp;Delete events that are in the past</source>
        <translation>&amp;מחיקת פתקים שזמנם עבר</translation>
    </message>
    <message>
        <source>As a box</source>
        <translation>כחלון</translation>
    </message>
    <message>
        <source>As a desktop notification</source>
        <translation>כהתראה בשולחן העבודה</translation>
    </message>
    <message>
        <source>Alert st&amp;yle</source>
        <translation>סג&amp;נון ההתראה</translation>
    </message>
    <message>
        <source>Calenda&amp;r files</source>
        <translation>&amp;קובצי לוח שנה</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>קובצי לוח שנה</translation>
    </message>
    <message>
        <source>Add f&amp;ile...</source>
        <translation>ה&amp;וספת קובץ...</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>הס&amp;רה</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;תצוגה מקדימה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (ראשי)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (לא מחובר)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>קובצי iCalendar‏ (*.ics);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Calendar s&amp;hortcut</source>
        <translation>&amp;קיצור דרך ללוח השנה</translation>
    </message>
    <message>
        <source>Calendar shortcut</source>
        <translation>קיצור דרך ללוח השנה</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>מ&amp;חיקה</translation>
    </message>
    <message>
        <source>This desktop lets no program take a key: bind &quot;zorvell --focus&quot; to a key in its keyboard settings instead.</source>
        <translation>שולחן עבודה זה אינו מאפשר לתוכנה לתפוס מקש: במקום זאת יש לקשר את &quot;‎zorvell --focus‏&quot; למקש בהגדרות המקלדת שלו.</translation>
    </message>
    <message>
        <source>Press a key with Ctrl, Alt or Meta here to reach the calendar from any program.</source>
        <translation>יש ללחוץ כאן על מקש יחד עם Ctrl, ‏Alt או Meta כדי להגיע ללוח השנה מכל תוכנה.</translation>
    </message>
    <message>
        <source>%1 gives the calendar the keyboard from any program.</source>
        <translation>%1 מעביר את המקלדת ללוח השנה מכל תוכנה.</translation>
    </message>
    <message>
        <source>Another program already uses %1: choose another key.</source>
        <translation>תוכנה אחרת כבר משתמשת ב־%1: יש לבחור מקש אחר.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>אין במקלדת זו מקש שמקליד %1.</translation>
    </message>
    <message>
        <source>%1 is typed in every program: add Ctrl, Alt or Meta.</source>
        <translation>%1 מוקלד בכל תוכנה: יש להוסיף Ctrl, ‏Alt או Meta.</translation>
    </message>
    <message>
        <source>Add fo&amp;lder...</source>
        <translation>הוספת ת&amp;יקייה...</translation>
    </message>
    <message>
        <source>Add addre&amp;ss...</source>
        <translation>הוספת &amp;לוח מהאינטרנט...</translation>
    </message>
    <message>
        <source>Se&amp;t colour...</source>
        <translation>קבי&amp;עת צבע...</translation>
    </message>
    <message>
        <source>Display na&amp;me</source>
        <translation>ש&amp;ם לתצוגה</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>שם לתצוגה</translation>
    </message>
    <message>
        <source>Calendar folder</source>
        <translation>תיקיית לוח שנה</translation>
    </message>
    <message>
        <source>Calendar address</source>
        <translation>כתובת לוח שנה</translation>
    </message>
    <message>
        <source>The address of a published calendar (https:// or webcal://):</source>
        <translation>הכתובת של לוח שנה שפורסם (https://‎ או webcal://‎):</translation>
    </message>
    <message>
        <source>“%1” cannot be added: %2</source>
        <translation>לא ניתן להוסיף את &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TolvaneGenUtils</name>
    <message>
        <source>Unknown OS</source>
        <translation>מערכת הפעלה לא ידועה</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> ק״ב</translation>
    </message>
</context>
<context>
    <name>XMLFiles</name>
    <message>
        <source>line %1, column %2 is not well-formed XML</source>
        <translation>שורה %1, עמודה %2 אינה XML תקין</translation>
    </message>
    <message>
        <source>line %1, column %2 nests elements more than %3 deep</source>
        <translation>בשורה %1, עמודה %2 יש קינון של רכיבים לעומק של יותר מ־%3 רמות</translation>
    </message>
    <message>
        <source>line %1, column %2 is not what this file holds</source>
        <translation>שורה %1, עמודה %2 אינה מה שהקובץ הזה אמור להכיל</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The running Zorvell cannot be reached.</source>
        <translation>אין גישה ל־Zorvell הפועל.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>There is already an instance of Zorvell running.</source>
        <translation>כבר פועל עותק של Zorvell.</translation>
    </message>
    <message>
        <source>Zorvell is not running.</source>
        <translation>אין עותק פועל של Zorvell.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>שגיאה ביישום</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
</context>
</TS>
