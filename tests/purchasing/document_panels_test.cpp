// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase and return windows' strips and panels answer, for each window, the control
// of the name the parts and the function keys ask for: the same name stands for another
// button in the other window, and some controls only one window has.
#include "purchasing/function_keys.h"
#include "purchasing/windows/purchase_window.h"
#include "purchasing/windows/return_window.h"
#include "purchasing_fixture.h"
#include "shell/session.h"
#include "test_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace document_panels_test {

using tarvan::purchasing::DocumentKeyControl;
using tarvan::test::DbFixture;

std::unique_ptr<DocumentWindow> makeWindow(bool purchase)
{
    tarvan::Session::instance().signIn(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"),
                                       QStringLiteral("u"), QStringLiteral("1"));
    if (purchase)
        return std::make_unique<TForm5>();
    return std::make_unique<TForm19>();
}

// The controls a function key names, in the order DocumentKeyControl declares them from
// Button1 on.
const QStringList &keyControlNames()
{
    static const QStringList names{
        QStringLiteral("Button1"),  QStringLiteral("Button2"),  QStringLiteral("Button3"),  QStringLiteral("Button4"),
        QStringLiteral("Button5"),  QStringLiteral("Button6"),  QStringLiteral("Button7"),  QStringLiteral("Button8"),
        QStringLiteral("Button9"),  QStringLiteral("Button10"), QStringLiteral("Button11"), QStringLiteral("Button12"),
        QStringLiteral("Button13"), QStringLiteral("Button14"), QStringLiteral("Button15"), QStringLiteral("Button17"),
        QStringLiteral("Button18"), QStringLiteral("Button19"), QStringLiteral("Button20"), QStringLiteral("Button21"),
        QStringLiteral("Button23"), QStringLiteral("Button24"), QStringLiteral("Button25"), QStringLiteral("Button26"),
        QStringLiteral("Button27"), QStringLiteral("Button40"), QStringLiteral("Button41"), QStringLiteral("Button44"),
        QStringLiteral("Panel1"),   QStringLiteral("Panel8"),   QStringLiteral("Panel13"),  QStringLiteral("Panel14"),
        QStringLiteral("Panel15"),  QStringLiteral("Panel16"),  QStringLiteral("Panel38"),
    };
    return names;
}
static_assert(int(DocumentKeyControl::Panel38) - int(DocumentKeyControl::Button1) + 1 == 35);

using Accessor = std::function<QWidget *(const DocumentPanels &)>;

