// SPDX-License-Identifier: GPL-3.0-or-later
// The referral letters by keys and clicks: opened by the reception's "E" with the selected
// admission, letters registered from the pick lists, searched, corrected and deleted, and the
// referral report printed through the report viewer.
#include "app/windows/openers.h"
#include "clinic/admission_registration.h"
#include "clinic/clinic_staff.h"
#include "clinic/referral_letters.h"
#include "clinic/windows/reception_window.h"
#include "clinic/windows/referral_window.h"
#include "clinic_window_support.h"
#include "db_fixture.h"
#include "geometry_check.h"
#include "reception_fixture.h"
#include "reporting/report_template.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/report_output.h"
#include "screen_driver.h"
#include "shell/session.h"
#include "shell/windows/window_fit.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "window_steps.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace referral_window_test {

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::test;
using namespace tarvan::test::reception;
using namespace tarvan::test::clinic_windows;

const QDateTime Now(QDate(2024, 3, 5), QTime(10, 20, 30)); // 1402/12/15
const QString Kind = QStringLiteral(u"معرفي به متخصص");
const QString Centre = QStringLiteral(u"بيمارستان امام");
const QString Specialty = QStringLiteral(u"قلب و عروق");

#define ON_REFERRAL_SCREEN() ON_CLINIC_SCREEN("ReferralWindowTest")

QString text(QWidget *w, const char *name)
{
    return ctl<QLineEdit>(w, name)->text();
}

qint64 letters()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PZ4\"")).toLongLong();
}

class ReferralWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<ScriptedMessages> m_messages;
    TForm97 *w = nullptr;
    TForm104 *r = nullptr;

    void openReception()
    {
        w->openFromMain();
        QVERIFY(QTest::qWaitForWindowActive(w));
        settle();
    }

    // The reception's "E", with the referral window active afterwards.
    void openReferral()
    {
        QVERIFY(clickReaches(ctl(w, "Button25")));
        QVERIFY(QTest::qWaitForWindowActive(r));
        settle();
    }

    // Types a date into a masked box from its start.
    void typeDate(const char *box, const QString &digits)
    {
        QVERIFY(clickReaches(ctl(r, box)));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(pressKey(Qt::Key_Backspace));
        QVERIFY(pressKey(Qt::Key_Home));
        QVERIFY(typeText(digits));
    }

    void pickAll()
    {
        QVERIFY(clickRow(ctl<QTableView>(r, "DBGrid1"), 0));
        QVERIFY(clickRow(ctl<QTableView>(r, "DBGrid2"), 0, true));
        QVERIFY(clickRow(ctl<QTableView>(r, "DBGrid3"), 0));
    }

