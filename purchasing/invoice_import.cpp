// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/invoice_import.h"

#include "db/database.h"
#include "db/insert_statement.h"
#include "db/saved_text.h"
#include "db/transaction.h"
#include "db/typed_number.h"
#include "platform/outside_file.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

#include <tuple>

namespace tarvan::purchasing {

namespace {

const QStringList HeaderColumns{QStringLiteral("NUMFA"),  QStringLiteral("NUMEOP"), QStringLiteral("SAAT"),
                                QStringLiteral("TARIKH"), QStringLiteral("NUMFAM"), QStringLiteral("TARIK1"),
                                QStringLiteral("JAMTOT"), QStringLiteral("NUMEFR"), QStringLiteral("OPRATO"),
                                QStringLiteral("SHOMAR")};
const QStringList RowColumns{QStringLiteral("NUMFA"), QStringLiteral("RADEF"),  QStringLiteral("COD1"),
                             QStringLiteral("NAME1"), QStringLiteral("FORM"),   QStringLiteral("DOZ"),
                             QStringLiteral("NAMBER"), QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT"),
                             QStringLiteral("DATAAN"), QStringLiteral("TARIKH"), QStringLiteral("SAAT")};

// A pharmacy's invoice file holds some thousands of rows; far more is no invoice file.
constexpr qint64 InvoiceFileMaxRows = 100'000;

// Both kinds of file are read by the reader process, one table at a time.
class OutsideInvoiceFile : public InvoiceFileSource
{
public:
    OutsideInvoiceFile(QString path, outside::Format format) : m_path(std::move(path)), m_format(format) {}

    std::optional<FileTable> readTable(const QString &table, QString *error) override
    {
        outside::Reading reading = outside::readOutsideFile({m_format, m_path, table, InvoiceFileMaxRows});
        if (!reading.ok()) {
            *error = reading.message;
            return std::nullopt;
        }
        FileTable t;
        for (const outside::Field &f : std::as_const(reading.table.fields))
            t.columns << f.name;
        t.rows = std::move(reading.table.rows);
        return t;
    }

private:
    QString m_path;
    outside::Format m_format;
};

// A quantity of the file: 1 to 16 digits and any decimals, stored as the file gives it.
bool isDecimalOrEmpty(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,16}(\\.[0-9]*)?$"));
    const QString t = text.trimmed();
    return t.isEmpty() || decimal.match(t).hasMatch();
}

// The values of one invoice row, read before anything is written.
struct FileRow {
    OptionalTyped<qint64> line, code;
    QString quantity;
    OptionalTyped<Rials> unitPrice, total;

    bool readable() const
    {
        return !line.refused() && !code.refused() && isDecimalOrEmpty(quantity) && !unitPrice.refused()
               && !total.refused();
    }
};

QVariant wholeOrNull(const OptionalTyped<qint64> &number)
{
    return number.value ? QVariant(*number.value) : QVariant();
}

QVariant amountOrNull(const OptionalTyped<Rials> &amount)
{
    return amount.value ? amount.value->toSqlValue() : QVariant();
}

// A text of the file as the column keeps it: folded, and refused (db::DbError with a Persian
// message) when longer than the column.
QVariant textOrNull(const char *table, const char *column, const QString &text)
{
    const QString folded = db::savedText(QLatin1String(table), QLatin1String(column), text);
    return folded.isEmpty() ? QVariant() : QVariant(folded);
}

QVariant numberOrNull(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

bool headerSaved(qint64 number)
{
    return db::exec(QStringLiteral("SELECT 1 FROM \"FA2\" WHERE \"NUMFA\" = ? OR \"SHOMAR\" = ?"), {number, number})
        .next();
}

} // namespace

int FileTable::column(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString FileTable::value(int row, const QString &name) const
{
    const int c = column(name);
    if (c < 0 || row < 0 || row >= rows.size() || c >= rows.at(row).size())
        return {};
    return rows.at(row).at(c);
}

std::unique_ptr<InvoiceFileSource> sqliteInvoiceFile(const QString &path)
{
    return std::make_unique<OutsideInvoiceFile>(path, outside::Format::Sqlite);
}

std::unique_ptr<InvoiceFileSource> accessInvoiceFile(const QString &path)
{
    return std::make_unique<OutsideInvoiceFile>(path, outside::Format::Access);
}

std::unique_ptr<InvoiceFileSource> openInvoiceFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16))
        return sqliteInvoiceFile(path);
    return accessInvoiceFile(path);
}

QString invoiceFilePath()
{
    QString folder = Settings::value(QStringLiteral("purchasing/importFolder")).toString();
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return QDir(folder).filePath(QStringLiteral("factor.accdb"));
}

QString receivingPharmacy()
{
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"NAME\" FROM \"N\""));
    return q.next() && !q.value(0).isNull() ? q.value(0).toString() : QString();
}

