// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_followup.h"

#include "clinic/masked_texts.h"
#include "clinic/shortened_texts.h"
#include "clinic/triage_calls.h"
#include "db/insert_statement.h"
#include "db/database.h"
#include "db/saved_text.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace tarvan::clinic::triage {

namespace {

const QString FindSql = QStringLiteral(
    "SELECT * FROM \"clinic_ANFOLANZA9\" WHERE \"SHOMARH\" = ? AND \"SHOMAR.AGDAM\" = ? ORDER BY \"PRIMAR\"");
const QString ByKeySql = QStringLiteral("SELECT * FROM \"clinic_ANFOLANZA9\" WHERE \"PRIMAR\" = ?");
const QString SetActionSql = QStringLiteral("UPDATE \"ANFOLANZA4\" SET \"AGHDAM\" = ? WHERE \"PRIMAR\" = ?");

// Columns holding numbers typed into their boxes: their digits are kept as ASCII digits.
const QSet<QString> FollowupDigitColumns = {
    QStringLiteral("TEDHD.TANAFOS1"),       QStringLiteral("TEDAD.ZARABAN.GHALB1"), QStringLiteral("CEN1"),
    QStringLiteral("CEN2"),                 QStringLiteral("CEN3"),                 QStringLiteral("ZAMAN.SHOROE.BEMARI1"),
    QStringLiteral("ZAMAN.SHOROE.BEMARI2"), QStringLiteral("ZAMAN.SHOROE.BEMARI3")};

// The header's boxes by column, as the user is told of a text that was cut; the findings'
// columns take any length.
QString followupBoxOf(const QString &column)
{
    static const QHash<QString, QString> boxes = {
        {QStringLiteral("TAREIKHVIZIT"), QStringLiteral(u"تاريخ ويزيت")},
        {QStringLiteral("OPRATOR"), QStringLiteral(u"نام پزشک")},
        {QStringLiteral("SAATVIZT"), QStringLiteral(u"ساعت ويزيت")},
        {QStringLiteral("SHOMAR.AGDAM"), QStringLiteral(u"شماره اقدام")},
    };
    return boxes.value(column, column);
}

QString stored(ShortenedTexts &cut, const QString &column, const QString &typed)
{
    return cut.keep(FollowUpTable, column, FollowupDigitColumns.contains(column) ? foldDigits(typed) : typed,
                    followupBoxOf(column));
}

FollowUpRefusal refusalOf(const FollowUpBoxes &boxes, const QString &jobCode)
{
    if (!maySaveFollowUps(jobCode))
        return FollowUpRefusal::NotAllowed;
    if (boxes.patient.isEmpty())
        return FollowUpRefusal::Patient;
    if (boxes.visitDate == masked::BlankDate)
        return FollowUpRefusal::VisitDate;
    if (boxes.visitTime == masked::BlankShortTime)
        return FollowUpRefusal::VisitTime;
    return FollowUpRefusal::None;
}

// The header's and findings' values in save order. `every`: every finding column, unset when
// empty or unticked; otherwise only the filled ones.
void collect(const FollowUpBoxes &boxes, const QString &today, bool every, QStringList &columns, QVariantList &values,
             ShortenedTexts &cut)
{
    const auto add = [&](const QString &column, const QVariant &value) {
        columns << column;
        values << value;
    };
    add(QStringLiteral("TAREIKHVIZIT"), stored(cut, QStringLiteral("TAREIKHVIZIT"), foldDigits(boxes.visitDate)));
    add(QStringLiteral("OPRATOR"), stored(cut, QStringLiteral("OPRATOR"), boxes.doctor));
    add(QStringLiteral("SAATVIZT"), stored(cut, QStringLiteral("SAATVIZT"), foldDigits(boxes.visitTime)));
    add(QStringLiteral("TARIKHSABT"), today);
    const QSet<QString> flags(flagColumns().begin(), flagColumns().end());
    for (const QString &column : findingColumns()) {
        QVariant value;
        if (flags.contains(column)) {
            if (boxes.ticked.contains(column))
                value = FlagTicked;
        } else if (const QString text = stored(cut, column, boxes.texts.value(column)); !text.isEmpty()) {
            value = text;
        } else if (householdColumns().contains(column)) {
            // The household's boxes are written on every save, empty or not.
            value = QStringLiteral("");
        }
        if (every || !value.isNull())
            add(column, value);
    }
}

bool followUpExists(qint64 callNumber, const QString &number)
{
    return db::exec(FindSql, {callNumber, number}).next();
}

} // namespace

