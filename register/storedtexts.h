#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

// The bytes of a record's texts that its register holds in the older
// program's code page, by the text's column in its table. A record copied
// into another register writes them back as they were, so that the file
// does not gain a second encoding of the text; a text changed since it was
// read is written as UTF-8. Texts stored as UTF-8 (nearly all of them) are
// not kept, and a record without such texts costs one null pointer.
class StoredTexts
{
public:
    StoredTexts() = default;
    StoredTexts(const StoredTexts &other);
    StoredTexts &operator=(const StoredTexts &other);
    StoredTexts(StoredTexts &&) noexcept = default;
    StoredTexts &operator=(StoredTexts &&) noexcept = default;
    ~StoredTexts();

    // Keeps the bytes the column's text was read from (once per column, as
    // the row is read).
    void Keep(int column, QByteArrayView bytes);
    // The bytes to store for the column's text: those it was read from while
    // it still reads as text, otherwise its UTF-8.
    QByteArray Bytes(int column, const QString &text) const;

    bool operator==(const StoredTexts &other) const;

private:
    struct Entry
    {
        int column;
        QByteArray bytes;
        bool operator==(const Entry &) const = default;
    };
    std::unique_ptr<std::vector<Entry>> m_entries;
};
