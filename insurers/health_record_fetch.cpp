// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_fetch.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "insurers/health_record_helpers.h"
#include "insurers/health_record_texts.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::health {

namespace {

QString amountText(const DO_QUANTITY &q) { return generalDecimal(q.Amount); }

QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

IdentifierTexts identifier(const DO_IDENTIFIER &i)
{
    return {receivedText(i.Assigner), receivedText(i.ID), receivedText(i.Issuer), receivedText(i.Type_)};
}

DoctorTexts doctor(const ProviderRecord &p)
{
    return {receivedText(p.FirstName), receivedText(p.LastName), receivedText(p.FullName), identifier(p.Identifier),
            codedTexts(p.Role),         codedTexts(p.Specialty)};
}

// APRIN4's columns a fetch writes, with the row's fields in the same order.
struct ItemColumn {
    const char *name;
    QString PrescribedItemRow::*field;
};
constexpr ItemColumn ItemColumns[] = {
    {"SAATSA", &PrescribedItemRow::SAATSA}, {"NUMEOP", &PrescribedItemRow::NUMEOP},
    {"TARIKS", &PrescribedItemRow::TARIKS}, {"NBKHSH", &PrescribedItemRow::NBKHSH},
    {"TB", &PrescribedItemRow::TB},         {"NB", &PrescribedItemRow::NB},
    {"TARIKV", &PrescribedItemRow::TARIKV}, {"MAHASE", &PrescribedItemRow::MAHASE},
    {"VRAISH", &PrescribedItemRow::VRAISH}, {"N", &PrescribedItemRow::N},
    {"TAKNOS", &PrescribedItemRow::TAKNOS}, {"P", &PrescribedItemRow::P},
    {"SAATSV", &PrescribedItemRow::SAATSV}, {"MARJOO", &PrescribedItemRow::MARJOO},
    {"NK", &PrescribedItemRow::NK},         {"RNOSHK", &PrescribedItemRow::RNOSHK},
    {"BB", &PrescribedItemRow::BB},         {"SB", &PrescribedItemRow::SB},
    {"LEISTJ", &PrescribedItemRow::LEISTJ}, {"TOZHAT", &PrescribedItemRow::TOZHAT},
};

// The list's columns with their captions, in the grid's order; the screen speaks Persian,
// so the code-list columns are titled in Persian too.
struct ListColumn {
    const char *name;
    const char16_t *caption;
};
constexpr ListColumn ListColumns[] = {
    {"SAATSA", u"نام دارو"},
    {"TARIKS", u"کد نسخه الکترونيک"},
    {"NBKHSH", u"کدنامه دارو"},
    {"TB", u"مقدار"},
    {"NB", u"واحد"},
    {"MAHASE", u"تواتر"},
    {"VRAISH", u"ترمينولژي تواتر"},
    {"N", u"کد تواتر"},
    {"TAKNOS", u"روش مصرف"},
    {"P", u"کدنامه روش مصرف"},
    {"SAATSV", u"کد روش مصرف"},
    {"MARJOO", u"شکل"},
    {"NK", u"کدنامه شکل"},
    {"RNOSHK", u"کد شکل"},
    {"BB", u"روش"},
    {"SB", u"دستور به بيمار"},
    {"LEISTJ", u"اولويت"},
    {"TOZHAT", u"توضيحات"},
};

void replaceItems(const QString &operatorKey, const QList<PrescribedItemRow> &rows)
{
    QStringList names;
    for (const ItemColumn &c : ItemColumns)
        names << QLatin1String(c.name);
    names << QStringLiteral("OPRATO");
    const QString insert = db::insertStatement(QStringLiteral("APRIN4"), names);

    db::Transaction transaction;
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                 .arg(db::quoted(QStringLiteral("APRIN4")), db::quoted(QStringLiteral("OPRATO"))),
             {operatorKey});
    for (const PrescribedItemRow &row : rows) {
        QVariantList values;
        for (const ItemColumn &c : ItemColumns)
            values << row.*(c.field);
        values << operatorKey;
        db::exec(insert, values);
    }
    transaction.commit();
}

QString listSelect(const QStringList &columns)
{
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << db::quoted(c);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
        .arg(quotedColumns.join(QLatin1Char(',')), db::quoted(QStringLiteral("APRIN4")),
             db::quoted(QStringLiteral("OPRATO")), db::quoted(QStringLiteral("PRIMAR")));
}

} // namespace

