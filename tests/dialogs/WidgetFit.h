#pragma once

#include "app/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// Makes the application font larger for as long as the returned guard lives.
[[nodiscard]] inline auto LargerApplicationFont(qreal Factor = 1.6)
{
    const QFont previous = QApplication::font();
    QFont larger = previous;
    larger.setPointSizeF(previous.pointSizeF() * Factor);
    QApplication::setFont(larger);
    return qScopeGuard([previous] { QApplication::setFont(previous); });
}

// Rows for a fit check in every shipped language (English has no catalogue),
// at the normal font and at a larger one: columns "language" and "fontFactor".
inline void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("fontFactor");
    for (const char* language : {"en", "de", "pl", "fr", "es", "he", "ar"}) {
        QTest::addRow("%s", language) << QString::fromLatin1(language) << 1.0;
        QTest::addRow("%s, larger font", language) << QString::fromLatin1(language) << 1.6;
    }
}

// The catalogues of a row's language and its font, for as long as the object lives.
class TLanguageRow
{
public:
    TLanguageRow(const QString& Language, qreal FontFactor)
        : FEnglish(Language == QLatin1String("en")), FTranslations(QLocale(Language)),
          FRestoreFont(LargerApplicationFont(FontFactor))
    {
    }
    // English needs none; every other shipped language must have found its catalogue.
    bool CatalogueLoaded() const { return FEnglish || FTranslations.HasProgramCatalogue(); }

private:
    bool FEnglish;
    TTranslations FTranslations;
    decltype(LargerApplicationFont()) FRestoreFont;
};

// The mnemonic letters active together, lower case, one list per page of Pages: the
// page's own, those of the controls outside the pages (the buttons below) and of the page
// tabs; "" for a label with a buddy or a focusable button without one. The mnemonics of
// a page that is not shown are off, so pages may reuse each other's letters.
inline QList<QStringList> MnemonicLettersByPage(QWidget& Window, QTabWidget& Pages)
{
    const auto LetterOf = [](const QString& Text) {
        const qsizetype At = Text.indexOf(QLatin1Char('&'));
        return At >= 0 && At + 1 < Text.size() ? Text.mid(At + 1, 1).toLower() : QString();
    };
    QStringList Always;
    QList<QStringList> OfPage(Pages.count());
    for (QWidget* Widget : Window.findChildren<QWidget*>()) {
        QString Text;
        if (auto* Label = qobject_cast<QLabel*>(Widget); Label && Label->buddy())
            Text = Label->text();
        else if (auto* Button = qobject_cast<QAbstractButton*>(Widget);
                 Button && Button->focusPolicy() != Qt::NoFocus &&
                 !qobject_cast<QTabBar*>(Widget->parentWidget()))
            Text = Button->text();
        else
            continue;
        int Page = -1;
        for (int Tab = 0; Tab < Pages.count(); ++Tab)
            if (Pages.widget(Tab)->isAncestorOf(Widget))
                Page = Tab;
        (Page >= 0 ? OfPage[Page] : Always) << LetterOf(Text);
    }
    for (int Tab = 0; Tab < Pages.count(); ++Tab)
        Always << LetterOf(Pages.tabText(Tab));
    for (QStringList& Letters : OfPage)
        Letters = Always + Letters;
    return OfPage;
}

// Whether Alt and Letter types the mnemonic on the language's usual keyboard. Polish
// letters with a mark need AltGr, which an Alt mnemonic cannot reach. A Hebrew or Arabic
// reader types with that layout on, so a mnemonic is a letter of the script printed on
// a key: Hebrew types every letter without Shift; Arabic takes those without Shift, as
// Alt+Shift often switches the layout.
inline bool TypedWithAlt(const QString& Letter, const QString& Language)
{
    if (Language == QLatin1String("pl"))
        return !QStringLiteral("ąćęłńóśźż").contains(Letter);
    if (Language == QLatin1String("he"))
        return Letter.size() == 1 && Letter[0] >= QChar(0x05D0) && Letter[0] <= QChar(0x05EA);
    if (Language == QLatin1String("ar"))
        return Letter.size() == 1 &&
               QStringLiteral("ضصثقفغعهخحجدشسيبلاتنمكطئءؤرىةوزظذ").contains(Letter);
    return true;
}

// Whether the mnemonic of Text leaves the letters joined as they are without it. Qt draws
// the mnemonic's underline as a format of its own, which splits the shaping there: a
// letter of a joining script (Arabic) would take its separate form and make the text
// wider than the label's size hint, which cuts off its end.
inline bool MnemonicKeepsJoining(const QString& Text)
{
    const qsizetype At = Text.indexOf(QLatin1Char('&'));
    if (At < 0 || At + 1 >= Text.size())
        return true;
    const auto JoinsLeft = [](QChar Char) {
        return Char.joiningType() == QChar::Joining_Dual ||
               Char.joiningType() == QChar::Joining_Causing;
    };
    const auto JoinsRight = [&JoinsLeft](QChar Char) {
        return JoinsLeft(Char) || Char.joiningType() == QChar::Joining_Right;
    };
    const QChar Letter = Text[At + 1];
    const bool FromBefore = At > 0 && JoinsLeft(Text[At - 1]) && JoinsRight(Letter);
    const bool ToAfter = At + 2 < Text.size() && JoinsLeft(Letter) && JoinsRight(Text[At + 2]);
    return !FromBefore && !ToAfter;
}

// The visible labels, buttons and lists of Window that are cut off (narrower or
// lower than their text needs), one per line; empty when everything fits.
inline QString ClippedTexts(QWidget& Window)
{
    QStringList clipped;
    for (QWidget* widget : Window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&Window))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            text = list->currentText();
        else
            continue;
        const QSize needed = widget->minimumSizeHint();
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->buddy() && !MnemonicKeepsJoining(text))
            clipped << QStringLiteral("%1 (its mnemonic splits joined letters)").arg(text);
        if (widget->width() < needed.width() || widget->height() < needed.height())
            clipped << QStringLiteral("%1 (%2x%3, needs %4x%5)")
                           .arg(text)
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(needed.width())
                           .arg(needed.height());
    }
    return clipped.join(QLatin1Char('\n'));
}

inline void SaveArtefact(QWidget& Widget, const QString& Name)
{
    const QString artefacts = qEnvironmentVariable("ZORVELL_TEST_ARTEFACTS");
    if (!artefacts.isEmpty())
        QVERIFY(Widget.grab().save(QDir(artefacts).filePath(Name)));
}
