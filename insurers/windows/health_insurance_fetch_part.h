// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's electronic road: the print code typed, the prescription
// fetched behind its wait window and imported into the operator's lines, the fetched
// prescription in the log, and the hand-off of the lines to the dispensing window ("انتقال
// به تاروان", F1 on the registration's result). Owns the controls of
// health_insurance_fetch.ui, which it places in the window's panels.
#include <QObject>
#include <memory>

class TForm131;
namespace Ui {
class TForm131;
class HealthInsuranceFetch;
}

namespace tarvan::insurers {

class HealthConnectionPart;
class HealthLinesPart;

class HealthFetchPart : public QObject
{
    Q_OBJECT
public:
    HealthFetchPart(TForm131 *window, Ui::TForm131 *ui, HealthLinesPart *lines, HealthConnectionPart *connection);
    ~HealthFetchPart() override;

    // The result panel's contents, the hand-off button of the line panel and the developer
    // fetch button.
    Ui::HealthInsuranceFetch *fetchUi() const { return m_fetch.get(); }
    void Edit27Enter();      // Enter in the national code: on to the print code
    void Edit70Enter();      // Enter in the print code: "فراخواني نسخه الکترونيک"
    void Button57Click();    // "فراخواني نسخه الکترونيک": the fetch wait window
    void fetchByPrintCode(); // the fetch wait window's road: citizen session, then the import
    void Button84Click();    // the import of the prescription into the operator's lines
    void Button19Click();    // "چاپ نسخه": the fetched prescription listed in the log
    void Button55Click();    // developer fetch
    bool Button77Click();    // "انتقال به تاروان": the hand-off; false when it stopped
    void Button78Click();    // "F1 انتقال به تاروان"
    void F1Key();            // the hand-off with a registration's result shown, else the registration

private:
    QString operatorKey() const;

    TForm131 *m_window;
    Ui::TForm131 *m_ui;
    std::unique_ptr<Ui::HealthInsuranceFetch> m_fetch;
    HealthLinesPart *m_lines;
    HealthConnectionPart *m_connection;
};

} // namespace tarvan::insurers
