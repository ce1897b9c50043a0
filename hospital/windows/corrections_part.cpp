// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/corrections_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/correction_messages.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/sheet_lines_part.h"
#include "hospital/windows/sheet_messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_ceiling_warning.h"
#include "ui_return_exceeds.h"

#include "catalogue/item_corrections.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

namespace {

// The keys the price box lets through besides digits: Backspace, Enter, Esc, the blank and
// the moves.
bool priceKeyAllowed(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return true;
    return text.at(0).isDigit() || text.at(0) == QLatin1Char(' ');
}

} // namespace

CorrectionsPart::CorrectionsPart(HospitalScreens &s, ItemSearchPart &items, SheetLinesPart &lines, QWidget *window)
    : QObject(window), m_s(s), m_items(items), m_lines(lines), m_window(window), m_holder(new QWidget(window)),
      m_quantityLines(new QStandardItemModel(this))
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_ui.setupUi(m_holder);
    m_holder->hide();
    // The price box opens in the place of the sale price it corrects; the corrections
    // stand in the current item's row, which has room for them on the smallest screen.
    e.Panel3Row1->removeWidget(e.Edit26);
    const int sale = e.Panel3Row1->indexOf(e.DBEdit64);
    e.Panel3Row1->insertWidget(sale + 1, e.Edit26);
    e.Panel3Row1->insertWidget(sale + 2, m_ui.DBEdit344);
    e.Panel3Row1->insertWidget(sale + 3, m_ui.Button102);
    e.Panel3Row1->insertWidget(sale + 4, m_ui.Button103);
    e.Panel3Row1->insertWidget(sale + 5, m_ui.Edit168);
    for (QPushButton *v : {m_ui.Button102, m_ui.Button103}) {
        v->setMaximumWidth(26);
        v->setFocusPolicy(Qt::ClickFocus);
    }
    m_ui.DBEdit344->setToolTip(QStringLiteral(u"قيمت دوم"));
    e.Edit26->hide();
    m_ui.Edit168->hide();

    connect(&m_items, &ItemSearchPart::currentItemChanged, this, &CorrectionsPart::currentItemChanged);
    connect(m_ui.Button102, &QPushButton::clicked, this, &CorrectionsPart::Button102Click);
    connect(m_ui.Button103, &QPushButton::clicked, this, [this] {
        m_ui.Edit168->show();
        m_ui.Edit168->setFocus();
    });
    for (QWidget *w : {static_cast<QWidget *>(e.Edit26), static_cast<QWidget *>(m_ui.DBEdit344),
                       static_cast<QWidget *>(m_ui.Edit168), static_cast<QWidget *>(m_s.quantity.DBGrid28),
                       static_cast<QWidget *>(m_s.quantity.Edit286)})
        w->installEventFilter(this);

    // The quantity correction.
    Ui::HospitalQuantityPanel &q = m_s.quantity;
    q.DBGrid28->setModel(m_quantityLines);
    q.DBGrid28->verticalHeader()->hide();
    q.DBGrid28->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    q.DBGrid28->setMinimumWidth(360);
    connect(q.DBGrid28->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CorrectionsPart::lineChosen);
    connect(q.DBGrid28, &QAbstractItemView::doubleClicked, this, [this] { m_s.quantity.Edit286->setFocus(); });
    connect(e.Button116, &QPushButton::clicked, this, &CorrectionsPart::Button116Click);
    connect(q.Button113, &QPushButton::clicked, this, &CorrectionsPart::Button113Click);
    connect(q.Button114, &QPushButton::clicked, this, [this] {
        m_s.quantity.Edit286->clear();
        m_items.focusStartField();
    });
    currentItemChanged(m_items.currentCode());
}

CorrectionsPart::~CorrectionsPart() = default;

bool CorrectionsPart::priceLocked() const
{
    return catalogue::priceLockAppliesNow(Session::instance().jobCode(), m_s.entry.DBEdit2->text());
}

void CorrectionsPart::currentItemChanged(const QString &code)
{
    m_item = code.toLongLong();
    m_secondBefore.reset();
    std::optional<LineItem> item;
    if (m_item > 0) {
        tellingErrors([&] { item = readLineItem(m_item); });
    }
    m_ui.DBEdit344->setText(item && item->sale ? item->sale->toString() : QString());
    // Under the management lock the second price is shown, not changed.
    m_ui.DBEdit344->setReadOnly(m_item <= 0 || priceLocked());
}

// ---- The sale price ------------------------------------------------------------------------

void CorrectionsPart::Button102Click()
{
    if (m_item <= 0 || priceLocked())
        return;
    m_s.entry.DBEdit64->hide();
    m_s.entry.Edit26->show();
    m_s.entry.Edit26->setFocus();
}

