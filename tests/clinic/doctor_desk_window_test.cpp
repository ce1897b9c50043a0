// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor's desk and the waiting-room monitor driven by keys, clicks and mouse strokes:
// the main window's buttons, the lists, taking a patient on, drawing and registering, the
// status buttons, re-saving a slot, the test strip, the announcements and the monitor.
#include "clinic/doctor_desk.h"
#include "clinic/picture_jpeg.h"
#include "clinic/windows/doctor_desk_canvas.h"
#include "clinic/windows/doctor_desk_window.h"
#include "clinic/windows/waiting_room_monitor.h"
#include "clinic_window_support.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "screen_driver.h"
#include "shell/colours.h"
#include "shell/job_rights.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_clinic_part.h"
#include "app/windows/openers.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace doctor_desk_window_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::clinic_windows;

const QDateTime Now(QDate(2024, 4, 29), QTime(11, 20, 30)); // 1403/02/10
const QString Today = QStringLiteral("1403/02/10");
const desk::Doctor Me{QStringLiteral("احمدي"), QStringLiteral("علي")};
const desk::Doctor Namesake{QStringLiteral("رضايي"), QStringLiteral("علي")};

#define ON_DESK_SCREEN() ON_CLINIC_SCREEN("DoctorDeskWindowTest")

qint64 admit(const desk::Doctor &doctor, qint64 number, const QString &status = desk::Waiting,
             const QString &booklet = QStringLiteral("B-1"), const QString &date = Today)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"PPDARMANGAH\" (\"NAMEPZ\", \"NAMEPZB\", \"TRIKHP\", \"NUMBERPZ\", \"VISITSHOD1\", "
                       "\"NUMBARDAFTAR\", \"NAMEBEMARB\", \"NAMEBEMAR\", \"TAKHASOSPZ\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("PRIMAR"),
        {doctor.family, doctor.name, date, number, status, booklet, QStringLiteral("کريمي"), QStringLiteral("مريم"),
         QStringLiteral("داخلي")});
}

QString stored(qint64 key, const char *column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"PPDARMANGAH\" WHERE \"PRIMAR\" = ?").arg(QLatin1String(column)),
                      {key})
        .toString();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A white picture with a black square, as a slot file.
QByteArray squarePicture(int w, int h, QRect square)
{
    RgbPicture p{w, h, w * 3, QByteArray(w * h * 3, char(0xFF))};
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            for (int c = 0; c < 3; ++c)
                p.samples[(y * w + x) * 3 + c] = 0;
    return encodeJpeg(p);
}

int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

class DoctorDeskWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    QStringList m_told;
    QTemporaryDir m_folder;
    TForm110 *w = nullptr;

    void signIn(const desk::Doctor &doctor, const QString &jobCode)
    {
        test::signInUser(doctor.family, doctor.name, QStringLiteral("doc%1").arg(jobCode), jobCode);
    }

    QString slotFile(qint64 key, QChar letter) const
    {
        return m_folder.filePath(QString::number(key) + letter + QStringLiteral(".JPG"));
    }

    QTableView *grid() const { return ctl<QTableView>(w, "DBGrid11"); }
    DeskCanvas *canvas() const { return ctl<DeskCanvas>(w, "Image"); }

    void openDesk()
    {
        w->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    void click(const char *name)
    {
        auto *target = ctl(w, name);
        ctl<QScrollArea>(w, "ScrollBox")->ensureWidgetVisible(target);
        settle();
        QVERIFY2(clickReaches(target), name);
        settle();
    }

    // A stroke drawn with the mouse over the canvas, from the point under the pointer.
    void drawStroke(const QList<QPoint> &points)
    {
        DeskCanvas *c = canvas();
        ctl<QScrollArea>(w, "ScrollBox")->ensureWidgetVisible(c);
        settle();
        QCOMPARE(QApplication::widgetAt(c->mapToGlobal(points.front())), c);
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, points.front());
        for (qsizetype i = 1; i < points.size(); ++i)
            QTest::mouseMove(c, points[i]);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, points.back());
        settle();
    }

    // A click (or double click) on a row of the desk's grid, scrolled into sight first.
    bool clickGridRow(int row, bool doubleClick = false)
    {
        ctl<QScrollArea>(w, "ScrollBox")->ensureWidgetVisible(grid());
        settle();
        return clickRow(grid(), row, doubleClick);
    }

    QColor colourOf(const char *name, QPalette::ColorRole role = QPalette::Window) const
    {
        return ctl(w, name)->palette().color(role);
    }

