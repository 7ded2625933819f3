<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot write the autostart entry “%1”: %2.</source>
        <translation>تعذّرت كتابة مُدخل التشغيل التلقائي «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot delete the autostart entry “%1”: %2.</source>
        <translation>تعذّر حذف مُدخل التشغيل التلقائي «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>There is no display to show the calendar on: DISPLAY is not set.</source>
        <translation>لا توجد شاشة لعرض التقويم عليها: المتغير DISPLAY غير مضبوط.</translation>
    </message>
    <message>
        <source>Cannot open the display “%1”.</source>
        <translation>تعذّر فتح الشاشة «%1».</translation>
    </message>
    <message>
        <source>There is no X display: the desktop layer, the wallpaper and the tray icon need XWayland. The calendar runs as an ordinary window.</source>
        <translation>لا توجد شاشة X: طبقة سطح المكتب وخلفية الشاشة وأيقونة شريط المهام تحتاج إلى XWayland. يعمل التقويم كنافذة عادية.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>تنقص قيمة بعد «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد «%1».</translation>
    </message>
</context>
<context>
    <name>SyncModule</name>
    <message>
        <source>The notes cannot sync: the sync module %1 is missing or damaged. Install Zorvell again.</source>
        <translation>تعذّرت مزامنة الملاحظات: وحدة المزامنة %1 مفقودة أو تالفة. أعد تثبيت Zorvell.</translation>
    </message>
</context>
<context>
    <name>TCalDavClient</name>
    <message>
        <source>The sync address is not a valid URL; correct it in Preferences.</source>
        <translation>عنوان المزامنة ليس عنوان URL صالحًا؛ صحّحه في التفضيلات.</translation>
    </message>
    <message>
        <source>The sync address must start with https:// (plain http only reaches this computer); correct it in Preferences.</source>
        <translation>يجب أن يبدأ عنوان المزامنة بـ https://‎ (لا يصل http العادي إلا إلى هذا الحاسوب)؛ صحّحه في التفضيلات.</translation>
    </message>
    <message>
        <source>The server refused the user name or password; enter them in Preferences.</source>
        <translation>رفض الخادم اسم المستخدم أو كلمة المرور؛ أدخلهما في التفضيلات.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted; check the address, or have the system trust the certificate.</source>
        <translation>شهادة الخادم غير موثوقة؛ تحقّق من العنوان، أو اجعل النظام يثق بالشهادة.</translation>
    </message>
    <message>
        <source>The sync address is not a calendar; choose a calendar in Preferences.</source>
        <translation>عنوان المزامنة ليس تقويمًا؛ اختر تقويمًا في التفضيلات.</translation>
    </message>
    <message>
        <source>The server answered with error %1; the notes will be sent at the next sync.</source>
        <translation>ردّ الخادم بالخطأ %L1؛ ستُرسل الملاحظات في المزامنة التالية.</translation>
    </message>
    <message>
        <source>The server cannot be reached; the notes will be sent when it can.</source>
        <translation>تعذّر الوصول إلى الخادم؛ ستُرسل الملاحظات عندما يصبح ذلك ممكنًا.</translation>
    </message>
</context>
<context>
    <name>TCalendarDiscovery</name>
    <message>
        <source>No calendars were found at this address; check it, or enter the address of a calendar.</source>
        <translation>لم يُعثر على أي تقويم في هذا العنوان؛ تحقّق منه، أو أدخل عنوان تقويم.</translation>
    </message>
    <message>
        <source>No calendar home was found to make the calendar in.</source>
        <translation>لم يُعثر على مجلد تقويمات لإنشاء التقويم فيه.</translation>
    </message>
