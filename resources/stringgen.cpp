// Build tool: turns the string files into the enum of their names and the
// table of their texts.
//
//   veltra_stringgen <output folder> <string file>...
//
// A string file holds lines of "Name<TAB>text" (text with \n, \r, \t and \\ as
// escapes), comment lines starting with #, empty lines, and ordered lists:
// the entries between "@list ListName" and "@end" also form StrList::ListName.
// Writes stringids.h (enum class Str, StrList) and stringtexts.cpp (the texts,
// marked for Qt Linguist). A malformed file stops the build with its line.

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry
{
    std::string name;
    std::string text; // as a C++ string literal's contents
};

struct List
{
    std::string name;
    std::vector<std::string> entries;
};

bool IsName(const std::string &name)
{
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The file's escapes are C++ escapes too; every other backslash stands for
// the character after it, and quotes are escaped for the literal.
std::string Literal(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == 'n' || c == 'r' || c == 't' || c == '\\') {
                out += '\\';
                out += c;
                continue;
            }
        }
        if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out;
}

class Reader
{
public:
    bool Read(const std::string &path)
    {
        std::ifstream in(path);
        if (!in)
            return Fail(path, 0, "cannot be read");
        std::string line;
        int number = 0;
        List *open = nullptr;
        int openedAt = 0;
        while (std::getline(in, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            if (line.rfind("@list ", 0) == 0) {
                if (open)
                    return Fail(path, number, "a list inside the list " + open->name);
                const std::string name = line.substr(6);
                if (!IsName(name) || !m_listNames.insert(name).second)
                    return Fail(path, number, "'" + name + "' is not a new CamelCase list name");
                m_lists.push_back({name, {}});
                open = &m_lists.back();
                openedAt = number;
                continue;
            }
            if (line == "@end") {
                if (!open)
                    return Fail(path, number, "@end without @list");
                if (open->entries.empty())
                    return Fail(path, number, "the list " + open->name + " is empty");
                open = nullptr;
                continue;
            }
            const size_t tab = line.find('\t');
            if (tab == std::string::npos)
                return Fail(path, number, "expected Name<TAB>text");
            const std::string name = line.substr(0, tab);
            const std::string text = line.substr(tab + 1);
            if (!IsName(name))
                return Fail(path, number, "'" + name + "' is not a CamelCase name");
            if (text.empty())
                return Fail(path, number, name + " has no text");
            const auto known = m_where.find(name);
            if (known != m_where.end())
                return Fail(path, number, name + " is already named at " + known->second);
            m_where[name] = path + ":" + std::to_string(number);
            m_entries.push_back({name, Literal(text)});
            if (open)
                open->entries.push_back(name);
        }
        if (open)
            return Fail(path, openedAt, "the list " + open->name + " has no @end");
        return true;
    }

    bool Write(const std::string &folder) const
    {
        std::ostringstream header;
        header << "// Generated from resources/strings/*.txt by veltra_stringgen; edit those files.\n"
                  "#pragma once\n\n#include <array>\n\n"
                  "// The name of every text in the string table.\n"
                  "enum class Str : int {\n";
        for (const Entry &e : m_entries)
            header << "    " << e.name << ",\n";
        header << "};\n\ninline constexpr int StrCount = " << m_entries.size() << ";\n\n"
                  "// The string files' ordered lists, by position.\nnamespace StrList {\n";
        for (const List &l : m_lists) {
            header << "inline constexpr std::array<Str, " << l.entries.size() << "> " << l.name << "{";
            for (size_t i = 0; i < l.entries.size(); ++i)
                header << (i % 4 ? " " : "\n    ") << "Str::" << l.entries[i] << ",";
            header << "\n};\n";
        }
        header << "} // namespace StrList\n\n"
                  "namespace StringTableData {\n"
                  "// The English texts (UTF-8) and the names, by the enum's value.\n"
                  "extern const char *const Texts[StrCount];\n"
                  "extern const char *const Names[StrCount];\n"
                  "} // namespace StringTableData\n";

        std::ostringstream source;
        source << "// Generated from resources/strings/*.txt by veltra_stringgen; edit those files.\n"
                  "#include \"stringids.h\"\n\n#include <QtGlobal>\n\n"
                  "// QT_TRANSLATE_NOOP lets lupdate collect the texts from this file.\n"
                  "const char *const StringTableData::Texts[StrCount] = {\n";
        for (const Entry &e : m_entries)
            source << "    QT_TRANSLATE_NOOP(\"Strings\", \"" << e.text << "\"),\n";
        source << "};\n\nconst char *const StringTableData::Names[StrCount] = {\n";
        for (const Entry &e : m_entries)
            source << "    \"" << e.name << "\",\n";
        source << "};\n";

        return WriteIfChanged(folder + "/stringids.h", header.str())
               && WriteIfChanged(folder + "/stringtexts.cpp", source.str());
    }

private:
    static bool Fail(const std::string &path, int line, const std::string &message)
    {
        std::cerr << path << ":" << line << ": " << message << "\n";
        return false;
    }

    // An unchanged header keeps its time, so nothing that includes it rebuilds.
    static bool WriteIfChanged(const std::string &path, const std::string &content)
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::ostringstream was;
            was << old.rdbuf();
            if (was.str() == content)
                return true;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out)
            return Fail(path, 0, "cannot be written");
        return true;
    }

    std::vector<Entry> m_entries;
    std::vector<List> m_lists;
    std::set<std::string> m_listNames;
    std::map<std::string, std::string> m_where;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: veltra_stringgen <output folder> <string file>...\n";
        return 2;
    }
    Reader reader;
    for (int i = 2; i < argc; ++i)
        if (!reader.Read(argv[i]))
            return 1;
    return reader.Write(argv[1]) ? 0 : 1;
}
