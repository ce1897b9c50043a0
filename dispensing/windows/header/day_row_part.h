// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prescription's row number within its plan and visit day, the way from it to the
// tracking code, and two small buttons of the window: the log viewer and minimising.
#include <QObject>

class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class DayRowPart : public QObject
{
    Q_OBJECT
public:
    explicit DayRowPart(TForm29 *window);

    // Pressed by the visit date boxes. Reads nothing of the browser's list, which holds the
    // saved prescription's date that a save writes back.
    void Button72Click();
    void openTrackingCode();
    void Button124Click(); // minimises the program
    void Button161Click(); // the e-prescription log

signals:
    void ePrescriptionLogAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForm29 *m_w;
    tarvan::dispensing::DispensingPages *m_pages;
};

} // namespace tarvan::dispensing
