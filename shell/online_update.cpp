// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/online_update.h"

#include "platform/settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

namespace tarvan::update {

QString notDueText()
{
    return QStringLiteral("به روزرساني جديد نياز نمي باشد");
}

QString notUnpackedText()
{
    return QStringLiteral("برنامه ازحالت فشرده خارج نشد");
}

QString badSignatureText()
{
    return QStringLiteral("امضاي فايل به روزرساني معتبر نيست؛ به روزرساني انجام نشد.");
}

QString packageMismatchText()
{
    return QStringLiteral("بسته به روزرساني با فايل نسخه سرور همخواني ندارد؛ به روزرساني انجام نشد.");
}

namespace {

const QString NoKeyText = QStringLiteral("کليد بررسي امضاي به روزرساني تنظيم نشده است؛ به روزرساني انجام نشد.");
const QString BadVersionFileText = QStringLiteral("فايل نسخه سرور به روزرساني معتبر نيست.");
const QString BadNameText = QStringLiteral("نام فايل در فايل نسخه سرور به روزرساني معتبر نيست.");
const QString TooLargeText = QStringLiteral("فايل به روزرساني بزرگتر از حد مجاز است.");
const QString FetchFailedText = QStringLiteral("دريافت از سرور به روزرساني ممکن نشد:\n%1");
const QString TimeoutText = QStringLiteral("سرور به روزرساني در زمان مقرر پاسخ نداد.");
const QString UnsafeEntryText = QStringLiteral("فايل به روزرساني مسير غيرمجاز دارد: %1");
const QString WriteFailedText = QStringLiteral("نوشتن فايل هاي به روزرساني ممکن نشد:\n%1");
const QString StartFailedText = QStringLiteral("برنامه به روزرساني اجرا نشد.");

const QString IniName = QStringLiteral("log.ini");
const QString KeptIni = QStringLiteral("Log.ini");
const QString KeptUnpacker = QStringLiteral("UnRAR.exe");
const QString StagingPrefix = QStringLiteral(".staging-");

bool plainPart(const QString &part)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.\\- ]*$"));
    return part != QLatin1String(".") && part != QLatin1String("..") && re.match(part).hasMatch();
}

// An archive entry's path is refused when it could leave the destination, or name the
// destination itself ("." or "./"), which the library would replace by the entry.
bool entryPathSafe(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return false;
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return false;
    const QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool namesEntry = false;
    for (const QString &p : parts) {
        if (p == QLatin1String(".."))
            return false;
        namesEntry = namesEntry || p != QLatin1String(".");
    }
    return namesEntry;
}

bool removeEntry(const QFileInfo &info)
{
    if (info.isDir() && !info.isSymLink())
        return QDir(info.absoluteFilePath()).removeRecursively();
    return QFile::remove(info.absoluteFilePath());
}

} // namespace

std::optional<VersionInfo> parseVersionFile(const QByteArray &text)
{
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    if (text.endsWith('\n'))
        lines.removeLast(); // a final line end starts no further line
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (lines.size() < 3)
        return std::nullopt;
    VersionInfo info{lines.at(0), lines.at(1), lines.at(2), {}};
    const QString digest = lines.value(3).trimmed();
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (hex.match(digest).hasMatch())
        info.sha256 = QByteArray::fromHex(digest.toLatin1());
    return info;
}

int compareVersions(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            QStringView ra = QStringView(a).mid(i, ei - i), rb = QStringView(b).mid(j, ej - j);
            while (ra.size() > 1 && ra.front() == QLatin1Char('0'))
                ra = ra.mid(1);
            while (rb.size() > 1 && rb.front() == QLatin1Char('0'))
                rb = rb.mid(1);
            if (ra.size() != rb.size())
                return ra.size() < rb.size() ? -1 : 1;
            if (const int c = ra.compare(rb); c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool updateDue(const QString &applied, const QString &offered)
{
    if (offered.isEmpty())
        return false;
    return applied.isEmpty() || compareVersions(applied, offered) < 0;
}

bool isPlainPackageName(const QString &name)
{
    static const QRegularExpression ext(QStringLiteral("^.+\\.[A-Za-z0-9]{3}$"));
    return name.size() > 4 && plainPart(name) && plainPart(name.left(name.size() - 4)) && ext.match(name).hasMatch();
}

bool isPlainRelativePath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &p : parts)
        if (!plainPart(p))
            return false;
    return true;
}

