// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's end of the road: the electronic and paper registrations
// with their result panel, the paper Samad code request, the reactivation of a unit code,
// the list of delivered prescriptions with its view, deletion and PDF prints. Owns the
// controls of health_insurance_registration.ui, which it places in the window's panels.
#include "insurers/health_insurance_registration.h"

#include <QList>
#include <QObject>
#include <memory>

class TForm131;
class QStandardItemModel;
namespace Ui {
class TForm131;
class HealthInsuranceFetch;
class HealthInsuranceRegistration;
}

namespace tarvan::insurers {

class HealthLinesPart;

class HealthRegistrationPart : public QObject
{
    Q_OBJECT
public:
    HealthRegistrationPart(TForm131 *window, Ui::TForm131 *ui, Ui::HealthInsuranceFetch *fetch,
                           HealthLinesPart *lines);
    ~HealthRegistrationPart() override;

    Ui::HealthInsuranceRegistration *registrationUi() const { return m_registration.get(); }
    void Button56Click();  // "F1 ثبت نسخه الکترونيک"
    void Button44Click();  // "F1 ثبت نسخه کاغذي"
    void Button69Click();  // developer: the electronic registration through DeliverPrescriptionByPrintCode
    void registerByF1();   // F1: the registration of the road shown
    // The Samad code of a paper prescription, pressed by its wait window; `partnerType` is
    // the dispensing window's prescriber group.
    void aGeneratePaperSamadCode(const QString &partnerType);
    void Button86Click();  // "فعال سازي بارکد"
    void Button20Click();  // "ليست نسخ"
    void Button52Click();  // "باز يابي ليست نسخ"
    void Button58Click();  // "مشاهده نسخ"
    void Button54Click();  // "چاپ نسخه" of the list
    void Button53Click();  // "F4 چاپ نسخه ثبت شده"
    void Button38Click();  // "باز گشت" of the list
    void DeleteClick();    // "حذف نسخه"
    void ListDeveloperClick(); // developer: the delivered list in the log
    void F4Key();
    // A fetched prescription replaced the lines a view of the list had put in.
    void forgetViewedList() { m_listState.forget(); }

private:
    void placeControls();
    void connectControls();
    void printDelivered(const QString &checkCode);
    void showDeliveredList();
    void switchToElectronicRoad(bool electronic);
    QString operatorKey() const;

    TForm131 *m_window;
    Ui::TForm131 *m_ui;
    Ui::HealthInsuranceFetch *m_fetch;
    std::unique_ptr<Ui::HealthInsuranceRegistration> m_registration;
    HealthLinesPart *m_lines;
    QStandardItemModel *m_delivered = nullptr; // the delivered list's grid
    QList<DeliveredRow> m_deliveredRows;
    DeliveredListState m_listState;
};

} // namespace tarvan::insurers
