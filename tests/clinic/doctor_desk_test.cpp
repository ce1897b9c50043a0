// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor's desk without its window: the doctor's day, the searches, the desk states, the
// pictures registered for an admission and the waiting-room monitor's rows.
#include "clinic/doctor_desk.h"
#include "clinic/picture_jpeg.h"
#include "db/database.h"
#include "db_fixture.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace doctor_desk_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::clinic::desk;
using namespace tarvan::test;
using tarvan::clinic::desk::Registration; // another of its name is in sight as well

// Two doctors whose user rows share the first name.
const Doctor Ahmadi{QStringLiteral("احمدي"), QStringLiteral("علي")};
const Doctor Rezaei{QStringLiteral("رضايي"), QStringLiteral("علي")};
const QString Day1 = QStringLiteral("1403/02/09");
const QString Day2 = QStringLiteral("1403/02/10");
const QString Day3 = QStringLiteral("1403/02/11");

struct Admission {
    Doctor doctor;
    QString date;
    qint64 number;
    QString status;
    QString booklet;
    QString family = QStringLiteral("کريمي");
    QString name = QStringLiteral("مريم");
    QString insurer = QStringLiteral("تامين اجتماعي");
};

qint64 admit(const Admission &a)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"NAMEPZ\", \"NAMEPZB\", \"TRIKHP\", \"NUMBERPZ\", \"VISITSHOD1\", "
                       "\"NUMBARDAFTAR\", \"NAMEBEMARB\", \"NAMEBEMAR\", \"NOF\", \"TAKHASOSPZ\") "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"),
        {a.doctor.family, a.doctor.name, a.date, a.number, a.status, a.booklet, a.family, a.name, a.insurer,
         QStringLiteral("داخلي")});
}

// Dr Ahmadi's day 2: 1 waiting, 2 visited, 3 cancelled, 4 waiting; around it the same
// numbers on other days and for Dr Rezaei.
void admitTheFixture()
{
    admit({Ahmadi, Day2, 1, Waiting, QStringLiteral("B-1")});
    admit({Ahmadi, Day2, 2, Visited, QStringLiteral("B-2")});
    admit({Ahmadi, Day2, 3, Cancelled, QStringLiteral("B-3")});
    admit({Ahmadi, Day2, 4, Waiting, QStringLiteral("B-4")});
    admit({Ahmadi, Day1, 5, Waiting, QStringLiteral("B-1")});
    admit({Ahmadi, Day3, 6, Visited, QStringLiteral("B-6")});
    admit({Rezaei, Day2, 7, Waiting, QStringLiteral("B-1")});
    admit({Rezaei, Day2, 8, Visited, QStringLiteral("B-8")});
    admit({Rezaei, Day2, 9, Cancelled, QStringLiteral("B-9")});
}

QList<qint64> numbersOf(const QList<QSqlRecord> &rows)
{
    QList<qint64> numbers;
    for (const QSqlRecord &r : rows)
        numbers << r.value(QStringLiteral("NUMBERPZ")).toLongLong();
    return numbers;
}

QSqlRecord rowOf(qint64 key)
{
    const QList<QSqlRecord> rows = admission(key);
    return rows.isEmpty() ? QSqlRecord() : rows.front();
}

QString column(qint64 key, const char *name)
{
    return rowOf(key).value(QLatin1String(name)).toString();
}

