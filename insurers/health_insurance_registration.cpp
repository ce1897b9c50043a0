// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_insurance_registration.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/answer_log.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_prescription.h"
#include "insurers/health_insurance_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace tarvan::insurers {

using namespace health_insurance;

namespace {

const QString Delivered = QStringLiteral("insurers_APRIN1");

const QString TooManyLines =
    QStringLiteral(u"نسخه بيش از %1 رديف براي ثبت دارد و سرويس بيمه سلامت بيش از %1 رديف نمي پذيرد؛ نسخه ثبت نشد.");
const QString TooManyUids =
    QStringLiteral(u"رديف «%1» بيش از %2 کد اصالت دارد و سرويس بيمه سلامت بيش از %2 کد براي يک رديف نمي پذيرد؛ نسخه ثبت نشد.");
const QString BadUidCount = QStringLiteral(u"تعداد کد اصالت «%1» رديف «%2»: %3");
const QString NoUnitCode = QStringLiteral(u"کد اصالت انتخاب شده پيدا نشد.");
const QString CouncilWord = QStringLiteral(u"شماره نظام پزشکي");
const QString VisitWord = QStringLiteral(u"تاريخ ويزيت");
const QString PartyWord = QStringLiteral(u"کد پزشک");
const QString FirstRowWord = QStringLiteral(u"از رديف");
const QString RowCountWord = QStringLiteral(u"تعداد باز يابي");
const QString PdfRefused =
    QStringLiteral(u"فايل PDF نسخه «%1» در پوشه فايلهاي PDF پيدا نشد يا فايل PDF نيست؛ چيزي باز نشد.");
const QString NoPdfFolder = QStringLiteral(u"پوشه فايلهاي PDF نسخه ها در تنظيمات نيامده است؛ چيزي باز نشد.");

const QString PrescribedWord = QStringLiteral(u"تجويز");
const QString RegisteredWord = QStringLiteral(u"ثبت");
const QString DeliveredWord = QStringLiteral(u"ارايه");

QString refusedNumber(const QString &word, const QString &typed)
{
    return word + QStringLiteral(": ") + notWholeNumberText(typed.trimmed());
}

QString cut(const QString &table, const char *column, const QString &text)
{
    return db::cutSavedText(table, QString::fromLatin1(column), text);
}

// Replaces the operator's rows of a table in one transaction: `deleteSql` takes the
// operator key, `insertSql` one row of `rows`.
void replaceOperatorRows(const QString &deleteSql, const QString &insertSql, const QString &operatorKey,
                         const QList<QVariantList> &rows)
{
    db::Transaction tx;
    db::exec(deleteSql, {operatorKey});
    for (const QVariantList &row : rows)
        db::exec(insertSql, row);
    tx.commit();
}

} // namespace

Prepared<TDeliveredPrescriptions> deliveredItems(const QString &operatorKey, RegistrationKind kind)
{
    Prepared<TDeliveredPrescriptions> out;
    // Lines whose covered count is 0 (or unknown) are not delivered, whatever their count.
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"PRIMAR\", \"a10\", \"b3\", \"RADEF\" FROM \"CINTERNET\" "
                                          "WHERE \"OPRATO\" = ? AND \"a7\" <> 0 ORDER BY \"RADEF\", \"PRIMAR\""),
                           {operatorKey});
    struct Line {
        qint64 key;
        QString checkCode;
        bool needsUids;
        QString row;
    };
    QList<Line> lines;
    while (q.next())
        lines << Line{q.value(0).toLongLong(), q.value(1).toString(),
                      q.value(2).toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0,
                      QString::number(lines.size() + 1)};
    if (lines.size() > TDeliveredPrescriptions::ItemCapacity) {
        out.refusal = TooManyLines.arg(TDeliveredPrescriptions::ItemCapacity);
        return out;
    }
    const bool ownUidsOnly = kind != RegistrationKind::Electronic;
    for (const Line &line : std::as_const(lines)) {
        DeliveredItem item;
        item.checkCode = kind == RegistrationKind::Electronic ? line.checkCode.trimmed() : line.checkCode;
        if (line.needsUids) {
            QSqlQuery u = ownUidsOnly
                              ? db::exec(QStringLiteral("SELECT \"NBE\", \"TARHK1\" FROM \"APRIN7\" WHERE \"OPRATO\" = ? "
                                                        "AND \"TARHK2\" = ? ORDER BY \"PRIMAR\""),
                                         {operatorKey, QString::number(line.key)})
                              : db::exec(QStringLiteral("SELECT \"NBE\", \"TARHK1\" FROM \"APRIN7\" WHERE \"TARHK2\" = ? "
                                                        "ORDER BY \"PRIMAR\""),
                                         {QString::number(line.key)});
            while (u.next()) {
                if (item.uids.size() == DeliveredItem::UidCapacity) {
                    out.refusal = TooManyUids.arg(line.row).arg(DeliveredItem::UidCapacity);
                    return out;
                }
                const QString uid = u.value(0).toString().trimmed();
                const QString countText = u.value(1).toString();
                const std::optional<int> count = parseInt32(countText);
                if (!count) {
                    out.refusal = BadUidCount.arg(uid, line.row, notWholeNumberText(countText.trimmed()));
                    return out;
                }
                item.uids << DeliveredUid{uid, *count};
            }
        }
        out.value.items << item;
    }
    return out;
}

