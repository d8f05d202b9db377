#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class RegisterConnection;

// The connection that tests listed from it read their series through. The
// connection cuts it off when it goes, so that a test kept longer (a copy in
// a window, the tests of a register since closed) reports the register
// closed instead of reading through a freed connection.
class SeriesSource
{
public:
    explicit SeriesSource(RegisterConnection *db) : m_db(db) {}
    RegisterConnection *Database() const { return m_db; }
    void CutOff() { m_db = nullptr; }

private:
    RegisterConnection *m_db;
};

// The stored row of a listed test, shared by the test's series and by its
// copies. A row that failed once is not read again: one message per test,
// not one per series or per access.
struct StoredSeriesRow
{
    std::shared_ptr<SeriesSource> Source;
    const char *Table = nullptr;
    int64_t ID = 0;
    QString FileName; // named in the message once the connection is gone
    bool Failed = false;
};

// One series of a test (samples, workloads, ratings). A test listed from the
// register reads each series from its row the first time it is used, and
// then keeps it; a series set in memory is simply held. Reading is that of a
// const std::vector; assigning replaces the series.
template <class T>
class TestSeries
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    TestSeries() = default;
    TestSeries(std::vector<T> values) : m_values(std::move(values)) {}
    TestSeries &operator=(std::vector<T> values)
    {
        m_values = std::move(values);
        m_row.reset();
        return *this;
    }

    // The series in column of the row, of count values, still to be read.
    static TestSeries Stored(std::shared_ptr<StoredSeriesRow> row, const char *column, size_t count);

    // Reads the stored values first when needed; after a read error (shown
    // and noted on the connection) the series is empty.
    const std::vector<T> &Values() const
    {
        if (m_row)
            Fetch();
        return m_values;
    }
    operator const std::vector<T> &() const { return Values(); }
    // Whether the values are in memory: set, read, or given up after an error.
    bool IsRead() const { return !m_row; }

    // The stored count is known without reading the values.
    size_t size() const { return m_row ? m_count : m_values.size(); }
    bool empty() const { return size() == 0; }
    const T &operator[](size_t i) const { return Values()[i]; }
    T &operator[](size_t i)
    {
        Values();
        return m_values[i];
    }
    const T &front() const { return Values().front(); }
    const T &back() const { return Values().back(); }
    const_iterator begin() const { return Values().begin(); }
    const_iterator end() const { return Values().end(); }
    auto rbegin() const { return Values().rbegin(); }
    auto rend() const { return Values().rend(); }
    void push_back(const T &value)
    {
        Values();
        m_values.push_back(value);
    }

    void clear() { *this = std::vector<T>(); }
    void assign(size_t count, const T &value) { *this = std::vector<T>(count, value); }

    friend bool operator==(const TestSeries &a, const TestSeries &b) { return a.Values() == b.Values(); }

private:
    void Fetch() const;

    mutable std::vector<T> m_values;
    mutable std::shared_ptr<StoredSeriesRow> m_row;
    const char *m_column = nullptr;
    size_t m_count = 0;
};
