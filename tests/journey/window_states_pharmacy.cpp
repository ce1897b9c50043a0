// SPDX-License-Identifier: GPL-3.0-or-later
// The panels, lists and modes of the pharmacy's own windows, a table per window: the sign-in,
// the dispensing window's pages and panels, the catalogue, stock control, purchases, returns,
// transfers, the cash desk, finance, management, backup and the phone book.
//
// Each state starts from the window as the main window opens it: the window check leaves
// every window by its own keys after each state, as a person does, which closes its panels.
#include "window_states.h"

#include "db/database.h"
#include "db/sale_type_names.h"
#include "data_fixture.h"
#include "db_fixture.h"
#include "journey_support.h"

#include <QAbstractItemView>
#include <QVariantMap>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_states_pharmacy {

using namespace tarvan;
using namespace tarvan::test;

// Names and amounts as long as a pharmacy's own: what grids, cards and lists must show.
const QString LongName = QStringLiteral("AMOXICILLIN CLAVULANATE POTASSIUM");
const QString OtherName = QStringLiteral("AMPICILLIN");
const QString InsuredPlan = QStringLiteral(u"تامين اجتماعي");

// A pharmacy that has worked a while: items on its catalogue, a saved purchase invoice, a
// return, a transfer and a prescription, so that every list has rows and every mode that
// works on a saved document has one. Written once per database, before the steps.
bool withPharmacyData(QString *fault)
{
    try {
        if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"D\" WHERE \"NAME1\" = ?"), {LongName}).toInt() > 0)
            return true;
        addPlan({.name = InsuredPlan, .quickCode = 5, .organisationShare = 70, .insuredShare = 30,
                 .feePayer = organisationPays(), .contractCode = QStringLiteral("B5"), .insurerNumber = QStringLiteral("N5")});
        const qint64 item = insertItem(LongName, QStringLiteral("TAB"), QStringLiteral("625MG"), 123456789012);
        insertItem(OtherName, QStringLiteral("CAP"), QStringLiteral("500MG"), 25000);
        db::exec(QStringLiteral("UPDATE \"D\" SET \"NAME2\" = ?, \"NAME3\" = ?, \"COD5\" = '12345', \"SUPDRU\" = 40, "
                                "\"STODRU\" = 40, \"SUPPLY\" = 40 WHERE \"COD1\" = ?"),
                 {QStringLiteral("CO-AMOXICLAV"), QStringLiteral(u"آموکسي سيلين کلاولانات"), item});
        insertRow(QStringLiteral("FA2"), {{QStringLiteral("NUMFA"), 1001}, {QStringLiteral("SHOMAR"), 1001},
                                          {QStringLiteral("JAMTOT"), 123456789012LL}, {QStringLiteral("TARIKH"), QStringLiteral("1403/05/01")},
                                          {QStringLiteral("TARIK1"), QStringLiteral("14030501")},
                                          {QStringLiteral("SAAT"), QStringLiteral("09:00:00")},
                                          {QStringLiteral("NUMEOP"), QStringLiteral(u"مدير")},
                                          {QStringLiteral("NUMEFR"), QStringLiteral(u"پخش البرز")},
                                          {QStringLiteral("NUMFAM"), QStringLiteral("R-77")}});
        insertRow(QStringLiteral("BA2"), {{QStringLiteral("SHOMAR"), 1000}, {QStringLiteral("JAMTOT"), 25000},
                                          {QStringLiteral("TARIKH"), QStringLiteral("1403/05/02")},
                                          {QStringLiteral("TARIK1"), QStringLiteral("14030502")},
                                          {QStringLiteral("SAAT"), QStringLiteral("09:00:00")},
                                          {QStringLiteral("NUMEOP"), QStringLiteral(u"مدير")},
                                          {QStringLiteral("NUMEFR"), QStringLiteral(u"پخش البرز")},
                                          {QStringLiteral("NUMFAM"), QStringLiteral("R-78")}});
    } catch (const db::DbError &e) {
        *fault = QStringLiteral("the pharmacy's rows could not be written: ") + e.persianMessage();
        return false;
    }
    return true;
}

// A state of a pharmacy that has worked a while (see withPharmacyData).
WindowState worked(const QString &window, const QString &name, const QStringList &steps)
{
    WindowState state{window, name, {}};
    state.reach = [window, name, steps](QWidget *opened, QString *fault) {
        if (!withPharmacyData(fault))
            return false;
        return bringIntoState(opened, WindowState{window, name, steps}, fault);
    };
    return state;
}

