// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/patient_strip_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"

#include "db/database.h"
#include "db/saved_text.h"
#include "hospital/sheet_start.h"
#include "platform/keyboard_layout.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

PatientStripPart::PatientStripPart(HospitalScreens &s, ItemSearchPart &items, QWidget *window)
    : QObject(window), m_s(s), m_items(items), m_model(new QStandardItemModel(this))
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_model->setHorizontalHeaderLabels({QStringLiteral(u"شماره فايل"), QStringLiteral(u"تاريخ بستري"),
                                        QStringLiteral(u"نام بيمار"), QStringLiteral(u"نام خانوادگي بيمار"),
                                        QStringLiteral(u"شماره پرونده")});
    e.DBGrid7->setModel(m_model);
    e.DBGrid7->verticalHeader()->hide();
    e.DBGrid7->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (QLineEdit *box : {e.Edit43, e.Edit44, e.Edit45})
        connect(box, &QLineEdit::textEdited, this, &PatientStripPart::searchByNames);
    connect(e.Edit181, &QLineEdit::textEdited, this, &PatientStripPart::searchByBed);
    connect(e.DBGrid7, &QAbstractItemView::doubleClicked, this, [this] { choose(true); });
    for (QWidget *w : std::initializer_list<QWidget *>{e.Edit43, e.Edit44, e.Edit45, e.Edit181, e.DBGrid7, e.DBEdit356})
        w->installEventFilter(this);
    // The bed is stored on the stay as typed here.
    e.DBEdit356->setMaxLength(db::textWidth(QStringLiteral("A"), QStringLiteral("T")));
    showChosen(nullptr);
}

PatientStripPart::~PatientStripPart() = default;

void PatientStripPart::open(const QString &kind, const QString &place, bool focusCaseRecord)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_kind = kind;
    m_place = place;
    e.Panel20->setEnabled(true);
    e.Edit30->setText(QStringLiteral("*"));
    // Opened, the strip takes the item search's room.
    e.Panel1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{e.Edit43, e.Edit44, e.Edit45, e.DBGrid7})
        w->show();
    // The open stays are listed at once, so that a patient is found without typing.
    tellingErrors([&] { showRows(openStays()); });
    if (focusCaseRecord)
        e.Edit45->setFocus();
    else
        e.Edit181->setFocus();
}

void PatientStripPart::collapse()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    for (QWidget *w : std::initializer_list<QWidget *>{e.Edit43, e.Edit44, e.Edit45, e.DBGrid7})
        w->hide();
    e.Panel20->setEnabled(false);
    e.Panel1->show();
}

void PatientStripPart::clear()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    collapse();
    for (QLineEdit *box : {e.Edit43, e.Edit44, e.Edit45, e.Edit181, e.Edit63})
        box->clear();
    m_rows.clear();
    m_model->removeRows(0, m_model->rowCount());
    showChosen(nullptr);
}

void PatientStripPart::searchByNames()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    tellingErrors([&] { showRows(openStays({e.Edit45->text(), e.Edit43->text(), e.Edit44->text()})); });
}

void PatientStripPart::searchByBed()
{
    tellingErrors([&] { showRows(openStaysInBed(m_place, m_s.entry.Edit181->text())); });
}

void PatientStripPart::showRows(const QList<StayRow> &rows)
{
    m_rows = rows;
    m_model->removeRows(0, m_model->rowCount());
    for (const StayRow &r : rows) {
        QList<QStandardItem *> cells;
        for (const QString &text : {r.fileNumber, r.admissionDate, r.firstName, r.familyName, r.caseRecord})
            cells << new QStandardItem(text);
        m_model->appendRow(cells);
    }
    if (!rows.isEmpty())
        m_s.entry.DBGrid7->setCurrentIndex(m_model->index(0, 0));
}

void PatientStripPart::choose(bool fromList)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const int row = e.DBGrid7->currentIndex().row();
    if (row < 0 || row >= m_rows.size() || !stayTakeable(m_rows.at(row)))
        return;
    const StayRow stay = m_rows.at(row);
    if (!tellingErrors([&] { e.Edit63->setText(QString::number(nextSheetNumber(m_kind, stay.cod, m_place))); }))
        return;
    collapse();
    showChosen(&stay);
    m_items.enable(true);
    if (fromList)
        e.Edit7->setFocus();
    else
        m_items.focusStartField();
}

void PatientStripPart::showChosen(const StayRow *stay)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_chosen = stay ? stay->cod : 0;
    m_bed = stay ? stay->bed : QString();
    e.DBEdit8->setText(stay ? stay->caseRecord : QString());
    e.DBEdit42->setText(stay ? stay->familyName : QString());
    e.DBEdit14->setText(stay ? stay->firstName : QString());
    e.DBEdit100->setText(stay ? stay->fileNumber : QString());
    e.Edit179->setText(stay ? stay->insurer : QString());
    e.DBEdit356->setText(m_bed);
    // Without a stay the bed box has nothing to write to.
    e.DBEdit356->setReadOnly(m_chosen == 0);
}

void PatientStripPart::showStay(const StayRow &stay)
{
    collapse();
    showChosen(&stay);
}

void PatientStripPart::DBEdit356Exit()
{
    if (m_chosen == 0 || m_s.entry.DBEdit356->text() == m_bed)
        return;
    tellingErrors([&] {
        if (!setStayBed(m_chosen, m_s.entry.DBEdit356->text())) {
            showChosen(nullptr);
            return;
        }
        if (const auto stored = readStay(m_chosen)) {
            m_bed = stored->bed;
            m_s.entry.DBEdit356->setText(m_bed);
        }
    });
}

bool PatientStripPart::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    Ui::HospitalEntryScreen &e = m_s.entry;
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (w == e.DBEdit356)
            return false;
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (k->key() == Qt::Key_Escape) {
            e.DBGrid7->setFocus();
            return true;
        }
        if (windows::isEnter(k->key())) {
            choose(w == e.DBGrid7);
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        if (w == e.DBGrid7)
            return false;
        paintBox(w, TypingColour);
        if (w == e.Edit43 || w == e.Edit44)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        return false;
    case QEvent::FocusOut:
        if (w == e.DBGrid7 || static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        paintBox(w, BlueLeftColour);
        if (w == e.Edit43 || w == e.Edit44)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        if (w == e.DBEdit356)
            DBEdit356Exit();
        return false;
    default:
        return false;
    }
}

} // namespace tarvan::hospital
