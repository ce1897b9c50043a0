// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_work.h"

#include "catalogue/item_reader.h"
#include "catalogue/generic_code_item.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/service_number.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "insurers/number_text.h"
#include "insurers/coverage_rows.h"

#include <QSqlQuery>
#include <cmath>

namespace tarvan::insurers {

using namespace social_security;

namespace {

const QString OrdinaryPlan = QStringLiteral(u"تامين اجتماعي-بيماران عادي");
const QString DefaultFigure = QStringLiteral("70");


// The number columns of a fetched line, read from the service's text.
struct NumberField {
    const char *column;
    const char *field; // as the reply names it
    QString TPrescLine::*top = nullptr;
    QString TDrugInfo::*drug = nullptr;
    bool whole = false;
};

const QList<NumberField> &numberFields()
{
    static const QList<NumberField> fields{
        {"MaxDrugPrice", "DrugInfo.MaxDrugPrice", nullptr, &TDrugInfo::MaxDrugPrice},
        {"PhaDrugPrice", "DrugInfo.PhaDrugPrice", nullptr, &TDrugInfo::PhaDrugPrice, true},
        {"InsuranceStatus", "DrugInfo.InsuranceStatus", nullptr, &TDrugInfo::InsuranceStatus},
        {"IsInDoctorSpecialty", "DrugInfo.IsInDoctorSpecialty", nullptr, &TDrugInfo::IsInDoctorSpecialty},
        {"RequiresBarcodeInquiry", "DrugInfo.RequiresBarcodeInquiry", nullptr, &TDrugInfo::RequiresBarcodeInquiry},
        {"NeededToHaveFile", "DrugInfo.NeededToHaveFile", nullptr, &TDrugInfo::NeededToHaveFile},
        {"HospitalDrug", "DrugInfo.HospitalDrug", nullptr, &TDrugInfo::HospitalDrug, true},
        {"MaxAge", "DrugInfo.MaxAge", nullptr, &TDrugInfo::MaxAge},
        {"MaxCount", "DrugInfo.MaxCount", nullptr, &TDrugInfo::MaxCount},
        {"AKHTEL", "DrugInfo.GovsubsidyPrice", nullptr, &TDrugInfo::GovsubsidyPrice, true},
        {"TotalNumber", "TotalNumber", &TPrescLine::TotalNumber, nullptr},
        {"AvailableCount", "AvailableCount", &TPrescLine::AvailableCount, nullptr},
        {"RequestedCount", "DrugInfo.RequestedCount", nullptr, &TDrugInfo::RequestedCount},
    };
    return fields;
}

} // namespace

std::optional<QString> readLineNumbers(const TPrescLine &line, QVariantMap &row, const QStringList &skipped)
{
    for (const NumberField &f : numberFields()) {
        if (skipped.contains(QLatin1String(f.column)))
            continue;
        const QString text = f.top ? line.*(f.top) : line.DrugInfo.*(f.drug);
        const OptionalTyped<double> n = parseServiceNumber(text);
        if (n.refused())
            return notNumberText(QString::fromLatin1(f.field), text);
        // Whole-rial columns take the nearest whole number (the price is replaced by the pricing).
        row.insert(QString::fromLatin1(f.column), n.value ? (f.whole ? QVariant(qint64(std::llround(*n.value)))
                                                                     : QVariant(*n.value))
                                                          : QVariant());
    }
    return std::nullopt;
}

namespace {

// One fetched line as the row it becomes; a field that is no number gives the message.
std::optional<QString> lineValues(const TPrescLine &line, QVariantMap &row)
{
    if (const std::optional<QString> refused = readLineNumbers(line, row))
        return refused;
    // The count to hand out: what the service still allows, none for a line not covered.
    row.insert(QStringLiteral("RequestedCount"),
               line.DrugInfo.InsuranceStatus == QLatin1String("0") ? QVariant(0.0)
                                                                    : row.value(QStringLiteral("AvailableCount")));
    const auto put = [&row](const char *column, const QString &text) {
        row.insert(QString::fromLatin1(column), db::savedText(SocialSecurityLines, QString::fromLatin1(column), text));
    };
    put("HeadId", line.HeadId);
    put("COD5", line.DrugInfo.DrugCode);
    put("NAME1", line.DrugInfo.DrugName);
    put("FORM", line.DrugInfo.DrugForm);
    put("NOEFRO", line.DrugInfo.OtpNeeded);
    put("DrugInstruction", line.DrugInstruction);
    row.insert(QStringLiteral("COD1"), QStringLiteral("0"));
    return std::nullopt;
}

void insertLine(const QVariantMap &row)
{
    db::exec(db::insertStatement(QStringLiteral("taminc2"), row.keys()), row.values());
}

void deleteLinesAndUnitCodes(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"taminbarcod\" WHERE \"OPRATO\" = ?"), {operatorKey});
    db::exec(QStringLiteral("DELETE FROM \"taminc2\" WHERE \"OPRATO\" = ?"), {operatorKey});
}


} // namespace

