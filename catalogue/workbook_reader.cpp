// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/workbook_reader.h"

#include "catalogue/panel_texts.h"
#include "catalogue/price_lists.h"
#include "platform/process_limits.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <freexl.h>

namespace tarvan::catalogue {

namespace T = paneltexts;

namespace {

constexpr quint32 Magic = 0x54565742; // marks a complete answer of the reader
constexpr int WaitMilliseconds = 30'000;
constexpr qint64 MaxAnswerBytes = 256LL * 1024 * 1024;

enum ReaderExit { ReadOk = 0, Unreadable = 3, NoSuchSheet = 4, TooLarge = 5 };

QString damagedOrTooLarge() { return QStringLiteral("فايل %1 خوانده نشد؛ فايل خراب است يا بيش از اندازه بزرگ است. چيزي تغيير نکرد."); }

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

QString sheetShownName(const QString &sheetName)
{
    return sheetName.endsWith(QLatin1Char('$')) ? sheetName.chopped(1) : sheetName;
}

struct Handle {
    const void *h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

// Reads the sheet; rows keep their positions (row numbers are named in messages) but lose
// their trailing empty cells, and trailing empty rows are dropped, so a sheet that claims a
// larger area than it fills costs only what it holds.
int readRows(const QString &path, const QString &sheetName, QList<QStringList> *rows)
{
    Handle handle;
    const QByteArray local = QFile::encodeName(path);
    const int opened = freexl_open(local.constData(), &handle.h);
    if (opened == FREEXL_INSUFFICIENT_MEMORY)
        return TooLarge;
    if (opened != FREEXL_OK)
        return Unreadable;
    const QString wanted = sheetShownName(sheetName);
    // The library reports a workbook it could not take in whole (its memory ran out at the
    // limit) only by a handle that answers nothing; that is no missing sheet.
    unsigned int count = 0;
    if (freexl_get_info(handle.h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return TooLarge;
    int found = -1;
    for (unsigned int i = 0; i < count && i <= 0xFFFF && found < 0; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle.h, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
            && QString::fromUtf8(name).compare(wanted, Qt::CaseInsensitive) == 0)
            found = int(i);
    }
    if (found < 0)
        return NoSuchSheet;
    if (freexl_select_active_worksheet(handle.h, static_cast<unsigned short>(found)) != FREEXL_OK)
        return TooLarge;
    unsigned int rowCount = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle.h, &rowCount, &columns) != FREEXL_OK)
        return Unreadable;
    if (qint64(rowCount) * qint64(columns) > WorkbookMaxCells)
        return TooLarge;
    int blankRun = 0;
    for (unsigned int r = 0; r < rowCount; ++r) {
        QStringList row;
        int used = 0;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle.h, r, c, &value) != FREEXL_OK)
                return Unreadable;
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
            rows->append(QStringList());
        row.resize(used);
        rows->append(row);
    }
    return ReadOk;
}

} // namespace

int runWorkbookReader(const QString &path, const QString &sheetName)
{
    limitThisProcess(WorkbookReaderMemoryBytes, WorkbookReaderCpuSeconds);
    QList<QStringList> rows;
    const int code = readRows(path, sheetName, &rows);
    if (code != ReadOk)
        return code;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return Unreadable;
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << Magic << rows;
    out.flush();
    return stream.status() == QDataStream::Ok ? ReadOk : Unreadable;
}

int runWorkbookReaderIfAsked(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], WorkbookReaderArgument) != 0)
        return -1;
    if (argc != 4)
        return Unreadable;
    return runWorkbookReader(QFile::decodeName(argv[2]), QString::fromUtf8(argv[3]));
}

Sheet readSheet(const QString &path, const QString &sheetName)
{
    Sheet sheet;
    if (!QFileInfo(path).isFile()) {
        sheet.error = T::fileMissing().arg(path);
        return sheet;
    }
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(WorkbookReaderArgument), path, sheetName});
    child.setStandardErrorFile(QProcess::nullDevice());
    QByteArray answer;
    bool gaveUp = false;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        answer += child.readAllStandardOutput();
        if (answer.size() > MaxAnswerBytes) {
            gaveUp = true;
            child.kill();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer clock;
    clock.setSingleShot(true);
    QObject::connect(&clock, &QTimer::timeout, &loop, [&] {
        gaveUp = true;
        child.kill();
    });
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted()) {
        sheet.error = T::fileUnreadable().arg(path);
        return sheet;
    }
    clock.start(WaitMilliseconds);
    // The window keeps painting and its timers keep running while the child reads; what the
    // user types meanwhile waits until the answer is in, so the import cannot be started twice.
    if (child.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    clock.stop();
    if (!gaveUp)
        answer += child.readAllStandardOutput();

    if (gaveUp || child.exitStatus() != QProcess::NormalExit) {
        sheet.error = damagedOrTooLarge().arg(path);
        return sheet;
    }
    switch (child.exitCode()) {
    case ReadOk:
        break;
    case NoSuchSheet:
        sheet.error = T::sheetMissing().arg(sheetShownName(sheetName));
        return sheet;
    case TooLarge:
        sheet.error = damagedOrTooLarge().arg(path);
        return sheet;
    default:
        sheet.error = T::fileUnreadable().arg(path);
        return sheet;
    }
    QDataStream stream(answer);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    QList<QStringList> rows;
    stream >> magic >> rows;
    if (stream.status() != QDataStream::Ok || magic != Magic || !stream.atEnd()) {
        sheet.error = T::fileUnreadable().arg(path);
        return sheet;
    }
    sheet.rows = std::move(rows);
    return sheet;
}

} // namespace tarvan::catalogue
