// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/social_security_paper.h"

#include "catalogue/generic_code_item.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/service_number.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/social_security_work.h"

#include <QSqlQuery>
#include <cmath>

namespace tarvan::insurers {

namespace {

using social_security::TPrescLine;

constexpr int BookletSerialLength = 18;

QString orDefault(const QString &text, const char *fallback)
{
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

// A paper prescription's answer keeps the line's prices and its own requested count: these
// columns are not read from it.
const QStringList UnreadColumns{QStringLiteral("PhaDrugPrice"), QStringLiteral("AKHTEL"),
                                QStringLiteral("RequestedCount")};

struct AnswerEntry {
    QString headId;
    QString drugCode;
    QVariantMap values; // column -> value
};

} // namespace

std::optional<social_security::TPostNonElectronicPrescIN> paperRequest(const QString &operatorKey,
                                                                        const PaperHead &head, bool &tooMany)
{
    tooMany = false;
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"COD5\", \"RequestedCount\", \"DOZ1\", \"NAME3\", \"FGH\", \"FORM1\" "
                                          "FROM \"taminc2\" WHERE \"OPRATO\" = ? AND \"RequestedCount\" <> 0 "
                                          "AND \"COD5\" <> ? ORDER BY \"PRIMAR\""),
                           {operatorKey, QString::fromLatin1(SocialFixedLineCode)});
    social_security::TPostNonElectronicPrescIN request;
    while (q.next()) {
        if (request.Lines.size() == request.Capacity) {
            tooMany = true;
            return std::nullopt;
        }
        social_security::TNonElectronicLine line;
        line.DrugCode = socialText(q.value(0));
        line.SrvQty = socialFigureText(q.value(1));
        line.TimesAday = orDefault(socialText(q.value(2)), "170");
        line.Dose = socialText(q.value(3));
        line.Repeat = orDefault(socialFigureText(q.value(4)), "1");
        line.DrugInstId = orDefault(socialText(q.value(5)), "77");
        request.Lines << line;
    }
    if (request.Lines.isEmpty())
        return std::nullopt;
    request.NationalCode = head.nationalCode;
    request.DocId = head.doctorId;
    request.Mobile = head.mobile;
    request.BookletSerial = head.serial.size() == BookletSerialLength ? head.serial : QString();
    request.PrescDate = head.prescDate;
    return request;
}

std::optional<QString> applyPaperAnswer(const QString &operatorKey,
                                        const social_security::TPostNonElectronicPrescOut &answer,
                                        std::optional<QString> &headId)
{
    using Out = social_security::TPostNonElectronicPrescOut;
    if (answer.Count > Out::Capacity || answer.Lines.size() > Out::Capacity)
        return tooManyText(QStringLiteral("Count"), Out::Capacity);
    if (answer.Count < 0)
        return notNumberText(QStringLiteral("Count"), QString::number(answer.Count));
    // The whole reply is read before a line changes.
    QList<AnswerEntry> entries;
    const int count = int(qMin<qsizetype>(answer.Count, answer.Lines.size()));
    for (int i = 0; i < count; ++i) {
        const TPrescLine &line = answer.Lines.at(i);
        AnswerEntry e;
        e.headId = line.HeadId;
        e.drugCode = line.DrugInfo.DrugCode;
        if (const std::optional<QString> refused = readLineNumbers(line, e.values, UnreadColumns))
            return refused;
        e.values.insert(QStringLiteral("RequestedCount"), e.values.value(QStringLiteral("AvailableCount")));
        e.values.insert(QStringLiteral("HeadId"),
                        db::cutSavedText(SocialSecurityLines, QStringLiteral("HeadId"), line.HeadId));
        e.values.insert(QStringLiteral("FORM"),
                        db::cutSavedText(SocialSecurityLines, QStringLiteral("FORM"), line.DrugInfo.DrugForm));
        e.values.insert(QStringLiteral("DrugInstruction"),
                        db::cutSavedText(SocialSecurityLines, QStringLiteral("DrugInstruction"), line.DrugInstruction));
        entries << e;
    }
    const QString fixed = QString::fromLatin1(SocialFixedLineCode);
    db::Transaction tx;
    for (const AnswerEntry &e : std::as_const(entries)) {
        headId = e.headId;
        const QVariant sent = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"taminc2\" WHERE \"OPRATO\" = ? AND "
                                                        "\"COD5\" = ? AND \"RequestedCount\" <> 0 AND \"COD5\" <> ? "
                                                        "ORDER BY \"PRIMAR\" LIMIT 1"),
                                         {operatorKey, e.drugCode, fixed});
        if (sent.isValid() && !sent.isNull()) {
            QStringList sets;
            QVariantList values;
            for (auto it = e.values.cbegin(); it != e.values.cend(); ++it) {
                sets << db::quoted(it.key()) + QStringLiteral(" = ?");
                values << it.value();
            }
            values << sent;
            db::exec(QStringLiteral("UPDATE \"taminc2\" SET %1 WHERE \"PRIMAR\" = ?").arg(sets.join(QStringLiteral(", "))),
                     values);
        }
        const QVariant fixedLine = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"taminc2\" WHERE \"OPRATO\" = ? AND "
                                                             "\"COD5\" = ? ORDER BY \"PRIMAR\" LIMIT 1"),
                                              {operatorKey, fixed});
        if (fixedLine.isValid() && !fixedLine.isNull())
            db::exec(QStringLiteral("UPDATE \"taminc2\" SET \"HeadId\" = ?, \"RequestedCount\" = 1, "
                                    "\"MaxDrugPrice\" = \"PhaDrugPrice\", \"InsuranceStatus\" = 1, "
                                    "\"IsInDoctorSpecialty\" = 1, \"RequiresBarcodeInquiry\" = 0, "
                                    "\"NeededToHaveFile\" = 0, \"HospitalDrug\" = 0, \"MaxAge\" = 0, \"MaxCount\" = 1, "
                                    "\"TotalNumber\" = 1, \"AvailableCount\" = 1 WHERE \"PRIMAR\" = ?"),
                     {e.values.value(QStringLiteral("HeadId")), fixedLine});
    }
    tx.commit();
    return std::nullopt;
}