QString socialDoctorId(const QString &doctorField)
{
    QString id = doctorField.left(10);
    if (id.startsWith(QChar(u'م')))
        id = id.mid(2, 8).trimmed() + QLatin1Char('*');
    if (!id.isEmpty() && id.size() < 10)
        id = QString(10 - id.size(), QLatin1Char('0')) + id;
    return id;
}

int prepareSocialWork(const QString &operatorKey)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"PADRES\" WHERE \"ADRES6\" = ?"), {operatorKey});
    deleteLinesAndUnitCodes(operatorKey);
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT \"COD1\", \"NAME1\", \"NAMBER\", \"SALE1\" FROM \"C\" WHERE \"OPRATO\" = ? "
                       "AND (\"ARTICL\" IS NULL OR \"ARTICL\" NOT LIKE ? ESCAPE '\\') ORDER BY \"PRIMAR\""),
        {operatorKey, escapeLike(dispensing::coverage_texts::NonInsured) + QLatin1Char('%')});
    QList<QVariantList> carried;
    while (q.next())
        carried << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3)};
    q.finish();
    for (const QVariantList &line : std::as_const(carried)) {
        std::optional<catalogue::Item> item;
        if (const std::optional<qint64> code = storedWholeNumber(line.at(0)))
            item = catalogue::readItem(*code, catalogue::ItemView::Listing);
        QVariantMap row;
        row.insert(QStringLiteral("COD5"), item ? item->cod5 : QStringLiteral("0"));
        row.insert(QStringLiteral("COD1"), item ? QString::number(item->cod1) : QString());
        row.insert(QStringLiteral("NAME1"), socialText(line.at(1)));
        row.insert(QStringLiteral("RequestedCount"), line.at(2));
        row.insert(QStringLiteral("TotalNumber"), line.at(2));
        row.insert(QStringLiteral("PhaDrugPrice"), line.at(3));
        row.insert(QStringLiteral("InsuranceStatus"), 1.0);
        row.insert(QStringLiteral("IsInDoctorSpecialty"), 1.0);
        row.insert(QStringLiteral("OPRATO"), operatorKey);
        insertLine(row);
    }
    tx.commit();
    return int(carried.size());
}

void deleteSocialHeads(const QString &operatorKey)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"tamintajviz\" WHERE \"oprator\" = ?"), {operatorKey});
    tx.commit();
}

std::optional<QString> badHeadsReply(const TGetHeadPrescsOut &answer)
{
    if (answer.Count > TGetHeadPrescsOut::Capacity || answer.Heads.size() > TGetHeadPrescsOut::Capacity)
        return tooManyText(QStringLiteral("Count"), TGetHeadPrescsOut::Capacity);
    if (answer.Count < 0)
        return notNumberText(QStringLiteral("Count"), QString::number(answer.Count));
    return std::nullopt;
}

QString socialText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

QString socialFigureText(const QVariant &v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString && d == double(qint64(d)))
        return QString::number(qint64(d));
    return v.toString().trimmed();
}

QString tooManyText(const QString &field, int capacity)
{
    return QStringLiteral(u"پاسخ سرويس تامين اجتماعي نامعتبر است: «%1» بيش از %2 رديف دارد").arg(field).arg(capacity);
}

QString notNumberText(const QString &field, const QString &value)
{
    return QStringLiteral(u"پاسخ سرويس تامين اجتماعي نامعتبر است: «%1» عدد نيست (%2)").arg(field, value);
}

std::optional<QString> replaceWithFetchedLines(const QString &operatorKey, const TGetDetailsOfPrescOut &answer)
{
    if (answer.Count > TGetDetailsOfPrescOut::Capacity || answer.Lines.size() > TGetDetailsOfPrescOut::Capacity)
        return tooManyText(QStringLiteral("Count"), TGetDetailsOfPrescOut::Capacity);
    if (answer.Count < 0)
        return notNumberText(QStringLiteral("Count"), QString::number(answer.Count));
    // Every line is read before anything is written: a bad one leaves the work rows alone.
    QList<QVariantMap> rows;
    const int count = int(qMin<qsizetype>(answer.Count, answer.Lines.size()));
    for (int i = 0; i < count; ++i) {
        QVariantMap row;
        if (std::optional<QString> bad = lineValues(answer.Lines.at(i), row))
            return bad;
        row.insert(QStringLiteral("OPRATO"), operatorKey);
        rows << row;
    }
    db::Transaction tx;
    deleteLinesAndUnitCodes(operatorKey);
    for (const QVariantMap &row : std::as_const(rows))
        insertLine(row);
    priceSocialLines(operatorKey);
    tx.commit();
    return std::nullopt;
}

