// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's side of a workbook (.xls, through FreeXL): one sheet as rows of cell texts.
#include "platform/outside_formats.h"

#include <QFile>
#include <cmath>
#include <freexl.h>

namespace tarvan::outside::formats {

namespace {

QString cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: {
        const double d = cell.value.double_value;
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return {};
    }
}

struct OpenWorkbook {
    const void *h = nullptr;
    ~OpenWorkbook()
    {
        if (h)
            freexl_close(h);
    }
};

} // namespace

// Sheets are named with or without the "$" that Jet-style names carry, in any case. Rows keep
// their positions (row numbers are named in messages) but lose their trailing empty cells,
// and trailing empty rows are dropped, so a sheet that claims a larger area than it fills
// costs only what it holds.
Reading readWorkbook(const Request &request)
{
    OpenWorkbook handle;
    const QByteArray local = QFile::encodeName(request.path);
    const int opened = freexl_open(local.constData(), &handle.h);
    if (opened == FREEXL_INSUFFICIENT_MEMORY)
        return refused(Refusal::TooLarge);
    if (opened != FREEXL_OK)
        return refused(Refusal::Unreadable);
    const QString wanted = request.table.endsWith(QLatin1Char('$')) ? request.table.chopped(1) : request.table;
    // The library reports a workbook it could not take in whole (its memory ran out at the
    // limit) only by a handle that answers nothing; that is no missing sheet.
    unsigned int count = 0;
    if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return refused(Refusal::TooLarge);
    int found = -1;
    for (unsigned int i = 0; i < count && i <= 0xFFFF && found < 0; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle.h, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
            && QString::fromUtf8(name).compare(wanted, Qt::CaseInsensitive) == 0)
            found = int(i);
    }
    if (found < 0)
        return refused(Refusal::NoSuchTable);
    if (freexl_select_active_worksheet(handle.h, static_cast<unsigned short>(found)) != FREEXL_OK)
        return refused(Refusal::TooLarge);
    unsigned int rowCount = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle.h, &rowCount, &columns) != FREEXL_OK)
        return refused(Refusal::Unreadable);
    if (qint64(rowCount) * qint64(columns) > MaxWorkbookCells)
        return refused(Refusal::TooLarge);

    Reading reading;
    QList<QStringList> &rows = reading.table.rows;
    int blankRun = 0;
    for (unsigned int r = 0; r < rowCount; ++r) {
        QStringList row;
        int used = 0;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle.h, r, c, &value) != FREEXL_OK)
                return refused(Refusal::Unreadable);
            const QString text = cellText(value);
            row << text;
            if (!text.isEmpty())
                used = int(row.size());
        }
        if (used == 0) {
            ++blankRun;
            continue;
        }
        for (; blankRun > 0; --blankRun)
            rows.append(QStringList());
        row.resize(used);
        rows.append(row);
        if (rows.size() > request.maxRows)
            return refused(Refusal::TooLarge);
    }
    return reading;
}

} // namespace tarvan::outside::formats
