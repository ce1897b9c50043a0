// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/health_record_work_rows.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "insurers/health_record_texts.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tarvan::health {

using db::quoted;

namespace {

QString table() { return quoted("ANFOLANZA4S"); }

// The grid's columns, in its order, with their captions; the integer ones hold numbers.
struct GridColumn {
    const char *name;
    const char16_t *caption;
    QString WorkRow::*text = nullptr;
    std::optional<qint64> WorkRow::*number = nullptr;
};
const GridColumn GridColumns[] = {
    {"PRIMAR", u"پريمر"},
    {"AGHDAM", u"پريمر1", &WorkRow::AGHDAM},
    {"A1", u"جايگزين", &WorkRow::A1},
    {"A2", u"رديف", &WorkRow::A2},
    {"NAMEKHANEVADGIBEMAR", u"نام کالا", &WorkRow::NAMEKHANEVADGIBEMAR},
    {"SHOMAREPERSONELY", u"کد پنج رقمي", &WorkRow::SHOMAREPERSONELY},
    {"TAREKHTAMAS", u"کد IRC", &WorkRow::TAREKHTAMAS},
    {"GENSIT", u"تعداددر بسته", &WorkRow::GENSIT},
    {"SHOMARHTAMAS", u"واحد", &WorkRow::SHOMARHTAMAS},
    {"NAMEKHANEVADGITAMAS", u"تواتر ", &WorkRow::NAMEKHANEVADGITAMAS},
    {"NAMEBEMAR", u"کدتواتر", &WorkRow::NAMEBEMAR},
    {"TRYAJ", u"شکل", &WorkRow::TRYAJ},
    {"NAMETAMAS", u"کدشکل", &WorkRow::NAMETAMAS},
    {"NESBAT", u"روش مصرف", &WorkRow::NESBAT},
    {"SAATTAMAS", u"کد روش مصرف", &WorkRow::SAATTAMAS},
    {"ADRES", u"توضيحات", &WorkRow::ADRES},
    {"CN", u"تعداد", nullptr, &WorkRow::CN},
    {"B", u"سهم بيمه شده", nullptr, &WorkRow::B},
    {"B1", u"سهم سازمان", nullptr, &WorkRow::B1},
    {"SHOMARHDOVOM", u"مبلغ کل", nullptr, &WorkRow::SHOMARHDOVOM},
};

// Every column of a work row, as read and written.
struct RowColumn {
    const char *name;
    QString WorkRow::*text = nullptr;
    std::optional<qint64> WorkRow::*number = nullptr;
};
const RowColumn RowColumns[] = {
    {"AGHDAM", &WorkRow::AGHDAM},
    {"A1", &WorkRow::A1},
    {"A2", &WorkRow::A2},
    {"OPRATOR", &WorkRow::OPRATOR},
    {"NAMEKHANEVADGIBEMAR", &WorkRow::NAMEKHANEVADGIBEMAR},
    {"SHOMAREPERSONELY", &WorkRow::SHOMAREPERSONELY},
    {"TAREKHTAMAS", &WorkRow::TAREKHTAMAS},
    {"GENSIT", &WorkRow::GENSIT},
    {"IRC", &WorkRow::IRC},
    {"SHOMARHTAMAS", &WorkRow::SHOMARHTAMAS},
    {"NAMEKHANEVADGITAMAS", &WorkRow::NAMEKHANEVADGITAMAS},
    {"NAMEBEMAR", &WorkRow::NAMEBEMAR},
    {"TRYAJ", &WorkRow::TRYAJ},
    {"NAMETAMAS", &WorkRow::NAMETAMAS},
    {"NESBAT", &WorkRow::NESBAT},
    {"SAATTAMAS", &WorkRow::SAATTAMAS},
    {"ADRES", &WorkRow::ADRES},
    {"CN", nullptr, &WorkRow::CN},
    {"B", nullptr, &WorkRow::B},
    {"B1", nullptr, &WorkRow::B1},
    {"SHOMARHDOVOM", nullptr, &WorkRow::SHOMARHDOVOM},
};

QVariant numberValue(const std::optional<qint64> &n) { return n ? QVariant(*n) : QVariant(QMetaType(QMetaType::LongLong)); }

QString selectRows()
{
    QStringList names{quoted("PRIMAR")};
    for (const RowColumn &c : RowColumns)
        names << quoted(c.name);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
        .arg(names.join(QLatin1Char(',')), table(), quoted("OPRATOR"), quoted("PRIMAR"));
}

void insertRow(const WorkRow &row, qint64 &key)
{
    QStringList names;
    QVariantList values;
    for (const RowColumn &c : RowColumns) {
        names << QLatin1String(c.name);
        values << (c.text ? QVariant(row.*(c.text)) : numberValue(row.*(c.number)));
    }
    key = db::insertReturningKey(db::insertStatement(QStringLiteral("ANFOLANZA4S"), names), QStringLiteral("PRIMAR"),
                                 values);
}

const GridColumn *gridColumn(const QString &name)
{
    for (const GridColumn &c : GridColumns)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

} // namespace

RegistrationResult registerWorkRow(const Registration &r, const LineBoxes &given)
{
    RegistrationResult result;
    WorkRow row;
    row.OPRATOR = r.operatorKey;
    const PrescribedItemRow item = r.prescribed.value_or(PrescribedItemRow{});
    if (r.compound) {
        row.NAMEKHANEVADGIBEMAR = item.SAATSA;
        row.SHOMARHTAMAS = item.NB;
        row.ADRES = item.TOZHAT;
    } else {
        const DrugListRow drug = r.drug.value_or(DrugListRow{});
        row.NAMEKHANEVADGIBEMAR = drug.FullEnBrandName;
        row.SHOMAREPERSONELY = drug.GenericCode;
        row.TAREKHTAMAS = drug.IRC;
        row.GENSIT = drug.PackageCount;
        row.IRC = drug.b4;
        if (!item.SAATSV.isEmpty())
            row.SHOMARHTAMAS = item.NB;
        if (!r.newItem) {
            row.NAMEKHANEVADGITAMAS = item.MAHASE;
            row.TRYAJ = item.MARJOO;
            row.NESBAT = item.TAKNOS;
            row.NAMEBEMAR = item.N;
            row.SAATTAMAS = item.SAATSV;
            row.NAMETAMAS = item.RNOSHK;
            row.ADRES = item.TOZHAT;
        }
    }

    // A line needs its item: without a drug (or a compound's name) it would be sent empty.
    if (row.NAMEKHANEVADGIBEMAR.trimmed().isEmpty() && row.IRC.trimmed().isEmpty()) {
        result.message = texts::noItemChosen();
        return result;
    }

    LineBoxes boxes = given;
    const QString zero = QStringLiteral("0");
    if (boxes.patientShare.isEmpty())
        boxes.patientShare = zero;
    if (boxes.lineTotal.isEmpty())
        boxes.lineTotal = zero;
    if (boxes.patientShare == zero)
        boxes.organisationShare = boxes.lineTotal;
    if (boxes.organisationShare.isEmpty())
        boxes.organisationShare = zero;

    const std::optional<qint64> insured = parseInt32(boxes.patientShare);
    const std::optional<qint64> organisation = parseInt32(boxes.organisationShare);
    if (!insured || !organisation) {
        result.message = texts::shareNotWholeNumber(!insured ? boxes.patientShare : boxes.organisationShare);
        return result;
    }
    if (!boxes.quantity.trimmed().isEmpty()) {
        row.CN = parseInt32(boxes.quantity);
        if (!row.CN) {
            result.message = texts::shareNotWholeNumber(boxes.quantity);
            return result;
        }
    }
    row.B = *insured;
    row.B1 = *organisation;
    row.SHOMARHDOVOM = *insured + *organisation;

    try {
        db::Transaction transaction;
        insertRow(row, result.primar);
        renumberWorkRows(r.operatorKey);
        markOwnKeys(r.operatorKey);
        transaction.commit();
    } catch (const db::DbError &e) {
        result.message = e.persianMessage();
        return result;
    }
    result.ok = true;
    result.boxes = boxes;
    return result;
}

QList<WorkRow> workRows(const QString &operatorKey)
{
    QSqlQuery query = db::exec(selectRows(), {operatorKey});
    QList<WorkRow> rows;
    while (query.next()) {
        WorkRow row;
        row.PRIMAR = query.value(0).toLongLong();
        int i = 1;
        for (const RowColumn &c : RowColumns) {
            const QVariant v = query.value(i++);
            if (c.text)
                row.*(c.text) = v.toString();
            else if (!v.isNull())
                row.*(c.number) = v.toLongLong();
        }
        rows << row;
    }
    return rows;
}

WorkSums workSums(const QString &operatorKey)
{
    QSqlQuery query =
        db::exec(QStringLiteral("SELECT COALESCE(SUM(%1),0), COALESCE(SUM(%2),0), COALESCE(SUM(%3),0) "
                                "FROM %4 WHERE %5 = ? AND COALESCE(%6,'') = ''")
                     .arg(quoted("B"), quoted("B1"), quoted("SHOMARHDOVOM"), table(), quoted("OPRATOR"), quoted("A1")),
                 {operatorKey});
    WorkSums sums;
    if (query.next()) {
        sums.insured = query.value(0).toLongLong();
        sums.organisation = query.value(1).toLongLong();
        sums.total = query.value(2).toLongLong();
    }
    return sums;
}

void renumberWorkRows(const QString &operatorKey)
{
    db::Transaction transaction;
    QSqlQuery keys = db::exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1")
                                  .arg(quoted("PRIMAR"), table(), quoted("OPRATOR")),
                              {operatorKey});
    QList<qint64> ordered;
    while (keys.next())
        ordered << keys.value(0).toLongLong();
    const QString update =
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table(), quoted("A2"), quoted("PRIMAR"));
    for (int n = 0; n < ordered.size(); ++n)
        db::exec(update, {QString::number(n + 1), ordered.at(n)});
    transaction.commit();
}