void priceSocialLines(const QString &operatorKey)
{
    db::Transaction tx;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"COD5\" FROM \"taminc2\" WHERE \"OPRATO\" = ? "
                                          "ORDER BY \"PRIMAR\""),
                           {operatorKey});
    QList<std::pair<qint64, QString>> lines;
    while (q.next())
        lines << std::pair{q.value(0).toLongLong(), socialText(q.value(1))};
    q.finish();
    for (const auto &[key, genericCode] : std::as_const(lines)) {
        qint64 price = 0;
        QString figure = QStringLiteral("0");
        if (const std::optional<catalogue::Item> item =
                catalogue::readItemByGenericCode(genericCode, catalogue::ItemView::Listing)) {
            price = item->sale1 ? item->sale1->value() : 0;
            if (item->articl == dispensing::coverage_texts::NonInsured) {
                figure = QStringLiteral("100");
            } else {
                figure = DefaultFigure;
                if (const auto exception = readCoverageException(item->cod1, OrdinaryPlan)) {
                    const dispensing::NumberText &percent = exception->percent;
                    if (percent.value)
                        figure = catalogue::shownNumber(percent.value);
                    else if (!percent.unreadable.isEmpty() && percent.unreadable.trimmed() != QLatin1String("-"))
                        figure = percent.unreadable.trimmed();
                }
            }
        }
        db::exec(QStringLiteral("UPDATE \"taminc2\" SET \"PhaDrugPrice\" = ?, \"ASD\" = ? WHERE \"PRIMAR\" = ?"),
                 {price, figure, key});
    }
    tx.commit();
}

SocialTotals socialTotals(const QString &operatorKey)
{
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT SUM(\"SALTOT\"), "
                       "SUM(CASE WHEN \"InsuranceStatus\" = 1 THEN \"DRTOTA\" END), "
                       "SUM(CASE WHEN \"InsuranceStatus\" = 1 THEN \"SAHMBE\" END), "
                       "SUM(CASE WHEN \"InsuranceStatus\" = 1 THEN \"TTY\" END) "
                       "FROM \"taminc2\" WHERE \"OPRATO\" = ? AND \"RequestedCount\" <> 0"),
        {operatorKey});
    SocialTotals t;
    if (q.next()) {
        t.total = storedRialsOrZero(q.value(0));
        t.organisation = storedRialsOrZero(q.value(1));
        t.insured = storedRialsOrZero(q.value(2));
        t.subsidy = storedRialsOrZero(q.value(3));
    }
    return t;
}

const QList<SocialColumn> &socialGridColumns()
{
    static const QList<SocialColumn> columns{
        {"COD5", QStringLiteral(u"کد5")},
        {"NAME1", QStringLiteral(u"نام")},
        {"RequestedCount", QStringLiteral(u"تحويل")},
        {"TotalNumber", QStringLiteral(u"تجويز")},
        {"AvailableCount", QStringLiteral(u"امکان ")},
        {"PhaDrugPrice", QStringLiteral(u"بهاء")},
        {"MaxDrugPrice", QStringLiteral(u"بهاءسايت")},
        {"InsuranceStatus", QStringLiteral(u"بيمه")},
        {"IsInDoctorSpecialty", QStringLiteral(u"تخصص")},
        {"RequiresBarcodeInquiry", QStringLiteral(u"بارکد")},
        {"NeededToHaveFile", QStringLiteral(u"پرونده")},
        {"HospitalDrug", QStringLiteral(u"بيمارستاني")},
        {"MaxAge", QStringLiteral(u"سن")},
        {"NOEFRO", QStringLiteral("OTP")},
        {"AKHTEL", QStringLiteral(u"يارانه OTP")},
        {"DrugInstruction", QStringLiteral(u"دستور مصرف")},
        {"SAHMSA", QStringLiteral(u"سهم سازمان قلم")},
        {"SAHMBE", QStringLiteral(u"سهم بيمه شده")},
        {"DRTOTA", QStringLiteral(u"سهم سازمان")},
        {"TTY", QStringLiteral(u"يارانه")},
        {"HeadId", QStringLiteral(u"شناسه قلم")},
        {"MOSHAB", QStringLiteral(u"مشابه")},
        {"OPRATO", QStringLiteral(u"کاربر")},
        {"FORM1", QStringLiteral(u"کد دستور")},
        {"NAME3", QStringLiteral(u"توضيح مصرف")},
        {"SATOTM", QStringLiteral(u"مبلغ بيمار")},
        {"SALTOT", QStringLiteral(u"بهاء کل قلم")},
        {"1SUPPLY", QStringLiteral(u"موجودي")},
        {"DOZ1", QStringLiteral(u"زمان مصرف")},
        {"ANTGAL", QStringLiteral(u"بدون فرانشيز")},
        {"MaxCount", QStringLiteral(u"حداکثر")},
        {"FGH", QStringLiteral(u"تکرار")},
        {"COD1", QStringLiteral(u"کد کالا")},
        {"FORM", QStringLiteral(u"شکل")},
        {"ASD", QStringLiteral(u"فرانشيز")},
        {"DOZ", QStringLiteral("DOZ"), true},
        {"PRIMAR", QStringLiteral("PRIMAR"), true},
        {"RADEF", QStringLiteral("RADEF"), true},
    };
    return columns;
}