QStringList registrationMessageLines(const TDeliverPrescriptionByPrintCodeResult &r)
{
    QStringList lines;
    for (int i = 0; i < r.messages.size(); ++i)
        lines << QStringLiteral("_message.snackMessage.Info[%1]._text : ").arg(i) + r.messages.at(i).text;
    return lines;
}

QStringList developerRegistrationLog(const TDeliverPrescriptionByPrintCodeResult &r)
{
    return {QStringLiteral("sequenceNumber : ") + QString::number(r.sequenceNumber),
            QStringLiteral("checkCode : ") + r.checkCode};
}

QStringList electronicRegistrationLog(const TDeliverPrescriptionByPrintCodeResult &r)
{
    QStringList lines = developerRegistrationLog(r);
    for (int i = 0; i < r.messages.size(); ++i)
        lines << QStringLiteral("_message.snackMessage.Info[%1]._text : ").arg(i) + r.messages.at(i).text
              << QStringLiteral("_message.snackMessage.Info[%1]._type : ").arg(i) + r.messages.at(i).type;
    return lines;
}

QStringList paperRegistrationLog(const TDeliveredPrescriptionResult &r)
{
    return {QStringLiteral("sequenceNumber ") + QString::number(r.sequenceNumber),
            QStringLiteral("trackingCode ") + QString::number(r.trackingCode),
            QStringLiteral("checkCode ") + r.checkCode, QStringLiteral("message ") + r.message};
}

QStringList paperSamadCodeLog(const TGeneratePaperSamadCodeResult &r)
{
    return {QStringLiteral("samadCode ") + r.samadCode, QStringLiteral("message ") + r.message};
}

Prepared<TGeneratePaperSamadCode> paperSamadCodeRequest(const QString &councilNumber, const QString &visitDate,
                                                        const QString &partnerType, const QString &contractingParty)
{
    Prepared<TGeneratePaperSamadCode> out;
    // A number that is not one is refused, never sent as 0 for another prescriber or day.
    const std::optional<int> council = parseInt32(councilNumber);
    const std::optional<int> visit = parseInt32(visitDate);
    const std::optional<int> party = parseInt32(contractingParty);
    if (!council)
        out.refusal = refusedNumber(CouncilWord, councilNumber);
    else if (!visit)
        out.refusal = refusedNumber(VisitWord, visitDate);
    else if (!party)
        out.refusal = refusedNumber(PartyWord, contractingParty);
    if (out.refused())
        return out;
    out.value.medicalCouncilNumber = *council;
    out.value.visitDate = *visit;
    out.value.partnerType = partnerType;
    out.value.contractingPartyId = *party;
    return out;
}

Prepared<Reactivation> reactivationRequest(const QString &operatorKey, qint64 lineKey, qint64 unitCodeKey)
{
    Prepared<Reactivation> out;
    QSqlQuery q = db::exec(QStringLiteral("SELECT u.\"NBE\", u.\"TARHK1\", l.\"a10\" FROM \"APRIN7\" u "
                                          "JOIN \"CINTERNET\" l ON l.\"PRIMAR\" = ? AND l.\"OPRATO\" = ? "
                                          "WHERE u.\"PRIMAR\" = ? AND u.\"OPRATO\" = ?"),
                           {lineKey, operatorKey, unitCodeKey, operatorKey});
    if (!q.next()) {
        out.refusal = NoUnitCode;
        return out;
    }
    const QString countText = q.value(1).toString();
    const std::optional<int> count = parseInt32(countText);
    if (!count) {
        out.refusal = notWholeNumberText(countText.trimmed());
        return out;
    }
    out.value = Reactivation{q.value(2).toString().trimmed(), *count, q.value(0).toString().trimmed()};
    return out;
}

