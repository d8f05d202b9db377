#include "analysis/tableprovenance.h"

#include "analysis/astrandanalyze.h"
#include "analysis/astrandcalc.h"
#include "analysis/classification.h"
#include "analysis/ymcaanalyze.h"
#include "register/cqelperson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

bool IsMan(const CQelBaseTest &test)
{
    return test.Person && test.Person->Sex == QLatin1String("M");
}

// Only a classified estimate rests on the class limits.
bool Classified(const FitnessFigures &figures)
{
    return figures.HasEstimate() && figures.FitnessClass >= 1;
}

} // namespace

TableProvenance TableProvenance::Load(const QString &dataDir)
{
    const QDir dir(dataDir);
    constexpr int HrRows = AstrandCalc::LastHeartRate - AstrandCalc::FirstHeartRate + 1;
    TableProvenance provenance;
    provenance.m_menAstrand = Read(dir.filePath(QStringLiteral("menAstrand.provenance")), HrRows, AstrandCalc::Columns);
    provenance.m_womenAstrand = Read(dir.filePath(QStringLiteral("womenAstrand.provenance")), HrRows, AstrandCalc::Columns);
    provenance.m_menClasses = Read(dir.filePath(QStringLiteral("Male_class.provenance")), TTestClassification::AgeBands, 1);
    provenance.m_womenClasses = Read(dir.filePath(QStringLiteral("Female_class.provenance")), TTestClassification::AgeBands, 1);
    return provenance;
}

TableProvenance::Marks TableProvenance::Read(const QString &path, int rows, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    Marks marks;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString row = QString::fromLatin1(line).trimmed();
        if (row.isEmpty())
            continue;
        if (row.size() != columns || row.contains(QRegularExpression(QStringLiteral("[^PD]"))))
            return {};
        marks.push_back(row);
    }
    return int(marks.size()) == rows ? marks : Marks{};
}

bool TableProvenance::Derived(const Marks &marks, int row, int column)
{
    return row >= 0 && row < int(marks.size()) && marks[std::size_t(row)].at(column) == QLatin1Char('D');
}

bool TableProvenance::AstrandCellDerived(bool men, int heartRate, int workload) const
{
    if (!AstrandCalc::InTable(heartRate))
        return false;
    return Derived(men ? m_menAstrand : m_womenAstrand, heartRate - AstrandCalc::FirstHeartRate,
                   AstrandCalc::Column(men, workload));
}

bool TableProvenance::ClassRowDerived(bool men, int age) const
{
    return Derived(men ? m_menClasses : m_womenClasses, TTestClassification::Band(age), 0);
}

DerivedBasis BasisOf(const AstrandAnalyze &analysis, const TableProvenance &provenance)
{
    const CQelAstrand &test = *analysis.Test;
    const bool men = IsMan(test);
    DerivedBasis basis;
    // A test without a weight still shows its l/min figure from the table.
    basis.AstrandCell = (analysis.HasEstimate() || analysis.NoEstimate == NoEstimateReason::WeightMissing)
                        && provenance.AstrandCellDerived(men, test.AcceptedHr, test.Workload);
    basis.ClassRow = Classified(analysis) && provenance.ClassRowDerived(men, analysis.Age);
    return basis;
}

DerivedBasis BasisOf(const YmcaAnalyze &analysis, const TableProvenance &provenance)
{
    DerivedBasis basis;
    basis.ClassRow = Classified(analysis) && provenance.ClassRowDerived(IsMan(*analysis.Test), analysis.Age);
    return basis;
}

QString EstimateMarker(const DerivedBasis &basis)
{
    return basis.AstrandCell ? QStringLiteral("*") : QString();
}

QString ClassMarker(const DerivedBasis &basis)
{
    return basis.ClassRow ? QStringLiteral("†") : QString();
}

std::vector<Footnote> DerivedFootnotes(const DerivedBasis &basis)
{
    std::vector<Footnote> notes;
    if (basis.AstrandCell)
        notes.push_back({EstimateMarker(basis),
                         QCoreApplication::translate("TableProvenance",
                                                     "The Åstrand table has no published value for this heart "
                                                     "rate and workload: the value used is derived from a curve "
                                                     "fitted to the published values.")});
    if (basis.ClassRow)
        notes.push_back({ClassMarker(basis),
                         QCoreApplication::translate("TableProvenance",
                                                     "The fitness class limits for this age are derived from "
                                                     "the published age-group means, not published as such.")});
    return notes;
}

int TypicalErrorPercent(TestKind kind)
{
    return kind == TestKind::Manual ? 0 : 15;
}

QString TypicalErrorText(TestKind kind)
{
    const int percent = TypicalErrorPercent(kind);
    if (percent == 0)
        return {};
    return QCoreApplication::translate("TableProvenance", "typical error of the method ±%1 %").arg(percent);
}
