// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/claim_file.h"

#include "db/cp1256.h"
#include "db/database.h"
#include "db/dialect.h"
#include "db/quantity.h"
#include "db/statement_cache.h"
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

// An element of the file; its value goes through the tagged files' one rule.
QString element(const char *tag, const QString &value)
{
    const QString t = QString::fromLatin1(tag);
    return QLatin1Char('<') + t + QLatin1Char('>') + markupText(value) + QStringLiteral("</") + t + QLatin1Char('>');
}

QString number(qint64 value)
{
    return QString::number(value);
}

// A stored whole amount; NULL counts as 0.
qint64 amount(const QVariant &v)
{
    return v.isNull() ? 0 : v.toLongLong();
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

// A share of the plan; the claim cannot be made while it is not a whole number.
std::optional<qint64> share(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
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
    // An exact number first; a long number may also be stored with more after its first
    // ten characters. A short one is too vague to take another patient's row by its start.
    // The first row by key is picked here: asked of the database, an order by key may
    // walk the whole registry instead of the number's index.
    const auto firstByKey = [](const QString &condition, const QVariant &value) -> std::optional<QVariant> {
        db::CachedQuery q = db::execCached(QStringLiteral("SELECT \"PRIMAR\", \"DOZ1\" FROM \"AAA\" WHERE ") + condition, {value});
        std::optional<qint64> first;
        QVariant date;
        while (q.next()) {
            const qint64 k = q.value(0).toLongLong();
            if (!first || k < *first) {
                first = k;
                date = q.value(1);
            }
        }
        return first ? std::optional<QVariant>(date) : std::nullopt;
    };
    std::optional<QVariant> date = firstByKey(db::equalsIgnoringCase(QStringLiteral("FORM1")), key);
    if (!date && key.size() >= 10)
        date = firstByKey(db::likePrefix(QStringLiteral("\"FORM1\"")), db::prefixPattern(key));
    if (!date)
        return {};
    const QString d = date->toString();
    return d.mid(0, 4) + d.mid(5, 2) + d.mid(8, 2);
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
        s = share(request.plan.organisationShare);
        s1 = share(request.plan.insuredShare);
        if (!s || !s1) {
            file.error = QStringLiteral("سهم سازمان و سهم بيمه شده بيمه انتخاب شده عدد نيست؛ فايل ثبت نشد.");
            return file;
        }
    }
    const qint64 threshold = amount(db::scalar(QStringLiteral("SELECT \"KAMTAR\" FROM \"CHAGHF\" LIMIT 1")));

    QSqlQuery rows = selectClaimPrescriptions(sel);
    struct Prescription {
        qint64 number;
        QString record;
        qint64 fee;
        bool patientShareZero;
    };
    QList<Prescription> prescriptions;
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
            qint64 total = amount(rows.value(cTotal));
            qint64 patient = amount(rows.value(cPatient));
            qint64 organisation = amount(rows.value(cOrg));
            const qint64 fee = amount(rows.value(cFee));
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
            QString record = element("SQ", number(sequence)) + element("ND", shown(rows.value(cVisit)).left(8))
                             + element("RD", shown(rows.value(cReg)).left(8)) + element("VD", shown(rows.value(cValid)).left(8))
                             + element("BD", claimBirthDate(insuranceNumber)) + element("PT", request.plan.insuranceType)
                             + element("SN", insuranceNumber) + element("RN", shown(rows.value(cPage)))
                             + element("PC", claimPrescriberNumber(sel.plan, shown(rows.value(cCouncil))));
            if (!request.councilNumber.isEmpty())
                record += element("MC", request.councilNumber);
            record += element("PP", number(total)) + element("PS", number(patient)) + element("IS", number(organisation));
            prescriptions.push_back({rows.value(cNumber).toLongLong(), record, fee, patientZero});
        }
    }
    file.prescriptions = int(prescriptions.size());

    // The file is written into a text that goes to its bytes a piece at a time; every value
    // goes through markupText (folded, markup written as entities).
    constexpr qsizetype ChunkSize = 1 << 16;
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
    QHash<qint64, QString> genericCodes;
    const QString linesSql = QStringLiteral("SELECT \"COD1\", \"TAGHAZ\", \"NAMBER\", \"SALTOT\", \"SAHMSA\", \"SAHMBE\" FROM \"C22\" "
                                            "WHERE \"NUMFA\" = ? AND \"ARTICL\" <> ? ORDER BY \"RADEF\", \"PRIMAR\"");
    const QString itemSql = QStringLiteral("SELECT \"COD5\" FROM \"D\" WHERE \"COD1\" = ? LIMIT 1");
    const auto put = [&text](const char *tag, const QString &value) {
        text += QLatin1Char('<');
        text += QLatin1String(tag);
        text += QLatin1Char('>');
        text += markupText(value);
        text += QLatin1String("</");
        text += QLatin1String(tag);
        text += QLatin1Char('>');
    };
    int done = 0;
    for (const Prescription &p : std::as_const(prescriptions)) {
        text += QLatin1String("<X>\r\n<PH>\r\n");
        line(p.record);
        text += QLatin1String("</PH>\r\n<BY>\r\n");
        db::CachedQuery q = db::execCached(linesSql, {p.number, NonInsured});
        while (q.next()) {
            const QVariant item = q.value(0);
            const qint64 code = item.toLongLong();
            auto found = genericCodes.constFind(code);
            if (found == genericCodes.cend()) {
                const QVariant generic = item.isNull() ? QVariant() : db::scalarCached(itemSql, {item});
                found = genericCodes.insert(code, shown(generic));
            }
            text += QLatin1String("<MH>");
            put("MG", *found);
            put("MD", quantityText(q.value(1), request.decimalSeparator));
            put("MR", quantityText(q.value(2), request.decimalSeparator));
            put("MP", shown(q.value(3)));
            put("MI", shown(q.value(4)));
            put("MS", shown(q.value(5)));
            text += QLatin1String("</MH>\r\n");
        }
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
