// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/fallback_pdf.h"
#include "platform/shown_path.h"
#include "platform/user_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tarvan::reporting {

namespace {

QString usableFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

QString fileNamePart(const QString &baseName)
{
    QString name;
    for (const QChar c : baseName)
        name += c.isLetterOrNumber() || c == u'_' || c == u'-' ? c : QChar(u'-');
    return name.isEmpty() ? QStringLiteral("report") : name;
}

} // namespace

QString fallbackPdfFolder()
{
    if (const QString folder = userDocumentsFolder(); !folder.isEmpty())
        return folder;
    return usableFolder(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(QStringLiteral("reports")));
}

FallbackPdf newFallbackPdf(const QString &baseName)
{
    FallbackPdf out;
    const QString folder = fallbackPdfFolder();
    if (folder.isEmpty()) {
        out.error = QStringLiteral("چاپگري پيدا نشد و پوشه اي براي نوشتن فايل PDF در دسترس نيست؛ چيزي چاپ نشد.");
        return out;
    }
    const QString stem = fileNamePart(baseName) + u'-'
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 0; n < 10'000; ++n) {
        const QString path = QDir(folder).filePath(stem + (n == 0 ? QString() : u'-' + QString::number(n))
                                                   + QStringLiteral(".pdf"));
        QFile file(path);
        // Created only when no file of that name exists: the name is taken by this print.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            out.path = path;
            return out;
        }
        if (!QFile::exists(path))
            break; // not a taken name: the folder cannot be written
    }
    out.error = QStringLiteral("چاپگري پيدا نشد و فايل PDF در پوشه %1 ساخته نشد؛ چيزي چاپ نشد.")
                    .arg(shownPath(folder));
    return out;
}

QString noPrinterMessage(const QString &path)
{
    return QStringLiteral("چاپگري پيدا نشد؛ به جاي چاپ، فايل PDF در اين مسير نوشته شد: %1")
        .arg(shownPath(path));
}

} // namespace tarvan::reporting
