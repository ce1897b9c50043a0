// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows the stay tests build on: file numbers in the pool, contracted insurers, sheets and
// their lines, outside-coverage entries.
#include "db/database.h"
#include "hospital/stays.h"

#include <QString>

namespace tarvan::test::stays {

inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

inline void addPool(const QStringList &numbers, const QString &mark = QStringLiteral("-"))
{
    for (const QString &n : numbers)
        db::exec(QStringLiteral("INSERT INTO \"ATAKHT\" (\"A1\", \"A2\") VALUES (?, ?)"), {n, mark});
}

inline QString poolMark(const QString &number)
{
    return db::scalar(QStringLiteral("SELECT \"A2\" FROM \"ATAKHT\" WHERE \"A1\" = ?"), {number}).toString();
}

inline hospital::StayEntry patient(const QString &family, const QString &first, const QString &caseRecord,
                                   const QString &insurer = QString::fromUtf8("تامين اجتماعي"))
{
    hospital::StayEntry e;
    e.familyName = family;
    e.firstName = first;
    e.caseRecord = caseRecord;
    e.insurer = insurer;
    e.admissionDate = QStringLiteral("1403/02/10");
    e.admissionTime = QStringLiteral("10:00:00");
    e.operatorName = QStringLiteral("op");
    return e;
}

struct Sheet {
    qint64 numfa = 0;
    QString ward = QString::fromUtf8("بخش داخلي");
    QString kind = QStringLiteral("A");
    qint64 payable = 0;
    qint64 fee = 0;
    qint64 goods = 0;
    QString returned = QStringLiteral("-");
    QString single = QString::fromUtf8("عادي");
    QString note = QStringLiteral("-");
};

inline void addSheet(qint64 cod, const Sheet &s, const QString &insurer = QString::fromUtf8("تامين اجتماعي"))
{
    db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\", \"COD\", \"NBKHSH\", \"BB\", \"GHABEL\", \"HAGHFA\", "
                            "\"JAMBAH\", \"MARJOO\", \"TAKNOS\", \"TOZHAT\", \"NB\", \"TT\", \"MAHASE\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '-', '-')"),
             {s.numfa, QString::number(cod), s.ward, s.kind, s.payable, s.fee, s.goods, s.returned, s.single, s.note,
              insurer});
}

inline qint64 addLine(qint64 numfa, qint64 cod, int row, qint64 item, const QString &articl, const QString &mark)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\", \"COD\", \"COD1\", \"ARTICL\", \"KHAREJ\", "
                       "\"STAR\", \"SALTOT\") VALUES (?, ?, ?, ?, ?, ?, '*', 1000)"),
        QStringLiteral("PRIMAR"), {numfa, row, QString::number(cod), item, articl.isNull() ? QStringLiteral("") : articl, mark});
}

inline void addOutside(qint64 item, const QString &insurer, const QString &mark)
{
    db::exec(QStringLiteral("INSERT INTO \"AKHARG\" (\"COD1\", \"NUMEBE\", \"KHAREJ\") VALUES (?, ?, ?)"),
             {item, insurer, mark});
}

} // namespace tarvan::test::stays
