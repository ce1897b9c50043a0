// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The corrections of the sheet entry screen: the current item's sale price (kept in the
// item master after a question, under the management lock), its second price typed in
// place, its optional code after a question, and the quantity of a line already entered.
#include "hospital/sheet_lines.h"
#include "ui_price_corrections.h"

#include <QObject>
#include <optional>

class QStandardItemModel;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class ItemSearchPart;
class SheetLinesPart;

class CorrectionsPart : public QObject
{
    Q_OBJECT
public:
    CorrectionsPart(HospitalScreens &s, ItemSearchPart &items, SheetLinesPart &lines, QWidget *window);
    ~CorrectionsPart() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool priceLocked() const;
    void currentItemChanged(const QString &code);
    // Sale price
    void Button102Click();
    void askPrice();
    void priceAnswered(int answer);
    // Second price
    void DBEdit344Exit();
    // Optional code
    void askCode();
    void codeAnswered(int answer);
    // Quantity
    void Button116Click();
    void lineChosen();
    void Button113Click();
    void saveQuantity(const SheetLine &line, Quantity quantity);
    void closeQuantityPanel();

    HospitalScreens &m_s;
    ItemSearchPart &m_items;
    SheetLinesPart &m_lines;
    QWidget *m_window;
    QWidget *m_holder;
    Ui::HospitalPriceCorrections m_ui;
    QStandardItemModel *m_quantityLines;
    QList<SheetLine> m_chosenLines;
    qint64 m_item = 0;              // the current item, 0 without one
    std::optional<QString> m_secondBefore; // DBEdit344 on entry, while it is being edited
    bool m_asking = false;          // a question is up
};

} // namespace tarvan::hospital
