// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic's service and dental counter: a department picks one of today's admissions,
// adds priced lines from its price list and saves them as a service prescription.
#include <QList>
#include <QSqlRecord>
#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class TForm98;
}
class QStandardItemModel;

namespace tarvan::clinic {
class ServicePricePanel;
}

class TForm98 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm98(QWidget *parent = nullptr);
    ~TForm98() override;

    Ui::TForm98 *ui() const { return m_ui.get(); }
    tarvan::clinic::ServicePricePanel *pricePanel() const { return m_prices; }

    // A work-group button of the main window: the counter on today's admissions of the
    // member's group, or the department's warning when there are none.
    void openForWorkGroup(const QString &memberCode, const QString &warning);
    // The share coefficient in tenths, as ComboBox1 shows it.
    int coefficient() const;

    void FormShow();
    void Button1Click();  // leave
    void Button2Click();  // add the line
    void Button3Click();  // notes
    void Button4Click();  // admissions panel
    void Button6Click();  // save
    void Button11Click(); // hand-over to the browser
    void Button13Click(); // delete a line
    void Button14Click(); // service list
    void Button87Click(); // refresh the admissions
    void Edit47Exit();
    void pickAdmission(bool byDoubleClick);
    // The price list's current row was picked by double click.
    void servicePicked();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installKeys();
    void repaintSteps();
    QString operatorKey() const;
    void showAdmissions(const QList<QSqlRecord> &rows);
    void searchAdmissions(bool byBooklet);
    void admissionChanged();
    void showPanel(QWidget *panel);
    void reloadLines();
    void clearTotals();
    void discardLines();
    void setCoefficientFromPlan(bool quietly);

    std::unique_ptr<Ui::TForm98> m_ui;
    tarvan::clinic::ServicePricePanel *m_prices = nullptr;
    QStandardItemModel *m_admissionModel = nullptr;
    QStandardItemModel *m_feeModel = nullptr;
    QStandardItemModel *m_lineModel = nullptr;
    QList<QSqlRecord> m_admissions;
    QList<QSqlRecord> m_lines;
};

TForm98 *Form98();
