// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's line checks: the paper checks and their loop, the electronic
// check run (its rules are HealthCheckRun's), the re-check of one line by Enter in the grid,
// the price re-checks, the totals, the product search panel and the unit codes. Owns the
// controls of health_insurance_checks.ui, which it places in the window's panels.
#include <QObject>
#include <QVariant>
#include <memory>

class TForm131;
class QStandardItemModel;
namespace Ui {
class TForm131;
class HealthInsuranceChecks;
}

namespace tarvan::insurers {

class HealthCheckRun;
class HealthLinesPart;

class HealthChecksPart : public QObject
{
    Q_OBJECT
public:
    HealthChecksPart(TForm131 *window, Ui::TForm131 *ui, HealthLinesPart *lines);
    ~HealthChecksPart() override;

    Ui::HealthInsuranceChecks *checksUi() const { return m_checks.get(); }
    // Tests shorten the pauses of the check loops (3000 ms and 900 ms).
    void setCheckPauses(int electronicMs, int paperMs);

    void Button33Click();   // paper rules check of the grid's line
    void Button29Click();   // paper price check of the grid's line
    void Button65Click();   // "F5 start": the electronic check run
    void Button36Click();   // "F5 start": the paper check loop
    void Button68Click();   // price re-check of the electronic road
    void Button6Click();    // price re-check of the paper road
    void Button66Click();   // developer: price check of the grid's line
    void Button71Click();   // developer: co-family list in the log
    void Button87Click();   // developer: the line check's variant on the grid's line
    void TotalsClick();     // "محاسبات"
    void DBGrid1Enter();    // Enter in the lines grid: the re-check of its line
    void F5Key();           // the loop of the road shown
    // The product search panel.
    void SearchPanelClick();   // "F3 جستجو"
    void SearchGenericClick(); // by generic code, into the operator's product list
    void showProductList();    // the operator's product list into the search panel's grid
    void QuickIrcClick();
    void QuickGenericClick();
    void GenericOfIrcClick();
    // The unit codes of the grid's line.
    void UnitCodesClick();     // "ثيت کد اصالت"
    void UnitCodeSaveClick();  // "ثبت"
    void UnitCodeDeleteClick();
    void showUnitCodes(); // the grid line's unit codes read again

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class RunView; // the window as the electronic check run's host
    friend class RunView;

    // How one paper check ended: written, refused by the service, or stopped before any
    // call (a bad input or a database error); a loop goes on after a refusal and ends on a stop.
    enum class CheckOutcome { Written, Refused, Stopped };
    CheckOutcome paperCheck(qint64 key);         // the rules check of a paper line
    CheckOutcome paperPriceCheck(qint64 key);    // the price check of a paper line
    CheckOutcome priceCheckOneLine(qint64 key);  // the electronic price check of a line
    HealthCheckRun checkRun(RunView &view) const;
    void recheckTrigger(qint64 key, bool totalsAfter);
    void placeControls();
    void connectControls();
    void pause(int ms);
    void rememberClickedLine();
    int gridRowOf(qint64 key) const;
    QString operatorKey() const;

    TForm131 *m_window;
    Ui::TForm131 *m_ui;
    std::unique_ptr<Ui::HealthInsuranceChecks> m_checks;
    HealthLinesPart *m_lines;
    QStandardItemModel *m_products = nullptr;  // the product list's grid
    QStandardItemModel *m_unitCodes = nullptr; // the unit codes' grid
    // The count to deliver and the service price of the line last clicked in the grid.
    QVariant m_clickedToDeliver;
    QVariant m_clickedSitePrice;
    int m_electronicPauseMs = 3000;
    int m_paperPauseMs = 900;
};

} // namespace tarvan::insurers
