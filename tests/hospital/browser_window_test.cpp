// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice browser of the shown hospital window by real keys and clicks: opening it with
// F5, the filter typed, the ward list left by a click, the sum, review and its return, an
// edit saved with F1, a deletion after its question, and F1 before anything was loaded.
#include "db/database.h"
#include "db_fixture.h"
#include "hospital/hospital_markers.h"
#include "hospital/name_lists.h"
#include "hospital/sheet_changes.h"
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/sheet_messages.h"
#include "reporting/windows/prescription_report_window.h"
#include "screen_driver.h"
#include "sheet_fixture.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/management_window.h"
#include "app/windows/openers.h"
#include "test_registry.h"
#include "window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace browser_window_test {

using namespace tarvan;
using namespace tarvan::test::sheets;

class HospitalBrowserWindowTest : public test::HospitalWindowDriver
{
    Q_OBJECT

    qint64 m_stay = 0;
    qint64 m_alpha = 0;
    QList<qint64> m_sheets;

private slots:
    void initTestCase()
    {
        startSession(QTime(10, 15, 0));
        hospital::addName(hospital::NameList::Wards, Ward);
        hospital::addName(hospital::NameList::Wards, QStringLiteral(u"بخش داخلي"));
        m_stay = openStay();
        m_alpha = item(QStringLiteral("Alpha"), {{"DR2", 50}, {"DRTOTA", 50}, {"SUPPLY", 50}});
        // Three sheets today, one with a quote in the family name; one registered earlier.
        const QString today = Session::instance().persianDate();
        for (const QString &date : {today, today, today, QStringLiteral("1403/01/05")}) {
            addSheetLine(line(m_alpha, "5", m_stay, QStringLiteral(u"داروخانه فرعي2")));
            SheetPostRequest r = request(m_stay);
            r.operatorKey = QStringLiteral("Karimi Sara");
            r.date = date;
            m_sheets << postHospitalSheet(r).number;
        }
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"NK\" = ?, \"P\" = '1207' WHERE \"NUMFA\" = ?"),
                 {QStringLiteral("O'Neil"), m_sheets.at(1)});
    }

    void init() { showHospitalWindow(); }

    void cleanup()
    {
        // Back to the entry screen whatever the test left.
        if (shown("Button14"))
            control<QPushButton>("Button14")->click();
        if (!control("Panel8")->isHidden())
            control<QPushButton>("Button10")->click();
        Form38()->hide();
    }

    // F1 at first show, with working lines and an edit copy left by a crash, writes nothing.
    void firstF1WritesNothing()
    {
        for (const char *table : {"hospital_AA", "hospital_AAA"})
            db::exec(QStringLiteral("INSERT INTO %1 (\"OPRATO\", \"RADEF\", \"COD1\", \"NAMBER\", \"ANTGAL\") "
                                    "VALUES ('Karimi Sara', 1, ?, 3, ?)")
                         .arg(db::quoted(QLatin1String(table))),
                     {m_alpha, QStringLiteral(u"داروخانه فرعي2")});
        const QVariant before = itemValue(m_alpha, "DR2");
        press(Qt::Key_F1);
        QCOMPARE(itemValue(m_alpha, "DR2"), before);
        QCOMPARE(count("AA2"), qint64(4));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"VRAISH\" = ?"), {QStringLiteral(u"ويرايش")})
                     .toLongLong(),
                 0LL);
        db::exec(QStringLiteral("DELETE FROM \"hospital_AAA\""));
        db::exec(QStringLiteral("DELETE FROM \"hospital_AA\""));
    }

    // F5 opens today's open sheets; the filter narrows as typed; a quote finds only itself;
    // the ward list left by a click takes its highlighted ward; the sum and its box.
    void browse()
    {
        press(Qt::Key_F5);
        QVERIFY(shown("Panel8"));
        QCOMPARE(focus(), control("Edit15"));
        QCOMPARE(listed(), 3);
        QCOMPARE(text("Edit23"), QStringLiteral("3"));
        QVERIFY(test::reachable(control("DBGrid3")));
        // Enter walks the filter boxes and comes back to the file number.
        const char *walk[] = {"Edit14", "MaskEdit8", "MaskEdit9", "Edit13", "MaskEdit41", "MaskEdit39", "MaskEdit40",
                              "ComboBox10", "ComboBox9", "ComboBox11", "ComboBox14", "MaskEdit37", "MaskEdit38",
                              "MaskEdit14", "MaskEdit2", "Edit15"};
        for (const char *name : walk) {
            press(Qt::Key_Return);
            QVERIFY2(focus() == control(name) || focus()->parentWidget() == control(name), name);
        }
        QCOMPARE(listed(), 3);
        type(QStringLiteral("120"));
        QCOMPARE(listed(), 3); // 120 and 1207
        type(QStringLiteral("7"));
        QCOMPARE(listed(), 1);
        control<QLineEdit>("Edit15")->clear();
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("Edit14"));
        type(QStringLiteral("O'"));
        QCOMPARE(listed(), 1);
        type(QStringLiteral("x"));
        QCOMPARE(listed(), 0);
        QVERIFY(m_told.isEmpty());
        control<QLineEdit>("Edit14")->clear();

        // The ward list: F4, the second ward highlighted, a click elsewhere takes it.
        press(Qt::Key_F4);
        QVERIFY(shown("DBGrid26"));
        press(Qt::Key_Down);
        QVERIFY(test::clickAt(control("Edit15")));
        QTRY_VERIFY(!shown("DBGrid26"));
        QCOMPARE(text("Edit13"), QStringLiteral(u"بخش داخلي"));
        QCOMPARE(listed(), 0);
        control<QLineEdit>("Edit13")->clear();
        QCOMPARE(listed(), 3);

        // The sum, then leaving its box empties it and the count.
        press(Qt::Key_F11);
        QCOMPARE(text("Edit159"), QStringLiteral("6000"));
        QCOMPARE(focus(), control("Edit159"));
        QVERIFY(test::clickAt(control("Edit15")));
        QCOMPARE(text("Edit159"), QString());
        QCOMPARE(text("Edit23"), QString());
    }

    // "S" sorts until the next keystroke; leaving the from-date completes the day; the
    // prescription-number box keeps narrowing after a new opening.
    void sortRangeAndKeptBoxes()
    {
        press(Qt::Key_F5);
        QCOMPARE(listed(), 3);
        const auto firstShown = [this] { return control<QAbstractItemView>("DBGrid3")->model()->index(0, 0).data().toString(); };
        QCOMPARE(firstShown(), QString::number(m_sheets.at(0)));
        control<QPushButton>("Button100")->click(); // a button that takes no focus
        QCOMPARE(firstShown(), QString::number(m_sheets.at(1))); // O'Neil before the Persian names
        type(QStringLiteral("1"));
        QCOMPARE(firstShown(), QString::number(m_sheets.at(0)));
        control<QLineEdit>("Edit15")->clear();

        QVERIFY(test::clickAt(control("MaskEdit37")));
        press(Qt::Key_Home);
        type(QStringLiteral("14031210"));
        press(Qt::Key_Return);
        QCOMPARE(focus(), control("MaskEdit38"));
        QCOMPARE(text("MaskEdit38"), QStringLiteral("1403/12/10"));
        QCOMPARE(text("MaskEdit14"), QStringLiteral("00:00:00"));
        QCOMPARE(text("MaskEdit2"), QStringLiteral("23:59:59"));
        QCOMPARE(listed(), 3);

        // Shift+Tab from the file number: the sheet row, then the prescription number.
        QVERIFY(test::clickAt(control("Edit15")));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focus(), control("Edit164"));
        type(QString::number(m_sheets.at(1)));
        QCOMPARE(listed(), 1);
        press(Qt::Key_F9);
        QVERIFY(control("Panel8")->isHidden());
        press(Qt::Key_F5);
        QCOMPARE(text("Edit164"), QString::number(m_sheets.at(1)));
        QCOMPARE(text("MaskEdit37"), QStringLiteral("//"));
        QCOMPARE(listed(), 1);
        control<QLineEdit>("Edit164")->clear();
        QCOMPARE(listed(), 3);
    }

    // Review shows the sheet's lines and posts nothing; F9 removes them and leaves F3 and F7 off.
    void review()
    {
        press(Qt::Key_F5);
        clickRow(QString::number(m_sheets.at(0)));
        press(Qt::Key_F8);
        QVERIFY(control("Panel8")->isHidden());
        QVERIFY(shown("Button14"));
        QCOMPARE(control<QAbstractItemView>("DBGrid2")->model()->rowCount(), 1);
        QCOMPARE(control<QComboBox>("ComboBox8")->currentText(), QStringLiteral(u"داروخانه فرعي2"));
        QCOMPARE(count("hospital_AA"), 1LL);
        press(Qt::Key_F9);
        QVERIFY(shown("Panel8"));
        QCOMPARE(count("hospital_AA"), 0LL);
        QVERIFY(!control("Button11")->isEnabled());
        QVERIFY(!control("Button15")->isEnabled());
    }

    // A return sheet listed by its kind and reviewed: its totals stay the stored amounts,
    // with the return mark beside them; F9 back to the list takes the mark away.
    void reviewOfAReturn()
    {
        const qint64 returned = m_sheets.at(1);
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"MARJOO\" = ? WHERE \"NUMFA\" = ?"),
                 {QString::fromUtf8(hospital::markers::Return), returned});
        const QString payable = db::scalar(QStringLiteral("SELECT \"GHABEL\" FROM \"AA2\" WHERE \"NUMFA\" = ?"), {returned})
                                    .toString();
        press(Qt::Key_F5);
        auto *kind = control<QComboBox>("ComboBox11");
        QVERIFY(test::clickAt(kind->lineEdit()));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QString::fromUtf8(hospital::markers::Return));
        QTRY_COMPARE(listed(), 1);
        clickRow(QString::number(returned));
        press(Qt::Key_F8);
        QVERIFY(shown("Button14"));
        QVERIFY(shown("LabelReturnTotals"));
        QVERIFY(!payable.isEmpty());
        QCOMPARE(text("Edit17"), payable);
        press(Qt::Key_F9);
        QVERIFY(shown("Panel8"));
        QVERIFY(!shown("LabelReturnTotals"));
        kind->setEditText(QString::fromUtf8(hospital::markers::Normal));
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"MARJOO\" = ? WHERE \"NUMFA\" = ?"),
                 {QString::fromUtf8(hospital::markers::Normal), returned});
    }

    // F7 loads the sheet, its notes are emptied, F1 saves it stamped; F3 then deletes
    // another after its question, which Esc first declines.
    void editAndDelete()
    {
        press(Qt::Key_F5);
        const qint64 edited = m_sheets.at(0);
        clickRow(QString::number(edited));
        QCOMPARE(text("DBEdit75"), QString::number(edited));
        QVERIFY(control("Button15")->isEnabled());
        press(Qt::Key_F7);
        QVERIFY(control("Panel8")->isHidden());
        QVERIFY(shown("Button12"));
        QVERIFY(shown("Panel2Edit"));
        QCOMPARE(text("Edit163"), QString::number(edited));
        QCOMPARE(count("hospital_AAA"), 1LL);
        QVERIFY(test::clickAt(control("Memo1")));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        press(Qt::Key_F1);
        QTRY_VERIFY(shown("Panel8"));
        QCOMPARE(m_told, QStringList{hospital::change_texts::Saved.arg(edited)});
        m_told.clear();
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"VRAISH\" FROM \"AA2\" WHERE \"NUMFA\" = ?"), {edited}).toString(),
                 QStringLiteral(u"ويرايش"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TOZHAT\" FROM \"AA2\" WHERE \"NUMFA\" = ?"), {edited}).toString(), QString());
        QCOMPARE(count("hospital_AA") + count("hospital_AAA"), 0LL);
        QCOMPARE(number(itemValue(m_alpha, "DR2")), QStringLiteral("30"));

        const qint64 deleted = m_sheets.at(2);
        // A return sheet among today's: the list after the deletion keeps to the kind shown.
        const qint64 returned = m_sheets.at(1);
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"MARJOO\" = ? WHERE \"NUMFA\" = ?"),
                 {QString::fromUtf8(hospital::markers::Return), returned});
        clickRow(QString::number(deleted));
        press(Qt::Key_F3);
        QTRY_VERIFY(Form45()->isVisible());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!Form45()->isVisible());
        QCOMPARE(count("ZAA2"), 0LL);
        QCOMPARE(focus(), control("Button10"));
        clickRow(QString::number(deleted));
        press(Qt::Key_F3);
        QTRY_VERIFY(Form45()->isVisible());
        QVERIFY(test::clickAt(Form45()->findChild<QPushButton *>(QStringLiteral("BitBtn2"))));
        QTRY_COMPARE(count("ZAA2"), 1LL);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"NUMFA\" = ?"), {deleted}).toLongLong(), 0LL);
        QCOMPARE(number(itemValue(m_alpha, "DR2")), QStringLiteral("35"));
        QCOMPARE(m_told, QStringList{hospital::change_texts::Deleted.arg(deleted)});
        QCOMPARE(text("Edit116"), QString::fromUtf8(hospital::markers::Normal));
        for (int r = 0; r < listed(); ++r)
            QVERIFY(control<QAbstractItemView>("DBGrid3")->model()->index(r, 0).data().toString() != QString::number(returned));
        db::exec(QStringLiteral("UPDATE \"AA2\" SET \"MARJOO\" = ? WHERE \"NUMFA\" = ?"),
                 {QString::fromUtf8(hospital::markers::Normal), returned});
        QCOMPARE(focus(), control("Edit15"));

        // The management window's audit "A" lists the deleted sheet with its deleter.
        TForm54 management;
        management.openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(&management));
        for (const char *name : {"Button16", "Button18"})
            QVERIFY(test::clickAt(management.findChild<QPushButton *>(QLatin1String(name))));
        const auto &report = Form69()->currentReport();
        QVERIFY(report.has_value());
        QCOMPARE(report->templateName, QStringLiteral("Z\\ZAA2"));
        QVERIFY(report->html.contains(QStringLiteral("<td>\u2068%1\u2069</td>").arg(deleted)));
        QVERIFY(report->html.contains(QStringLiteral("Karimi Sara")));
        Form69()->hide();
    }
};

TARVAN_TEST(HospitalBrowserWindowTest)

} // namespace browser_window_test
} // namespace

#include "browser_window_test.moc"
