// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/triage_calls.h"

#include "dispensing/record_rows.h"
#include "clinic/triage_questionnaire.h"
#include "db/insert_statement.h"
#include "db/database.h"
#include "db/dialect.h"
#include "clinic/shortened_texts.h"
#include "db/row_reader.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"

#include <QSqlQuery>

namespace tarvan::clinic::triage {

namespace {

// The result panels from the weakest code to the strongest: of the panels on show the last
// one in this list decides.
const char *const CodePrecedence[] = {"Panel70", "Panel26", "Panel60", "Panel14", "Panel41", "Panel27",
                                      "Panel15", "Panel16", "Panel13", "Panel48", "Panel58", "Panel17"};

const QString NextCallNumberSql =
    QStringLiteral("UPDATE \"ANFOLANZA6\" SET \"SHOMARH\" = \"SHOMARH\" + 1 RETURNING \"SHOMARH\"");
const QString NextCycleSql = QStringLiteral(
    "UPDATE \"ANFOLANZA7\" SET \"SHOMARHDOVOM\" = CASE WHEN \"SHOMARHDOVOM\" + 1 = ? THEN 0 ELSE \"SHOMARHDOVOM\" + 1 END "
    "RETURNING \"SHOMARHDOVOM\"");
const QString InsertAnswerSql =
    db::insertStatement(QStringLiteral("ANFOLANZA5"),
                        {QStringLiteral("NAMEALAEM"), QStringLiteral("COD"), QStringLiteral("SHOMARH"),
                         QStringLiteral("SHOMARHDOVOM"), QStringLiteral("TAREKHTAMAS"), QStringLiteral("javab")});
const QString CallOfKeySql = QStringLiteral("SELECT * FROM \"ANFOLANZA4\" WHERE \"PRIMAR\" = ?");
const QString AllAnswersSql = QStringLiteral("SELECT * FROM \"ANFOLANZA5\" WHERE \"SHOMARH\" = ? ORDER BY \"PRIMAR\"");
const QString RangeWhere = QStringLiteral(" WHERE \"TAREKHTAMAS\" >= ? AND \"TAREKHTAMAS\" <= ?");
const QString ByDate = QStringLiteral(" ORDER BY \"TAREKHTAMAS\", \"PRIMAR\"");

// A counter's new value; its row must be there (a new database is given it).
qint64 bumped(const QString &sql, const QString &table, const QVariantList &params = {})
{
    db::RowReader q = db::readCached(sql, params);
    if (!q.next() || q.isNull(0))
        throw db::DbError(QStringLiteral("counter %1 has no row").arg(table),
                          QStringLiteral(u"شمارنده تماسها در بانک اطلاعات نيست؛ تماس ثبت نشد."));
    return q.value(0).toLongLong();
}

// A box's text as its column stores it: folded as typed text is and cut to the column.
QString storedText(const QString &column, const QString &typed, bool digits)
{
    return db::cutSavedText(CallTable, column, digits ? foldDigits(typed) : typed);
}

// The boxes of the call record by column, as the user is told of a text that was cut.
QString callBoxOf(const QString &column)
{
    static const QHash<QString, QString> boxes = {
        {QStringLiteral("SHOMAREPERSONELY"), QStringLiteral(u"شماره پرسنلي")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام بيمار")},
        {QStringLiteral("NAMEKHANEVADGIBEMAR"), QStringLiteral(u"نام خانوادگي بيمار")},
        {QStringLiteral("SHOMARHTAMAS"), QStringLiteral(u"شماره تماس")},
        {QStringLiteral("NESBAT"), QStringLiteral(u"نسبت")},
        {QStringLiteral("GENSIT"), QStringLiteral(u"جنسيت")},
        {QStringLiteral("ADRES"), QStringLiteral(u"آدرس")},
        {QStringLiteral("NAMETAMAS"), QStringLiteral(u"نام تماس گيرنده")},
        {QStringLiteral("NAMEKHANEVADGITAMAS"), QStringLiteral(u"نام خانوادگي تماس گيرنده")},
        {QStringLiteral("OPRATOR"), QStringLiteral(u"نام اپراتور")},
        {QStringLiteral("SAATTAMAS"), QStringLiteral(u"ساعت تماس")},
        {QStringLiteral("TAREKHTAMAS"), QStringLiteral(u"تاريخ تماس")},
    };
    return boxes.value(column, column);
}

} // namespace

std::optional<QString> triageCodeOf(const QStringList &panelsOnShow)
{
    std::optional<QString> code;
    for (const char *panel : CodePrecedence) {
        if (!panelsOnShow.contains(QLatin1String(panel)))
            continue;
        const int r = resultIndex(QLatin1String(panel));
        code = QString::fromLatin1(resultTable().at(r).code);
    }
    return code;
}

QList<int> savedPlaces(const std::array<bool, GroupCount> &groupShown)
{
    QList<int> places = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 5};
    for (const RowDef &row : rowTable())
        if (row.group != 0 && groupShown.at(row.group - 1))
            places << row.place;
    return places;
}

QString ageRefusalMessage()
{
    return QStringLiteral(u"سن بيمار بايد عددي صحيح باشد؛ تماس ثبت نشد.");
}

QString missingPatientMessage(CallRefusal refusal)
{
    switch (refusal) {
    case CallRefusal::FirstName:
        return QStringLiteral(u"«نام بيمار» خالي است؛ تماس ثبت نشد.");
    case CallRefusal::LastName:
        return QStringLiteral(u"«نام خانوادگي بيمار» خالي است؛ تماس ثبت نشد.");
    case CallRefusal::Sex:
        return QStringLiteral(u"جنسيت بيمار انتخاب نشده است: «جنسيت» را از فهرست آن برگزينيد؛ تماس ثبت نشد.");
    case CallRefusal::None:
    case CallRefusal::Age:
        break;
    }
    return {};
}

QString callTimeToSave(const QString &shown, bool typedByOperator, const QString &clockNow)
{
    return typedByOperator ? shown : clockNow;
}

QString callSavedMessage(qint64 callNumber)
{
    return QStringLiteral(u"تماس با شماره %1 ثبت شد.").arg(callNumber);
}

SavedCall saveCall(const CallToSave &call, const std::function<void()> &afterRecord)
{
    const CallBoxes &b = call.boxes;
    SavedCall saved;
    if (b.firstName.isEmpty())
        saved.refused = CallRefusal::FirstName;
    else if (b.lastName.isEmpty())
        saved.refused = CallRefusal::LastName;
    else if (b.sex.isEmpty())
        saved.refused = CallRefusal::Sex;
    std::optional<int> age;
    if (saved.refused == CallRefusal::None && !b.age.isEmpty()) {
        age = parseInt32(b.age);
        if (!age)
            saved.refused = CallRefusal::Age;
    }
    if (saved.refused != CallRefusal::None)
        return saved;

    // The record's columns in the order of the boxes; an empty box leaves its column unset.
    // A text longer than its column is kept as far as it goes, and the box is named after.
    ShortenedTexts cut;
    const auto stored = [&cut](const QString &column, const QString &typed, bool digits) {
        return cut.keep(CallTable, column, digits ? foldDigits(typed) : typed, callBoxOf(column));
    };
    QStringList columns;
    QVariantList values;
    const auto set = [&](const char *column, const QString &typed, bool digits = false) {
        if (typed.isEmpty())
            return;
        const QString text = stored(QLatin1String(column), typed, digits);
        if (text.isEmpty())
            return;
        columns << QLatin1String(column);
        values << text;
    };
    const QString callDate = stored(QStringLiteral("TAREKHTAMAS"), b.callDate, true);

    db::Transaction transaction;
    saved.callNumber = bumped(NextCallNumberSql, CallCounterTable);
    saved.cycle = int(bumped(NextCycleSql, CycleCounterTable, {CycleWrapsAt}));

    set("SHOMAREPERSONELY", b.personnelNumber, true);
    set("NAMEBEMAR", b.firstName);
    set("NAMEKHANEVADGIBEMAR", b.lastName);
    set("SHOMARHTAMAS", b.phone, true);
    set("NESBAT", b.relation);
    if (age) {
        columns << QStringLiteral("CN");
        values << *age;
    }
    set("GENSIT", b.sex);
    set("ADRES", b.address);
    set("NAMETAMAS", b.callerFirstName);
    set("NAMEKHANEVADGITAMAS", b.callerLastName);
    set("OPRATOR", b.operatorName);
    set("SAATTAMAS", b.callTime, true);
    set("TAREKHTAMAS", b.callDate, true);
    columns << QStringLiteral("SHOMARH") << QStringLiteral("SHOMARHDOVOM");
    values << saved.callNumber << saved.cycle;
    if (call.triageCode) {
        columns << QStringLiteral("TRYAJ");
        values << *call.triageCode;
    }
    saved.key = db::insertReturningKeyCached(db::insertStatement(CallTable, columns), QStringLiteral("PRIMAR"), values);
    if (afterRecord)
        afterRecord();

    for (const AnsweredRow &row : call.rows) {
        if (row.answer == answerText(Answer::Unanswered))
            continue;
        db::writeCached(InsertAnswerSql, {cut.keep(AnswerTable, QStringLiteral("NAMEALAEM"), row.text, QStringLiteral(u"نام علائم")),
                                   cut.keep(AnswerTable, QStringLiteral("COD"), row.code, QStringLiteral(u"کد علائم")),
                                   saved.callNumber, saved.cycle, callDate.isEmpty() ? QVariant() : QVariant(callDate),
                                   db::cutSavedText(AnswerTable, QStringLiteral("javab"), row.answer)});
    }
    transaction.commit();
    saved.shortened = cut.boxes();
    return saved;
}

QList<QSqlRecord> searchCalls(const CallFilter &filter, bool ordered)
{
    QString sql = QStringLiteral("SELECT * FROM \"ANFOLANZA4\"") + RangeWhere;
    QVariantList params = {foldDigits(filter.fromDate), foldDigits(filter.toDate)};
    const std::pair<const char *, QString> prefixes[] = {{"SHOMAREPERSONELY", foldDigits(filter.personnelNumber)},
                                                         {"TRYAJ", filter.triageCode},
                                                         {"NAMEBEMAR", foldInput(filter.firstName)},
                                                         {"NAMEKHANEVADGIBEMAR", foldInput(filter.lastName)},
                                                         {"GENSIT", foldInput(filter.sex)}};
    for (const auto &[column, typed] : prefixes) {
        const QString text = searchText(typed);
        if (text.isEmpty())
            continue;
        sql += QStringLiteral(" AND ") + db::startsWithIgnoringCase(QLatin1String(column));
        params << db::prefixPattern(text);
    }
    if (ordered)
        sql += ByDate;
    return allRecords(db::readCached(sql, params));
}

QList<QSqlRecord> callsOfRange(const QString &fromDate, const QString &toDate)
{
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"ANFOLANZA4\"") + RangeWhere + ByDate,
                               {foldDigits(fromDate), foldDigits(toDate)}));
}

