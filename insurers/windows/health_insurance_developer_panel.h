// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's developer panel (F6): shown only with the developer right,
// which holds while the panel stays open; each developer button asks for it again once
// the panel is closed.
#include <QString>
#include <functional>
#include <optional>

class QAbstractButton;
class QObject;
class QWidget;
namespace Ui {
class TForm131;
}

namespace tarvan::insurers {

class HealthDeveloperPanel
{
public:
    HealthDeveloperPanel(QWidget *window, Ui::TForm131 *ui) : m_window(window), m_ui(ui) {}

    // Tests answer the access-code question.
    void setAccessCodePrompt(std::function<std::optional<QString>()> prompt) { m_prompt = std::move(prompt); }
    void toggle(); // F6
    void close();
    // Runs a developer operation once the right is given.
    void call(const std::function<void()> &operation);
    // A developer button: its click asks for the right first, then runs the operation.
    void guard(QAbstractButton *button, QObject *context, std::function<void()> operation);

private:
    bool allowed();

    QWidget *m_window;
    Ui::TForm131 *m_ui;
    std::function<std::optional<QString>()> m_prompt;
    bool m_right = false; // given when the panel opened
};

} // namespace tarvan::insurers
