// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports panel of the invoice browser: opening and closing it, and the reports over the
// listed sheets and the discharged stays, each shown in its viewer.
#include "hospital/hospital_reports.h"

#include <QObject>
#include <functional>

class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class SheetListPart;

class ReportsPart : public QObject
{
    Q_OBJECT
public:
    ReportsPart(HospitalScreens &s, SheetListPart &list, QWidget *window,
                std::function<void(QWidget *, bool)> switchPanel);

    // The report code handed to TForm67 at its next showing (empty after it).
    QString reportCode() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button18Click();
    void Button17Click();
    void Button75Click();
    void goodsList(bool operatingRoom);
    void sheets(bool sheetsReport);
    void Button84Click();
    void Button85Click();
    // The sales breakdowns and the order reports: each hands back the code of its report.
    void showReport(const HospitalReport &report);
    // Shows TForm67 with the code now in Edit150 and empties it, whatever the outcome.
    void showCodedReport(const reporting::ReportData &data);
    // Empties the browser's document-kind filter, which lists every kind again.
    void clearKindFilter();
    ReportStamp stamp() const;

    HospitalScreens &m_s;
    SheetListPart &m_list;
    QWidget *m_window;
    std::function<void(QWidget *, bool)> m_switchPanel;
};

} // namespace tarvan::hospital
