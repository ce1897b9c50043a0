// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The discount box of the totals strip and the two ways the fee is handed over as a
// discount: the tick box beside the fee and a double click on the fee.
#include <QObject>

class TForm29;

namespace tarvan::dispensing {

class DiscountBox : public QObject
{
    Q_OBJECT

public:
    explicit DiscountBox(TForm29 *window);

    void MaskEdit7Enter();
    void MaskEdit7Exit();
    void MaskEdit7Change();
    void CheckBox13Click();
    void MaskEdit12DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Keys the discount box keeps: digits, and the editing and control keys.
    static bool keeps(int key, const QString &text);

    TForm29 *m_window;
};

void installDiscountBox(TForm29 *window);

} // namespace tarvan::dispensing