</context>
<context>
    <name>TCalendarFeed</name>
    <message>
        <source>it redirects to an address that is not https://.</source>
        <translation>إنه يعيد التوجيه إلى عنوان ليس https://‎.</translation>
    </message>
    <message>
        <source>the server cannot be reached.</source>
        <translation>تعذّر الوصول إلى الخادم.</translation>
    </message>
    <message>
        <source>the server did not answer in time.</source>
        <translation>لم يردّ الخادم في الوقت المحدد.</translation>
    </message>
    <message>
        <source>it redirects more than %1 times.</source>
        <translation>إنه يعيد التوجيه أكثر من %L1 مرة.</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted.</source>
        <translation>شهادة الخادم غير موثوقة.</translation>
    </message>
    <message>
        <source>curl ended with code %1.</source>
        <translation>انتهى curl بالرمز %L1.</translation>
    </message>
    <message>
        <source>it is not a web address.</source>
        <translation>ليس عنوان ويب.</translation>
    </message>
    <message>
        <source>only https:// is fetched from other computers.</source>
        <translation>لا يُجلب من الحواسيب الأخرى إلا عبر https://‎.</translation>
    </message>
    <message>
        <source>the cache folder cannot be made.</source>
        <translation>تعذّر إنشاء مجلد ذاكرة التخزين المؤقت.</translation>
    </message>
    <message>
        <source>curl, which fetches calendars from the web, is not installed.</source>
        <translation>البرنامج curl، الذي يجلب التقويمات من الويب، غير مثبّت.</translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <translation>ردّ الخادم بـ %L1.</translation>
    </message>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>ليس ملف iCalendar.</translation>
    </message>
    <message>
        <source>the copy cannot be saved.</source>
        <translation>تعذّر حفظ النسخة.</translation>
    </message>
    <message>
        <source>Cannot fetch the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>تعذّر جلب التقويم «%1»: %2</translation>
    </message>
    <message>
        <source>it is not an https:// or webcal:// address.</source>
        <translation>ليس عنوان https://‎ أو webcal://‎.</translation>
    </message>
</context>
<context>
    <name>TCalendarFile</name>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>إنه مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file.</source>
        <translation>إنه أنبوب مسمّى (FIFO) وليس ملفًا.</translation>
    </message>
    <message>
        <source>it is a socket, not a file.</source>
        <translation>إنه مقبس (socket) وليس ملفًا.</translation>
    </message>
    <message>
        <source>it is a device, not a file.</source>
        <translation>إنه جهاز وليس ملفًا.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than any calendar holds.</source>
        <translation>حجمه أكبر من %L1 ميغابايت، وهذا أكثر مما يحويه أي تقويم.</translation>
    </message>
</context>
<context>
    <name>TCalendarFolder</name>
    <message>
        <source>it holds more than %1 files or %2 MB; only the first of them are shown.</source>
        <translation>يحوي أكثر من %L1 ملف أو %L2 ميغابايت؛ لا يُعرض إلا أولها.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>عرض هذه المساعدة والخروج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>عرض الإصدار والخروج.</translation>
    </message>
    <message>
        <source>Open Preferences in the running calendar (starts one if none runs).</source>
        <translation>فتح التفضيلات في التقويم الذي يعمل (ويشغّل واحدًا إن لم يكن أي تقويم يعمل).</translation>
    </message>
    <message>
        <source>Open the About box in the running calendar (starts one if none runs).</source>
        <translation>فتح نافذة «حول» في التقويم الذي يعمل (ويشغّل واحدًا إن لم يكن أي تقويم يعمل).</translation>
    </message>
    <message>
        <source>Close the running calendar.</source>
        <translation>إغلاق التقويم الذي يعمل.</translation>
    </message>
    <message>
        <source>Give the running calendar the keyboard focus (starts one if none runs); bind it to a key in your desktop&apos;s keyboard settings.</source>
        <translation>نقل تركيز لوحة المفاتيح إلى التقويم الذي يعمل (ويشغّل واحدًا إن لم يكن أي تقويم يعمل)؛ اربطه بمفتاح في إعدادات لوحة المفاتيح لسطح المكتب.</translation>
    </message>
    <message>
        <source>Write every note to the iCalendar file %1 and exit.</source>
        <translation>كتابة كل الملاحظات في ملف iCalendar ‏%1 والخروج.</translation>
    </message>
    <message>
        <source>Add the events of the iCalendar file %1 to the notes and exit.</source>
        <translation>إضافة أحداث ملف iCalendar ‏%1 إلى الملاحظات والخروج.</translation>
    </message>
    <message>
        <source>Debug mode: the calendar stays at a fixed place in front of the desktop, and more than one copy may run.</source>
        <translation>وضع التنقيح: يبقى التقويم في مكان ثابت أمام سطح المكتب، ويمكن تشغيل أكثر من نسخة.</translation>
    </message>
    <message>
        <source>Unexpected argument “%1”.</source>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
    <message>
        <source>Give at most one of --preferences, --about, --quit, --focus, --export and --import.</source>
        <translation>أعطِ خيارًا واحدًا على الأكثر من ‎--preferences و‎--about و‎--quit و‎--focus و‎--export و‎--import.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>يحتاج الخيار ‎--%1 إلى اسم ملف.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Usage: zorvell [option]</source>
        <translation>الاستخدام: zorvell [خيار]</translation>
    </message>
    <message>
        <source>A month calendar on the desktop.</source>
        <translation>تقويم شهري على سطح المكتب.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -display &lt;name&gt;, -platform &lt;name&gt; and -style &lt;name&gt;, are passed on to Qt.</source>
        <translation>تُمرَّر خيارات Qt نفسها، مثل ‎-display &lt;اسم&gt;‏ و‎-platform &lt;اسم&gt;‏ و‎-style &lt;اسم&gt;‏، إلى Qt.</translation>
    </message>