QList<QSqlRecord> answersOfCall(qint64 callNumber, const QString &answerPrefix)
{
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"ANFOLANZA5\" WHERE \"SHOMARH\" = ? AND ")
                                   + db::startsWithIgnoringCase(QStringLiteral("javab")) + QStringLiteral(" ORDER BY \"PRIMAR\""),
                               {callNumber, db::prefixPattern(searchText(answerPrefix))}));
}

QList<QSqlRecord> allAnswersOfCall(qint64 callNumber)
{
    return allRecords(db::exec(AllAnswersSql, {callNumber}));
}

QList<QSqlRecord> answersOfRange(const QString &fromDate, const QString &toDate)
{
    return allRecords(db::exec(QStringLiteral("SELECT * FROM \"ANFOLANZA5\"") + RangeWhere + ByDate,
                               {foldDigits(fromDate), foldDigits(toDate)}));
}

std::optional<QSqlRecord> callByKey(qint64 key)
{
    QSqlQuery q = db::exec(CallOfKeySql, {key});
    if (!q.next())
        return std::nullopt;
    return q.record();
}

void updateCallColumn(qint64 key, CallColumn column, const QString &typed)
{
    const bool phone = column == CallColumn::Phone;
    const QString name = phone ? QStringLiteral("SHOMARHTAMAS") : QStringLiteral("ADRES");
    const QString text = storedText(name, typed, phone);
    db::exec(QStringLiteral("UPDATE \"ANFOLANZA4\" SET %1 = ? WHERE \"PRIMAR\" = ?").arg(db::quoted(name)),
             {text.isEmpty() ? QVariant() : QVariant(text), key});
}

