// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/saving/handover_part.h"
#include "dispensing/windows/links/health_record_link.h"

#include "db/database.h"
#include "dispensing/paper_check.h"
#include "dispensing/windows/header/day_row_part.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/links/health_insurance_link.h"
#include "dispensing/windows/links/social_security_link.h"
#include "dispensing/windows/header/prescriber_part.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "insurers/hand_over_rows.h"
#include "platform/shown_path.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace tarvan::dispensing {

namespace {

// Columns of the hand-over grid, in the order it shows them.
enum Column { Key, Generic, ItemCode, Name, Approved, Prescribed, Price, Instructions, Coverage, Extra, Operator, ColumnCount };

const QStringList &columnTitles()
{
    static const QStringList titles = {QString(),
                                       QStringLiteral(u"5رقمي"),
                                       QStringLiteral(u" کامپيوتر"),
                                       QStringLiteral(u"نام"),
                                       QStringLiteral(u"تحويل"),
                                       QStringLiteral(u"تجويز"),
                                       QStringLiteral(u"بهاء"),
                                       QStringLiteral(u"دستور"),
                                       QString(),
                                       QString(),
                                       QStringLiteral(u"اپراتور")};
    return titles;
}

// The grid's colours: a pale background, excluded rows written in red.
const QColor RowBackground(0xE6, 0xFF, 0xFF);

} // namespace

HandOverPart::HandOverPart(TForm29 *window)
    : QObject(window), m_w(window), m_pages(window->pages()), m_model(new QStandardItemModel(0, ColumnCount, this))
{
    setObjectName(QStringLiteral("HandOverPart"));
    m_model->setHorizontalHeaderLabels(columnTitles());
    QTableView *grid = m_pages->Panel73->DBGrid27;
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->hideColumn(Key);
    grid->verticalHeader()->hide();

    connect(grid, &QTableView::clicked, this, &HandOverPart::DBGrid27CellClick);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &HandOverPart::showCurrentRow);
    connect(m_pages->Panel73->Button144, &QPushButton::clicked, this, &HandOverPart::Button144Click);
    connect(m_pages->Panel73->Button149, &QPushButton::clicked, this, &HandOverPart::Button149Click);
    connect(m_pages->Panel73->Button146, &QPushButton::clicked, this, &HandOverPart::Button146Click);
    connect(m_pages->Panel73->Button143, &QPushButton::clicked, this, &HandOverPart::Button143Click);
    connect(m_pages->Panel73->Button157, &QPushButton::clicked, this, &HandOverPart::Button157Click);
    m_pages->Panel73->Label286->installEventFilter(this);
    m_pages->Panel73->Label288->installEventFilter(this);
    m_pages->Panel73->Label286->setCursor(Qt::PointingHandCursor);
    m_pages->Panel73->Label288->setCursor(Qt::PointingHandCursor);
    // Whoever shows the panel shows the operator's rows as they are now.
    m_pages->Panel73->installEventFilter(this);
    // The panel starts in its lower place (position "1").
    if (auto *side = qobject_cast<QVBoxLayout *>(m_pages->sideArea->layout())) {
        side->removeWidget(m_pages->Panel73);
        side->insertWidget(side->count(), m_pages->Panel73);
    }
}

bool HandOverPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->Panel73 && event->type() == QEvent::ShowToParent)
        reload();
    else if (event->type() == QEvent::MouseButtonRelease
             && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == m_pages->Panel73->Label286)
            Label286Click();
        else if (watched == m_pages->Panel73->Label288)
            Label288Click();
    }
    return QObject::eventFilter(watched, event);
}

void HandOverPart::showHandOver()
{
    if (m_pages->Panel73->isHidden())
        m_pages->Panel73->show(); // reloads
    else
        reload();
}

void HandOverPart::reload()
{
    if (!tellingErrors([&] { m_rows = readHandOverRows(m_pages->Panel2->Edit8->text()); }))
        m_rows.clear();
    m_model->removeRows(0, m_model->rowCount());
    const QBrush background(RowBackground);
    for (const HandOverRow &r : std::as_const(m_rows)) {
        const QStringList values = {QString::number(r.key), r.genericCode, r.itemCode, r.name, r.approved,
                                    r.prescribed, r.price, r.instructions, r.coverage, r.extra, r.operatorKey};
        const bool excluded = r.coverage == QLatin1String("1") || r.coverage == QLatin1String("2");
        QList<QStandardItem *> items;
        for (const QString &v : values) {
            auto *item = new QStandardItem(v);
            item->setBackground(background);
            item->setForeground(QBrush(excluded ? Qt::red : Qt::black));
            items << item;
        }
        m_model->appendRow(items);
    }
    if (!m_rows.isEmpty())
        m_pages->Panel73->DBGrid27->setCurrentIndex(m_model->index(0, Generic));
    showCurrentRow();
}

