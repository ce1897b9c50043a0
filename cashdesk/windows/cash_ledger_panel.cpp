// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/cash_ledger_panel.h"
#include "db/typed_number.h"
#include "ui_cash_ledger_panel.h"

#include "cashdesk/windows/enter_moves.h"
#include "cashdesk/windows/record_navigator.h"
#include "shell/windows/telling_errors.h"
#include "db/database.h"
#include "platform/keyboard_layout.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/date_box.h"
#include "shell/windows/entry_keys.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::cashdesk;
using namespace tarvan::cashdesk::cashledger;

namespace {

enum LedgerColumn { KeyColumn, DateColumn, GroupColumn, CodeColumn, ReceivedColumn, PaidColumn, TitleColumn, NotesColumn };
enum TitleColumn { TitleKey, TitleGroup1, TitleCode, TitleName, TitleGroup2, TitleGroup3 };

// Group two and three of an entry ride along with its row, out of sight.
constexpr int Group2Role = Qt::UserRole + 10;
constexpr int Group3Role = Qt::UserRole + 11;

QString numberText(const std::optional<qint64> &v)
{
    return v ? QString::number(*v) : QString();
}

QString numberText(const std::optional<Rials> &v)
{
    return v ? v->toString() : QString();
}

std::optional<Rials> shownTotal(const QString &text)
{
    const std::optional<qint64> whole = parseWholeNumber(text);
    return whole ? std::optional<Rials>(Rials(*whole)) : std::nullopt;
}

void tellFailure(const db::DbError &e)
{
    Messages::tell(QStringLiteral("خطا در ارتباط با پايگاه داده؛ چيزي ثبت نشد.\n") + QString::fromUtf8(e.what()),
                   Messages::Icon::Error);
}

QString cell(const QStandardItemModel *model, int row, int column)
{
    const QStandardItem *item = model->item(row, column);
    return item ? item->text().trimmed() : QString();
}

} // namespace

