#include "register/storedtexts.h"

#include "base/qeltext.h"

StoredTexts::StoredTexts(const StoredTexts &other)
    : m_entries(other.m_entries ? std::make_unique<std::vector<Entry>>(*other.m_entries) : nullptr)
{
}

StoredTexts &StoredTexts::operator=(const StoredTexts &other)
{
    if (this != &other)
        m_entries = other.m_entries ? std::make_unique<std::vector<Entry>>(*other.m_entries) : nullptr;
    return *this;
}

StoredTexts::~StoredTexts() = default;

void StoredTexts::Keep(int column, QByteArrayView bytes)
{
    if (!m_entries)
        m_entries = std::make_unique<std::vector<Entry>>();
    m_entries->push_back({column, bytes.toByteArray()});
}

QByteArray StoredTexts::Bytes(int column, const QString &text) const
{
    if (m_entries) {
        for (const Entry &entry : *m_entries) {
            if (entry.column == column && QelText::FromRegister(entry.bytes) == text)
                return entry.bytes;
        }
    }
    return QelText::ToRegister(text);
}

bool StoredTexts::operator==(const StoredTexts &other) const
{
    const auto empty = [](const StoredTexts &t) { return !t.m_entries || t.m_entries->empty(); };
    if (empty(*this) || empty(other))
        return empty(*this) && empty(other);
    return *m_entries == *other.m_entries;
}
