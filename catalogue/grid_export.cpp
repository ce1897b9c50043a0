// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/grid_export.h"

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
    return QStringLiteral("فايل اکسل نوشته نشد: %1").arg(QDir::toNativeSeparators(path));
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

    for (int c = 0; c < grid.captions.size(); ++c) {
        worksheet_write_string(sheet, 0, lxw_col_t(c), grid.captions.at(c).toUtf8().constData(), caption);
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 16, nullptr);
    }
    for (int r = 0; r < grid.rows.size(); ++r) {
        const QVariantList &row = grid.rows.at(r);
        const auto line = lxw_row_t(r + 1);
        for (int c = 0; c < row.size(); ++c) {
            const QVariant &v = row.at(c);
            const auto column = lxw_col_t(c);
            if (!v.isValid() || v.isNull())
                worksheet_write_string(sheet, line, column, "null", nullptr);
            else if (v.metaType().id() == QMetaType::Bool)
                worksheet_write_string(sheet, line, column, v.toBool() ? "true" : "false", nullptr);
            else if (isInteger(v))
                worksheet_write_number(sheet, line, column, double(v.toLongLong()), whole);
            else if (isFraction(v))
                worksheet_write_number(sheet, line, column, v.toDouble(), fraction);
            else
                worksheet_write_string(sheet, line, column, v.toString().toUtf8().constData(), nullptr);
        }
    }
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        if (error)
            *error = failed(path);
        return false;
    }
    return true;
}

} // namespace tarvan::catalogue
