// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yearly chart of the invoice browser: drawn over the browser by F10 for the year of the
// browser's year box, printed by F2, left by F9.
#include <QObject>
#include <functional>

class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;

class ChartPart : public QObject
{
    Q_OBJECT
public:
    // `switchPanel` shows or hides a full-window panel of the window.
    ChartPart(HospitalScreens &s, QWidget *window, std::function<void(QWidget *, bool)> switchPanel);
    ~ChartPart() override;

    // Where the last print without a printer went, empty otherwise.
    QString lastPdf() const { return m_lastPdf; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button19Click();
    void Button20Click();
    void Button21Click();

    HospitalScreens &m_s;
    QWidget *m_window;
    std::function<void(QWidget *, bool)> m_switchPanel;
    QString m_lastPdf;
};

} // namespace tarvan::hospital
