#include "base/stringtable.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {

QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            QChar e = text[++i];
            if (e == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (e == QLatin1Char('t'))
                c = QLatin1Char('\t');
            else
                c = e;
        }
        out += c;
    }
    return out;
}

QHash<int, QString> LoadTable()
{
    QHash<int, QString> table;
    const QDir dir(QStringLiteral(":/strings"));
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString content = QString::fromUtf8(file.readAll());
        for (QStringView line : QStringView(content).split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            bool ok = false;
            const int id = tab > 0 ? line.left(tab).toInt(&ok) : 0;
            if (ok)
                table.insert(id, Unescape(line.mid(tab + 1)));
        }
    }
    return table;
}

} // namespace

// The table lives in a static library; naming its initialiser keeps the
// linker from dropping it.
static QHash<int, QString> InitAndLoadTable()
{
    Q_INIT_RESOURCE(veltra_strings);
    return LoadTable();
}

QString LoadStr(int id)
{
    static const QHash<int, QString> table = InitAndLoadTable();
    return table.value(id);
}
