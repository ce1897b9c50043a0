// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/grid_export.h"
#include "platform/shown_path.h"

#include <QDir>
#include <QFile>
#include <QMetaType>

#include <xlsxwriter.h>

namespace tarvan::catalogue {

namespace {

bool isInteger(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isFraction(const QVariant &v)
{
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

QString failed(const QString &path)
{
    return QStringLiteral("فايل اکسل نوشته نشد: %1").arg(shownPath(path));
}

// The longest text a cell of the format holds.
constexpr int CellTextMax = 32767;

// Rows and columns as the sheet numbers them, from 1; the captions are row 1.
QString cellTooLong(int row, int column)
{
    return QStringLiteral("متن خانه رديف %1، ستون %2 بيش از %3 حرف است و در فايل اکسل جا نمي گيرد؛ فايل نوشته نشد.")
        .arg(row)
        .arg(column)
        .arg(CellTextMax);
}

QString cellNotWritten(int row, int column, const QString &path)
{
    return QStringLiteral("خانه رديف %1، ستون %2 در فايل اکسل نوشته نشد؛ فايل %3 نوشته نشد.")
        .arg(row)
        .arg(column)
        .arg(shownPath(path));
}

} // namespace

QString exportPath(const QString &folder, const QString &baseName)
{
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QLatin1Char('/');
    return path + baseName + QStringLiteral(".xlsx");
}

bool writeGridWorkbook(const GridExport &grid, const QString &path, QString *error)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *book = workbook_new(file.constData());
    if (!book) {
        if (error)
            *error = failed(path);
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Sheet 1");
    lxw_format *caption = workbook_add_format(book);
    format_set_bold(caption);
    lxw_format *whole = workbook_add_format(book);
    format_set_num_format(whole, "#,###,##0");
    lxw_format *fraction = workbook_add_format(book);
    format_set_num_format(fraction, "#,###,##0.00");
    worksheet_set_footer(sheet, "Page &P of &N");

    // A cell the library refuses (a text beyond a cell's length, a row beyond the sheet) would
    // be missing from the file without a word: the first one stops the export.
    QString refusal;
    const auto check = [&](lxw_error written, int sheetRow, int sheetColumn) {
        if (written == LXW_NO_ERROR || !refusal.isEmpty())
            return;
        refusal = written == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED ? cellTooLong(sheetRow, sheetColumn)
                                                                  : cellNotWritten(sheetRow, sheetColumn, path);
    };
    const auto text = [](const QString &value) {
        // The library takes C strings: a NUL would end the cell's text early.
        QString kept = value;
        kept.remove(QChar(0));
        return kept.toUtf8();
    };
    for (int c = 0; c < grid.captions.size(); ++c) {
        check(worksheet_write_string(sheet, 0, lxw_col_t(c), text(grid.captions.at(c)).constData(), caption), 1, c + 1);
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 16, nullptr);
    }
    for (int r = 0; r < grid.rows.size() && refusal.isEmpty(); ++r) {
        const QVariantList &row = grid.rows.at(r);
        const auto line = lxw_row_t(r + 1);
        for (int c = 0; c < row.size(); ++c) {
            const QVariant &v = row.at(c);
            const auto column = lxw_col_t(c);
            lxw_error written = LXW_NO_ERROR;
            if (!v.isValid() || v.isNull())
                written = worksheet_write_string(sheet, line, column, "null", nullptr);
            else if (v.metaType().id() == QMetaType::Bool)
                written = worksheet_write_string(sheet, line, column, v.toBool() ? "true" : "false", nullptr);
            else if (isInteger(v))
                written = worksheet_write_number(sheet, line, column, double(v.toLongLong()), whole);
            else if (isFraction(v))
                written = worksheet_write_number(sheet, line, column, v.toDouble(), fraction);
            else
                written = worksheet_write_string(sheet, line, column, text(v.toString()).constData(), nullptr);
            check(written, r + 2, c + 1);
        }
    }
    const lxw_error closed = workbook_close(book);
    if (!refusal.isEmpty()) {
        QFile::remove(path);
        if (error)
            *error = refusal;
        return false;
    }
    if (closed != LXW_NO_ERROR) {
        if (error)
            *error = failed(path);
        return false;
    }
    return true;
}

} // namespace tarvan::catalogue
