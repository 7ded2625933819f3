#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "controls/ColourComboSel.h"
#include "controls/ColourDialog.h"
#include "controls/MessageBoxes.h"
#include "controls/XPanels.h"
#include "controls/XSpinEdits.h"
#include "core/Autostart.h"
#include "core/ZorvellGlobal.h"
#include "core/ZorvellSettings.h"
#include "dialogs/ZorvellPrefsFrm.h"
#include "dialogs/ZorvellPrefsFrmSync.h"
#include "tests/SettingNames.h"
#include "tests/dialogs/WidgetFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QStringList ThemeColourNames = {"HeaderFontColour", "DayNameColour",   "DayColour",
                                      "WeekendColour",    "EventColour",     "EventFontColour",
                                      "TodayColour",      "TodayFontColour", "InactiveDayColour"};

QList<TColor> ThemeColours(const TSimpleCalendarTheme& Theme)
{
    return {Theme.HeaderFontColour(), Theme.DayNameColour(),   Theme.DayColour(),
            Theme.WeekendColour(),    Theme.EventColour(),     Theme.EventFontColour(),
            Theme.TodayColour(),      Theme.TodayFontColour(), Theme.InactiveDayColour()};
}

} // namespace

class TestPrefsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void layoutAndSizing();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
    void everyControlHasANameAndAMnemonic();
    void listsSpeakTheirValue_data();
    void listsSpeakTheirValue();
    void rightBoxChecksLineUp_data();
    void rightBoxChecksLineUp();
    void areaCaptionsAndColourTargets_data();
    void areaCaptionsAndColourTargets();
    void todayTextFollowsTodayColour_data();
    void todayTextFollowsTodayColour();
    void pressOutsideTheCalendarIsIgnored();
    void loadsSavedWeekSettings();
    void positionFields_data();
    void positionFields();
    void unpluggedMonitorStaysChosen();
    void noteColourListAndCustomColours();
    void notesSwitchGreysOptions();
    void previewThenCancelRestoresSavedLook();
    void okWritesSettingsAndAutorun();
    void unreadableSettingsKeepDialogClosed();
    void weekNumbersWidenPreviewAndAreSaved();
    void calendarFilesAddedRemovedAndSaved();
    void calendarColourAndNameShownAndSaved();
    void calendarAddressChecked_data();
    void calendarAddressChecked();
    void alertStyleIsSaved();
    void focusShortcutShownAndSaved();
    void syncAccountSavedPasswordKeptApart();
    void syncAddressChecked_data();
    void syncAddressChecked();
    void syncNowAndStatus();
    void syncFindsAndMakesCalendars();

private:
    // Saves the settings Tweak makes of the defaults.
    void SaveSettingsWith(const std::function<void(TZorvellSettings&)>& Tweak);
    std::unique_ptr<TZorvellPrefsForm> OpenForm();
    // A point of the preview that answers Area, or nothing.
    std::optional<QPoint> PointOfArea(TZorvellPrefsForm& Form, Byte Area);

    QTemporaryDir FTemp;
    QString FFolder;
    std::unique_ptr<TTolvaneZorvellMainForm> FMain;
    int FDialogCalls = 0;
    TColor FDialogInitial = clNone;
    std::optional<TColor> FDialogAnswer;
};

void TestPrefsForm::initTestCase()
{
    QVERIFY(FTemp.isValid());
    qputenv("XDG_CONFIG_HOME", FTemp.filePath(QStringLiteral("config")).toUtf8());
    // No keyring, whatever the machine has: the sync password stays in memory.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + FTemp.filePath(QStringLiteral("no-bus")).toUtf8());
    // Tuesday 15 December 2026: the month starts on a Tuesday, so Monday 30
    // November is an inactive day, and Saturday 5 December a weekend day.
    SetCurrentDateSource([] { return EncodeDate(2026, 12, 15); });
    SetColourDialogAnswer([this](TColor Initial) {
        ++FDialogCalls;
        FDialogInitial = Initial;
        return FDialogAnswer;
    });
}

void TestPrefsForm::init()
{
    static int run = 0;
    FFolder = FTemp.filePath(QStringLiteral("run%1").arg(++run));
    QVERIFY(QDir().mkpath(FFolder));
    SetAppPath(FFolder);
    RemoveAutostartEntry();
    FDialogCalls = 0;
    FDialogInitial = clNone;
    FDialogAnswer.reset();
    FMain = std::make_unique<TTolvaneZorvellMainForm>();
}

void TestPrefsForm::cleanup()
{
    FMain.reset();
}

void TestPrefsForm::cleanupTestCase()
{
    SetColourDialogAnswer({});
    SetCurrentDateSource({});
}

void TestPrefsForm::SaveSettingsWith(const std::function<void(TZorvellSettings&)>& Tweak)
{
    TZorvellSettings settings;
    Tweak(settings);
    settings.Save(SettingsFileName());
}

std::unique_ptr<TZorvellPrefsForm> TestPrefsForm::OpenForm()
{
    auto form = FMain->CreatePrefsForm();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("Preferences not exposed");
    return form;
}

std::optional<QPoint> TestPrefsForm::PointOfArea(TZorvellPrefsForm& Form, Byte Area)
{
    const TSimpleCalendar& preview = *Form.PreviewCalendar;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            if (preview.GetAreaAt(x, y) == Area)
                return QPoint(x, y);
    return std::nullopt;
}

void TestPrefsForm::layoutAndSizing()
{
    auto form = OpenForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(form->MainPageControl->count(), 3);
    QCOMPARE(form->MainPageControl->tabText(0), QStringLiteral("&General"));
    QCOMPARE(form->MainPageControl->tabText(1), QStringLiteral("&Events"));
    QCOMPARE(form->MainPageControl->tabText(2), QStringLiteral("Synchroni&ze"));
    QCOMPARE(form->MainPageControl->currentWidget(), form->GenTabSheet);
    QCOMPARE(form->CalColrLabel->text(),
             QStringLiteral("Click on the Calendar &below to change the colour of an area."));
    QVERIFY(form->CalAreaLabel->text().isEmpty());
    QCOMPARE(form->AutoRunCBox->text(), QStringLiteral("&Automatically start Zorvell on Startup."));
    QCOMPARE(form->WeekNumbersCBox->text(), QStringLiteral("Show wee&k numbers"));
    QCOMPARE(form->AddCalendarFileButton->text(), QStringLiteral("Add f&ile..."));
    QCOMPARE(form->RemoveCalendarFileButton->text(), QStringLiteral("Remo&ve"));
    QCOMPARE(form->AddCalendarFolderButton->text(), QStringLiteral("Add fo&lder..."));
    QCOMPARE(form->AddCalendarAddressButton->text(), QStringLiteral("Add addre&ss..."));
    QVERIFY(!form->CalendarColourButton->isEnabled());
    QVERIFY(!form->CalendarNameEdit->isEnabled());
    QVERIFY(!form->WeekNumbersCBox->isChecked());
    QVERIFY(!form->PreviewCalendar->ShowWeekNumbers());
    QCOMPARE(form->EnableEventsCBox->text(), QStringLiteral("E&nabled"));
    QCOMPARE(form->ShowAlertCBox->text(), QStringLiteral("S&how alert when event is today"));
    QCOMPARE(form->DeletePastEventsCBox->text(),
             QStringLiteral("&Delete events that are in the past"));
    QVERIFY(form->OKButton->isDefault());
    QVERIFY(!form->SettingsChanged);

    // Tab goes Preview, OK, Cancel along the buttons.
    QCOMPARE(form->PreviewButton->nextInFocusChain(), form->OKButton);
    QCOMPARE(form->OKButton->nextInFocusChain(), form->CancelButton);
    // The preview shows the main calendar's month, with today marked.
    QCOMPARE(form->PreviewCalendar->Date(), FMain->MainCalendar->Date());
    QCOMPARE(form->PreviewCalendar->Today(), FMain->MainCalendar->Today());

    // Monday to Sunday in the user's language, whatever the locale's first day.
    QStringList days;
    for (int day = 1; day <= 7; ++day)
        days << QLocale::system().dayName(day, QLocale::LongFormat);
    for (TAdvancedComboBox* list :
         {form->FirstDayOfWeekCBox, form->FirstWeekendDayCBox, form->SecondWeekendDayCBox}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, days);
    }

    const QSize expected = QSize(form->PreviewCalendar->PreferredWidth() + 170,
                                 form->PreviewCalendar->PreferredHeight() + 320)
                               .expandedTo(form->minimumSize());
    QCOMPARE(form->size(), expected);
    QVERIFY(form->width() >= 327 && form->height() >= 480);
    // The preview gets at least the room it asks for.
    QVERIFY(form->CalPanel->rect().contains(form->PreviewCalendar->geometry()));
    QVERIFY(form->PreviewCalendar->width() >= form->PreviewCalendar->PreferredWidth());
    QVERIFY(form->PreviewCalendar->height() >= form->PreviewCalendar->PreferredHeight());

    QCOMPARE(ClippedTexts(*form), QString());
    SaveArtefact(*form, QStringLiteral("prefs-general.png"));
    form->MainPageControl->setCurrentWidget(form->EventsTabSheet);
    QCOMPARE(ClippedTexts(*form), QString());
    SaveArtefact(*form, QStringLiteral("prefs-events.png"));
    form->MainPageControl->setCurrentWidget(form->SyncTabSheet);
    QCOMPARE(ClippedTexts(*form), QString());
    SaveArtefact(*form, QStringLiteral("prefs-sync.png"));
}