void CorrectionsPart::askPrice()
{
    if (m_asking || m_s.entry.Edit26->isHidden())
        return;
    m_asking = true;
    Form86()->showOver(m_window, [this](int answer) { priceAnswered(answer); });
}

void CorrectionsPart::priceAnswered(int answer)
{
    m_asking = false;
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (answer == 1 && m_item > 0) {
        const std::optional<Rials> price = catalogue::readWholePrice(e.Edit26->text());
        if (!price) {
            Messages::tell(catalogue::priceNotWholeMessage(), Messages::Icon::Warning);
            e.Edit26->setFocus();
            return;
        }
        if (!tellingErrors([&] { catalogue::saveSalePrice(m_item, *price); }))
            return;
        // The new price shows at once, and prices the next line.
        m_items.rereadCurrent();
    }
    // What the box holds afterwards is the item's sale price as stored.
    e.Edit26->setText(e.DBEdit64->text());
    e.Edit26->hide();
    e.DBEdit64->show();
    e.MaskEdit3->setFocus();
}

// ---- The second price ----------------------------------------------------------------------

void CorrectionsPart::DBEdit344Exit()
{
    const std::optional<QString> before = std::exchange(m_secondBefore, std::nullopt);
    if (!before || m_item <= 0 || m_ui.DBEdit344->isReadOnly())
        return;
    const QString typed = foldDigits(m_ui.DBEdit344->text()).trimmed();
    if (typed == *before)
        return;
    std::optional<Rials> price;
    if (!typed.isEmpty()) {
        price = catalogue::readWholePrice(typed);
        if (!price) {
            m_ui.DBEdit344->setText(*before);
            Messages::tell(catalogue::priceNotWholeMessage(), Messages::Icon::Warning);
            return;
        }
    }
    try {
        catalogue::saveSecondPrice(m_item, price);
    } catch (const db::DbError &e) {
        m_ui.DBEdit344->setText(*before);
        tellDbError(e);
    }
}

// ---- The optional code ---------------------------------------------------------------------

void CorrectionsPart::askCode()
{
    if (m_asking || m_ui.Edit168->isHidden())
        return;
    m_asking = true;
    Form89()->showOver(m_window, [this](int answer) { codeAnswered(answer); });
}

void CorrectionsPart::codeAnswered(int answer)
{
    m_asking = false;
    Ui::HospitalEntryScreen &e = m_s.entry;
    const QString code = foldInput(m_ui.Edit168->text()).trimmed();
    if (answer == 1) {
        if (m_item > 0) {
            if (!tellingErrors([&] { catalogue::saveOptionalCode(m_item, code); }))
                return;
        }
        m_ui.Edit168->clear();
        m_ui.Edit168->hide();
        // The optional-code search finds the item under its new code.
        e.Edit7->setText(code);
    } else {
        m_ui.Edit168->hide();
    }
    e.Edit7->setFocus();
}

// ---- The quantity --------------------------------------------------------------------------

void CorrectionsPart::Button116Click()
{
    if (!tellingErrors([&] { m_chosenLines = sheetLines(Session::instance().operatorKey()); }))
        m_chosenLines.clear();
    m_quantityLines->clear();
    m_quantityLines->setHorizontalHeaderLabels({QStringLiteral(u"نام کالا")});
    for (const SheetLine &l : m_chosenLines) {
        auto *item = new QStandardItem(l.name1);
        item->setEditable(false);
        m_quantityLines->appendRow(item);
    }
    Ui::HospitalQuantityPanel &q = m_s.quantity;
    q.Edit286->clear();
    if (!m_chosenLines.isEmpty())
        q.DBGrid28->setCurrentIndex(m_quantityLines->index(0, 0));
    lineChosen();
    q.DBGrid28->setFocus();
}

void CorrectionsPart::lineChosen()
{
    Ui::HospitalQuantityPanel &q = m_s.quantity;
    const int row = q.DBGrid28->currentIndex().row();
    const bool chosen = row >= 0 && row < m_chosenLines.size();
    q.LineName61->setText(chosen ? m_chosenLines.at(row).name1 : QString());
    q.LineCode61->setText(chosen ? QString::number(m_chosenLines.at(row).item) : QString());
    q.LineQuantity61->setText(chosen ? m_chosenLines.at(row).quantity.toDisplayString() : QString());
}