CashLedgerPanel::CashLedgerPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::CashLedgerPanel>())
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit46, m_ui->MaskEdit47, m_ui->MaskEdit48})
        tarvan::windows::installDateBox(box);
    m_ui->Edit45->hide();
    m_ui->Edit46->hide();
    m_ui->Panel11->hide();
    m_ui->LedgerNavEdit->hide();
    m_ui->LedgerNavRefresh->hide();

    m_ledgerModel = new QStandardItemModel(0, 8, this);
    m_ledgerModel->setHorizontalHeaderLabels({QString(), QStringLiteral("تاريخ"), QStringLiteral("گروه "),
                                              QStringLiteral("کد"), QStringLiteral("دريافت"), QStringLiteral("پرداخت"),
                                              QStringLiteral("عنوان"), QStringLiteral("توضيحات")});
    m_ui->DBGrid2->setModel(m_ledgerModel);
    m_ui->DBGrid2->setColumnHidden(KeyColumn, true);
    m_ledgerNavigator = new RecordNavigator(
        m_ui->DBGrid2, m_ledgerModel,
        {m_ui->LedgerNavFirst, m_ui->LedgerNavPrior, m_ui->LedgerNavNext, m_ui->LedgerNavLast, m_ui->LedgerNavInsert,
         m_ui->LedgerNavDelete, m_ui->LedgerNavEdit, m_ui->LedgerNavPost, m_ui->LedgerNavCancel, m_ui->LedgerNavRefresh},
        {[this](int row, qint64 key) { return postEntry(row, key); },
         [this](qint64 key) {
             if (!tellingErrors([&] { deleteEntry(key); }, tellFailure))
                 return;
             QList<LedgerEntry> kept;
             for (const LedgerEntry &e : std::as_const(m_entries))
                 if (e.key != key)
                     kept << e;
             showEntries(kept);
         },
         [this] { showEntries(m_entries); }},
        this);

    m_titleModel = new QStandardItemModel(0, 6, this);
    m_titleModel->setHorizontalHeaderLabels({QString(), QStringLiteral("گروه يک"), QStringLiteral("کد"),
                                             QStringLiteral("عنوان"), QString(), QString()});
    m_ui->DBGrid4->setModel(m_titleModel);
    for (int c : {int(TitleKey), int(TitleGroup2), int(TitleGroup3)})
        m_ui->DBGrid4->setColumnHidden(c, true);
    m_titleNavigator = new RecordNavigator(
        m_ui->DBGrid4, m_titleModel,
        {m_ui->TitleNavFirst, m_ui->TitleNavPrior, m_ui->TitleNavNext, m_ui->TitleNavLast, m_ui->TitleNavInsert,
         m_ui->TitleNavDelete, m_ui->TitleNavEdit, m_ui->TitleNavPost, m_ui->TitleNavCancel, m_ui->TitleNavRefresh},
        {[this](int row, qint64 key) { return postTitle(row, key); },
         [this](qint64 key) {
             tellingErrors([&] { deleteTitle(key); }, tellFailure);
             loadTitles();
         },
         [this] { loadTitles(); }},
        this);

    connect(m_ui->Button28, &QPushButton::clicked, this, [this] { openTitles(); });
    connect(m_ui->Button29, &QPushButton::clicked, this, [this] { registerEntry(); });
    connect(m_ui->Button30, &QPushButton::clicked, this, [this] { search(); });
    connect(m_ui->Button31, &QPushButton::clicked, this, [this] { computeTotals(); });
    connect(m_ui->Button32, &QPushButton::clicked, this, [this] { clearTexts(); });
    connect(m_ui->Button11, &QPushButton::clicked, this, [this] { report(); });
    connect(m_ui->Button33, &QPushButton::clicked, this, [this] { emit closed(); });
    connect(m_ui->MaskEdit47, &QLineEdit::textChanged, m_ui->MaskEdit48, &QLineEdit::setText);
    connect(m_ui->Edit49, &QLineEdit::textChanged, this, [this] { showBalance(); });
    connect(m_ui->DBGrid4, &QTableView::doubleClicked, this, [this] { chooseTitle(); });

    for (QWidget *w : {static_cast<QWidget *>(m_ui->MaskEdit46), static_cast<QWidget *>(m_ui->Edit40),
                       static_cast<QWidget *>(m_ui->Edit41), static_cast<QWidget *>(m_ui->Edit47),
                       static_cast<QWidget *>(m_ui->MaskEdit47), static_cast<QWidget *>(m_ui->MaskEdit48),
                       static_cast<QWidget *>(m_ui->DBGrid2), static_cast<QWidget *>(m_ui->DBGrid4)})
        w->installEventFilter(this);
}

CashLedgerPanel::~CashLedgerPanel() = default;

void CashLedgerPanel::open(const QString &queueDate)
{
    m_ui->MaskEdit46->setText(queueDate);
    m_ui->MaskEdit46->setFocus();
}

LedgerEntryBoxes CashLedgerPanel::entryBoxes() const
{
    return LedgerEntryBoxes{m_ui->MaskEdit46->text().trimmed(), m_ui->Edit40->text().trimmed(),
                            m_ui->Edit41->text().trimmed(),     m_ui->Edit42->text().trimmed(),
                            m_ui->Edit43->text().trimmed(),     m_ui->Edit45->text().trimmed(),
                            m_ui->Edit46->text().trimmed(),     m_ui->Edit44->text().trimmed(),
                            m_ui->Edit47->text()};
}

LedgerSearch CashLedgerPanel::searchBoxes() const
{
    return LedgerSearch{m_ui->MaskEdit47->text().trimmed(), m_ui->MaskEdit48->text().trimmed(),
                        m_ui->Edit43->text().trimmed(),     m_ui->Edit45->text().trimmed(),
                        m_ui->Edit46->text().trimmed(),     m_ui->Edit44->text().trimmed(),
                        m_ui->Edit42->text().trimmed()};
}

void CashLedgerPanel::registerEntry()
{
    qint64 key = 0;
    LedgerRefusal refusal = LedgerRefusal::None;
    if (!tellingErrors([&] { refusal = saveEntry(0, entryBoxes(), &key); }, tellFailure))
        return;
    switch (refusal) {
    case LedgerRefusal::NoTitle:
        m_ui->Edit42->setFocus();
        return;
    case LedgerRefusal::NoCode:
        m_ui->Edit44->setFocus();
        return;
    case LedgerRefusal::CodeNotWhole:
    case LedgerRefusal::AmountNotWhole:
        Messages::tell(refusalMessage(refusal), Messages::Icon::Warning);
        (refusal == LedgerRefusal::CodeNotWhole ? m_ui->Edit44 : m_ui->Edit40)->setFocus();
        return;
    case LedgerRefusal::None:
        break;
    }
    // The new entry joins the rows listed at the moment.
    QList<LedgerEntry> listed = m_entries;
    tellingErrors([&] {
        if (const auto saved = ledgerEntry(key))
            listed << *saved;
    }, tellFailure);
    showEntries(listed);
    clearTexts();
    m_ui->Edit40->setFocus();
}

