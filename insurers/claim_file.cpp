// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/claim_file.h"

#include "db/cp1256.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/quantity.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"
#include "db/typed_number.h"
#include "insurers/markup_text.h"
#include "insurers/plan_names.h"
#include "platform/settings.h"

#include <QHash>
#include <QSqlRecord>

namespace tarvan::insurers {

namespace {

const QString NonInsured = QStringLiteral("غيربيمه اي");
const QString PayerOrganisation = QStringLiteral("سازمان");
const QString PayerShared = QStringLiteral("مشترک");

// An element of the file written at the end of `out`; its value goes through the tagged
// files' one rule.
void appendElement(QString &out, const char *tag, const QString &value)
{
    out += QLatin1Char('<');
    out += QLatin1String(tag);
    out += QLatin1Char('>');
    out += markupText(value);
    out += QLatin1String("</");
    out += QLatin1String(tag);
    out += QLatin1Char('>');
}

QString element(const char *tag, const QString &value)
{
    QString out;
    appendElement(out, tag, value);
    return out;
}

QString number(qint64 value)
{
    return QString::number(value);
}

// A stored value as the box of its column shows it.
QString shown(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toLongLong());
    return v.toString();
}

// A quantity: whole numbers plainly, fractions with the configured separator and no
// trailing zeros.
QString quantityText(const QVariant &v, const QString &separator)
{
    const std::optional<Quantity> q = Quantity::fromVariant(v);
    if (!q)
        return shown(v);
    const qint64 h = q->hundredths();
    if (h % 100 == 0)
        return number(h / 100);
    QString fraction = QStringLiteral("%1").arg(qAbs(h % 100), 2, 10, QLatin1Char('0'));
    if (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return (h < 0 ? QStringLiteral("-") : QString()) + number(qAbs(h) / 100) + separator + fraction;
}

QString feeRecord(const char *code, qint64 fee, qint64 organisation, qint64 patient)
{
    return QStringLiteral("<MH><MG>") + QString::fromLatin1(code) + QStringLiteral("</MG><MD>1</MD><MR>1</MR>")
           + element("MP", number(fee)) + element("MI", number(organisation)) + element("MS", number(patient))
           + QStringLiteral("</MH>");
}

// A row of the patient registry as the birth date rule reads it.
struct RegistryRow {
    qint64 key = 0;
    QString number; // FORM1
    QVariant birth; // DOZ1, yyyy/mm/dd
};

QList<RegistryRow> registryRows(const QString &sql, const QVariantList &params)
{
    QList<RegistryRow> rows;
    db::RowReader q = db::readCached(sql, params);
    while (q.next())
        rows << RegistryRow{q.value(0).toLongLong(), q.value(1).toString(), q.value(2)};
    return rows;
}

// The birth date (yyyymmdd) the registry gives a patient, from registry rows that include
// every row of that patient. The row is the one whose number is the insurance number's first
// ten characters (letter case aside), the first by key; failing that, for a number of ten
// characters, the first by key whose number begins with them. A shorter number is too vague
// to take another patient's row by its start. The first row is picked here: asked of the
// database, an order by key may walk the whole registry instead of the number's index.
QString birthDateFrom(const QString &insuranceNumber, const QList<RegistryRow> &candidates)
{
    if (insuranceNumber.isEmpty())
        return {};
    const QString key = insuranceNumber.left(10);
    const RegistryRow *exact = nullptr;
    const RegistryRow *starting = nullptr;
    for (const RegistryRow &r : candidates) {
        if (r.number.compare(key, Qt::CaseInsensitive) == 0) {
            if (!exact || r.key < exact->key)
                exact = &r;
        } else if (key.size() >= 10 && r.number.startsWith(key, Qt::CaseInsensitive)) {
            if (!starting || r.key < starting->key)
                starting = &r;
        }
    }
    const RegistryRow *row = exact ? exact : starting;
    if (!row)
        return {};
    const QString d = row->birth.toString();
    return d.mid(0, 4) + d.mid(5, 2) + d.mid(8, 2);
}

// The registry rows of the selection's patients, by the lowered first ten characters of
// their numbers: every row a selected prescription's insurance number may take its birth
// date from, in one pass over the registry.
QHash<QString, QList<RegistryRow>> registryOfSelection(const ClaimSelection &selection)
{
    QVariantList params;
    const QString condition = claimSelectionCondition(selection, params);
    const QString sql = QStringLiteral("SELECT \"PRIMAR\", \"FORM1\", \"DOZ1\" FROM \"AAA\" "
                                       "WHERE lower(substr(\"FORM1\", 1, 10)) IN "
                                       "(SELECT lower(substr(\"NUMBEM\", 1, 10)) FROM \"C2\" WHERE %1)")
                            .arg(condition);
    QHash<QString, QList<RegistryRow>> registry;
    for (const RegistryRow &r : registryRows(sql, params))
        registry[r.number.left(10).toLower()] << r;
    return registry;
}

// The insured lines of every selected prescription, each written out as its record of the
// file with its item's generic code, in line order: one statement for the whole selection.
// The lines come ordered by prescription, so each prescription's records are one stretch of
// one text; a container per prescription cost more than reading the rows.
struct SelectionLines {
    QString text;
    QHash<qint64, std::pair<qsizetype, qsizetype>> stretches; // prescription -> start, length
    QStringView of(qint64 prescription) const
    {
        const auto found = stretches.constFind(prescription);
        if (found == stretches.cend())
            return {};
        return QStringView(text).mid(found->first, found->second);
    }
};

SelectionLines linesOfSelection(const ClaimSelection &selection, const QString &decimalSeparator)
{
    QVariantList params;
    const QString condition = claimSelectionCondition(selection, params);
    params << NonInsured;
    const QString sql = QStringLiteral("SELECT l.\"NUMFA\", l.\"COD1\", d.\"COD5\", l.\"TAGHAZ\", l.\"NAMBER\", "
                                       "l.\"SALTOT\", l.\"SAHMSA\", l.\"SAHMBE\" FROM \"C22\" l "
                                       "LEFT JOIN \"D\" d ON d.\"COD1\" = l.\"COD1\" "
                                       "WHERE l.\"NUMFA\" IN (SELECT \"NUMFA\" FROM \"C2\" WHERE %1) AND l.\"ARTICL\" <> ? "
                                       "ORDER BY l.\"NUMFA\", l.\"RADEF\", l.\"PRIMAR\"")
                            .arg(condition);
    SelectionLines lines;
    // Each item's generic code, as the file shows it.
    QHash<qint64, QString> genericCodes;
    const auto put = [&lines](const char *tag, const QString &value) { appendElement(lines.text, tag, value); };
    db::RowReader q = db::readCached(sql, params);
    qint64 current = 0;
    qsizetype start = -1;
    const auto close = [&] {
        if (start >= 0)
            lines.stretches.insert(current, {start, lines.text.size() - start});
    };
    while (q.next()) {
        const qint64 number = q.value(0).toLongLong();
        if (start < 0 || number != current) {
            close();
            current = number;
            start = lines.text.size();
        }
        const QVariant item = q.value(1);
        const qint64 code = item.toLongLong();
        auto found = genericCodes.constFind(code);
        if (found == genericCodes.cend())
            found = genericCodes.insert(code, shown(item.isNull() ? QVariant() : q.value(2)));
        lines.text += QLatin1String("<MH>");
        put("MG", *found);
        put("MD", quantityText(q.value(3), decimalSeparator));
        put("MR", quantityText(q.value(4), decimalSeparator));
        put("MP", shown(q.value(5)));
        put("MI", shown(q.value(6)));
        put("MS", shown(q.value(7)));
        lines.text += QLatin1String("</MH>\r\n");
    }
    close();
    return lines;
}

} // namespace

QString claimDecimalSeparator()
{
    return Settings::value(QStringLiteral("site/claimDecimalSeparator"), QStringLiteral("/")).toString();
}

QString claimPrescriberNumber(const QString &plan, const QString &councilNumber)
{
    const QString value = councilNumber.left(10);
    if (value.size() < 3 || value.size() > 9 || value.at(0) != QChar(0x0645))
        return value;
    if (plan == plan_names::SocialMidwife || plan == plan_names::SocialNormal)
        return value.mid(2) + QLatin1Char('*');
    static const QStringList services{plan_names::ServicesGovernment,        plan_names::ServicesSelfEmployed,
                                      plan_names::ServicesOtherGroups,       plan_names::ServicesGovernmentSpecial,
                                      plan_names::ServicesSelfEmployedSpecial, plan_names::ServicesOtherGroupsSpecial,
                                      plan_names::ServicesRuralSpecial,      plan_names::ServicesRural};
    if (services.contains(plan))
        return QStringLiteral("90") + value.mid(2);
    return value;
}

QString claimBirthDate(const QString &insuranceNumber)
{
    if (insuranceNumber.isEmpty())
        return {};
    const QString key = insuranceNumber.left(10);
    const auto candidates = [](const QString &condition, const QVariant &value) {
        return registryRows(QStringLiteral("SELECT \"PRIMAR\", \"FORM1\", \"DOZ1\" FROM \"AAA\" WHERE ") + condition, {value});
    };
    QList<RegistryRow> rows = candidates(db::equalsIgnoringCase(QStringLiteral("FORM1")), key);
    if (rows.isEmpty() && key.size() >= 10)
        rows = candidates(db::likePrefix(QStringLiteral("\"FORM1\"")), db::prefixPattern(key));
    return birthDateFrom(insuranceNumber, rows);
}

ClaimFile buildClaimFile(const ClaimFileRequest &request, const std::function<void(int, int)> &progress)
{
    ClaimFile file;
    const ClaimSelection &sel = request.selection;
    if (sel.from.isEmpty() || sel.to.isEmpty()) {
        file.error = QStringLiteral("تاريخ شروع و پايان دوره را کامل وارد کنيد.");
        return file;
    }
    const QString &payer = request.plan.feePayer;
    std::optional<qint64> s = 0, s1 = 0;
    if (payer == PayerShared) {
        s = parseWholeNumber(request.plan.organisationShare);
        s1 = parseWholeNumber(request.plan.insuredShare);
        if (!s || !s1) {
            file.error = QStringLiteral("سهم سازمان و سهم بيمه شده بيمه انتخاب شده عدد نيست؛ فايل ثبت نشد.");
            return file;
        }
    }
    const qint64 threshold = storedRialsOrZero(db::scalar(QStringLiteral("SELECT \"KAMTAR\" FROM \"CHAGHF\" LIMIT 1"))).value();

    // The month is read in four statements (threshold, prescriptions, their patients, their
    // lines with the items' generic codes), whatever its size.
    const QHash<QString, QList<RegistryRow>> registry = registryOfSelection(sel);
    QVariantList selectionParams;
    const QString selectionSql = claimPrescriptionsSql(
        sel,
        {QStringLiteral("NUMFA"), QStringLiteral("TARIWW"), QStringLiteral("TARIK1"), QStringLiteral("TARIAT"),
         QStringLiteral("NUMBEM"), QStringLiteral("NUMSAF"), QStringLiteral("NUNZAM"), QStringLiteral("JAMBEM"),
         QStringLiteral("SAHMBE"), QStringLiteral("SAHMSA"), QStringLiteral("HAGHFA")},
        selectionParams);
    db::RowReader rows = db::readCached(selectionSql, selectionParams);
    // The prescriptions' records, one after another in one text.
    struct Prescription {
        qint64 number;
        qsizetype start, length; // of its record in `records`
        qint64 fee;
        bool patientShareZero;
    };
    QList<Prescription> prescriptions;
    QString records;
    {
        const QSqlRecord rec = rows.record();
        const int cNumber = rec.indexOf(QStringLiteral("NUMFA")), cVisit = rec.indexOf(QStringLiteral("TARIWW")),
                  cReg = rec.indexOf(QStringLiteral("TARIK1")), cValid = rec.indexOf(QStringLiteral("TARIAT")),
                  cInsNo = rec.indexOf(QStringLiteral("NUMBEM")), cPage = rec.indexOf(QStringLiteral("NUMSAF")),
                  cCouncil = rec.indexOf(QStringLiteral("NUNZAM")), cTotal = rec.indexOf(QStringLiteral("JAMBEM")),
                  cPatient = rec.indexOf(QStringLiteral("SAHMBE")), cOrg = rec.indexOf(QStringLiteral("SAHMSA")),
                  cFee = rec.indexOf(QStringLiteral("HAGHFA"));
        int sequence = 0;
        while (rows.next()) {
            ++sequence;
            qint64 total = storedRialsOrZero(rows.value(cTotal)).value();
            qint64 patient = storedRialsOrZero(rows.value(cPatient)).value();
            qint64 organisation = storedRialsOrZero(rows.value(cOrg)).value();
            const qint64 fee = storedRialsOrZero(rows.value(cFee)).value();
            const bool patientZero = !rows.value(cPatient).isNull() && rows.value(cPatient).toLongLong() == 0;
            if (request.veteranFee) {
                if (patientZero) {
                    total += fee;
                    organisation += fee;
                }
            } else if (payer == PayerOrganisation) {
                total += fee;
                organisation += fee;
            } else if (payer == PayerShared) {
                total += fee;
                patient += fee * *s1 / 100;
                organisation += fee * *s / 100;
            }
            const QString insuranceNumber = shown(rows.value(cInsNo));
            const qsizetype start = records.size();
            const auto put = [&records](const char *tag, const QString &value) { appendElement(records, tag, value); };
            put("SQ", number(sequence));
            put("ND", shown(rows.value(cVisit)).left(8));
            put("RD", shown(rows.value(cReg)).left(8));
            put("VD", shown(rows.value(cValid)).left(8));
            put("BD", birthDateFrom(insuranceNumber, registry.value(insuranceNumber.left(10).toLower())));
            put("PT", request.plan.insuranceType);
            put("SN", insuranceNumber);
            put("RN", shown(rows.value(cPage)));
            put("PC", claimPrescriberNumber(sel.plan, shown(rows.value(cCouncil))));
            if (!request.councilNumber.isEmpty())
                put("MC", request.councilNumber);
            put("PP", number(total));
            put("PS", number(patient));
            put("IS", number(organisation));
            prescriptions.push_back({rows.value(cNumber).toLongLong(), start, records.size() - start, fee, patientZero});
        }
    }
    file.prescriptions = int(prescriptions.size());

    // The file is written into a text that goes to its bytes a piece at a time; every value
    // goes through markupText (folded, markup written as entities). Pieces are kept small: the
    // encoder takes working room of a few times a piece's size, which for a small piece is
    // reused rather than mapped afresh.
    constexpr qsizetype ChunkSize = 1 << 13;
    QString text;
    text.reserve(ChunkSize + 4096);
    QByteArray bytes;
    bytes.reserve(qsizetype(prescriptions.size()) * 700 + 300);
    const auto flush = [&] {
        QString error;
        const std::optional<QByteArray> piece = encodeCp1256(text, &error);
        if (!piece) {
            file.error = QStringLiteral("فايل گزارش بيمه ثبت نشد: ") + error;
            return false;
        }
        bytes += *piece;
        text.resize(0); // keeps its room for the next piece
        return true;
    };
    const auto line = [&text](QStringView l) {
        text += l;
        text += QLatin1String("\r\n");
    };
    for (const QString &l : {QStringLiteral("<Y>"), QString(), QStringLiteral("<HR>"), QString(),
                             element("DC", request.plan.pharmacyCode), QString(),
                             element("CR", request.plan.programCode), QString(),
                             element("RC", number(file.prescriptions)), QString(), element("FD", sel.from.left(8)),
                             QString(), element("TD", sel.to.left(8)), QString(), QStringLiteral("</HR>")})
        line(l);
    const SelectionLines lines = linesOfSelection(sel, request.decimalSeparator);
    int done = 0;
    for (const Prescription &p : std::as_const(prescriptions)) {
        text += QLatin1String("<X>\r\n<PH>\r\n");
        line(QStringView(records).mid(p.start, p.length));
        text += QLatin1String("</PH>\r\n<BY>\r\n");
        text += lines.of(p.number);
        const bool veteranRecord = request.veteranFee && p.patientShareZero;
        // With the veterans' rule the fee is claimed whole from the insurer; the shared
        // record would bill it a second time.
        if (payer == PayerShared && !veteranRecord)
            line(feeRecord(p.fee < threshold ? "66668" : "66669", p.fee, p.fee * *s / 100, p.fee * *s1 / 100));
        if (veteranRecord || (!request.veteranFee && payer == PayerOrganisation))
            line(feeRecord("66669", p.fee, p.fee, 0));
        text += QLatin1String("</BY>\r\n</X>\r\n");
        if (text.size() > ChunkSize && !flush())
            return file;
        if (progress)
            progress(++done, file.prescriptions);
    }
    text += QLatin1String("</Y>\r\n\r\n");
    if (!flush())
        return file;
    file.bytes = bytes;
    return file;
}

} // namespace tarvan::insurers
