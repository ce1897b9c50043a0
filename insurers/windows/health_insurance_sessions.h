// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's sessions with the service: the token, the user session, the
// citizen session with the patient passed to the dispensing window, and the partner query
// with the prescriber list. The window's start-up presses them in turn.
#include <QObject>

class TForm131;
namespace Ui {
class TForm131;
}

namespace tarvan::insurers {

struct CallResult;

class HealthSessionsPart : public QObject
{
    Q_OBJECT
public:
    HealthSessionsPart(TForm131 *window, Ui::TForm131 *ui);

    // A call's error in the log line; a refusal is also told, and with `setsFlag` marks the
    // road to stop (Edit58).
    void report(const CallResult &result, bool setsFlag);
    void Button23Click(); // token
    void Button12Click(); // user session
    void Button17Click(); // citizen session
    void Button7Click();  // partner query
    void Button79Click(); // "اعتبار توکن"

private:
    void passPatient();

    TForm131 *m_window;
    Ui::TForm131 *m_ui;
};

} // namespace tarvan::insurers
