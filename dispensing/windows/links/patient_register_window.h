// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "dispensing/patient_registry.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QLineEdit;
class QStandardItemModel;

namespace Ui {
class TForm138;
}

namespace tarvan::dispensing {

// The patient register: searches, a new patient's registration (prefilled from the
// prescription being typed), the age from the birth date, and a navigator that edits and
// deletes the rows a search found. Created at start-up and kept; every way out leaves its
// boxes empty.
class TForm138 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm138(QWidget *parent = nullptr);
    ~TForm138() override;

    Ui::TForm138 *ui() const { return m_ui.get(); }

    // The dispensing window's opener: shows the window; the prefill from `header` runs
    // once the window is on screen.
    void openFromPrescription(const RegistryHeader &header);

    // The dispensing window's birth-date box: registers the patient of `serial` unless a
    // row's subscription number already begins with its first ten characters; the other
    // columns come from this window's boxes. The boxes are emptied afterwards. True when a
    // row was added; a failure is told and adds nothing.
    bool registerFromBirthDate(const QString &serial, const QString &birthDate, const QString &firstName,
                               const QString &familyName);

    // The rows of the last search, in the grid's order.
    const QList<PatientRow> &foundRows() const { return m_rows; }

public slots:
    void Timer1Timer();
    void Button3Click(); // prefill from the prescription
    void Button4Click(); // age from the birth date
    void Button2Click(); // register
    void Button1Click(); // back
    void Button6Click(); // hide the grid
    void Edit2Change();
    void Edit6Change();
    void Edit6Exit();

    void navDelete();
    void navEdit();
    void navPost();
    void navCancel();
    void navRefresh();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Search {
        PatientSearch by;
        QString text;
        QString firstName;
    };
    void search(const Search &s);
    void fillGrid();
    void setEditing(int row);
    int currentRow() const;
    PatientRow rowFromBoxes() const;
    QString birthDateText() const;
    void emptyBoxes();
    bool keyPress(QObject *watched, int key, const QString &text);

    std::unique_ptr<Ui::TForm138> m_ui;
    QStandardItemModel *m_model = nullptr;
    QList<PatientRow> m_rows;
    std::optional<Search> m_lastSearch;
    RegistryHeader m_header;
    QPointer<QWidget> m_cameFrom;
    bool m_prefillPending = false;
    int m_editRow = -1;
};

TForm138 *Form138();

} // namespace tarvan::dispensing
