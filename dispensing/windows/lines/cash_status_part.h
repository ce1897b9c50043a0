// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Signals of the item strip (the coverage colour of the current item and the colour of its
// generic code on the barcode strip) and the cash-status list beside the working lines:
// today's saved prescriptions with their cash-box number and payment letter, refreshed by
// a double click or by the window's clock.
#include <QObject>

class QStandardItemModel;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class CashStatus : public QObject
{
    Q_OBJECT
public:
    explicit CashStatus(TForm29 *window);

    void Button84Click();   // "$": show or hide the list
    void DBGrid9DblClick();
    // Every change of the window's clock text.
    void Edit11Change();
    // Whether the list holds the focus; its font colour shows it.
    bool listFocused() const { return m_listFocused; }
    void showConditionColours();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setListFocused(bool focused);
    void reload();

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    QStandardItemModel *m_model;
    bool m_listFocused = false;
};

// Installs the part on the window at its creation: strip indicators and the cash-status list.
void installCashStatus(TForm29 *window);

} // namespace tarvan::dispensing