void TestPrefsForm::fitsInEveryLanguage_data()
{
    AddLanguageRows();
}

void TestPrefsForm::fitsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(qreal, fontFactor);
    const TLanguageRow row(language, fontFactor);
    QVERIFY(row.CatalogueLoaded());
    auto form = OpenForm();
    QCOMPARE(ClippedTexts(*form), QString());
    QVERIFY(form->PreviewCalendar->width() >= form->PreviewCalendar->PreferredWidth());
    QVERIFY(form->PreviewCalendar->height() >= form->PreviewCalendar->PreferredHeight());
    QVERIFY(form->CalPanel->rect().contains(form->PreviewCalendar->geometry()));
    SaveArtefact(*form, QStringLiteral("prefs-general-%1-%2.png").arg(language).arg(fontFactor));
    form->MainPageControl->setCurrentWidget(form->EventsTabSheet);
    QCOMPARE(ClippedTexts(*form), QString());
    SaveArtefact(*form, QStringLiteral("prefs-events-%1-%2.png").arg(language).arg(fontFactor));
    form->MainPageControl->setCurrentWidget(form->SyncTabSheet);
    QCOMPARE(ClippedTexts(*form), QString());
    SaveArtefact(*form, QStringLiteral("prefs-sync-%1-%2.png").arg(language).arg(fontFactor));
    // Each mnemonic is one of its own among those active together, typed with Alt alone.
    QStringList unreachable;
    for (const QStringList& letters : MnemonicLettersByPage(*form, *form->MainPageControl))
        for (const QString& letter : letters)
            if (letter.isEmpty() || !TypedWithAlt(letter, language) || letters.count(letter) > 1)
                unreachable << letter;
    QCOMPARE(unreachable, QStringList());
}

void TestPrefsForm::everyControlHasANameAndAMnemonic()
{
    auto form = OpenForm();
    QStringList unnamed;
    int controls = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // What Tab or a click can reach is a control, except the parts of one
        // (a field's text, a list's drop-down, the page tabs' scroll buttons) and
        // the page control, whose tabs are reached by their mnemonics.
        QWidget* parent = widget->parentWidget();
        if (widget->focusPolicy() == Qt::NoFocus || widget->window() != form.get() ||
            qobject_cast<QTabWidget*>(widget) || qobject_cast<QTabBar*>(widget) ||
            qobject_cast<QTabBar*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(control);
        ++controls;
        const QString name = control->text(QAccessible::Name);
        // Qt's interface of a list view answers every text with its name, so its
        // value says nothing there.
        const bool valueIsName = qobject_cast<QAbstractItemView*>(widget) != nullptr;
        if (name.isEmpty() || (!valueIsName && name == control->text(QAccessible::Value)))
            unnamed << QStringLiteral("%1 (%2: \"%3\")")
                           .arg(widget->metaObject()->className(), widget->objectName(), name);
    }
    QCOMPARE(unnamed.join(QLatin1Char('\n')), QString());
    // Twelve buttons, five check boxes, seven lists, six fields, the key chooser and its
    // field, the list of calendar files and the preview.
    QCOMPARE(controls, 34);

    const auto nameOf = [](QWidget* Widget) {
        return QAccessible::queryAccessibleInterface(Widget)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(form->XPosSpinEdit), QStringLiteral("Left"));
    QCOMPARE(nameOf(form->YPosSpinEdit), QStringLiteral("Top"));
    QCOMPARE(nameOf(form->PreviewCalendar),
             QStringLiteral("Calendar preview: click an area to change its colour"));
    QCOMPARE(nameOf(form->FirstDayOfWeekCBox), QStringLiteral("First day of week"));
    QCOMPARE(nameOf(form->SecondWeekendDayCBox), QStringLiteral("Second weekend day"));
    QCOMPARE(nameOf(form->EventColourCombo), QStringLiteral("Colour"));
    QCOMPARE(nameOf(form->MonitorCBox), QStringLiteral("Monitor"));
    QCOMPARE(nameOf(form->AlertStyleCBox), QStringLiteral("Alert style"));
    QCOMPARE(nameOf(form->CalendarFilesList), QStringLiteral("Calendar files"));
    QCOMPARE(nameOf(form->CalendarNameEdit), QStringLiteral("Display name"));
    QCOMPARE(nameOf(form->SyncPanel->UrlEdit), QStringLiteral("Server URL"));
    QCOMPARE(nameOf(form->SyncPanel->UserEdit), QStringLiteral("User name"));
    QCOMPARE(nameOf(form->SyncPanel->PasswordEdit), QStringLiteral("Password"));
    QCOMPARE(nameOf(form->SyncPanel->CalendarCombo), QStringLiteral("Calendar"));
    QCOMPARE(nameOf(form->FocusKeyEdit->findChild<QLineEdit*>()),
             QStringLiteral("Calendar shortcut"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(form->FirstWeekendDayCBox)->text(QAccessible::Value),
        form->FirstWeekendDayCBox->currentText());

    // Every label, check box and button carries a mnemonic. The page tabs and the buttons
    // below are there on every page, so no two of those and one page's controls share a
    // letter; the mnemonics of a page that is not shown are not active.
    const QList<QStringList> pages = MnemonicLettersByPage(*form, *form->MainPageControl);
    QCOMPARE(pages.size(), 3);
    int letters = 0;
    for (const QStringList& shown : pages) {
        QVERIFY(!shown.contains(QString()));
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        letters += shown.size();
    }
    // Six always there (the three tabs and three buttons), counted once per page above.
    QCOMPARE(letters - 2 * 6, 35);

    // The mnemonic of a list's label takes the focus to the list.
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_W, Qt::AltModifier);
    QVERIFY(form->FirstWeekendDayCBox->hasFocus());
    // The position fields have visible labels of their own.
    QTest::keyClick(form.get(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(form->YPosSpinEdit->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
    QVERIFY(form->XPosSpinEdit->hasFocus());
    // The key chooser is off here, with no X11 to grab a key from.
    form->FocusKeyEdit->setEnabled(true);
    QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
    QVERIFY(form->FocusKeyEdit->hasFocus());
    // One letter on two pages reaches the control of the page shown.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(form->MainPageControl->currentWidget(), form->SyncTabSheet);
    QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
    QVERIFY(form->SyncPanel->UrlEdit->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_W, Qt::AltModifier);
    QVERIFY(form->SyncPanel->PasswordEdit->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
    QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
    QVERIFY(form->EventColourCombo->hasFocus());
}

void TestPrefsForm::listsSpeakTheirValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("monitor") << "Monitor" << int(Qt::Key_Up);
    QTest::newRow("first day") << "First day of week" << int(Qt::Key_Down);
    QTest::newRow("first weekend day") << "First weekend day" << int(Qt::Key_Up);
    QTest::newRow("second weekend day") << "Second weekend day" << int(Qt::Key_Up);
    QTest::newRow("colour") << "Colour" << int(Qt::Key_Down);
    QTest::newRow("alert style") << "Alert style" << int(Qt::Key_Down);
}

void TestPrefsForm::listsSpeakTheirValue()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    // A monitor that is not plugged in gives the monitor list a second item.
    SaveSettingsWith(
        [](TZorvellSettings& Settings) { Settings.Monitor = QStringLiteral("HDMI-9"); });
    auto form = OpenForm();
    QComboBox* list = nullptr;
    for (QComboBox* candidate : form->findChildren<QComboBox*>())
        if (QAccessible::queryAccessibleInterface(candidate)->text(QAccessible::Name) == name)
            list = candidate;
    QVERIFY(list);
    for (QWidget* page : {form->GenTabSheet, form->EventsTabSheet})
        if (page->isAncestorOf(list))
            form->MainPageControl->setCurrentWidget(page);
    list->setFocus();
    const int before = list->currentIndex();

    QTest::keyClick(list, Qt::Key(key));
    QVERIFY(list->currentIndex() != before);

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(box->text(QAccessible::Name), name);
    QCOMPARE(box->text(QAccessible::Value), list->currentText());
    QAccessibleValueInterface* value = box->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), list->currentIndex());
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), list->count() - 1);
    // Where no list selection can be read, the box's own text is the item.
    QAccessibleTextInterface* text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), list->currentText());

    // The closed box's list has the current item, and only that, selected: a screen
    // reader reads the value from there.
    QAccessibleInterface* rows = box->child(0);
    QVERIFY(rows && rows->tableInterface());
    const QList<QAccessibleInterface*> selected = rows->tableInterface()->selectedCells();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.constFirst()->text(QAccessible::Name), list->currentText());
}