bool signatureValid(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    if (sodium_init() < 0)
        return false;
    QByteArray sig = signature;
    if (sig.size() != crypto_sign_BYTES)
        sig = QByteArray::fromBase64(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (sig.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig.constData()),
                                       reinterpret_cast<const unsigned char *>(data.constData()),
                                       static_cast<unsigned long long>(data.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData()))
           == 0;
}

ExtractResult extractArchive(const QString &archivePath, const QString &destination, qint64 maxBytes)
{
    ExtractResult result;
    const QString canonical = QFileInfo(destination).canonicalFilePath();
    if (canonical.isEmpty()) {
        result.message = notUnpackedText();
        return result;
    }
    const QDir dest(canonical);
    // What was there before; on a refusal everything else under the destination goes, also
    // folders and names the library wrote in another normal form than the entry's.
    const QStringList before = dest.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    qint64 unpacked = 0;
    struct archive *in = archive_read_new();
    archive_read_support_format_all(in);
    archive_read_support_filter_all(in);
    struct archive *out = archive_write_disk_new();
    // Entry names are checked below and then placed under the destination as absolute paths, so
    // the library's own absolute-path refusal stays off; its ".." and symlink guards stay on.
    archive_write_disk_set_options(out, ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    auto fail = [&](const QString &message) {
        result.ok = false;
        result.message = message;
        // Whatever was written goes again: a refused archive leaves nothing behind.
        for (const QString &f : std::as_const(result.files))
            QFile::remove(dest.absoluteFilePath(f));
        for (const QFileInfo &e : dest.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (!before.contains(e.fileName()))
                removeEntry(e);
        result.files.clear();
    };
    auto libraryError = [](struct archive *a) {
        const char *s = archive_error_string(a);
        return s ? QString::fromLocal8Bit(s) : QString();
    };
    bool ok = true;
    if (archive_read_open_filename(in, QFile::encodeName(archivePath).constData(), 64 * 1024) != ARCHIVE_OK) {
        fail(notUnpackedText());
        ok = false;
    }
    struct archive_entry *entry = nullptr;
    int r = ARCHIVE_OK;
    while (ok && (r = archive_read_next_header(in, &entry)) == ARCHIVE_OK) {
        const char *utf8 = archive_entry_pathname_utf8(entry);
        const QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
        const auto type = archive_entry_filetype(entry);
        if (!entryPathSafe(name) || archive_entry_hardlink(entry) || (type != AE_IFREG && type != AE_IFDIR)) {
            fail(UnsafeEntryText.arg(name));
            ok = false;
            break;
        }
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > maxBytes - unpacked) {
            fail(TooLargeText);
            ok = false;
            break;
        }
        const QString relative = QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
        const QString target = QDir::cleanPath(dest.absoluteFilePath(relative));
        // Every entry lies strictly inside the destination: one that resolves to the
        // destination itself would be written over it.
        if (!target.startsWith(canonical + QLatin1Char('/'))) {
            fail(UnsafeEntryText.arg(name));
            ok = false;
            break;
        }
        archive_entry_update_pathname_utf8(entry, target.toUtf8().constData());
        const bool executable = (archive_entry_perm(entry) & 0111) != 0;
        archive_entry_set_perm(entry, type == AE_IFDIR || executable ? 0755 : 0644);
        if (archive_write_header(out, entry) != ARCHIVE_OK) {
            fail(WriteFailedText.arg(libraryError(out)));
            ok = false;
            break;
        }
        if (type == AE_IFREG)
            result.files << relative;
        const void *buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int d;
        qint64 entryEnd = 0;
        bool tooLarge = false;
        while ((d = archive_read_data_block(in, &buffer, &size, &offset)) == ARCHIVE_OK) {
            // Counted by where the data ends, so that holes of a sparse entry count too.
            const qint64 end = qint64(offset) + qint64(size);
            if (offset < 0 || end - entryEnd > maxBytes - unpacked) {
                tooLarge = true;
                break;
            }
            if (end > entryEnd) {
                unpacked += end - entryEnd;
                entryEnd = end;
            }
            if (archive_write_data_block(out, buffer, size, offset) != ARCHIVE_OK) {
                d = ARCHIVE_FATAL;
                break;
            }
        }
        if (tooLarge) {
            fail(TooLargeText);
            ok = false;
            break;
        }
        if (d != ARCHIVE_EOF || archive_write_finish_entry(out) != ARCHIVE_OK) {
            fail(notUnpackedText());
            ok = false;
            break;
        }
    }
    if (ok && r != ARCHIVE_EOF) {
        fail(notUnpackedText());
        ok = false;
    }
    archive_read_free(in);
    archive_write_free(out);
    result.ok = ok;
    return result;
}

QString lastApplied(const QString &updaterFolder)
{
    const QString path = QDir(updaterFolder).absoluteFilePath(IniName);
    if (!QFileInfo::exists(path))
        return {};
    QSettings ini(path, QSettings::IniFormat);
    return ini.value(QStringLiteral("LOG/LastUpdate")).toString();
}

void setLastApplied(const QString &updaterFolder, const QString &stamp)
{
    QSettings ini(QDir(updaterFolder).absoluteFilePath(IniName), QSettings::IniFormat);
    ini.setValue(QStringLiteral("LOG/LastUpdate"), stamp);
    ini.sync();
}

Config Config::fromSettings(bool secondLink)
{
    Config c;
    QString base = Settings::value(QLatin1String(secondLink ? SecondLinkSetting : FirstLinkSetting)).toString();
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    c.base = QUrl(base);
    c.publicKey = QByteArray::fromBase64(Settings::value(QLatin1String(PublicKeySetting)).toString().toLatin1());
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/updater");
    c.updaterFolder = Settings::value(QLatin1String(FolderSetting), fallback).toString();
    c.timeoutMs = Settings::value(QLatin1String(TimeoutSetting), 30000).toInt();
    return c;
}

Updater::Updater(Config config, QObject *parent) : QObject(parent), m_config(std::move(config))
{
    if (!m_config.start)
        m_config.start = [](const QString &program, const QString &folder) {
            return QProcess::startDetached(program, {QStringLiteral("1")}, folder);
        };
}

std::optional<QByteArray> Updater::fetch(const QString &name, QString *error)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(m_config.base.resolved(QUrl(name)));
    request.setTransferTimeout(m_config.timeoutMs);
    QNetworkReply *reply = manager.get(request);
    bool tooLarge = false;
    bool started = false;
    connect(reply, &QNetworkReply::downloadProgress, this, [&](qint64 done, qint64 total) {
        if (!started) {
            started = true;
            emit transferStarted(total);
        }
        emit transferProgress(done, total);
        if (done > m_config.maxBytes || total > m_config.maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    std::optional<QByteArray> body;
    if (tooLarge)
        *error = TooLargeText;
    else if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        *error = TimeoutText;
    else if (reply->error() != QNetworkReply::NoError)
        *error = FetchFailedText.arg(reply->errorString());
    else
        body = reply->readAll();
    reply->deleteLater();
    return body;
}

std::optional<QByteArray> Updater::fetchSigned(const QString &name, QString *error)
{
    const auto file = fetch(name, error);
    if (!file)
        return std::nullopt;
    const auto signature = fetch(name + QStringLiteral(".sig"), error);
    if (!signature)
        return std::nullopt;
    if (!signatureValid(*file, *signature, m_config.publicKey)) {
        *error = badSignatureText();
        return std::nullopt;
    }
    return file;
}

Result Updater::run()
{
    Result result;
    if (m_config.publicKey.size() != crypto_sign_PUBLICKEYBYTES) {
        result.message = NoKeyText;
        return result;
    }
    const auto versionText = fetchSigned(QStringLiteral("lastversion.txt"), &result.message);
    if (!versionText)
        return result;
    const auto info = parseVersionFile(*versionText);
    if (!info || info->sha256.isEmpty()) {
        result.message = BadVersionFileText;
        return result;
    }
    QDir folder(m_config.updaterFolder);
    if (!updateDue(lastApplied(folder.absolutePath()), info->stamp)) {
        result.outcome = Outcome::NotDue;
        result.message = notDueText();
        return result;
    }
    if (!isPlainPackageName(info->package) || !isPlainRelativePath(info->program)) {
        result.message = BadNameText;
        return result;
    }

    const auto package = fetchSigned(info->package, &result.message);
    if (!package)
        return result;
    if (QCryptographicHash::hash(*package, QCryptographicHash::Sha256) != info->sha256) {
        result.message = packageMismatchText();
        return result;
    }

    // Unpack into a staging folder beside the installed files (same file system, so the final
    // step is a rename).
    if (!folder.mkpath(QStringLiteral("."))) {
        result.message = WriteFailedText.arg(folder.absolutePath());
        return result;
    }
    QTemporaryDir staging(folder.absoluteFilePath(StagingPrefix + QStringLiteral("XXXXXX")));
    if (!staging.isValid()) {
        result.message = WriteFailedText.arg(staging.errorString());
        return result;
    }
    const QString stagedPackage = QDir(staging.path()).absoluteFilePath(info->package);
    {
        QSaveFile file(stagedPackage);
        if (!file.open(QIODevice::WriteOnly) || file.write(*package) != package->size() || !file.commit()) {
            result.message = WriteFailedText.arg(file.errorString());
            return result;
        }
    }
    const QString unpackTo = QDir(staging.path()).absoluteFilePath(QStringLiteral("unpacked"));
    QDir().mkpath(unpackTo);
    const ExtractResult extracted = extractArchive(stagedPackage, unpackTo, m_config.maxUnpackedBytes);
    if (!extracted.ok) {
        result.message = extracted.message;
        return result;
    }
    const QString stagedProgram = QDir(unpackTo).absoluteFilePath(info->unpackFolder() + QLatin1Char('/') + info->program);
    if (!QFileInfo(stagedProgram).isFile()) {
        result.message = notUnpackedText();
        return result;
    }

    // Verified and fully unpacked: only now is the previous package replaced. The settings file
    // of the updater and the old unpacker stay.
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries) {
        const QString name = e.fileName();
        if (name.compare(KeptIni, Qt::CaseInsensitive) == 0 || name.compare(KeptUnpacker, Qt::CaseInsensitive) == 0
            || e.absoluteFilePath() == QFileInfo(staging.path()).absoluteFilePath())
            continue;
        if (!removeEntry(e)) {
            result.message = WriteFailedText.arg(e.absoluteFilePath());
            return result;
        }
    }
    const QDir unpacked(unpackTo);
    for (const QFileInfo &e : unpacked.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!QDir().rename(e.absoluteFilePath(), folder.absoluteFilePath(e.fileName()))) {
            result.message = WriteFailedText.arg(e.absoluteFilePath());
            return result;
        }
    }
    QDir().rename(stagedPackage, folder.absoluteFilePath(info->package));

    const QString programFolder = folder.absoluteFilePath(info->unpackFolder());
    const QString program = folder.absoluteFilePath(info->unpackFolder() + QLatin1Char('/') + info->program);
    if (!m_config.start(program, programFolder)) {
        result.message = StartFailedText;
        return result;
    }
    setLastApplied(folder.absolutePath(), info->stamp);
    result.outcome = Outcome::Updated;
    return result;
}

} // namespace tarvan::update