QByteArray jpegOf(int width, int height)
{
    RgbPicture picture{width, height, width * 3, QByteArray(width * height * 3, char(0xFF))};
    return encodeJpeg(picture);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int Announcements = 40;

// A second desk of the same doctor announcing again and again.
int announceMany(const QStringList &args)
{
    try {
        connectChild(args);
        for (int i = 0; i < Announcements; ++i)
            announce(Ahmadi, QStringLiteral("داخلي"), i % 2 ? Calling : Examining, QString::number(i));
        db::Database::close();
        return 0;
    } catch (const std::exception &e) {
        qWarning("announcement failed: %s", e.what());
        return 1;
    }
}
TARVAN_CHILD("announce-many", announceMany)

class DoctorDeskTest : public QObject
{
    Q_OBJECT

private slots:
    void doctorsDay_data() { addEngineRows(); }
    void doctorsDay()
    {
        DbFixture fixture(engineFromData());
        admitTheFixture();
        const struct {
            Doctor doctor;
            DayList list;
            QList<qint64> numbers;
        } cases[] = {
            {Ahmadi, DayList::Waiting, {1, 4}},
            {Ahmadi, DayList::All, {1, 2, 3, 4}},
            {Ahmadi, DayList::Visited, {2}},
            {Ahmadi, DayList::Cancelled, {3}},
            {Rezaei, DayList::Waiting, {7}},
            {Rezaei, DayList::All, {7, 8, 9}},
            {Rezaei, DayList::Visited, {8}},
            {Rezaei, DayList::Cancelled, {9}},
        };
        for (const auto &c : cases)
            QCOMPARE(numbersOf(dayList(c.doctor, Day2, c.list)), c.numbers);

        // A user without admissions on the date: every list empty.
        const Doctor nobody{QStringLiteral("کريمي"), QStringLiteral("علي")};
        for (DayList list : {DayList::Waiting, DayList::All, DayList::Visited, DayList::Cancelled}) {
            QVERIFY(dayList(nobody, Day2, list).isEmpty());
            QVERIFY(dayList(Ahmadi, QStringLiteral("1403/03/01"), list).isEmpty());
        }
    }

    // The desk says whose list it shows; an empty list of a user with no staff-list doctor
    // of the same names says that this is why.
    void deskSaysWhoseListItShows_data() { addEngineRows(); }
    void deskSaysWhoseListItShows()
    {
        DbFixture fixture(engineFromData());
        db::exec(QStringLiteral("INSERT INTO \"ppezeshk\" (\"NAMEPZ\", \"NAMEPZB\") VALUES (?, ?)"),
                 {QStringLiteral(u"کريم"), QStringLiteral(u"رضايي")});
        const Doctor doctor{QStringLiteral(u"کريم"), QStringLiteral(u"رضايي")};
        const Doctor manager{QStringLiteral(u"مريم"), QStringLiteral(u"احمدي")};
        QVERIFY(isStaffDoctor(doctor));
        QVERIFY(!isStaffDoctor(manager));
        QVERIFY(!isStaffDoctor({}));
        const QString unmatched = dayListExplanation(manager, false, 0);
        QVERIFY2(unmatched.contains(QStringLiteral(u"«احمدي مريم»")) && unmatched.contains(QStringLiteral(u"فهرست پزشکان")),
                 qPrintable(unmatched));
        const QString listed = dayListExplanation(doctor, true, 2);
        QVERIFY2(listed.contains(QStringLiteral(u"«رضايي کريم»")) && !listed.contains(QStringLiteral(u"فهرست پزشکان")),
                 qPrintable(listed));
        QVERIFY(dayListExplanation(doctor, true, 0).contains(QStringLiteral(u"بيماري در اين فهرست نيست")));
    }

    void searches_data() { addEngineRows(); }
    void searches()
    {
        DbFixture fixture(engineFromData());
        admitTheFixture();
        QCOMPARE(numbersOf(*findByQueueNumber(Ahmadi, Day2, QStringLiteral("3"))), QList<qint64>{3});
        QCOMPARE(numbersOf(*findByQueueNumber(Ahmadi, Day2, QStringLiteral("۴"))), QList<qint64>{4});
        QVERIFY(findByQueueNumber(Ahmadi, Day2, QStringLiteral("7"))->isEmpty()); // Dr Rezaei's
        for (const char *bad : {"3a", "", "x' OR '1'='1", "3.5"})
            QVERIFY2(!findByQueueNumber(Ahmadi, Day2, QString::fromLatin1(bad)), bad);

        // The booklet of the day, or of every admission of every date and doctor.
        QCOMPARE(numbersOf(findByBooklet(Ahmadi, Day2, QStringLiteral("B-1"), false)), QList<qint64>{1});
        QCOMPARE(numbersOf(findByBooklet(Ahmadi, Day2, QStringLiteral("B-1"), true)), (QList<qint64>{1, 5, 7}));

        // Names and insurer: prefixes over every admission; a quote and a wildcard are text.
        const qint64 quoted = admit({Rezaei, Day3, 10, Waiting, QStringLiteral("Q-1"), QStringLiteral("O'Neil"),
                                     QStringLiteral("Jo"), QStringLiteral("آزاد")});
        admit({Rezaei, Day3, 11, Waiting, QStringLiteral("Q-2"), QStringLiteral("ONeil"), QStringLiteral("Jo"),
               QStringLiteral("آزاد")});
        QCOMPARE(numbersOf(findByNames({}, QStringLiteral("O'N"), {}, {})), QList<qint64>{10});
        QCOMPARE(numbersOf(findByNames(QStringLiteral("Q"), {}, {}, QStringLiteral("آز"))), (QList<qint64>{10, 11}));
        QCOMPARE(numbersOf(findByNames({}, {}, {}, QStringLiteral("%"))), QList<qint64>{});
        QCOMPARE(numbersOf(findByNames(QStringLiteral("B-"), QStringLiteral("کري"), QStringLiteral("مر"),
                                       QStringLiteral("تامين"))),
                 (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(admissionKey(rowOf(quoted)), quoted);
    }

    void deskStates_data() { addEngineRows(); }
    void deskStates()
    {
        DbFixture fixture(engineFromData());
        const qint64 mine = admit({Ahmadi, Day2, 1, Waiting, QStringLiteral("B-1")});
        const qint64 theirs = admit({Rezaei, Day1, 2, Waiting, QStringLiteral("B-1")});

        // After the first showing "ويزيت گرديد" and "انتظار" do nothing; "انصراف" only idles.
        Desk desk;
        QCOMPARE(desk.state(), DeskState::Start);
        QCOMPARE(desk.status(Desk::Status::Visit, rowOf(mine), Ahmadi), Desk::StatusOutcome::Nothing);
        QCOMPARE(desk.status(Desk::Status::Wait, rowOf(mine), Ahmadi), Desk::StatusOutcome::Nothing);
        QCOMPARE(desk.status(Desk::Status::Cancel, rowOf(mine), Ahmadi), Desk::StatusOutcome::LetGo);
        QCOMPARE(desk.state(), DeskState::Idle);
        QCOMPARE(column(mine, "VISITSHOD1"), Waiting);

        // In the idle state each button writes its status, a visited admission may wait again.
        const std::pair<Desk::Status, QString> writes[] = {{Desk::Status::Visit, Visited},
                                                           {Desk::Status::Wait, Waiting},
                                                           {Desk::Status::Cancel, Cancelled},
                                                           {Desk::Status::Wait, Waiting}};
        for (const auto &[button, stored] : writes) {
            QCOMPARE(desk.status(button, rowOf(mine), Ahmadi), Desk::StatusOutcome::Written);
            QCOMPARE(column(mine, "VISITSHOD1"), stored);
            QCOMPARE(desk.state(), DeskState::Idle);
        }

        // The other doctor with the same first name, found over all admissions: neither
        // taken nor marked.
        const QList<QSqlRecord> found = findByBooklet(Ahmadi, Day2, QStringLiteral("B-1"), true);
        QCOMPARE(found.size(), 2);
        QCOMPARE(admissionKey(found[1]), theirs);
        QVERIFY(!desk.take(found[1], Ahmadi));
        for (auto button : {Desk::Status::Visit, Desk::Status::Wait, Desk::Status::Cancel})
            QCOMPARE(desk.status(button, found[1], Ahmadi), Desk::StatusOutcome::Nothing);
        QCOMPARE(column(theirs, "VISITSHOD1"), Waiting);
        QVERIFY(!desk.editEnabled());

        // Taking on: the patient, the edit button for the rest of the run; a second take
        // replaces the first; "انصراف" lets the patient go without writing.
        QVERIFY(desk.take(found[0], Ahmadi));
        QCOMPARE(desk.state(), DeskState::PatientOnDesk);
        QCOMPARE(desk.patient(), mine);
        QVERIFY(desk.mayRegister() && desk.editEnabled());
        desk.showResave();
        QVERIFY(!desk.mayRegister());
        desk.finishPicture();
        QVERIFY(!desk.patient() && !desk.resaveShown() && desk.editEnabled());
        QCOMPARE(desk.state(), DeskState::Idle);
        QVERIFY(desk.take(found[0], Ahmadi));
        QCOMPARE(desk.status(Desk::Status::Cancel, found[0], Ahmadi), Desk::StatusOutcome::LetGo);
        QCOMPARE(column(mine, "VISITSHOD1"), Waiting);
        QVERIFY(!desk.patient());
        // An empty row is no row.
        QVERIFY(!desk.take(QSqlRecord(), Ahmadi));
    }

    void registeringPictures_data() { addEngineRows(); }
    void registeringPictures()
    {
        DbFixture fixture(engineFromData());
        QTemporaryDir dir;
        const PictureScheme scheme = slotScheme(dir.path() + QLatin1Char('/'));
        const QByteArray jpeg = jpegOf(16, 12);
        const QString clock = QStringLiteral("10:20:30");

        // F1 with "A" and "B" taken ("b" in small letters) stores "C" and keeps the time.
        const qint64 seen = admit({Ahmadi, Day2, 1, Waiting, QStringLiteral("B-1")});
        db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD2\" = ? WHERE \"PRIMAR\" = ?"),
                 {QStringLiteral("09:00:00"), seen});
        writeFile(dir.filePath(QStringLiteral("%1A.JPG").arg(seen)), jpeg);
        writeFile(dir.filePath(QStringLiteral("%1b.jpg").arg(seen)), jpeg);
        Registration r = registerPicture(scheme, seen, PictureKind::Prescription, jpeg, clock);
        QCOMPARE(r.outcome, Registration::Outcome::Stored);
        QCOMPARE(r.letter, QLatin1Char('C'));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("%1C.JPG").arg(seen))), jpeg);
        QCOMPARE(column(seen, "VISITSHOD1"), Visited);
        QCOMPARE(column(seen, "VISITSHOD2"), QStringLiteral("09:00:00"));

        // With all three taken nothing changes.
        db::exec(QStringLiteral("UPDATE \"PPDARMANGAH\" SET \"VISITSHOD1\" = ? WHERE \"PRIMAR\" = ?"), {Waiting, seen});
        r = registerPicture(scheme, seen, PictureKind::TestRequest, jpegOf(4, 4), clock);
        QCOMPARE(r.outcome, Registration::Outcome::Full);
        QCOMPARE(column(seen, "VISITSHOD1"), Waiting);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);

        // F4 for a new admission stores "C" and sets the visit time.
        const qint64 fresh = admit({Ahmadi, Day2, 2, Waiting, QStringLiteral("B-2")});
        r = registerPicture(scheme, fresh, PictureKind::TestRequest, jpeg, clock);
        QCOMPARE(r.letter, QLatin1Char('C'));
        QCOMPARE(column(fresh, "VISITSHOD1"), Visited);
        QCOMPARE(column(fresh, "VISITSHOD2"), clock);
        // F1 next takes "A", the first of its order, and sets the time again.
        r = registerPicture(scheme, fresh, PictureKind::Prescription, jpeg, QStringLiteral("11:00:00"));
        QCOMPARE(r.letter, QLatin1Char('A'));
        QCOMPARE(column(fresh, "VISITSHOD2"), QStringLiteral("11:00:00"));

        // An admission that cannot be marked (deleted meanwhile) keeps no new file.
        const qint64 gone = admit({Ahmadi, Day2, 3, Waiting, QStringLiteral("B-3")});
        db::exec(QStringLiteral("DELETE FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?"), {gone});
        r = registerPicture(scheme, gone, PictureKind::Prescription, jpeg, clock);
        QCOMPARE(r.outcome, Registration::Outcome::NotMarked);
        QVERIFY(storedPictures(scheme, gone).join(QString()).isEmpty());

        // A folder that does not exist: nothing written, the admission unmarked.
        const qint64 other = admit({Ahmadi, Day2, 4, Waiting, QStringLiteral("B-4")});
        r = registerPicture(slotScheme(dir.filePath(QStringLiteral("none/"))), other, PictureKind::Prescription, jpeg,
                            clock);
        QCOMPARE(r.outcome, Registration::Outcome::NotWritten);
        QCOMPARE(column(other, "VISITSHOD1"), Waiting);

        // A re-save replaces the slot in the case it was stored, and marks nothing.
        const QByteArray redrawn = jpegOf(8, 8);
        QVERIFY(resavePicture(scheme, seen, QLatin1Char('B'), redrawn));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("%1b.jpg").arg(seen))), redrawn);
        QCOMPARE(column(seen, "VISITSHOD1"), Waiting);
    }

    void slotNames()
    {
        // Admission 57 with an empty folder: 57A.JPG.. in the current folder; "57b.jpg" takes B.
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        writeFile(QStringLiteral("57b.jpg"), QByteArray("x"));
        const PictureScheme scheme = slotScheme(QString());
        QCOMPARE(pictureFile(scheme, 57, QLatin1Char('A')), QStringLiteral("57A.JPG"));
        const QList<QString> stored = storedPictures(scheme, 57);
        QVERIFY(stored[0].isEmpty() && stored[2].isEmpty());
        QVERIFY(stored[1].endsWith(QStringLiteral("57b.jpg")));
        QDir::setCurrent(before);
    }

    void jpegFiles()
    {
        // A drawing: white with a black diagonal and a black block.
        const int w = 40, h = 30;
        RgbPicture drawing{w, h, w * 3, QByteArray(w * h * 3, char(0xFF))};
        for (int i = 0; i < 25; ++i)
            for (int c = 0; c < 3; ++c)
                drawing.samples[(i * w + i) * 3 + c] = 0;
        for (int y = 20; y < 28; ++y)
            for (int x = 30; x < 38; ++x)
                for (int c = 0; c < 3; ++c)
                    drawing.samples[(y * w + x) * 3 + c] = 0;
        const QByteArray jpeg = encodeJpeg(drawing);
        QVERIFY(jpeg.startsWith(QByteArray("\xFF\xD8", 2)));
        // Baseline: a SOF0 frame, never a progressive one; the canvas's size in it.
        const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        QVERIFY(!jpeg.contains(QByteArray("\xFF\xC2", 2)));
        QCOMPARE((uchar(jpeg[sof + 5]) << 8) | uchar(jpeg[sof + 6]), h);
        QCOMPARE((uchar(jpeg[sof + 7]) << 8) | uchar(jpeg[sof + 8]), w);
        QCOMPARE(int(jpeg[sof + 9]), 3); // three colour components

        const auto back = decodeJpeg(jpeg);
        QVERIFY(back);
        QCOMPARE(back->width, w);
        QCOMPARE(back->height, h);
        int worst = 0;
        for (int i = 0; i < w * h * 3; ++i)
            worst = std::max(worst, std::abs(uchar(back->samples[i]) - uchar(drawing.samples[i])));
        QVERIFY2(worst < 96, qPrintable(QString::number(worst)));
        // The block's middle is dark and the far corner white, within JPEG error.
        QVERIFY(uchar(back->samples[(24 * w + 34) * 3]) < 40);
        QVERIFY(uchar(back->samples[(2 * w + 38) * 3]) > 215);

        // What is no JPEG, or a cut one, decodes to nothing.
        QVERIFY(!decodeJpeg(QByteArray("not a picture")));
        QVERIFY(!decodeJpeg(QByteArray()));
        QVERIFY(!decodeJpeg(jpeg.left(20)));
        QVERIFY(encodeJpeg(RgbPicture{}).isEmpty());
    }

    void monitorRows_data() { addEngineRows(); }
    void monitorRows()
    {
        DbFixture fixture(engineFromData());
        // Two calls with queue numbers 3 and 5: one row.
        announce(Ahmadi, QStringLiteral("داخلي"), Examining, QStringLiteral("3"));
        announce(Ahmadi, QStringLiteral("قلب"), Calling, QStringLiteral("5"));
        QSqlQuery q = db::exec(QStringLiteral("SELECT \"SHOMARE1\", \"MOGEAT\", \"SHOMARE2\", \"TAHKASOS\" FROM \"PMANITOR\""));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("5"));
        QCOMPARE(q.value(1).toString(), Calling);
        QCOMPARE(q.value(2).toString(), QStringLiteral("احمدي  علي"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("داخلي"));
        QVERIFY(!q.next());

        // Sorted by the first name; numbered from 1; calling rows marked.
        announce({QStringLiteral("زماني"), QStringLiteral("بهرام")}, QStringLiteral("اطفال"), Examining,
                 QStringLiteral("2"));
        announce({QStringLiteral("نوري"), QStringLiteral("حسن")}, QStringLiteral("چشم"), Calling, QStringLiteral("9"));
        const QList<MonitorRow> rows = desk::monitorRows();
        QCOMPARE(rows.size(), 3);
        QStringList doctors;
        for (const MonitorRow &r : rows)
            doctors << r.doctor;
        QCOMPARE(doctors, (QStringList{QStringLiteral("زماني  بهرام"), QStringLiteral("نوري  حسن"),
                                       QStringLiteral("احمدي  علي")}));
        QCOMPARE((QList<int>{rows[0].number, rows[1].number, rows[2].number}), (QList<int>{1, 2, 3}));
        QCOMPARE((QList<bool>{rows[0].calling, rows[1].calling, rows[2].calling}), (QList<bool>{false, true, true}));

        // Leaving deletes the doctor's row only, and with no row deletes nothing.
        leaveMonitor(Ahmadi);
        leaveMonitor(Ahmadi);
        QCOMPARE(desk::monitorRows().size(), 2);
        resetMonitor();
        QVERIFY(desk::monitorRows().isEmpty());
    }

    void monitorTicks()
    {
        const std::pair<const char *, bool> ticks[] = {{"10:20:30", true}, {"10:20:00", true}, {"10:20:31", false},
                                                       {"10:20:09", false}, {"", false}, {"10:20", false}};
        for (const auto &[clock, reloads] : ticks)
            QVERIFY2(isMonitorTick(QString::fromLatin1(clock)) == reloads, clock);
    }

    void twoDesksAnnounceAtOnce_data() { addEngineRows(); }
    void twoDesksAnnounceAtOnce()
    {
        DbFixture fixture(engineFromData());
        const QList<int> codes = runChildren(QStringLiteral("announce-many"), fixture.childArguments(), 2);
        QCOMPARE(codes, (QList<int>{0, 0}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PMANITOR\"")).toInt(), 1);
    }
};

TARVAN_TEST(DoctorDeskTest)

} // namespace doctor_desk_test
} // namespace

#include "doctor_desk_test.moc"
