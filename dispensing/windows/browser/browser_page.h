// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved-prescription browser page of the dispensing window: today's list, the current
// prescription, and the buttons that review, edit-load and delete it. Review and edit-load
// are done by the window's saves; the page asks for them by signal with the number.
#include <QFrame>
#include <functional>
#include <memory>

namespace Ui {
class BrowserPage;
}

class BrowserPage;
class QLineEdit;

namespace tarvan::dispensing {

class PrescriptionList;

enum class FilterBox;

// The browser page's filter strips: Enter in a box lists the prescriptions that pass every
// box, the number box finds one number, the combo filters as it changes; the sort buttons,
// the payable sum, the edit-stamp panel, the Escape ring of the page's buttons, the focus
// colours and keyboard layouts of the boxes.
class BrowserFilters : public QObject
{
    Q_OBJECT
public:
    explicit BrowserFilters(BrowserPage *page);

    // Enter in a filter box (the number box included).
    void enterIn(QLineEdit *box);
    // The payable sum over the listed prescriptions.
    void sumPayables();
    // The edit-stamp panel for the current prescription.
    void showEditStamp();
    // Sorts the list by one column, the current prescription kept current.
    void sortBy(const QString &column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run(FilterBox box);
    void comboChanged(const QString &text);
    void focusChanged(QWidget *box, bool in);
    void escapeFrom(QWidget *button);

    BrowserPage *m_page;
    bool m_quietCombo = false;
};

} // namespace tarvan::dispensing

class BrowserPage : public QFrame
{
    Q_OBJECT

public:
    explicit BrowserPage(QWidget *parent = nullptr);
    ~BrowserPage() override;

    Ui::BrowserPage *ui() const { return m_ui.get(); }
    tarvan::dispensing::PrescriptionList *list() const { return m_list; }
    tarvan::dispensing::BrowserFilters *filters() const { return m_filters; }

    // The prescription in the browser (NUMFA), 0 when the list has no current row.
    qint64 currentNumber() const;

    // The direct-reception mode of the main window together with the reception queue's
    // tick box; a deletion then removes the prescription's reception row too.
    void setDirectReception(std::function<bool()> directReception) { m_directReception = std::move(directReception); }

    // A panel of the window that opens inside the page (the reports), above the buttons.
    void placeInnerPanel(QWidget *panel);

    // The rights rule, at the end of the opening and at every change of the current row.
    void applyRights();

    // Makes a row of the list current (nothing when there is no such row).
    void selectRow(int row);
    // The row count of the list in its box, empty while the list is closed.
    void showCount();
    // Loads the current prescription for editing without the edit button: the edit load
    // applies the rights rule itself.
    void loadCurrentForEdit();

public slots:
    // The page's part of the opening (search button, F4, F5): the operator's working lines
    // go, the filters are emptied and today's prescriptions are listed, the latest current.
    void open();
    // Back from review or edit: the page with its list and current row as they were. After
    // an edit save (`savedNumber` not 0) the list is read again, whole, with the saved
    // prescription current; a list never searched shows that prescription alone.
    void returnFromPrescription(qint64 savedNumber);
    // The page listing the one prescription `number`, current, its filters emptied.
    void showPrescription(qint64 number);
    void Button10Click(); // leaving
    void Button11Click(); // delete
    void Button13Click(); // review
    void Button15Click(); // edit-load
    void Button32Click(); // payable sum
    void Button44Click(); // edit stamp

signals:
    void reviewRequested(qint64 number);
    void editRequested(qint64 number);
    // The page was left; the window takes back the entry state.
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void clearFilters(bool withPlanBox);
    void currentRowChanged();

    std::unique_ptr<Ui::BrowserPage> m_ui;
    tarvan::dispensing::PrescriptionList *m_list = nullptr;
    tarvan::dispensing::BrowserFilters *m_filters = nullptr;
    std::function<bool()> m_directReception;
};
