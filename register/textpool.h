#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

// Plain ASCII texts read once and shared by every record that holds the same
// text, so that a column of repeated values (a town, a country, a sex) costs
// one string instead of one a row. Kept while a table is read.
class TextPool
{
public:
    // The shared string of an ASCII text; a null pointer once the pool is
    // full and the text is not in it.
    const QString *Shared(QByteArrayView ascii);

private:
    static constexpr qsizetype MaxTexts = 1 << 14;

    QHash<QByteArray, QString> m_texts;
};
