// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_registration.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/service_number.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QLocale>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace tarvan::insurers {

using namespace social_security;

namespace {

const QString OtpMissing = QStringLiteral(u"دارد امکان ثبت نسخه نمي باشد otp اين نسخه نياز به ارسال کد  ");
const QString Archive = QStringLiteral("taminc2save");

QString tooManyLines(int capacity)
{
    return QStringLiteral(u"نسخه بيش از %1 قلم دارد و با يک درخواست ثبت نمي شود").arg(capacity);
}

QString tooManyCodes(int capacity)
{
    return QStringLiteral(u"نسخه بيش از %1 بارکد دارد و با يک درخواست ثبت نمي شود").arg(capacity);
}

QString tooManyResults(int capacity)
{
    return QStringLiteral(u"پاسخ سرويس تامين اجتماعي نامعتبر است: بيش از %1 رديف دارد").arg(capacity);
}

QString notNumber(const QString &field, const QString &value)
{
    return QStringLiteral(u"پاسخ سرويس تامين اجتماعي نامعتبر است: «%1» عدد نيست (%2)").arg(field, value);
}

QString tooLarge(const QString &drugCode)
{
    return QStringLiteral(u"مبلغ قلم %1 بزرگتر از حد قابل نگهداري است").arg(drugCode);
}

// A stored number as the library's text field carries it: whole numbers without a point.
QString columnText(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    return v.toString();
}

// A whole number with a half going to the even neighbour.
qint64 evenRounded(double value)
{
    return qint64(std::nearbyint(value));
}

double serviceNumber(const QString &text)
{
    return parseServiceNumber(text).orZero().value_or(0);
}

int resultCount(const TPostPrescOut &answer)
{
    return int(std::clamp<qsizetype>(answer.Count, 0, answer.Items.size()));
}

QString stars(int n)
{
    return QString(n, QLatin1Char('*'));
}

void addLines(QString &text, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += lines.join(QLatin1Char('\n'));
}

// The account as archived: each line folded as any text that enters, the line breaks kept.
QString keptLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = foldInput(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

RegistrationRequest buildRegistrationRequest(const QString &operatorKey, const QString &headId,
                                             const QString &oneTimeCode)
{
    RegistrationRequest out;
    QSqlQuery q = db::exec(
        QStringLiteral("SELECT \"COD5\", \"NAME1\", \"FORM\", \"RequestedCount\", \"MaxDrugPrice\", \"PhaDrugPrice\", "
                       "\"InsuranceStatus\", \"IsInDoctorSpecialty\", \"RequiresBarcodeInquiry\", "
                       "\"NeededToHaveFile\", \"HospitalDrug\", \"MaxAge\", \"MaxCount\", \"NOEFRO\" "
                       "FROM \"taminc2\" WHERE \"OPRATO\" = ? AND \"RequestedCount\" <> 0 ORDER BY \"PRIMAR\""),
        {operatorKey});
    TPostPrescIN request;
    request.ElectronicPrescHead = headId.trimmed();
    bool needsCode = false;
    while (q.next()) {
        TDrugInfo d;
        d.DrugCode = columnText(q.value(0));
        d.DrugName = columnText(q.value(1));
        d.DrugForm = columnText(q.value(2));
        d.RequestedCount = columnText(q.value(3));
        d.MaxDrugPrice = columnText(q.value(4));
        d.PhaDrugPrice = columnText(q.value(5));
        d.InsuranceStatus = columnText(q.value(6));
        d.IsInDoctorSpecialty = columnText(q.value(7));
        d.RequiresBarcodeInquiry = columnText(q.value(8));
        d.NeededToHaveFile = columnText(q.value(9));
        d.HospitalDrug = columnText(q.value(10));
        d.MaxAge = columnText(q.value(11));
        d.MaxCount = columnText(q.value(12));
        needsCode = needsCode || columnText(q.value(13)) == QLatin1String("1");
        request.DrugList << d;
    }
    q.finish();
    if (request.DrugList.isEmpty())
        return out;
    if (needsCode && oneTimeCode.isEmpty()) {
        out.stopMessage = OtpMissing;
        return out;
    }
    if (request.DrugList.size() > TPostPrescIN::Capacity) {
        out.stopMessage = tooManyLines(TPostPrescIN::Capacity);
        return out;
    }
    QSqlQuery codes = db::exec(QStringLiteral("SELECT \"Identifier\" FROM \"taminbarcod\" WHERE \"OPRATO\" = ? "
                                              "AND \"HeadEprscId\" = ? ORDER BY \"PRIMAR\""),
                               {operatorKey, request.ElectronicPrescHead});
    while (codes.next())
        request.BarcodeList << columnText(codes.value(0)).trimmed();
    if (request.BarcodeList.size() > TPostPrescIN::Capacity) {
        out.stopMessage = tooManyCodes(TPostPrescIN::Capacity);
        return out;
    }
    request.OtpCode = oneTimeCode;
    out.request = request;
    return out;
}

std::optional<QString> badRegistrationAnswer(const TPostPrescOut &answer, bool granted)
{
    if (answer.Count > TPostPrescOut::Capacity || answer.Items.size() > TPostPrescOut::Capacity)
        return tooManyResults(TPostPrescOut::Capacity);
    if (answer.Count < 0)
        return notNumber(QStringLiteral("Count"), QString::number(answer.Count));
    const auto unreadable = [](const QString &text) { return parseServiceNumber(text).refused(); };
    for (int i = 0; i < resultCount(answer); ++i) {
        const TPostPrescItem &item = answer.Items.at(i);
        const std::pair<const char *, const QString *> numbers[] = {{"ItemIsnotePatient", &item.ItemIsnotePatient},
                                                                    {"ItemsubsidyPrice", &item.ItemsubsidyPrice},
                                                                    {"SumIsnotePatient", &item.SumIsnotePatient}};
        for (const auto &[field, text] : numbers)
            if (unreadable(*text))
                return notNumber(QString::fromLatin1(field), *text);
    }
    if (granted) {
        if (unreadable(answer.PhaRequestPrice))
            return notNumber(QStringLiteral("PhaRequestPrice"), answer.PhaRequestPrice);
        if (!answer.IsNotePatient.trimmed().isEmpty() && !archivedPatientAmount(answer.IsNotePatient))
            return notNumber(QStringLiteral("IsNotePatient"), answer.IsNotePatient);
    }
    return std::nullopt;
}

QList<std::optional<QString>> writeLineResults(const QString &operatorKey, const TPostPrescOut &answer)
{
    QList<std::optional<QString>> instructions;
    db::Transaction tx;
    for (int i = 0; i < resultCount(answer); ++i) {
        const TPostPrescItem &item = answer.Items.at(i);
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"RequestedCount\", \"MaxDrugPrice\", "
                                              "\"DrugInstruction\" FROM \"taminc2\" WHERE \"OPRATO\" = ? "
                                              "AND \"COD5\" = ? AND \"RequestedCount\" <> 0 ORDER BY \"PRIMAR\""),
                               {operatorKey, item.DrugCode});
        if (!q.next()) {
            instructions << std::nullopt;
            continue;
        }
        const qint64 key = q.value(0).toLongLong();
        const qint64 count = evenRounded(q.value(1).toDouble());
        const qint64 price = evenRounded(q.value(2).toDouble());
        const QString instruction = columnText(q.value(3));
        q.finish();
        const qint64 organisation = evenRounded(serviceNumber(item.SumIsnotePatient));
        qint64 total = 0;
        qint64 insured = 0;
        if (__builtin_mul_overflow(count, price, &total) || __builtin_sub_overflow(total, organisation, &insured))
            throw db::DbError(QStringLiteral("line amount overflow"), tooLarge(item.DrugCode));
        QString franchise = item.Franshiz.trimmed();
        franchise.replace(QLatin1Char('.'), QLatin1Char('/'));
        db::exec(QStringLiteral("UPDATE \"taminc2\" SET \"ASD\" = ?, \"SAHMSA\" = ?, \"TTY\" = ?, \"ANTGAL\" = ?, "
                                "\"DRTOTA\" = ?, \"SALTOT\" = ?, \"SAHMBE\" = ? WHERE \"PRIMAR\" = ?"),
                 {db::cutSavedText(QStringLiteral("taminc2"), QStringLiteral("ASD"), franchise),
                  evenRounded(serviceNumber(item.ItemIsnotePatient)),
                  double(evenRounded(serviceNumber(item.ItemsubsidyPrice))),
                  db::cutSavedText(QStringLiteral("taminc2"), QStringLiteral("ANTGAL"), item.Withoutfranshiz.trimmed()),
                  double(organisation), double(total), insured, key});
        instructions << instruction;
    }
    tx.commit();
    return instructions;
}