void markOwnKeys(const QString &operatorKey)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = CAST(%3 AS VARCHAR(50)) WHERE %4 = ?")
                 .arg(table(), quoted("AGHDAM"), quoted("PRIMAR"), quoted("OPRATOR")),
             {operatorKey});
}

void deleteWorkRow(const QString &operatorKey, qint64 primar)
{
    db::Transaction transaction;
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?").arg(table(), quoted("PRIMAR"), quoted("OPRATOR")),
             {primar, operatorKey});
    renumberWorkRows(operatorKey);
    transaction.commit();
}

void deleteAllWorkRows(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(), quoted("OPRATOR")), {operatorKey});
}

std::optional<QString> setWorkRowCell(const QString &operatorKey, qint64 primar, const QString &column,
                                      const QString &typed)
{
    const GridColumn *c = gridColumn(column);
    if (!c || (!c->text && !c->number))
        return texts::cellNotEditable();
    QVariant value;
    if (c->number) {
        if (typed.trimmed().isEmpty()) {
            value = QVariant(QMetaType(QMetaType::LongLong));
        } else {
            const std::optional<qint64> n = parseInt32(typed);
            if (!n)
                return texts::cellNotWholeNumber(typed);
            value = *n;
        }
    } else {
        value = foldInput(typed);
    }
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %4 = ?")
                 .arg(table(), quoted(c->name), quoted("PRIMAR"), quoted("OPRATOR")),
             {value, primar, operatorKey});
    return std::nullopt;
}