std::optional<HandOverRow> HandOverPart::currentRow() const
{
    const int row = m_pages->Panel73->DBGrid27->currentIndex().row();
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

void HandOverPart::showCurrentRow()
{
    const std::optional<HandOverRow> row = currentRow();
    m_pages->Panel73->DBText7->setText(row ? row->name : QString());
    m_pages->Panel73->DBText8->setText(row ? row->extra : QString());
}

void HandOverPart::take(HandOverTake::By by)
{
    const std::optional<HandOverRow> row = currentRow();
    if (!row)
        return;
    const std::optional<HandOverTake> t = takeHandOverRow(*row, by);
    if (!t) {
        // A row the insurer covers for a free sale only is not taken: the person learns why.
        Messages::tell(QStringLiteral(u"«%1» را بيمه فقط براي فروش آزاد پذيرفته است و از اين فهرست برداشته نمي شود؛ "
                                      u"آن را با نامش جستجو کنيد و آزاد بفروشيد.")
                           .arg(shownName(row->name)),
                       Messages::Icon::Information);
        return;
    }
    // A drug the catalogue has no item for would leave the search empty and the person
    // without a word: say so, and how to pick its item.
    bool matched = true;
    tellingErrors([&] { matched = insurers::namesCatalogueItem(row->itemCode, row->genericCode); });
    if (!matched) {
        // Its code would only empty the search: the person picks the item by name instead.
        Messages::tell(insurers::unmatchedHandOverText({{row->name, row->genericCode}}), Messages::Icon::Warning);
        if (auto *entry = m_w->part<LineEntry>())
            entry->Button35Click();
        FocusWinControl(m_pages->Panel1->Edit2);
        return;
    }
    if (auto *entry = m_w->part<LineEntry>())
        entry->Button35Click();
    QLineEdit *box = by == HandOverTake::By::GenericCode ? m_pages->Panel1->Edit7 : m_pages->Panel1->Edit1;
    box->setText(t->code);
    m_pages->Panel3->MaskEdit3->setText(t->quantity);
    // The insurer's price is a price of this line only; the item keeps its own.
    if (t->price)
        m_pages->Panel3->DBEdit64->setText(*t->price);
    FocusWinControl(box);
}

void HandOverPart::DBGrid27CellClick()
{
    take(HandOverTake::By::GenericCode);
}

void HandOverPart::Button144Click()
{
    take(HandOverTake::By::PharmacyCode);
}

void HandOverPart::Button149Click()
{
    auto *lines = m_w->part<WorkingLineEdits>();
    const std::optional<HandOverRow> row = currentRow();
    if (!lines || !row || lines->lines()->rowCount() == 0)
        return;
    const std::optional<qint64> line = lines->currentLine();
    if (!line)
        return;
    if (!tellingErrors([&] { setLineInstructions(m_pages->Panel2->Edit8->text(), *line, row->instructions); }))
        return;
    lines->reloadLines();
}

void HandOverPart::Button146Click()
{
    auto *side = qobject_cast<QVBoxLayout *>(m_pages->sideArea->layout());
    if (!side)
        return;
    if (m_pages->Panel7->Edit370->text() == QLatin1String("1")) {
        side->removeWidget(m_pages->Panel73);
        side->insertWidget(0, m_pages->Panel73);
        m_pages->Panel7->Edit370->setText(QStringLiteral("2"));
    } else if (m_pages->Panel7->Edit370->text() == QLatin1String("2")) {
        side->removeWidget(m_pages->Panel73);
        side->insertWidget(side->count(), m_pages->Panel73);
        m_pages->Panel7->Edit370->setText(QStringLiteral("1"));
    }
}

void HandOverPart::Button143Click()
{
    m_pages->Panel73->hide();
}

void HandOverPart::Label286Click()
{
    m_pages->Panel17->MaskEdit18->setText(m_pages->Panel73->Label286->text());
}

void HandOverPart::Label288Click()
{
    m_pages->Panel17->MaskEdit20->setText(m_pages->Panel73->Label288->text());
}

void HandOverPart::Button157Click()
{
    PaperCheckInput in;
    in.operatorKey = m_pages->Panel2->Edit8->text();
    in.source = m_pages->Panel7->Edit381->text();
    in.leftOutCount = m_pages->Panel7->Edit382->text();
    PaperCheckResult result;
    if (!tellingErrors([&] { result = runPaperCheck(in); }))
        return;
    const PaperCheckSums &s = result.sums;
    m_pages->Panel3->Edit20->setText(s.highestLineNumber);
    m_pages->Panel4->Edit68->setText(s.goodsSum);
    m_pages->Panel4->MaskEdit6->setText(s.priceDifference);
    m_pages->Panel4->MaskEdit1->setText(s.organisationShare);
    m_pages->Panel4->MaskEdit2->setText(s.insuredShare);
    m_pages->Panel4->Edit69->setText(s.freePart);
    if (auto *lines = m_w->part<WorkingLineEdits>())
        lines->reloadLines();
    reload();
    if (!result.mismatched.isEmpty())
        Messages::tell(paperCheckMessage(result.mismatched));
}

void installEPrescriptionParts(TForm29 *window)
{
    new HandOverPart(window);
    new PrescriberPart(window);
    new HealthInsuranceLink(window);
    new HealthRecordLink(window);
    new SocialSecurityLink(window);
    new DayRowPart(window);
}

} // namespace tarvan::dispensing
