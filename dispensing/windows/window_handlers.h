// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's own small handlers: the few keys and buttons that no task part
// answers, each a step on the window's boxes or a window of its own.
#include <QObject>

class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class WindowHandlers : public QObject
{
    Q_OBJECT
public:
    explicit WindowHandlers(TForm29 *window);

    // Maintenance: after a question, deletes the edit-copy rows of operators not signed in.
    void Button16Click();
    // F6 in the entry mode: cursor to the brand-name box, strips emptied.
    void clearStripsForSearch();
    // Insert outside the browser: the quick-switch box starts a new prescription.
    void startNewPrescriptionFromKey();
    void Button120Click(); // the health-record window
    // Ctrl+P in the browser: prints the prescription just saved there.
    void printFromBrowser();

private:
    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
};

} // namespace tarvan::dispensing
