// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small windows that stop the entry of a line in the dispensing window: the caller is
// disabled while one is shown, and each button enables it again before it carries on.
// They are not modal; the work goes on from their buttons.
#include "shell/windows/notice_window.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;

namespace Ui {
class TForm112;
class TForm113;
} // namespace Ui

namespace tarvan::dispensing {

class LineMessageWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LineMessageWindow(QWidget *parent = nullptr);

protected:
    // Disables the caller and shows this window in front, with the keyboard on
    // `defaultButton`; Esc presses `escapeButton` when there is one.
    void openFor(QWidget *caller, QPushButton *defaultButton, QPushButton *escapeButton = nullptr);
    // Hides this window, enables the caller, gives it back the keyboard and runs the step
    // that follows, if any.
    void finish(const std::function<void()> &next);
    // Fills the window's background with `colour`.
    void paintBackground(const QColor &colour);
    QPointer<QWidget> m_caller;

private:
    tarvan::windows::NoticeOpening m_opening;
};

} // namespace tarvan::dispensing

// The prescribing cap is lower than the quantity asked for.
class TForm112 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm112(QWidget *parent = nullptr);
    ~TForm112() override;
    Ui::TForm112 *ui() const { return m_ui.get(); }
    // `back`: the dispenser corrects the quantity; `split`: the units above the cap are
    // charged as non-insured.
    void showCap(QWidget *caller, const QString &item, const QString &requested, const QString &cap,
                 std::function<void()> back, std::function<void()> split);

public slots:
    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<Ui::TForm112> m_ui;
    std::function<void()> m_back, m_split;
};

// The pharmacy stock does not cover the quantity.
class TForm113 : public tarvan::dispensing::LineMessageWindow
{
    Q_OBJECT
public:
    explicit TForm113(QWidget *parent = nullptr);
    ~TForm113() override;
    Ui::TForm113 *ui() const { return m_ui.get(); }
    void showFor(QWidget *caller, const QString &itemName);

public slots:
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm113> m_ui;
};

TForm112 *Form112();
TForm113 *Form113();
