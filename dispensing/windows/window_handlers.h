// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handlers the dispensing window's keys and buttons run. Each runs the handler a page
// or a test hooked by its name on the window (TForm29::setHandler) when there is one, and
// otherwise the member of the task built for it. A key or button that only a page answers
// has no member here: it runs the handler hooked by its name (TForm29::runHooked), and does
// nothing until a page hooks one.
#include <QObject>

class TForm29;
namespace Ui {
class TForm29;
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

    void Button35Click();
    void Button106Click();
    void Button107Click();
    void Button114Click();
    void Button120Click(); // the health-record window
    void Button12Click();
    void Button14Click();
    void Button17Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button73Click();
    void Button7Click();
    void Button8Click();
    void Button97Click();
    void openFoundItemInProductWindow();
    void switchBarcodeSaleMode();
    // Ctrl+P in the browser: prints the prescription just saved there.
    void printFromBrowser();

private:
    TForm29 *m_window;
    Ui::TForm29 *m_ui;
};

} // namespace tarvan::dispensing
