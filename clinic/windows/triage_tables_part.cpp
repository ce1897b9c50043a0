// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/triage_tables_part.h"

#include "clinic/triage_rows.h"
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/triage_window.h"
#include "clinic/windows/triage_window_controls.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_triage_window.h"

#include <QPlainTextEdit>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic::triage;

namespace tarvan::clinic {

namespace {

const QString CodeTitle = QStringLiteral("کد");
const QString TextTitle = QStringLiteral("نام علائم");
const QString SlotTitle = QStringLiteral("رديف");

QString modelCellText(QStandardItemModel *model, int row, int column)
{
    return model->index(row, column).data().toString();
}

void step(QTableView *grid, QStandardItemModel *model, int to)
{
    if (model->rowCount() > 0)
        makeCurrentRow(grid, qBound(0, to, model->rowCount() - 1));
}

int currentRow(QTableView *grid)
{
    return grid->currentIndex().row();
}

} // namespace

TriageTablesPart::TriageTablesPart(TForm117 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_reference(new QStandardItemModel(this)),
      m_order(new QStandardItemModel(this))
{
    m_ui->DBGrid1->setModel(m_reference);
    m_ui->DBGrid2->setModel(m_order);
    for (QTableView *grid : {m_ui->DBGrid1, m_ui->DBGrid2})
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_ui->Button21, &QPushButton::clicked, this, &TriageTablesPart::Button21Click);
    connect(m_ui->Button39, &QPushButton::clicked, this, &TriageTablesPart::Button39Click);
    connect(m_ui->Button40, &QPushButton::clicked, this, &TriageTablesPart::Button40Click);
    connect(m_ui->Button20, &QPushButton::clicked, this, &TriageTablesPart::Button20Click);
    connect(m_ui->Button32, &QPushButton::clicked, this, &TriageTablesPart::Button32Click);
    connect(m_ui->Edit984, &QLineEdit::textChanged, this, &TriageTablesPart::Edit984Change);
    for (QRadioButton *Ui::TForm117::*radio : outcomeChoiceControls())
        (m_ui->*radio)->installEventFilter(this);
    for (const ResultControls &r : resultControls())
        (m_ui->*r.memo)->installEventFilter(this);
    connectNavigators();
}

bool TriageTablesPart::manager() const
{
    // The reception enables the screen's button for managers; the keys and a button left
    // enabled by an earlier opening are checked here again.
    return Session::instance().jobCode() == QLatin1String("1");
}

void TriageTablesPart::connectNavigators()
{
    connect(m_ui->DBNavigator1First, &QToolButton::clicked, this, [this] { step(m_ui->DBGrid1, m_reference, 0); });
    connect(m_ui->DBNavigator1Prior, &QToolButton::clicked, this,
            [this] { step(m_ui->DBGrid1, m_reference, currentRow(m_ui->DBGrid1) - 1); });
    connect(m_ui->DBNavigator1Next, &QToolButton::clicked, this,
            [this] { step(m_ui->DBGrid1, m_reference, currentRow(m_ui->DBGrid1) + 1); });
    connect(m_ui->DBNavigator1Last, &QToolButton::clicked, this,
            [this] { step(m_ui->DBGrid1, m_reference, m_reference->rowCount() - 1); });
    connect(m_ui->DBNavigator1Refresh, &QToolButton::clicked, this, &TriageTablesPart::loadReference);
    connect(m_ui->DBNavigator1Cancel, &QToolButton::clicked, this, &TriageTablesPart::loadReference);
    connect(m_ui->DBNavigator1Edit, &QToolButton::clicked, this,
            [this] { m_ui->DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers); });
    connect(m_ui->DBNavigator1Post, &QToolButton::clicked, this, &TriageTablesPart::postReference);
    connect(m_ui->DBNavigator1Insert, &QToolButton::clicked, this, [this] {
        if (!manager())
            return;
        m_reference->appendRow({new QStandardItem, new QStandardItem});
        m_referenceRows.append(SymptomSlot{});
        step(m_ui->DBGrid1, m_reference, m_reference->rowCount() - 1);
        m_ui->DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
        // The new row's code is open for typing at once: a click on the already chosen cell
        // would otherwise wait for a possible double click and lose the first keys.
        m_ui->DBGrid1->setFocus();
        m_ui->DBGrid1->edit(m_reference->index(m_reference->rowCount() - 1, 0));
    });
    connect(m_ui->DBNavigator1Delete, &QToolButton::clicked, this, [this] {
        const int row = currentRow(m_ui->DBGrid1);
        if (!manager() || row < 0 || row >= m_referenceRows.size())
            return;
        if (m_referenceRows[row].key != 0 && !tellingErrors([&] { deleteReference(m_referenceRows[row].key); }))
            return;
        loadReference();
        step(m_ui->DBGrid1, m_reference, row);
    });

    connect(m_ui->DBNavigator2First, &QToolButton::clicked, this, [this] { step(m_ui->DBGrid2, m_order, 0); });
    connect(m_ui->DBNavigator2Prior, &QToolButton::clicked, this,
            [this] { step(m_ui->DBGrid2, m_order, currentRow(m_ui->DBGrid2) - 1); });
    connect(m_ui->DBNavigator2Next, &QToolButton::clicked, this,
            [this] { step(m_ui->DBGrid2, m_order, currentRow(m_ui->DBGrid2) + 1); });
    connect(m_ui->DBNavigator2Last, &QToolButton::clicked, this,
            [this] { step(m_ui->DBGrid2, m_order, m_order->rowCount() - 1); });
    connect(m_ui->DBNavigator2Refresh, &QToolButton::clicked, this, &TriageTablesPart::loadOrder);
    connect(m_ui->DBNavigator2Cancel, &QToolButton::clicked, this, &TriageTablesPart::loadOrder);
    connect(m_ui->DBNavigator2Edit, &QToolButton::clicked, this,
            [this] { m_ui->DBGrid2->setEditTriggers(QAbstractItemView::AllEditTriggers); });
    connect(m_ui->DBNavigator2Post, &QToolButton::clicked, this, &TriageTablesPart::postOrder);
}