void setWorkRowCode(const QString &operatorKey, qint64 primar, const QString &codeColumn, const QString &code,
                    const QString &textColumn, const QString &text)
{
    const GridColumn *codeC = gridColumn(codeColumn);
    const GridColumn *textC = gridColumn(textColumn);
    if (!codeC || !textC || !codeC->text || !textC->text)
        return;
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ? AND %5 = ?")
                 .arg(table(), quoted(codeC->name), quoted(textC->name), quoted("PRIMAR"), quoted("OPRATOR")),
             {code, text, primar, operatorKey});
}

void deletePrescribedItems(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted("APRIN4"), quoted("OPRATO")), {operatorKey});
}

// --- the grid ---------------------------------------------------------------------------------

void WorkRowsModel::load(const QString &operatorKey)
{
    beginResetModel();
    m_operator = operatorKey;
    m_rows = workRows(operatorKey);
    endResetModel();
}

int WorkRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int WorkRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::size(GridColumns));
}

QVariant WorkRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const WorkRow &row = m_rows.at(index.row());
    const GridColumn &c = GridColumns[index.column()];
    if (c.text)
        return row.*(c.text);
    if (c.number)
        return row.*(c.number) ? QVariant(*(row.*(c.number))) : QVariant();
    return row.PRIMAR;
}

