#include "base/stringtable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(StringTable, EveryNameHasItsOwnText)
{
    QSet<QString> names;
    for (int i = 0; i < StrCount; ++i) {
        const Str id = Str(i);
        const QString name = QString::fromLatin1(StrName(id));
        EXPECT_FALSE(LoadStr(id).isEmpty()) << name.toStdString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
    EXPECT_STREQ(StrName(Str::ClassVeryPoor), "ClassVeryPoor");
    EXPECT_EQ(LoadStr(Str::ClassVeryPoor), QStringLiteral("very poor"));
}

TEST(StringTable, ListsByPosition)
{
    EXPECT_EQ(LoadStr(StrList::FitnessClassNames, 0), QStringLiteral("can't classify"));
    EXPECT_EQ(LoadStr(StrList::FitnessClassNames, 7), QStringLiteral("excellent"));
    EXPECT_TRUE(LoadStr(StrList::FitnessClassNames, 8).isEmpty());
    EXPECT_TRUE(LoadStr(StrList::FitnessClassNames, -1).isEmpty());
    EXPECT_EQ(LoadStr(StrList::TestLevels, 2), QStringLiteral("3. The third level"));
    ASSERT_EQ(StrList::StoredCountryNames.size(), StrList::CountryNames.size());
    EXPECT_EQ(SourceStr(StrList::StoredCountryNames.front()), QStringLiteral("Afghanistan"));
    EXPECT_EQ(LoadStr(StrList::CountryNames.back()), QStringLiteral("Sokoja"));
}

// Each sentence as the program glued it from fragments before, beside the
// one text that replaced them.
TEST(StringTable, MergedSentencesReadAsBefore)
{
    struct Case
    {
        QString glued;
        QString merged;
    };
    const Case cases[] = {
        {QStringLiteral("Remove group '") + "Runners" + "' from the database?" + "\nThis removes 2 persons and 1 test.",
         LoadStr(Str::RemoveGroupQuestion).arg("Runners", "2 persons", "1 test")},
        {QStringLiteral("Really move person '") + "Aino Virtanen" + "' from group '" + "A" + "' to group '" + "B" + "'",
         LoadStr(Str::MovePersonQuestion).arg("Aino Virtanen", "A", "B")},
        {QStringLiteral("Select to compare from") + " '" + "Aino" + "' " + "person's tests" + ":",
         LoadStr(Str::SelectFromPersonTests).arg("Aino")},
        {QStringLiteral("Group") + " '" + "A" + "' " + "has no tests", LoadStr(Str::GroupHasNoTests).arg("A")},
        {QStringLiteral("Workload selection over.") + "\r\n" + "Final Heart Rate Limits" + ": " + "120 - 140",
         LoadStr(Str::WorkloadSelectionOver).arg(120).arg(140)},
        {QStringLiteral("Start the test by selecting the test protocol and settings from the bike. Finally push the ")
             + "\"" + "Start" + "\"" + "-button from the bike to start the test.",
         LoadStr(Str::StartInstruction)},
        {QStringLiteral("Calories consumed during test") + ": " + "36.0" + " " + "KCal",
         LoadStr(Str::CaloriesConsumed).arg(36.0, 0, 'f', 1)},
        {QStringLiteral("Astrand") + " " + "Analysis" + " - " + "Aino" + " " + "Virtanen" + " " + "1.2.2024",
         LoadStr(Str::AnalysisWindowTitle).arg("Astrand", "Aino", "Virtanen", "1.2.2024")},
        {QStringLiteral("3.10") + " " + "VO2 [l/min]" + "  -  " + "45.20" + " " + "VO2 [ml/kg/min]",
         LoadStr(Str::ComparisonVO2Values).arg(3.1, 0, 'f', 2).arg(45.2, 0, 'f', 2)},
        {QStringLiteral("Error converting") + " '" + "Aino" + " " + "Virtanen" + "'-" + "person content",
         LoadStr(Str::ImportPersonFailed).arg("Aino", "Virtanen")},
        {QStringLiteral("Cannot load database") + " '" + "/x/r.s3db" + "'. " + "Directory doesn't exist!",
         LoadStr(Str::SyncCannotLoadFolder).arg("/x/r.s3db")},
        {QStringLiteral("PDF files") + " (*.pdf)", LoadStr(Str::PdfFilesFilter)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.merged, c.glued);
}

class UpperCaseTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "Strings") == 0 ? QString::fromUtf8(source).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(StringTable, LoadStrTranslatesAndSourceStrDoesNot)
{
    UpperCaseTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QString shown = LoadStr(Str::ClassVeryPoor);
    const QString stored = SourceStr(StrList::StoredCountryNames.front());
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(shown, QStringLiteral("VERY POOR"));
    EXPECT_EQ(stored, QStringLiteral("Afghanistan"));
}

// The generator refuses a malformed string file and names its line.
TEST(StringTable, GeneratorRefusesMalformedFiles)
{
    struct Case
    {
        QByteArray content;
        QString message;
    };
    const Case cases[] = {
        {"First\tone\nFirst\ttwo\n", QStringLiteral(":2: First is already named at")},
        {"# comment\n6301\tRemove group '\n", QStringLiteral(":2: '6301' is not a CamelCase name")},
        {"NoText\n", QStringLiteral(":1: expected Name<TAB>text")},
        {"Empty\t\n", QStringLiteral(":1: Empty has no text")},
        {"@list Levels\nOne\tone\n", QStringLiteral(":1: the list Levels has no @end")},
        {"One\tone\n@end\n", QStringLiteral(":2: @end without @list")},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        QFile file(dir.filePath(QStringLiteral("bad.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        QProcess gen;
        gen.start(QStringLiteral(VELTRA_STRINGGEN), {dir.path(), file.fileName()});
        ASSERT_TRUE(gen.waitForFinished());
        EXPECT_EQ(gen.exitCode(), 1) << c.content.toStdString();
        EXPECT_TRUE(QString::fromUtf8(gen.readAllStandardError()).contains(c.message)) << c.content.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("stringids.h"))));
    }
}

} // namespace