// --- the list of delivered prescriptions ------------------------------------------------

QString deliveredStateWord(const QString &letter)
{
    const QString upper = letter.toUpper();
    if (upper == QStringLiteral("R"))
        return RegisteredWord;
    if (upper == QStringLiteral("D"))
        return DeliveredWord;
    if (upper == QStringLiteral("O"))
        return PrescribedWord;
    return {};
}

QString nationalCodeText(const QVariant &stored)
{
    if (stored.isNull() || !stored.isValid())
        return {};
    bool ok = false;
    const qint64 n = stored.toLongLong(&ok);
    if (!ok || n < 0)
        return stored.toString();
    return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
}

QStringList deliveredListTitles()
{
    return {QStringLiteral(u"نام"),     QStringLiteral(u"نام خانوادگي"), QStringLiteral(u"بيمه"),
            QStringLiteral(u"تاريخ"),   QStringLiteral(u"کد رهگيري"),   QStringLiteral(u"سن"),
            QStringLiteral(u"کد ملي"),  QStringLiteral(u"سماد"),        QStringLiteral(u"توالي"),
            QStringLiteral(u"اپراتور"), QStringLiteral(u"چک کد")};
}

QStringList cellsOf(const DeliveredRow &r)
{
    return {r.firstName, r.familyName, r.insurance, shownDate(r.date), r.trackingCode, r.age,
            r.nationalCode, r.state,   r.sequence,  r.operatorKey, r.checkCode};
}

Prepared<std::pair<qint32, qint32>> deliveredListRange(const QString &firstRow, const QString &rowCount)
{
    Prepared<std::pair<qint32, qint32>> out;
    const std::optional<int> first = parseInt32(firstRow);
    const std::optional<int> count = parseInt32(rowCount);
    if (!first)
        out.refusal = refusedNumber(FirstRowWord, firstRow);
    else if (!count)
        out.refusal = refusedNumber(RowCountWord, rowCount);
    else
        out.value = {*first, *count};
    return out;
}

void replaceDeliveredList(const QString &operatorKey, const TFetchSamadCodeListForDeliveredPrescriptionResult &answer)
{
    QList<QVariantList> rows;
    qint64 key = 0;
    for (const DeliveredListEntry &e : answer.entries) {
        // The national code column holds a number; a code that is none is not kept.
        const std::optional<qint64> code = parseWholeNumber(e.nationalNumber, Sign::NotNegative);
        rows << QVariantList{cut(Delivered, "NK", e.name),
                             cut(Delivered, "N", e.lastName),
                             cut(Delivered, "RP", e.productName),
                             cut(Delivered, "NB", e.deliveredDate),
                             cut(Delivered, "M", e.trackingCode),
                             qint64(e.age),
                             code ? QVariant(*code) : QVariant(QMetaType::fromType<qint64>()),
                             cut(Delivered, "P", e.samadStatus),
                             e.sequenceNumber,
                             operatorKey,
                             ++key,
                             cut(Delivered, "R", e.checkCode)};
    }
    replaceOperatorRows(QStringLiteral("DELETE FROM \"insurers_APRIN1\" WHERE \"OPRATO\" = ?"),
                        db::insertStatement(QStringLiteral("insurers_APRIN1"),
                                            {QStringLiteral("NK"), QStringLiteral("N"), QStringLiteral("RP"),
                                             QStringLiteral("NB"), QStringLiteral("M"), QStringLiteral("NBE"),
                                             QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("SN"),
                                             QStringLiteral("OPRATO"), QStringLiteral("PRIMAR"), QStringLiteral("R")}),
                        operatorKey, rows);
}

void deleteDeliveredList(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"insurers_APRIN1\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

QList<DeliveredRow> readDeliveredList(const QString &operatorKey)
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NK\", \"N\", \"RP\", \"NB\", \"M\", \"NBE\", \"T\", \"P\", \"SN\", "
                                          "\"OPRATO\", \"R\" FROM \"insurers_APRIN1\" WHERE \"OPRATO\" = ? "
                                          "ORDER BY \"PRIMAR\""),
                           {operatorKey});
    QList<DeliveredRow> rows;
    while (q.next())
        rows << DeliveredRow{q.value(0).toString(),         q.value(1).toString(),
                             q.value(2).toString(),         q.value(3).toString(),
                             q.value(4).toString(),         q.value(5).toString(),
                             nationalCodeText(q.value(6)),  deliveredStateWord(q.value(7).toString()),
                             q.value(8).toString(),         q.value(9).toString(),
                             q.value(10).toString()};
    return rows;
}

