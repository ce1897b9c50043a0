// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/online_update.h"
#include "shell/windows/update_window.h"
#include "test_registry.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace online_update_test {

using namespace tarvan;
using namespace tarvan::update;

// A small HTTP server on 127.0.0.1 that serves fixed files and counts the requests.
class FixtureServer : public QObject
{
public:
    QMap<QString, QByteArray> files;
    QStringList requested;
    bool silent = false; // accept and never answer

    FixtureServer()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/upd/").arg(m_server.serverPort())); }

private:
    void answer(QTcpSocket *socket)
    {
        m_buffers[socket] += socket->readAll();
        const QByteArray &request = m_buffers[socket];
        if (!request.contains("\r\n\r\n") || silent)
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1)).mid(5); // after "/upd/"
        requested << path;
        QByteArray reply;
        if (files.contains(path))
            reply = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(files[path].size())
                    + "\r\nConnection: close\r\n\r\n" + files[path];
        else
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        socket->write(reply);
        socket->disconnectFromHost();
        m_buffers.remove(socket);
    }
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

struct Entry {
    QByteArray path;
    QByteArray content;
    bool directory = false;
};

// A tar archive, gzip-compressed on request (so that a small download can unpack to much more).
QByteArray tarOf(const QList<Entry> &entries, bool gzip = false)
{
    QByteArray buffer(1 << 20, '\0');
    size_t used = 0;
    struct archive *a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    if (gzip)
        archive_write_add_filter_gzip(a);
    archive_write_open_memory(a, buffer.data(), size_t(buffer.size()), &used);
    for (const Entry &e : entries) {
        struct archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.path.constData());
        archive_entry_set_filetype(entry, e.directory ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(entry, 0755);
        archive_entry_set_size(entry, e.directory ? 0 : e.content.size());
        archive_write_header(a, entry);
        if (!e.directory)
            archive_write_data(a, e.content.constData(), size_t(e.content.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
    buffer.truncate(qsizetype(used));
    return buffer;
}

struct Keys {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    Keys()
    {
        if (sodium_init() < 0)
            qFatal("libsodium");
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                            reinterpret_cast<unsigned char *>(secretKey.data()));
    }
    QByteArray sign(const QByteArray &data) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char *>(data.constData()),
                             static_cast<unsigned long long>(data.size()),
                             reinterpret_cast<const unsigned char *>(secretKey.constData()));
        return sig;
    }
};

QByteArray goodPackage()
{
    return tarOf({{"pack/", {}, true}, {"pack/run.sh", "#!/bin/sh\n"}, {"pack/data/prices.txt", "1"}});
}

