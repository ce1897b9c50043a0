// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fees of the reception window: the fee panel following the current admission, the
// work-group list that adds an amount, the received marks, removing a fee row, the sum, the
// access-code box and deleting the current admission.
#include "clinic/clinic_staff.h"

#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <optional>

class TForm97;
class QStandardItemModel;
namespace Ui {
class TForm97;
class ReceptionFeePanel;
}

namespace tarvan::clinic {

// Said by the fee panel's marks and prints when no fee row is current.
inline const QString NoFeeChosen = QStringLiteral("رديف وجهي انتخاب نشده است.");

class ReceptionFeePart : public QObject
{
    Q_OBJECT

public:
    explicit ReceptionFeePart(TForm97 *window);

    void Button14Click(); // F7: show or hide the fee panel
    void Button13Click(); // F6: show or hide the work-group list
    void Button23Click(); // F1 with the panel: received
    void Button24Click(); // F4 with the panel: not received
    void Button20Click(); // remove the fee row
    void Button26Click(); // the sum
    void Button9Click();  // delete the admission
    void DBGrid6Pick();   // Enter or a double click in the work-group list: add the amount
    void hideFeePanel();
    // Whether the access code typed into Edit17 was confirmed with Enter and not changed since.
    bool accessCodeConfirmed() const { return m_codeConfirmed; }
    // The current row of the fee grid.
    std::optional<QSqlRecord> currentFee() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reloadFees(std::optional<qint64> keepRow = std::nullopt);
    std::optional<qint64> currentFeeRow() const;
    void Edit17Change();
    void Edit17Enter();
    void colourAmountBox(QWidget *box, bool focused);

    TForm97 *m_window;
    Ui::TForm97 *m_ui;
    Ui::ReceptionFeePanel *m_panel;
    QStandardItemModel *m_feeModel;
    QStandardItemModel *m_groupModel;
    QList<QSqlRecord> m_feeRows;
    QList<WorkGroup> m_groups;
    bool m_codeConfirmed = false;
};

} // namespace tarvan::clinic
