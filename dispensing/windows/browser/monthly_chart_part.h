// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monthly sales chart page (Panel15) of the dispensing window: drawn from the browser
// page (F10), printed in landscape, left back to the browser (F9).
#include <QObject>

class TForm29;

namespace tarvan::dispensing {

// What the window's keys and buttons ask of the chart page.
class MonthlyChart : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void draw() = 0; // F10 and the browser's chart button
    virtual void back() = 0; // F9 and the page's back button
};

void installMonthlyChart(TForm29 *window);

} // namespace tarvan::dispensing
