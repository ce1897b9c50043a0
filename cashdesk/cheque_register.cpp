// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/cheque_register.h"

#include "cashdesk/cheque_words.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tarvan::cashdesk {

namespace {

const QString ChequeColumns = QStringLiteral(
    "SELECT \"PRIMAR\", \"PRIMA1\", \"SHOMAR\", \"NUMFAM\", \"NUMEFR\", \"NOEFAC\", \"TARIKH\", \"SAAT\","
    " COALESCE(\"CHKI\", 0), COALESCE(\"NAGHDI\", 0), \"TARCHK\", \"PASS\", \"BANK\", \"TOZCHK\" FROM \"HESSA1\"");
const QString AllChequesSql = ChequeColumns + QStringLiteral(" WHERE \"CHKI\" > 0 ORDER BY \"TARCHK\", \"PRIMAR\"");
const QString ChequesDueSql = ChequeColumns
                              + QStringLiteral(" WHERE \"CHKI\" > 0 AND \"TARCHK\" >= ? AND \"TARCHK\" <= ?"
                                               " ORDER BY \"TARCHK\", \"PRIMAR\"");

const QString DeleteChequeReportHeaderSql = QStringLiteral("DELETE FROM \"HPRIN3\" WHERE \"OPRATO\" = ?");
const QString InsertChequeReportHeaderSql = db::insertStatement(u"HPRIN3"_s, {u"TARIKH"_s, u"NBE"_s, u"OPRATO"_s});

const QString DeleteChequeSql = QStringLiteral("DELETE FROM \"HCHECH\" WHERE \"OPRATO\" = ?");
const QString InsertChequeSql =
    db::insertStatement(u"HCHECH"_s, {u"TARIK1"_s, u"TARIK2"_s, u"MABGA1"_s, u"MABGA2"_s, u"TOZEH"_s, u"OPRATO"_s});

const QString MonthNames[] = {u"فروردين"_s, u"ارديبهشت"_s, u"خرداد"_s, u"تير"_s, u"مرداد"_s, u"شهريور"_s, u"مهر"_s, u"آبان"_s, u"آذر"_s, u"دي"_s, u"بهمن"_s, u"اسفند"_s};

// The day's words turned into an ordinal before "م" is added.
const QString DayThree = u"سه"_s;
const QString DayThreeOrdinal = u"سو"_s;
const QString DayTwentyThree = u"بيست و سه"_s;
const QString DayTwentyThreeOrdinal = u"بيست و سو"_s;
const QString DayThirty = u"سي"_s;
const QString DayThirtyOrdinal = u"سي ا"_s;
const QString OrdinalSuffix = u"م"_s;
const QString FiguresSuffix = u"RLS"_s;

Cheque chequeFrom(const QSqlQuery &q)
{
    Cheque c;
    c.key = q.value(0).toLongLong();
    c.invoiceKey = q.value(1).toLongLong();
    c.number = q.value(2).toString();
    c.reference = q.value(3).toString();
    c.counterparty = q.value(4).toString();
    c.kind = q.value(5).toString();
    c.date = q.value(6).toString();
    c.time = q.value(7).toString();
    c.amount = storedRialsOrZero(q.value(8));
    c.cash = storedRialsOrZero(q.value(9));
    c.dueDate = q.value(10).toString();
    c.state = q.value(11).toString();
    c.bank = q.value(12).toString();
    c.remarks = q.value(13).toString();
    return c;
}

QString wordsOf(const QString &digits)
{
    return chequeAmountInWords(digits).value_or(QString());
}

} // namespace

QList<Cheque> cheques(const QString &from, const QString &to)
{
    QSqlQuery q = from.isEmpty() || to.isEmpty() ? db::exec(AllChequesSql) : db::exec(ChequesDueSql, {from, to});
    QList<Cheque> list;
    while (q.next())
        list << chequeFrom(q);
    return list;
}

