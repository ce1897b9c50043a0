// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance e-prescription window: its sessions with the service, the
// operator's lines, the connection settings and the return to the dispensing window. The
// lines grid and its editor are HealthLinesPart; the session operations are in
// health_insurance_sessions.cpp.
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QLineEdit;
namespace Ui {
class TForm131;
class HealthInsuranceFetch;
}

namespace tarvan::insurers {
class DispensingSide;
class HealthLinesPart;
struct CallResult;
} // namespace tarvan::insurers

class TForm131 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm131(QWidget *parent = nullptr);
    ~TForm131() override;

    Ui::TForm131 *ui() const { return m_ui.get(); }
    // The controls of the fetch and the hand-off: the result panel's contents, the
    // hand-off button of the line panel and the developer fetch button.
    Ui::HealthInsuranceFetch *fetchUi() const { return m_fetch.get(); }
    void setDispensingSide(tarvan::insurers::DispensingSide *side) { m_side = side; }
    tarvan::insurers::DispensingSide *dispensingSide() const { return m_side; }
    // Tests answer the developer panel's access-code question.
    void setAccessCodePrompt(std::function<std::optional<QString>()> prompt);

    // What the dispensing window does with the window.
    void openFromDispensing();               // "خدمات الکترونيک": show, then the start-up
    void loadSettingsBoxes();                // the seven boxes from the settings row
    void clearPatientBoxes();                // Edit68, Edit28, Edit40, Edit29, Edit27
    void setPatientSerial(const QString &serial); // Edit27, the citizen session's input
    void setSpecialtyEdited(bool edited);    // Label73
    // The patient's names the last citizen session gave (Edit75, Edit77).
    QString patientFirstName() const;
    QString patientFamilyName() const;
    // The prescriber look-up's values, then the partner query.
    void lookUpPrescriber(const QString &serial, const QString &councilNumber, const QString &group,
                          const QString &word, const QString &visitDigits);

    // The session operations; other operations and the wait windows press them.
    void Button23Click(); // token
    void Button12Click(); // user session
    void Button17Click(); // citizen session
    void Button7Click();  // partner query
    void Button79Click(); // "اعتبار توکن"
    void Timer1Timer();   // start-up
    void Button4Click();  // return to the dispensing window

    // The electronic road (health_insurance_fetch_part.cpp).
    void Edit27Enter();      // Enter in the national code: on to the print code
    void Edit70Enter();      // Enter in the print code: "فراخواني نسخه الکترونيک"
    void Button57Click();    // "فراخواني نسخه الکترونيک": the fetch wait window
    void fetchByPrintCode(); // the fetch wait window's road: citizen session, then the import
    void Button84Click();    // the import of the prescription into the operator's lines
    void Button19Click();    // "چاپ نسخه": the fetched prescription listed in the log
    void Button55Click();    // developer fetch
    bool Button77Click();    // "انتقال به تاروان": the hand-off; false when it stopped
    void Button78Click();    // "F1 انتقال به تاروان"

    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString operatorKey() const;
    void report(const tarvan::insurers::CallResult &result, bool setsFlag);
    void passPatient();
    void setProgress(int value);

    void Edit35Enter();
    void Edit35Change();
    void settingsBoxExit(QLineEdit *box);
    void escapeKey();
    void toggleDeveloperPanel();
    void closeDeveloperPanel();
    bool developerAllowed();
    void developerCall(void (TForm131::*operation)());
    void setUpFetch();
    void F1Key();

    std::unique_ptr<Ui::TForm131> m_ui;
    std::unique_ptr<Ui::HealthInsuranceFetch> m_fetch;
    tarvan::insurers::HealthLinesPart *m_lines;
    tarvan::insurers::DispensingSide *m_side = nullptr;
    std::function<std::optional<QString>()> m_accessCodePrompt;
    QList<qint64> m_portalRows; // keyless lines this window's portal comparison added
    QList<QLineEdit *> m_settingsBoxes;
    bool m_developerRight = false; // given when the developer panel opened
    bool m_openedFromDispensing = false;
};

TForm131 *Form131();