QString answerWord(const QString &stored)
{
    if (stored == answerText(Answer::Yes))
        return QStringLiteral(u"بله");
    if (stored == answerText(Answer::No))
        return QStringLiteral(u"خير");
    return stored;
}

const QList<GridColumn> &callListColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("SHOMAREPERSONELY"), QStringLiteral(u"شماره پرسنلي")},
        {QStringLiteral("NAMEKHANEVADGIBEMAR"), QStringLiteral(u"نام خانوادگي بيمار")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام بيمار")},
        {QStringLiteral("NESBAT"), QStringLiteral(u"نسبت")},
        {QStringLiteral("CN"), QStringLiteral(u"سن")},
        {QStringLiteral("GENSIT"), QStringLiteral(u"جنسيت")},
        {QStringLiteral("TAREKHTAMAS"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("SAATTAMAS"), QStringLiteral(u"ساعت")},
        {QStringLiteral("TRYAJ"), QStringLiteral(u"ترياژ")},
        {QStringLiteral("NAMEKHANEVADGITAMAS"), QStringLiteral(u"نام خانوادگي تماس گيرنده")},
        {QStringLiteral("NAMETAMAS"), QStringLiteral(u"نام تماس گيرنده")},
        {QStringLiteral("AGHDAM"), QStringLiteral(u"اقدام")},
        {QStringLiteral("OPRATOR"), QStringLiteral(u"اپراتور")},
        {QStringLiteral("PRIMAR"), QString()},
        {QStringLiteral("SHOMARHTAMAS"), QString()},
        {QStringLiteral("SHOMARH"), QString()},
        {QStringLiteral("ADRES"), QString()},
        {QStringLiteral("SHOMARHDOVOM"), QString()},
    };
    return columns;
}

const QList<GridColumn> &answerListColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("COD"), QStringLiteral(u"کد")},
        {QStringLiteral("javab"), QStringLiteral(u"جواب")},
        {QStringLiteral("NAMEALAEM"), QStringLiteral(u"نام علائم")},
        {QStringLiteral("TAREKHTAMAS"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("PRIMAR"), QString()},
        {QStringLiteral("SHOMARH"), QString()},
    };
    return columns;
}

} // namespace tarvan::clinic::triage
