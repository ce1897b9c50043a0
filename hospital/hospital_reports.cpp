// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/hospital_reports.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/quantity.h"
#include "db/transaction.h"
#include "hospital/coverage_rule.h"
#include "hospital/hospital_markers.h"
#include "reporting/amount_in_words.h"

#include <QMap>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tarvan::hospital {

namespace {

QString orDash(const QString &text)
{
    return text.isEmpty() ? QString::fromUtf8(markers::EmptyText) : text;
}

// Replaces the operator's rows of a print table with one row and returns it.
QVariantMap replaceRow(const QString &table, const QVariantMap &row, const QString &operatorKey)
{
    db::exec(u"DELETE FROM \"%1\" WHERE \"OPRATO\" = ?"_s.arg(table), {operatorKey});
    QStringList columns;
    QVariantList values;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        columns << it.key();
        // The text columns are never null: an empty box is written as an empty text.
        const bool empty = !it.value().isValid() || (it.value().typeId() == QMetaType::QString && it.value().toString().isNull());
        values << (empty ? QVariant(u""_s) : it.value());
    }
    db::exec(db::insertStatement(table, columns), values);
    return row;
}

// A caption stored with its colon in front (":نام بخش") as the print shows it: a column
// heading without the colon, a label before its value with the colon where Persian puts it.
QVariantMap printedCaptions(QVariantMap row, const QStringList &headings, const QStringList &labels)
{
    for (const QString &column : headings + labels) {
        QString text = row.value(column).toString();
        if (!text.startsWith(u':'))
            continue;
        text = text.mid(1).trimmed();
        row.insert(column, labels.contains(column) ? text + u':' : text);
    }
    return row;
}

struct Line {
    QString code, name, form, dose, outside;
    Quantity quantity;
    Rials amount;
};

QList<Line> sheetLines(qint64 number)
{
    QSqlQuery q = db::exec(u"SELECT CAST(\"COD1\" AS TEXT), \"NAME1\", \"FORM\", \"DOZ\", \"NAMBER\", \"SALTOT\", "
                           "\"KHAREJ\" FROM \"AA22\" WHERE \"NUMFA\" = ? ORDER BY \"RADEF\", \"PRIMAR\""_s,
                           {number});
    QList<Line> lines;
    while (q.next())
        lines.append(Line{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                          q.value(3).toString(), q.value(6).toString(),
                          Quantity::fromVariant(q.value(4)).value_or(Quantity()), Rials(q.value(5).toLongLong())});
    return lines;
}

QVariantMap lineRow(const Line &l)
{
    return {{u"COD1"_s, l.code},           {u"NAME1"_s, l.name},   {u"FORM"_s, l.form},
            {u"DOZ"_s, l.dose},            {u"NAMBER"_s, l.quantity.toDisplayString()},
            {u"SALTOT"_s, QString::number(l.amount.value())}};
}

// The goods of the listed sheets added up per item, in code order; `keep` chooses the lines.
QList<QVariantMap> itemSums(const QList<PostedSheet> &listed, const std::function<bool(const Line &)> &keep,
                            QList<QVariantMap> *sheetsWithLines = nullptr)
{
    QMap<QString, Line> sums;
    QList<QString> order;
    for (const PostedSheet &s : listed) {
        const QList<Line> lines = sheetLines(s.number);
        if (sheetsWithLines) {
            QVariantMap row = sheetRow(s);
            QVariantList rows;
            for (const Line &l : lines)
                rows << lineRow(l);
            row.insert(u"lines"_s, rows);
            sheetsWithLines->append(row);
        }
        for (const Line &l : lines) {
            if (!keep(l))
                continue;
            auto it = sums.find(l.code);
            if (it == sums.end()) {
                sums.insert(l.code, l);
                order << l.code;
            } else {
                it->quantity += l.quantity;
                it->amount += l.amount;
            }
        }
    }
    std::sort(order.begin(), order.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QList<QVariantMap> items;
    for (const QString &code : order)
        items << lineRow(sums.value(code));
    return items;
}

QList<QVariantMap> sheetRows(const QList<PostedSheet> &listed)
{
    QList<QVariantMap> rows;
    for (const PostedSheet &s : listed)
        rows << sheetRow(s);
    return rows;
}

} // namespace

