// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handlers the dispensing window's keys and buttons run. Each runs the handler a page
// or a test hooked by its name on the window (TForm29::setHandler) when there is one, and
// otherwise the member of the task built for it; a handler whose task is not built yet does
// nothing until a page hooks it.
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
    void Button10Click();
    void Button114Click();
    void Button11Click();
    void Button120Click(); // the health-record window
    void Button126Click();
    void Button12Click();
    void Button133Click();
    void Button136Click();
    void Button13Click();
    void Button141Click();
    void Button147Click();
    void Button14Click();
    void Button15Click();
    void Button162Click();
    void Button17Click();
    void Button19Click();
    void Button1Click();
    void Button20Click();
    void Button23Click();
    void Button2Click();
    void Button32Click();
    void Button33Click();
    void Button37Click(); // the claims page's return
    void Button3Click();
    void Button41Click();
    void Button42Click();
    void Button43Click();
    void Button44Click();
    void Button45Click();
    void Button57Click();
    void Button59Click();
    void Button5Click();
    void Button60Click();
    void Button62Click();
    void Button63Click();
    void Button66Click();
    void Button6Click();
    void Button73Click();
    void Button7Click();
    void Button87Click();
    void Button8Click();
    void Button90Click();
    void Button91Click();
    void Button93Click();
    void Button97Click();
    void Button9Click();
    void openFoundItemInProductWindow();
    void switchBarcodeSaleMode();
    // Ctrl+P in the browser: prints the prescription just saved there.
    void printFromBrowser();

private:
    TForm29 *m_window;
    Ui::TForm29 *m_ui;
};

} // namespace tarvan::dispensing
