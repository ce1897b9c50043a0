// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace tarvan {

QString Settings::filePath()
{
    const QString overridden = qEnvironmentVariable("TARVAN_SETTINGS");
    if (!overridden.isEmpty())
        return overridden;
    // The folder is named here rather than taken from the application's names, so that the
    // file is where the README says (~/.config/Tarvan/tarvan.ini) whatever the program is
    // called and in tools and tests too.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                        + QStringLiteral("/Tarvan");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/tarvan.ini");
}

std::unique_ptr<QSettings> Settings::open()
{
    return std::make_unique<QSettings>(filePath(), QSettings::IniFormat);
}

QVariant Settings::value(const QString &key, const QVariant &fallback)
{
    return open()->value(key, fallback);
}

namespace {

// The file's lines (each with the '\r' of a CRLF file still on it), and which of them set
// `key`.
struct FileLines {
    QList<QByteArray> lines;
    QList<qsizetype> matches;
    // Lines that name the same setting in another spelling: another letter case, or the
    // "[General]" section's "group\name=" or "group/name=". QSettings reads some of them and
    // not others; a setting on such a line is never taken for an absent one.
    QList<qsizetype> otherSpellings;
    bool read = false;
};

bool isGeneral(const QByteArray &section)
{
    return section.compare("General", Qt::CaseInsensitive) == 0;
}

FileLines linesOf(const QString &path, const QString &key)
{
    FileLines out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    out.read = true;
    out.lines = file.readAll().split('\n');
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    const QByteArray section = slash < 0 ? QByteArray("General") : key.left(slash).toUtf8();
    const QByteArray name = key.mid(slash + 1).toUtf8();
    QByteArray current = "General";
    for (qsizetype i = 0; i < out.lines.size(); ++i) {
        const QByteArray line = out.lines.at(i).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            current = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray lineName = line.left(equals).trimmed();
        if (current == section && lineName == name) {
            out.matches << i;
            continue;
        }
        QByteArray full = isGeneral(current) ? lineName : current + '/' + lineName;
        full.replace('\\', '/');
        if (full.compare(key.toUtf8(), Qt::CaseInsensitive) == 0)
            out.otherSpellings << i;
    }
    return out;
}

// The text of a value written as `raw` when it reads back as written; nothing otherwise.
std::optional<QString> plainText(const QByteArray &raw)
{
    QByteArray text = raw;
    if (text.startsWith('"')) {
        // Quoted, as QSettings itself writes a text with a comma.
        if (text.size() < 2 || !text.endsWith('"'))
            return std::nullopt;
        text = text.mid(1, text.size() - 2);
        if (text.contains('"'))
            return std::nullopt;
    } else if (text.startsWith('@') || text.contains(';') || text.contains('"')) {
        return std::nullopt;
    }
    if (text.isEmpty() || text.contains('\\'))
        return std::nullopt;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::nullopt;
    const QString decoded = QString::fromUtf8(text);
    if (decoded.toUtf8() != text) // not UTF-8
        return std::nullopt;
    return decoded;
}

} // namespace

Settings::Written Settings::written(const QString &key)
{
    const FileLines file = linesOf(filePath(), key);
    // Absent only when neither this reader nor QSettings finds it: a line QSettings does not
    // see (a quote left open on a line above swallows the lines after it) is no absence, nor
    // is a setting QSettings finds on no line of its own.
    if (file.matches.isEmpty() && file.otherSpellings.isEmpty())
        return open()->contains(key) ? Written{Written::State::Unreadable, {}} : Written{};
    // Written twice, or also in another spelling: QSettings and this reader may each take
    // another of the lines (a "\" at the end of one even joins the next to it), so neither
    // is taken.
    if (file.matches.size() != 1 || !file.otherSpellings.isEmpty())
        return {Written::State::Unreadable, {}};
    const QByteArray line = file.lines.at(file.matches.constLast()).trimmed();
    const std::optional<QString> text = plainText(line.mid(line.indexOf('=') + 1).trimmed());
    if (!text)
        return {Written::State::Unreadable, {}};
    // What QSettings read must agree, so that this reader and QSettings never tell two
    // different values; a text with a comma QSettings reads as a list of its pieces.
    const QVariant read = value(key);
    if (read.typeId() == QMetaType::QString ? read.toString() != *text
                                            : read.typeId() != QMetaType::QStringList
                                                  || read.toStringList().join(QLatin1Char(',')) != *text)
        return {Written::State::Unreadable, {}};
    return {Written::State::Readable, *text};
}

bool Settings::removeWritten(const QString &key)
{
    const QString path = filePath();
    FileLines file = linesOf(path, key);
    if (!file.read)
        return false;
    if (file.matches.isEmpty())
        return true;
    for (qsizetype i = file.matches.size() - 1; i >= 0; --i)
        file.lines.removeAt(file.matches.at(i));
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file.lines.join('\n')) >= 0 && out.commit();
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    auto settings = open();
    settings->setValue(key, value);
    settings->sync();
}

} // namespace tarvan
