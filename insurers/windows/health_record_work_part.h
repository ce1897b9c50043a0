// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work-row panel of the health-record window: the operator's work rows with their sums,
// the registration "ثبت دارو", the national drug list beside the prescribed items, the hand-off
// of the chosen drug to the dispensing window, and the save of the dispensed prescription.
#include <QObject>
#include <optional>

class TForm143;
namespace Ui {
class TForm143;
}
namespace tarvan::health {
class WorkRowsModel;
class DrugListModel;
struct DrugListRow;
struct PrescribedItemRow;
} // namespace tarvan::health

class HealthRecordWorkPart : public QObject
{
    Q_OBJECT
public:
    explicit HealthRecordWorkPart(TForm143 *window);

    // "ثبت دارو" with the dispensing window's line; the new row's key, none when refused.
    std::optional<qint64> registerDispensedLine();
    void removeWorkRow(qint64 primar);
    // Reads the rows and their sums again.
    void refresh();
    tarvan::health::WorkRowsModel *rows() const { return m_rows; }

public slots:
    void Button16Click(); // ثبت دارو
    void Button13Click(); // the drug of the prescribed item
    void Button53Click(); // کالاي جديد
    void Button18Click(); // one row deleted
    void Button17Click(); // every row deleted
    void RClick();
    void Button39Click(); // جايگزين
    void R1Click();
    void Button48Click(); // the prescribed items deleted
    void Button14Click(); // hand-off by code
    void Button15Click(); // hand-off by name
    void Button11Click(); // save of the dispensed prescription
    void Edit88Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<tarvan::health::DrugListRow> currentDrug() const;
    std::optional<tarvan::health::PrescribedItemRow> currentItem() const;
    void showCurrentDrug();
    // Runs a table change; a failure is told and the rows read again.
    template <typename Change>
    void change(Change &&run);

    TForm143 *m_window;
    Ui::TForm143 *m_ui;
    tarvan::health::WorkRowsModel *m_rows;
    tarvan::health::DrugListModel *m_drugs;
    int m_itemRow = -1; // the prescribed item the cursor was last on
};