// An installed updater folder: the INI file, the unpacker and an older unpacked package.
void installOld(const QString &folder, const QString &applied)
{
    QDir dir(folder);
    dir.mkpath(QStringLiteral("oldpack"));
    QFile old(dir.filePath(QStringLiteral("oldpack/run.sh")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QFile unpacker(dir.filePath(QStringLiteral("UNRAR.EXE")));
    QVERIFY(unpacker.open(QIODevice::WriteOnly));
    unpacker.close();
    QSettings ini(dir.filePath(QStringLiteral("log.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("LOG/LastUpdate"), applied);
}

bool untouched(const QString &folder, const QString &applied)
{
    return QFile::exists(QDir(folder).filePath(QStringLiteral("oldpack/run.sh"))) && lastApplied(folder) == applied
           && !QFile::exists(QDir(folder).filePath(QStringLiteral("pack")));
}

class OnlineUpdateTest : public QObject
{
    Q_OBJECT

    Keys m_keys;
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_started;

    Config config()
    {
        Config c;
        c.base = m_server->base();
        c.updaterFolder = m_folder->path();
        c.publicKey = m_keys.publicKey;
        c.timeoutMs = 5000;
        c.start = [this](const QString &program, const QString &folder) {
            m_started << program << folder;
            return true;
        };
        return c;
    }
    // Publishes the version file with the package's digest as its fourth line.
    void publish(const QByteArray &version, const QByteArray &package, const QByteArray &packageName = "pack.tar")
    {
        publishExact(version + QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() + "\n", package,
                     packageName);
    }
    void publishExact(const QByteArray &version, const QByteArray &package, const QByteArray &packageName = "pack.tar")
    {
        m_server->files[QStringLiteral("lastversion.txt")] = version;
        m_server->files[QStringLiteral("lastversion.txt.sig")] = m_keys.sign(version).toBase64();
        m_server->files[QString::fromLatin1(packageName)] = package;
        m_server->files[QString::fromLatin1(packageName + ".sig")] = m_keys.sign(package);
    }

private slots:
    void init()
    {
        m_server = std::make_unique<FixtureServer>();
        m_folder = std::make_unique<QTemporaryDir>();
        m_started.clear();
        installOld(m_folder->path(), QStringLiteral("2"));
    }

    void versionsCompareAsNumbers_data()
    {
        QTest::addColumn<QString>("applied");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("due");
        QTest::newRow("10 after 2") << "2" << "10" << true;
        QTest::newRow("2 after 10") << "10" << "2" << false;
        QTest::newRow("equal") << "10" << "10" << false;
        QTest::newRow("leading zeros") << "0010" << "10" << false;
        QTest::newRow("dotted") << "1.9" << "1.10" << true;
        QTest::newRow("dated") << "1402/05/17" << "1402/05/18" << true;
        QTest::newRow("longer") << "1.2" << "1.2.1" << true;
        QTest::newRow("nothing applied") << "" << "1" << true;
        QTest::newRow("nothing offered") << "" << "" << false;
    }
    void versionsCompareAsNumbers()
    {
        QFETCH(QString, applied);
        QFETCH(QString, offered);
        QFETCH(bool, due);
        QCOMPARE(updateDue(applied, offered), due);
    }

    void namesFromTheServerMustBePlain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("plain");
        QTest::newRow("package") << "pack.rar" << true << true;
        QTest::newRow("package up") << "../pack.rar" << true << false;
        QTest::newRow("package in folder") << "a/pack.rar" << true << false;
        QTest::newRow("package no extension") << "pack" << true << false;
        QTest::newRow("package only extension") << ".rar" << true << false;
        QTest::newRow("program") << "run.exe" << false << true;
        QTest::newRow("program in folder") << "bin/run" << false << true;
        QTest::newRow("program up") << "../run" << false << false;
        QTest::newRow("program absolute") << "/bin/sh" << false << false;
        QTest::newRow("program drive") << "C:\\run.exe" << false << false;
    }
    void namesFromTheServerMustBePlain()
    {
        QFETCH(QString, name);
        QFETCH(bool, package);
        QFETCH(bool, plain);
        QCOMPARE(package ? isPlainPackageName(name) : isPlainRelativePath(name), plain);
    }

    void versionFileNeedsThreeLines()
    {
        QVERIFY(!parseVersionFile("10\nrun.sh\n"));
        const auto info = parseVersionFile("10\r\nrun.sh\r\npack.tar\r\n");
        QVERIFY(info);
        QCOMPARE(info->package, QStringLiteral("pack.tar"));
        QCOMPARE(info->unpackFolder(), QStringLiteral("pack"));
    }

    void acceptsASignedPackage()
    {
        publish("10\nrun.sh\npack.tar\n", goodPackage());
        const Result r = Updater(config()).run();
        QCOMPARE(r.outcome, Outcome::Updated);
        const QDir dir(m_folder->path());
        QCOMPARE(m_started, (QStringList{dir.filePath(QStringLiteral("pack/run.sh")), dir.filePath(QStringLiteral("pack"))}));
        QCOMPARE(lastApplied(m_folder->path()), QStringLiteral("10"));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("pack/data/prices.txt"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("UNRAR.EXE"))));   // kept whatever its case
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("oldpack"))));     // the older package goes
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("pack/run.sh"))).isExecutable());
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral(".staging")),
                 QStringList());
    }

    void refusesATamperedPackage()
    {
        publish("10\nrun.sh\npack.tar\n", goodPackage());
        QByteArray &package = m_server->files[QStringLiteral("pack.tar")];
        package[600] = char(package[600] ^ 1);
        const Result r = Updater(config()).run();
        QCOMPARE(r.outcome, Outcome::Failed);
        QCOMPARE(r.message, badSignatureText());
        QVERIFY(m_started.isEmpty());
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    void refusesATamperedVersionFile()
    {
        publish("10\nrun.sh\npack.tar\n", goodPackage());
        m_server->files[QStringLiteral("lastversion.txt")].replace("10\n", "11\n");
        const Result r = Updater(config()).run();
        QCOMPARE(r.message, badSignatureText());
        QVERIFY(!m_server->requested.contains(QStringLiteral("pack.tar")));
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    void refusesEntriesLeavingTheFolder_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("parent") << QByteArray("pack/../../evil.txt");
        QTest::newRow("absolute") << QByteArray("/tmp/tarvan-evil.txt");
    }
    void refusesEntriesLeavingTheFolder()
    {
        QFETCH(QByteArray, path);
        // Signed by the right key, but it reaches outside: still refused.
        publish("10\nrun.sh\npack.tar\n", tarOf({{"pack/run.sh", "#!/bin/sh\n"}, {path, "evil"}}));
        const Result r = Updater(config()).run();
        QCOMPARE(r.outcome, Outcome::Failed);
        QVERIFY(r.message.contains(QString::fromLatin1(path)));
        QVERIFY(m_started.isEmpty());
        QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath(QStringLiteral("../evil.txt"))));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/tarvan-evil.txt")));
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    // An older package, signed in its day, served under the current signed version file.
    void refusesARolledBackPackage()
    {
        const QByteArray older = tarOf({{"pack/", {}, true}, {"pack/run.sh", "#!/bin/sh\n# 9\n"}});
        publish("10\nrun.sh\npack.tar\n", goodPackage());
        m_server->files[QStringLiteral("pack.tar")] = older;
        m_server->files[QStringLiteral("pack.tar.sig")] = m_keys.sign(older);
        const Result r = Updater(config()).run();
        QCOMPARE(r.outcome, Outcome::Failed);
        QCOMPARE(r.message, packageMismatchText());
        QVERIFY(m_started.isEmpty());
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));

        // A version file without the digest binds nothing and is refused before the package.
        m_server->requested.clear();
        publishExact("10\nrun.sh\npack.tar\n", goodPackage());
        QCOMPARE(Updater(config()).run().outcome, Outcome::Failed);
        QVERIFY(!m_server->requested.contains(QStringLiteral("pack.tar")));
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    void refusesAPackageThatUnpacksTooLarge()
    {
        publish("10\nrun.sh\npack.tar\n", tarOf({{"pack/", {}, true}, {"pack/run.sh", "#!/bin/sh\n"},
                                                  {"pack/zeros.bin", QByteArray(4 << 20, '\0')}},
                                                 true));
        QVERIFY(m_server->files[QStringLiteral("pack.tar")].size() < 64 * 1024);
        Config c = config();
        c.maxUnpackedBytes = 1 << 20;
        const Result r = Updater(c).run();
        QCOMPARE(r.outcome, Outcome::Failed);
        QVERIFY(m_started.isEmpty());
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(u".staging"_qs),
                 QStringList());
    }

    // Folders, and names in decomposed form, go with the files of a refused archive.
    void refusedArchiveLeavesNothing()
    {
        QTemporaryDir work;
        const QString archive = work.filePath(u"bad.tar"_qs);
        QFile f(archive);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tarOf({{"pack/", {}, true}, {"pack/deep/", {}, true}, {"pack/deep/a.txt", "a"},
                       {QStringLiteral("pack/cafe\u0301.txt").toUtf8(), "b"}, {"pack/../../evil.txt", "evil"}}));
        f.close();
        const QString dest = work.filePath(u"out"_qs);
        QVERIFY(QDir().mkpath(dest));
        QFile kept(dest + u"/kept.txt"_qs);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        const ExtractResult r = extractArchive(archive, dest);
        QVERIFY(!r.ok);
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u"kept.txt"_qs});
    }

    // An entry that names the unpacking folder itself would be written over it, and a
    // refused package would then leave a file where the folder was.
    void refusesEntriesNamingTheFolderItself_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("directory");
        QTest::newRow("dot file") << QByteArray(".") << false;
        QTest::newRow("dot slash file") << QByteArray("./") << false;
        QTest::newRow("dots") << QByteArray("././.") << false;
        QTest::newRow("backslash") << QByteArray(".\\") << false;
        QTest::newRow("dot folder") << QByteArray("./") << true;
    }
    void refusesEntriesNamingTheFolderItself()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, directory);
        QTemporaryDir work;
        const QString archive = work.filePath(u"bad.tar"_qs);
        QFile f(archive);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tarOf({{path, "evil", directory}, {"pack/run.sh", "#!/bin/sh\n"}}));
        f.close();
        const QString dest = work.filePath(u"out"_qs);
        QVERIFY(QDir().mkpath(dest));
        const ExtractResult r = extractArchive(archive, dest);
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains(QString::fromLatin1(path)));
        QVERIFY(QFileInfo(dest).isDir());
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        // Through the updater: refused before anything is replaced.
        publish("10\nrun.sh\npack.tar\n", tarOf({{"pack/", {}, true}, {path, "evil", directory}, {"pack/run.sh", "#!/bin/sh\n"}}));
        const Result u = Updater(config()).run();
        QCOMPARE(u.outcome, Outcome::Failed);
        QVERIFY(m_started.isEmpty());
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    // Paths that pass through "." inside the folder are the folder's own files.
    void acceptsEntriesThroughTheFolderItself()
    {
        QTemporaryDir work;
        const QString archive = work.filePath(u"good.tar"_qs);
        QFile f(archive);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tarOf({{"./pack/", {}, true}, {"./pack/./run.sh", "#!/bin/sh\n"}}));
        f.close();
        const QString dest = work.filePath(u"out"_qs);
        QVERIFY(QDir().mkpath(dest));
        const ExtractResult r = extractArchive(archive, dest);
        QVERIFY2(r.ok, qPrintable(r.message));
        QVERIFY(QFileInfo(dest + u"/pack/run.sh"_qs).isFile());
    }

    void programMissingFromThePackage()
    {
        publish("10\nother.sh\npack.tar\n", goodPackage());
        const Result r = Updater(config()).run();
        QCOMPARE(r.message, notUnpackedText());
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    void sameVersionIsNotDue()
    {
        publish("2\nrun.sh\npack.tar\n", goodPackage());
        const Result r = Updater(config()).run();
        QCOMPARE(r.outcome, Outcome::NotDue);
        QCOMPARE(r.message, notDueText());
        QVERIFY(!m_server->requested.contains(QStringLiteral("pack.tar")));
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    void failuresOfTheServer()
    {
        Config c = config();
        c.publicKey.clear();
        QCOMPARE(Updater(c).run().outcome, Outcome::Failed); // no key: nothing fetched
        QVERIFY(m_server->requested.isEmpty());

        QCOMPARE(Updater(config()).run().outcome, Outcome::Failed); // 404
        m_server->silent = true;
        c = config();
        c.timeoutMs = 300;
        QElapsedTimer timer;
        timer.start();
        const Result r = Updater(c).run();
        QCOMPARE(r.outcome, Outcome::Failed);
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(untouched(m_folder->path(), QStringLiteral("2")));
    }

    void windowRunsTheUpdater()
    {
        test::DbFixture fixture;
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });
        Settings::setValue(QLatin1String(FirstLinkSetting), m_server->base().toString());
        Settings::setValue(QLatin1String(PublicKeySetting), QString::fromLatin1(m_keys.publicKey.toBase64()));
        Settings::setValue(QLatin1String(FolderSetting), m_folder->path());
        TForm130::setProgramStarter([this](const QString &program, const QString &folder) {
            m_started << program << folder;
            return true;
        });
        TForm130 window;
        window.show();
        auto *done = window.findChild<QLabel *>(QStringLiteral("Label3"));
        publish("10\nrun.sh\npack.tar\n", goodPackage());
        m_server->files[QStringLiteral("pack.tar.sig")] = QByteArray(64, 'x');
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY(done->isHidden());
        QCOMPARE(told, QStringList{badSignatureText()});

        publish("10\nrun.sh\npack.tar\n", goodPackage());
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY(!done->isHidden());
        QCOMPARE(m_started.size(), 2);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(told.last(), notDueText());
        QVERIFY(!done->isHidden()); // stays shown

        db::exec(QStringLiteral("INSERT INTO \"momo\" (\"Field1\", \"Field2\") VALUES ('123', 'X')"));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button4")), Qt::LeftButton);
        auto *grid = window.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("کدژنريک"));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button5")), Qt::LeftButton);
        QVERIFY(!grid->isVisible());
        TForm130::setProgramStarter({});
        Messages::setHandler([](const Messages::Request &) { return true; });
    }
};

TARVAN_TEST(OnlineUpdateTest)

} // namespace online_update_test
} // namespace

#include "online_update_test.moc"
