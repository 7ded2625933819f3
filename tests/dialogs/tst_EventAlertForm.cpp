/*
 * Qt Test suite for the event alert dialog. It checks that the dialog shows the system-locale long
 * date and the note exactly as typed, and that its size follows the note's font metrics with fixed
 * minimums and margins. Each row from AddLanguageRows must fit without scroll bars or clipped
 * text. Return must accept the dialog while Escape leaves it open, and OnDestroy must fire once
 * when the form is deleted.
 */
#include "controls/XPanels.h"
#include "dialogs/DialogLook.h"
#include "dialogs/ZorvellEventAlertFrm.h"
#include "tests/dialogs/WidgetFit.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class TestEventAlertForm : public QObject
{
    Q_OBJECT

private slots:
    void showsDateAndNote();
    void sizesToNote_data();
    void sizesToNote();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
    void enterClosesEscapeDoesNot();
    void tellsOwnerWhenDestroyed();
};

void TestEventAlertForm::showsDateAndNote()
{
    // The note mixes markup, an ampersand and a CRLF, so any rich-text or mnemonic handling would
    // change the label's text.
    const QString note = QStringLiteral("Dentist at 10 & <b>bring</b> card\r\nThen lunch");
    TZorvellEventAlertForm form(nullptr, 2026, 12, 15, note);
    QCOMPARE(form.windowTitle(), QStringLiteral("Zorvell"));
    QCOMPARE(form.HeaderLabel->text(),
             QLocale::system().toString(QDate(2026, 12, 15), QLocale::LongFormat));
    // DateCaption must give the same string as the header, so every caption of this date reads
    // alike.
    QCOMPARE(DateCaption(2026, 12, 15), form.HeaderLabel->text());
    // A note is shown as typed: markup and ampersands are plain characters.
    QCOMPARE(form.EventLabel->text(), note);
    QCOMPARE(form.EventLabel->textFormat(), Qt::PlainText);

    form.show();
    // Scroll bar visibility and label geometry only settle once the window is exposed, so the
    // checks wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The whole note is visible without scrolling, and the date sits centred in its band.
    QVERIFY(!form.ScrollBox->horizontalScrollBar()->isVisible());
    QVERIFY(!form.ScrollBox->verticalScrollBar()->isVisible());
    const QRect header = form.HeaderLabel->geometry();
    // One pixel of slack allows for the integer halving: a band 181 wide has width / 2 of 90,
    // while the label centre may land on 90 or 91.
    QVERIFY(qAbs(header.center().x() - form.TopPanel->width() / 2) <= 1);
    QVERIFY(qAbs(header.center().y() - form.TopPanel->height() / 2) <= 1);

    // An empty result from ClippedTexts is the pass condition.
    QCOMPARE(ClippedTexts(form), QString());
    SaveArtefact(form, QStringLiteral("alert.png"));
}

void TestEventAlertForm::fitsInEveryLanguage_data()
{
    AddLanguageRows();
}

void TestEventAlertForm::fitsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(qreal, fontFactor);
    // The row stays in scope for the whole test, and its catalogue must load before the form is
    // built.
    const TLanguageRow row(language, fontFactor);
    QVERIFY(row.CatalogueLoaded());
    TZorvellEventAlertForm form(nullptr, 2026, 9, 30,
                                QStringLiteral("Pick up the parcel\nat five"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.ScrollBox->horizontalScrollBar()->isVisible());
    QVERIFY(!form.ScrollBox->verticalScrollBar()->isVisible());
    QCOMPARE(ClippedTexts(form), QString());
    // The file name carries the language and the factor, so each row keeps its own picture.
    SaveArtefact(form, QStringLiteral("alert-%1-%2.png").arg(language).arg(fontFactor));
}

void TestEventAlertForm::sizesToNote_data()
{
    QTest::addColumn<QString>("note");
    QTest::newRow("short line") << QStringLiteral("Call Ann");
    QTest::newRow("long line") << QStringLiteral("A note line that is much wider than the date "
                                                 "caption above it, so the window widens");
    QTest::newRow("ten lines") << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    // The expected height below has no upper bound, so this row pins that the form grows past the
    // screen instead of being clamped.
    QTest::newRow("taller than the screen") << QStringLiteral("line\n").repeated(400);
}

void TestEventAlertForm::sizesToNote()
{
    QFETCH(QString, note);
    TZorvellEventAlertForm form(nullptr, 2026, 9, 30, note);

    const QFontMetrics metrics(form.EventLabel->font());
    // A width of 0 with no flags measures the note line by line, each \n starting a new line.
    const QSize noteSize = metrics.size(0, note);
    const int headerWidth = form.HeaderLabel->sizeHint().width();
    QCOMPARE(form.EventLabel->size(), noteSize);
    // For example, a header of 150 and a note 100 wide give max(180, max(170, 140)) = 180; a note
    // 300 wide gives 340.
    QCOMPARE(form.width(), qMax(180, qMax(headerWidth + 20, noteSize.width() + 40)));
    QCOMPARE(form.height(), qMax(130, noteSize.height() + 114));
}

void TestEventAlertForm::enterClosesEscapeDoesNot()
{
    TZorvellEventAlertForm form(nullptr, 2026, 1, 1, QStringLiteral("New year"));
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A plain QDialog would reject on Escape; this form must stay visible.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TestEventAlertForm::tellsOwnerWhenDestroyed()
{
    int calls = 0;
    auto* form = new TZorvellEventAlertForm(nullptr, 2026, 1, 1, QString());
    form->OnDestroy = [&](QObject*) { ++calls; };
    // The deletion alone must fire the callback, and only once.
    delete form;
    QCOMPARE(calls, 1);
}

QTEST_MAIN(TestEventAlertForm)
#include "tst_EventAlertForm.moc"
