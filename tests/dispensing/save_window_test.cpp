// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_helpers.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/stock_document_posting.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "insurers/coverage_decision.h"
#include "dispensing/prescription_save.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/saving/negative_payable_dialog.h"
#include "dispensing/windows/saving/all_lines_uninsured_dialog.h"
#include "dispensing/windows/saving/prescription_saving.h"
#include "dispensing/windows/lines/line_entry.h"
#include "shell/messages.h"
#include "test_registry.h"
#include "ui_all_lines_uninsured_dialog.h"
#include "ui_negative_payable_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace save_window_test {

using namespace tarvan;
using namespace tarvan::dispensing;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("SMITH JOHN");

QString plan() { return coverage_texts::ArmedForcesPlans.at(0); }

qint64 stockedItem(const QString &name)
{
    return test::stockedItem(name, {.pharmacy = 10});
}

void addLine(int radef, qint64 item, const QString &quantity, const QString &articl = QStringLiteral("-"))
{
    db::exec(QStringLiteral("INSERT INTO \"C\" (\"RADEF\", \"COD1\", \"NAME1\", \"NAMBER\", \"SALE\", \"SALTOT\", \"ARTICL\", "
                            "\"NOEFRO\", \"OPRATO\") VALUES (?, ?, 'ITEM', ?, 1000, 2000, ?, ?, ?)"),
             {radef, item, quantity, articl, plan(), Operator});
}

QString pharmacy(qint64 item)
{
    return db::StockDocumentPosting().counters(item).value(QStringLiteral("SUPDRU")).toDisplayString();
}

class SaveWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_window;
    QStringList m_told;

    TForm29 *w() { return m_window.get(); }
    template<typename T = QLineEdit>
    T *box(const char *name)
    {
        T *found = w()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString text(const char *name)
    {
        if (auto *c = w()->findChild<QComboBox *>(QLatin1String(name)))
            return c->currentText();
        return box(name)->text();
    }
    void set(const char *name, const QString &value)
    {
        if (auto *c = w()->findChild<QComboBox *>(QLatin1String(name)))
            c->setEditText(value);
        else
            box(name)->setText(value);
    }
    PrescriptionSaving *part() { return w()->part<PrescriptionSaving>(); }

    // A prescription on screen: header and totals as the header and totals parts leave them.
    void fillHeader(const QString &payable = QStringLiteral("45000"))
    {
        set("Edit8", Operator);
        set("Edit12", QStringLiteral("1403/12/05"));
        set("Edit11", QStringLiteral("09:30:05"));
        set("Edit146", QStringLiteral("14031205"));
        set("Edit47", plan());
        set("Edit9", QStringLiteral("ALI"));
        set("Edit54", QStringLiteral("REZAEI"));
        set("MaskEdit18", QStringLiteral("0012345679"));
        set("MaskEdit20", QStringLiteral("12345"));
        set("MaskEdit33", QStringLiteral("14031204"));
        set("MaskEdit22", QStringLiteral("1403/12/04"));
        set("MaskEdit13", payable);
        set("Edit68", QStringLiteral("4000"));
    }

private slots:
    void initTestCase()
    {
        Messages::setHandler([this](const Messages::Request &r) { m_told << r.text; return true; });
    }

    void init()
    {
        m_told.clear();
        m_db = std::make_unique<DbFixture>();
        m_window = std::make_unique<TForm29>();
        m_window->show();
    }

    void cleanup()
    {
        Form106()->hide();
        Form85()->hide();
        test::deleteWindowParts(m_window.get());
        m_window.reset();
        m_db.reset();
    }

    void negativePayableIsRefusedByTheNotice()
    {
        const qint64 a = stockedItem(QStringLiteral("A"));
        addLine(1, a, QStringLiteral("2"));
        fillHeader(QStringLiteral("-1"));
        part()->saveNew();
        QVERIFY(Form106()->isVisible());
        QCOMPARE(Form106()->ui()->Label1->text(), save_texts::NegativePayable);
        QVERIFY(!w()->isEnabled());
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 0);
        QCOMPARE(pharmacy(a), QStringLiteral("10"));
        QTest::mouseClick(Form106()->ui()->Button1, Qt::LeftButton);
        QVERIFY(w()->isEnabled());
        QVERIFY(!Form106()->isVisible());
    }

    void saveLeavesTheWindowReadyForTheNext()
    {
        const qint64 a = stockedItem(QStringLiteral("A"));
        addLine(1, a, QStringLiteral("2"));
        fillHeader(QStringLiteral("1234567"));
        w()->part<LineEntry>()->refreshLines();
        QCOMPARE(box<QTableView>("DBGrid2")->model()->rowCount(), 1);
        part()->saveNew();
        QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join(QLatin1Char('\n'))));
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 1);
        // The saved line left the grid with the working table.
        QCOMPARE(box<QTableView>("DBGrid2")->model()->rowCount(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMEBK\" FROM \"C2\"")).toString(), QStringLiteral("ALI"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"DRYFT\" FROM \"C2\"")).toString(), QStringLiteral("-"));
        QCOMPARE(pharmacy(a), QStringLiteral("8"));
        QCOMPARE(text("Edit18"), QStringLiteral("1"));
        QCOMPARE(text("Edit263"), QStringLiteral("1,234,567"));
        QCOMPARE(text("Edit337"), QStringLiteral("0"));
        // Patient and totals emptied; sale type, operator and date stay.
        for (const char *name : {"Edit9", "Edit54", "MaskEdit18", "MaskEdit20", "MaskEdit13", "Edit68", "Edit377"})
            QVERIFY2(text(name).isEmpty(), name);
        QCOMPARE(text("Edit47"), plan());
        QCOMPARE(text("Edit8"), Operator);
        QVERIFY(box<QWidget>("Button3")->isHidden());
        QVERIFY(!box<QWidget>("Panel1")->isEnabled());
        // The progress panel that covered the window while saving is gone again.
        QVERIFY(box<QWidget>("Panel30")->isHidden());
        QVERIFY(box<QWidget>("workArea")->isVisible());
        QVERIFY(box<QWidget>("Panel2")->isEnabled());
        // The next prescription: visit today, validity to the real end of the month (Esfand
        // of the leap year 1403 has 30 days).
        QCOMPARE(text("ComboBox2") + text("ComboBox3") + text("ComboBox4"), QStringLiteral("14031205"));
        QCOMPARE(text("ComboBox7"), QStringLiteral("30"));
        QCOMPARE(text("MaskEdit34"), QStringLiteral("14031230"));
        QCOMPARE(text("MaskEdit23"), QStringLiteral("1403/12/30"));
        QCOMPARE(text("Edit288"), QStringLiteral("14031205"));
        QCOMPARE(text("Edit313"), QStringLiteral("-"));
        QCOMPARE(test::rowCount(QStringLiteral("C")), 0);
    }

    void allNonInsuredSwitchesToTheFreePlan()
    {
        const qint64 a = stockedItem(QStringLiteral("A"));
        addLine(1, a, QStringLiteral("2"), coverage_texts::NonInsured);
        fillHeader(QStringLiteral("7000"));
        part()->saveNew();
        TForm85 *notice = Form85();
        QVERIFY(notice->isVisible());
        QVERIFY(!w()->isEnabled());
        QCOMPARE(notice->ui()->Label3->text(), coverage_texts::UninsuredSaleTypes.at(2));
        QTest::mouseClick(notice->ui()->BitBtn1, Qt::LeftButton);
        QVERIFY(w()->isEnabled());
        QVERIFY(!notice->isVisible());
        QVERIFY(box<QCheckBox>("CheckBox19")->isChecked());
        QCOMPARE(text("Edit214"), QStringLiteral("2"));
        QCOMPARE(text("MaskEdit13"), QStringLiteral("7000"));
        QCOMPARE(test::rowCount(QStringLiteral("C")), 1);
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 0);
    }

    void editLoadSaveAndLeave()
    {
        const qint64 a = stockedItem(QStringLiteral("A"));
        addLine(1, a, QStringLiteral("2"));
        fillHeader();
        part()->saveNew();
        QCOMPARE(pharmacy(a), QStringLiteral("8"));

        // Unsaved lines on screen: the edit load refuses.
        addLine(1, a, QStringLiteral("1"));
        QVERIFY(!part()->loadForEdit(1));
        QCOMPARE(m_told.size(), 1);
        db::exec(QStringLiteral("DELETE FROM \"C\""));

        QVERIFY(part()->loadForEdit(1));
        QVERIFY(part()->editing());
        QCOMPARE(text("Edit9"), QStringLiteral("ALI"));
        QCOMPARE(text("Edit16"), QStringLiteral("1403/12/05"));
        QCOMPARE(text("Edit25"), Operator);
        QCOMPARE(text("ComboBox4"), QStringLiteral("04"));
        QCOMPARE(box<QLabel>("Label8")->text(), QStringLiteral(u"    شماره نسخه"));
        QVERIFY(!box<QWidget>("Button12")->isHidden());
        QVERIFY(box<QWidget>("Button3")->isHidden());
        QVERIFY(!box<QWidget>("Edit214")->isEnabled());
        QCOMPARE(test::rowCount(QStringLiteral("C")), 1);
        QCOMPARE(test::rowCount(QStringLiteral("CC")), 1);

        // The quantity raised to 3 and the patient renamed; F1 saves over the old prescription.
        db::exec(QStringLiteral("UPDATE \"C\" SET \"NAMBER\" = 3"));
        set("Edit9", QStringLiteral("REZA"));
        QSignalSpy back(part(), &PrescriptionSaving::backToBrowser);
        part()->saveEdit();
        // Said once saved, with the prescription's number.
        QVERIFY2(m_told.size() == 2, qPrintable(m_told.join(QLatin1Char('\n'))));
        QCOMPARE(m_told.last(), save_texts::editSaved(1));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().first().toLongLong(), qint64(1));
        QVERIFY(!part()->editing());
        QCOMPARE(pharmacy(a), QStringLiteral("7"));
        QCOMPARE(test::rowCount(QStringLiteral("C2")), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NUMEBK\" FROM \"C2\"")).toString(), QStringLiteral("REZA"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"TARIWW\" FROM \"C2\"")).toString(), QStringLiteral("14031204"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"VRAISH\" FROM \"C2\"")).toString(), save_texts::Edited);
        QCOMPARE(test::rowCount(QStringLiteral("C")) + test::rowCount(QStringLiteral("CC")), 0);
        QVERIFY(!box<QWidget>("Panel8")->isHidden());
        QVERIFY(text("Edit47").isEmpty());

        // F9 after another load: nothing saved changes.
        set("Edit8", Operator);
        QVERIFY(part()->loadForEdit(1));
        db::exec(QStringLiteral("UPDATE \"C\" SET \"NAMBER\" = 9"));
        part()->leaveSavedPrescription();
        QCOMPARE(pharmacy(a), QStringLiteral("7"));
        QCOMPARE(test::rowCount(QStringLiteral("C")) + test::rowCount(QStringLiteral("CC")), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"NAMBER\" FROM \"C22\"")).toInt(), 3);
        QCOMPARE(box<QLabel>("Label8")->text(), QStringLiteral(u" شماره نسخه قبل"));
    }

    void reviewShowsWithoutEditing()
    {
        const qint64 a = stockedItem(QStringLiteral("A"));
        addLine(1, a, QStringLiteral("2"));
        fillHeader();
        set("Edit47", QStringLiteral("OTC"));
        part()->saveNew();
        QVERIFY(!part()->loadForReview(5));
        QVERIFY(part()->loadForReview(1));
        QVERIFY(!part()->editing());
        QCOMPARE(text("MaskEdit22"), QStringLiteral("1403/12/04"));
        QVERIFY(!box<QWidget>("Button14")->isHidden());
        QVERIFY(box<QWidget>("Button12")->isHidden());
        QVERIFY(!box<QWidget>("Panel33")->isHidden());
        QVERIFY(!box<QWidget>("Panel42")->isHidden());
        QCOMPARE(test::rowCount(QStringLiteral("C")), 1);
        QCOMPARE(test::rowCount(QStringLiteral("CC")), 0);
    }
};

TARVAN_TEST(SaveWindowTest)

} // namespace save_window_test
} // namespace

#include "save_window_test.moc"
