// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's overlay of contracted insurers and coverage lists: the insurers with their
// guarded navigator, the entry of items outside or inside an insurer's coverage with its
// filters, insurer picker and price, and the review of one insurer's list.
#include "hospital/coverage_lists.h"

#include <QObject>

class QLineEdit;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace tarvan::dispensing {
class ItemStripList;
}

namespace tarvan::hospital {

struct HospitalScreens;

class CoveragePart : public QObject
{
    Q_OBJECT
public:
    CoveragePart(HospitalScreens &s, QWidget *window);
    ~CoveragePart() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Panel41
    void Button61Click();
    void Button62Click();
    void Button59Click();
    // Panel43
    void readInsurers(const QString &current = {});
    void insurerChanged();
    void insertInsurer();
    void editInsurer();
    void insurerTyped();
    void deleteInsurer();
    void leaveInsurerEdit();
    // Panel42
    void readItems(bool everyItem = false);
    void Button65Click();
    void closeInsurerPicker(QTableView *picker);
    void registerItem(const QString &mark);
    // Panel44
    void Button67Click();
    void readReview();
    void DBEdit349Exit();
    void Button68Click();
    qint64 reviewKey() const;

    HospitalScreens &m_s;
    QWidget *m_window;
    QStandardItemModel *m_insurers;
    QStandardItemModel *m_review;
    dispensing::ItemStripList *m_items;
    QList<QLineEdit *> m_filters;
    int m_editedRow = -1;   // the insurer row being inserted or edited, -1 when none
    QString m_editedName;   // its name before the edit, empty for an insert
    bool m_editingPrice = false;
};

} // namespace tarvan::hospital
