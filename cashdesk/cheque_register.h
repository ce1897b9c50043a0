// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cheque register (the payment parts that carry a cheque amount), its report, and the
// texts of a printed cheque.
#include "db/money.h"
#include "shell/report_request.h"

#include <QList>
#include <QString>
#include <optional>

namespace tarvan::cashdesk {

struct Cheque {
    qint64 key = 0;        // HESSA1.PRIMAR
    qint64 invoiceKey = 0; // PRIMA1
    QString number;        // SHOMAR
    QString reference;     // NUMFAM
    QString counterparty;  // NUMEFR
    QString kind;          // NOEFAC
    QString date;          // TARIKH
    QString time;          // SAAT
    Rials amount;      // CHKI
    Rials cash;        // NAGHDI
    QString dueDate;       // TARCHK
    QString state;         // PASS
    QString bank;          // BANK
    QString remarks;       // TOZCHK
};

// Every cheque by due date (the latest last). With both ends of a due-date range given,
// only the cheques due within it, both ends included. Throws db::DbError.
QList<Cheque> cheques(const QString &from = {}, const QString &to = {});

// The header of the cheque and bank reports for one operator.
struct ChequeReportHeader {
    QString today, pharmacy, operatorKey;
};
// Replaces the operator's HPRIN3 row and returns the report's data: the listed cheques in
// their order with their row numbers, and the header. Throws db::DbError.
reporting::ReportData writeChequeReport(const QList<Cheque> &list, const ChequeReportHeader &header);
reporting::ReportRequest chequeReportRequest();

// ---- cheque printing ----

// Put in front of the amount in words and of the payee, so that nothing can be written
// before them on the cheque.
QString chequeGuard();
// The month's name for its two digits ("01" .. "12"); empty otherwise.
QString monthName(const QString &month);
// The date in words as the cheque carries it: the day's ordinal, the month's name and the
// year in words, from whatever parts are chosen (an empty part gives empty words).
QString chequeDateWords(const QString &year, const QString &month, const QString &day);

// The amount texts of a cheque. Words only for plain digits of an amount from 1 to below
// 10^12 (leading zeros and blanks between the digits do not count); otherwise they are
// empty and `problem` says why (nothing for an empty amount).
struct ChequeAmount {
    QString words;   // the amount in words
    QString guarded; // the guard and the words; empty without words
    QString figures; // prefix, the amount without leading zeros, "RLS"
    QString problem;
};
ChequeAmount chequeAmount(const QString &typed, const QString &prefix);

namespace ledger {
inline const QString BadChequeAmount = QStringLiteral("مبلغ چک بايد فقط رقم باشد.");
inline const QString ChequeWithoutWords = QStringLiteral("مبلغ چک به حروف نوشته نشده است؛ مبلغ را اصلاح کنيد.");
inline const QString ChequeAmountTooLarge = QStringLiteral("مبلغ چک بايد کمتر از هزار ميليارد ريال باشد.");
inline const QString ChequeWithoutDate = QStringLiteral("تاريخ چک کامل نيست؛ سال، ماه و روز چک را انتخاب کنيد.");
inline const QString ChequeAmountZero = QStringLiteral("مبلغ چک بايد بيشتر از صفر باشد.");
} // namespace ledger

// The five texts of the cheque being printed (HCHECH).
struct ChequeTexts {
    QString dateFigures, dateWords, amountFigures, amountWords, payee;
};
// Replaces the operator's HCHECH row and returns the cheque layout's data. Throws
// db::DbError.
reporting::ReportData writeChequePrint(const ChequeTexts &texts, const QString &operatorKey);
// The print request of the checked bank choice (its control's name).
reporting::ReportRequest chequePrintRequest(const QString &bankChoice);

} // namespace tarvan::cashdesk
