// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security e-prescription window: the start-up's clean work area, the token,
// the fetch by tracking code, the eligibility check and the hand-back. Its lines,
// credentials, unit codes, registration, archive and developer panel are parts of their own.
// The lines grid is SocialLinesModel; the rules and the tables are in insurers/social_security_*.
#include "insurers/windows/social_security_side.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {
class SocialLinesPart;
class SocialCredentialsPart;
class SocialUnitCodePart;
class SocialRegistrationPart;
class SocialArchivePart;
class SocialDeveloperPart;
class SocialPaperPart;

// Told when the service reactivated a unit code, from the unit codes' page or the archive.
inline const QString BarcodeReactivated = QStringLiteral(u"بارکد با موفقيت فعال گرديد");
} // namespace tarvan::insurers

class TForm148 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm148(QWidget *parent = nullptr);
    ~TForm148() override;

    Ui::TForm148 *ui() const { return m_ui.get(); }
    void setSide(tarvan::insurers::SocialSecuritySide *side) { m_side = side; }
    tarvan::insurers::SocialSecuritySide *side() const { return m_side; }
    // Tests answer the developer panel's access-code question.
    void setAccessCodePrompt(std::function<std::optional<QString>()> prompt);

    // "تامين الکترونيک" of the dispensing window: shown, the paper button for any plan but
    // "OTC", the token age noted, the start-up started again.
    void openFromDispensing(bool paperAllowed, qint64 tokenAge);
    // The dispensing window's new save empties the national code.
    void clearNationalCode();

    // True when the service gave a token.
    bool Button1Click();  // token
    void Button5Click();  // header emptied
    void Button14Click(); // the accessories panel
    void Button26Click(); // back to the dispensing window
    void Button28Click(); // eligibility check
    void Button39Click(); // hand-back from the lines panel
    void Button43Click(); // hand-back from the result panel
    void Button50Click(); // fetch by tracking code
    void Timer1Timer();   // start-up
    void Timer2Timer();   // the second token check
    // The eligibility check of the wait window: the national code into Edit2, a token first
    // when the dispensing window's clock has stopped, then the check without the result panel.
    void silentEligibilityCheck(const QString &nationalCode);

    QTimer *Timer1;
    QTimer *Timer2;

    // What the window's parts share.
    QString operatorKey() const;
    tarvan::insurers::SocialLinesPart *lines() const { return m_lines; }
    tarvan::insurers::SocialUnitCodePart *unitCodes() const { return m_unitCodes; }
    tarvan::insurers::SocialRegistrationPart *registration() const { return m_registration; }
    tarvan::insurers::SocialArchivePart *archive() const { return m_archive; }
    tarvan::insurers::SocialDeveloperPart *developer() const { return m_developer; }
    tarvan::insurers::SocialPaperPart *paper() const { return m_paper; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> sidePanels() const;
    void clearHeader();
    void Edit2Change();
    void F9Key();
    void toggleDeveloperPanel();
    void handBack(bool fromResultPanel);
    void returnToDispensing(tarvan::insurers::SocialSecuritySide::PlanStep step);

    std::unique_ptr<Ui::TForm148> m_ui;
    tarvan::insurers::SocialSecuritySide *m_side = nullptr;
    std::function<std::optional<QString>()> m_accessCodePrompt;
    tarvan::insurers::SocialLinesPart *m_lines;
    tarvan::insurers::SocialCredentialsPart *m_credentials;
    tarvan::insurers::SocialUnitCodePart *m_unitCodes;
    tarvan::insurers::SocialRegistrationPart *m_registration;
    tarvan::insurers::SocialArchivePart *m_archive;
    tarvan::insurers::SocialDeveloperPart *m_developer;
    tarvan::insurers::SocialPaperPart *m_paper = nullptr;
};

TForm148 *Form148();
