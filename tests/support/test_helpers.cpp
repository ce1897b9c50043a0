// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_helpers.h"

#include "shell/guess_delay.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace tarvan::test {

QString programOutput(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString screenConfig(const QString &folder, int width, int height)
{
    const QString path = folder + QStringLiteral("/screen.json");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,"dpi":96,"dpr":1}]})")
                    .arg(width)
                    .arg(height)
                    .toUtf8());
    return path;
}

bool screenSmallerThan(int width, int height)
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return size.width() < width || size.height() < height;
}

QString runningTestFunction()
{
    const char *tag = QTest::currentDataTag();
    return QString::fromLatin1(QTest::currentTestFunction()) + (tag ? QLatin1Char(':') + QString::fromUtf8(tag) : QString());
}

int rerunOnScreen(const QString &testClass, const QString &function, int width, int height)
{
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + screenConfig(dir.path(), width, height));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-class"), testClass, function});
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

void deleteWindowParts(QObject *window)
{
    if (!window)
        return;
    QList<QPointer<QObject>> parts;
    for (QObject *child : window->children())
        if (!child->isWidgetType() && !child->inherits("QAction") && !child->inherits("QLayout"))
            parts << child;
    for (const QPointer<QObject> &part : std::as_const(parts))
        delete part.data();
}

NoGuessWaits::NoGuessWaits()
{
    setGuessClock([now = qint64(0)]() mutable { return now += GuessDelayCapMs; });
}

NoGuessWaits::~NoGuessWaits()
{
    setGuessClock({});
}

QString sourceFile(const QString &pathFromRoot)
{
    return QStringLiteral(TARVAN_SOURCE_DIR "/") + pathFromRoot;
}

bool writeFileMakingFolders(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

} // namespace tarvan::test
