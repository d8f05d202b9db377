#include "register/textpool.h"

const QString *TextPool::Shared(QByteArrayView ascii)
{
    // The key of a look-up refers to the row's bytes, copied only when added.
    const QByteArray key = QByteArray::fromRawData(ascii.data(), ascii.size());
    const auto found = m_texts.constFind(key);
    if (found != m_texts.cend())
        return &*found;
    if (m_texts.size() >= MaxTexts)
        return nullptr;
    const QByteArray owned(ascii.data(), ascii.size());
    return &*m_texts.insert(owned, QString::fromLatin1(owned));
}
