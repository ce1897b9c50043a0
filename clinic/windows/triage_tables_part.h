// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The triage window's upkeep screen: the reference list and the symptom order with their
// navigators, the copy from one into the other, the code search, and the strip that edits
// the outcomes' action texts. Reached by managers only.
#include "clinic/triage_store.h"

#include <QObject>

class TForm117;
class QStandardItemModel;
class QTableView;
namespace Ui {
class TForm117;
}

namespace tarvan::clinic {

class TriageTablesPart : public QObject
{
    Q_OBJECT

public:
    explicit TriageTablesPart(TForm117 *window);

    void Button21Click(); // open the screen
    void Button39Click(); // leave it
    void Button40Click(); // copy the reference row into the current slot
    void Button20Click(); // the outcome texts strip
    void Button32Click(); // leave the strip
    void Edit984Change(); // code search
    void chooseOutcome(int choice); // a radio button of the strip took the focus
    void memoLeft(int result);

    QStandardItemModel *referenceModel() const { return m_reference; }
    QStandardItemModel *orderModel() const { return m_order; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool manager() const;
    void loadReference();
    void loadOrder();
    void postReference();
    void postOrder();
    void connectNavigators();

    TForm117 *m_window;
    Ui::TForm117 *m_ui;
    QStandardItemModel *m_reference;
    QStandardItemModel *m_order;
    QList<triage::SymptomSlot> m_referenceRows;
    QList<triage::SymptomSlot> m_orderRows;
    std::optional<QString> m_search;
};

} // namespace tarvan::clinic