reporting::ReportData writeChequeReport(const QList<Cheque> &list, const ChequeReportHeader &h)
{
    db::Transaction tx;
    db::exec(DeleteChequeReportHeaderSql, {h.operatorKey});
    db::exec(InsertChequeReportHeaderSql, {h.today, h.pharmacy, h.operatorKey});
    tx.commit();
    reporting::ReportData data;
    int position = 0;
    for (const Cheque &c : list)
        data.rows << QVariantMap{{u"RADIF"_s, ++position},  {u"SHOMAR"_s, c.number},  {u"NUMFAM"_s, c.reference},
                                 {u"CHKI"_s, c.amount},      {u"TARCHK"_s, c.dueDate}, {u"PASS"_s, c.state},
                                 {u"BANK"_s, c.bank},        {u"TOZCHK"_s, c.remarks}, {u"NUMEFR"_s, c.counterparty}};
    data.headers.insert(u"HPRIN3"_s, {QVariantMap{{u"TARIKH"_s, h.today}, {u"NBE"_s, h.pharmacy},
                                                  {u"OPRATO"_s, h.operatorKey}}});
    return data;
}

reporting::ReportRequest chequeReportRequest()
{
    return reporting::ReportRequest{reporting::Viewer::Main, u"TForm71"_s, u"Edit52"_s, u"V"_s, {}};
}

QString chequeGuard()
{
    return QString(37, u'*') + u'/';
}

QString monthName(const QString &month)
{
    static const QRegularExpression twoDigits(u"^[0-9]{2}$"_s);
    if (!twoDigits.match(month).hasMatch())
        return {};
    const int m = month.toInt();
    return m >= 1 && m <= 12 ? MonthNames[m - 1] : QString();
}

QString chequeDateWords(const QString &year, const QString &month, const QString &day)
{
    QString dayWords = wordsOf(day);
    if (!year.isEmpty() && !month.isEmpty() && !day.isEmpty()) {
        if (dayWords == DayThree)
            dayWords = DayThreeOrdinal;
        else if (dayWords == DayTwentyThree)
            dayWords = DayTwentyThreeOrdinal;
        else if (dayWords == DayThirty)
            dayWords = DayThirtyOrdinal;
    }
    // Without a day there is no ordinal: a lone suffix would print as a stray letter.
    if (!dayWords.isEmpty())
        dayWords += OrdinalSuffix;
    return dayWords + u' ' + monthName(month) + u' ' + wordsOf(year);
}

ChequeAmount chequeAmount(const QString &typed, const QString &prefix)
{
    ChequeAmount a;
    // The amount box takes the blank as a separator a person may type between the digits;
    // it is no part of the amount.
    const QString bare = QString(typed).remove(u' ');
    a.figures = prefix + bare + FiguresSuffix;
    if (bare.isEmpty())
        return a;
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    if (!digits.match(bare).hasMatch()) {
        a.problem = ledger::BadChequeAmount;
        return a;
    }
    // Leading zeros carry no value: the figures and the words are of the amount itself.
    QString amount = bare;
    while (amount.size() > 1 && amount.front() == u'0')
        amount.remove(0, 1);
    a.figures = prefix + amount + FiguresSuffix;
    if (amount == u"0"_s) {
        a.problem = ledger::ChequeAmountZero;
        return a;
    }
    const std::optional<QString> words = chequeAmountInWords(amount);
    if (!words) {
        a.problem = ledger::ChequeAmountTooLarge;
        return a;
    }
    a.words = *words;
    a.guarded = chequeGuard() + a.words;
    return a;
}

reporting::ReportData writeChequePrint(const ChequeTexts &t, const QString &operatorKey)
{
    db::Transaction tx;
    db::exec(DeleteChequeSql, {operatorKey});
    db::exec(InsertChequeSql, {t.dateFigures, t.dateWords, t.amountFigures, t.amountWords, t.payee, operatorKey});
    tx.commit();
    reporting::ReportData data;
    data.headers.insert(u"HCHECH"_s, {QVariantMap{{u"TARIK1"_s, t.dateFigures},
                                                  {u"TARIK2"_s, t.dateWords},
                                                  {u"MABGA1"_s, t.amountFigures},
                                                  {u"MABGA2"_s, t.amountWords},
                                                  {u"TOZEH"_s, t.payee}}});
    return data;
}

reporting::ReportRequest chequePrintRequest(const QString &bankChoice)
{
    return reporting::ReportRequest{reporting::Viewer::Main, u"TForm71"_s, u"Panel13"_s, bankChoice, {}};
}

} // namespace tarvan::cashdesk
