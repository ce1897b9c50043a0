// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "db/database.h"
#include "shell/messages.h"

#include <QStringList>
#include <QVariant>
#include <optional>

namespace tarvan::test::ledger_fixture {

// A ledger row written straight into HESAAB, as the purchase and return windows leave them:
// one side of the amount only, no edit counter.
struct FixtureInvoice {
    QString kind = QStringLiteral("خريد");
    QString counterparty;
    QString date;
    std::optional<qint64> amount;
    std::optional<qint64> debit;
    std::optional<qint64> credit;
    std::optional<qint64> number;
    QString reference;
    QString time = QStringLiteral("10:00:00");
    QString state = QStringLiteral("بلاتکليف");
};

inline QVariant orNull(const std::optional<qint64> &v)
{
    return v ? QVariant(*v) : QVariant(QMetaType::fromType<qint64>());
}

inline QVariant textOrNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

inline qint64 addInvoice(const FixtureInvoice &f)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"HESAAB\" (\"NOEFAC\", \"NUMEFR\", \"NUMFAM\", \"SHOMAR\", \"SAAT\", \"TARIKH\","
                       " \"JAMTOT\", \"BEDHKR\", \"BESTAN\", \"SABT\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"),
        {f.kind, textOrNull(f.counterparty), textOrNull(f.reference), orNull(f.number), f.time, textOrNull(f.date),
         orNull(f.amount), orNull(f.debit), orNull(f.credit), f.state});
}

inline void addPart(qint64 invoiceKey, qint64 cash, qint64 cheque)
{
    db::exec(QStringLiteral("INSERT INTO \"HESSA1\" (\"PRIMA1\", \"NUMEFR\", \"NUMFAM\", \"SHOMAR\", \"TARIKH\","
                            " \"NAGHDI\", \"CHKI\", \"TARCHK\") VALUES (?, 'old', 'old', 1, '1390/01/01', ?, ?, '0')"),
             {invoiceKey, cash, cheque});
}

inline qint64 countOf(const QString &sql, const QVariantList &params = {})
{
    return db::scalar(sql, params).toLongLong();
}

// Scripts the message service: keeps every request; every question is answered yes.
struct ScriptedMessages {
    QList<Messages::Request> requests;
    ScriptedMessages()
    {
        Messages::setHandler([this](const Messages::Request &r) {
            requests << r;
            return true;
        });
    }
    ~ScriptedMessages()
    {
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &r : requests)
            t << r.text;
        return t;
    }
};

} // namespace tarvan::test::ledger_fixture