</context>
<context>
    <name>TCustomColourComboSelStrings</name>
    <message>
        <source>Choose Custom...</source>
        <translation>اختيار لون مخصّص...</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصّص</translation>
    </message>
</context>
<context>
    <name>TCustomSimpleCalendar</name>
    <message>
        <source>(this note cannot be read)</source>
        <translation>(تعذّرت قراءة هذه الملاحظة)</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>TICalendarCommands</name>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>ملفات iCalendar ‏(*.ics);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>1 note exported to “%1”.</source>
        <translation>تم تصدير ملاحظة واحدة إلى «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to “%1”.</source>
        <translation>
            <numerusform>لم يتم تصدير أي ملاحظة إلى «%1».</numerusform>
            <numerusform>تم تصدير ملاحظة واحدة إلى «%1».</numerusform>
            <numerusform>تم تصدير ملاحظتين إلى «%1».</numerusform>
            <numerusform>تم تصدير %Ln ملاحظات إلى «%1».</numerusform>
            <numerusform>تم تصدير %Ln ملاحظة إلى «%1».</numerusform>
            <numerusform>تم تصدير %Ln ملاحظة إلى «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>Export iCalendar</source>
        <translation>تصدير iCalendar</translation>
    </message>
    <message>
        <source>Import iCalendar</source>
        <translation>استيراد iCalendar</translation>
    </message>
