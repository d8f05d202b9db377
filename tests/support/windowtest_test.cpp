// WhenShown acts on the dialog it waits for and reports any other.
#include "support/windowtest.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

class WindowTestTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(WindowTest::Unheeded().isEmpty()); }

    void actsOnTheDialogsInTurn()
    {
        QStringList seen;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            seen << box->text();
            box->accept();
        });
        WhenShown<QInputDialog>([&](QInputDialog *input) {
            seen << input->labelText();
            input->reject();
        });
        QMessageBox box;
        box.setText(QStringLiteral("first"));
        box.exec();
        QInputDialog input;
        input.setLabelText(QStringLiteral("second"));
        input.exec();
        QCOMPARE(seen, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    }

    void anotherDialogIsClosedAndReported()
    {
        bool acted = false;
        WhenShown<QInputDialog>([&](QInputDialog *) { acted = true; });
        QMessageBox box;
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QVERIFY(!acted);
        QCOMPARE(WindowTest::Unheeded(),
                 QStringList{QStringLiteral("WhenShown<QInputDialog>: the dialog open was a QMessageBox")});
    }

    void aDialogThatNeverOpensIsReported()
    {
        WhenShown<QMessageBox>([](QMessageBox *) {});
        QCOMPARE(WindowTest::Unheeded(),
                 QStringList{QStringLiteral("WhenShown<QMessageBox>: the dialog never opened")});
    }
};

QTEST_MAIN(WindowTestTest)
#include "windowtest_test.moc"