std::optional<QString> setSocialUsage(const QString &operatorKey, qint64 lineKey, UsageField field,
                                      const QString &typed)
{
    static const char *const columns[] = {"DOZ1", "FORM1", "NAME3", "FGH"};
    const QString column = QString::fromLatin1(columns[int(field)]);
    QVariant value;
    if (field == UsageField::Repeat) {
        const OptionalTyped<double> n = parseServiceNumber(foldDigits(typed));
        if (n.refused())
            return paper_texts::BadRepeat;
        value = n.value ? QVariant(*n.value) : QVariant();
    } else {
        value = db::cutSavedText(SocialSecurityLines, column, foldInput(typed));
    }
    db::exec(QStringLiteral("UPDATE \"taminc2\" SET %1 = ? WHERE \"PRIMAR\" = ? AND \"OPRATO\" = ?").arg(db::quoted(column)),
             {value, lineKey, operatorKey});
    return std::nullopt;
}

QList<PickEntry> readPickList(PickList list)
{
    static const char *const tables[] = {"taminshekl", "taminmeghdar", "taminzaman"};
    static const char *const shown[] = {"shape", "meghdar", "zaman"};
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"other\", %1 FROM %2 ORDER BY \"primar\"")
                               .arg(db::quoted(QString::fromLatin1(shown[int(list)])),
                                    db::quoted(QString::fromLatin1(tables[int(list)]))));
    QList<PickEntry> entries;
    while (q.next())
        entries << PickEntry{socialText(q.value(0)), socialText(q.value(1))};
    return entries;
}

std::optional<QString> addAccessoryLine(const QString &operatorKey, const QString &genericCode,
                                        const QString &typedCount)
{
    const OptionalTyped<double> count = parseServiceNumber(foldDigits(typedCount));
    if (!count.value)
        return paper_texts::BadCount;
    const std::optional<catalogue::Item> item =
        catalogue::readItemByGenericCode(foldDigits(genericCode).trimmed(), catalogue::ItemView::Listing);
    if (!item)
        return paper_texts::UnknownItem;
    const qint64 price = item->sale1 ? item->sale1->value() : 0;
    db::exec(
        db::insertStatement(QStringLiteral("taminc2"),
                            {QStringLiteral("COD5"), QStringLiteral("COD1"), QStringLiteral("NAME1"),
                             QStringLiteral("RequestedCount"), QStringLiteral("TotalNumber"),
                             QStringLiteral("PhaDrugPrice"), QStringLiteral("MaxDrugPrice"), QStringLiteral("OPRATO")},
                            db::FixedValues{{QStringLiteral("InsuranceStatus"), QStringLiteral("1")},
                                            {QStringLiteral("IsInDoctorSpecialty"), QStringLiteral("1")}}),
        {item->cod5, QString::number(item->cod1),
         db::cutSavedText(SocialSecurityLines, QStringLiteral("NAME1"), item->name1), *count.value, *count.value, price,
         double(price), operatorKey});
    return std::nullopt;
}

} // namespace tarvan::insurers
