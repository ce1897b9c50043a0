// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's clinic panel (Panel3): the clinic's work windows, open only in the site
// mode, and the department counters, which open only for a member of the department's work
// group.
#include <QObject>
#include <QString>

namespace Ui {
class TForm1;
}

namespace tarvan::windows {

class ClinicPanelPart : public QObject
{
    Q_OBJECT
public:
    ClinicPanelPart(QObject *parent, Ui::TForm1 *ui);

    void Button12Click();
    void Button16Click();
    void Button20Click();
    void Button22Click();
    void Button23Click();
    // The department counters.
    void Button14Click();
    void Button25Click();
    void Button26Click();
    void Button27Click();
    void Button28Click();

private:
    void openInSiteMode(const QString &entry);
    void departmentCounter(const QString &entry, const QString &warning, const QString &group);

    Ui::TForm1 *m_ui;
};

} // namespace tarvan::windows
