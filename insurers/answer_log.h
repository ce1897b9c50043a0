// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer's log of an insurer's answer: a line a field, its name, a separator and its
// value, in the order the answer gives them.
#include <QString>
#include <QStringList>

#include <concepts>
#include <utility>

namespace tarvan::insurers {

class AnswerLog
{
public:
    explicit AnswerLog(QString separator) : m_separator(std::move(separator)) {}

    void operator()(const char *name, const QString &value)
    {
        m_lines << QString::fromLatin1(name) + m_separator + value;
    }
    // A whole number, in its plain digits.
    void operator()(const char *name, std::integral auto value) { (*this)(name, QString::number(value)); }

    const QStringList &lines() const { return m_lines; }

private:
    QString m_separator;
    QStringList m_lines;
};

} // namespace tarvan::insurers