QStringList healthIdentifierIssuers()
{
    return {QStringLiteral("TAMIN"), QStringLiteral("IHIO"), QStringLiteral("BITSA")};
}

PrescribedItemRow prescribedItemRow(const MedicationItem &item)
{
    PrescribedItemRow row;
    const QString ownName = receivedText(item.OwnName);
    if (!ownName.trimmed().isEmpty()) {
        row.NUMEOP = ownName;
        row.SAATSA = ownName;
    } else {
        row.SAATSA = receivedText(item.Product.Value);
        row.TARIKS = receivedText(item.Product.Coded_string);
        row.NBKHSH = receivedText(item.Product.Terminology_id);
    }
    row.TARIKV = amountText(item.SecondQuantity) + QLatin1Char(' ') + receivedText(item.SecondQuantity.Unit);
    row.NB = receivedText(item.PrescribedAmount.Unit);
    row.TB = amountText(item.PrescribedAmount);
    row.SB = receivedText(item.PatientInstruction);
    row.BB = receivedText(item.Method);
    row.TAKNOS = receivedText(item.Route.Value);
    row.P = receivedText(item.Route.Terminology_id);
    row.SAATSV = receivedText(item.Route.Coded_string);
    row.MARJOO = receivedText(item.Shape.Value);
    row.NK = receivedText(item.Shape.Terminology_id);
    row.RNOSHK = receivedText(item.Shape.Coded_string);
    row.MAHASE = receivedText(item.Frequency.Value);
    row.VRAISH = receivedText(item.Frequency.Terminology_id);
    row.N = receivedText(item.Frequency.Coded_string);
    row.LEISTJ = receivedText(item.Priority);
    row.TOZHAT = receivedText(item.Description);
    return row;
}

QStringList ingredientLines(const MedicationItem &item)
{
    const int count = sdkListCount(item.IngredientCount);
    if (count == 0)
        return {};
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const IngredientEntry &e = item.Ingredients[std::size_t(i)];
        lines << texts::filled(QString::fromUtf16(texts::IngredientFormat),
                               {sdkString(e.Code.Value), sdkString(e.Code.Coded_string), sdkString(e.Code.Terminology_id),
                                twoDecimals(e.Amount.Amount), sdkString(e.Amount.Unit), twoDecimals(e.Maximum.Amount),
                                sdkString(e.Maximum.Unit), sdkString(e.Role.Value), sdkString(e.Role.Coded_string),
                                sdkString(e.Role.Terminology_id)});
        if (const QString text = sdkString(e.Text); !text.trimmed().isEmpty())
            lines.last() += texts::filled(QString::fromUtf16(texts::IngredientTextFormat), {text});
    }
    lines << QString::fromUtf16(texts::IngredientSeparator);
    return lines;
}

ReceivedPrescription receivedPrescription(const PrescriptionMessage &m)
{
    const PatientPart &p = m.Patient;
    const InsurancePart &i = m.Insurance;
    const AdmissionPart &a = m.Admission;
    const PrescriptionPart &rx = m.Prescription;
    ReceivedPrescription r;
    r.firstName = receivedText(p.FirstName);
    r.lastName = receivedText(p.LastName);
    r.fatherName = receivedText(p.FatherName);
    r.fatherFamilyName = receivedText(p.FatherFamilyName);
    r.nationalCode = receivedText(p.NationalCode);
    r.insuredNumber = receivedText(i.InsuredNumber);
    r.insuranceExpiry = SdkDateToText(i.InsuranceExpiry);
    r.insurer = codedTexts(i.Insurer);
    r.insuranceBox = codedTexts(i.InsuranceBox);
    r.bookletSerial = receivedText(i.BookletSerial);
    r.insuranceShareUnit = receivedText(i.InsuranceShare.Unit);
    r.shebad = identifier(i.SHEBAD);
    r.birthDate = SdkDateToText(p.BirthDate);
    r.birthTime = SdkTimeToText(p.BirthTime);
    r.birthCertificateNumber = receivedText(p.BirthCertificateNumber);
    r.mobile = receivedText(p.Mobile);
    r.landline = receivedText(p.Landline);
    r.gender = codedTexts(p.Gender);
    r.motherName = receivedText(p.MotherName);
    r.motherFamilyName = receivedText(p.MotherFamilyName);
    r.postalCode = receivedText(p.PostalCode);
    r.placeOfLiving = receivedText(p.PlaceOfLiving);
    r.admissionDate = SdkDateToText(a.AdmissionDate);
    r.admissionTime = SdkTimeToText(a.AdmissionTime);
    r.admissionType = codedTexts(a.AdmissionType);
    r.address = receivedText(p.Address);
    r.maritalStatus = codedTexts(p.MaritalStatus);
    r.religion = codedTexts(p.Religion);
    r.job = codedTexts(p.Job);
    r.educationLevel = codedTexts(p.EducationLevel);
    r.nationality = codedTexts(p.Nationality);
    r.prescriptionExpiry = SdkDateToText(rx.PrescriptionExpiry);
    r.prescriptionDate = SdkDateToText(rx.PrescriptionDate);
    r.prescriptionTime = SdkTimeToText(rx.PrescriptionTime);
    r.repetitions = QString::number(rx.Repetitions);
    r.medicalFileNumber = receivedText(a.MedicalFileNumber);
    r.visitReason = receivedText(a.VisitReason);
    r.organisationName = receivedText(a.OrganisationName);
    r.attending = doctor(a.AttendingDoctor);
    r.admitting = doctor(a.AdmittingDoctor);
    r.referring = doctor(a.ReferringDoctor);
    return r;
}