const QStringList &vitalSignColumns()
{
    static const QStringList columns = {QStringLiteral("TAB"), QStringLiteral("TEDHD.TANAFOS1"),
                                        QStringLiteral("NOE.TANAFOS1"), QStringLiteral("TEDAD.ZARABAN.GHALB1")};
    return columns;
}

const QStringList &flagColumns()
{
    static const QStringList columns = {
        QStringLiteral("HOSHYAR2"),         QStringLiteral("PASOKH.B.SDA2"),      QStringLiteral("PASOKH.B.DARD2"),
        QStringLiteral("PASOKH.B.TAHRIKAT2"), QStringLiteral("ALAYM.VIRAL3"),     QStringLiteral("PNOMONI3"),
        QStringLiteral("ALAYM.V.NESHANEHY3"), QStringLiteral("TAGHER.DAR.SATH4"), QStringLiteral("FALAJ4"),
        QStringLiteral("ZAEF4"),            QStringLiteral("TASHANOJ4"),          QStringLiteral("NADARAD5"),
        QStringLiteral("KHAFEF5"),          QStringLiteral("DEHEDRASIUN5"),       QStringLiteral("SHOK5"),
        QStringLiteral("NADARAD6"),         QStringLiteral("TAB.RAJEA6"),         QStringLiteral("TAB.DAEMI6"),
        QStringLiteral("NADARAM7"),         QStringLiteral("DARAD7"),             QStringLiteral("OFONAT.VERAL8"),
        QStringLiteral("NEMIBASHAD8"),      QStringLiteral("TAHD.DARMAN8"),       QStringLiteral("ARJA10"),
        QStringLiteral("MORAGHBAT10"),      QStringLiteral("AMOZSH10"),           QStringLiteral("MOAREFI.NAME10"),
        QStringLiteral("TAJVEZ.DARO10"),
    };
    return columns;
}

const QStringList &householdColumns()
{
    static const QStringList columns = [] {
        QStringList list;
        for (int n = 1; n <= 3; ++n)
            for (const char *stem : {"NAME", "CEN", "TAB", "SORFE", "SOZESH", "ASHAL", "MASHKOK", "RISKFACTOR",
                                     "ZAMAN.SHOROE.BEMARI"})
                list << QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n);
        return list;
    }();
    return columns;
}

const QStringList &findingColumns()
{
    // Sections 2 to 7, the risk factor's name, section 8, the other drugs, section 10, then
    // the household.
    static const QStringList columns = [] {
        QStringList list = vitalSignColumns();
        const QStringList &flags = flagColumns();
        list << flags.mid(0, 20) << RiskFactorColumn << flags.mid(20, 3) << OtherDrugsColumn << flags.mid(23)
             << householdColumns();
        return list;
    }();
    return columns;
}

FollowUpBoxes boxesOfFollowUp(const QSqlRecord &row)
{
    FollowUpBoxes boxes;
    boxes.doctor = row.value(QStringLiteral("OPRATOR")).toString();
    boxes.visitDate = row.value(QStringLiteral("TAREIKHVIZIT")).toString();
    boxes.visitTime = row.value(QStringLiteral("SAATVIZT")).toString();
    const QSet<QString> flags(flagColumns().begin(), flagColumns().end());
    for (const QString &column : findingColumns()) {
        const QString value = row.value(column).toString();
        if (!flags.contains(column))
            boxes.texts.insert(column, value);
        else if (value.compare(FlagTicked, Qt::CaseInsensitive) == 0)
            boxes.ticked.insert(column);
    }
    return boxes;
}

QString duplicateFollowUpMessage()
{
    return QStringLiteral(u"اين شماره اقدام براي اين تماس همين حالا در ايستگاه ديگري ثبت شد؛ پيگيري ثبت نشد.");
}

QString followUpGoneMessage()
{
    return QStringLiteral(u"اين پيگيري ديگر در بانک اطلاعات نيست؛ تغييرات ثبت نشد.");
}

QString followUpRefusalMessage(FollowUpRefusal refusal)
{
    switch (refusal) {
    case FollowUpRefusal::None:
        return {};
    case FollowUpRefusal::Patient:
        return QStringLiteral(u"«نام بيمار» خالي است؛ پيگيري ثبت نشد.");
    case FollowUpRefusal::VisitDate:
        return QStringLiteral(u"«تاريخ ويزيت» خالي است؛ پيگيري ثبت نشد.");
    case FollowUpRefusal::VisitTime:
        return QStringLiteral(u"«ساعت ويزيت» خالي است؛ پيگيري ثبت نشد.");
    case FollowUpRefusal::NotAllowed:
        return QStringLiteral(u"کاربري با اين کد شغل پيگيري ثبت نمي کند؛ پيگيري ثبت نشد.");
    case FollowUpRefusal::Duplicate:
        return duplicateFollowUpMessage();
    case FollowUpRefusal::Gone:
        return followUpGoneMessage();
    }
    return {};
}