QStringList deliveredListLog(const TFetchSamadCodeListForDeliveredPrescriptionResult &answer)
{
    AnswerLog add(QStringLiteral(" : "));
    for (const DeliveredListEntry &e : answer.entries) {
        add("rowNum", e.rowNum);
        add("prescriptionType", e.prescriptionType);
        add("deliveredDate", e.deliveredDate);
        add("nationalNumber", e.nationalNumber);
        add("productName", e.productName);
        add("sequenceNumber", e.sequenceNumber);
        add("picture", e.picture);
        add("samadStatus", e.samadStatus);
        add("checkCode", e.checkCode);
        add("dto", e.dto);
        add("gender", e.gender);
        add("name", e.name);
        add("lastName", e.lastName);
        add("age", e.age);
        add("relationType", e.relationType);
        add("validTo", e.validTo);
        add("trackingCode", e.trackingCode);
    }
    return add.lines();
}

ViewedState viewedState(const QString &stateWord)
{
    const QString word = stateWord.trimmed();
    if (word == PrescribedWord)
        return ViewedState::Prescribed;
    if (word == RegisteredWord)
        return ViewedState::Registered;
    if (word == DeliveredWord)
        return ViewedState::Delivered;
    return ViewedState::Other;
}

void replaceWithDeliveredLines(const QString &operatorKey, const TFetchPrescriptionDeliveredByCheckCodeResult &answer)
{
    QList<QVariantList> rows;
    for (const DeliveredPrescriptionItem &item : answer.items)
        rows << QVariantList{cut(HealthInsuranceLines, "NAME1", item.name),
                             storedCount(item.prescribedCount),
                             storedCount(item.deliveredCount),
                             operatorKey,
                             item.total,
                             qint64(std::llround(item.insuredShare)),
                             db::savedText(HealthInsuranceLines, QStringLiteral("COD5"), item.genericCode),
                             db::savedText(HealthInsuranceLines, QStringLiteral("a2"), item.irc),
                             db::savedText(HealthInsuranceLines, QStringLiteral("a1"), item.shape)};
    // Combination number 0, as an ancillary line has: the re-check loops the view's buttons
    // start walk the lines that have one.
    replaceOperatorRows(
        QStringLiteral("DELETE FROM \"CINTERNET\" WHERE \"OPRATO\" = ?"),
        db::insertStatement(QStringLiteral("CINTERNET"),
                            {QStringLiteral("NAME1"), QStringLiteral("NAMBER"), QStringLiteral("SALEINTERNET"),
                             QStringLiteral("OPRATO"), QStringLiteral("CONTOROL1"), QStringLiteral("CONTOROL2"),
                             QStringLiteral("COD5"), QStringLiteral("a2"), QStringLiteral("a1")},
                            db::FixedValues{{QStringLiteral("COD1"), QStringLiteral("1")},
                                            {QStringLiteral("RADEF"), QStringLiteral("1")},
                                            {QStringLiteral("TEDADJAM"), QStringLiteral("0")},
                                            {QStringLiteral("b1"), QStringLiteral("0")}}),
        operatorKey, rows);
}

QStringList deliveredViewLog(const TFetchPrescriptionDeliveredByCheckCodeResult &answer)
{
    QStringList log;
    for (int i = 0; i < answer.items.size(); ++i)
        log << QStringLiteral("-------------------------------------");
    for (int i = 0; i < answer.unreferencedIds.size(); ++i)
        log << QStringLiteral("subscriptionDeliveredInfosWithNoReference.Info[%1].id: %2")
                   .arg(i)
                   .arg(answer.unreferencedIds.at(i));
    return log;
}

// --- the PDF of a registered prescription -----------------------------------------------

QString pdfFolder()
{
    return pdfFolderSetting();
}

Prepared<QString> pdfToOpen(const QString &returnedName, const QString &folder)
{
    Prepared<QString> out;
    if (folder.trimmed().isEmpty()) {
        out.refusal = NoPdfFolder;
        return out;
    }
    out.refusal = PdfRefused.arg(returnedName);
    if (returnedName.trimmed().isEmpty() || !returnedName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return out;
    const QFileInfo file(returnedName);
    // The file itself, links resolved, must lie inside the folder.
    const QString real = file.canonicalFilePath();
    const QString inside = QDir(folder).canonicalPath();
    if (real.isEmpty() || inside.isEmpty() || !QFileInfo(real).isFile() || file.isSymLink()
        || !real.startsWith(inside + u'/'))
        return out;
    out.refusal.clear();
    out.value = real;
    return out;
}

} // namespace tarvan::insurers