QVariantMap sheetRow(const PostedSheet &s)
{
    return {{u"NUMFA"_s, QString::number(s.number)}, {u"SHOMAR"_s, s.shomar},
            {u"TARIKS"_s, s.date},                   {u"TARIK1"_s, s.dateDigits},
            {u"SAATSA"_s, s.time},                   {u"NUMEOP"_s, s.registeredBy},
            {u"NBKHSH"_s, s.place},                  {u"BB"_s, s.kind},
            {u"RNOSHK"_s, s.sheetNumber},            {u"COD"_s, s.stay},
            {u"R"_s, s.fileNumber},                  {u"NK"_s, s.familyName},
            {u"N"_s, s.firstName},                   {u"P"_s, s.caseRecord},
            {u"NB"_s, s.insurer},                    {u"TB"_s, s.admissionDate},
            {u"SB"_s, s.admissionTime},              {u"T"_s, s.bed},
            {u"TT"_s, s.discharge},                  {u"GHABEL"_s, QString::number(s.payable.value())},
            {u"HAGHFA"_s, QString::number(s.fee.value())}, {u"JAMBAH"_s, QString::number(s.goods.value())},
            {u"TOZHAT"_s, s.notes},                  {u"LEISTJ"_s, s.sideList},
            {u"MARJOO"_s, s.lineKind},               {u"TAKNOS"_s, s.group}};
}

Rials feeSum(const QList<PostedSheet> &listed)
{
    Rials sum;
    for (const PostedSheet &s : listed)
        sum += s.fee;
    return sum;
}

DateRange goodsRequestRange(const QString &fromDigits, const QString &toDigits, const QString &registrationDate)
{
    static const QRegularExpression eight(u"^\\d{8}$"_s);
    if (eight.match(fromDigits).hasMatch() && eight.match(toDigits).hasMatch()) {
        const auto slashed = [](const QString &d) { return d.left(4) + u'/' + d.mid(4, 2) + u'/' + d.mid(6, 2); };
        return {slashed(fromDigits), slashed(toDigits)};
    }
    return {registrationDate, registrationDate};
}

reporting::ReportData goodsRequestReport(const QList<PostedSheet> &listed, const DateRange &range,
                                         const GoodsRequestFilters &f, const ReportStamp &stamp)
{
    reporting::ReportData data;
    data.headers.insert(u"items"_s, itemSums(listed, [](const Line &) { return true; }, &data.rows));
    db::Transaction tx;
    data.headers.insert(u"APRIN2"_s, {replaceRow(u"hospital_APRIN2"_s,
                                                 {{u"TARIH1"_s, range.from},
                                                  {u"TARIH2"_s, range.to},
                                                  {u"NUMBAK"_s, f.ward},
                                                  {u"MARJOO"_s, orDash(f.lineKind)},
                                                  {u"JANEBE"_s, orDash(f.sideList)},
                                                  {u"TNOSKH"_s, QString::number(listed.size())},
                                                  {u"OPRATO"_s, stamp.operatorKey},
                                                  {u"TARIKH"_s, stamp.reportDate},
                                                  {u"NARMAF"_s, stamp.pharmacyName}},
                                                 stamp.operatorKey)});
    tx.commit();
    return data;
}