private slots:
    void initTestCase() { test::useClinicWindows(); }

    void init()
    {
        m_db = std::make_unique<DbFixture>();
        m_messages = std::make_unique<ScriptedMessages>();
        test::fixNow(Now);
        test::signInUser(QStringLiteral(u"احمدي"), QStringLiteral(u"علي"), QStringLiteral("ali"), QStringLiteral("1"));
        Session::instance().setPharmacyName(QStringLiteral(u"درمانگاه نمونه"));
        savePickRow(PickList::Kinds, {0, Kind});
        savePickRow(PickList::Centres, {0, Centre});
        savePickRow(PickList::Specialties, {0, Specialty});
        w = new TForm97;
        w->resize(1340, 720);
        r = Form104();
    }

    void cleanup()
    {
        if (r->isVisible())
            r->Button1Click();
        Form70()->close();
        deleteWindowParts(w);
        delete w;
        w = nullptr;
        Session::instance().resetLogin();
        test::releaseNow();
        m_messages.reset();
        m_db.reset();
    }

    void openedByEWithTheSelectedAdmission()
    {
        ON_REFERRAL_SCREEN();
        registered(entryFor(DoctorA));
        openReception();
        QVERIFY(pressKey(Qt::Key_F1)); // a refused registration lists the day
        QCOMPARE(text(w, "Edit26"), QStringLiteral("1"));
        openReferral();
        QVERIFY(!w->isEnabled());
        QCOMPARE(text(r, "Edit1"), QStringLiteral("0012345678"));
        QCOMPARE(text(r, "Edit2"), QStringLiteral("778899"));
        QCOMPARE(text(r, "Edit3"), QStringLiteral(u"سارا"));
        QCOMPARE(text(r, "Edit4"), QStringLiteral(u"محمدي"));
        QCOMPARE(text(r, "Edit5"), QStringLiteral(u"همسر"));
        QCOMPARE(text(r, "Edit11"), PlanName);
        QCOMPARE(text(r, "Edit6"), QStringLiteral("1"));
        QCOMPARE(text(r, "Edit7"), DoctorA.first);
        QCOMPARE(text(r, "Edit8"), DoctorA.last);
        QCOMPARE(text(r, "Edit9"), DoctorA.specialty);
        QCOMPARE(text(r, "Edit12"), Operator1);
        QCOMPARE(text(r, "Edit16"), QStringLiteral("0"));
        QCOMPARE(ctl<QTableView>(r, "DBGrid1")->model()->rowCount(), 1);
        QVERIFY(!r->letterListOpen());
        // Maximised, the window manager keeps its frame inside the work area (the journey checks
        // that on a desktop with a task bar); its layout must fit there.
        QVERIFY(r->isMaximized());
        QVERIFY2(r->screen()->availableGeometry().contains(r->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 min %5").arg(r->frameGeometry().x()).arg(r->frameGeometry().y())
                                .arg(r->frameGeometry().width()).arg(r->frameGeometry().height())
                                .arg(r->minimumSizeHint().height())));
        const QSize least = r->minimumSizeHint().expandedTo(r->minimumSize());
        QVERIFY(least.width() <= usableScreenArea().width()
                && least.height() <= usableScreenArea().height() - windows::FrameAllowance);
        saveScreenshot(QStringLiteral("clinic-referral"));

        // Typed and picked boxes stay for the next opening; with nothing listed nothing is copied.
        QVERIFY(clickReaches(ctl(r, "Edit10")));
        QVERIFY(typeText(QStringLiteral(u"دکتر نوري")));
        pickAll();
        QVERIFY(clickReaches(ctl(r, "Button10")));
        QVERIFY(typeText(QStringLiteral(u"فوري")));
        ctl<QLineEdit>(r, "Edit3")->setText(QStringLiteral(u"نام قبلي"));
        QVERIFY(clickReaches(ctl(r, "Button1")));
        QVERIFY(!r->isVisible());
        QVERIFY(w->isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(clickReaches(ctl(w, "MaskEdit3")));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("14021201")));
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(text(w, "Edit26"), QStringLiteral("0"));
        openReferral();
        QCOMPARE(text(r, "Edit3"), QStringLiteral(u"نام قبلي"));
        QCOMPARE(text(r, "Edit10"), QStringLiteral(u"دکتر نوري"));
        QCOMPARE(text(r, "Edit15"), Kind);
        QCOMPARE(text(r, "Edit14"), Centre);
        QCOMPARE(text(r, "Edit13"), Specialty);
        QCOMPARE(ctl<QPlainTextEdit>(r, "Memo1")->toPlainText(), QStringLiteral(u"فوري"));
    }

    void registerSearchCorrectAndDelete()
    {
        ON_REFERRAL_SCREEN();
        registered(entryFor(DoctorA));
        openReception();
        // F1 on an empty strip registers nothing, says why, and lists the day.
        QVERIFY(pressKey(Qt::Key_F1));
        QCOMPARE(m_messages->told, QStringList{registration_texts::NoPlanChosen});
        m_messages->told.clear();
        openReferral();
        // Without a kind nothing is registered, and the message says where the kind comes from.
        QVERIFY(clickReaches(ctl(r, "Button6")));
        QCOMPARE(letters(), 0);
        QCOMPARE(m_messages->told, QStringList{referral_texts::KindMissing});
        m_messages->told.clear();
        QCOMPARE(text(r, "Edit3"), QStringLiteral(u"سارا"));
        // Enter walks the boxes.
        QVERIFY(clickReaches(ctl(r, "Edit5")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(QApplication::focusWidget(), ctl(r, "Edit16"));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("12a")));
        pickAll();
        QVERIFY(clickReaches(ctl(r, "Button6")));
        QCOMPARE(m_messages->told, QStringList{referral_texts::AgeNotWhole});
        QCOMPARE(letters(), 0);
        QVERIFY(clickReaches(ctl(r, "Edit16")));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(typeText(QStringLiteral("34")));
        QVERIFY(clickReaches(ctl(r, "Button6")));
        QCOMPARE(letters(), 1);
        auto *list = ctl<QTableView>(r, "DBGrid4");
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(r->letterListOpen());
        for (const char *box : {"Edit1", "Edit2", "Edit3", "Edit13", "Edit14", "Edit15", "Edit16"})
            QVERIFY2(text(r, box).isEmpty(), box);
        const QString stored = db::scalar(QStringLiteral("SELECT \"TRIKHA\" FROM \"PZ4\"")).toString();
        QCOMPARE(stored, QStringLiteral("1402/12/15"));

        // Searches: both date boxes empty list nothing; equal dates list that day.
        QVERIFY(clickReaches(ctl(r, "Button3")));
        QCOMPARE(list->model()->rowCount(), 0);
        typeDate("MaskEdit2", QStringLiteral("14021215"));
        typeDate("MaskEdit1", QStringLiteral("14021215"));
        QVERIFY(clickReaches(ctl(r, "Button3")));
        QCOMPARE(list->model()->rowCount(), 1);
        QVERIFY(clickReaches(ctl(r, "Edit2")));
        QVERIFY(typeText(QStringLiteral("7788")));
        QVERIFY(clickReaches(ctl(r, "Button3")));
        QCOMPARE(list->model()->rowCount(), 0); // the booklet number must match exactly
        QVERIFY(clickReaches(ctl(r, "Edit2")));
        QVERIFY(pressKey(Qt::Key_End));
        QVERIFY(typeText(QStringLiteral("99")));
        QVERIFY(clickReaches(ctl(r, "Button3")));
        QCOMPARE(list->model()->rowCount(), 1);

        // A partial date is refused and the editor stays; a whole one moves the letter.
        QVERIFY(clickReaches(ctl(r, "Button11")));
        QCOMPARE(QApplication::focusWidget(), ctl(r, "MaskEdit3"));
        QVERIFY(pressKey(Qt::Key_A, Qt::ControlModifier));
        QVERIFY(pressKey(Qt::Key_Backspace));
        QVERIFY(pressKey(Qt::Key_Home));
        QVERIFY(typeText(QStringLiteral("140212")));
        QVERIFY(pressKey(Qt::Key_Return));
        QCOMPARE(m_messages->told.last(), referral_texts::DateNotValid);
        QVERIFY(!ctl(r, "MaskEdit3")->isHidden());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TRIKHA\" FROM \"PZ4\"")).toString(), stored);
        QVERIFY(typeText(QStringLiteral("20")));
        QVERIFY(clickReaches(ctl(r, "DBMemo1")));
        QVERIFY(typeText(QStringLiteral(u"پيگيري")));
        QVERIFY(pressKey(Qt::Key_Return));
        QVERIFY(ctl(r, "MaskEdit3")->isHidden());
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TRIKHA\" FROM \"PZ4\"")).toString(), QStringLiteral("1402/12/20"));
        typeDate("MaskEdit2", QStringLiteral("14021220"));
        typeDate("MaskEdit1", QStringLiteral("14021220"));
        QVERIFY(clickReaches(ctl(r, "Button3")));
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(cell(list, 0, 19), QStringLiteral(u"پيگيري"));

        // "خير" keeps the letter, "بله" deletes it.
        m_messages->answer = false;
        QVERIFY(clickReaches(ctl(r, "Button7")));
        QCOMPARE(m_messages->asked.last(), QStringLiteral(u"آيا براي حذف مطمئن هستيد؟"));
        QCOMPARE(letters(), 1);
        m_messages->answer = true;
        QVERIFY(clickReaches(ctl(r, "Button7")));
        QCOMPARE(letters(), 0);
        QCOMPARE(list->model()->rowCount(), 0);
        const int asked = m_messages->asked.size();
        QVERIFY(clickReaches(ctl(r, "Button7"))); // nothing listed: no question
        QCOMPARE(m_messages->asked.size(), asked);
    }

    void printTheReport()
    {
        ON_REFERRAL_SCREEN();
        openReception();
        openReferral();
        pickAll();
        QVERIFY(clickReaches(ctl(r, "Edit3")));
        QVERIFY(typeText(QStringLiteral(u"پريسا")));
        QVERIFY(clickReaches(ctl(r, "Edit2")));
        QVERIFY(typeText(QStringLiteral("445566")));
        QVERIFY(clickReaches(ctl(r, "Button6")));
        QCOMPARE(letters(), 1);
        QVERIFY(clickReaches(ctl(r, "Button4")));
        QVERIFY(!ctl(r, "Panel1")->isHidden());
        QVERIFY(m_messages->told.contains(referral_texts::LetterSaved));
        // The to-date first, then the from-date, each said and given the keyboard, before
        // anything is written or shown.
        m_messages->told.clear();
        QVERIFY(clickReaches(ctl(r, "Button8")));
        QCOMPARE(m_messages->told, QStringList{referral_texts::ReportToMissing});
        QCOMPARE(QApplication::focusWidget(), ctl(r, "MaskEdit1"));
        typeDate("MaskEdit1", QStringLiteral("14021215"));
        QVERIFY(clickReaches(ctl(r, "Button8")));
        QCOMPARE(m_messages->told, (QStringList{referral_texts::ReportToMissing, referral_texts::ReportFromMissing}));
        QCOMPARE(QApplication::focusWidget(), ctl(r, "MaskEdit2"));
        m_messages->told.clear();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PZPRIN1\"")).toInt(), 0);
        QVERIFY(!Form70()->isVisible());
        typeDate("MaskEdit2", QStringLiteral("14021201"));

        const QList<std::pair<const char *, QString>> choices{
            {nullptr, QStringLiteral("P\\DARNANGH3")},
            {"RadioButton1", QStringLiteral("P\\DARNANGH5")},
            {"RadioButton2", QStringLiteral("P\\DARNANGH6")}};
        std::optional<reporting::RenderedReport> general;
        for (const auto &[choice, templateName] : choices) {
            if (choice)
                QVERIFY(clickReaches(ctl(r, choice)));
            QVERIFY(clickReaches(ctl(r, "Button8")));
            QVERIFY2(m_messages->told.isEmpty(), qPrintable(m_messages->told.join(QLatin1Char('|'))));
            const auto &report = Form70()->currentReport();
            QVERIFY(report.has_value());
            QCOMPARE(report->templateName, templateName);
            if (!general)
                general = *report;
            QVERIFY(text(r, "Edit17").isEmpty());
            QVERIFY(!ctl<QRadioButton>(r, "RadioButton1")->isChecked());
            QVERIFY(!ctl<QRadioButton>(r, "RadioButton2")->isChecked());
            Form70()->close();
            r->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(r));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"PZPRIN1\"")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TAREKH1\" FROM \"PZPRIN1\" WHERE \"OPRATO\" = ?"),
                            {Session::instance().operatorKey()})
                     .toString(),
                 QStringLiteral("1402/12/01"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("referrals.pdf"));
        QVERIFY(reporting::writeReportPdf(*general, pdf));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext is needed");
        const QString printed = programOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString &expected : {QStringLiteral("1402/12/01"), QStringLiteral("1402/12/15"), QStringLiteral("445566")})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + printed));
    }
};

TARVAN_TEST(ReferralWindowTest)

#undef ON_REFERRAL_SCREEN

} // namespace referral_window_test
} // namespace

#include "referral_window_test.moc"
