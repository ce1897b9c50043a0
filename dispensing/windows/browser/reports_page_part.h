// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reports page of the saved-prescription browser: the prescription reports over the
// browser's list, the sales reports over a range of days, and the warehouse-request and
// purchase-order reports. Each report writes the operator's header row and asks the report
// viewer for its own template. The part also opens the goods-in-prescriptions window.
#include <QObject>

class TForm29;

namespace tarvan::dispensing {

// What the window's keys and buttons ask of the reports page.
class ReportsPage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void open() = 0;
    virtual void leave() = 0;
    virtual void prescriptionsReport() = 0;
    virtual void salesReport(const QString &code) = 0;
    virtual void stockRequest(const QString &code) = 0;
    virtual void shortageReport() = 0;
};

void installReportsPagePart(TForm29 *window);

} // namespace tarvan::dispensing
