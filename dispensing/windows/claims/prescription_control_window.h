// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription control window: the prescriptions of a claim with their lines and the
// patient's birth date, find boxes, moves by a step, the share and generic-code checks,
// and the way into the dispensing window's edit of one prescription.
#include "insurers/claim_selection.h"

#include <QVariantMap>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm135;
}

class QStandardItemModel;

class TForm135 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm135(QWidget *parent = nullptr);
    ~TForm135() override;

    Ui::TForm135 *ui() const { return m_ui.get(); }

    // Lists the selection and shows the window on its first row; `owner` (the dispensing
    // window) is disabled while this window is shown.
    void openOn(QWidget *owner, const tarvan::insurers::ClaimSelection &selection);

    int rowCount() const { return int(m_rows.size()); }
    // The current row (0 the first), -1 on an empty list.
    int currentRow() const;
    // SHOMAR of the current row, 0 on an empty list.
    qint64 currentNumber() const;

signals:
    void backToPage();       // back to the claims page
    void backToDispensing(); // the claims page and the browser left too
    void editRequested(qint64 number);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setCurrentRow(int row);
    void currentChanged();
    void find(int column, bool prefix, const QString &typed);
    void move(bool down);
    void checkShares();
    void checkZeroCodes();
    QList<tarvan::insurers::ListedPrescription> listed() const;

    std::unique_ptr<Ui::TForm135> m_ui;
    QStandardItemModel *m_list = nullptr;
    QStandardItemModel *m_lines = nullptr;
    QList<QVariantMap> m_rows;
    QWidget *m_owner = nullptr;
};

TForm135 *Form135();
