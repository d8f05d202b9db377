// The program's icons draw exactly as Qt's own SVG icons of the same files
// do, in every mode and at square and oblong sizes, and an unknown name gives
// a null icon.
#include "app/forms/veltraapplication.h"
#include "ui/veltraicons.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

class IconsTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsQtSvgIcon_data()
    {
        VeltraIcons::Icon(QStringLiteral("veltra")); // registers the resources
        QTest::addColumn<QString>("name");
        const QFileInfoList files = QDir(QStringLiteral(":/icons")).entryInfoList({QStringLiteral("*.svg")});
        QVERIFY(files.size() > 20);
        for (const QFileInfo &file : files)
            QTest::newRow(qPrintable(file.baseName())) << file.baseName();
    }

    void drawsAsQtSvgIcon()
    {
        QFETCH(QString, name);
        const QIcon ours = VeltraIcons::Icon(name);
        const QIcon qts(QStringLiteral(":/icons/%1.svg").arg(name));
        QVERIFY(!ours.isNull());
        for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(48, 48), QSize(40, 20)}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QString where = QStringLiteral("%1x%2 mode %3").arg(size.width()).arg(size.height()).arg(int(mode));
                QCOMPARE(ours.actualSize(size, mode), qts.actualSize(size, mode));
                const QImage expected = qts.pixmap(size, mode).toImage();
                // Asked twice: the second answer comes from what the first rendered.
                for (int ask = 0; ask < 2; ++ask)
                    QVERIFY2(ours.pixmap(size, mode).toImage() == expected, qPrintable(where));
            }
        }
    }

    void unknownNameIsNull() { QVERIFY(VeltraIcons::Icon(QStringLiteral("no-such-icon")).isNull()); }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    IconsTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "icons_test.moc"