void TestPrefsForm::rightBoxChecksLineUp_data()
{
    QTest::addColumn<qreal>("fontFactor");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("larger font") << 1.6;
}

void TestPrefsForm::rightBoxChecksLineUp()
{
    QFETCH(qreal, fontFactor);
    const auto restoreFont = LargerApplicationFont(fontFactor);
    auto form = OpenForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    // The caption says its one sentence on one line.
    QVERIFY(!form->CalColrLabel->wordWrap());
    QVERIFY(form->CalColrLabel->width() >= form->CalColrLabel->sizeHint().width());

    // The three check boxes on the two pages: boxes at one x, and their texts
    // drawn from one x, whatever their lengths.
    QList<int> boxes;
    QList<int> texts;
    for (QCheckBox* check : {form->AutoRunCBox, form->ShowAlertCBox, form->DeletePastEventsCBox}) {
        form->MainPageControl->setCurrentWidget(check == form->AutoRunCBox ? form->GenTabSheet
                                                                           : form->EventsTabSheet);
        boxes << check->mapTo(form.get(), QPoint(check->width(), 0)).x();
        const QImage picture = check->grab().toImage();
        int first = picture.width();
        for (int x = 0; x < picture.width() / 2 && first == picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixelColor(x, y).lightness() < 110) {
                    first = x;
                    break;
                }
        texts << check->mapTo(form.get(), QPoint(first, 0)).x();
    }
    QCOMPARE(boxes.at(1), boxes.at(0));
    QCOMPARE(boxes.at(2), boxes.at(0));
    // A click on the start of the shortest text toggles its box, as on any check box.
    QCheckBox* shortest = form->ShowAlertCBox;
    const bool wasChecked = shortest->isChecked();
    QTest::mouseClick(shortest, Qt::LeftButton, {}, QPoint(3, shortest->height() / 2));
    QCOMPARE(shortest->isChecked(), !wasChecked);
    // Glyphs differ by a pixel in how far they stand from their origin.
    for (const int x : texts)
        QVERIFY2(qAbs(x - texts.at(0)) <= 2, qPrintable(QStringLiteral("texts start at %1, %2, %3")
                                                            .arg(texts.at(0))
                                                            .arg(texts.at(1))
                                                            .arg(texts.at(2))));
}

void TestPrefsForm::areaCaptionsAndColourTargets_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("header, right button") << int(AreaHeader) << "Header"
                                          << "HeaderFontColour" << Qt::RightButton;
    QTest::newRow("day names") << int(AreaDayNames) << "Day Names"
                               << "DayNameColour" << Qt::LeftButton;
    QTest::newRow("today") << int(AreaToday) << "Today"
                           << "TodayColour" << Qt::LeftButton;
    QTest::newRow("days, middle button") << int(AreaDay) << "Days"
                                         << "DayColour" << Qt::MiddleButton;
    QTest::newRow("inactive days") << int(AreaInactiveDay) << "Inactive Days"
                                   << "InactiveDayColour" << Qt::LeftButton;
    QTest::newRow("weekend days") << int(AreaWeekend) << "Weekend Days"
                                  << "WeekendColour" << Qt::LeftButton;
}

