// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance e-prescription window: its sessions with the service, the
// operator's lines, the connection settings and the return to the dispensing window. The
// lines grid and its editor are HealthLinesPart; the session operations are in
// health_insurance_sessions.cpp.
#include "insurers/health_insurance_registration.h"

#include <QList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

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
class HealthConnectionPart;
class HealthLinesPart;
class HealthPortalPart;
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
    Ui::HealthInsuranceFetch *fetchUi() const { return m_fetch.get(); }
    // The controls of the line checks, the product search, the unit codes and the totals.
    Ui::HealthInsuranceChecks *checksUi() const { return m_checks.get(); }
    // The brand choice, the search panel's tools, the ancillary items, the prints and the
    // text log (health_insurance_product_tools.cpp, health_insurance_print_tools.cpp).
    Ui::HealthInsuranceTools *toolsUi() const { return m_tools.get(); }
    QString operatorKey() const;
    void showProductList(); // the operator's product list into the search panel's grid
    // Tests shorten the pauses of the check loops (3000 ms and 900 ms).
    void setCheckPauses(int electronicMs, int paperMs);
    void setDispensingSide(tarvan::insurers::DispensingSide *side) { m_side = side; }
    tarvan::insurers::DispensingSide *dispensingSide() const { return m_side; }
    // Tests answer the developer panel's access-code question.
    void setAccessCodePrompt(std::function<std::optional<QString>()> prompt);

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

    // The line checks (health_insurance_checks_part.cpp).
    void Button33Click();   // paper rules check of the grid's line
    void Button29Click();   // paper price check of the grid's line
    void Button65Click();   // "F5 start": the electronic check loop
    void Button36Click();   // "F5 start": the paper check loop
    void Button68Click();   // price re-check of the electronic road
    void Button6Click();    // price re-check of the paper road
    void Button66Click();   // developer: price check of the grid's line
    void Button71Click();   // developer: co-family list in the log
    void Button87Click();   // developer: the line check's variant on the grid's line
    void TotalsClick();     // "محاسبات"
    void DBGrid1Enter();    // Enter in the lines grid: the re-check of its line
    // The product search panel.
    void SearchPanelClick();   // "F3 جستجو"
    void SearchGenericClick(); // by generic code, into the operator's product list
    void QuickIrcClick();
    void QuickGenericClick();
    void GenericOfIrcClick();
    // The unit codes of the grid's line.
    void UnitCodesClick();     // "ثيت کد اصالت"
    void UnitCodeSaveClick();  // "ثبت"
    void UnitCodeDeleteClick();

    // The registrations, the paper Samad code, the delivered list and the PDF prints
    // (health_insurance_registration_part.cpp).
    Ui::HealthInsuranceRegistration *registrationUi() const { return m_registration.get(); }
    void Button56Click();  // "F1 ثبت نسخه الکترونيک"
    void Button44Click();  // "F1 ثبت نسخه کاغذي"
    void Button69Click();  // developer: the electronic registration through DeliverPrescriptionByPrintCode
    // The Samad code of a paper prescription, pressed by its wait window; `partnerType` is
    // the dispensing window's prescriber group.
    void aGeneratePaperSamadCode(const QString &partnerType);
    void setPrescriberParty(const QString &contractingParty); // Edit61, from the dispensing window
    void Button86Click();  // "فعال سازي بارکد"
    void Button20Click();  // "ليست نسخ"
    void Button52Click();  // "باز يابي ليست نسخ"
    void Button58Click();  // "مشاهده نسخ"
    void Button54Click();  // "چاپ نسخه" of the list
    void Button53Click();  // "F4 چاپ نسخه ثبت شده"
    void Button38Click();  // "باز گشت" of the list
    void DeleteClick();    // "حذف نسخه"
    void ListDeveloperClick(); // developer: the delivered list in the log

    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report(const tarvan::insurers::CallResult &result, bool setsFlag);
    void passPatient();
    void setProgress(int value);

    void escapeKey();
    void toggleDeveloperPanel();
    void closeDeveloperPanel();
    bool developerAllowed();
    void developerCall(void (TForm131::*operation)());
    void setUpFetch();
    void F1Key();
    void F5Key();
    void F9Key();
    void setUpChecks();
    void setUpRegistration();
    void registerByF1();
    void F4Key();
    void printDelivered(const QString &checkCode);
    void showDeliveredList();
    void switchToElectronicRoad(bool electronic);

    // How one check ended: written, refused by the service, or stopped before any call (a
    // bad input or a database error); a loop goes on after a refusal and ends on a stop.
    enum class CheckOutcome { Written, Refused, Stopped };
    CheckOutcome lineCheck(qint64 key);               // the line check of the electronic road
    CheckOutcome paperCheck(qint64 key);              // the rules check of a paper line
    CheckOutcome paperPriceCheck(qint64 key);         // the price check of a paper line
    CheckOutcome priceCheckOneLine(qint64 key);       // the electronic price check of a line
    QString cheapestCofamily(const QString &genericCode);
    void secondPass();
    void recheckTrigger(qint64 key, bool totalsAfter);
    void recheckOneLine(qint64 key, bool totalsAfter);
    void pause(int ms);
    void rememberClickedLine();
    void showUnitCodes();
    int gridRowOf(qint64 key) const;

    std::unique_ptr<Ui::TForm131> m_ui;
    std::unique_ptr<Ui::HealthInsuranceFetch> m_fetch;
    std::unique_ptr<Ui::HealthInsuranceChecks> m_checks;
    std::unique_ptr<Ui::HealthInsuranceRegistration> m_registration;
    std::unique_ptr<Ui::HealthInsuranceTools> m_tools;
    QStandardItemModel *m_delivered = nullptr; // the delivered list's grid
    QList<tarvan::insurers::DeliveredRow> m_deliveredRows;
    tarvan::insurers::DeliveredListState m_listState;
    QStandardItemModel *m_products = nullptr;  // the product list's grid
    QStandardItemModel *m_unitCodes = nullptr; // the unit codes' grid
    // The re-check's state: the line is not covered (keep its own count and price), send
    // the check code of the fetch, recompute the totals afterwards.
    bool m_notCovered = false;
    bool m_fetchCheckCode = false;
    // The count to deliver and the service price of the line last clicked in the grid.
    QVariant m_clickedToDeliver;
    QVariant m_clickedSitePrice;
    int m_loopLineCount = 0;
    int m_electronicPauseMs = 3000;
    int m_paperPauseMs = 900;
    tarvan::insurers::HealthLinesPart *m_lines;
    tarvan::insurers::HealthConnectionPart *m_connection; // "مشخصات" and whether the sessions are open
    tarvan::insurers::HealthPortalPart *m_portal; // F7: the social-security portal panel
    tarvan::insurers::HealthProductTools *m_productTools;
    tarvan::insurers::HealthPrintTools *m_printTools;
    tarvan::insurers::DispensingSide *m_side = nullptr;
    std::function<std::optional<QString>()> m_accessCodePrompt;
    QList<qint64> m_portalRows; // keyless lines this window's portal comparison added
    bool m_developerRight = false; // given when the developer panel opened
    bool m_openedFromDispensing = false;
};

TForm131 *Form131();