reporting::ReportData goodsListsReport(const QList<PostedSheet> &listed, const GoodsListChoice &c, Rials fees,
                                       const ReportStamp &stamp)
{
    using namespace report_texts;
    reporting::ReportData data;
    data.rows = sheetRows(listed);
    data.headers.insert(u"items"_s, itemSums(listed, [&c](const Line &l) {
        return (l.outside == OutsideCoverageMark) == c.outsideCoverage;
    }));
    db::Transaction tx;
    data.headers.insert(
        u"APRINT"_s,
        {printedCaptions(replaceRow(u"hospital_APRINT"_s,
                    {{u"TARIKH"_s, stamp.reportDate},
                     {u"OPRATO"_s, stamp.operatorKey},
                     {u"NBE"_s, stamp.pharmacyName},
                     {u"TNOSKH"_s, QString::number(listed.size())},
                     {u"HAGHFA"_s, QString::number(fees.value())},
                     {u"NUMESA"_s, c.operatingRoom ? SheetsCount : PrescriptionsCount},
                     {u"MARJOO"_s, c.operatingRoom ? QString() : c.kindList},
                     {u"TITR1"_s, c.outsideCoverage ? OutsideCoverageTitle : InCoverageTitle},
                     {u"TITR2"_s, c.operatingRoom ? OperatingRoomGoodsTitle : PrescriptionGoodsTitle}},
                    stamp.operatorKey), {}, {u"NUMESA"_s})});
    tx.commit();
    return data;
}

reporting::ReportData sheetsReport(const QList<PostedSheet> &listed, bool sheets, const QString &lineKind,
                                   const QString &group, const ReportStamp &stamp)
{
    using namespace report_texts;
    reporting::ReportData data;
    data.rows = sheetRows(listed);
    db::Transaction tx;
    data.headers.insert(u"APRIN3"_s, {printedCaptions(replaceRow(u"hospital_APRIN3"_s,
                                                 {{u"NBE"_s, stamp.pharmacyName},
                                                  {u"OPRATO"_s, stamp.operatorKey},
                                                  {u"NOESAN"_s, lineKind},
                                                  {u"TAKNOS"_s, group.isEmpty() ? AllDocuments : group},
                                                  {u"NOEB"_s, sheets ? SheetName : WardName},
                                                  {u"NOER"_s, sheets ? SheetRow : PrescriptionRow}},
                                                 stamp.operatorKey), {u"NOEB"_s, u"NOER"_s}, {})});
    tx.commit();
    return data;
}

void sortForPatientBill(QList<PostedSheet> &sheets)
{
    std::stable_sort(sheets.begin(), sheets.end(), [](const PostedSheet &a, const PostedSheet &b) {
        return std::tie(a.date, a.time) < std::tie(b.date, b.time);
    });
}

PatientBill patientBill(const QList<PostedSheet> &listed, const std::optional<PostedSheet> &current,
                        const ReportStamp &stamp)
{
    PatientBill bill;
    if (!listed.isEmpty() && listed.first().caseRecord != listed.last().caseRecord) {
        bill.refused = true;
        return bill;
    }
    const QString op = stamp.operatorKey;
    db::Transaction tx;
    const QVariantMap header = replaceRow(u"APRIN6"_s,
                                          {{u"TARIKG"_s, stamp.reportDate},
                                           {u"NBE"_s, stamp.pharmacyName},
                                           {u"OPRATO"_s, op},
                                           {u"COD"_s, listed.isEmpty() ? QString() : listed.first().stay},
                                           {u"TARIKS"_s, current ? current->date : QString()},
                                           {u"SAATAS"_s, current ? current->time : QString()},
                                           {u"NBKHSH"_s, current ? current->place : QString()}},
                                          op);
    // The operator's own bill rows only: another operator's discharge bill stays.
    db::exec(u"DELETE FROM \"hospital_APRIN4\" WHERE \"OPRATO\" = ?"_s, {op});
    for (const PostedSheet &s : listed)
        copySheetsToBill(op, u"\"NUMFA\" = ?"_s, {s.number});
    bill.groups = billGroups(op);
    if (current) {
        // Outside-coverage lines of the stay: sold ones count, returned ones are taken off.
        bill.outside = Rials(
            db::scalar(u"SELECT COALESCE(SUM(CASE WHEN \"MARJOO\" = ? THEN -\"SALTOT\" "
                       "ELSE \"SALTOT\" END), 0) FROM \"AA22\" WHERE \"COD\" = ? AND \"TB\" = ? "
                       "AND \"KHAREJ\" = ?"_s,
                       {QString::fromUtf8(markers::Return), current->stay, current->admissionDate, OutsideCoverageMark})
                .toLongLong());
    }
    bill.total = bill.groups.total();
    bill.net = bill.total - bill.outside;
    bill.words = reporting::amountInWords(bill.net);
    const BillGroups &g = bill.groups;
    const auto n = [](qint64 v) { return QString::number(v); };
    const QVariantMap totals = replaceRow(u"hospital_APRIN5"_s,
                                          {{u"OPRATO"_s, op},
                                           {u"TADY"_s, n(g.ward.count)},
                                           {u"TAMAL"_s, n(g.operatingRoom.count)},
                                           {u"TMARJO"_s, n(g.returns.count)},
                                           {u"TTAK"_s, n(g.singles.count)},
                                           {u"BHAGHF"_s, g.ward.fee.toString()},
                                           {u"BNOS"_s, g.ward.goods.toString()},
                                           {u"BTNOS"_s, g.ward.payable.toString()},
                                           {u"BTAREF"_s, g.operatingRoom.fee.toString()},
                                           {u"BOTAGH"_s, g.operatingRoom.goods.toString()},
                                           {u"BTOTAG"_s, g.operatingRoom.payable.toString()},
                                           {u"BTMARJ"_s, g.returns.payable.toString()},
                                           {u"BTAK"_s, g.singles.payable.toString()},
                                           {u"BKHARE"_s, bill.outside.toString()},
                                           {u"TOTAL"_s, bill.total.toString()},
                                           {u"BHZEND"_s, bill.net.toString()},
                                           {u"BHZENF"_s, bill.words},
                                           {u"COD"_s, current ? current->stay : QString()}},
                                          op);
    tx.commit();
    bill.data.rows = {totals};
    bill.data.headers.insert(u"APRIN6"_s, {header});
    return bill;
}

