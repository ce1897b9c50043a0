// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The service and dental counter: a clinic department picks one of the day's admissions of
// its group, adds priced lines from its price list and saves them as a service
// prescription. The window gathers and shows; the clinic logic prices, stores and saves.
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
class ServiceAdmissionsPart;
class ServicePricePart;
}

class TForm98 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm98(QWidget *parent = nullptr);
    ~TForm98() override;

    Ui::TForm98 *ui() const { return m_ui.get(); }
    tarvan::clinic::ServicePricePart *pricePart() const { return m_prices; }
    tarvan::clinic::ServiceAdmissionsPart *admissionsPart() const { return m_admissions; }

    // The department buttons of the main window: the group's code (`Edit23`), then the
    // opening on today's admissions of the group; `showFirst` shows the counter before
    // the admissions are selected, else only when there are some. Without admissions the
    // counter says whose admissions it lists.
    void setWorkGroupCode(const QString &code);
    void openForDepartment(bool showFirst);

    // The operator key of the counter (`Edit8`): first name, blank, family name.
    QString operatorKey() const;
    // The share coefficient in tenths.
    int coefficient() const { return m_tenths; }

    // Handlers named as the controls they belong to.
    void FormShow();
    void Button1Click();  // leave
    void Button2Click();  // add the entry line
    void Button3Click();  // notes
    void Button6Click();  // save
    void Button11Click(); // the browser on this patient
    void Button13Click(); // delete the current line
    void Button14Click(); // the service list
    void DBGrid11DblClick();
    void DBGrid11Enter();
    void DBGrid9DblClick();
    void Edit47Exit();
    void RadioButton4Click();
    void RadioButton5Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installKeys();
    void refreshDateAndOperator();
    void showServiceList(bool on);
    void takePatient(bool withGroup);
    void takePriceRow();
    void setCoefficient(int tenths);
    void coefficientFromPlan(bool tellUnknown);
    void reloadLines();
    void discardLines();
    void clearTotals();
    void escape();

    std::unique_ptr<Ui::TForm98> m_ui;
    QStandardItemModel *m_lineModel;
    QList<QSqlRecord> m_lines;
    QString m_priceCodes[4];
    tarvan::clinic::ServicePricePart *m_prices;
    tarvan::clinic::ServiceAdmissionsPart *m_admissions;
    int m_tenths;
};

// The single counter window, made on first use.
TForm98 *Form98();