ImportResult importInvoices(InvoiceFileSource &source, const std::optional<QString> &pharmacyText)
{
    ImportResult result;
    QString error;
    std::optional<FileTable> headers = source.readTable(QStringLiteral("FA2"), &error);
    std::optional<FileTable> rows;
    if (headers)
        rows = source.readTable(QStringLiteral("FA3"), &error);
    if (!headers || !rows) {
        result.message = error;
        return result;
    }
    for (const auto &[table, needed, name] : {std::tuple{&*headers, &HeaderColumns, QStringLiteral("FA2")},
                                              std::tuple{&*rows, &RowColumns, QStringLiteral("FA3")}})
        for (const QString &c : *needed)
            if (table->column(c) < 0) {
                result.message = QStringLiteral("ستون %1 در جدول %2 فايل فاکتورها نيست").arg(c, name);
                return result;
            }
    result.read = true;
    result.headers = *headers;
    const QString name = pharmacyText ? *pharmacyText : receivingPharmacy();

    // The rows of each invoice, by the text of their invoice number, in the file's order.
    QHash<QString, QList<int>> rowsOf;
    for (int r = 0; r < rows->rows.size(); ++r)
        rowsOf[rows->value(r, QStringLiteral("NUMFA"))] << r;

    QStringList reasons;
    for (int h = 0; h < headers->rows.size(); ++h) {
        const auto hv = [&](const char *c) { return headers->value(h, QString::fromLatin1(c)); };
        // Addressed to this pharmacy only when the texts are the same, blanks and case counting.
        if (hv("NUMFAM") != name)
            continue;
        const QString shomar = hv("SHOMAR");
        const auto leaveOut = [&](const QString &why) {
            result.leftOut << shomar;
            reasons << QStringLiteral("%1: %2").arg(shomar.isEmpty() ? hv("NUMFA") : shomar, why);
        };
        const std::optional<qint64> headerNumber = parseWholeNumber(hv("NUMFA"));
        const std::optional<qint64> rowsNumber = parseWholeNumber(shomar);
        if (!headerNumber || !rowsNumber || *headerNumber <= 0) {
            leaveOut(QStringLiteral("شماره فاکتور عدد نيست"));
            continue;
        }
        const qint64 number = *headerNumber;
        // The rows would be saved under SHOMAR and the header under NUMFA, so the two must agree.
        if (*rowsNumber != number) {
            leaveOut(QStringLiteral("شماره فاکتور با شماره رديف‌هاي آن يکي نيست"));
            continue;
        }
        const QList<int> invoiceRows = rowsOf.value(shomar);
        const OptionalTyped<Rials> grandTotal = parseOptionalRials(hv("JAMTOT"));
        bool valuesOk = !grandTotal.refused();
        QList<FileRow> fileRows;
        for (int r : invoiceRows) {
            const auto rv = [&](const char *c) { return rows->value(r, QString::fromLatin1(c)); };
            const FileRow row{parseOptionalWholeNumber(rv("RADEF")), parseOptionalWholeNumber(rv("COD1")), rv("NAMBER"),
                              parseOptionalRials(rv("BUYUNI")), parseOptionalRials(rv("BUYTOT"))};
            valuesOk = valuesOk && row.readable();
            fileRows << row;
        }
        if (!valuesOk) {
            leaveOut(QStringLiteral("مبلغ يا رديف فاکتور عدد نيست"));
            continue;
        }
        try {
            db::Transaction tx;
            if (headerSaved(number)) {
                result.alreadySaved << shomar;
                continue;
            }
            const auto ht = [&](const char *c) { return textOrNull("FA2", c, hv(c)); };
            db::exec(db::insertStatement(QStringLiteral("FA2"),
                                         {QStringLiteral("NUMFA"), QStringLiteral("NUMEOP"), QStringLiteral("SAAT"),
                                          QStringLiteral("TARIKH"), QStringLiteral("NUMFAM"), QStringLiteral("TARIK1"),
                                          QStringLiteral("JAMTOT"), QStringLiteral("NUMEFR"), QStringLiteral("OPRATO"),
                                          QStringLiteral("SHOMAR")}),
                     {number, ht("NUMEOP"), ht("SAAT"), ht("TARIKH"), ht("NUMFAM"), ht("TARIK1"),
                      amountOrNull(grandTotal), ht("NUMEFR"), ht("OPRATO"), number});
            for (qsizetype i = 0; i < invoiceRows.size(); ++i) {
                const int r = invoiceRows.at(i);
                const FileRow &row = fileRows.at(i);
                const auto rv = [&](const char *c) { return rows->value(r, QString::fromLatin1(c)); };
                const auto rt = [&](const char *c) { return textOrNull("FA2-2", c, rv(c)); };
                db::exec(
                    db::insertStatement(QStringLiteral("FA2-2"),
                                        {QStringLiteral("NUMFA"), QStringLiteral("RADEF"), QStringLiteral("COD1"),
                                         QStringLiteral("NAME1"), QStringLiteral("FORM"), QStringLiteral("DOZ"),
                                         QStringLiteral("NAMBER"), QStringLiteral("BUYUNI"), QStringLiteral("BUYTOT"),
                                         QStringLiteral("DATAAN"), QStringLiteral("TARIKH"), QStringLiteral("SAAT"),
                                         QStringLiteral("ANTGAL")}),
                    {number, wholeOrNull(row.line), wholeOrNull(row.code), rt("NAME1"), rt("FORM"), rt("DOZ"),
                     numberOrNull(row.quantity), amountOrNull(row.unitPrice), amountOrNull(row.total), rt("DATAAN"),
                     rt("TARIKH"), rt("SAAT"), QStringLiteral("داروخانه")});
            }
            tx.commit();
            result.imported << shomar;
        } catch (const db::DbError &e) {
            // Another workstation saving the same invoice at this moment wins through the
            // unique number; anything else leaves this invoice out and goes on.
            if (headerSaved(number))
                result.alreadySaved << shomar;
            else
                leaveOut(e.persianMessage());
        }
    }
    if (!reasons.isEmpty())
        result.message = QStringLiteral("اين فاکتورها دريافت نشد:\n") + reasons.join(QLatin1Char('\n'));
    return result;
}

} // namespace tarvan::purchasing
