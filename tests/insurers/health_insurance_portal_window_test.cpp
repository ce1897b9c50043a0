// SPDX-License-Identifier: GPL-3.0-or-later
// The portal panel of the health-insurance window (F7) with the portal window replaced by a
// browserless stand-in: the refusals in their order, the record handed over, the
// comparison's marks and added lines, the two counts left editable, and the panel's return.
#include "data_fixture.h"
#include "db/database.h"
#include "db_fixture.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "insurers/health_insurance_columns.h"
#include "insurers/health_insurance_settings.h"
#include "insurers/prescription_portal.h"
#include "insurers/windows/health_insurance_portal_part.h"
#include "insurers/windows/health_insurance_window.h"
#include "platform/settings.h"
#include "shell/session.h"
#include "test_helpers.h"
#include "test_registry.h"
#include "ui_health_insurance_window.h"

#include <QApplication>
#include <QTest>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace health_insurance_portal_window_test {

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::insurers::portal;
using tarvan::test::DbFixture;

const QString Operator = QStringLiteral("a b");
const QString HealthPlan = QStringLiteral(u"خدمات درماني-سايراقشار");

qint64 addLine(const QVariant &op, const QString &code, int count, int price, int number)
{
    return db::insertReturningKey(
        QStringLiteral("INSERT INTO \"CINTERNET\" (\"RADEF\", \"COD1\", \"COD5\", \"NAME1\", \"NAMBER\", \"TEDADROZE\", "
                       "\"TEDADJAM\", \"SALE\", \"a7\", \"OPRATO\") VALUES (?, 0, ?, 'x', ?, 1, 2, ?, 1, ?)"),
        QStringLiteral("PRIMAR"), {number, code, count, price, op});
}

QVariant column(qint64 key, const char *name)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM \"CINTERNET\" WHERE \"PRIMAR\" = ?").arg(QLatin1String(name)),
                      {key});
}

class HealthInsurancePortalWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DbFixture> m_db;
    std::unique_ptr<TForm29> m_dispensing;
    std::unique_ptr<test::ScriptedMessages> m_messages;
    QList<TPrescriptionInfo> m_opened;
    QStringList m_openedWith;
    std::function<void(TPrescriptionInfo &)> m_portalTypes;
    qint64 m_first = 0;
    qint64 m_second = 0;

    tarvan::dispensing::DispensingPages *d() const { return m_dispensing->pages(); }
    Ui::TForm131 *h() const { return Form131()->ui(); }

    void open(test::Engine engine)
    {
        m_dispensing.reset();
        m_db.reset();
        m_db = std::make_unique<DbFixture>(engine);
        Session::instance().signIn(QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab"),
                                   QStringLiteral("2"));
        test::addPlan({.name = HealthPlan, .quickCode = 11, .organisationShare = 70, .insuredShare = 30,
                       .feePayer = test::organisationPays()});
        writeHealthSetting(HealthSetting::Terminal, QStringLiteral("12"));
        writeHealthSetting(HealthSetting::TokenPassword, QStringLiteral("tp"));
        writeHealthSetting(HealthSetting::SessionUser, QStringLiteral("su"));
        writeHealthSetting(HealthSetting::SessionPassword, QStringLiteral("sp"));
        writeHealthSetting(HealthSetting::TokenUser, QStringLiteral("tu"));
        Settings::setValue(QString::fromLatin1(BaseAddressSetting), QStringLiteral("https://portal.example.ir/"));
        m_dispensing = std::make_unique<TForm29>();
        for (QWidget *panel : std::initializer_list<QWidget *>{d()->Panel1, d()->Panel3, d()->Panel4, d()->Panel17->Panel18, d()->Panel17->Panel19, d()->Panel17->Panel20})
            panel->setEnabled(true);
        d()->Panel2->Edit47->setText(HealthPlan);
        m_dispensing->show();
        m_dispensing->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dispensing.get()));
        d()->Panel17->MaskEdit18->setText(QStringLiteral("0012345678"));
        d()->Panel17->MaskEdit20->setText(QStringLiteral("1234"));
        d()->Panel17->MaskEdit22->setText(QStringLiteral("1403/02/15"));
        QCOMPARE(d()->Panel2->Edit8->text(), Operator);
        // The window opened from the dispensing window; its start-up clears the lines first.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_dispensing.get(), Qt::Key_W,
                        Qt::ControlModifier);
        QTRY_VERIFY(Form131()->isVisible());
        QTRY_VERIFY(!Form131()->Timer1->isActive());
        QTest::qWait(50);
        m_first = addLine(Operator, QStringLiteral("C1"), 2, 1000, 1);
        m_second = addLine(Operator, QStringLiteral("C2"), 1, 50, 2);
        Form131()->reloadLines();
        Form131()->loadSettingsBoxes();
        Form131()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form131()));
        m_messages = std::make_unique<test::ScriptedMessages>();
        // The window is kept for the whole run: its panel's boxes as an earlier test left them.
        h()->Edit1->clear();
        h()->ComboBox17->setCurrentIndex(-1);
    }

    void key(Qt::Key k)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Form131();
        QTest::keyClick(target, k);
    }

    // F7, then the panel's boxes by keys.
    void showPanel(int kind, const QString &mobile)
    {
        key(Qt::Key_F7);
        QVERIFY(h()->Panel2->isVisible());
        QCOMPARE(QApplication::focusWidget(), h()->Edit1);
        QTest::keyClicks(h()->Edit1, mobile);
        h()->ComboBox17->setFocus();
        for (int i = 0; i <= kind; ++i)
            QTest::keyClick(h()->ComboBox17, Qt::Key_Down);
        QCOMPARE(h()->ComboBox17->currentIndex(), kind);
    }