// A state whose last steps are taken in a window the first steps opened over this one (its
// controls share names with the window's own).
WindowState thenIn(const QString &window, const QString &name, const QStringList &steps, const char *other,
                   const QStringList &otherSteps)
{
    WindowState state{window, name, steps};
    state.reach = [other, otherSteps](QWidget *, QString *fault) {
        QWidget *top = topWindow(other);
        if (!top || !top->isVisible()) {
            *fault = QString::fromLatin1(other) + QStringLiteral(" is not on screen");
            return false;
        }
        return bringIntoState(top, WindowState{QString(), QString(), otherSteps}, fault);
    };
    return state;
}

// The sign-in window as the program shows it at the start: maximised over the desktop.
QList<WindowState> signInStates()
{
    WindowState signIn{QStringLiteral("TForm8"), QStringLiteral("sign-in"), {}};
    signIn.reach = [](QWidget *window, QString *) {
        window->showMaximized();
        settle(300);
        return true;
    };
    return {signIn};
}

// A prescription begun: the sale type chosen from its list (by its button, Down to the
// name, Enter), which opens the header and the item strip to typing.
std::function<bool(QWidget *, QString *)> prescriptionOf(const QString &saleType, const QStringList &then)
{
    return [saleType, then](QWidget *window, QString *fault) {
        if (!bringIntoState(window, WindowState{QString(), QString(), {QStringLiteral("Button22")}}, fault))
            return false;
        auto *list = qobject_cast<QAbstractItemView *>(control(window, QStringLiteral("DBGrid6")));
        if (!list || !list->isVisible()) {
            *fault = QStringLiteral("the sale-type list does not open");
            return false;
        }
        for (int i = 0; i < 30 && list->currentIndex().siblingAtColumn(1).data().toString() != saleType; ++i)
            pressKey(Qt::Key_Down);
        if (list->currentIndex().siblingAtColumn(1).data().toString() != saleType) {
            *fault = QStringLiteral("the sale-type list lacks ") + saleType;
            return false;
        }
        pressKey(Qt::Key_Return);
        settle(200);
        return bringIntoState(window, WindowState{QString(), QString(), then}, fault);
    };
}

WindowState prescription(const QString &name, const QStringList &then, bool withData = false,
                         const QString &saleType = saletypes::freePrescription())
{
    WindowState state{QStringLiteral("TForm29"), name, {}};
    const auto reach = prescriptionOf(saleType, then);
    state.reach = withData ? std::function<bool(QWidget *, QString *)>([reach](QWidget *w, QString *fault) {
        return withPharmacyData(fault) && reach(w, fault);
    })
                           : reach;
    return state;
}

QList<WindowState> dispensingStates()
{
    const QString w = QStringLiteral("TForm29");
    return {
        {w, "sale-type list", {"Button22"}},
        {w, "plan page", {"Button26"}},
        {w, "browser", {"key:F4"}},
        {w, "browser reports", {"key:F4", "key:F2"}},
        {w, "monthly chart", {"key:F4", "key:F10"}},
        {w, "claims page", {"key:F4", "Button18"}},
        {w, "coverage exceptions", {"key:F4", "Button50"}},
        {w, "coverage registration", {"key:F4", "Button50", "key:F1"}},
        {w, "coverage review", {"key:F4", "Button50", "key:F8"}},
        {w, "claim forms", {"key:F4", "Button18", "Button137"}},
        {w, "goods in prescriptions", {"key:F4", "Button125"}},
        thenIn(w, "sales by producer", {"key:F4", "Button125"}, "TForm132", {"Button3"}),
        prescription("prescription begun", {}),
        prescription("barcode panel", {"key:F12"}),
        prescription("templates", {"Button99"}),
        prescription("doctor name search", {"Button49"}),
        prescription("new doctor", {"MaskEdit20", "type:12345", "key:Return"}),
        prescription("specialty list", {"MaskEdit20", "type:12345", "key:Return", "type:x", "key:Return", "key:Space"}),
        prescription("found items", {"Edit2", "type:AMO", "wait:800"}, true),
        prescription("print panel", {"Button40"}),
        // An insured prescription shows every row of the header; a doctor the register lacks
        // adds the new doctor's boxes to them.
        prescription("insured header", {}, true, InsuredPlan),
        prescription("insured new doctor", {"MaskEdit18", "type:1234567890", "key:Return", "type:1", "key:Return",
                                            "type:1403", "key:Return", "type:05", "key:Return", "type:01", "key:Return",
                                            "type:1403", "key:Return", "type:06", "key:Return", "type:01", "key:Return",
                                            "MaskEdit20", "type:12345", "key:Return"},
                     true, InsuredPlan),
    };
}

QList<WindowState> catalogueStates()
{
    const QString w = QStringLiteral("TForm2");
    return {
        {w, "stock counters", {"Button11"}},
        {w, "stock reports", {"Button16"}},
        {w, "movement card", {"Button22"}},
        {w, "order planning", {"Button31"}},
        {w, "barcodes", {"Button34"}},
        {w, "producers", {"Button30"}},
        {w, "prices", {"Button27"}},
        {w, "dose texts", {"dbl:DBEdit16Display"}},
        {w, "national list", {"dbl:DBEdit16Display", "Button61"}},
        {w, "insurance filter", {"dbl:DBEdit16Display", "Button61", "Button72"}},
        worked(w, "item list", {"Edit1", "type:AM", "wait:500"}),
        worked(w, "edit mode", {"Edit1", "type:AM", "wait:500", "key:F6"}),
    };
}