QVariant SocialLine::value(const char *column) const
{
    const QList<SocialColumn> &columns = socialGridColumns();
    for (int i = 0; i < columns.size() && i < values.size(); ++i)
        if (qstrcmp(columns.at(i).name, column) == 0)
            return values.at(i);
    return {};
}

QList<SocialLine> readSocialLines(const QString &operatorKey, SocialLineSet set)
{
    QStringList names;
    for (const SocialColumn &c : socialGridColumns())
        names << db::quoted(QString::fromLatin1(c.name));
    const bool withoutFixed = set == SocialLineSet::WithoutFixedLine;
    QVariantList values{operatorKey};
    if (withoutFixed)
        values << QString::fromLatin1(SocialFixedLineCode);
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1 FROM \"taminc2\" WHERE \"OPRATO\" = ?%2 ORDER BY \"PRIMAR\"")
                               .arg(names.join(QStringLiteral(", ")),
                                    withoutFixed ? QStringLiteral(" AND (\"COD5\" IS NULL OR \"COD5\" <> ?)") : QString()),
                           values);
    const int keyColumn = int(names.indexOf(QStringLiteral("\"PRIMAR\"")));
    QList<SocialLine> out;
    while (q.next()) {
        SocialLine line;
        for (int i = 0; i < names.size(); ++i)
            line.values << q.value(i);
        line.key = q.value(keyColumn).toLongLong();
        out << line;
    }
    return out;
}

std::optional<Quantity> socialRequestedCount(const QString &typed)
{
    const std::optional<Quantity> count = parseTypedQuantity(typed);
    if (!count || *count < Quantity())
        return std::nullopt;
    return count;
}

void setSocialRequestedCount(const QString &operatorKey, qint64 lineKey, Quantity count)
{
    db::Transaction tx;
    db::exec(QStringLiteral("UPDATE \"taminc2\" SET \"RequestedCount\" = ? WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"),
             {count.toString().toDouble(), lineKey, operatorKey});
    tx.commit();
}

void deleteSocialLine(const QString &operatorKey, qint64 lineKey)
{
    db::Transaction tx;
    db::exec(QStringLiteral("DELETE FROM \"taminc2\" WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?"), {lineKey, operatorKey});
    tx.commit();
}

QString socialCellText(const char *column, const QVariant &value)
{
    const QString t = socialFigureText(value);
    const auto is = [&t](const char *word) { return t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    const QByteArray c(column);
    if (c == "InsuranceStatus")
        return is("1") ? QString() : QStringLiteral(u"نيست");
    if (c == "IsInDoctorSpecialty")
        return is("1") ? QString() : QStringLiteral(u"متخصص");
    if (c == "RequiresBarcodeInquiry")
        return is("1") ? QStringLiteral(u"نيازمند") : QString();
    if (c == "NeededToHaveFile")
        return is("1") ? QStringLiteral(u"پرونده") : QString();
    if (c == "HospitalDrug")
        return is("1") ? QStringLiteral(u"است") : QString();
    if (c == "NOEFRO")
        return is("0") ? QString() : QStringLiteral(u"است");
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        return QLocale::c().toString(value.toDouble(), 'g', 15);
    return value.toString();
}

LineInk socialLineInk(const QVariant &insuranceStatus, const QVariant &requiresBarcodeInquiry)
{
    if (socialFigureText(requiresBarcodeInquiry) == QLatin1String("1"))
        return LineInk::Blue;
    if (socialFigureText(insuranceStatus) == QLatin1String("0"))
        return LineInk::Red;
    return LineInk::Black;
}

} // namespace tarvan::insurers
