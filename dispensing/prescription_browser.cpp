// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/prescription_browser.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/row_reader.h"
#include "db/statement_cache.h"
#include "shell/options.h"

#include <QSqlQuery>
#include <algorithm>

namespace tarvan::dispensing {

namespace {

const QString DayOrder = QStringLiteral("\"TARIKS\", \"SAATSA\", \"PRIMAR\"");

bool isManager(const QString &jobCode)
{
    return jobCode == QLatin1String("1") || jobCode == QLatin1String("25");
}

bool isDeputy(const QString &jobCode)
{
    return jobCode == QLatin1String("2");
}

} // namespace

BrowserRights browserRights(bool managementCodeOnly, const QString &jobCode)
{
    BrowserRights r;
    r.payableSums = isManager(jobCode);
    if (!managementCodeOnly)
        return r;
    const bool mayChange = isManager(jobCode) || isDeputy(jobCode);
    r.deletion = mayChange;
    r.edit = mayChange;
    r.chart = isManager(jobCode);
    return r;
}

bool editLoadAllowed(bool managementCodeOnly, const QString &jobCode)
{
    return browserRights(managementCodeOnly, jobCode).edit.value_or(true);
}

QString editRefusedMessage()
{
    return QStringLiteral(u"ويرايش نسخه فقط با کد مديريت امکان پذير است.");
}

bool deletionConfirmationAsked(bool managementCodeOnly, const QString &jobCode,
                               const QString &prescriptionDate, const QString &today)
{
    if (!managementCodeOnly || isManager(jobCode))
        return true;
    return prescriptionDate == today;
}

bool managementCodeOnly()
{
    try {
        return Options::instance().load(QStringLiteral("APRIN1"), QStringLiteral("NK"));
    } catch (const db::DbError &) {
        // Without the stored option the stricter rule holds; the failure itself shows at the
        // next step that reaches the database.
        return true;
    }
}

void abandonWorkingLines(const QString &operatorKey)
{
    db::exec(QStringLiteral("DELETE FROM \"C\" WHERE \"OPRATO\" = ?"), {operatorKey});
}

std::optional<HeaderDates> leavingDates(const QString &today)
{
    return splitPrescriptionDate(today);
}

PrescriptionList::PrescriptionList(QObject *parent)
    : QAbstractTableModel(parent)
{
}

const QStringList &PrescriptionList::gridColumns()
{
    static const QStringList l{QStringLiteral("JAMTOT"), QStringLiteral("GHABEL"), QStringLiteral("TARIKS"),
                               QStringLiteral("SAATSA"), QStringLiteral("NUMEOP"), QStringLiteral("SHOMAR"),
                               QStringLiteral("NOEFRO"), QStringLiteral("DRYFT")};
    return l;
}

const QStringList &PrescriptionList::columns()
{
    static const QStringList l = gridColumns() + QStringList{
        QStringLiteral("NUMFA"), QStringLiteral("NUMEBK"), QStringLiteral("NUMEBB"), QStringLiteral("NUMBEM"),
        QStringLiteral("NUMSAF"), QStringLiteral("AKHTEP"), QStringLiteral("NUNZAM"), QStringLiteral("NUMEPZ"),
        QStringLiteral("NUMEPB"), QStringLiteral("TAKHAS"), QStringLiteral("JAMBAH"), QStringLiteral("SAHMBE"),
        QStringLiteral("SAHMSA"), QStringLiteral("AKHTEL"), QStringLiteral("HAGHFA"), QStringLiteral("TAKHFI"),
        QStringLiteral("MAAZAD"), QStringLiteral("JAMBEM"), QStringLiteral("TARIWW"), QStringLiteral("TARIAT"),
        QStringLiteral("VRAISH"), QStringLiteral("SAATSV"), QStringLiteral("TARIKV"), QStringLiteral("NUMEOV"),
        QStringLiteral("TARIW1"),
    };
    return l;
}

int PrescriptionList::listDay(const QString &date)
{
    return fill(QStringLiteral("\"TARIKS\" = ?"), {date}, DayOrder);
}

int PrescriptionList::listNumber(qint64 number)
{
    return fill(QStringLiteral("\"NUMFA\" = ?"), {number}, DayOrder);
}

int PrescriptionList::listWhere(const QString &where, const QVariantList &params, const QString &orderBy)
{
    return fill(where, params, orderBy);
}

int PrescriptionList::refresh()
{
    if (!m_open)
        return 0;
    // Copies: fill keeps what it is given as the list's new listing.
    const QString where = m_where, orderBy = m_orderBy, sortColumn = m_sortColumn;
    const QVariantList params = m_params;
    const int rows = fill(where, params, orderBy);
    if (!sortColumn.isEmpty())
        sortBy(sortColumn);
    return rows;
}

void PrescriptionList::sortBy(const QString &column)
{
    const int at = int(columns().indexOf(column));
    if (at < 0)
        return;
    m_sortColumn = column;
    const auto less = [at](const QVariantList &a, const QVariantList &b) {
        const QVariant &x = a.at(at);
        const QVariant &y = b.at(at);
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        bool xNumber = false, yNumber = false;
        const qlonglong xn = x.toLongLong(&xNumber);
        const qlonglong yn = y.toLongLong(&yNumber);
        if (xNumber && yNumber && x.typeId() != QMetaType::QString)
            return xn < yn;
        return x.toString() < y.toString();
    };
    beginResetModel();
    std::stable_sort(m_rows.begin(), m_rows.end(), less);
    endResetModel();
}

int PrescriptionList::fill(const QString &where, const QVariantList &params, const QString &orderBy)
{
    QStringList quotedColumns;
    for (const QString &c : columns())
        quotedColumns << QLatin1Char('"') + c + QLatin1Char('"');
    // The day's list is asked for again and again: its statement is prepared once, its
    // values bound.
    db::RowReader q = db::readCached(QStringLiteral("SELECT %1 FROM \"C2\" WHERE %2 ORDER BY %3")
                                           .arg(quotedColumns.join(QStringLiteral(", ")), where, orderBy),
                                       params);
    // Values by position: a record per row would carry every column's name along.
    const int width = int(columns().size());
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(width);
        for (int c = 0; c < width; ++c)
            row << q.value(c);
        rows << std::move(row);
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_open = true;
    m_where = where;
    m_params = params;
    m_orderBy = orderBy;
    m_sortColumn.clear();
    endResetModel();
    return int(m_rows.size());
}

int PrescriptionList::drop(qint64 number)
{
    const int row = rowOf(number);
    if (row < 0)
        return -1;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    return row;
}

void PrescriptionList::close()
{
    beginResetModel();
    m_rows.clear();
    m_open = false;
    endResetModel();
}

int PrescriptionList::rowOf(qint64 number) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (numberAt(row) == number)
            return row;
    return -1;
}

