// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/picture_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <unistd.h>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace picture_files_test {

using namespace tarvan::clinic;
using namespace Qt::StringLiterals;

const QByteArray Jpeg("\xFF\xD8\xFF\xE0" "picture", 11);

void write(const QString &path, const QByteArray &bytes = Jpeg)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class PictureFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void namesJoinFolderKeyLetterAndExtension()
    {
        const PictureScheme scheme{u"d:\\neg\\"_s, u"ABCD"_s, u".jpg"_s};
        QCOMPARE(pictureFile(scheme, 125, u'B'), u"d:\\neg\\125B.jpg"_s);
    }

    void intakeFillsTheFirstFreeSlot()
    {
        QTemporaryDir dir;
        const PictureScheme scheme{dir.path() + u'/', u"ABCD"_s, u".jpg"_s};
        const QString intake = dir.filePath(u"0.jpg"_s);
        write(pictureFile(scheme, 7, u'A'));
        write(pictureFile(scheme, 7, u'C'));
        write(intake, Jpeg + "new");

        PictureIntake r = takeInPicture(scheme, 7, intake);
        QCOMPARE(r.outcome, PictureIntake::Outcome::Stored);
        QCOMPARE(r.letter, u'B');
        QVERIFY(!QFile::exists(intake));
        QFile stored(pictureFile(scheme, 7, u'B'));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), Jpeg + "new");

        // After deleting B the next intake goes to B again.
        QVERIFY(removePicture(scheme, 7, u'B'));
        write(intake);
        QCOMPARE(takeInPicture(scheme, 7, intake).letter, u'B');
        QCOMPARE(takeInPicture(scheme, 7, intake).outcome, PictureIntake::Outcome::NoIntake);

        // With four stored the intake stays where it is.
        write(intake);
        QCOMPARE(takeInPicture(scheme, 7, intake).letter, u'D');
        write(intake);
        QCOMPARE(takeInPicture(scheme, 7, intake).outcome, PictureIntake::Outcome::Full);
        QVERIFY(QFile::exists(intake));
        QCOMPARE(storedPictures(scheme, 7).indexOf(QString()), -1);
        QCOMPARE(storedPictures(scheme, 8), (QList<QString>(4)));
    }

    void unreadableIntakeIsNotStored()
    {
        QTemporaryDir dir;
        const PictureScheme scheme{dir.path() + u'/', u"ABCD"_s, u".jpg"_s};
        const QString intake = dir.filePath(u"0.jpg"_s);
        write(intake, "not a picture");
        QCOMPARE(takeInPicture(scheme, 7, intake).outcome, PictureIntake::Outcome::NotRead);
        QVERIFY(QFile::exists(intake));
        QVERIFY(storedPictures(scheme, 7).at(0).isEmpty());
        // A folder that does not exist cannot take the picture.
        write(intake);
        const PictureScheme missing{dir.filePath(u"none/"_s), u"ABCD"_s, u".jpg"_s};
        QCOMPARE(takeInPicture(missing, 7, intake).outcome, PictureIntake::Outcome::NotWritten);
        QVERIFY(QFile::exists(intake));
    }

    // A slot's name that is a link leads outside the folder: neither a taken slot whose file is
    // a link nor a free slot whose name is a dangling link is written through.
    void aSlotThatIsALinkIsNeverWrittenThrough()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        const PictureScheme scheme{dir.path() + u'/', u"ABC"_s, u".JPG"_s, true};
        const QString victim = outside.filePath(u"settings.ini"_s);
        write(victim, "kept");
        QVERIFY(QFile::link(victim, pictureFile(scheme, 5, u'A')));
        QVERIFY(writePicture(scheme, 5, u'A', Jpeg).isEmpty());
        // Stored in another letter case, the link is found and refused too.
        QVERIFY(QFile::link(victim, dir.filePath(u"6a.jpg"_s)));
        QVERIFY(writePicture(scheme, 6, u'A', Jpeg).isEmpty());

        const QString absent = outside.filePath(u"new.txt"_s);
        QVERIFY(QFile::link(absent, pictureFile(scheme, 7, u'B')));
        QVERIFY(writePicture(scheme, 7, u'B', Jpeg).isEmpty());
        const QString intake = dir.filePath(u"0.jpg"_s);
        write(intake);
        write(pictureFile(scheme, 7, u'A'));
        QCOMPARE(takeInPicture(scheme, 7, intake).outcome, PictureIntake::Outcome::NotWritten);
        QVERIFY(QFile::exists(intake));

        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        QVERIFY(!QFile::exists(absent));
        // An ordinary slot beside them is written as before.
        QVERIFY(!writePicture(scheme, 7, u'C', Jpeg).isEmpty());
    }

    // A link planted at the slot's name while the picture is being written (after the name
    // was looked at) is replaced by the picture, never written through.
    void aLinkPlantedDuringTheWriteIsNotFollowed()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        const PictureScheme scheme{dir.path() + u'/', u"A"_s, u".jpg"_s};
        const QString victim = outside.filePath(u"settings.ini"_s);
        write(victim, "kept");
        const QByteArray slot = QFile::encodeName(pictureFile(scheme, 9, u'A'));
        const QByteArray target = QFile::encodeName(victim);
        std::atomic<bool> done{false};
        std::thread planter([&] {
            while (!done) {
                ::unlink(slot.constData());
                ::symlink(target.constData(), slot.constData());
            }
        });
        for (int i = 0; i < 2000; ++i)
            writePicture(scheme, 9, u'A', Jpeg);
        done = true;
        planter.join();
        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        // No half-written file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).filter(u".part"_s), QStringList());
    }
};

TARVAN_TEST(PictureFilesTest)

} // namespace picture_files_test
} // namespace

#include "picture_files_test.moc"