QStringList registrationHeadLines(const TPostPrescOut &answer)
{
    return {QStringLiteral("RequestId:") + answer.RequestId,
            QStringLiteral("RequestPrice:") + answer.RequestPrice,
            QStringLiteral("Regdate:") + answer.Regdate,
            QStringLiteral("PhaRequestPrice:") + answer.PhaRequestPrice,
            QStringLiteral("IsNotePatient:") + answer.IsNotePatient,
            QStringLiteral("CustServiceType:") + answer.CustServiceType,
            QStringLiteral("CustServiceName:") + answer.CustServiceName};
}

QStringList lineResultLines(int index, const TPostPrescItem &item)
{
    const QString n = QString::number(index) + QStringLiteral(" : ");
    return {n + QStringLiteral("DrugCode:") + item.DrugCode,
            n + QStringLiteral("UnitPhaItemPrice:") + item.UnitPhaItemPrice,
            n + QStringLiteral("UnitItemPrice:") + item.UnitItemPrice,
            n + QStringLiteral("RequestedCount:") + item.RequestedCount,
            n + QStringLiteral("Franshiz:") + item.Franshiz,
            n + QStringLiteral("ItemIsnotePatient:") + item.ItemIsnotePatient,
            n + QStringLiteral("ItemsubsidyPrice:") + item.ItemsubsidyPrice,
            n + QStringLiteral("Withoutfranshiz:") + item.Withoutfranshiz,
            n + QStringLiteral("SumIsnotePatient:") + item.SumIsnotePatient,
            QString(33, QLatin1Char('-'))};
}

