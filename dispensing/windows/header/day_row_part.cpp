// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/day_row_part.h"

#include "db/database.h"
#include "dispensing/eprescription_handoff.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QKeyEvent>

namespace tarvan::dispensing {

DayRowPart::DayRowPart(TForm29 *window) : QObject(window), m_w(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("DayRowPart"));
    connect(m_pages->Panel17->Button72, &QPushButton::clicked, this, &DayRowPart::Button72Click);
    connect(m_pages->Panel2->Button124, &QPushButton::clicked, this, &DayRowPart::Button124Click);
    connect(m_pages->Panel4->Button161, &QPushButton::clicked, this, &DayRowPart::Button161Click);
    m_pages->Panel17->Edit245->installEventFilter(this);
}

bool DayRowPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pages->Panel17->Edit245)
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        openTrackingCode();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            openTrackingCode();
            return true;
        }
        if (!m_pages->Panel75->isHidden())
            FocusWinControl(m_pages->Panel75->Edit385);
    }
    return false;
}

void DayRowPart::Button72Click()
{
    const DayRowDates dates = dayRowDates(m_pages->Panel17->ComboBox2->currentText(), m_pages->Panel17->ComboBox3->currentText(),
                                          m_pages->Panel17->ComboBox4->currentText());
    m_pages->Panel7->Edit288->setText(dates.visit);
    m_pages->Panel7->Edit246->setText(dates.monthFirst);
    m_pages->Panel7->Edit247->setText(dates.month29);
    tellingErrors([&] { m_pages->Panel17->Edit245->setText(QString::number(dayRowNumber(m_pages->Panel2->Edit47->text(), dates.visit))); });
}

void DayRowPart::openTrackingCode()
{
    m_pages->Panel75->show();
    FocusWinControl(m_pages->Panel75->Edit385);
}

void DayRowPart::Button124Click()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->showMinimized();
}

void DayRowPart::Button161Click()
{
    emit ePrescriptionLogAsked();
}

} // namespace tarvan::dispensing