void CashLedgerPanel::clearTexts()
{
    for (QLineEdit *box : {m_ui->Edit44, m_ui->Edit43, m_ui->Edit45, m_ui->Edit46, m_ui->Edit40, m_ui->Edit41,
                           m_ui->Edit42, m_ui->Edit47, m_ui->Edit48, m_ui->Edit49, m_ui->Edit50, m_ui->MaskEdit47,
                           m_ui->MaskEdit48})
        box->clear();
}

void CashLedgerPanel::listPeriod()
{
    tellingErrors([&] {
        showEntries(entriesOfPeriod(m_ui->MaskEdit47->text().trimmed(), m_ui->MaskEdit48->text().trimmed()));
    }, tellFailure);
}

void CashLedgerPanel::search()
{
    tellingErrors([&] { showEntries(searchEntries(searchBoxes())); }, tellFailure);
}

void CashLedgerPanel::showEntries(const QList<LedgerEntry> &entries)
{
    m_entries = entries;
    m_ledgerModel->removeRows(0, m_ledgerModel->rowCount());
    for (const LedgerEntry &e : entries) {
        QList<QStandardItem *> items;
        for (const QString &text : {QString(), e.date, e.group1, numberText(e.code), numberText(e.received),
                                    numberText(e.paid), e.title, e.notes})
            items << new QStandardItem(text);
        items.first()->setData(e.key, RecordNavigator::KeyRole);
        items.first()->setData(e.group2, Group2Role);
        items.first()->setData(e.group3, Group3Role);
        m_ledgerModel->appendRow(items);
    }
    m_ledgerNavigator->browse();
    if (!entries.isEmpty())
        m_ui->DBGrid2->setCurrentIndex(m_ledgerModel->index(int(entries.size()) - 1, DateColumn));
}

bool CashLedgerPanel::postEntry(int row, qint64 key)
{
    const QStandardItem *keyItem = m_ledgerModel->item(row, KeyColumn);
    const LedgerEntryBoxes boxes{cell(m_ledgerModel, row, DateColumn),  cell(m_ledgerModel, row, PaidColumn),
                                 cell(m_ledgerModel, row, ReceivedColumn), cell(m_ledgerModel, row, TitleColumn),
                                 cell(m_ledgerModel, row, GroupColumn), keyItem->data(Group2Role).toString(),
                                 keyItem->data(Group3Role).toString(), cell(m_ledgerModel, row, CodeColumn),
                                 cell(m_ledgerModel, row, NotesColumn)};
    qint64 saved = 0;
    LedgerRefusal refusal = LedgerRefusal::None;
    if (!tellingErrors([&] { refusal = saveEntry(key, boxes, &saved); }, tellFailure))
        return false;
    if (refusal == LedgerRefusal::NoTitle || refusal == LedgerRefusal::NoCode) {
        Messages::tell(QStringLiteral("عنوان و کد را وارد کنيد."), Messages::Icon::Warning);
        return false;
    }
    if (refusal != LedgerRefusal::None) {
        Messages::tell(refusalMessage(refusal), Messages::Icon::Warning);
        return false;
    }
    QList<LedgerEntry> listed = m_entries;
    tellingErrors([&] {
        if (const auto entry = ledgerEntry(saved)) {
            if (key == 0)
                listed << *entry;
            else
                for (LedgerEntry &e : listed)
                    if (e.key == key)
                        e = *entry;
        }
    }, tellFailure);
    showEntries(listed);
    return true;
}

void CashLedgerPanel::computeTotals()
{
    LedgerTotals totals;
    if (!tellingErrors([&] { totals = ledgerTotals(searchBoxes()); }, tellFailure))
        return;
    m_ui->Edit48->setText(numberText(totals.received));
    m_ui->Edit49->setText(numberText(totals.paid));
    showBalance();
}

