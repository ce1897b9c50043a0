// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/stay_notes_part.h"
#include "hospital/windows/hospital_screens.h"
#include "shell/windows/telling_errors.h"

#include "hospital/discharge.h"

#include <QHeaderView>

namespace tarvan::hospital {

StayNotesPart::StayNotesPart(HospitalScreens &s, std::function<qint64()> currentStay, QObject *parent)
    : QObject(parent), m_s(s), m_currentStay(std::move(currentStay))
{
    QTableWidget *g = m_s.notes.DBGrid24;
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    g->verticalHeader()->hide();
    g->setColumnCount(7);
    g->setHorizontalHeaderLabels(
        {QStringLiteral(u"نام اپراتور"), QStringLiteral(u"تاريخ ثبت"), QStringLiteral(u"  ساعت ثبت   "),
         QStringLiteral(u"نام بخش"), QStringLiteral(u"رديف "), QStringLiteral(u"توضيحات"), QStringLiteral(u"محاسبه")});
    connect(m_s.admission.Button71, &QPushButton::clicked, this, &StayNotesPart::Button71Click);
    connect(m_s.notes.Button72, &QPushButton::clicked, this, &StayNotesPart::Button72Click);
    connect(m_s.notes.Button73, &QPushButton::clicked, this, [this] { markNote(true); });
    connect(m_s.notes.Button74, &QPushButton::clicked, this, [this] { markNote(false); });
}

void StayNotesPart::Button71Click()
{
    QTableWidget *g = m_s.notes.DBGrid24;
    m_s.admission.Panel18Body->hide();
    g->setRowCount(0);
    tellingErrors(
        [&] {
            for (const NotedSheet &n : notedSheets(m_currentStay())) {
                const int row = g->rowCount();
                g->insertRow(row);
                const QStringList cells{n.operatorName, n.date, n.time, n.ward, n.fileNumber, n.note, n.accounted};
                for (int c = 0; c < cells.size(); ++c) {
                    auto *it = new QTableWidgetItem(cells.at(c));
                    it->setData(Qt::UserRole, n.numfa);
                    g->setItem(row, c, it);
                }
            }
        },
        Messages::Icon::Warning);
    if (g->rowCount() > 0)
        g->setCurrentCell(0, 0);
    g->setFocus();
}

void StayNotesPart::Button72Click()
{
    m_s.admission.Panel18Body->show();
    m_s.admission.Button49->setFocus();
}

void StayNotesPart::markNote(bool accounted)
{
    QTableWidget *g = m_s.notes.DBGrid24;
    const int row = g->currentRow();
    if (row < 0)
        return;
    if (!tellingErrors([&] { markAccounted(g->item(row, 0)->data(Qt::UserRole).toLongLong(), accounted); },
                       Messages::Icon::Warning))
        return;
    g->item(row, 6)->setText(accounted ? QStringLiteral(u"محاسبه گرديد") : QStringLiteral("-"));
}

} // namespace tarvan::hospital