class DocumentPanelsTest : public QObject
{
    Q_OBJECT
private slots:
    // Every control a key names is the window's control of that name, wherever its panel
    // put it; the purchase window has no reference rows, and the return window's keys
    // never reach its chart button nor the footer's purchase-only button.
    void keysReachTheNamedControls_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("purchase") << true << QStringList{QStringLiteral("Panel14")};
        QTest::newRow("return") << false << QStringList{QStringLiteral("Button19"), QStringLiteral("Button40")};
    }
    void keysReachTheNamedControls()
    {
        QFETCH(bool, purchase);
        QFETCH(QStringList, absent);
        DbFixture fixture;
        const auto w = makeWindow(purchase);
        for (qsizetype i = 0; i < keyControlNames().size(); ++i) {
            const QString &name = keyControlNames().at(i);
            QWidget *c = w->keyControl(DocumentKeyControl(int(DocumentKeyControl::Button1) + int(i)));
            if (absent.contains(name)) {
                QVERIFY2(!c, qPrintable(name));
                continue;
            }
            QVERIFY2(c, qPrintable(name));
            QCOMPARE(c->objectName(), name);
            QVERIFY2(w->isAncestorOf(c), qPrintable(name));
        }
        for (const auto control : {DocumentKeyControl::None, DocumentKeyControl::AddProduct})
            QVERIFY(!w->keyControl(control));
    }

    // The controls the windows name differently, or only one of them has, by what they do.
    void rolesAnswerEachWindowsControl_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("inPurchase"); // empty: the window lacks it
        QTest::addColumn<QString>("inReturn");
        const auto row = [](const char *tag, Accessor a, const char *purchase, const char *ret) {
            QTest::newRow(tag) << a << QString::fromLatin1(purchase) << QString::fromLatin1(ret);
        };
        row("entry print", [](const DocumentPanels &p) { return p.commands->entryPrint(); }, "Button24", "Button1");
        row("entry language", [](const DocumentPanels &p) { return p.commands->entryLanguage(); }, "Button23",
            "Button24");
        row("review print", [](const DocumentPanels &p) { return p.commands->reviewPrint(); }, "Button1", "Button23");
        row("review language", [](const DocumentPanels &p) { return p.commands->reviewLanguage(); }, "Button18",
            "Button4");
        row("list report", [](const DocumentPanels &p) { return p.search->listReport(); }, "Button4", "Button18");
        row("second list", [](const DocumentPanels &p) { return p.search->Button39(); }, "Button39", "");
        row("import", [](const DocumentPanels &p) { return p.search->Button45(); }, "Button45", "");
        row("import grid", [](const DocumentPanels &p) { return p.search->DBGrid6(); }, "DBGrid6", "");
        row("command Button18", [](const DocumentPanels &p) { return p.commands->Button18(); }, "Button18", "");
        row("command Button4", [](const DocumentPanels &p) { return p.commands->Button4(); }, "", "Button4");
        row("search Button4", [](const DocumentPanels &p) { return p.search->Button4(); }, "Button4", "");
        row("search Button18", [](const DocumentPanels &p) { return p.search->Button18(); }, "", "Button18");
        row("name switch", [](const DocumentPanels &p) { return p.lookup->nameSwitch(); }, "CheckBox3", "CheckBox1");
        row("Persian switch", [](const DocumentPanels &p) { return p.lookup->persianSwitch(); }, "CheckBox4",
            "CheckBox2");
        row("expiry option", [](const DocumentPanels &p) { return p.lookup->expiryOption(); }, "CheckBox1", "");
        row("last price option", [](const DocumentPanels &p) { return p.lookup->lastPriceOption(); }, "CheckBox2", "");
        row("from sale option", [](const DocumentPanels &p) { return p.lookup->fromSaleOption(); }, "CheckBox5", "");
        row("reference return", [](const DocumentPanels &p) { return p.lookup->Button29(); }, "", "Button29");
        row("sale price", [](const DocumentPanels &p) { return p.row->salePrice(); }, "MaskEdit4", "");
        row("expiry date", [](const DocumentPanels &p) { return p.row->expiryDate(); }, "MaskEdit1", "");
        row("expiry year", [](const DocumentPanels &p) { return p.row->expiryYear(); }, "ComboBox2", "");
        row("Gregorian day", [](const DocumentPanels &p) { return p.row->gregorianDay(); }, "ComboBox7", "");
        row("found items", [](const DocumentPanels &p) { return p.DBGrid1; }, "DBGrid1", "DBGrid1");
        row("working rows", [](const DocumentPanels &p) { return p.DBGrid2; }, "DBGrid2", "DBGrid2");
        row("saved headers", [](const DocumentPanels &p) { return p.search->DBGrid3(); }, "DBGrid3", "DBGrid3");
        row("row deletion", [](const DocumentPanels &p) { return p.commands->Panel12(); }, "Panel12", "Panel12");
    }
    void rolesAnswerEachWindowsControl()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, inPurchase);
        QFETCH(QString, inReturn);
        DbFixture fixture;
        for (const bool purchase : {true, false}) {
            const auto w = makeWindow(purchase);
            const QString expected = purchase ? inPurchase : inReturn;
            QWidget *c = accessor(w->panels());
            if (expected.isEmpty()) {
                QVERIFY2(!c, purchase ? "purchase" : "return");
                continue;
            }
            QVERIFY2(c, purchase ? "purchase" : "return");
            QCOMPARE(c->objectName(), expected);
            QVERIFY(w->isAncestorOf(c));
        }
    }
};

TARVAN_TEST(DocumentPanelsTest)

} // namespace document_panels_test
} // namespace

#include "document_panels_test.moc"
