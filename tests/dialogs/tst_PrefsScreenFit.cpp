#include "app/ZorvellMainFrm.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/ZorvellPrefsFrm.h"
#include "tests/dialogs/WidgetFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Preferences on a small screen at a large scale. The screen (ZORVELL_FIT_SCREEN, in
// device pixels, e.g. 1366x768) and QT_SCALE_FACTOR must be set before the application
// starts, so each size is a run of its own.
class TestPrefsScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsTheAvailableScreen();

private:
    QTemporaryDir FTemp;
};

void TestPrefsScreenFit::initTestCase()
{
    QVERIFY(FTemp.isValid());
    qputenv("XDG_CONFIG_HOME", FTemp.filePath(QStringLiteral("config")).toUtf8());
    SetAppPath(FTemp.path() + QLatin1Char('/'));
}

void TestPrefsScreenFit::fitsTheAvailableScreen()
{
    // The run really has the small screen and the scale it was given.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QStringList device = qEnvironmentVariable("ZORVELL_FIT_SCREEN").split(QLatin1Char('x'));
    QCOMPARE(device.size(), 2);
    // The logical size is rounded: 1024 / 1.5 gives 683.
    const QSizeF deviceSize = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
    QVERIFY(qAbs(deviceSize.width() - device[0].toInt()) < screen->devicePixelRatio());
    QVERIFY(qAbs(deviceSize.height() - device[1].toInt()) < screen->devicePixelRatio());
    QCOMPARE(screen->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());

    TTolvaneZorvellMainForm main;
    const std::unique_ptr<TZorvellPrefsForm> form = main.CreatePrefsForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect available = screen->availableGeometry();
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(form->x())
                            .arg(form->y())
                            .arg(form->width())
                            .arg(form->height())
                            .arg(available.width())
                            .arg(available.height())));
    for (QPushButton* button : {form->PreviewButton, form->OKButton, form->CancelButton})
        QVERIFY(available.contains(QRect(button->mapToGlobal(QPoint()), button->size())));

    // Where a page needs more room than it has, it scrolls instead of squeezing its
    // controls, and Tab brings the last control of the General page into view.
    for (QScrollArea* page : {form->GenTabSheet, form->EventsTabSheet, form->SyncTabSheet}) {
        form->MainPageControl->setCurrentWidget(page);
        QCOMPARE(ClippedTexts(*form), QString());
    }
    form->MainPageControl->setCurrentWidget(form->GenTabSheet);
    form->AutoRunCBox->setFocus();
    QTest::keyClick(form->AutoRunCBox, Qt::Key_Tab);
    QTRY_VERIFY(form->WeekNumbersCBox->hasFocus());
    const QRect shown = form->GenTabSheet->viewport()->rect();
    const QRect check(form->WeekNumbersCBox->mapTo(form->GenTabSheet->viewport(), QPoint()),
                      form->WeekNumbersCBox->size());
    QVERIFY(shown.contains(check));
    SaveArtefact(*form, QStringLiteral("prefs-%1-at-%2.png")
                            .arg(qEnvironmentVariable("ZORVELL_FIT_SCREEN"),
                                 qEnvironmentVariable("QT_SCALE_FACTOR")));
}

int main(int argc, char* argv[])
{
    // The offscreen platform takes its screens from a file.
    const QStringList device = qEnvironmentVariable("ZORVELL_FIT_SCREEN").split(QLatin1Char('x'));
    QTemporaryDir settings;
    const QString configFile = settings.filePath(QStringLiteral("screens.json"));
    QFile config(configFile);
    if (device.size() != 2 || !config.open(QIODevice::WriteOnly)) {
        qCritical("Set ZORVELL_FIT_SCREEN to the screen's size in device pixels, as 1366x768.");
        return 2;
    }
    config.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0,)"
                                R"( "width": %1, "height": %2, "logicalDpi": 96}]})")
                     .arg(device[0], device[1])
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configFile));
    QApplication application(argc, argv);
    TestPrefsScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PrefsScreenFit.moc"
