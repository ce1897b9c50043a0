// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance e-prescription window: its start-up, the patient and prescriber
// boxes, the keys, and the return to the dispensing window. Each part owns its controls:
// the lines grid and its editor (HealthLinesPart), the sessions with the service, the
// connection settings, the fetch and hand-off, the line checks, the registrations and the
// delivered list, the portal panel, the product and print tools, the developer panel.
#include <QList>
#include <QWidget>
#include <memory>

class QTimer;
class QLineEdit;
class QStandardItemModel;
namespace Ui {
class TForm131;
class HealthInsuranceFetch;
class HealthInsuranceChecks;
class HealthInsuranceRegistration;
class HealthInsuranceTools;
}

namespace tarvan::insurers {
class DispensingSide;
class HealthChecksPart;
class HealthConnectionPart;
class HealthDeveloperPanel;
class HealthFetchPart;
class HealthLinesPart;
class HealthPortalPart;
class HealthRegistrationPart;
class HealthSessionsPart;
class HealthProductTools;
class HealthPrintTools;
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
    Ui::HealthInsuranceFetch *fetchUi() const;
    // The controls of the line checks, the product search, the unit codes and the totals.
    Ui::HealthInsuranceChecks *checksUi() const;
    // The brand choice, the search panel's tools, the ancillary items, the prints and the
    // text log (health_insurance_product_tools.cpp, health_insurance_print_tools.cpp).
    Ui::HealthInsuranceTools *toolsUi() const { return m_tools.get(); }
    QString operatorKey() const;
    void setDispensingSide(tarvan::insurers::DispensingSide *side) { m_side = side; }
    tarvan::insurers::DispensingSide *dispensingSide() const { return m_side; }

    // What the dispensing window does with the window.
    void openFromDispensing();               // "خدمات الکترونيک": show, then the start-up
    void reloadLines();                      // the operator's lines read again
    void loadSettingsBoxes();                // the seven boxes from the settings row
    // Tells what the settings lack for a token and a user session, and how to enter it;
    // false, saying nothing, when nothing is missing.
    bool tellMissingSettings();
    void clearPatientBoxes();                // Edit68, Edit28, Edit40, Edit29, Edit27
    void setPatientSerial(const QString &serial); // Edit27, the citizen session's input
    void setSpecialtyEdited(bool edited);    // Label73
    // The patient's names the last citizen session gave (Edit75, Edit77).
    QString patientFirstName() const;
    QString patientFamilyName() const;
    // The prescriber look-up's values, then the partner query.
    void lookUpPrescriber(const QString &serial, const QString &councilNumber, const QString &group,
                          const QString &word, const QString &visitDigits);

    // The sessions with the service; other operations and the wait windows press them.
    tarvan::insurers::HealthSessionsPart *sessions() const { return m_sessions; }
    // The developer panel (F6) and the right its buttons ask for.
    tarvan::insurers::HealthDeveloperPanel *developer() const { return m_developer.get(); }
    void Timer1Timer();   // start-up
    void Button4Click();  // return to the dispensing window

    // The electronic road: the fetch by print code and the hand-off.
    tarvan::insurers::HealthFetchPart *fetch() const { return m_fetchPart; }

    // The line checks, the product search and the unit codes.
    tarvan::insurers::HealthChecksPart *checks() const { return m_checksPart; }

    // The registrations, the paper Samad code, the delivered list and the PDF prints.
    tarvan::insurers::HealthRegistrationPart *registration() const { return m_registrationPart; }
    Ui::HealthInsuranceRegistration *registrationUi() const;
    void setPrescriberParty(const QString &contractingParty); // Edit61, from the dispensing window

    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setProgress(int value);

    void escapeKey();
    void F9Key();

    std::unique_ptr<Ui::TForm131> m_ui;
    std::unique_ptr<Ui::HealthInsuranceTools> m_tools;
    tarvan::insurers::HealthLinesPart *m_lines;
    tarvan::insurers::HealthSessionsPart *m_sessions;
    std::unique_ptr<tarvan::insurers::HealthDeveloperPanel> m_developer;
    tarvan::insurers::HealthFetchPart *m_fetchPart;
    tarvan::insurers::HealthChecksPart *m_checksPart;
    tarvan::insurers::HealthRegistrationPart *m_registrationPart;
    tarvan::insurers::HealthConnectionPart *m_connection; // "مشخصات" and whether the sessions are open
    tarvan::insurers::HealthPortalPart *m_portal; // F7: the social-security portal panel
    tarvan::insurers::HealthProductTools *m_productTools;
    tarvan::insurers::HealthPrintTools *m_printTools;
    tarvan::insurers::DispensingSide *m_side = nullptr;
    QList<qint64> m_portalRows; // keyless lines this window's portal comparison added
    bool m_openedFromDispensing = false;
};

TForm131 *Form131();