</context>
<context>
    <name>TICalendarTransfer</name>
    <message>
        <source>1 note added from “%1”.</source>
        <translation>تمت إضافة ملاحظة واحدة من «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n notes added from “%1”.</source>
        <translation>
            <numerusform>لم تتم إضافة أي ملاحظة من «%1».</numerusform>
            <numerusform>تمت إضافة ملاحظة واحدة من «%1».</numerusform>
            <numerusform>تمت إضافة ملاحظتين من «%1».</numerusform>
            <numerusform>تمت إضافة %Ln ملاحظات من «%1».</numerusform>
            <numerusform>تمت إضافة %Ln ملاحظة من «%1».</numerusform>
            <numerusform>تمت إضافة %Ln ملاحظة من «%1».</numerusform>
        </translation>
    </message>
    <message>
        <source>1 was already in its note.</source>
        <translation>كان حدث واحد موجودًا في ملاحظته من قبل.</translation>
    </message>
    <message numerus="yes">
        <source>%n were already in their notes.</source>
        <translation>
            <numerusform>لم يكن أي حدث موجودًا في ملاحظته من قبل.</numerusform>
            <numerusform>كان حدث واحد موجودًا في ملاحظته من قبل.</numerusform>
            <numerusform>كان حدثان موجودين في ملاحظتيهما من قبل.</numerusform>
            <numerusform>كانت %Ln أحداث موجودة في ملاحظاتها من قبل.</numerusform>
            <numerusform>كان %Ln حدثًا موجودًا في ملاحظاته من قبل.</numerusform>
            <numerusform>كان %Ln حدث موجودًا في ملاحظاته من قبل.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without a date was skipped.</source>
        <translation>تم تخطي حدث واحد بلا تاريخ.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without a date were skipped.</source>
        <translation>
            <numerusform>لم يتم تخطي أي حدث بلا تاريخ.</numerusform>
            <numerusform>تم تخطي حدث واحد بلا تاريخ.</numerusform>
            <numerusform>تم تخطي حدثين بلا تاريخ.</numerusform>
            <numerusform>تم تخطي %Ln أحداث بلا تاريخ.</numerusform>
            <numerusform>تم تخطي %Ln حدثًا بلا تاريخ.</numerusform>
            <numerusform>تم تخطي %Ln حدث بلا تاريخ.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event with a bad date was skipped.</source>
        <translation>تم تخطي حدث واحد بتاريخ غير صالح.</translation>
    </message>
    <message numerus="yes">
        <source>%n events with a bad date were skipped.</source>
        <translation>
            <numerusform>لم يتم تخطي أي حدث بتاريخ غير صالح.</numerusform>
            <numerusform>تم تخطي حدث واحد بتاريخ غير صالح.</numerusform>
            <numerusform>تم تخطي حدثين بتاريخ غير صالح.</numerusform>
            <numerusform>تم تخطي %Ln أحداث بتواريخ غير صالحة.</numerusform>
            <numerusform>تم تخطي %Ln حدثًا بتواريخ غير صالحة.</numerusform>
            <numerusform>تم تخطي %Ln حدث بتواريخ غير صالحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event without text was skipped.</source>
        <translation>تم تخطي حدث واحد بلا نص.</translation>
    </message>
    <message numerus="yes">
        <source>%n events without text were skipped.</source>
        <translation>
            <numerusform>لم يتم تخطي أي حدث بلا نص.</numerusform>
            <numerusform>تم تخطي حدث واحد بلا نص.</numerusform>
            <numerusform>تم تخطي حدثين بلا نص.</numerusform>
            <numerusform>تم تخطي %Ln أحداث بلا نص.</numerusform>
            <numerusform>تم تخطي %Ln حدثًا بلا نص.</numerusform>
            <numerusform>تم تخطي %Ln حدث بلا نص.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 broken line was skipped.</source>
        <translation>تم تخطي سطر تالف واحد.</translation>
    </message>
    <message numerus="yes">
        <source>%n broken lines were skipped.</source>
        <translation>
            <numerusform>لم يتم تخطي أي سطر تالف.</numerusform>
            <numerusform>تم تخطي سطر تالف واحد.</numerusform>
            <numerusform>تم تخطي سطرين تالفين.</numerusform>
            <numerusform>تم تخطي %Ln أسطر تالفة.</numerusform>
            <numerusform>تم تخطي %Ln سطرًا تالفًا.</numerusform>
            <numerusform>تم تخطي %Ln سطر تالف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot export the notes to “%1”: %2.</source>
        <translation>تعذّر تصدير الملاحظات إلى «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it is not an iCalendar file.</source>
        <translation>تعذّر استيراد «%1»: ليس ملف iCalendar.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: it holds no events.</source>
        <translation>تعذّر استيراد «%1»: لا يحوي أي حدث.</translation>
    </message>
    <message>
        <source>Cannot import “%1”: %2</source>
        <translation>تعذّر استيراد «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TReadOnlyCalendars</name>
    <message>
        <source>it is not an iCalendar file.</source>
        <translation>ليس ملف iCalendar.</translation>
    </message>
    <message>
        <source>Cannot read the calendar “%1”: %2</source>
        <extracomment>%2 is the reason, which ends the sentence.</extracomment>
        <translation>تعذّرت قراءة التقويم «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarAccessible</name>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>لا ملاحظة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day&apos;s long date, then its note.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The month shown, then its focus day with the day&apos;s note.</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>TSimpleCalendarEvents</name>
    <message>
        <source>The note of day %1 in &quot;%2&quot; is not plain text</source>
        <translation>ملاحظة اليوم %1 في «%2» ليست نصًا عاديًا</translation>
    </message>
    <message>
        <source>Cannot read the notes file “%1”: %2.</source>
        <translation>تعذّرت قراءة ملف الملاحظات «%1»: %2.</translation>
    </message>
    <message>
        <source>The note of %1 was changed both here and in &quot;%2&quot;: both texts are kept, the one typed here first.</source>
        <translation>تغيّرت ملاحظة %1 هنا وفي «%2» معًا: حُفظ النصّان، والنص المكتوب هنا أولًا.</translation>
    </message>
    <message>
        <source>The notes are kept here and saved once the file can be read again.</source>
        <translation>تُحفظ الملاحظات هنا، وتُكتب في الملف حالما يمكن قراءته من جديد.</translation>
    </message>
    <message>
        <source>Cannot save the notes file “%1”: %2.</source>
        <translation>تعذّر حفظ ملف الملاحظات «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>TSimpleHintWindow</name>
    <message>
        <source>continued</source>
        <translation>تابع</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>طوال اليوم</translation>
    </message>
