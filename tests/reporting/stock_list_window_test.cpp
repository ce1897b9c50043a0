// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/value_lists.h"
#include "catalogue/windows/catalogue_window.h"
#include "db/database.h"
#include "db_fixture.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QStyleOptionButton>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace stock_list_window_test {

using namespace tarvan;
using namespace Qt::StringLiterals;
using tarvan::test::DbFixture;

template <typename T>
T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A left click where the control lies on the window: it reaches whatever is under the
// pointer there, so a control covered by another one fails the test.
bool clickOn(QWidget *control)
{
    QWidget *top = control->window();
    // A radio button answers on its mark and caption only, not on the rest of its row.
    QPoint inside = control->rect().center();
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        inside = radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio).center();
    }
    const QPoint at = control->mapTo(top, inside);
    QWidget *under = top->childAt(at);
    if (!under || (under != control && !control->isAncestorOf(under))) {
        qWarning("%s is covered by %s", qPrintable(control->objectName()),
                 under ? qPrintable(under->objectName()) : "nothing");
        return false;
    }
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(top, at));
    return true;
}

// One item of a group with its own stock in the pharmacy.
void item(const QString &name, const QString &group, int pharmacy)
{
    const qint64 code = test::insertItem(name);
    db::exec(u"UPDATE \"D\" SET \"GROHKA\" = ?, \"SUPDRU\" = ?, \"SUPPLY\" = ? WHERE \"COD1\" = ?"_s,
             {group, pharmacy, pharmacy, code});
}

class StockListWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Session::instance().signIn(u"1"_s, u"Karimi"_s, u"Sara"_s, u"sara"_s, u"1"_s);
        Session::instance().setPharmacyName(u"داروخانه نمونه"_s);
    }
    void cleanup()
    {
        Form70()->close();
        Messages::setHandler({});
    }

    // Every report button with every group and language opens its own stock list, which
    // prints the listed items of that group only.
    void choiceOnThePanelPicksTheTemplate_data() { test::addEngineRows(); }
    void choiceOnThePanelPicksTheTemplate()
    {
        DbFixture fixture(test::engineFromData());
        QStringList told;
        Messages::setHandler([&](const Messages::Request &r) { told << r.text; return true; });
        const QStringList &groups = catalogue::groups(); // drug, cosmetic, equipment
        item(u"ASPIRIN"_s, groups.at(0), 11);
        item(u"ASTRINGENT LOTION"_s, groups.at(1), 12);
        item(u"ASEPTIC GAUZE"_s, groups.at(2), 13);
        item(u"BISACODYL"_s, groups.at(0), 14); // not listed by the search below

        TForm2 window;
        window.resize(1366, 740);
        window.openFromMain();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *name = child<QLineEdit>(window, "Edit1");
        QVERIFY(clickOn(name));
        QTest::keyClicks(window.focusWidget(), u"AS"_s);
        QCOMPARE(window.itemModel()->rowCount(), 3);

        QVERIFY(clickOn(child<QPushButton>(window, "Button16")));
        QWidget *panel = window.findChild<QWidget *>(u"Panel4"_s);
        QVERIFY(panel && panel->isVisible());

        struct Button {
            const char *name;
            QString letter;
        };
        struct Group {
            const char *radio;
            QString suffix;
            QStringList items;
        };
        const QList<Button> buttons{{"Button18", u"A"_s}, {"Button21", u"B"_s}, {"Button19", u"C"_s},
                                    {"Button20", u"D"_s}};
        const QList<Group> choices{
            {"RadioButton4", QString(), {u"ASPIRIN"_s, u"ASTRINGENT LOTION"_s, u"ASEPTIC GAUZE"_s}},
            {"RadioButton1", u"D"_s, {u"ASPIRIN"_s}},
            {"RadioButton2", u"T"_s, {u"ASEPTIC GAUZE"_s}},
            {"RadioButton3", u"L"_s, {u"ASTRINGENT LOTION"_s}},
        };
        const QList<QPair<const char *, QString>> languages{{"RadioButton5", u"-EN1"_s}, {"RadioButton6", u"-F1"_s}};
        const QStringList everyItem{u"ASPIRIN"_s, u"ASTRINGENT LOTION"_s, u"ASEPTIC GAUZE"_s, u"BISACODYL"_s};

        int shown = 0;
        for (const auto &[language, languageSuffix] : languages) {
            QVERIFY(clickOn(child<QRadioButton>(*panel, language)));
            for (const Group &group : choices) {
                QVERIFY(clickOn(child<QRadioButton>(*panel, group.radio)));
                QVERIFY(child<QRadioButton>(*panel, group.radio)->isChecked());
                for (const Button &button : buttons) {
                    const QString expected = u"D\\"_s + button.letter + group.suffix + languageSuffix;
                    QVERIFY2(clickOn(child<QPushButton>(*panel, button.name)), button.name);
                    QVERIFY2(told.isEmpty(), qPrintable(told.join(u"; "_s)));
                    const auto &report = Form70()->currentReport();
                    QVERIFY2(report.has_value(), qPrintable(expected));
                    QCOMPARE(report->templateName, expected);
                    for (const QString &n : everyItem)
                        QVERIFY2(report->html.contains(n) == group.items.contains(n),
                                 qPrintable(expected + u" "_s + n));
                    // The header row names the group the user chose.
                    QVERIFY(report->html.contains(child<QRadioButton>(*panel, group.radio)->text()));
                    const bool persian = languageSuffix == u"-F1"_s;
                    QVERIFY2(report->html.contains(u"موجودي داروخانه"_s) == persian, qPrintable(expected));
                    QVERIFY2(report->html.contains(u"<th>Pharmacy</th>"_s) == !persian, qPrintable(expected));
                    Form70()->close();
                    window.activateWindow();
                    ++shown;
                }
            }
        }
        QCOMPARE(shown, 32);
        QCOMPARE(db::scalar(u"SELECT COUNT(*) FROM \"DPRIN1\""_s).toInt(), 1);

        // The Persian drug list of the pharmacy and sub-pharmacies, as printed.
        QVERIFY(clickOn(child<QRadioButton>(*panel, "RadioButton1")));
        QVERIFY(clickOn(child<QPushButton>(*panel, "Button19")));
        const auto &report = Form70()->currentReport();
        QVERIFY(report.has_value());
        QCOMPARE(report->templateName, u"D\\CD-F1"_s);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"CD-F1.pdf"_s);
        QVERIFY(reporting::writeReportPdf(*report, pdf));
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext is not installed");
        const QString text = test::programOutput(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY2(text.contains(u"ASPIRIN"_s), qPrintable(text));
        QVERIFY(!text.contains(u"GAUZE"_s));
    }
};

TARVAN_TEST(StockListWindowTest)

} // namespace stock_list_window_test
} // namespace

#include "stock_list_window_test.moc"