QString workRowCaption(const QString &column)
{
    for (const GridColumn &c : GridColumns)
        if (column == QLatin1String(c.name))
            return QString::fromUtf16(c.caption);
    return column;
}

QVariant WorkRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < int(std::size(GridColumns)))
        return QString::fromUtf16(GridColumns[section].caption);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags WorkRowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && (GridColumns[index.column()].text || GridColumns[index.column()].number))
        f |= Qt::ItemIsEditable;
    return f;
}

bool WorkRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    WorkRow &row = m_rows[index.row()];
    const GridColumn &c = GridColumns[index.column()];
    std::optional<QString> refusal;
    try {
        refusal = setWorkRowCell(m_operator, row.PRIMAR, QLatin1String(c.name), value.toString());
    } catch (const db::DbError &e) {
        refusal = e.persianMessage();
    }
    if (refusal) {
        emit refused(*refusal);
        return false;
    }
    if (c.text)
        row.*(c.text) = foldInput(value.toString());
    else if (c.number)
        row.*(c.number) = parseOptionalWholeNumber(value.toString()).value;
    emit dataChanged(index, index);
    return true;
}

const WorkRow *WorkRowsModel::rowAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

// --- the national drug list -------------------------------------------------------------------

void DrugListModel::showCode(const QString &rxCode)
{
    setQuery(catalogue::run({catalogue::Search::Kind::Query,
                             QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted("IRX"), quoted("RxCode")),
                             {rxCode}}));
    while (canFetchMore())
        fetchMore();
}

void DrugListModel::showNamePrefix(const QString &typed)
{
    setQuery(catalogue::run({catalogue::Search::Kind::Query,
                             QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE ? ESCAPE '\\' ORDER BY %3")
                                 .arg(quoted("IRX"), quoted("FullEnBrandName"), quoted("RxCode")),
                             {escapeLike(searchText(foldInput(typed))) + QLatin1Char('%')}}));
    while (canFetchMore())
        fetchMore();
}

std::optional<DrugListRow> DrugListModel::drugAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    const QSqlRecord r = record(row);
    return DrugListRow{r.value(QStringLiteral("RxCode")).toString(), r.value(QStringLiteral("FullEnBrandName")).toString(),
                       r.value(QStringLiteral("GenericCode")).toString(), r.value(QStringLiteral("IRC")).toString(),
                       r.value(QStringLiteral("PackageCount")).toString(), r.value(QStringLiteral("b4")).toString()};
}

QVariant DrugListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QHash<QString, QString> titles{
        {QStringLiteral("ID"), QStringLiteral(u"شناسه")},
        {QStringLiteral("GenericCode"), QStringLiteral(u"کد ژنريک")},
        {QStringLiteral("RxCode"), QStringLiteral(u"کد نسخه الکترونيک")},
        {QStringLiteral("IRC"), QStringLiteral(u"کد IRC")},
        {QStringLiteral("FullEnBrandName"), QStringLiteral(u"نام تجاري")},
        {QStringLiteral("FaName"), QStringLiteral(u"نام فارسي")},
        {QStringLiteral("PackageCount"), QStringLiteral(u"تعداد در بسته")},
        {QStringLiteral("ConsumerPrice"), QStringLiteral(u"قيمت مصرف کننده")},
        {QStringLiteral("NationalId"), QStringLiteral(u"شناسه ملي")},
        {QStringLiteral("a1"), QStringLiteral(u"داده شده به کالا")},
        {QStringLiteral("a2"), QStringLiteral(u"ستون ۲")},
        {QStringLiteral("a3"), QStringLiteral(u"ستون ۳")},
        {QStringLiteral("b1"), QStringLiteral(u"ستون ۴")},
        {QStringLiteral("b2"), QStringLiteral(u"ستون ۵")},
        {QStringLiteral("b3"), QStringLiteral(u"ستون ۶")},
        {QStringLiteral("b4"), QStringLiteral(u"فهرست کد IRC")},
        {QStringLiteral("B5"), QStringLiteral(u"ستون ۷")},
        {QStringLiteral("ROWKEY"), QStringLiteral(u"کليد رديف")},
    };
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const QString field = record().fieldName(section);
        return titles.value(field, field);
    }
    return QSqlQueryModel::headerData(section, orientation, role);
}

} // namespace tarvan::health