void TestPrefsForm::areaCaptionsAndColourTargets()
{
    QFETCH(int, area);
    QFETCH(QString, caption);
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);

    auto form = OpenForm();
    const std::optional<QPoint> point = PointOfArea(*form, Byte(area));
    QVERIFY(point.has_value());

    QTest::mouseMove(form->PreviewCalendar, *point);
    QTRY_COMPARE(form->CalAreaLabel->text(), caption);

    TSimpleCalendarTheme& theme = *form->PreviewCalendar->Theme();
    const int targetIndex = ThemeColourNames.indexOf(target);
    QList<TColor> expected = ThemeColours(theme);

    // Cancelled: nothing changes, but the dialog started from the area's colour.
    FDialogAnswer.reset();
    QTest::mousePress(form->PreviewCalendar, button, {}, *point);
    QTest::mouseRelease(form->PreviewCalendar, button, {}, *point);
    QCOMPARE(FDialogCalls, 1);
    QCOMPARE(FDialogInitial, expected[targetIndex]);
    QCOMPARE(ThemeColours(theme), expected);

    // Confirmed: only the area's colour changes (and today's text with today).
    FDialogAnswer = RGBToColor(0x12, 0x34, 0x56);
    QTest::mousePress(form->PreviewCalendar, button, {}, *point);
    QTest::mouseRelease(form->PreviewCalendar, button, {}, *point);
    QCOMPARE(FDialogCalls, 2);
    expected[targetIndex] = *FDialogAnswer;
    if (area == AreaToday)
        expected[ThemeColourNames.indexOf("TodayFontColour")] = clWhite;
    QCOMPARE(ThemeColours(theme), expected);
    // The main calendar is not touched until Preview or OK.
    QCOMPARE(FMain->MainCalendar->Theme()->HeaderFontColour(), clWhite);

    // The keyboard reaches the same colour: the menu key on the preview lists the areas.
    FDialogAnswer = RGBToColor(0x65, 0x43, 0x21);
    QStringList listed;
    QString chosenAtOpen;
    QTimer::singleShot(0, form.get(), [&listed, &chosenAtOpen, caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (menu->activeAction())
            chosenAtOpen = menu->activeAction()->text();
        for (QAction* item : menu->actions()) {
            listed << item->text();
            if (item->text() == caption)
                menu->setActiveAction(item);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(form->PreviewCalendar, Qt::Key_Menu);
    QCOMPARE(listed, (QStringList{"Header", "Day Names", "Today", "Days", "Inactive Days",
                                  "Weekend Days"}));
    QCOMPARE(chosenAtOpen, QStringLiteral("Header"));
    QCOMPARE(FDialogCalls, 3);
    expected[targetIndex] = *FDialogAnswer;
    QCOMPARE(ThemeColours(theme), expected);

    form->PreviewCalendarMouseLeave(form->PreviewCalendar);
    QVERIFY(form->CalAreaLabel->text().isEmpty());
}

void TestPrefsForm::todayTextFollowsTodayColour_data()
{
    QTest::addColumn<TColor>("today");
    QTest::addColumn<TColor>("text");
    QTest::newRow("navy") << clNavy << clWhite;
    QTest::newRow("yellow") << clYellow << clBlack;
    QTest::newRow("aqua") << clAqua << clBlack;
}

void TestPrefsForm::todayTextFollowsTodayColour()
{
    QFETCH(TColor, today);
    QFETCH(TColor, text);
    auto form = OpenForm();
    const std::optional<QPoint> point = PointOfArea(*form, AreaToday);
    QVERIFY(point.has_value());
    FDialogAnswer = today;
    QTest::mouseClick(form->PreviewCalendar, Qt::LeftButton, {}, *point);
    QCOMPARE(form->PreviewCalendar->Theme()->TodayColour(), today);
    QCOMPARE(form->PreviewCalendar->Theme()->TodayFontColour(), text);
}

void TestPrefsForm::pressOutsideTheCalendarIsIgnored()
{
    auto form = OpenForm();
    FDialogAnswer = clRed;
    const QList<TColor> before = ThemeColours(*form->PreviewCalendar->Theme());
    form->PreviewCalendarMouseDown(form->PreviewCalendar, Qt::LeftButton, -5, -5);
    QCOMPARE(FDialogCalls, 0);
    QCOMPARE(ThemeColours(*form->PreviewCalendar->Theme()), before);
    form->PreviewCalendarMouseMove(form->PreviewCalendar, -5, -5);
    QVERIFY(form->CalAreaLabel->text().isEmpty());
}

void TestPrefsForm::loadsSavedWeekSettings()
{
    SaveSettingsWith([](TZorvellSettings& Settings) {
        Settings.Calendar.FirstDayOfWeek = 3;
        Settings.Calendar.WeekendDay1 = 5;
        Settings.Calendar.WeekendDay2 = 5;
    });
    const Byte mainFirstDay = FMain->MainCalendar->FirstDayOfWeek();
    auto form = OpenForm();
    QCOMPARE(form->FirstDayOfWeekCBox->ItemIndex(), 2);
    QCOMPARE(form->FirstDayOfWeekCBox->currentText(),
             QLocale::system().dayName(3, QLocale::LongFormat));
    // Both weekend lists may name the same day.
    QCOMPARE(form->FirstWeekendDayCBox->ItemIndex(), 4);
    QCOMPARE(form->SecondWeekendDayCBox->ItemIndex(), 4);

    // A choice in a list goes to the preview only.
    form->FirstDayOfWeekCBox->setFocus();
    QTest::keyClick(form->FirstDayOfWeekCBox, Qt::Key_Down);
    QCOMPARE(form->PreviewCalendar->FirstDayOfWeek(), Byte(4));
    QTest::keyClick(form->SecondWeekendDayCBox, Qt::Key_Down);
    QCOMPARE(form->PreviewCalendar->WeekendDay2(), Byte(6));
    QTest::keyClick(form->FirstWeekendDayCBox, Qt::Key_Up);
    QCOMPARE(form->PreviewCalendar->WeekendDay1(), Byte(4));
    QCOMPARE(FMain->MainCalendar->FirstDayOfWeek(), mainFirstDay);
}

void TestPrefsForm::positionFields_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<bool>("xAtRight");
    QTest::addColumn<bool>("yAtBottom");
    QTest::addColumn<QPoint>("shown");

    QTest::newRow("default place") << QPoint(-1, -1) << false << false << QPoint(-1, -1);
    QTest::newRow("inside") << QPoint(0, 40) << false << false << QPoint(0, 40);
    QTest::newRow("beyond the right edge") << QPoint(50000, 40) << true << false << QPoint(0, 40);
    QTest::newRow("beyond the bottom, below -1")
        << QPoint(-7, 50000) << false << true << QPoint(-1, 0);
}

void TestPrefsForm::positionFields()
{
    QFETCH(QPoint, saved);
    QFETCH(bool, xAtRight);
    QFETCH(bool, yAtBottom);
    QFETCH(QPoint, shown);

    SaveSettingsWith([saved](TZorvellSettings& Settings) { Settings.Position = saved; });
    FMain = std::make_unique<TTolvaneZorvellMainForm>();
    auto form = OpenForm();
    const TRect& area = FMain->WorkArea();
    QCOMPARE(form->XPosSpinEdit->MinValue(), -1);
    QCOMPARE(form->XPosSpinEdit->MaxValue(), area.Right);
    QCOMPARE(form->YPosSpinEdit->MinValue(), -1);
    QCOMPARE(form->YPosSpinEdit->MaxValue(), area.Bottom);
    QCOMPARE(form->XPosSpinEdit->Value(), xAtRight ? area.Right : shown.x());
    QCOMPARE(form->YPosSpinEdit->Value(), yAtBottom ? area.Bottom : shown.y());
}

void TestPrefsForm::unpluggedMonitorStaysChosen()
{
    const auto savedMonitor = [] { return TZorvellSettings::Load(SettingsFileName()).Monitor; };
    SaveSettingsWith([](TZorvellSettings& Settings) {
        Settings.Position = QPoint(5, 6);
        Settings.Monitor = QStringLiteral("HDMI-9");
    });
    auto form = OpenForm();
    const QComboBox& list = *form->MonitorCBox;
    // The primary monitor first, then the others, then the one that is not there.
    QCOMPARE(list.count(), QGuiApplication::screens().size() + 1);
    QCOMPARE(list.itemData(0).toString(), QString());
    QCOMPARE(list.currentData().toString(), QStringLiteral("HDMI-9"));
    QVERIFY(list.currentText().contains(QStringLiteral("not connected")));
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QCOMPARE(savedMonitor(), QStringLiteral("HDMI-9"));

    form = OpenForm();
    form->MonitorCBox->setCurrentIndex(0);
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QCOMPARE(savedMonitor(), QString());
}

void TestPrefsForm::noteColourListAndCustomColours()
{
    const TColor saved = RGBToColor(10, 20, 30);
    SaveSettingsWith([saved](TZorvellSettings& Settings) {
        Settings.Calendar.EventColour = saved;
        Settings.Calendar.EventFontColour = clYellow;
    });
    auto form = OpenForm();
    TColourComboSel& combo = *form->EventColourCombo;
    const TSimpleCalendarTheme& theme = *form->PreviewCalendar->Theme();

    // Fourteen colours, the saved one as "Custom", then the chooser.
    QCOMPARE(combo.count(), 16);
    QCOMPARE(combo.itemText(0), QStringLiteral("Black"));
    QCOMPARE(combo.ItemColour(7), clNavy);
    QCOMPARE(combo.itemText(13), QStringLiteral("White"));
    QCOMPARE(combo.itemText(14), QStringLiteral("Custom"));
    QCOMPARE(combo.itemText(15), QStringLiteral("Choose Custom..."));
    QCOMPARE(combo.ItemIndex(), 14);
    QCOMPARE(combo.CurrentColour(), saved);
    // Loading fires no change: the saved note text colour stays as it was.
    QCOMPARE(theme.EventFontColour(), clYellow);

    auto pickChooser = [&] {
        combo.SetItemIndex(14);
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Down);
    };

    // A colour already listed selects that item; nothing is added or recoloured.
    FDialogAnswer = clNavy;
    pickChooser();
    QCOMPARE(FDialogInitial, saved);
    QCOMPARE(combo.count(), 16);
    QCOMPARE(combo.ItemIndex(), 7);
    QCOMPARE(combo.ItemColour(14), saved);
    QCOMPARE(theme.EventColour(), clNavy);
    QCOMPARE(theme.EventFontColour(), clWhite);

    // A new colour goes into the one "Custom" item.
    const TColor fresh = RGBToColor(200, 210, 50);
    FDialogAnswer = fresh;
    pickChooser();
    QCOMPARE(combo.count(), 16);
    QCOMPARE(combo.ItemIndex(), 14);
    QCOMPARE(combo.ItemColour(14), fresh);
    QCOMPARE(theme.EventColour(), fresh);
    QCOMPARE(theme.EventFontColour(), clBlack);

    // Cancelled: the item above the chooser is selected and applied.
    combo.SetItemIndex(2);
    FDialogAnswer.reset();
    pickChooser();
    QCOMPARE(combo.ItemIndex(), 14);
    QCOMPARE(theme.EventColour(), fresh);

    // An ordinary pick.
    combo.SetItemIndex(1);
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(theme.EventColour(), clRed);
    QCOMPARE(theme.EventFontColour(), clBlack);
}

