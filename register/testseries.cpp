#include "register/testseries.h"

#include "base/userinterface.h"
#include "register/cqelbasetest.h"
#include "register/registerconnection.h"
#include "register/sqlstatement.h"
#include "register/testblobs.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

// The column's value in the row; false, with the error shown and noted on
// the connection (so that no command or transfer reports success over it),
// when the connection is gone, the statement fails or the row is no longer
// there (another program removed the test).
bool ReadBlob(StoredSeriesRow &row, const char *column, QByteArray &blob)
{
    if (row.Failed)
        return false;
    row.Failed = true;
    RegisterConnection *db = row.Source ? row.Source->Database() : nullptr;
    const QString failure = QCoreApplication::translate("TestSeries",
                                                        "Cannot read the table %1 of the register '%2': %3")
                                .arg(QString::fromLatin1(row.Table), db ? db->FileName() : row.FileName);
    if (!db) {
        UI().ShowMessage(failure.arg(QCoreApplication::translate("TestSeries",
                                                                 "the register was closed before test %1 was read")
                                         .arg(row.ID)),
                         UserInterface::Icon::Error);
        return false;
    }
    const QByteArray sql = "SELECT " + QuoteIdentifier(QString::fromLatin1(column)) + " FROM "
                           + QuoteIdentifier(QString::fromLatin1(row.Table)) + " WHERE \"ID\" = ?";
    SqlStatement query(db, sql, SqlStatement::Reuse);
    if (query.Prepared() && query.Bind(1, row.ID) && query.StepRow()) {
        blob = query.ColumnBlob(0).toByteArray();
        row.Failed = false;
        return true;
    }
    const QString reason = query.Prepared() && query.LastStep() == SQLITE_DONE
                               ? QCoreApplication::translate("TestSeries", "test %1 is no longer there").arg(row.ID)
                               : query.ErrorMessage();
    const QString message = failure.arg(reason);
    if (db->NoteReadError(message))
        UI().ShowMessage(message, UserInterface::Icon::Error);
    return false;
}

std::vector<TestParams::TestData> Decode(QByteArrayView blob, const TestParams::TestData *)
{
    return TestBlobs::DecodeData(blob);
}

std::vector<int32_t> Decode(QByteArrayView blob, const int32_t *)
{
    return TestBlobs::DecodeInts(blob);
}

} // namespace

template <class T>
TestSeries<T> TestSeries<T>::Stored(std::shared_ptr<StoredSeriesRow> row, const char *column, size_t count)
{
    TestSeries series;
    // An empty or missing value holds nothing to read.
    if (count > 0) {
        series.m_row = std::move(row);
        series.m_column = column;
        series.m_count = count;
    }
    return series;
}

template <class T>
void TestSeries<T>::Fetch() const
{
    QByteArray blob;
    if (ReadBlob(*m_row, m_column, blob))
        m_values = Decode(blob, static_cast<const T *>(nullptr));
    m_row.reset();
}

template class TestSeries<TestParams::TestData>;
template class TestSeries<int32_t>;
