// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces of the stand-in's answer documents that the health-record tests script.
#include <QJsonObject>
#include <QString>

namespace tarvan::test {

inline QJsonObject codedAnswer(const QString &code, const QString &list, const QString &value)
{
    return {{QStringLiteral("Coded_string"), code}, {QStringLiteral("Terminology_id"), list}, {QStringLiteral("Value"), value}};
}

inline QJsonObject quantityAnswer(double amount, const QString &unit)
{
    return {{QStringLiteral("Amount"), amount}, {QStringLiteral("Unit"), unit}};
}

} // namespace tarvan::test
