// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/sheet_start_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/patient_strip_part.h"

#include "db/database.h"
#include "db/saved_text.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

namespace {

constexpr SheetStartKind Kinds[] = {SheetStartKind::Ward, SheetStartKind::OperatingRoom, SheetStartKind::Consumables};

} // namespace

SheetStartPart::SheetStartPart(HospitalScreens &s, ItemSearchPart &items, PatientStripPart &strip, QWidget *window,
                               std::function<void(const HospitalSettings &)> settingsRead)
    : QObject(window), m_s(s), m_items(items), m_strip(strip), m_settingsRead(std::move(settingsRead))
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const QString titles[] = {QStringLiteral(u"نام بخش"), QStringLiteral(u"نام اتاق عمل"),
                              QStringLiteral(u"کالاي مصرفي بخش")};
    for (int i = 0; i < 3; ++i) {
        m_places[i] = new QStandardItemModel(0, 1, this);
        m_places[i]->setHorizontalHeaderLabels({titles[i]});
        QTableView *grid = picker(Kinds[i]);
        grid->setModel(m_places[i]);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grid->setFixedWidth(250);
        grid->installEventFilter(this);
        connect(grid, &QAbstractItemView::doubleClicked, this, [this, kind = Kinds[i]] { choose(kind); });
    }
    connect(e.Button33, &QPushButton::clicked, this, [this] { start(SheetStartKind::Ward); });
    connect(e.Button32, &QPushButton::clicked, this, [this] { start(SheetStartKind::OperatingRoom); });
    connect(e.Button50, &QPushButton::clicked, this, [this] { start(SheetStartKind::Consumables); });
    e.Edit29->installEventFilter(this);
    // The place goes onto every line of the sheet.
    e.Edit29->setMaxLength(db::textWidth(QStringLiteral("hospital_AA"), QStringLiteral("NBKHSH")));
    // The lines grid gives up its room to the raised result grid on a small screen.
    e.DBGrid2->setMinimumHeight(40);
    // Until a place is chosen there is nothing to enter lines for.
    m_items.enable(false);
    e.Panel4->setEnabled(false);
}

SheetStartPart::~SheetStartPart() = default;

QTableView *SheetStartPart::picker(SheetStartKind kind) const
{
    switch (kind) {
    case SheetStartKind::Ward: return m_s.entry.DBGrid6;
    case SheetStartKind::OperatingRoom: return m_s.entry.DBGrid13;
    case SheetStartKind::Consumables: return m_s.entry.DBGrid16;
    }
    return m_s.entry.DBGrid6;
}

void SheetStartPart::resetEntryScreen()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_items.enable(false);
    e.Panel4->setEnabled(false);
    e.Panel2->setEnabled(true);
    for (QPushButton *b : {e.Button3, e.Button6, e.Button12, e.Button14, e.Button1, e.Button5})
        b->hide();
    e.Button9->show();
    e.Button9->setEnabled(true);
    e.Edit16->hide();
    m_items.Button106Click();
    e.Edit161->clear();
    m_strip.clear();
    // The sub-pharmacy counters go back under their cover.
    e.Panel37->hide();
    e.Panel36->show();
    e.Panel2->setFocusPolicy(Qt::TabFocus);
    // A place still being picked is given up with the sheet (its list left open would hold
    // the admission and sheet keys when the window is opened again); hiding it takes no row.
    m_taking = true;
    for (SheetStartKind kind : Kinds)
        picker(kind)->hide();
    m_taking = false;
}

void SheetStartPart::start(SheetStartKind kind)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    // A posted sheet loaded for editing keeps its working lines until it is saved or left.
    if (!e.Edit16->isHidden())
        return;
    for (SheetStartKind other : Kinds)
        if (other != kind)
            picker(other)->hide();
    resetEntryScreen();
    emit sheetStarted();
    m_s.admission.Edit9->clear();
    m_s.admission.Edit47->clear();
    e.Button26->setEnabled(false);
    if (kind != SheetStartKind::Ward)
        e.Button30->setEnabled(false);
    SheetStart started;
    if (!tellingErrors([&] { started = startSheet(kind, Session::instance().operatorKey()); }))
        return;
    if (m_settingsRead)
        m_settingsRead(started.settings);
    QStandardItemModel *places = m_places[int(kind)];
    places->removeRows(0, places->rowCount());
    for (const QString &name : started.places)
        places->appendRow(new QStandardItem(name));
    QTableView *grid = picker(kind);
    if (places->rowCount() > 0)
        grid->setCurrentIndex(places->index(0, 0));
    grid->show();
    grid->setFocus();
}

void SheetStartPart::take(SheetStartKind kind)
{
    QTableView *grid = picker(kind);
    const int row = grid->currentIndex().row();
    QStandardItemModel *places = m_places[int(kind)];
    m_s.entry.Edit29->setText(row >= 0 && row < places->rowCount() ? places->item(row)->text() : QString());
    Edit89 = sheetKindOf(kind);
    // Hidden, the picker lets the focus go: its own leaving must not take the row again.
    m_taking = true;
    grid->hide();
    m_taking = false;
    m_s.entry.Edit29->setFocus();
}

void SheetStartPart::choose(SheetStartKind kind)
{
    take(kind);
    continuation(false);
}

void SheetStartPart::leavePicker(SheetStartKind kind)
{
    take(kind);
    // Leaving the operating-room picker goes on at once, to the case-record box.
    if (kind == SheetStartKind::OperatingRoom)
        continuation(true);
}

void SheetStartPart::continuation(bool focusCaseRecord)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const QString place = e.Edit29->text();
    // No place, no sheet: only the focus moves on to the ward button.
    if (place.isEmpty() || Edit89.isEmpty()) {
        e.Button33->setFocus();
        return;
    }
    if (Edit89 != sheet_kinds::Consumables) {
        m_strip.open(Edit89, place, focusCaseRecord);
        return;
    }
    if (!tellingErrors([&] { e.Edit63->setText(QString::number(nextSheetNumber(Edit89, 0, place))); }))
        return;
    m_items.enable(true);
    if (!e.Panel54->isHidden())
        e.Edit161->setFocus();
    else
        e.Edit2->setFocus();
}

bool SheetStartPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (watched == e.Edit29) {
        if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->modifiers() & ~Qt::KeypadModifier)
                return false;
            // Enter goes on with the place; other keys do nothing here.
            if (windows::isEnter(k->key()))
                continuation(false);
            return k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
        }
        if (event->type() == QEvent::FocusIn)
            paintBox(e.Edit29, TypingColour);
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
            paintBox(e.Edit29, BlueLeftColour);
            if (e.Edit29->text().isEmpty())
                e.Button33->setFocus();
        }
        return false;
    }
    for (SheetStartKind kind : Kinds) {
        if (watched != picker(kind))
            continue;
        if (event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            if (k->modifiers() & ~Qt::KeypadModifier)
                return false;
            if (windows::isEnter(k->key())) {
                choose(kind);
                return true;
            }
            // The arrows move in the list; any other key does nothing.
            return !(k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp
                     || k->key() == Qt::Key_PageDown || k->key() == Qt::Key_Home || k->key() == Qt::Key_End);
        }
        if (event->type() == QEvent::FocusOut && !m_taking && !picker(kind)->isHidden()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                leavePicker(kind);
        }
        return false;
    }
    return false;
}

} // namespace tarvan::hospital