</context>
<context>
    <name>TSyncAccountPanel</name>
    <message>
        <source>The server address is not a complete web address. Write it in full, as https://dav.example.com/.</source>
        <translation>عنوان الخادم ليس عنوان ويب كاملًا. اكتبه كاملًا، مثل https://dav.example.com/‎.</translation>
    </message>
    <message>
        <source>The server address holds a password. The address is saved in the settings file as it is written: remove the password from it and type it in the Password field, which keeps it in the keyring.</source>
        <translation>يحوي عنوان الخادم كلمة مرور. يُحفظ العنوان في ملف الإعدادات كما هو مكتوب: احذف منه كلمة المرور واكتبها في حقل «كلمة المرور»، الذي يحفظها في حلقة المفاتيح.</translation>
    </message>
    <message>
        <source>The server address must start with https://.</source>
        <translation>يجب أن يبدأ عنوان الخادم بـ https://‎.</translation>
    </message>
    <message>
        <source>Plain http:// sends the password and the notes unencrypted, so it is only accepted for a server on this computer (localhost, 127.0.0.1 or ::1). Use https:// for this server.</source>
        <translation>يرسل http://‎ العادي كلمة المرور والملاحظات بلا تشفير، لذا لا يُقبل إلا لخادم على هذا الحاسوب (localhost أو 127.0.0.1 أو ‎::1). استخدم https://‎ لهذا الخادم.</translation>
    </message>
    <message>
        <source>Server &amp;URL</source>
        <translation>عنوان الخا&amp;دم</translation>
    </message>
    <message>
        <source>User &amp;name</source>
        <translation>اسم &amp;المستخدم</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>كلمة المرو&amp;ر</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>مزامنة الآ&amp;ن</translation>
    </message>
    <message>
        <source>The password will be kept in the desktop&apos;s keyring, never in Zorvell&apos;s files.</source>
        <translation>ستُحفظ كلمة المرور في حلقة مفاتيح سطح المكتب، ولن تُحفظ أبدًا في ملفات Zorvell.</translation>
    </message>
    <message>
        <source>Asking the desktop&apos;s keyring for the password...</source>
        <translation>جارٍ طلب كلمة المرور من حلقة مفاتيح سطح المكتب...</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>كلمة المرور محفوظة في حلقة مفاتيح سطح المكتب.</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept for this session only and must be entered again after Zorvell restarts.</source>
        <translation>لا تتوفر حلقة مفاتيح: تُحفظ كلمة المرور لهذه الجلسة فقط، ويجب إدخالها من جديد بعد إعادة تشغيل Zorvell.</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>آخر مزامنة: %1</translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Find calen&amp;dars</source>
        <translation>&amp;بحث عن التقويمات</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Choose a calendar</source>
        <translation>اختر تقويمًا</translation>
    </message>
    <message>
        <source>New c&amp;alendar</source>
        <translation>تقويم &amp;جديد</translation>
    </message>
    <message>
        <source>Makes the calendar “%1” on the server for the notes.</source>
        <translation>ينشئ التقويم «%1» على الخادم للملاحظات.</translation>
    </message>
    <message>
        <source>Write the server address first, as https://dav.example.com/.</source>
        <translation>اكتب عنوان الخادم أولًا، مثل https://dav.example.com/‎.</translation>
    </message>
    <message>
        <source>The calendar “%1” was made; the notes will sync with it.</source>
        <translation>تم إنشاء التقويم «%1»؛ ستُزامَن الملاحظات معه.</translation>
    </message>
    <message>
        <source>Looking for calendars...</source>
        <translation>جارٍ البحث عن التقويمات...</translation>
    </message>
    <message>
        <source>There is no calendar there yet: make a new one for the notes.</source>
        <translation>لا يوجد تقويم هناك بعد: أنشئ تقويمًا جديدًا للملاحظات.</translation>
    </message>
    <message>
        <source>1 calendar found: choose it for the notes, or make a new one.</source>
        <translation>تم العثور على تقويم واحد: اختره للملاحظات أو أنشئ تقويمًا جديدًا.</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars found: choose the one for the notes, or make a new one.</source>
        <translation>
            <numerusform>لم يتم العثور على أي تقويم: أنشئ تقويمًا جديدًا للملاحظات.</numerusform>
            <numerusform>تم العثور على تقويم واحد: اختره للملاحظات أو أنشئ تقويمًا جديدًا.</numerusform>
            <numerusform>تم العثور على تقويمين: اختر تقويم الملاحظات أو أنشئ تقويمًا جديدًا.</numerusform>
            <numerusform>تم العثور على %Ln تقويمات: اختر تقويم الملاحظات أو أنشئ تقويمًا جديدًا.</numerusform>
            <numerusform>تم العثور على %Ln تقويمًا: اختر تقويم الملاحظات أو أنشئ تقويمًا جديدًا.</numerusform>
            <numerusform>تم العثور على %Ln تقويم: اختر تقويم الملاحظات أو أنشئ تقويمًا جديدًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Making the calendar “%1”...</source>
        <translation>جارٍ إنشاء التقويم «%1»...</translation>
    </message>
