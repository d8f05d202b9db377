// Which texts fit one line in a font's own face: those that the list views
// may give the first row's height without measuring their rows.
#include "app/forms/veltraapplication.h"
#include "ui/onelinetexts.h"

#include <QApplication>
#include <QTest>

class OneLineTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("ascii") << QStringLiteral("Cycling Team 9, 01.02.2024 10:11:12") << true;
        QTest::newRow("nordic") << QStringLiteral("Åström Väinö") << true;
        QTest::newRow("line break") << QStringLiteral("Anna\nMaria") << false;
        QTest::newRow("line separator") << QStringLiteral("Anna\u2028Maria") << false;
        QTest::newRow("tab") << QStringLiteral("Anna\tMaria") << false;
        QTest::newRow("soft hyphen") << QStringLiteral("Anna\u00adMaria") << false;
        QTest::newRow("private use") << QStringLiteral("Anna \ue000") << false;
        QTest::newRow("cyrillic") << QStringLiteral("Анна") << false;
        QTest::newRow("han") << QStringLiteral("Berg 日本") << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xd83d)) << false;
    }

    void fit()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        OneLineTexts texts(QApplication::font());
        // Asked twice: the second answer comes from what the first found.
        QCOMPARE(texts.Fit(text), fits);
        QCOMPARE(texts.Fit(text), fits);
    }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    OneLineTextsTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "onelinetexts_test.moc"
