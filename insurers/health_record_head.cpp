// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_head.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/money.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "insurers/health_record_tables.h"
#include "insurers/health_record_work_rows.h"

#include <iterator>

#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::health {

using db::quoted;

namespace {

// The lines' columns that are copied both ways between the work rows and the archive.
struct LineColumn {
    const char *name;
    QString WorkRow::*text = nullptr;
    std::optional<qint64> WorkRow::*number = nullptr;
};
const LineColumn LineColumns[] = {
    {"NAMEKHANEVADGIBEMAR", &WorkRow::NAMEKHANEVADGIBEMAR},
    {"SHOMAREPERSONELY", &WorkRow::SHOMAREPERSONELY},
    {"TAREKHTAMAS", &WorkRow::TAREKHTAMAS},
    {"GENSIT", &WorkRow::GENSIT},
    {"SHOMARHTAMAS", &WorkRow::SHOMARHTAMAS},
    {"NAMETAMAS", &WorkRow::NAMETAMAS},
    {"NAMEKHANEVADGITAMAS", &WorkRow::NAMEKHANEVADGITAMAS},
    {"NESBAT", &WorkRow::NESBAT},
    {"SAATTAMAS", &WorkRow::SAATTAMAS},
    {"TRYAJ", &WorkRow::TRYAJ},
    {"AGHDAM", &WorkRow::AGHDAM},
    {"B", nullptr, &WorkRow::B},
    {"B1", nullptr, &WorkRow::B1},
    {"SHOMARHDOVOM", nullptr, &WorkRow::SHOMARHDOVOM},
    {"CN", nullptr, &WorkRow::CN},
    {"A1", &WorkRow::A1},
    {"A2", &WorkRow::A2},
};

QString numberText(const std::optional<qint64> &n) { return n ? QString::number(*n) : QString(); }

} // namespace

QStringList quickCodes(const QString &insurer, const QString &fund)
{
    if (insurer == QLatin1String("5"))
        return {QStringLiteral("23")};
    if (insurer == QLatin1String("3"))
        return {QStringLiteral("19")};
    QStringList codes;
    if (fund == QLatin1String("1") || fund == QLatin1String("2") || fund == QLatin1String("16"))
        codes << QStringLiteral("5");
    static const std::pair<const char *, const char *> Funds[] = {
        {"26.1", "11"}, {"26.11", "12"}, {"26.9", "13"}, {"26.3", "14"}, {"26.4", "18"}, {"27.7", "21"}};
    for (const auto &[f, code] : Funds)
        if (fund == QLatin1String(f))
            codes << QLatin1String(code);
    return codes;
}

std::optional<QString> genderCode(const QString &text)
{
    if (text == QStringView(u"مرد"))
        return QStringLiteral("1");
    if (text == QStringView(u"زن"))
        return QStringLiteral("2");
    if (text == QStringView(u"دوجنسي/ نامشخص"))
        return QStringLiteral("3");
    return std::nullopt;
}

QString blankedDate(const QString &date)
{
    QString d = date.left(10);
    for (int at : {5, 8})
        if (d.size() > at && d.at(at) == QLatin1Char('0'))
            d[at] = QLatin1Char(' ');
    return d;
}

QStringList archivedHeadColumns()
{
    QStringList c;
    for (const char *n : {"NAME", "NAMEKHANEVADGH", "NAMEFATHER", "NAMEKHANEVADGHFATHER", "TAVALOD", "SHENASNAME",
                          "GESYAT", "GESYAT1", "CODMILE", "MILYAT", "MILYAT1", "SHOMAREBEMH", "HAMRAH", "TELEFON", "ADRES",
                          "ENGHZA", "BEMEGAR", "BEMEGAR1", "BEMEGARS", "BEMEGARS1", "PAZIRESH", "PAZIRESH1", "PARVANDEH",
                          "TAHVIL", "NAMEPEZESHK", "NAMEPEZESHKKH", "PEZESHKNEZAM", "TAHOL", "TAHOL1", "DEEN", "DEEN1",
                          "TAHSIL", "TAHSIL1", "SHOGL", "SHOGL1", "NAMEFANI", "NAMEKHFANI", "CODFANI", "NAMENOS",
                          "NAMEKHNOS", "CODNOS", "NAMEMATHER", "NAMEKHMATHER", "CompositionUID", "PatientUID",
                          "MessageUID", "HID"})
        c << QLatin1String(n);
    return c;
}

qint64 archiveHead(const HeadTexts &head, const QString &operatorKey)
{
    const QStringList columns = archivedHeadColumns();
    QVariantList values;
    for (const QString &c : columns)
        values << foldInput(head.value(c));
    db::Transaction transaction;
    const qint64 key = db::insertReturningKey(db::insertStatement(QStringLiteral("ANFOLANZA444"), columns),
                                              QStringLiteral("HEADID"), values);
    QStringList lineNames{QStringLiteral("HEADID"), QStringLiteral("HID")};
    for (const LineColumn &c : LineColumns)
        lineNames << QLatin1String(c.name);
    const QString insert = db::insertStatement(QStringLiteral("ANFOLANZA44"), lineNames);
    const QString hid = foldInput(head.value(QStringLiteral("HID")));
    for (const WorkRow &row : workRows(operatorKey)) {
        QVariantList v{key, hid};
        for (const LineColumn &c : LineColumns) {
            if (c.text)
                v << row.*(c.text);
            else if (QLatin1String(c.name) == QLatin1String("SHOMARHDOVOM"))
                v << (row.SHOMARHDOVOM ? QVariant(*row.SHOMARHDOVOM) : QVariant(QMetaType(QMetaType::LongLong)));
            else
                v << numberText(row.*(c.number));
        }
        db::exec(insert, v);
    }
    transaction.commit();
    return key;
}