</context>
<context>
    <name>TSyncPass</name>
    <message>
        <source>The notes are switched off in Preferences; switch them on to sync them.</source>
        <translation>الملاحظات معطّلة في التفضيلات؛ فعّلها لمزامنتها.</translation>
    </message>
    <message>
        <source>The server holds another event where a note belongs; the notes will be sent at the next sync.</source>
        <translation>يحوي الخادم حدثًا آخر في موضع ملاحظة؛ ستُرسل الملاحظات في المزامنة التالية.</translation>
    </message>
    <message>
        <source>Cannot save the server&apos;s other events to “%1”: %2.</source>
        <translation>تعذّر حفظ أحداث الخادم الأخرى في «%1»: %2.</translation>
    </message>
    <message>
        <source>The notes are in sync.</source>
        <translation>الملاحظات متزامنة.</translation>
    </message>
</context>
<context>
    <name>TTolvaneZorvellMainForm</name>
    <message>
        <source>Calendar files</source>
        <translation>ملفات التقويم</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>ال&amp;تفضيلات</translation>
    </message>
    <message>
        <source>&amp;Close Zorvell</source>
        <translation>إ&amp;نهاء Zorvell</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;حول...</translation>
    </message>
    <message>
        <source>&amp;Import iCalendar...</source>
        <translation>ا&amp;ستيراد iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export iCalendar...</source>
        <translation>ت&amp;صدير iCalendar...</translation>
    </message>
    <message>
        <source>Notes synced at %1</source>
        <translation>تمت مزامنة الملاحظات في %1</translation>
    </message>
