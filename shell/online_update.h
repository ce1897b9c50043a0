// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace tarvan::update {

// What the server offers: the first three lines of "lastversion.txt", and on the fourth the
// SHA-256 of the package in hexadecimal. The version file is signed, so the digest binds
// the package to the version it is offered as: an older package, however well signed,
// cannot be served under a newer version.
struct VersionInfo {
    QString stamp;   // version stamp of the package
    QString program; // program to start, relative to the unpack folder
    QString package; // package file name, fetched from the base address
    QByteArray sha256; // 32 bytes; empty when the fourth line is missing or malformed
    // The package's name without its dot and three-letter extension ("pack.tar" -> "pack").
    QString unpackFolder() const { return package.left(package.size() - 4); }
};

// Reads the version file; nothing when it has fewer than three lines. Lines are taken whole
// apart from a line-ending carriage return.
std::optional<VersionInfo> parseVersionFile(const QByteArray &text);

// Compares version stamps by their runs of digits as numbers ("10" > "2", "1.10" > "1.9");
// other characters compare as text. Negative, zero or positive like QString::compare.
int compareVersions(const QString &a, const QString &b);
// An update is due when the offered stamp is greater than the applied one (an empty applied
// stamp: any non-empty offer).
bool updateDue(const QString &applied, const QString &offered);

// Names from the version file become local paths only when they are plain: the package a base
// name with a dot and a three-letter extension; the program a relative path whose parts are
// plain names (no "..", no drive, no absolute path).
bool isPlainPackageName(const QString &name);
bool isPlainRelativePath(const QString &path);

// A detached Ed25519 signature (64 raw bytes, or their base64) over `data` by the 32-byte
// public key. False for any malformed input.
bool signatureValid(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

// Unpacks `archivePath` below `destination` (which must exist). Refuses, and leaves nothing
// behind it (files and folders, whatever form the names took on disk), any archive with an
// absolute path, a ".." part, a link or a special file, or whose contents would take more
// than `maxBytes`.
inline constexpr qint64 DefaultMaxUnpackedBytes = 512LL * 1024 * 1024;
struct ExtractResult {
    bool ok = false;
    QString message;    // Persian, when not ok
    QStringList files;  // relative paths written
};
ExtractResult extractArchive(const QString &archivePath, const QString &destination,
                             qint64 maxBytes = DefaultMaxUnpackedBytes);

// The applied version stamp: INI file "log.ini" in the updater folder, section LOG, key
// LastUpdate (empty when the file or the key is missing).
QString lastApplied(const QString &updaterFolder);
void setLastApplied(const QString &updaterFolder, const QString &stamp);

// Settings of the installation.
inline constexpr const char *FirstLinkSetting = "update/firstLink";
inline constexpr const char *SecondLinkSetting = "update/secondLink";
inline constexpr const char *PublicKeySetting = "update/publicKey";   // base64 of 32 bytes
inline constexpr const char *FolderSetting = "update/folder";
inline constexpr const char *TimeoutSetting = "update/timeoutMs";

struct Config {
    QUrl base;                 // ends with "/"
    QString updaterFolder;
    QByteArray publicKey;      // raw 32 bytes
    int timeoutMs = 30000;     // per transfer without progress
    qint64 maxBytes = 512ll * 1024 * 1024;
    qint64 maxUnpackedBytes = DefaultMaxUnpackedBytes;
    // Starts the unpacked program with the argument "1" from its folder; the default starts it
    // detached. Returns whether it started.
    std::function<bool(const QString &program, const QString &workingFolder)> start;

    // From the settings file, for the first or the second link.
    static Config fromSettings(bool secondLink);
};

enum class Outcome { Updated, NotDue, Failed };
struct Result {
    Outcome outcome = Outcome::Failed;
    QString message; // Persian, for the user (empty after a successful update)
};

// One update run. Nothing is unpacked before the version file and the package have passed the
// signature check, nothing is started before the package is fully unpacked, and the installed
// folder is replaced only then: a failure at any earlier step leaves it as it was.
class Updater : public QObject
{
    Q_OBJECT
public:
    explicit Updater(Config config, QObject *parent = nullptr);
    Result run();

signals:
    void transferStarted(qint64 totalBytes);
    void transferProgress(qint64 doneBytes, qint64 totalBytes);

private:
    std::optional<QByteArray> fetch(const QString &name, QString *error);
    // The file and the signature beside it (name + ".sig"), when the signature holds.
    std::optional<QByteArray> fetchSigned(const QString &name, QString *error);
    Config m_config;
};

// Texts the user sees.
QString notDueText();
QString notUnpackedText();
QString badSignatureText();
QString packageMismatchText();

} // namespace tarvan::update