void TestPrefsForm::notesSwitchGreysOptions()
{
    auto form = OpenForm();
    QVERIFY(form->EnableEventsCBox->isChecked());
    QVERIFY(form->PreviewCalendar->Events()->Enabled());
    form->MainPageControl->setCurrentWidget(form->EventsTabSheet);

    QTest::mouseClick(form->EnableEventsCBox, Qt::LeftButton);
    QVERIFY(!form->PreviewCalendar->Events()->Enabled());
    for (QWidget* option :
         std::initializer_list<QWidget*>{form->EventColourCombo, form->EventColourLabel,
                                         form->ShowAlertCBox, form->DeletePastEventsCBox})
        QVERIFY(!option->isEnabled());
    SaveArtefact(*form, QStringLiteral("prefs-events-disabled.png"));

    QTest::mouseClick(form->EnableEventsCBox, Qt::LeftButton);
    QVERIFY(form->PreviewCalendar->Events()->Enabled());
    QVERIFY(form->EventColourCombo->isEnabled());
    QVERIFY(form->ShowAlertCBox->isEnabled());
}

void TestPrefsForm::previewThenCancelRestoresSavedLook()
{
    TSimpleCalendar& main = *FMain->MainCalendar;
    const QList<TColor> savedLook = ThemeColours(*main.Theme());
    bool checked = false;

    QTimer::singleShot(0, this, [&] {
        auto* form = qobject_cast<TZorvellPrefsForm*>(QApplication::activeModalWidget());
        QVERIFY(form);
        const auto closeForm = qScopeGuard([form] { form->reject(); });
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const std::optional<QPoint> header = PointOfArea(*form, AreaHeader);
        QVERIFY(header.has_value());
        FDialogAnswer = clYellow;
        QTest::mouseClick(form->PreviewCalendar, Qt::LeftButton, {}, *header);
        form->FirstDayOfWeekCBox->setFocus();
        QTest::keyClick(form->FirstDayOfWeekCBox, Qt::Key_Down);
        form->XPosSpinEdit->SetValue(0);
        form->YPosSpinEdit->SetValue(0);

        QTest::mouseClick(form->PreviewButton, Qt::LeftButton);
        QVERIFY(form->SettingsChanged);
        QVERIFY(form->isVisible());
        QCOMPARE(main.Theme()->HeaderFontColour(), clYellow);
        QCOMPARE(main.FirstDayOfWeek(), Byte(2));
        QCOMPARE(FMain->pos(), QPoint(0, 0));

        QTest::mouseClick(form->CancelButton, Qt::LeftButton);
        checked = true;
    });
    FMain->PrefsActionExecute();
    QVERIFY(checked);
    QCOMPARE(ThemeColours(*main.Theme()), savedLook);
    QCOMPARE(main.FirstDayOfWeek(), Byte(1));
    QCOMPARE(FMain->pos(),
             QPoint(FMain->WorkArea().Right - main.width() - 10, FMain->WorkArea().Top));
    QVERIFY(!QFile::exists(SettingsFileName()));

    // Opening again shows the saved settings, not the previewed ones.
    checked = false;
    QTimer::singleShot(0, this, [&] {
        auto* form = qobject_cast<TZorvellPrefsForm*>(QApplication::activeModalWidget());
        QVERIFY(form);
        const auto closeForm = qScopeGuard([form] { form->reject(); });
        QCOMPARE(form->PreviewCalendar->Theme()->HeaderFontColour(), clWhite);
        QCOMPARE(form->FirstDayOfWeekCBox->ItemIndex(), 0);
        QTest::keyClick(form, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->SettingsChanged);
        checked = true;
    });
    FMain->PrefsActionExecute();
    QVERIFY(checked);
}