void CorrectionsPart::Button113Click()
{
    Ui::HospitalQuantityPanel &q = m_s.quantity;
    const int row = q.DBGrid28->currentIndex().row();
    if (q.Edit286->text().trimmed().isEmpty() || row < 0 || row >= m_chosenLines.size())
        return;
    const QuantityRead quantity = readLineQuantity(q.Edit286->text());
    if (!quantity.value) {
        Messages::tell(quantity.message.isEmpty() ? line_texts::NotANumber : quantity.message, Messages::Icon::Warning);
        q.Edit286->setFocus();
        return;
    }
    const SheetLine line = m_chosenLines.at(row);
    std::optional<LineItem> item;
    if (!tellingErrors([&] { item = readLineItem(line.item); }))
        return;
    if (!item) {
        Messages::tell(line_texts::ItemMissing, Messages::Icon::Warning);
        return;
    }
    // Above the prescribing ceiling the warning comes first; its button goes on to save.
    if (aboveCeiling(*quantity.value, item->ceiling)) {
        Form61()->ui->Edit1->clear();
        Form61()->ui->Edit2->clear();
        Form61()->showOver(m_window, [this, line, value = *quantity.value](int) { saveQuantity(line, value); });
        return;
    }
    saveQuantity(line, *quantity.value);
}

void CorrectionsPart::saveQuantity(const SheetLine &line, Quantity quantity)
{
    Ui::HospitalQuantityPanel &q = m_s.quantity;
    LineCorrection c;
    c.operatorKey = Session::instance().operatorKey();
    c.key = line.key;
    c.quantity = quantity;
    c.stockKeeping = m_lines.stockKeeping();
    c.editedSheet = m_lines.editedSheet();
    std::optional<LineItem> item;
    if (!tellingErrors([&] { item = readLineItem(line.item); }))
        return;
    if (!item) {
        Messages::tell(line_texts::ItemMissing, Messages::Icon::Warning);
        return;
    }
    if (!tellingErrors([&] { c.price = priceSheetLine(*item, m_s.entry.Edit179->text(), quantity); }))
        return;
    if (!c.price.priced) {
        // Without a sale price the line keeps its quantity.
        if (!c.price.message.isEmpty())
            Messages::tell(c.price.message, Messages::Icon::Warning);
        q.Edit286->setFocus();
        return;
    }
    CorrectResult result;
    if (!tellingErrors([&] { result = correctSheetLine(c); }))
        return;
    switch (result.outcome) {
    case CorrectOutcome::ReturnExceeds:
        Form44()->ui->Edit1->setText(quantity.toDisplayString());
        Form44()->ui->Edit2->setText(result.received.toDisplayString());
        Form44()->showOver(m_window, [this](int) {
            Form44()->ui->Edit1->clear();
            Form44()->ui->Edit2->clear();
            m_s.quantity.Edit286->setFocus();
        });
        return;
    case CorrectOutcome::LineMissing:
    case CorrectOutcome::ItemMissing:
        Messages::tell(line_texts::ItemMissing, Messages::Icon::Warning);
        closeQuantityPanel();
        return;
    case CorrectOutcome::Corrected:
        break;
    }
    closeQuantityPanel();
}

void CorrectionsPart::closeQuantityPanel()
{
    // Its own button hides the panel and sends the focus back to the start field.
    m_s.quantity.Button114->click();
    m_lines.linesChanged();
    m_items.focusStartField();
}

// ---- Keys and focus --------------------------------------------------------------------------

bool CorrectionsPart::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const auto *key = type == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool enter = key && windows::isEnter(key->key());
    const auto leftForControl = [event] {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    };
    if (watched == m_s.entry.Edit26) {
        if (enter) {
            askPrice();
            return true;
        }
        if (key)
            return !priceKeyAllowed(key);
        if (type == QEvent::FocusOut && leftForControl())
            QMetaObject::invokeMethod(this, &CorrectionsPart::askPrice, Qt::QueuedConnection);
        return false;
    }
    if (watched == m_ui.DBEdit344) {
        if (type == QEvent::FocusIn && m_item > 0 && !m_ui.DBEdit344->isReadOnly())
            m_secondBefore = m_ui.DBEdit344->text();
        else if (type == QEvent::FocusOut && leftForControl())
            DBEdit344Exit();
        return false;
    }
    if (watched == m_ui.Edit168) {
        if (enter) {
            if (m_ui.Edit168->text().trimmed().isEmpty())
                m_ui.Edit168->setText(QStringLiteral("0"));
            askCode();
            return true;
        }
        if (type == QEvent::FocusOut && leftForControl()) {
            if (m_ui.Edit168->text().trimmed().isEmpty())
                m_ui.Edit168->hide();
            else
                QMetaObject::invokeMethod(this, &CorrectionsPart::askCode, Qt::QueuedConnection);
        }
        return false;
    }
    if (watched == m_s.quantity.DBGrid28 && enter) {
        m_s.quantity.Edit286->setFocus();
        return true;
    }
    if (watched == m_s.quantity.Edit286 && enter) {
        Button113Click();
        return true;
    }
    return false;
}

} // namespace tarvan::hospital