FetchAnswer fetchPrescription(HealthRecordLibrary &library, const QString &issuer, const QString &hid,
                              const QString &operatorKey)
{
    FetchAnswer result;
    const DO_IDENTIFIER id = makeIdentifier(library, issuer, issuer, hid, QStringLiteral("HID"));
    // About a megabyte: on the heap, zeroed as a whole.
    const auto message = makeZeroed<PrescriptionMessage>();
    SdkLongText answer{};
    static const SdkText empty{};
    library.GetPrescriptionMessageByHID(empty, id, *message, answer);
    if (!isOk(answer)) {
        result.message = sdkString(answer);
        return result;
    }

    QList<PrescribedItemRow> rows;
    const int count = sdkListCount(message->Prescription.ItemCount);
    for (int n = 0; n < count; ++n) {
        const MedicationItem &item = message->Prescription.Items[std::size_t(n)];
        rows << prescribedItemRow(item);
        const QStringList lines = ingredientLines(item);
        result.ingredientLines += lines;
        result.hasIngredients = result.hasIngredients || !lines.isEmpty();
    }
    try {
        replaceItems(operatorKey, rows);
    } catch (const db::DbError &e) {
        result.message = e.persianMessage();
        result.ingredientLines.clear();
        result.hasIngredients = false;
        return result;
    }
    result.ok = true;
    result.itemCount = int(rows.size());
    result.received = receivedPrescription(*message);
    return result;
}

void PrescribedItemsModel::load(const QString &operatorKey)
{
    QStringList columns;
    for (const ListColumn &c : ListColumns)
        columns << QLatin1String(c.name);
    setQuery(catalogue::run({catalogue::Search::Kind::Query, listSelect(columns), {operatorKey}}));
    while (canFetchMore())
        fetchMore();
    int section = 0;
    for (const ListColumn &c : ListColumns)
        setHeaderData(section++, Qt::Horizontal, QString::fromUtf16(c.caption));
}

std::optional<PrescribedItemRow> PrescribedItemsModel::itemAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const QSqlRecord r = record(row);
    PrescribedItemRow item;
    for (const ItemColumn &c : ItemColumns)
        if (r.indexOf(QLatin1String(c.name)) >= 0)
            item.*(c.field) = r.value(QLatin1String(c.name)).toString();
    return item;
}

QList<PrescribedItemRow> prescribedItems(const QString &operatorKey)
{
    QStringList columns;
    for (const ItemColumn &c : ItemColumns)
        columns << QLatin1String(c.name);
    QSqlQuery q = db::exec(listSelect(columns), {operatorKey});
    QList<PrescribedItemRow> rows;
    while (q.next()) {
        PrescribedItemRow row;
        int i = 0;
        for (const ItemColumn &c : ItemColumns)
            row.*(c.field) = q.value(i++).toString();
        rows << row;
    }
    return rows;
}

} // namespace tarvan::health