void TestPrefsForm::okWritesSettingsAndAutorun()
{
    auto form = OpenForm();
    const std::optional<QPoint> header = PointOfArea(*form, AreaHeader);
    QVERIFY(header.has_value());
    FDialogAnswer = clFuchsia;
    QTest::mouseClick(form->PreviewCalendar, Qt::LeftButton, {}, *header);
    form->FirstDayOfWeekCBox->SetItemIndex(6);
    form->FirstDayOfWeekCBoxChange(form->FirstDayOfWeekCBox);
    form->FirstWeekendDayCBox->SetItemIndex(4);
    form->FirstWeekendDayCBoxChange(form->FirstWeekendDayCBox);
    form->XPosSpinEdit->SetValue(12);
    form->YPosSpinEdit->SetValue(34);
    form->AutoRunCBox->setChecked(true);

    // Options on the "Events" page are saved even while notes are switched off.
    form->ShowAlertCBox->setChecked(true);
    form->DeletePastEventsCBox->setChecked(true);
    form->EventColourCombo->SetItemIndex(8);
    form->EventColourComboChange(form->EventColourCombo);
    form->EnableEventsCBox->setChecked(false);

    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QVERIFY(form->SettingsChanged);

    QFile file(SettingsFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // All seventeen values, in the order of the file.
    qsizetype at = 0;
    for (const char* name : SettingNames) {
        at = text.indexOf(QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>'), at);
        QVERIFY2(at >= 0, name);
    }
    // Then the calendar's monitor: the first in the list, the primary one, is saved
    // as an empty name.
    QVERIFY(text.indexOf(QStringLiteral("<Monitor"), at) > at);
    QCOMPARE(form->MonitorCBox->currentIndex(), 0);

    const TZorvellSettings reloaded = TZorvellSettings::Load(SettingsFileName());
    QVERIFY(reloaded.Monitor.isEmpty());
    QCOMPARE(reloaded.Position, QPoint(12, 34));
    QVERIFY(reloaded.ShowEventAlerts);
    QVERIFY(reloaded.DeletePastEvents);
    QVERIFY(!reloaded.Calendar.EnableEvents);
    QCOMPARE(reloaded.Calendar.FirstDayOfWeek, Byte(7));
    QCOMPARE(reloaded.Calendar.WeekendDay1, Byte(5));
    QCOMPARE(reloaded.Calendar.WeekendDay2, Byte(7));
    QCOMPARE(reloaded.Calendar.HeaderFontColour, clFuchsia);
    QCOMPARE(reloaded.Calendar.EventColour, clBlue);
    QCOMPARE(reloaded.Calendar.EventFontColour, clWhite);
    QCOMPARE(reloaded.Calendar.WeekendColour, clBlue);

    QVERIFY(AutostartEntryExists());
    QVERIFY(
        QFile::exists(FTemp.filePath(QStringLiteral("config/autostart/TolvaneZorvell.desktop"))));

    // Opening again and clearing the box removes the entry.
    form = OpenForm();
    QVERIFY(form->AutoRunCBox->isChecked());
    form->AutoRunCBox->setChecked(false);
    QTest::keyClick(form.get(), Qt::Key_Return);
    QVERIFY(!form->isVisible());
    QVERIFY(!AutostartEntryExists());
}

void TestPrefsForm::unreadableSettingsKeepDialogClosed()
{
    QFile file(SettingsFileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Settings><Zorvell>");
    file.close();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FMain->CreatePrefsForm());
}

void TestPrefsForm::weekNumbersWidenPreviewAndAreSaved()
{
    auto form = OpenForm();
    TSimpleCalendar& preview = *form->PreviewCalendar;
    const int plainWidth = preview.PreferredWidth();
    form->WeekNumbersCBox->setChecked(true);
    QVERIFY(preview.ShowWeekNumbers());
    QVERIFY(preview.PreferredWidth() > plainWidth);
    QTRY_VERIFY(preview.width() >= preview.PreferredWidth());
    QVERIFY(form->CalPanel->rect().contains(preview.geometry()));
    QCOMPARE(ClippedTexts(*form), QString());
    SaveArtefact(*form, QStringLiteral("prefs-general-week-numbers.png"));

    // A click on the week numbers picks the weekday names' colour they are drawn in.
    const QPoint weekColumn(preview.CalendarRect().left() + 1,
                            preview.Cells(1, 3).Rect.center().y());
    FDialogAnswer = clYellow;
    QTest::mouseClick(&preview, Qt::LeftButton, {}, weekColumn);
    QCOMPARE(preview.Theme()->DayNameColour(), clYellow);

    QTest::mouseClick(form->PreviewButton, Qt::LeftButton);
    QVERIFY(FMain->MainCalendar->ShowWeekNumbers());
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QVERIFY(TZorvellSettings::Load(SettingsFileName()).Calendar.ShowWeekNumbers);

    form = OpenForm();
    QVERIFY(form->WeekNumbersCBox->isChecked());
    QVERIFY(form->PreviewCalendar->ShowWeekNumbers());
    QVERIFY(form->PreviewCalendar->width() >= form->PreviewCalendar->PreferredWidth());
}

void TestPrefsForm::calendarFilesAddedRemovedAndSaved()
{
    const QString holidays = FFolder + QStringLiteral("/holidays.ics");
    const QString birthdays = FFolder + QStringLiteral("/birthdays.ics");
    auto form = OpenForm();
    QCOMPARE(form->CalendarFilesList->count(), 0);
    QVERIFY(!form->RemoveCalendarFileButton->isEnabled());
    form->AddCalendarFiles({holidays, birthdays, holidays});
    QCOMPARE(form->CalendarFilesList->count(), 2);
    QCOMPARE(form->PreviewCalendar->ReadOnlyCalendars()->Files(),
             QStringList({holidays, birthdays}));

    form->CalendarFilesList->setCurrentRow(0);
    QVERIFY(form->RemoveCalendarFileButton->isEnabled());
    QTest::mouseClick(form->RemoveCalendarFileButton, Qt::LeftButton);
    QCOMPARE(form->PreviewCalendar->ReadOnlyCalendars()->Files(), QStringList({birthdays}));

    QTest::mouseClick(form->PreviewButton, Qt::LeftButton);
    QCOMPARE(FMain->MainCalendar->ReadOnlyCalendars()->Files(), QStringList({birthdays}));
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QCOMPARE(TZorvellSettings::Load(SettingsFileName()).Calendar.CalendarFiles,
             QStringList({birthdays}));

    form = OpenForm();
    QCOMPARE(form->CalendarFilesList->count(), 1);
    QCOMPARE(form->CalendarFilesList->item(0)->text(), birthdays);
}

// The colour and name of the one calendar selected: live in the preview, on the
// calendar by Preview, in the file by OK, and gone with the calendar.
void TestPrefsForm::calendarColourAndNameShownAndSaved()
{
    const QString holidays = FFolder + QStringLiteral("/holidays.ics");
    const QString team = QStringLiteral("webcal://example.org/team.ics");
    auto form = OpenForm();
    form->AddCalendarFiles({holidays, team});
    form->CalendarFilesList->selectAll();
    QVERIFY(!form->CalendarColourButton->isEnabled());
    form->CalendarFilesList->clearSelection();
    form->CalendarFilesList->setCurrentRow(1);
    QVERIFY(form->CalendarColourButton->isEnabled());
    QVERIFY(form->CalendarNameEdit->text().isEmpty());

    FDialogAnswer = clPurple;
    QTest::mouseClick(form->CalendarColourButton, Qt::LeftButton);
    QCOMPARE(FDialogCalls, 1);
    // It starts from the colour the days have now: the weekend colour.
    QCOMPARE(FDialogInitial, form->PreviewCalendar->Theme()->WeekendColour());
    QTest::keyClicks(form->CalendarNameEdit, QStringLiteral(" Team "));
    const QMap<QString, TCalendarLook> looks{{team, {clPurple, QStringLiteral("Team")}}};
    QCOMPARE(form->PreviewCalendar->CalendarLooks(), looks);
    // Another selection shows its own look, and a cancelled dialog changes nothing.
    form->CalendarFilesList->setCurrentRow(0);
    QVERIFY(form->CalendarNameEdit->text().isEmpty());
    FDialogAnswer.reset();
    QTest::mouseClick(form->CalendarColourButton, Qt::LeftButton);
    QCOMPARE(form->PreviewCalendar->CalendarLooks(), looks);

    QTest::mouseClick(form->PreviewButton, Qt::LeftButton);
    QCOMPARE(FMain->MainCalendar->CalendarLooks(), looks);
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QCOMPARE(TZorvellSettings::Load(SettingsFileName()).Calendar.CalendarLooks, looks);

    form = OpenForm();
    form->CalendarFilesList->setCurrentRow(1);
    QCOMPARE(form->CalendarNameEdit->text(), QStringLiteral("Team"));
    QTest::mouseClick(form->RemoveCalendarFileButton, Qt::LeftButton);
    QVERIFY(form->PreviewCalendar->CalendarLooks().isEmpty());
    // Emptied, the name falls back to the calendar's own.
    form->CalendarFilesList->setCurrentRow(0);
    QTest::keyClicks(form->CalendarNameEdit, QStringLiteral("x"));
    QCOMPARE(form->PreviewCalendar->CalendarLooks().value(holidays).Name, QStringLiteral("x"));
    QTest::keyClick(form->CalendarNameEdit, Qt::Key_Backspace);
    QVERIFY(form->PreviewCalendar->CalendarLooks().isEmpty());
}

void TestPrefsForm::calendarAddressChecked_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("webcal") << "webcal://example.org/holidays.ics"
                            << "";
    QTest::newRow("https") << "https://example.org/cal?id=1&x=2"
                           << "";
    QTest::newRow("http to this computer") << "http://127.0.0.1:8080/x.ics"
                                           << "";
    QTest::newRow("http elsewhere") << "http://example.org/x.ics"
                                    << "only https:// is fetched from other computers.";
    QTest::newRow("no host") << "https:///x.ics"
                             << "it is not a web address.";
    QTest::newRow("a path") << "/home/x.ics"
                            << "it is not an https:// or webcal:// address.";
    QTest::newRow("ftp") << "ftp://example.org/x.ics"
                         << "it is not an https:// or webcal:// address.";
}

// Added addresses follow the rules of the feeds; a refused one is told and left out.
void TestPrefsForm::calendarAddressChecked()
{
    QFETCH(QString, address);
    QFETCH(QString, refusal);
    QStringList errors;
    const TMessageBoxOverride boxes(
        [&errors](TMessageBoxKind, const QString&, const QString& Text) { errors << Text; });
    auto form = OpenForm();
    QCOMPARE(form->AddCalendarAddress(address), refusal.isEmpty());
    if (refusal.isEmpty()) {
        QCOMPARE(errors, QStringList());
        QCOMPARE(form->PreviewCalendar->ReadOnlyCalendars()->Files(), QStringList{address});
    } else {
        QCOMPARE(errors,
                 QStringList{QStringLiteral("“%1” cannot be added: %2").arg(address, refusal)});
        QCOMPARE(form->CalendarFilesList->count(), 0);
    }
}

void TestPrefsForm::alertStyleIsSaved()
{
    auto form = OpenForm();
    QCOMPARE(form->AlertStyleCBox->count(), 2);
    QCOMPARE(form->AlertStyleCBox->currentIndex(), int(TAlertStyle::Box));
    QCOMPARE(form->AlertStyleCBox->itemText(1), QStringLiteral("As a desktop notification"));
    form->AlertStyleCBox->setCurrentIndex(int(TAlertStyle::Notification));
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QCOMPARE(TZorvellSettings::Load(SettingsFileName()).AlertStyle, TAlertStyle::Notification);
    form = OpenForm();
    QCOMPARE(form->AlertStyleCBox->currentIndex(), int(TAlertStyle::Notification));
}

void TestPrefsForm::focusShortcutShownAndSaved()
{
    SaveSettingsWith([](TZorvellSettings& Settings) {
        Settings.FocusShortcut = QKeySequence(Qt::META | Qt::Key_F5);
    });
    auto form = OpenForm();
    QCOMPARE(form->FocusKeyEdit->keySequence(), QKeySequence(Qt::META | Qt::Key_F5));
    // Without X11 (here the offscreen platform, elsewhere Wayland) no program can take a
    // key: the chooser is off and says what to do instead.
    QVERIFY(!form->FocusKeyEdit->isEnabled());
    QVERIFY(!form->ClearFocusKeyButton->isEnabled());
    QVERIFY(form->FocusKeyStateLabel->text().contains(QStringLiteral("\"zorvell --focus\"")));
    QCOMPARE(form->FocusKeyEdit->findChild<QLineEdit*>()->accessibleDescription(),
             form->FocusKeyStateLabel->text());

    // A second key typed after the first would make a sequence: the first is kept.
    form->FocusKeyEdit->setKeySequence(QKeySequence(QStringLiteral("Ctrl+Alt+K, X")));
    QCOMPARE(form->FocusKeyEdit->keySequence(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    form->OKButton->click();
    QCOMPARE(TZorvellSettings::Load(SettingsFileName()).FocusShortcut,
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
}

void TestPrefsForm::syncAccountSavedPasswordKeptApart()
{
    const QString url = QStringLiteral("https://dav.example.com/calendars/alice/");
    const QString password = QStringLiteral("only-in-the-keyring-7f3a");
    auto form = OpenForm();
    TSyncAccountPanel& sync = *form->SyncPanel;
    QVERIFY(sync.UrlEdit->text().isEmpty());
    QCOMPARE(sync.PasswordEdit->echoMode(), QLineEdit::Password);
    QVERIFY(!sync.SyncNowButton->isEnabled());

    // Blanks a paste brings around the address are dropped.
    sync.UrlEdit->setText(QLatin1Char(' ') + url + QLatin1Char('\n'));
    sync.UserEdit->setText(QStringLiteral("alice"));
    sync.PasswordEdit->setFocus();
    QTest::keyClicks(sync.PasswordEdit, password);
    // The preview carries the account as edited; the password is not part of settings.
    QCOMPARE(form->EditedSettings().SyncUrl, url);
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QVERIFY(!form->isVisible());

    const TZorvellSettings saved = TZorvellSettings::Load(SettingsFileName());
    QCOMPARE(saved.SyncUrl, url);
    QCOMPARE(saved.SyncUser, QStringLiteral("alice"));
    // No file the program wrote, settings or other, holds the password.
    QDirIterator files(FTemp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(password.toUtf8()), qPrintable(file.fileName()));
    }

    // Opened again, the account is back, and the password from the store, which without
    // a keyring holds it for this session only and says so.
    form = OpenForm();
    TSyncAccountPanel& again = *form->SyncPanel;
    QCOMPARE(again.UrlEdit->text(), url);
    QCOMPARE(again.UserEdit->text(), QStringLiteral("alice"));
    QVERIFY(again.SyncNowButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(again.PasswordEdit->text(), password, 20000);
    QVERIFY(again.PasswordPlaceLabel->text().contains(QStringLiteral("this session only")));

    // Another user on the same server takes the password along, and the first user
    // keeps none.
    again.UserEdit->setText(QStringLiteral("bob"));
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    form = OpenForm();
    QTRY_COMPARE_WITH_TIMEOUT(form->SyncPanel->PasswordEdit->text(), password, 20000);
    form->SyncPanel->UserEdit->setText(QStringLiteral("alice"));
    form->SyncPanel->PasswordEdit->clear();
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    form = OpenForm();
    QTRY_VERIFY_WITH_TIMEOUT(
        !form->SyncPanel->PasswordPlaceLabel->text().contains(QStringLiteral("Asking")), 20000);
    QVERIFY(form->SyncPanel->PasswordEdit->text().isEmpty());

    // An empty address ends syncing; the saved file says so.
    form->SyncPanel->UrlEdit->clear();
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    QVERIFY(TZorvellSettings::Load(SettingsFileName()).SyncUrl.isEmpty());
}

void TestPrefsForm::syncAddressChecked_data()
{
    // The words the refusal holds; empty when the address is taken.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("https") << "https://dav.example.com/cal/"
                           << "";
    QTest::newRow("https with port") << "https://dav.example.com:8443/"
                                     << "";
    QTest::newRow("no sync") << ""
                             << "";
    QTest::newRow("http to localhost") << "http://localhost:5232/alice/"
                                       << "";
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:5232/"
                                       << "";
    QTest::newRow("http to 127.1.2.3") << "http://127.1.2.3/"
                                       << "";
    QTest::newRow("http to ::1") << "http://[::1]:5232/"
                                 << "";
    QTest::newRow("http to a server") << "http://dav.example.com/"
                                      << "unencrypted";
    QTest::newRow("http to a LAN address") << "http://192.168.1.10/"
                                           << "unencrypted";
    QTest::newRow("loopback digits in a name") << "http://127.0.0.1.nip.io/"
                                               << "unencrypted";
    QTest::newRow("localhost as a subdomain") << "http://localhost.example.com/"
                                              << "unencrypted";
    QTest::newRow("no scheme") << "dav.example.com/cal"
                               << "not a complete web address";
    QTest::newRow("no host") << "https://"
                             << "not a complete web address";
    QTest::newRow("missing colon") << "https//dav.example.com"
                                   << "not a complete web address";
    QTest::newRow("space inside") << "https://dav.example.com/my cal"
                                  << "not a complete web address";
    QTest::newRow("other scheme") << "ftp://dav.example.com/"
                                  << "must start with https://";
    QTest::newRow("password in it") << "https://alice:secret@dav.example.com/"
                                    << "holds a password";
}

void TestPrefsForm::syncAddressChecked()
{
    QFETCH(QString, url);
    QFETCH(QString, refusal);
    QStringList errors;
    const TMessageBoxOverride boxes(
        [&errors](TMessageBoxKind, const QString&, const QString& Text) { errors << Text; });
    auto form = OpenForm();
    form->SyncPanel->UrlEdit->setText(url);
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    if (refusal.isEmpty()) {
        QCOMPARE(errors, QStringList());
        QVERIFY(!form->isVisible());
        QCOMPARE(TZorvellSettings::Load(SettingsFileName()).SyncUrl, url);
        return;
    }
    // Refused: nothing saved, the dialog stays on the address with everything as edited.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.constFirst().contains(refusal), qPrintable(errors.constFirst()));
    QVERIFY(form->isVisible());
    QVERIFY(!QFile::exists(SettingsFileName()));
    QCOMPARE(form->MainPageControl->currentWidget(), form->SyncTabSheet);
    QVERIFY(form->SyncPanel->UrlEdit->hasFocus());
    QCOMPARE(form->SyncPanel->UrlEdit->text(), url);
}

void TestPrefsForm::syncNowAndStatus()
{
    SaveSettingsWith([](TZorvellSettings& Settings) {
        Settings.SyncUrl = QStringLiteral("https://dav.example.com/");
        Settings.SyncUser = QStringLiteral("alice");
    });
    auto form = OpenForm();
    TSyncAccountPanel& sync = *form->SyncPanel;
    QCOMPARE(sync.LastSyncLabel->text(), QStringLiteral("Last sync: never"));
    QVERIFY(sync.OutcomeLabel->isHidden());

    QList<QObject*> senders;
    form->OnSyncNow = [&senders](QObject* Sender) { senders << Sender; };
    form->MainPageControl->setCurrentWidget(form->SyncTabSheet);
    QTest::mouseClick(sync.SyncNowButton, Qt::LeftButton);
    QCOMPARE(senders, QList<QObject*>{sync.SyncNowButton});
    // Sync now leaves the dialog open and saves nothing.
    QVERIFY(form->isVisible());

    // A server's words are shown as they are, never as markup.
    const QString outcome = QStringLiteral("Failed: <b>401</b> wrong password");
    form->SetSyncStatus(QStringLiteral("16/12/2026 10:41"), outcome);
    QCOMPARE(sync.LastSyncLabel->text(), QStringLiteral("Last sync: 16/12/2026 10:41"));
    QCOMPARE(sync.OutcomeLabel->text(), outcome);
    QCOMPARE(sync.OutcomeLabel->textFormat(), Qt::PlainText);
    QVERIFY(sync.OutcomeLabel->isVisible());
    QCOMPARE(ClippedTexts(*form), QString());
}

namespace {

// The calendars of a server as its finder would report them, from the event loop.
class TCalendarsOnAServer : public TCalendarFinder
{
public:
    explicit TCalendarsOnAServer(std::vector<TFoundCalendar> Calendars, QString Failure = {})
        : FCalendars(std::move(Calendars)), FFailure(std::move(Failure))
    {
    }

    void Find() override
    {
        QTimer::singleShot(
            0, [this] { FFailure.isEmpty() ? OnFound(FCalendars) : OnFailed(FFailure); });
    }

    void Create(const QString& Name) override
    {
        QTimer::singleShot(0, [this, Name] {
            OnCreated({QUrl(QStringLiteral("https://dav.example.com/alice/new/")), Name});
        });
    }

private:
    std::vector<TFoundCalendar> FCalendars;
    QString FFailure;
};

} // namespace

void TestPrefsForm::syncFindsAndMakesCalendars()
{
    auto form = OpenForm();
    form->MainPageControl->setCurrentWidget(form->SyncTabSheet);
    TSyncAccountPanel& sync = *form->SyncPanel;
    // The program's Preferences look for calendars through the sync module.
    QVERIFY(sync.FindButton->isEnabled());

    QList<TSyncAccount> asked;
    QString failure;
    sync.SetFinderSource(
        [&](const TSyncAccount& Account, QString& Problem) -> std::unique_ptr<TCalendarFinder> {
            asked << Account;
            if (Account.User == QLatin1String("nobody")) {
                Problem = QStringLiteral("The sync module is missing.");
                return nullptr;
            }
            return std::make_unique<TCalendarsOnAServer>(
                std::vector<TFoundCalendar>{
                    {QUrl(QStringLiteral("https://dav.example.com/alice/personal/")), "Personal"},
                    {QUrl(QStringLiteral("https://dav.example.com/alice/work/")), QString()}},
                failure);
        });

    // An address that cannot be used is told before anything is asked.
    QTest::mouseClick(sync.FindButton, Qt::LeftButton);
    QVERIFY(sync.FindOutcomeLabel->text().contains(QLatin1String("server address first")));
    sync.UrlEdit->setText(QStringLiteral("http://dav.example.com/"));
    QTest::mouseClick(sync.FindButton, Qt::LeftButton);
    QVERIFY(sync.FindOutcomeLabel->text().contains(QLatin1String("unencrypted")));
    QVERIFY(asked.isEmpty());

    sync.UrlEdit->setText(QStringLiteral(" https://dav.example.com/ "));
    sync.UserEdit->setText(QStringLiteral("alice"));
    sync.PasswordEdit->setText(QStringLiteral("secret"));
    QTest::mouseClick(sync.FindButton, Qt::LeftButton);
    QCOMPARE(asked, (QList<TSyncAccount>{
                        {QUrl(QStringLiteral("https://dav.example.com/")), "alice", "secret"}}));
    QTRY_COMPARE(sync.CalendarCombo->count(), 2);
    QCOMPARE(sync.CalendarCombo->itemText(0), QStringLiteral("Personal"));
    // A calendar without a name shows its path.
    QCOMPARE(sync.CalendarCombo->itemText(1), QStringLiteral("/alice/work/"));
    QCOMPARE(sync.FindOutcomeLabel->text(),
             QStringLiteral("2 calendars found: choose the one for the notes, or make a new one."));
    QVERIFY(sync.CalendarCombo->isEnabled() && sync.CreateButton->isEnabled());

    // Choosing a calendar makes it the account's address, which OK saves.
    QCOMPARE(sync.CalendarCombo->currentIndex(), -1);
    sync.CalendarCombo->setFocus();
    QTest::keyClick(sync.CalendarCombo, Qt::Key_Down);
    QCOMPARE(sync.UrlEdit->text(), QStringLiteral("https://dav.example.com/alice/personal/"));
    QTest::keyClick(sync.CalendarCombo, Qt::Key_Down);
    QCOMPARE(sync.UrlEdit->text(), QStringLiteral("https://dav.example.com/alice/work/"));
    QCOMPARE(form->EditedSettings().SyncUrl, QStringLiteral("https://dav.example.com/alice/work/"));

    QTest::mouseClick(sync.CreateButton, Qt::LeftButton);
    QTRY_COMPARE(sync.UrlEdit->text(), QStringLiteral("https://dav.example.com/alice/new/"));
    QCOMPARE(sync.CalendarCombo->count(), 3);
    QCOMPARE(sync.CalendarCombo->currentText(), QStringLiteral("Zorvell notes"));
    QCOMPARE(sync.FindOutcomeLabel->text(),
             QStringLiteral("The calendar “Zorvell notes” was made; the notes will sync with it."));

    // Calendars found for another account are not offered for this one.
    sync.UserEdit->setFocus();
    QTest::keyClicks(sync.UserEdit, QStringLiteral("2"));
    QCOMPARE(sync.CalendarCombo->count(), 0);
    QVERIFY(!sync.CreateButton->isEnabled());

    failure = QStringLiteral("The server refused the user name or password.");
    QTest::mouseClick(sync.FindButton, Qt::LeftButton);
    QTRY_COMPARE(sync.FindOutcomeLabel->text(), failure);
    QVERIFY(sync.FindButton->isEnabled());

    sync.UserEdit->setText(QStringLiteral("nobody"));
    QTest::mouseClick(sync.FindButton, Qt::LeftButton);
    QCOMPARE(sync.FindOutcomeLabel->text(), QStringLiteral("The sync module is missing."));
    QCOMPARE(ClippedTexts(*form), QString());
}

QTEST_MAIN(TestPrefsForm)
#include "tst_PrefsForm.moc"