private slots:
    void initTestCase() { QApplication::setLayoutDirection(Qt::RightToLeft); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_told.clear();
        Messages::setHandler([this](const Messages::Request &r) {
            m_told << r.text;
            return !r.isQuestion;
        });
        test::fixNow(Now);
        signIn(Me, QStringLiteral("23"));
        test::enterSiteMode({{QStringLiteral("site/scannedFilesFolder"), m_folder.path() + QLatin1Char('/')}});
        windows::installOpeners();
        w = Form110();
    }

    void cleanup()
    {
        deleteWindowParts(Form111());
        delete Form111();
        deleteWindowParts(w);
        delete w;
        w = nullptr;
        delete Form1();
        Session::instance().resetLogin();
        test::releaseNow();
        test::leaveSiteMode({QStringLiteral("site/scannedFilesFolder"), QStringLiteral("site/deskTestFolder")});
        test::forgetMessages();
        m_db.reset();
    }

    void mainWindowButtonsOpenDeskAndMonitorInSiteMode()
    {
        ON_DESK_SCREEN();
        Form1()->show();
        Form1()->FormShow();
        Form1()->applyJobCodeRights(rightsForJobCode(QStringLiteral("23")).enabledEntries);
        auto *deskButton = ctl<QPushButton>(Form1(), "Button20");
        auto *monitorButton = ctl<QPushButton>(Form1(), "Button22");
        QVERIFY(QTest::qWaitForWindowActive(Form1()));
        settle();
        QVERIFY(reachable(deskButton));
        QVERIFY(clickReaches(deskButton));
                QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("پزشک"));
        QCOMPARE(ctl<QLineEdit>(w, "MaskEdit1")->text(), Today);
        QCOMPARE(ctl<QLineEdit>(w, "Edit8")->text(), QStringLiteral("علي احمدي"));
        saveScreenshot(QStringLiteral("doctor-desk"));
        w->hide();
        Form1()->activateWindow();
        settle();
        QVERIFY(clickReaches(monitorButton));
        QTRY_VERIFY(Form111()->isVisible());
        saveScreenshot(QStringLiteral("waiting-room-monitor"));
        Form111()->hide();

        // Without the site mode the two handlers open nothing.
        Settings::setValue(QStringLiteral("site/siteMode"), false);
        Session::instance().loadInstallationSettings();
        Form1()->FormShow();
        QVERIFY(!reachable(deskButton));
        Form1()->clinicPanel()->Button20Click();
        Form1()->clinicPanel()->Button22Click();
        settle();
        QVERIFY(!w->isVisible());
        QVERIFY(!Form111()->isVisible());
    }

    void listsCountsAndSearches()
    {
        ON_DESK_SCREEN();
        admit(Me, 1);
        admit(Me, 2, desk::Visited);
        admit(Me, 3, desk::Cancelled, QStringLiteral("B-3"));
        admit(Me, 4);
        admit(Namesake, 5, desk::Waiting, QStringLiteral("B-3"), QStringLiteral("1403/01/01"));
        openDesk();
        const std::pair<const char *, const char *> lists[] = {
            {"Button87", "Edit6"}, {"Button13", "Edit12"}, {"Button21", "Edit13"}, {"Button22", "Edit14"}};
        const int counts[] = {2, 4, 1, 1};
        for (int i = 0; i < 4; ++i) {
            click(lists[i].first);
            QCOMPARE(grid()->model()->rowCount(), counts[i]);
            QCOMPARE(ctl<QLineEdit>(w, lists[i].second)->text(), QString::number(counts[i]));
        }
        QCOMPARE(grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("شماره"));

        // A queue number with letters: a Persian message, the list left as it was.
        QVERIFY(clickReaches(ctl(w, "Edit275")));
        QVERIFY(typeText(QStringLiteral("3a")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(m_told, QStringList{desk::QueueNumberNotWhole});
        QCOMPARE(grid()->model()->rowCount(), 1);
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("4")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(cell(grid(), 0, 0), QStringLiteral("4"));
        QVERIFY(ctl<QLineEdit>(w, "Edit275")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), grid());

        // The booklet of the day, then of every admission.
        QVERIFY(clickReaches(ctl(w, "Edit308")));
        QVERIFY(typeText(QStringLiteral("B-3")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(grid()->model()->rowCount(), 1);
        QVERIFY(clickReaches(ctl(w, "RadioButton1")));
        QVERIFY(clickReaches(ctl(w, "Edit308")));
        QVERIFY(typeText(QStringLiteral("B-3")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(grid()->model()->rowCount(), 2);

        // The namesake's row can be neither taken nor marked.
        QVERIFY(clickGridRow(1));
        QCOMPARE(cell(grid(), 1, 0), QStringLiteral("5"));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(grid()->model()->rowCount(), 2);
        QVERIFY(!w->desk().patient());
        click("Button12");
        QCOMPARE(w->desk().state(), desk::DeskState::Start);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"VISITSHOD1\" FROM \"PPDARMANGAH\" WHERE \"NUMBERPZ\" = 5")).toString(),
                 desk::Waiting);
        click("Button21");
        click("Button13");
        QCOMPARE(grid()->model()->rowCount(), 4);

        // The search panel: names and insurer over every admission.
        click("Button18");
        QVERIFY(ctl(w, "Panel35")->isVisible());
        QCOMPARE(QApplication::focusWidget(), ctl(w, "Edit2"));
        QVERIFY(typeText(QStringLiteral("کري")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(grid()->model()->rowCount(), 5);
        click("Button24");
        QVERIFY(!ctl(w, "Panel35")->isVisible());
    }

    void takeDrawRegisterAndStatus()
    {
        ON_DESK_SCREEN();
        const qint64 first = admit(Me, 3);
        const qint64 second = admit(Me, 5);
        openDesk();
        QCOMPARE(colourOf("Panel2"), QColor(128, 255, 128));

        // In the first state "ويزيت گرديد" and "انتظار" do nothing.
        click("Button87");
        click("Button19");
        click("Button20");
        QCOMPARE(stored(first, "VISITSHOD1"), desk::Waiting);
        // A drawing registered before "پذيرش" says how to take the patient on.
        QVERIFY(clickGridRow(0));
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(m_told, QStringList{desk::NoPatientTaken});
        QCOMPARE(stored(first, "VISITSHOD1"), desk::Waiting);
        m_told.clear();

        // Enter on the first row takes the patient on.
        QVERIFY(clickGridRow(0));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(w->desk().patient(), first);
        QCOMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(colourOf("Panel2"), QColor(12, 50, 43));
        QCOMPARE(colourOf("Panel37"), QColor(12, 50, 43));
        QVERIFY(ctl(w, "Button14")->isEnabled());

        // A stroke with the mouse, then F1: picture "A", visited with the clock.
        drawStroke({QPoint(20, 20), QPoint(120, 60), QPoint(60, 140)});
        QVERIFY(darkPixels(canvas()->canvas().image()) > 150);
        QVERIFY(pressKey(Qt::Key_F1));
        QVERIFY(QFile::exists(slotFile(first, QLatin1Char('A'))));
        QCOMPARE(stored(first, "VISITSHOD1"), desk::Visited);
        QCOMPARE(stored(first, "VISITSHOD2"), QStringLiteral("11:20:30"));
        QCOMPARE(darkPixels(canvas()->canvas().image()), 0);
        QCOMPARE(colourOf("Panel2"), QColor(168, 168, 168));
        QCOMPARE(grid()->model()->rowCount(), 1); // the waiting list again
        QVERIFY(!w->desk().patient());

        // The stored file is the drawing: decoded back, its dark pixels are where it was.
        const auto back = decodeJpeg(readFile(slotFile(first, QLatin1Char('A'))));
        QVERIFY(back);
        QCOMPARE(QSize(back->width, back->height), canvas()->size());

        // A visited list loaded meanwhile: F1 stores for the patient on the desk.
        QVERIFY(clickGridRow(0, true));
        QCOMPARE(w->desk().patient(), second);
        click("Button21");
        QCOMPARE(cell(grid(), 0, 0), QStringLiteral("3"));
        drawStroke({QPoint(30, 30), QPoint(90, 30)});
        click("Button9");
        QVERIFY(QFile::exists(slotFile(second, QLatin1Char('A'))));
        QVERIFY(!QFile::exists(slotFile(first, QLatin1Char('B'))));
        QCOMPARE(stored(second, "VISITSHOD1"), desk::Visited);

        // Idle: "انتظار" puts the visited admission back on the waiting list.
        click("Button21");
        QVERIFY(clickGridRow(0));
        click("Button20");
        QCOMPARE(stored(first, "VISITSHOD1"), desk::Waiting);
        QCOMPARE(ctl<QLineEdit>(w, "Edit6")->text(), QStringLiteral("1"));

        // F4 on the waiting patient: "C" first, nothing when every slot is taken.
        QVERIFY(clickGridRow(0));
        click("Button11");
        drawStroke({QPoint(10, 10), QPoint(50, 50)});
        QVERIFY(pressKey(Qt::Key_F4));
        QVERIFY(QFile::exists(slotFile(first, QLatin1Char('C'))));
        QCOMPARE(grid()->model()->rowCount(), 0);
        click("Button21");
        QVERIFY(clickGridRow(0));
        QVERIFY(pressKey(Qt::Key_Return));
        drawStroke({QPoint(10, 10), QPoint(50, 50)});
        QVERIFY(pressKey(Qt::Key_F1)); // "B"
        QVERIFY(QFile::exists(slotFile(first, QLatin1Char('B'))));
        click("Button13");
        QVERIFY(clickGridRow(0));
        QVERIFY(pressKey(Qt::Key_Return));
        drawStroke({QPoint(10, 10), QPoint(50, 50)});
        const int drawn = darkPixels(canvas()->canvas().image());
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(w->desk().patient(), first);
        QCOMPARE(darkPixels(canvas()->canvas().image()), drawn);
        QCOMPARE(m_told, QStringList{desk::SlotsFull});
        m_told.clear();

        // "انصراف" with the patient on the desk lets go without writing.
        click("Button12");
        QVERIFY(!w->desk().patient());
        QCOMPARE(colourOf("Panel37"), QColor(168, 168, 168));
        QCOMPARE(stored(first, "VISITSHOD1"), desk::Visited);
        QVERIFY(m_told.isEmpty());
    }

    void thumbnailsAndResaving()
    {
        ON_DESK_SCREEN();
        const qint64 key = admit(Me, 1, desk::Visited);
        const QByteArray a = squarePicture(80, 60, QRect(5, 5, 10, 10));
        const QByteArray b = squarePicture(90, 70, QRect(40, 30, 30, 30));
        QFile fa(slotFile(key, QLatin1Char('A'))), fb(m_folder.filePath(QString::number(key) + QStringLiteral("b.jpg")));
        QVERIFY(fa.open(QIODevice::WriteOnly) && fa.write(a) == a.size());
        QVERIFY(fb.open(QIODevice::WriteOnly) && fb.write(b) == b.size());
        fa.close();
        fb.close();
        openDesk();
        click("Button13");
        QVERIFY(!ctl<QLabel>(w, "Image1")->pixmap().isNull());
        QVERIFY(!ctl<QLabel>(w, "Image2")->pixmap().isNull());
        QVERIFY(ctl<QLabel>(w, "Image3")->pixmap().isNull());

        // Re-save buttons do nothing without a patient on the desk; "ويرايش نسخه" is off.
        QVERIFY(!ctl(w, "Button14")->isEnabled());
        QVERIFY(clickGridRow(0));
        QVERIFY(pressKey(Qt::Key_Return));
        click("Button14");
        QVERIFY(ctl(w, "Button15")->isVisible());

        // Slot "B" onto the canvas by a click on its thumbnail; with the re-save buttons
        // shown F1 does nothing.
        click("Image2");
        QCOMPARE(canvas()->canvas().image().size(), QSize(90, 70));
        QVERIFY(pressKey(Qt::Key_F1));
        QVERIFY(!QFile::exists(slotFile(key, QLatin1Char('C'))));
        QCOMPARE(m_told, QStringList{desk::ResaveOpen});
        m_told.clear();

        // "ثبت ويرايش نسخه اول": "A" becomes the drawing, "B" and the status stay.
        click("Button15");
        const auto newA = decodeJpeg(readFile(slotFile(key, QLatin1Char('A'))));
        QVERIFY(newA);
        QCOMPARE(QSize(newA->width, newA->height), QSize(90, 70));
        QCOMPARE(readFile(fb.fileName()), b);
        QCOMPARE(stored(key, "VISITSHOD1"), desk::Visited);
        QVERIFY(!ctl(w, "Button15")->isVisible());
        QVERIFY(!w->desk().patient());

        // Shown again without a patient: the re-save buttons change nothing.
        click("Button14");
        const QByteArray before = readFile(slotFile(key, QLatin1Char('A')));
        click("Button15");
        QCOMPARE(readFile(slotFile(key, QLatin1Char('A'))), before);
        QCOMPARE(m_told, QStringList{desk::NoPatientTaken});
        m_told.clear();

        // A picture that cannot be read: a Persian message, the canvas unchanged.
        QFile broken(m_folder.filePath(QString::number(key) + QStringLiteral("C.JPG")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("no picture") > 0);
        broken.close();
        click("Image3");
        QCOMPARE(m_told, QStringList{desk::PictureNotRead});
        QCOMPARE(canvas()->canvas().image().size(), QSize(90, 70));

        // The test strip shows only where a test folder is set; its Button27 is refused to a
        // doctor and allowed to a manager.
        QVERIFY(!ctl(w, "Panel32")->isVisible());
        Settings::setValue(QStringLiteral("site/deskTestFolder"), m_folder.path() + QStringLiteral("/test/"));
        w->hide();
        openDesk();
        QVERIFY(ctl(w, "Panel32")->isVisible());
        // Opening shows the waiting list: the visited admission is listed again.
        click("Button21");
        QVERIFY(clickGridRow(0));
        click("Button8");
        drawStroke({QPoint(100, 100), QPoint(200, 200)});
        click("Button27");
        QCOMPARE(readFile(slotFile(key, QLatin1Char('A'))), before);
        signIn(Me, QStringLiteral("1"));
        click("Button27");
        QVERIFY(readFile(slotFile(key, QLatin1Char('A'))) != before);
        QCOMPARE(decodeJpeg(readFile(slotFile(key, QLatin1Char('A'))))->width, canvas()->canvas().image().width());
    }

    void announcementsAndMonitor()
    {
        ON_DESK_SCREEN();
        admit(Me, 3);
        admit(Me, 5);
        openDesk();
        click("Button87");
        QVERIFY(clickGridRow(0));
        click("Button23");
        QCOMPARE(colourOf("Edit17", QPalette::Base), QColor(255, 0, 128));
        QCOMPARE(colourOf("Edit18", QPalette::Base), QColor(0, 0, 64));
        QVERIFY(clickGridRow(1));
        click("Button25");
        QCOMPARE(colourOf("Edit17", QPalette::Base), QColor(0, 0, 64));
        QCOMPARE(colourOf("Edit18", QPalette::Base), QColor(100, 236, 233));
        QCOMPARE(ctl<QLineEdit>(w, "Edit21")->text(), QStringLiteral("5"));
        desk::announce(Namesake, QStringLiteral("قلب"), desk::Examining, QStringLiteral("8"));

        // The monitor reloads only at seconds ending in "0", and only while shown.
        TForm111 *monitor = Form111();
        auto *rows = ctl<QTableView>(monitor, "DBGrid1");
        emit Session::instance().clockTicked(QStringLiteral("11:20:40"));
        QCOMPARE(monitor->readings(), 0);
        monitor->openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(monitor));
        QCOMPARE(rows->model()->rowCount(), 0);
        emit Session::instance().clockTicked(QStringLiteral("11:20:41"));
        QCOMPARE(monitor->readings(), 0);
        emit Session::instance().clockTicked(QStringLiteral("11:20:50"));
        QCOMPARE(monitor->readings(), 1);
        QCOMPARE(ctl<QLineEdit>(monitor, "Edit1")->text(), QStringLiteral("11:20:50"));
        QCOMPARE(rows->model()->rowCount(), 2);
        QCOMPARE(cell(rows, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(rows, 1, 0), QStringLiteral("2"));
        QCOMPARE(cell(rows, 0, 1), QStringLiteral("احمدي  علي"));
        QCOMPARE(cell(rows, 0, 3), desk::Calling);
        QCOMPARE(cell(rows, 0, 4), QStringLiteral("5"));
        QCOMPARE(rows->model()->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(15, 142, 130));
        QVERIFY(!rows->model()->index(1, 2).data(Qt::ForegroundRole).isValid());
        saveScreenshot(QStringLiteral("waiting-room-monitor-rows"));
        // The doctor's name and state stand whole in their columns ("پزشک درحال معاينه ...").
        for (int row = 0; row < 2; ++row)
            for (const int column : {1, 3})
                QVERIFY2(QFontMetrics(rows->font()).horizontalAdvance(cell(rows, row, column)) < rows->columnWidth(column),
                         qPrintable(QStringLiteral("%1: %2 of %3 pixels, the grid %4").arg(cell(rows, row, column))
                                        .arg(QFontMetrics(rows->font()).horizontalAdvance(cell(rows, row, column)))
                                        .arg(rows->columnWidth(column)).arg(rows->viewport()->width())));

        // "پاک کردن فهرست" empties the grid.
        QVERIFY(clickReaches(ctl(monitor, "Button1")));
        QCOMPARE(rows->model()->rowCount(), 0);
        monitor->hide();
        emit Session::instance().clockTicked(QStringLiteral("11:21:00"));
        QCOMPARE(monitor->readings(), 2);

        // "بازگشت" with no row left still closes the desk; with a row it deletes it.
        w->activateWindow();
        settle();
        click("Button25");
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PMANITOR\"")).toInt(), 1);
        click("Button88");
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PMANITOR\"")).toInt(), 0);
        QVERIFY(ctl<QLineEdit>(w, "Edit21")->text().isEmpty());
        QVERIFY(Form1()->isVisible()); // leaving ends at the main window
        Form1()->hide(); // the offscreen screen cannot raise the desk over it
        openDesk();
        click("Button88");
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(m_told.isEmpty());
    }
};

TARVAN_TEST(DoctorDeskWindowTest)

#undef ON_DESK_SCREEN

} // namespace doctor_desk_window_test
} // namespace

#include "doctor_desk_window_test.moc"
