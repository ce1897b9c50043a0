// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/card_scheme_xml.h"
#include "db/insert_statement.h"
#include "db/typed_number.h"
#include "insurers/markup_text.h"

#include "db/cp1256.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "shell/report_request.h"

using namespace Qt::StringLiterals;

namespace tarvan::insurers {

namespace {

const QString Marker = u"*"_s;
const QString SaleService = u"17"_s;

QString dateDigits(const QString &date)
{
    return date.mid(0, 4) + date.mid(5, 2) + date.mid(8, 2);
}

// The member's relation, or nothing when the scheme does not know the member: the number
// must match exactly and the first name begin with the two letters after the marker.
std::optional<QString> relationOf(const QString &personnelNo, const QString &storedFirstName)
{
    QSqlQuery q = db::exec(u"SELECT \"RelationOrderNo\" FROM \"NPersonTbl\" WHERE CAST(\"PersonnelNo\" AS TEXT) = ? "
                           "AND "_s + db::likePrefix(u"\"Firstname\""_s) + u" ORDER BY \"primar\""_s,
                           {personnelNo.trimmed(), db::prefixPattern(storedFirstName.mid(1, 2))});
    if (!q.next())
        return std::nullopt;
    return q.value(0).isNull() ? QString() : q.value(0).toString();
}

void addRecord(QStringList &lines, const QString &personal, const QString &relation, const QString &centre,
               const QString &date, const QString &shift, const QString &service, const QString &payment)
{
    lines << u"<NonXml>"_s << u"<PersonalNo>"_s + markupText(personal) + u"</PersonalNo>"_s
          << u"<Relation>"_s + markupText(relation) + u"</Relation>"_s
          << u"<ValidCenter>"_s + markupText(centre) + u"</ValidCenter>"_s
          << u"<VisitDate>"_s + markupText(dateDigits(date)) + u"</VisitDate>"_s
          << u"<Shift>"_s + shift + u"</Shift>"_s
          << u"<MedicalService>"_s + markupText(service) + u"</MedicalService>"_s
          << u"<PayMent>"_s + payment + u"</PayMent>"_s << u"</NonXml>"_s;
}

} // namespace

QString schemeCentreCode()
{
    const QVariant v = db::scalar(u"SELECT \"IDValidCenter\" FROM \"PCARTSALAMAT\""_s);
    return v.isNull() ? QString() : v.toString();
}

void storeSchemeCentreCode(const QString &code)
{
    db::Transaction tx;
    if (db::scalar(u"SELECT COUNT(*) FROM \"PCARTSALAMAT\""_s).toLongLong() == 0)
        db::exec(db::insertStatement(u"PCARTSALAMAT"_s, {u"IDValidCenter"_s}), {code});
    else
        db::exec(u"UPDATE \"PCARTSALAMAT\" SET \"IDValidCenter\" = ?"_s, {code});
    tx.commit();
}

QString shiftOfTime(const QString &time)
{
    const QString hh = time.left(2);
    if (hh.size() != 2 || !hh.at(0).isDigit() || !hh.at(1).isDigit() || hh.at(0).unicode() > '9'
        || hh.at(1).unicode() > '9')
        return {};
    const int hour = hh.toInt();
    if (hour > 23)
        return {};
    if (hour >= 6 && hour <= 13)
        return u"1"_s;
    if (hour >= 14 && hour <= 21)
        return u"2"_s;
    return u"3"_s;
}

QString schemeVisitsQuery()
{
    return u"SELECT * FROM \"PPDARMANGAH\" WHERE \"TRIKHP\" >= ? AND \"TRIKHP\" <= ? AND "_s
           + db::likePrefix(u"\"NAMEBEMAR\""_s) + u" AND NOT ("_s + db::likePrefix(u"COALESCE(\"SHIFT\", '')"_s)
           + u") AND NOT ("_s + db::likePrefix(u"COALESCE(CAST(\"TAREFE\" AS TEXT), '')"_s)
           + u") ORDER BY \"TRIKHP\", \"PRIMAR\""_s;
}

QString schemeSalesQuery()
{
    return u"SELECT * FROM \"C2\" WHERE \"TARIKS\" >= ? AND \"TARIKS\" <= ? AND "_s
           + db::likePrefix(u"\"NUMEBK\""_s) + u" ORDER BY \"PRIMAR\""_s;
}

SchemeFile buildSchemeFile(const QString &from, const QString &to, const QString &centre)
{
    SchemeFile out;
    QStringList lines = {u"<?xml version=\"1.0\" standalone=\"yes\" ?>"_s,
                         u"<ReaderDataset xmlns=\"http://tempuri.org/ReaderDataset.xsd\">"_s};
    const QString mark = db::prefixPattern(Marker);

    // Each run is read whole before its members are looked up: a server connection runs one
    // statement's rows at a time.
    const QList<QVariantMap> visitRows = reporting::rowsOf(
        schemeVisitsQuery(), {from, to, mark, db::prefixPattern(u"-"_s), db::prefixPattern(u"0"_s)});
    for (const QVariantMap &visit : visitRows) {
        const auto value = [&visit](const QString &column) { return visit.value(column); };
        const QString personal = value(u"NUMBARDAFTAR"_s).toString();
        const auto relation = relationOf(personal, value(u"NAMEBEMAR"_s).toString());
        const QString service = value(u"SHIFT"_s).toString();
        if (!relation || service.isEmpty() || service == u"-"_s)
            continue;
        const std::optional<Rials> payment = storedRials(value(u"TAREFE"_s));
        if (!payment) {
            out.error = u"مبلغ پذيرش شماره دفترچه %1 عدد نيست"_s.arg(personal);
            return out;
        }
        addRecord(lines, personal, *relation, centre, value(u"TRIKHP"_s).toString(),
                  shiftOfTime(value(u"SAATP"_s).toString()), service, payment->toString());
        out.visitTotal += *payment;
        ++out.visits;
    }

    const QList<QVariantMap> saleRows = reporting::rowsOf(schemeSalesQuery(), {from, to, mark});
    for (const QVariantMap &sale : saleRows) {
        const auto value = [&sale](const QString &column) { return sale.value(column); };
        const QString personal = value(u"NUMBEM"_s).toString();
        const auto relation = relationOf(personal, value(u"NUMEBK"_s).toString());
        if (!relation)
            continue;
        const std::optional<Rials> payment = storedRials(value(u"JAMTOT"_s));
        if (!payment) {
            out.error = u"مبلغ نسخه شماره %1 عدد نيست"_s.arg(value(u"SHOMAR"_s).toString());
            return out;
        }
        addRecord(lines, personal, *relation, centre, value(u"TARIKS"_s).toString(),
                  shiftOfTime(value(u"SAATSA"_s).toString()), SaleService, payment->toString());
        out.saleTotal += *payment;
        ++out.sales;
    }
    lines << u"</ReaderDataset>"_s << QString();

    QString error;
    const auto bytes = encodeCp1256(lines.join(u"\r\n"_s) + u"\r\n"_s, &error);
    if (!bytes) {
        out.error = error;
        return out;
    }
    out.bytes = *bytes;
    return out;
}

QList<QVariantMap> schemeVisits(const QString &from, const QString &to)
{
    return reporting::rowsOf(schemeVisitsQuery(), {from, to, db::prefixPattern(QStringLiteral("*")),
                                                   db::prefixPattern(QStringLiteral("-")),
                                                   db::prefixPattern(QStringLiteral("0"))});
}

QList<QVariantMap> schemeSales(const QString &from, const QString &to)
{
    return reporting::rowsOf(schemeSalesQuery(), {from, to, db::prefixPattern(QStringLiteral("*"))});
}

QList<QVariantMap> schemeCentres()
{
    return reporting::rowsOf(QStringLiteral("SELECT \"IDValidCenter\", \"Name\" FROM \"NTbl_ValidCenter\""));
}

} // namespace tarvan::insurers