qint64 PrescriptionList::numberAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    static const int at = int(columns().indexOf(QStringLiteral("NUMFA")));
    return m_rows.at(row).at(at).toLongLong();
}

QString PrescriptionList::valueAt(int row, const QString &column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const int at = int(columns().indexOf(column));
    if (at < 0)
        return {};
    return Quantity::displayTextOf(m_rows.at(row).at(at));
}

int PrescriptionList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PrescriptionList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns().size());
}

QVariant PrescriptionList::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles{
        QStringLiteral(u"جمع کل"), QStringLiteral(u"قابل پرداخت"), QStringLiteral(u"تاريخ"),
        QStringLiteral(u"ساعت"), QStringLiteral(u"اپراتور"), QStringLiteral(u"شماره نسخه"),
        QStringLiteral(u"نوع فروش"), QStringLiteral(u"دريافت"),
    };
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < titles.size())
        return titles.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant PrescriptionList::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        const QString column = columns().value(index.column());
        if (column == QLatin1String("TARIKS") || column == QLatin1String("SAATSA"))
            return int(Qt::AlignCenter);
        if (column == QLatin1String("NUMEOP") || column == QLatin1String("NOEFRO"))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role == Qt::DisplayRole && index.isValid() && index.row() < m_rows.size())
        return Quantity::displayTextOf(m_rows.at(index.row()).value(index.column()));
    return {};
}

} // namespace tarvan::dispensing
