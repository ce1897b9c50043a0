// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer panel of the social-security window: one button per service call, each
// writing the raw answer into the panel's log. The panel is shown only to a user with the
// developer right, and its buttons do nothing while it is hidden.
#include <QObject>
#include <functional>

class TForm148;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {

class SocialDeveloperPart : public QObject
{
    Q_OBJECT
public:
    explicit SocialDeveloperPart(TForm148 *window);

    void Button25Click();           // PostNonElectronicPresc with the test lines
    void Button33Click();           // GetDrugInstruction
    void Button34Click();           // GetDrugAmount
    void Btn_GetDrugListClick();    // GetDrugList
    void Btn_RemovePrescClick();    // RemovePresc
    void Button35Click();           // PatientInfo
    void Button49Click();           // PostDrugOtp
    void Btn_GetHeadPrescsClick();  // GetHeadPrescs
    void Btn_GetDetailsOfPrescClick();
    void Btn_PostReferedPrescClick();
    void Button16Click(); // PostPresc
    void Button17Click(); // PostPrescWithWarnings
    void Button18Click(); // InquiryBarcode
    void Button19Click(); // ReactivationBarcode

private:
    // Empties the log and writes what `call` gives, only while the panel is shown.
    void logged(const std::function<QString()> &call);

    TForm148 *m_window;
    Ui::TForm148 *m_ui;
};

} // namespace tarvan::insurers