</context>
<context>
    <name>TXMLRegistryFile</name>
    <message>
        <source>Cannot read the settings file “%1”: %2.</source>
        <translation>تعذّرت قراءة ملف الإعدادات «%1»: %2.</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”.</source>
        <translation>تعذّر حفظ الإعدادات في «%1».</translation>
    </message>
    <message>
        <source>Unable to save the settings to “%1”: %2.</source>
        <translation>تعذّر حفظ الإعدادات في «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>TZorvellAboutForm</name>
    <message>
        <source>Version 2.1</source>
        <translation>الإصدار 2.1</translation>
    </message>
    <message>
        <source>About Zorvell</source>
        <translation>حول Zorvell</translation>
    </message>
    <message>
        <source>By Tolvane</source>
        <translation>من إعداد Tolvane</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>الملفات: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>النواة %1</translation>
    </message>
    <message>
        <source>Total Memory: %1</source>
        <translation>إجمالي الذاكرة: %1</translation>
    </message>
</context>
<context>
    <name>TZorvellApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>TZorvellEventAlertForm</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TZorvellEventForm</name>
    <message>
        <source>Save and Close</source>
        <translation>حفظ وإغلاق</translation>
    </message>
</context>
<context>
    <name>TZorvellPrefsForm</name>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>أخضر ليموني</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>أزرق مخضرّ</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>فوشيا</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>الترويسة</translation>
    </message>
    <message>
        <source>Day Names</source>
        <translation>أسماء الأيام</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>الأيام</translation>
    </message>
    <message>
        <source>Inactive Days</source>
        <translation>الأيام غير النشطة</translation>
    </message>
    <message>
        <source>Weekend Days</source>
        <translation>أيام عطلة نهاية الأسبوع</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>عا&amp;م</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>ملاحظا&amp;ت</translation>
    </message>
    <message>
        <source>Synchroni&amp;ze</source>
        <translation>م&amp;زامنة</translation>
    </message>
    <message>
        <source>Click on the Calendar &amp;below to change the colour of an area.</source>
        <translation>انقر على التقويم أدنا&amp;ه لتغيير لون منطقة.</translation>
    </message>
    <message>
        <source>Calendar preview: click an area to change its colour</source>
        <translation>معاينة التقويم: انقر على منطقة لتغيير لونها</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>يسا&amp;ر</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>فو&amp;ق</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>شاشة العر&amp;ض</translation>
    </message>
    <message>
        <source>&amp;First day of week</source>
        <translation>أ&amp;ول يوم في الأسبوع</translation>
    </message>
    <message>
        <source>First &amp;weekend day</source>
        <translation>أو&amp;ل يوم من عطلة نهاية الأسبوع</translation>
    </message>
    <message>
        <source>&amp;Second weekend day</source>
        <translation>اليوم الثاني من عطلة نهاية الأسبو&amp;ع</translation>
    </message>
    <message>
        <source>&amp;Automatically start Zorvell on Startup.</source>
        <translation>تشغيل Zorvell &amp;ذاتيًا عند بدء الجلسة.</translation>
    </message>
    <message>
        <source>Show wee&amp;k numbers</source>
        <translation>إظهار أرقام الأ&amp;سابيع</translation>
    </message>
    <message>
        <source>E&amp;nabled</source>
        <translation>ا&amp;ستخدام الملاحظات</translation>
    </message>
    <message>
        <source>Colo&amp;ur</source>
        <translation>اللو&amp;ن</translation>
    </message>
    <message>
        <source>S&amp;how alert when event is today</source>
        <translation>إظهار تنبي&amp;ه عند وجود ملاحظة لليوم</translation>
    </message>
    <message>
        <source>&amp;Delete events that are in the past</source>
        <translation>&amp;حذف الملاحظات الماضية</translation>
    </message>
    <message>
        <source>As a box</source>
        <translation>كنافذة</translation>
    </message>
    <message>
        <source>As a desktop notification</source>
        <translation>كإشعار على سطح المكتب</translation>
    </message>
    <message>
        <source>Alert st&amp;yle</source>
        <translation>نو&amp;ع التنبيه</translation>
    </message>
    <message>
        <source>Calenda&amp;r files</source>
        <translation>ملفات &amp;التقويم</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>ملفات التقويم</translation>
    </message>
    <message>
        <source>Add f&amp;ile...</source>
        <translation>إ&amp;ضافة ملف...</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>إزال&amp;ة</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>معا&amp;ينة</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>موا&amp;فق</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إل&amp;غاء</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (الرئيسية)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (غير متصلة)</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>ملفات iCalendar ‏(*.ics);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Calendar s&amp;hortcut</source>
        <translation>&amp;اختصار التقويم</translation>
    </message>
    <message>
        <source>Calendar shortcut</source>
        <translation>اختصار التقويم</translation>
    </message>
    <message>
        <source>Clea&amp;r</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>This desktop lets no program take a key: bind &quot;zorvell --focus&quot; to a key in its keyboard settings instead.</source>
        <translation>سطح المكتب هذا لا يسمح لأي برنامج بحجز مفتاح: اربط «‎zorvell --focus‏» بمفتاح في إعدادات لوحة المفاتيح فيه بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Press a key with Ctrl, Alt or Meta here to reach the calendar from any program.</source>
        <translation>اضغط هنا مفتاحًا مع Ctrl أو Alt أو Meta للوصول إلى التقويم من أي برنامج.</translation>
    </message>
    <message>
        <source>%1 gives the calendar the keyboard from any program.</source>
        <translation>%1 ينقل لوحة المفاتيح إلى التقويم من أي برنامج.</translation>
    </message>
    <message>
        <source>Another program already uses %1: choose another key.</source>
        <translation>برنامج آخر يستخدم %1 بالفعل: اختر مفتاحًا آخر.</translation>
    </message>
    <message>
        <source>No key of this keyboard types %1.</source>
        <translation>لا يوجد في لوحة المفاتيح هذه مفتاح يكتب %1.</translation>
    </message>
    <message>
        <source>%1 is typed in every program: add Ctrl, Alt or Meta.</source>
        <translation>%1 يُكتب في كل برنامج: أضف Ctrl أو Alt أو Meta.</translation>
    </message>
    <message>
        <source>Add fo&amp;lder...</source>
        <translation>إضافة &amp;دليل...</translation>
    </message>
    <message>
        <source>Add addre&amp;ss...</source>
        <translation>إضافة &amp;رابط...</translation>
    </message>
    <message>
        <source>Se&amp;t colour...</source>
        <translation>اختيار &amp;لون...</translation>
    </message>
    <message>
        <source>Display na&amp;me</source>
        <translation>الاسم المعر&amp;وض</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>الاسم المعروض</translation>
    </message>
    <message>
        <source>Calendar folder</source>
        <translation>مجلد التقويم</translation>
    </message>
    <message>
        <source>Calendar address</source>
        <translation>عنوان التقويم</translation>
    </message>
    <message>
        <source>The address of a published calendar (https:// or webcal://):</source>
        <translation>عنوان تقويم منشور (https://‎ أو webcal://‎):</translation>
    </message>
    <message>
        <source>“%1” cannot be added: %2</source>
        <translation>تعذّرت إضافة «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TolvaneGenUtils</name>
    <message>
        <source>Unknown OS</source>
        <translation>نظام تشغيل غير معروف</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> ك.ب</translation>
    </message>
</context>
<context>
    <name>XMLFiles</name>
    <message>
        <source>line %1, column %2 is not well-formed XML</source>
        <translation>السطر %L1، العمود %L2 ليس XML سليم البنية</translation>
    </message>
    <message>
        <source>line %1, column %2 nests elements more than %3 deep</source>
        <translation>في السطر %1، العمود %2 تتداخل العناصر بعمق يزيد على %3 مستويات</translation>
    </message>
    <message>
        <source>line %1, column %2 is not what this file holds</source>
        <translation>السطر %L1، العمود %L2 ليس مما يحويه هذا الملف</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The running Zorvell cannot be reached.</source>
        <translation>تعذّر الوصول إلى Zorvell الذي يعمل.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>There is already an instance of Zorvell running.</source>
        <translation>يعمل Zorvell بالفعل.</translation>
    </message>
    <message>
        <source>Zorvell is not running.</source>
        <translation>لا يعمل Zorvell حاليًا.</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>خطأ في التطبيق</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
</TS>
