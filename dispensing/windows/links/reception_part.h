// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clinic reception panel of the dispensing window: the day's admissions and their fee
// rows, the searches, the take-over of an admission into the prescription header, the drug
// delivery marks and the pictures of the doctor's handwritten prescription.
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <optional>

class QLabel;
class QStandardItemModel;
class QWidget;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class ReceptionPart : public QObject
{
    Q_OBJECT

public:
    explicit ReceptionPart(TForm29 *window);

    // The admission and the fee row the grids make current.
    std::optional<QSqlRecord> currentAdmission() const;
    std::optional<QSqlRecord> currentFeeRow() const;

    void Button87Click(); // reload the day's admissions, the last current
    void Button88Click(); // leave the panel
    void Button92Click(); // from the eligibility panel: the day's admissions by queue number
    void Button93Click(); // drugs delivered (paid rows only)
    void Button94Click(); // drugs not delivered
    void Button115Click();
    void CheckBox32Click();
    void Edit275Enter();
    void Edit308Enter();
    void DataSource56DataChange();
    // Takes the current admission over into the prescription header (double click or Enter).
    void takeOver();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Position { First, Last };
    void showAdmissions(const QList<QSqlRecord> &rows, Position at);
    void showFeeRows(qint64 admission, std::optional<qint64> keep);
    void loadPanelPictures();
    void loadHeaderPictures(qint64 admission);
    void showOnly(const QList<QLabel *> &images, int index);
    void focusGrid();

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    QStandardItemModel *m_admissionModel;
    QStandardItemModel *m_feeModel;
    QList<QSqlRecord> m_admissions;
    QList<QSqlRecord> m_feeRows;
    bool m_loading = false;
};

void installReceptionPart(TForm29 *window);

} // namespace tarvan::dispensing