void CashLedgerPanel::showBalance()
{
    m_ui->Edit50->setText(
        ledgerBalance(LedgerTotals{shownTotal(m_ui->Edit48->text()), shownTotal(m_ui->Edit49->text())}).toString());
}

void CashLedgerPanel::report()
{
    if (!m_ui->DBGrid2->currentIndex().isValid() || m_entries.isEmpty())
        return;
    const Session &s = Session::instance();
    reporting::ReportData data;
    const PrintingOperator printing{s.persianDate(), s.pharmacyName(), s.operatorKey(), s.userName()};
    if (!tellingErrors([&] { data = reportData(m_entries, printing); }, tellFailure))
        return;
    if (Form70()->showRequest(reportRequest(), data))
        windows::bringToFront(Form70());
}

void CashLedgerPanel::openTitles()
{
    loadTitles();
    m_ui->Panel11->show();
    m_ui->DBGrid4->setFocus();
    if (m_titleModel->rowCount() > 0)
        m_ui->DBGrid4->setCurrentIndex(m_titleModel->index(0, TitleName));
}

void CashLedgerPanel::loadTitles()
{
    QList<LedgerTitle> titles;
    tellingErrors([&] { titles = ledgerTitles(); }, tellFailure);
    m_titleModel->removeRows(0, m_titleModel->rowCount());
    for (const LedgerTitle &t : std::as_const(titles)) {
        QList<QStandardItem *> items;
        for (const QString &text : {QString(), t.group1, t.code, t.title, t.group2, t.group3})
            items << new QStandardItem(text);
        items.first()->setData(t.key, RecordNavigator::KeyRole);
        m_titleModel->appendRow(items);
    }
    m_titleNavigator->browse();
}

bool CashLedgerPanel::postTitle(int row, qint64 key)
{
    const LedgerTitle title{key,
                            cell(m_titleModel, row, TitleName),
                            cell(m_titleModel, row, TitleGroup1),
                            cell(m_titleModel, row, TitleGroup2),
                            cell(m_titleModel, row, TitleGroup3),
                            cell(m_titleModel, row, TitleCode)};
    bool saved = false;
    if (!tellingErrors([&] { saved = saveTitle(title); }, tellFailure))
        return false;
    if (!saved) {
        Messages::tell(refusalMessage(LedgerRefusal::CodeNotWhole), Messages::Icon::Warning);
        return false;
    }
    loadTitles();
    return true;
}

void CashLedgerPanel::chooseTitle()
{
    const QModelIndex current = m_ui->DBGrid4->currentIndex();
    if (!current.isValid() || m_titleNavigator->editingRow() >= 0)
        return;
    const int row = current.row();
    m_ui->Edit42->setText(cell(m_titleModel, row, TitleName));
    m_ui->Edit43->setText(cell(m_titleModel, row, TitleGroup1));
    m_ui->Edit45->setText(cell(m_titleModel, row, TitleGroup2));
    m_ui->Edit46->setText(cell(m_titleModel, row, TitleGroup3));
    m_ui->Edit44->setText(cell(m_titleModel, row, TitleCode));
    m_ui->Panel11->hide();
    m_ui->Edit47->setFocus();
}

bool CashLedgerPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            if (moveOnEnter({{m_ui->MaskEdit46, m_ui->Edit40},
                             {m_ui->Edit40, m_ui->Edit41},
                             {m_ui->Edit41, m_ui->Button28},
                             {m_ui->Edit47, m_ui->Button29}},
                            watched))
                return true;
            if (watched == m_ui->MaskEdit47) {
                m_ui->MaskEdit48->setText(m_ui->MaskEdit47->text());
                return true;
            }
            if (watched == m_ui->MaskEdit48) {
                listPeriod();
                return true;
            }
            if (watched == m_ui->DBGrid4 && m_titleNavigator->editingRow() < 0) {
                chooseTitle();
                return true;
            }
        }
    } else if (watched == m_ui->DBGrid2 && event->type() == QEvent::FocusIn) {
        KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    } else if (watched == m_ui->DBGrid2 && event->type() == QEvent::FocusOut) {
        KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    }
    return QFrame::eventFilter(watched, event);
}
