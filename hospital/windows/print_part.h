// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invoice print of the entry screen: the print options panel, "F2" for the invoice being
// entered and for a posted invoice in review, and the automatic print after a posting.
#include "shell/report_request.h"

#include <QObject>

class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class SheetListPart;
class PatientStripPart;

class PrintPart : public QObject
{
    Q_OBJECT
public:
    PrintPart(HospitalScreens &s, SheetListPart &list, PatientStripPart &strip, QWidget *window);

    // Prints the sheet just posted when the automatic print is ticked.
    void sheetPosted(qint64 number);
    // The PDF the last direct print wrote without a printer (empty otherwise).
    QString lastPdf() const { return m_lastPdf; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button1Click();
    void Button78Click();
    void output(const reporting::ReportData &data);

    HospitalScreens &m_s;
    SheetListPart &m_list;
    PatientStripPart &m_strip;
    QWidget *m_window;
    QString m_lastPdf;
};

} // namespace tarvan::hospital
