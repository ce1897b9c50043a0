// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration road of the social-security window: F1 and F4, the one-time code sent to
// the patient's mobile, and the removal of a registration from the main button panel. The
// result shows on the result panel.
#include <QObject>

class TForm148;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {

struct RegistrationFields;
struct RegistrationOutcome;
enum class SocialRegistrationKind;

class SocialRegistrationPart : public QObject
{
    Q_OBJECT
public:
    explicit SocialRegistrationPart(TForm148 *window);

    void Button9Click();  // F1: registration
    void Button23Click(); // F4: registration despite the warnings
    void Button36Click(); // removal by the request identifier
    void Button51Click(); // the one-time code sent

private:
    RegistrationFields fields() const;
    void registerWith(SocialRegistrationKind kind);
    void showOutcome(const RegistrationOutcome &outcome);

    TForm148 *m_window;
    Ui::TForm148 *m_ui;
};

} // namespace tarvan::insurers