HeadTexts archivedHead(qint64 headId)
{
    const QStringList columns = archivedHeadColumns();
    QStringList names;
    for (const QString &c : columns)
        names << quoted(c);
    QSqlQuery query = db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                   .arg(names.join(QLatin1Char(',')), quoted("ANFOLANZA444"), quoted("HEADID")),
                               {headId});
    HeadTexts head;
    if (query.next())
        for (int i = 0; i < columns.size(); ++i)
            head.insert(columns.at(i), query.value(i).toString());
    return head;
}

int reviewArchivedLines(qint64 headId, const QString &operatorKey)
{
    QStringList names;
    for (const LineColumn &c : LineColumns)
        names << quoted(c.name);
    db::Transaction transaction;
    QSqlQuery lines =
        db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                     .arg(names.join(QLatin1Char(',')), quoted("ANFOLANZA44"), quoted("HEADID"), quoted("PRIMAR")),
                 {headId});
    QList<QVariantList> rows;
    while (lines.next()) {
        QVariantList v;
        for (int i = 0; i < names.size(); ++i) {
            const LineColumn &c = LineColumns[i];
            const QVariant value = lines.value(i);
            if (c.text) {
                v << value.toString();
            } else {
                // Numbers were archived as texts; one that is none comes back empty.
                const auto n = value.isNull() ? std::nullopt : parseRials(value.toString().trimmed());
                v << (n ? QVariant(n->value()) : QVariant(QMetaType(QMetaType::LongLong)));
            }
        }
        v << operatorKey;
        rows << v;
    }
    QStringList inserted;
    for (const LineColumn &c : LineColumns)
        inserted << QLatin1String(c.name);
    inserted << QStringLiteral("OPRATOR");
    const QString insert = db::insertStatement(QStringLiteral("ANFOLANZA4S"), inserted);
    for (const QVariantList &v : rows)
        db::exec(insert, v);
    transaction.commit();
    return int(rows.size());
}

void ArchivedHeadsModel::search(const QString &firstName, const QString &familyName)
{
    const auto prefix = [](const QString &typed) {
        return escapeLike(searchText(foldInput(typed))) + QLatin1Char('%');
    };
    setQuery(
        catalogue::run({catalogue::Search::Kind::Query,
                        QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE COALESCE(%1,'') LIKE ? ESCAPE '\\' "
                                       "AND COALESCE(%2,'') LIKE ? ESCAPE '\\' ORDER BY %5")
                            .arg(quoted("NAME"), quoted("NAMEKHANEVADGH"), quoted("CODMILE"), quoted("HID"),
                                 quoted("HEADID"), quoted("ANFOLANZA444")),
                        {prefix(firstName), prefix(familyName)}}));
    while (canFetchMore())
        fetchMore();
    // The fifth column is the head's key, which the window keeps out of sight.
    const char16_t *captions[] = {u"نام", u"نام خانوادگي", u"کد ملي", u"شناسه سلامت", u"کليد"};
    for (int i = 0; i < int(std::size(captions)); ++i)
        setHeaderData(i, Qt::Horizontal, QString::fromUtf16(captions[i]));
}

std::optional<qint64> ArchivedHeadsModel::headIdAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return record(row).value(4).toLongLong();
}

void ArchivedLinesModel::show(std::optional<qint64> headId)
{
    QStringList names;
    for (const LineColumn &c : LineColumns)
        names << quoted(c.name);
    setQuery(catalogue::run(
        {catalogue::Search::Kind::Query,
         QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
             .arg(names.join(QLatin1Char(',')), quoted("ANFOLANZA44"), quoted("HEADID"), quoted("PRIMAR")),
         {headId ? QVariant(*headId) : QVariant(qint64(-1))}}));
    while (canFetchMore())
        fetchMore();
    for (int i = 0; i < int(std::size(LineColumns)); ++i)
        setHeaderData(i, Qt::Horizontal, workRowCaption(QLatin1String(LineColumns[i].name)));
}

bool CodeListModel::open(const QString &listName)
{
    if (!db::healthRecordCodeLists().contains(listName)) {
        close();
        return false;
    }
    m_name = listName;
    setQuery(catalogue::run({catalogue::Search::Kind::Query,
                             QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(quoted(listName), quoted("ID")), {}}));
    while (canFetchMore())
        fetchMore();
    // Row, code and text in both kinds of list; the fourth column is the code list's name in
    // the second kind and a further remark in the first.
    const bool fieldKind = db::fieldCodeLists().contains(listName);
    const char16_t *captions[] = {u"رديف", u"کد", u"عنوان", fieldKind ? u"توضيح" : u"فهرست"};
    for (int i = 0; i < columnCount() && i < int(std::size(captions)); ++i)
        setHeaderData(i, Qt::Horizontal, QString::fromUtf16(captions[i]));
    return true;
}

void CodeListModel::close()
{
    m_name.clear();
    clear();
}

std::optional<CodeListModel::Entry> CodeListModel::entryAt(int row) const
{
    if (m_name.isEmpty() || row < 0 || row >= rowCount())
        return std::nullopt;
    const QSqlRecord r = record(row);
    const bool fieldKind = db::fieldCodeLists().contains(m_name);
    return Entry{r.value(fieldKind ? QStringLiteral("Field1") : QStringLiteral("Code")).toString(),
                 r.value(fieldKind ? QStringLiteral("Field2") : QStringLiteral("Value")).toString()};
}

} // namespace tarvan::health