reporting::ReportData dischargedPatients(const QString &from, const QString &to, const ReportStamp &stamp)
{
    const QString op = stamp.operatorKey;
    const QStringList columns{u"R"_s, u"COD"_s, u"NK"_s, u"N"_s, u"P"_s,  u"T"_s,  u"PZ"_s,   u"NB"_s,
                              u"TB"_s, u"SB"_s, u"B"_s,  u"TT"_s, u"ST"_s, u"NP"_s, u"STAR"_s, u"TOTAL"_s};
    QStringList targets{u"\"OPRATO\""_s}, sources{u"?"_s};
    for (const QString &c : columns) {
        targets << u"\"%1\""_s.arg(c);
        sources << u"CAST(\"%1\" AS TEXT)"_s.arg(c);
    }
    reporting::ReportData data;
    db::Transaction tx;
    db::exec(u"DELETE FROM \"hospital_APRIN8\" WHERE \"OPRATO\" = ?"_s, {op});
    db::exec(u"INSERT INTO \"hospital_APRIN8\" (%1) SELECT %2 FROM \"A\" WHERE \"TT\" >= ? AND \"TT\" <= ? "
             "ORDER BY \"TT\", \"COD\""_s.arg(targets.join(u", "_s), sources.join(u", "_s)),
             {op, from, to});
    data.headers.insert(u"APRIN7"_s, {replaceRow(u"hospital_APRIN7"_s,
                                                 {{u"TARHKG"_s, stamp.reportDate},
                                                  {u"NBE"_s, stamp.pharmacyName},
                                                  {u"OPRATO"_s, op},
                                                  {u"TARHK1"_s, from},
                                                  {u"TARHK2"_s, to}},
                                                 op)});
    data.rows = reporting::rowsOf(u"SELECT * FROM \"hospital_APRIN8\" WHERE \"OPRATO\" = ? ORDER BY \"TT\", \"COD\""_s,
                                  {op});
    tx.commit();
    return data;
}

bool isReportRangeDate(const QString &text)
{
    static const QRegularExpression whole(u"^\\d{4}/\\d{2}/\\d{2}$"_s);
    static const QRegularExpression blank(u"^[ /]*$"_s);
    return whole.match(text).hasMatch() || blank.match(text).hasMatch();
}

} // namespace tarvan::hospital
