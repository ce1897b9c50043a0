// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/outside_file.h"
#include "platform/common_texts.h"

#include "platform/outside_formats.h"
#include "platform/shown_path.h"
#include "platform/process_limits.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstring>
#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace tarvan::outside {

namespace {

// "<program> --read-outside-file FORMAT PATH TABLE MAXROWS FIELDSONLY"
constexpr char ReaderArgument[] = "--read-outside-file";
constexpr quint32 Magic = 0x54564F46; // marks a complete answer of the reader
constexpr qint64 MaxAnswerBytes = 256LL * 1024 * 1024;
constexpr int ReaderFailed = 3;

std::atomic<int> waitMilliseconds{ReaderWaitMilliseconds};

QString messageFor(Refusal why, const Request &request)
{
    const QString file = shownPath(request.path);
    switch (why) {
    case Refusal::None:
        return {};
    case Refusal::Missing:
        return common_texts::FileMissing.arg(file);
    case Refusal::Unreadable:
        return QStringLiteral("فايل %1 خوانده نشد؛ قالب آن درست نيست. چيزي تغيير نکرد.").arg(file);
    case Refusal::NoSuchTable:
        return QStringLiteral("جدول %1 در فايل %2 پيدا نشد؛ چيزي تغيير نکرد.").arg(request.table, file);
    case Refusal::NotATable:
        return QStringLiteral("%1 در فايل %2 جدول نيست و خوانده نشد؛ چيزي تغيير نکرد.").arg(request.table, file);
    case Refusal::TooLarge:
    case Refusal::Damaged:
        break;
    }
    return QStringLiteral("فايل %1 خوانده نشد؛ فايل خراب است يا بيش از اندازه بزرگ است. چيزي تغيير نکرد.").arg(file);
}

Reading refusedWithMessage(Refusal why, const Request &request)
{
    Reading r;
    r.refusal = why;
    r.message = messageFor(why, request);
    return r;
}

void writeAnswer(QDataStream &out, const Reading &r)
{
    out << Magic << quint8(r.refusal) << qint32(r.table.fields.size());
    for (const Field &f : r.table.fields)
        out << f.name << qint32(f.type) << qint32(f.length) << qint32(f.decimals);
    out << r.table.rows << r.table.facts;
}

bool readAnswer(const QByteArray &bytes, Reading *r)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint8 refusal = 0;
    qint32 fieldCount = 0;
    in >> magic >> refusal >> fieldCount;
    if (in.status() != QDataStream::Ok || magic != Magic || refusal > quint8(Refusal::Damaged) || fieldCount < 0
        || fieldCount > 65536)
        return false;
    r->refusal = Refusal(refusal);
    for (qint32 i = 0; i < fieldCount && in.status() == QDataStream::Ok; ++i) {
        Field f;
        qint32 type = 0, length = 0, decimals = 0;
        in >> f.name >> type >> length >> decimals;
        f.type = type;
        f.length = length;
        f.decimals = decimals;
        r->table.fields << f;
    }
    in >> r->table.rows >> r->table.facts;
    return in.status() == QDataStream::Ok && in.atEnd();
}

Reading readHere(const Request &request)
{
    if (!QFileInfo(request.path).isFile())
        return formats::refused(Refusal::Missing);
    switch (request.format) {
    case Format::Workbook:
        return formats::readWorkbook(request);
    case Format::Paradox:
        return formats::readParadox(request);
    case Format::Access:
        return formats::readAccess(request);
    case Format::Sqlite:
        return formats::readSqlite(request);
    }
    return formats::refused(Refusal::Unreadable);
}

int runReader(const Request &request)
{
    // The answer goes where standard output went; what the libraries print while they read
    // goes to standard error instead, so that it can never spoil the answer.
    QFile out;
#if defined(Q_OS_UNIX)
    std::fflush(stdout);
    const int answer = dup(STDOUT_FILENO);
    if (answer < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return ReaderFailed;
    const Reading reading = readHere(request);
    std::fflush(stdout);
    if (!out.open(answer, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return ReaderFailed;
#else
    const Reading reading = readHere(request);
    if (!out.open(stdout, QIODevice::WriteOnly))
        return ReaderFailed;
#endif
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_6_0);
    writeAnswer(stream, reading);
    out.flush();
    return stream.status() == QDataStream::Ok ? 0 : ReaderFailed;
}

} // namespace

int Table::column(const QString &name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int setReaderWaitMilliseconds(int milliseconds)
{
    return waitMilliseconds.exchange(milliseconds);
}

int runReaderIfAsked(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], ReaderArgument) != 0)
        return -1;
    // The limits come first: nothing of the file is touched without them.
    limitThisProcess(ReaderMemoryBytes, ReaderCpuSeconds);
    if (argc != 7)
        return ReaderFailed;
    // The SQLite reader loads Qt's driver, which wants an application object.
    QCoreApplication app(argc, argv);
    Request request;
    bool ok = false;
    const int format = QByteArray(argv[2]).toInt(&ok);
    if (!ok || format < int(Format::Workbook) || format > int(Format::Sqlite))
        return ReaderFailed;
    request.format = Format(format);
    request.path = QFile::decodeName(argv[3]);
    request.table = QString::fromUtf8(argv[4]);
    request.maxRows = QByteArray(argv[5]).toLongLong(&ok);
    if (!ok || request.maxRows <= 0)
        return ReaderFailed;
    request.fieldsOnly = std::strcmp(argv[6], "1") == 0;
    return runReader(request);
}

Reading readOutsideFile(const Request &asked)
{
    Request request = asked;
    if (request.maxRows <= 0)
        request.maxRows = DefaultMaxRows;
    if (!QFileInfo(request.path).isFile())
        return refusedWithMessage(Refusal::Missing, request);

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(ReaderArgument), QString::number(int(request.format)), request.path,
                        request.table, QString::number(request.maxRows),
                        request.fieldsOnly ? QStringLiteral("1") : QStringLiteral("0")});
    // The libraries write their complaints there; the user gets the refusal instead.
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
    if (!child.waitForStarted())
        return refusedWithMessage(Refusal::Damaged, request);
    clock.start(waitMilliseconds.load());
    // The window keeps painting and its timers keep running while the reader works; what
    // the user types meanwhile waits until the answer is in, so nothing starts twice.
    if (child.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    clock.stop();
    if (!gaveUp)
        answer += child.readAllStandardOutput();

    Reading reading;
    if (gaveUp || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
        || !readAnswer(answer, &reading))
        return refusedWithMessage(Refusal::Damaged, request);
    reading.message = messageFor(reading.refusal, request);
    if (!reading.ok())
        reading.table = {};
    return reading;
}

QString paradoxCharset(int codePage)
{
    if (codePage >= 1250 && codePage <= 1258)
        return QStringLiteral("windows-%1").arg(codePage);
    return QStringLiteral("ibm-%1").arg(codePage > 0 ? codePage : 437);
}

} // namespace tarvan::outside
