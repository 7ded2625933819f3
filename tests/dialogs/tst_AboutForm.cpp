/*
 * Tests the about dialog: each line must match what GetSystemDescription reports, nothing may be
 * cut off in any shipped language at the normal or the larger font, Return must accept the dialog,
 * and OnDestroy must fire once with the form as sender. The fit checks rely on the WidgetFit.h
 * helpers: ClippedTexts for cut-off text, TLanguageRow for each row's catalogue and font, and
 * SaveArtefact for screenshots. Each test builds its own form without a parent.
 */
#include "controls/XPanels.h"
#include "core/TolvaneGenUtils.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/ZorvellAboutFrm.h"
#include "tests/dialogs/WidgetFit.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAboutForm : public QObject
{
    Q_OBJECT

private slots:
    void showsProductAndSystemLines();
    void namesTheFolderOfTheFiles();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
    void enterClosesWithOk();
    void tellsOwnerWhenDestroyed();
};

void TestAboutForm::showsProductAndSystemLines()
{
    TZorvellAboutForm form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("About Zorvell"));
    QCOMPARE(form.HeaderLabel->text(), QStringLiteral("Zorvell"));
    QCOMPARE(form.VersionLabel->text(), QStringLiteral("Version 2.1"));
    QCOMPARE(form.AuthorLabel->text(), QStringLiteral("By Tolvane"));
    // A screen reader reads the version with the box's title.
    QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Description),
             QStringLiteral("Version 2.1"));

    QString osName, osBuild, memory;
    // The test fails when the system description cannot be read, as there would be nothing to
    // compare the labels with.
    QVERIFY(GetSystemDescription(osName, osBuild, memory));
    QCOMPARE(form.OSVerLabel->text(), osName);
    QCOMPARE(form.OSBuildLabel->text(), QStringLiteral("Build ") + osBuild);
    QCOMPARE(form.MemLabel->text(), QStringLiteral("Total Memory: ") + memory);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.width() >= 215 && form.height() >= 215);
    // Every system line fits without being cut off.
    for (QLabel* label : {form.OSVerLabel, form.OSBuildLabel, form.MemLabel})
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    // The product name stands centred in the sky-blue band.
    const QRect header = form.HeaderLabel->geometry();
    // One pixel of slack covers odd widths, where halving rounds down: a band 215 wide has its
    // middle at 107.
    QVERIFY(qAbs(header.center().x() - form.TopPanel->width() / 2) <= 1);
    QVERIFY(form.OKButton->isDefault());

    QCOMPARE(ClippedTexts(form), QString());
    // The screenshot is written only when ZORVELL_TEST_ARTEFACTS names a folder.
    SaveArtefact(form, QStringLiteral("about.png"));
}

void TestAboutForm::namesTheFolderOfTheFiles()
{
    const QString Folder = QStringLiteral("/home/someone with a long name/.config/Zorvell/");
    // Spaces and a long name check that the label neither splits nor clips the path; the path is
    // set before the form is built.
    SetAppPath(Folder);
    TZorvellAboutForm form(nullptr);
    QCOMPARE(form.FolderLabel->text(), QStringLiteral("Files: ") + Folder);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A long path widens the box rather than being cut off.
    QVERIFY(form.FolderLabel->width() >= form.FolderLabel->sizeHint().width());
    QCOMPARE(ClippedTexts(form), QString());
}

void TestAboutForm::fitsInEveryLanguage_data()
{
    AddLanguageRows();
}

void TestAboutForm::fitsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(qreal, fontFactor);
    // The row must outlive the form, and be made first, so that the form is built with the row's
    // catalogue and font.
    const TLanguageRow row(language, fontFactor);
    QVERIFY(row.CatalogueLoaded());
    TZorvellAboutForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(ClippedTexts(form), QString());
    SaveArtefact(form, QStringLiteral("about-%1-%2.png").arg(language).arg(fontFactor));
}

void TestAboutForm::enterClosesWithOk()
{
    TZorvellAboutForm form(nullptr);
    // open() shows the dialog without blocking, unlike exec(), so the key click below can reach
    // it.
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TestAboutForm::tellsOwnerWhenDestroyed()
{
    int calls = 0;
    QObject* sender = nullptr;
    {
        // Built on the heap so that its destruction happens at the delete, inside the scope in
        // which the callback's captures are alive.
        auto* form = new TZorvellAboutForm(nullptr);
        form->OnDestroy = [&](QObject* Sender) {
            ++calls;
            sender = Sender;
        };
        delete form;
        QCOMPARE(sender, static_cast<QObject*>(form));
    }
    // Exactly one call: the destructor reports once.
    QCOMPARE(calls, 1);
}

QTEST_MAIN(TestAboutForm)
#include "tst_AboutForm.moc"