private slots:
    void initTestCase()
    {
        setPortalOpener([this](const QString &base, const QString &user, const QString &password, TPrescriptionInfo &info) {
            m_opened << info;
            m_openedWith = {base, user, password};
            if (m_portalTypes)
                m_portalTypes(info);
        });
    }
    void cleanupTestCase() { setPortalOpener(nullptr); }

    void cleanup()
    {
        if (Form131()->isVisible())
            Form131()->Button4Click();
        m_messages.reset();
        m_dispensing.reset();
        m_db.reset();
        m_opened.clear();
        m_portalTypes = nullptr;
    }

    void panelNeedsTheOperatorsLines()
    {
        open(test::Engine::SQLite);
        if (QTest::currentTestFailed())
            return;
        db::exec(QStringLiteral("DELETE FROM \"CINTERNET\""));
        key(Qt::Key_F7);
        QVERIFY(h()->Panel2->isHidden());
        QCOMPARE(m_messages->told.size(), 1);
    }

    // Each refusal with the boxes before it filled; nothing is opened or written.
    void refusalsInOrder_data() { test::addEngineRows(); }
    void refusalsInOrder()
    {
        open(test::engineFromData());
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_F7);
        const QStringList expected{QStringLiteral(u"نام بيمه راانتخاب کنيد"), QStringLiteral(u"شماره موبايل راواردکنيد"),
                                   QStringLiteral(u"واردکنيد User"), QStringLiteral(u"واردکنيد Pass")};
        const QString user = h()->Edit2->text();
        const QString password = h()->Edit3->text();
        h()->Edit2->clear();
        h()->Edit3->clear();
        const std::function<void()> fill[] = {
            [this] { h()->ComboBox17->setCurrentIndex(0); },
            [this] { h()->Edit1->setText(QStringLiteral("0912")); },
            [this, user] { h()->Edit2->setText(user); },
            [this, password] { h()->Edit3->setText(password); },
        };
        for (int i = 0; i < 4; ++i) {
            m_messages->told.clear();
            key(Qt::Key_F1);
            QCOMPARE(m_messages->told, QStringList{expected.at(i)});
            fill[i]();
        }
        // Then the national code and the portal's address.
        d()->Panel17->MaskEdit18->setText(QStringLiteral("   "));
        m_messages->told.clear();
        key(Qt::Key_F1);
        QCOMPARE(m_messages->told.size(), 1);
        QVERIFY(m_messages->told.first().contains(QStringLiteral(u"کد ملي")));
        d()->Panel17->MaskEdit18->setText(QStringLiteral("0012345678"));
        for (const QString &address : {QStringLiteral("http://portal.example.ir"), QString()}) {
            Settings::setValue(QString::fromLatin1(BaseAddressSetting), address);
            m_messages->told.clear();
            key(Qt::Key_F1);
            QCOMPARE(m_messages->told.size(), 1);
            QVERIFY(m_messages->told.first().contains(QStringLiteral(u"نشاني سايت")));
        }
        QVERIFY(m_opened.isEmpty());
        QVERIFY(column(m_first, "CONTOROL1").isNull());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"CINTERNET\"")).toInt(), 2);
    }

    // The record handed over, the marks, the added line, the counts left editable, and the
    // panel's return that removes the added line while another workstation's stays.
    void handOffComparesAndReturns_data() { test::addEngineRows(); }
    void handOffComparesAndReturns()
    {
        open(test::engineFromData());
        if (QTest::currentTestFailed())
            return;
        const qint64 foreign = addLine(QVariant(QMetaType(QMetaType::QString)), QStringLiteral("F"), 1, 1, 9);
        showPanel(3, QStringLiteral("0912 "));
        // Enter in the mobile box goes to the first line's count to deliver.
        h()->Edit1->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), h()->DBGrid1);
        QCOMPARE(h()->DBGrid1->currentIndex().row(), 0);
        QCOMPARE(h()->DBGrid1->currentIndex().column(), lineGridColumnIndex("SALEINTERNET"));

        // The portal "types" a changed price on the second drug and one drug more.
        m_portalTypes = [](TPrescriptionInfo &info) {
            info.Details[1].Price = 51;
            info.Details << TPrescriptionDetail{QStringLiteral("N9"), 4, 3, 2, 700};
        };
        key(Qt::Key_F1);
        QCOMPARE(m_messages->told, QStringList());
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_openedWith, (QStringList{QStringLiteral("https://portal.example.ir"), QStringLiteral("12"),
                                            QStringLiteral("tu")}));
        const TPrescriptionInfo &sent = m_opened.first();
        QCOMPARE(sent.BookletSerial, QStringLiteral("0012345678"));
        QCOMPARE(sent.DoctorId, QStringLiteral("1234"));
        QCOMPARE(sent.PrescriptionDate, QStringLiteral("1403/02/15"));
        QCOMPARE(sent.Mobile, QStringLiteral("0912"));
        QCOMPARE(sent.CustomerType, 4);
        QCOMPARE(sent.Details.size(), 2);
        QCOMPARE(sent.Details.at(0).Code, QStringLiteral("C1"));
        QCOMPARE(sent.Details.at(0).Count, 2);
        QCOMPARE(sent.Details.at(0).Dose, 2);
        QCOMPARE(sent.Details.at(0).Price, 1000);

        QCOMPARE(column(m_first, "CONTOROL1").toInt(), 0);
        QCOMPARE(column(m_second, "CONTOROL1").toInt(), 1);
        QAbstractItemModel *model = h()->DBGrid1->model();
        QCOMPARE(model->rowCount(), 3);
        const qint64 added = db::scalar(QStringLiteral("SELECT \"PRIMAR\" FROM \"CINTERNET\" WHERE \"COD5\" = 'N9'")).toLongLong();
        QCOMPARE(column(added, "CONTOROL1").toInt(), 3);
        QCOMPARE(model->index(2, lineGridColumnIndex("COD5")).data().toString(), QStringLiteral("N9"));
        for (int c = 0; c < model->columnCount(); ++c) {
            const bool editable = model->flags(model->index(2, c)) & Qt::ItemIsEditable;
            QCOMPARE(editable, c == lineGridColumnIndex("TEDADROZE") || c == lineGridColumnIndex("TEDADJAM"));
        }

        // A count typed into the added line's cell.
        h()->DBGrid1->setFocus();
        h()->DBGrid1->setCurrentIndex(model->index(2, lineGridColumnIndex("TEDADJAM")));
        QTest::keyClick(h()->DBGrid1, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != h()->DBGrid1);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("6"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(column(added, "TEDADJAM").toInt(), 6);

        // The panel's return: the window goes, the added line with it; the other
        // workstation's keyless line stays, and the grid is as before.
        h()->Edit1->setFocus();
        key(Qt::Key_F9);
        QTRY_VERIFY(!Form131()->isVisible());
        QVERIFY(h()->Panel2->isHidden());
        QVERIFY(!column(added, "PRIMAR").isValid());
        QVERIFY(column(foreign, "PRIMAR").isValid());
        for (int c = 0; c < model->columnCount(); ++c)
            QVERIFY(!(model->flags(model->index(0, c)) & Qt::ItemIsEditable));
    }
};

TARVAN_TEST(HealthInsurancePortalWindowTest)

} // namespace health_insurance_portal_window_test
} // namespace

#include "health_insurance_portal_window_test.moc"
