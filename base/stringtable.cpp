#include "base/stringtable.h"

#include <QCoreApplication>

QString LoadStr(Str id)
{
    return QCoreApplication::translate("Strings", StringTableData::Texts[int(id)]);
}

QString SourceStr(Str id)
{
    return QString::fromUtf8(StringTableData::Texts[int(id)]);
}

const char *StrName(Str id)
{
    return StringTableData::Names[int(id)];
}