QList<WindowState> stockControlStates()
{
    const QString w = QStringLiteral("TForm126");
    return {
        {w, "technical fee", {"Button1"}},
        {w, "best sellers", {"Button2"}},
        {w, "stock control", {"Button4"}},
        worked(w, "stock control computed", {"Button4", "Button11", "wait:500"}),
    };
}

// The purchase and the return window share their layout and their keys.
QList<WindowState> documentStates(const QString &w)
{
    return {
        // The supplier's invoice number opens the supplier button.
        {w, "supplier list", {"type:R-1", "key:Return", "Button22"}},
        {w, "barcode panel", {"key:F12"}},
        {w, "print language", {"key:F4"}},
        {w, "search", {"key:F5"}},
        {w, "search list language", {"key:F5", "key:F4"}},
        {w, "year chart", {"key:F5", "key:F10"}},
        worked(w, "found items", {"type:R-1", "key:Return", "Edit2", "type:AM", "wait:800"}),
        worked(w, "saved documents", {"key:F5", "wait:300"}),
        worked(w, "review", {"key:F5", "wait:300", "DBGrid3", "key:F8"}),
        worked(w, "edit mode", {"key:F5", "wait:300", "DBGrid3", "key:F7"}),
        worked(w, "delete mode", {"key:F5", "wait:300", "DBGrid3", "key:F3"}),
    };
}

QList<WindowState> purchaseStates()
{
    QList<WindowState> states = documentStates(QStringLiteral("TForm5"));
    states << WindowState{QStringLiteral("TForm5"), QStringLiteral("goods search"), {"key:F5", "Button36"}};
    return states;
}

QList<WindowState> returnStates()
{
    return documentStates(QStringLiteral("TForm19"));
}

QList<WindowState> transferStates()
{
    const QString w = QStringLiteral("TForm15");
    return {
        {w, "barcode panel", {"key:F12"}},
        {w, "print language", {"key:F4"}},
        {w, "search", {"key:F5"}},
        {w, "search list language", {"key:F5", "key:F4"}},
        // The sheet's number opens the item search.
        worked(w, "found items", {"type:T-1", "key:Return", "Edit2", "type:AM", "wait:800"}),
    };
}

QList<WindowState> cashDeskStates()
{
    const QString w = QStringLiteral("TForm53");
    return {
        {w, "card total", {"CheckBox6"}},
        {w, "print options", {"Button14"}},
        {w, "cash report", {"Button15"}},
        {w, "cash ledger", {"Button1"}},
        {w, "cash ledger titles", {"Button1", "Button28"}},
        {w, "card terminal settings", {"Button24"}},
    };
}

QList<WindowState> financeStates()
{
    const QString w = QStringLiteral("TForm71");
    return {
        {w, "supplier picker", {"Button22"}},
        {w, "cheques and banks", {"Button9"}},
        {w, "cheque print", {"Button9", "Button24"}},
        {w, "new invoice", {"Button14"}},
        // A payment is entered on an invoice of the list: one is registered first (supplier,
        // number, serial, date and amount, then F1, which asks for the kind), and the
        // registered invoice is the list's current row.
        {w, "cash entry", {"Button14", "type:پخش البرز", "key:Return", "type:A-7", "key:Return", "type:41",
                           "key:Return", "type:1399/01/05", "key:Return", "type:125000", "key:F1", "key:Down",
                           "key:F1", "wait:300", "Button2"}},
    };
}

QList<WindowState> managementStates()
{
    const QString w = QStringLiteral("TForm54");
    return {
        {w, "new user", {"Button2"}},
        {w, "job codes", {"Button3"}},
        {w, "access codes", {"Button10"}},
        {w, "options", {"Button16"}},
        {w, "zero stock", {"Button27"}},
    };
}

QList<WindowState> otherStates()
{
    return {
        {QStringLiteral("TForm50"), QStringLiteral("backup"), {}},
        {QStringLiteral("TForm52"), QStringLiteral("every entry"), {"Button2"}},
        {QStringLiteral("TForm95"), QStringLiteral("hiding"), {"Button35"}},
    };
}

TARVAN_WINDOW_STATES(pharmacyStates)
{
    return signInStates() + dispensingStates() + catalogueStates() + stockControlStates() + purchaseStates()
        + returnStates() + transferStates() + cashDeskStates() + financeStates() + managementStates() + otherStates();
}

} // namespace window_states_pharmacy
} // namespace
