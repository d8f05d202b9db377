// Build-time converter from the reviewable tables of this folder to the data
// files that ship beside the program.
//   datagen astrand <table.csv> <out.bin>   53 heart-rate rows x 9 workloads -> float32 LE
//   datagen class   <table.csv> <out.num>   16 age bands x L0..L5 -> integers, column by column
//   datagen astrand-provenance <marks.csv> <out>   53 rows of 9 letters, P published or D derived
//   datagen class-provenance   <table.csv> <out>   16 rows of one letter from the source column
// A table of the wrong shape fails the build rather than shipping a damaged file.
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstHr = 118;
constexpr int kHrRows = 53;
constexpr int kWorkloadColumns = 9;
constexpr int kAgeBands = 16;
constexpr int kLimits = 6;

std::vector<std::string> SplitCsv(const std::string &line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

// The data rows of a table, header dropped, each trimmed of a trailing CR.
bool ReadRows(const char *path, std::vector<std::vector<std::string>> &rows)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "datagen: cannot open " << path << '\n';
        return false;
    }
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (header) {
            header = false;
            continue;
        }
        rows.push_back(SplitCsv(line));
    }
    return true;
}

template <typename T>
bool Parse(const std::string &text, T &value)
{
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

int Fail(const char *path, std::size_t row, const char *what)
{
    std::cerr << "datagen: " << path << ", data row " << row + 1 << ": " << what << '\n';
    return 1;
}

int Astrand(const char *source, const char *target)
{
    std::vector<std::vector<std::string>> rows;
    if (!ReadRows(source, rows))
        return 1;
    if (rows.size() != kHrRows)
        return Fail(source, rows.size(), "expected 53 heart-rate rows (118 to 170 bpm)");
    std::string bytes;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int hr = 0;
        if (rows[r].size() != 1 + kWorkloadColumns)
            return Fail(source, r, "expected the heart rate and 9 values");
        if (!Parse(rows[r][0], hr) || hr != kFirstHr + static_cast<int>(r))
            return Fail(source, r, "heart rates must run 118, 119, ..., 170");
        for (int c = 1; c <= kWorkloadColumns; ++c) {
            float value = 0;
            if (!Parse(rows[r][c], value))
                return Fail(source, r, "not a number");
            const auto bits = std::bit_cast<std::uint32_t>(value);
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
        }
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : (std::cerr << "datagen: cannot write " << target << '\n', 1);
}

int Classes(const char *source, const char *target)
{
    std::vector<std::vector<std::string>> rows;
    if (!ReadRows(source, rows))
        return 1;
    if (rows.size() != kAgeBands)
        return Fail(source, rows.size(), "expected 16 age bands");
    int limits[kAgeBands][kLimits] = {};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // band, L0..L5, and a trailing source column
        if (rows[r].size() < 1 + kLimits)
            return Fail(source, r, "expected the band and 6 limits");
        for (int k = 0; k < kLimits; ++k)
            if (!Parse(rows[r][1 + k], limits[r][k]))
                return Fail(source, r, "not an integer");
    }
    std::ofstream out(target, std::ios::trunc);
    for (int k = 0; k < kLimits; ++k) {
        for (int band = 0; band < kAgeBands; ++band)
            out << (band ? " " : "") << limits[band][k];
        out << '\n';
    }
    return out ? 0 : (std::cerr << "datagen: cannot write " << target << '\n', 1);
}

// One line per table row, one letter per cell: P for a published value, D
// for one the program derived. The core reads these to say when a result
// rests on a derived value.
bool WriteMarks(const char *target, const std::vector<std::string> &rows)
{
    std::ofstream out(target, std::ios::trunc);
    for (const std::string &row : rows)
        out << row << '\n';
    if (!out)
        std::cerr << "datagen: cannot write " << target << '\n';
    return bool(out);
}

int AstrandProvenance(const char *source, const char *target)
{
    std::vector<std::vector<std::string>> rows;
    if (!ReadRows(source, rows))
        return 1;
    if (rows.size() != kHrRows)
        return Fail(source, rows.size(), "expected 53 heart-rate rows (118 to 170 bpm)");
    std::vector<std::string> marks;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int hr = 0;
        if (rows[r].size() != 1 + kWorkloadColumns)
            return Fail(source, r, "expected the heart rate and 9 marks");
        if (!Parse(rows[r][0], hr) || hr != kFirstHr + static_cast<int>(r))
            return Fail(source, r, "heart rates must run 118, 119, ..., 170");
        std::string row;
        for (int c = 1; c <= kWorkloadColumns; ++c) {
            const std::string &mark = rows[r][c];
            // A published value replaced by the model's (X) is derived too.
            if (mark == "P1" || mark == "P2")
                row += 'P';
            else if (mark == "D" || mark == "X")
                row += 'D';
            else
                return Fail(source, r, "marks are P1, P2, D or X");
        }
        marks.push_back(row);
    }
    return WriteMarks(target, marks) ? 0 : 1;
}

int ClassProvenance(const char *source, const char *target)
{
    std::vector<std::vector<std::string>> rows;
    if (!ReadRows(source, rows))
        return 1;
    if (rows.size() != kAgeBands)
        return Fail(source, rows.size(), "expected 16 age bands");
    std::vector<std::string> marks;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string origin = rows[r].size() == 2 + kLimits ? rows[r].back() : std::string();
        if (origin == "published")
            marks.emplace_back("P");
        else if (origin == "derived")
            marks.emplace_back("D");
        else
            return Fail(source, r, "the source column must say published or derived");
    }
    return WriteMarks(target, marks) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "astrand")
        return Astrand(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "class")
        return Classes(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "astrand-provenance")
        return AstrandProvenance(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "class-provenance")
        return ClassProvenance(argv[2], argv[3]);
    std::cerr << "usage: datagen astrand|class|astrand-provenance|class-provenance <table.csv> <output>\n";
    return 2;
}
