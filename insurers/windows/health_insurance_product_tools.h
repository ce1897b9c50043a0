// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's product tools: the brand choice of a line, the co-family list, the combination search, the choice of a generic code
// out of the result text with the F8 transfer of a found product into the lines, and the
// panel of ancillary items.
#include "insurers/health_insurance_search.h"

#include <QObject>
#include <QVariant>

class TForm131;
class QStandardItemModel;
namespace Ui {
class HealthInsuranceTools;
}

namespace tarvan::insurers {

class HealthLinesPart;

class HealthProductTools : public QObject
{
    Q_OBJECT
public:
    HealthProductTools(TForm131 *window, Ui::HealthInsuranceTools *tools, HealthLinesPart *lines);

    void Button104Click(); // "برند خود را انتخاب کنيد"
    void takeBrand();      // double-click or Enter in the service's list
    void Button72Click();  // co-family list
    void Button74Click();  // combination search
    void RichEdit1Enter(); // the selected text as generic code
    void DBGrid2Enter();   // the count box emptied and focused
    void Button83Click();  // "F8 انتقال به نسخه"
    void Button62Click();  // "ثبت کالا"
    // F8 while the search panel shows presses the transfer; false otherwise.
    bool F8Key();
    // Esc closes the brand and ancillary panels first; false when neither shows.
    bool closeOpenPanel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString operatorKey() const;
    void closeProductList();
    void rememberClickedLine();
    void preset(const char *code);

    TForm131 *m_window;
    Ui::HealthInsuranceTools *m_tools;
    HealthLinesPart *m_lines;
    QStandardItemModel *m_brands;   // the service's products of the line's generic code
    QStandardItemModel *m_pharmacy; // the pharmacy's items of that code
    QList<ProductRow> m_brandRows;
    // The frequency and count per period of the line last clicked, for an ancillary item.
    QString m_clickedInstruction;
    QVariant m_clickedPerPeriod;
};

} // namespace tarvan::insurers