QString followUpSavedMessage(qint64 callNumber, const QString &followUpNumber)
{
    return QStringLiteral(u"پيگيري شماره %1 تماس %2 ثبت شد.").arg(foldDigits(followUpNumber).trimmed()).arg(callNumber);
}

bool maySaveFollowUps(const QString &jobCode)
{
    return jobCode != QLatin1String("8") && jobCode != QLatin1String("3");
}

std::optional<QSqlRecord> findFollowUp(qint64 callNumber, const QString &followUpNumber)
{
    QSqlQuery q = db::exec(FindSql, {callNumber, foldDigits(followUpNumber)});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

std::optional<QSqlRecord> followUpByKey(qint64 key)
{
    QSqlQuery q = db::exec(ByKeySql, {key});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

QVariantMap followUpReportRow(const QSqlRecord &row)
{
    // A flag goes to the print as yes or no: the print lists the ticked findings only, and
    // an unset column read as text would list every finding of its section.
    const QSet<QString> flags(flagColumns().begin(), flagColumns().end());
    QVariantMap map;
    for (int i = 0; i < row.count(); ++i) {
        const QString column = row.fieldName(i);
        QVariant value = row.value(i);
        if (flags.contains(column))
            value = value.toString().compare(FlagTicked, Qt::CaseInsensitive) == 0;
        map.insert(QString(column).replace(QLatin1Char('.'), QLatin1Char('_')), value);
    }
    return map;
}

FollowUpSave saveNewFollowUp(qint64 callKey, qint64 callNumber, const QString &followUpNumber,
                             const FollowUpBoxes &boxes, const QString &jobCode, const QString &today,
                             const std::function<void()> &afterInsert)
{
    FollowUpSave saved;
    saved.refused = refusalOf(boxes, jobCode);
    if (saved.refused != FollowUpRefusal::None)
        return saved;
    ShortenedTexts cut;
    const QString number = stored(cut, QStringLiteral("SHOMAR.AGDAM"), followUpNumber);
    QStringList columns = {QStringLiteral("SHOMAR.AGDAM"), QStringLiteral("SHOMARH")};
    QVariantList values = {number, callNumber};
    collect(boxes, today, false, columns, values, cut);
    const QString insert = db::insertStatement(FollowUpTable, columns);
    try {
        db::Transaction transaction;
        saved.key = db::insertReturningKey(insert, QStringLiteral("PRIMAR"), values);
        if (afterInsert)
            afterInsert();
        db::exec(SetActionSql, {db::cutSavedText(CallTable, QStringLiteral("AGHDAM"), number), callKey});
        transaction.commit();
    } catch (const db::DbError &) {
        // Another workstation's follow-up of the same call and number, committed meanwhile,
        // is what the pair's unique index refused.
        if (!db::Transaction::isActive() && followUpExists(callNumber, number))
            return {FollowUpRefusal::Duplicate, 0, {}};
        throw;
    }
    saved.shortened = cut.boxes();
    return saved;
}

FollowUpSave saveFollowUpChanges(qint64 followUpKey, const FollowUpBoxes &boxes, const QString &jobCode,
                                 const QString &today)
{
    FollowUpSave saved;
    saved.refused = refusalOf(boxes, jobCode);
    if (saved.refused != FollowUpRefusal::None)
        return saved;
    ShortenedTexts cut;
    QStringList columns;
    QVariantList values;
    collect(boxes, today, true, columns, values, cut);
    QStringList assignments;
    for (const QString &column : columns)
        assignments << db::quoted(column) + QStringLiteral(" = ?");
    values << followUpKey;
    db::Transaction transaction;
    const QSqlQuery q = db::exec(QStringLiteral("UPDATE %1 SET %2 WHERE \"PRIMAR\" = ?")
                                     .arg(db::quoted(FollowUpTable), assignments.join(u", ")),
                                 values);
    if (q.numRowsAffected() != 1)
        return {FollowUpRefusal::Gone, 0, {}};
    transaction.commit();
    saved.key = followUpKey;
    saved.shortened = cut.boxes();
    return saved;
}

} // namespace tarvan::clinic::triage