QStringList instructionLines(int index, const QString &instruction, SocialRegistrationKind kind)
{
    return {QString::number(index) + instruction, stars(kind == SocialRegistrationKind::Plain ? 29 : 27)};
}

QString successText(const QString &requestId)
{
    return QStringLiteral(u"نسخه باموفقيت ثبت گرديد") + QLatin1Char('\n') + QStringLiteral(u"ثبت:") + requestId;
}

std::optional<double> archivedPatientAmount(const QString &isNotePatient)
{
    QString t = isNotePatient.left(10).trimmed();
    // A cut that ends on the decimal point still reads as the whole number before it.
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return parseServiceNumber(t).value;
}

void archiveRegistration(const RegistrationFields &fields, const TPostPrescOut &answer, const QString &resultText)
{
    const QString head = fields.headId.trimmed();
    const auto archived = [](const char *column, const QString &text) {
        return QVariant(db::cutSavedText(Archive, QString::fromLatin1(column), text));
    };
    const std::optional<double> patient = archivedPatientAmount(answer.IsNotePatient);
    const std::optional<double> total = parseServiceNumber(answer.PhaRequestPrice).value;
    db::Transaction tx;
    db::exec(db::insertStatement(QStringLiteral("taminc2save"),
                                 {QStringLiteral("EHeadEprscId"), QStringLiteral("dEocId"),
                                  QStringLiteral("E_RequestId"), QStringLiteral("codmli"), QStringLiteral("NAME3"),
                                  QStringLiteral("tarekh"), QStringLiteral("SALTOT"), QStringLiteral("SATOTM"),
                                  QStringLiteral("MOSHAB"), QStringLiteral("DOZ1")}),
             {archived("EHeadEprscId", fields.shownHeadId), archived("dEocId", fields.doctorId),
              archived("E_RequestId", answer.RequestId), archived("codmli", fields.nationalCode),
              archived("NAME3", fields.trackingCode), archived("tarekh", answer.Regdate),
              total ? QVariant(*total) : QVariant(), patient ? QVariant(*patient) : QVariant(),
              archived("MOSHAB", answer.TemporarySubmittingCode), keptLines(resultText)});
    db::exec(QStringLiteral("INSERT INTO \"taminbarcodsave1\" (\"HeadEprscId\", \"DrugCode\", \"Identifier\", "
                            "\"BarcodeCount\", \"b1\", \"s7\", \"OPRATO\") "
                            "SELECT \"HeadEprscId\", \"DrugCode\", \"Identifier\", \"BarcodeCount\", \"b1\", \"s7\", "
                            "\"OPRATO\" FROM \"taminbarcod\" WHERE \"OPRATO\" = ? AND \"HeadEprscId\" = ? "
                            "ORDER BY \"PRIMAR\""),
             {fields.operatorKey, head});
    db::exec(QStringLiteral("DELETE FROM \"taminbarcod\" WHERE \"OPRATO\" = ?"), {fields.operatorKey});
    tx.commit();
}

RegistrationOutcome registerPrescription(SocialSecurityClient &client, const RegistrationFields &fields,
                                         SocialRegistrationKind kind, const QString &temporarySubmittingCode)
{
    RegistrationOutcome out;
    if (kind == SocialRegistrationKind::Plain) {
        const RegistrationRequest request =
            buildRegistrationRequest(fields.operatorKey, fields.headId, fields.oneTimeCode);
        if (!request.request) {
            out.stopMessage = request.stopMessage;
            return out;
        }
        out.called = true;
        out.reply = client.postPrescription(*request.request, out.answer);
    } else {
        out.called = true;
        out.reply = client.postWithWarnings(temporarySubmittingCode, out.answer);
    }
    if ((out.badAnswer = badRegistrationAnswer(out.answer, out.reply.granted())))
        return out;

    const QList<std::optional<QString>> instructions = writeLineResults(fields.operatorKey, out.answer);
    QString text = kind == SocialRegistrationKind::Plain ? QString() : fields.resultText;
    if (kind == SocialRegistrationKind::Plain)
        addLines(text, registrationHeadLines(out.answer));
    for (int i = 0; i < instructions.size(); ++i) {
        const QStringList results = lineResultLines(i, out.answer.Items.at(i));
        addLines(kind == SocialRegistrationKind::Plain ? text : out.developerLog, results);
        if (instructions.at(i))
            addLines(text, instructionLines(i, *instructions.at(i), kind));
    }
    out.resultText = text;
    if (out.reply.granted()) {
        archiveRegistration(fields, out.answer, text);
        out.archived = true;
    }
    return out;
}

} // namespace tarvan::insurers