void TriageTablesPart::loadReference()
{
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int row = currentRow(m_ui->DBGrid1);
    tellingErrors([this] { m_referenceRows = referenceRows(); });
    m_reference->clear();
    m_reference->setHorizontalHeaderLabels({CodeTitle, TextTitle});
    for (const SymptomSlot &s : m_referenceRows)
        m_reference->appendRow({new QStandardItem(s.code), new QStandardItem(s.text)});
    step(m_ui->DBGrid1, m_reference, qMax(0, row));
}

void TriageTablesPart::loadOrder()
{
    m_ui->DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int row = currentRow(m_ui->DBGrid2);
    tellingErrors([this] { m_orderRows = orderRows(m_search); });
    m_order->clear();
    m_order->setHorizontalHeaderLabels({CodeTitle, TextTitle, SlotTitle});
    for (const SymptomSlot &s : m_orderRows)
        m_order->appendRow({new QStandardItem(s.code), new QStandardItem(s.text),
                            new QStandardItem(s.slot ? QString::number(*s.slot) : QString())});
    step(m_ui->DBGrid2, m_order, qMax(0, row));
}

void TriageTablesPart::postReference()
{
    const int row = currentRow(m_ui->DBGrid1);
    if (!manager() || row < 0 || row >= m_referenceRows.size())
        return;
    SymptomSlot s = m_referenceRows[row];
    s.code = modelCellText(m_reference, row, 0);
    s.text = modelCellText(m_reference, row, 1);
    if (tellingErrors([&] {
            if (s.key == 0)
                insertReference(s.code, s.text);
            else
                updateReference(s);
        }))
        loadReference();
}

void TriageTablesPart::postOrder()
{
    const int row = currentRow(m_ui->DBGrid2);
    if (!manager() || row < 0 || row >= m_orderRows.size())
        return;
    SymptomSlot s = m_orderRows[row];
    s.code = modelCellText(m_order, row, 0);
    s.text = modelCellText(m_order, row, 1);
    const QString slot = foldDigits(modelCellText(m_order, row, 2)).trimmed();
    const std::optional<int> number = parseInt32(slot);
    if (!slot.isEmpty() && !number) {
        loadOrder(); // a slot is a whole number; the row goes back to what is stored
        return;
    }
    s.slot = slot.isEmpty() ? std::nullopt : number;
    if (tellingErrors([&] { updateSlot(s); }))
        loadOrder();
}

void TriageTablesPart::Button21Click()
{
    if (!manager())
        return;
    m_ui->Panel78->show();
    // A new installation has no slots yet: every answer row gets its own, empty, to fill.
    tellingErrors([] { ensureSymptomSlots(); });
    loadOrder();
    loadReference();
    m_window->render();
}

void TriageTablesPart::Button39Click()
{
    m_ui->Panel78->hide();
    // What was written on the screen is asked from the next call on, without a restart.
    m_window->Button41Click();
    m_window->reloadOutcomeTexts();
    m_window->render();
}

void TriageTablesPart::Button40Click()
{
    const int slot = currentRow(m_ui->DBGrid2);
    const int reference = currentRow(m_ui->DBGrid1);
    if (!manager() || slot < 0 || slot >= m_orderRows.size() || reference < 0 || reference >= m_referenceRows.size()
        || m_referenceRows[reference].key == 0)
        return;
    if (tellingErrors([&] { copyReferenceIntoSlot(m_orderRows[slot].key, m_referenceRows[reference].key); }))
        loadOrder();
}

void TriageTablesPart::Edit984Change()
{
    m_search = searchText(m_ui->Edit984->text());
    loadOrder();
}

void TriageTablesPart::Button20Click()
{
    if (!manager())
        return;
    m_ui->Panel28->show();
    m_window->reloadOutcomeTexts();
}

void TriageTablesPart::Button32Click()
{
    m_ui->Panel28->hide();
}

void TriageTablesPart::chooseOutcome(int choice)
{
    if (!manager())
        return;
    const int result = resultIndex(QLatin1String(outcomeChoices().at(choice).panel));
    m_window->showOutcome(result);
    m_window->setMemoEditable(result, true);
}

void TriageTablesPart::memoLeft(int result)
{
    QPlainTextEdit *memo = m_ui->*resultControls().at(result).memo;
    if (memo->isReadOnly() || !manager())
        return;
    // After a failed write the memo stays editable with its text.
    if (tellingErrors([&] { saveOutcomeText(QLatin1String(resultTable().at(result).column), memo->toPlainText()); }))
        memo->setReadOnly(true);
}

bool TriageTablesPart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int c = 0; c < int(outcomeChoiceControls().size()); ++c)
            if (watched == m_ui->*outcomeChoiceControls()[c])
                chooseOutcome(c);
    }
    if (event->type() == QEvent::FocusOut) {
        for (int r = 0; r < int(resultControls().size()); ++r)
            if (watched == m_ui->*resultControls()[r].memo)
                memoLeft(r);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvan::clinic
