/*
 * Shows the demo form under the fusion and windows styles, checks that it has more than ten child
 * widgets, none of them sized empty, with a 20 x 20 close button, and saves a grab of it for each
 * style.
 */
#include "controls/XExtCtrls.h"
#include "tests/controls/ControlsDemoForm.h"

#include <QStyleFactory>
#include <QtTest>

class TestControlsDemo : public QObject
{
    Q_OBJECT
private slots:
    void SavesPicturesOfForm_data();
    void SavesPicturesOfForm();
};

void TestControlsDemo::SavesPicturesOfForm_data()
{
    QTest::addColumn<QString>("Look");
    QTest::newRow("themed") << "fusion";
    QTest::newRow("classic") << "windows";
}

void TestControlsDemo::SavesPicturesOfForm()
{
    QFETCH(QString, Look);
    // Set before the form is built, so every child widget takes this style.
    QApplication::setStyle(QStyleFactory::create(Look));
    TControlsDemoForm Form;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    const QList<QWidget*> Controls = Form.findChildren<QWidget*>();
    QVERIFY(Controls.size() > 10);
    for (const QWidget* Control : Controls)
        QVERIFY2(!Control->size().isEmpty(), qPrintable(Control->metaObject()->className()));
    QCOMPARE(Form.findChild<TCloseButton*>()->size(), QSize(20, 20));

    const QString Folder = qEnvironmentVariable("ZORVELL_TEST_ARTEFACTS", QDir::tempPath());
    // The file name carries the style name, so the two rows write separate pictures.
    QVERIFY(Form.grab().save(Folder + QStringLiteral("/controls-demo-%1.png").arg(Look)));
}

QTEST_MAIN(TestControlsDemo)
#include "tst_ControlsDemo.moc"
