#pragma once

#include <QString>

#include <stdexcept>

// Reserved for database failures that the browser catches around its data
// calls; nothing in the register layer raises it.
class QELDBError : public std::runtime_error
{
public:
    explicit QELDBError(const QString &message)
        : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};
