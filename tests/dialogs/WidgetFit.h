#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QStringList>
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
