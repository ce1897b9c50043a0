// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser page's filter strips: Enter in a box lists the prescriptions that pass every
// box, the number box finds one number, the combo filters as it changes; the sort buttons,
// the payable sum, the edit-stamp panel, the Escape ring of the page's buttons, the focus
// colours and keyboard layouts of the boxes. On the dispensing window, the "قبل" and "بعد"
// buttons step through today's prescriptions in edit mode.
#include <QObject>

class BrowserPage;
class QLineEdit;
class TForm29;

namespace tarvan::dispensing {

enum class FilterBox;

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

// The stepping buttons and the page's F6 and F11 on the dispensing window.
void installBrowserTools(TForm29 *window);

// "0" while not stepping through today's prescriptions, "1" while stepping.
QString steppingState(const TForm29 *window);

} // namespace tarvan::dispensing
