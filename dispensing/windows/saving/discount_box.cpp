// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/saving/discount_box.h"

#include "dispensing/prescription_totals.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/messages.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/entry_focus.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

namespace {

using tarvan::windows::FocusColour;
const QColor NormalColour(0xE7, 0xEE, 0xF5);

} // namespace

DiscountBox::DiscountBox(TForm29 *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("DiscountBox"));
    tarvan::dispensing::DispensingPages *ui = window->pages();
    ui->Panel4->MaskEdit7->installEventFilter(this);
    ui->Panel4->MaskEdit12->installEventFilter(this);
    connect(ui->Panel4->MaskEdit7, &QLineEdit::textChanged, this, &DiscountBox::MaskEdit7Change);
    connect(ui->Panel4->CheckBox13, &QCheckBox::clicked, this, &DiscountBox::CheckBox13Click);
}

bool DiscountBox::keeps(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
        return true;
    default:
        break;
    }
    // Keys that type nothing (arrows, Delete) move or edit as usual; Tab leaves the box.
    if (text.isEmpty())
        return true;
    return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
}

bool DiscountBox::eventFilter(QObject *watched, QEvent *event)
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    if (watched == ui->Panel4->MaskEdit7) {
        switch (event->type()) {
        case QEvent::FocusIn:
            MaskEdit7Enter();
            break;
        case QEvent::FocusOut: {
            // Leaving the box, not the window: a message box or another window does not count.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                MaskEdit7Exit();
            break;
        }
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!keeps(key->key(), key->text()))
                return true;
            if (tarvan::windows::isEnter(key->key())) {
                FocusWinControl(m_window->isOnScreen(ui->Panel5->Button3) ? static_cast<QWidget *>(ui->Panel5->Button3)
                                                                  : static_cast<QWidget *>(ui->Panel5->Button12));
                return true;
            }
            break;
        }
        default:
            break;
        }
    } else if (watched == ui->Panel4->MaskEdit12 && event->type() == QEvent::MouseButtonDblClick) {
        MaskEdit12DblClick();
    }
    return QObject::eventFilter(watched, event);
}

void DiscountBox::MaskEdit7Enter()
{
    setBoxColour(m_window->pages()->Panel4->MaskEdit7, FocusColour);
}

void DiscountBox::MaskEdit7Exit()
{
    QLineEdit *box = m_window->pages()->Panel4->MaskEdit7;
    setBoxColour(box, NormalColour);
    const DiscountEntry entry = discountOnExit(box->text());
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
    if (!entry.error.isEmpty()) {
        Messages::tell(entry.error, Messages::Icon::Warning);
        return;
    }
    if (!entry.run)
        return;
    if (auto *rows = m_window->part<WorkingLineEdits>())
        rows->recomputeTotals(TotalsCaller::DiscountExit);
}

void DiscountBox::MaskEdit7Change()
{
    // The box holds at most nine digits.
    QLineEdit *box = m_window->pages()->Panel4->MaskEdit7;
    if (box->text().size() >= 10)
        box->clear();
}

void DiscountBox::CheckBox13Click()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    if (!ui->Panel4->CheckBox13->isChecked())
        return;
    // The fee goes over to the discount; leaving the discount box runs the totals.
    ui->Panel4->MaskEdit7->setText(ui->Panel4->MaskEdit12->text());
    FocusWinControl(ui->Panel4->MaskEdit7);
    FocusWinControl(ui->Panel4->Edit325);
}

void DiscountBox::MaskEdit12DblClick()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    FocusWinControl(ui->Panel4->MaskEdit7);
    ui->Panel4->MaskEdit7->setText(ui->Panel4->MaskEdit12->text());
    FocusWinControl(ui->Panel4->MaskEdit12);
}

void installDiscountBox(TForm29 *window)
{
    new DiscountBox(window);
}

} // namespace tarvan::dispensing
