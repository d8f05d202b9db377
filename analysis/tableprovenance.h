#pragma once

#include "base/paths.h"
#include "register/testref.h"

#include <QString>
#include <QStringList>

#include <vector>

class AstrandAnalyze;
class YmcaAnalyze;

// Which values of the shipped tables the program derived rather than took
// from their published sources. The build writes a companion file beside
// each table (menAstrand.provenance, Male_class.provenance, ...): one line
// per table row, one letter per value, P published and D derived.
class TableProvenance
{
public:
    // A missing or malformed companion file leaves its table unmarked:
    // nothing in it then counts as derived.
    static TableProvenance Load(const QString &dataDir = Paths::DataDir());

    // The Astrand table cell for the heart rate and the workload's column.
    bool AstrandCellDerived(bool men, int heartRate, int workload) const;
    // The fitness class limits of the person's age band.
    bool ClassRowDerived(bool men, int age) const;

private:
    using Marks = std::vector<QString>;
    static Marks Read(const QString &path, int rows, int columns);
    static bool Derived(const Marks &marks, int row, int column);

    Marks m_menAstrand, m_womenAstrand, m_menClasses, m_womenClasses;
};

// The derived table values a result rests on.
struct DerivedBasis
{
    bool AstrandCell = false; // the table value behind the estimate
    bool ClassRow = false;    // the class limits behind the fitness class

    bool Any() const { return AstrandCell || ClassRow; }
    bool operator==(const DerivedBasis &) const = default;
};

DerivedBasis BasisOf(const AstrandAnalyze &analysis, const TableProvenance &provenance = TableProvenance::Load());
DerivedBasis BasisOf(const YmcaAnalyze &analysis, const TableProvenance &provenance = TableProvenance::Load());

// The markers a report puts beside a figure that rests on a derived value
// (empty when it does not), and the footnotes that explain them: the
// window shows their texts, the report each marker before its text.
QString EstimateMarker(const DerivedBasis &basis);
QString ClassMarker(const DerivedBasis &basis);
struct Footnote
{
    QString Marker, Text;
};
std::vector<Footnote> DerivedFootnotes(const DerivedBasis &basis);

// The typical error of a method's estimate in percent (0 for a test
// without an estimate), as the manual gives it with its sources, and the
// text printed beside the estimate.
int TypicalErrorPercent(TestKind kind);
QString TypicalErrorText(TestKind kind);
