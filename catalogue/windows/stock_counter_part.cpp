// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/stock_counter_part.h"

#include "catalogue/item_reader.h"
#include "catalogue/panel_texts.h"
#include "catalogue/side_panels.h"
#include "catalogue/windows/catalogue_window.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_catalogue_window.h"
#include "ui_stock_counter_panel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace tarvan::catalogue {

namespace {

const QString kLocked = QStringLiteral("background-color: rgb(207, 215, 250);");
const QString kUnlocked = QStringLiteral("background-color: rgb(10, 224, 85);");

QString badQuantity() { return QString::fromUtf16(u"مقدار «%1» عدد نيست؛ چيزي تغيير نکرد."); }

} // namespace

StockCounterPart::StockCounterPart(TForm2 *window)
    : QObject(window), m_window(window), m_ui(std::make_unique<Ui::StockCounterPanel>())
{
    m_stock = new QFrame(m_window);
    m_ui->setupUi(m_stock);
    m_stock->hide();
    // Location counters are typed by a manager once unlocked; the totals follow them and the
    // order count is saved with the row.
    struct Def {
        const char *column;
        QLineEdit *box;
        bool writable;
    };
    const Def defs[] = {
        {"DR1", m_ui->StockDR1, true}, {"DR2", m_ui->StockDR2, true},
        {"DR3", m_ui->StockDR3, true}, {"DR4", m_ui->StockDR4, true},
        {"DR5", m_ui->StockDR5, true}, {"DR6", m_ui->StockDR6, true},
        {"DR7", m_ui->StockDR7, true}, {"STO1", m_ui->StockSTO1, true},
        {"STO2", m_ui->StockSTO2, true}, {"STO3", m_ui->StockSTO3, true},
        {"SUPDRU", m_ui->StockSUPDRU, true}, {"DRTOTA", m_ui->StockDRTOTA, false},
        {"SUPSTO", m_ui->StockSUPSTO, false}, {"STODRU", m_ui->StockSTODRU, false},
        {"SUPPLY", m_ui->StockSUPPLY, false}, {"SEFARESH", m_ui->StockSEFARESH, true},
    };
    for (const Def &d : defs) {
        d.box->setStyleSheet(kLocked);
        m_stockBoxes.append({QLatin1String(d.column), d.box, d.writable});
    }
    for (const StockBox &b : m_stockBoxes)
        if (b.writable && b.column != QLatin1String("SEFARESH"))
            connect(b.box, &QLineEdit::editingFinished, this, [this, b] { stockBoxLeft(b); });

    // The item's other fields, read-only, beside the counters.
    const std::pair<const char *, QLineEdit *> info[] = {
        {"COD1", m_ui->InfoCOD1}, {"COD2", m_ui->InfoCOD2}, {"DOZ", m_ui->InfoDOZ},
        {"FORM", m_ui->InfoFORM}, {"NAME1", m_ui->InfoNAME1}, {"NAME2", m_ui->InfoNAME2},
        {"NAME3", m_ui->InfoNAME3}, {"ARTICL", m_ui->InfoARTICL}, {"PRODUC", m_ui->InfoPRODUC},
        {"USABLE", m_ui->InfoUSABLE}, {"DIVIS", m_ui->InfoDIVIS}, {"CABIN", m_ui->InfoCABIN},
        {"STAGE", m_ui->InfoSTAGE}, {"MINDUR", m_ui->InfoMINDUR}, {"MINTOT", m_ui->InfoMINTOT},
        {"COD5", m_ui->InfoCOD5}, {"COD6", m_ui->InfoCOD6}, {"BUY", m_ui->InfoBUY},
        {"SALE", m_ui->InfoSALE}, {"DATAAN", m_ui->InfoDATAAN},
    };
    for (const auto &[column, box] : info)
        m_infoBoxes.append({QLatin1String(column), box});
    connect(m_ui->Edit24, &QLineEdit::textChanged, this, &StockCounterPart::accessCodeChanged);
    connect(m_ui->Edit24, &QLineEdit::returnPressed, this, &StockCounterPart::accessCodeEntered);

    connect(m_ui->Button13, &QPushButton::clicked, this, &StockCounterPart::Button13Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, [this] { stockStep(1); });
    connect(m_ui->Button15, &QPushButton::clicked, this, [this] { stockStep(-1); });

    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    main->insertWidget(main->indexOf(m_window->ui()->DBGrid1), m_stock, 1);
    // The panel takes the item list's place.
    m_stock->installEventFilter(this);
}

StockCounterPart::~StockCounterPart() = default;

bool StockCounterPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stock && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        m_window->panelShownOrHidden();
    return QObject::eventFilter(watched, event);
}

bool StockCounterPart::shown() const
{
    return !m_stock->isHidden();
}

void StockCounterPart::itemChanged()
{
    if (shown())
        fillStockPanel();
}

void StockCounterPart::Button11Click()
{
    // Only a manager may type the access code that unlocks the counters.
    m_ui->Edit24->setReadOnly(Session::instance().jobCode() != QLatin1String("1"));
    m_window->ui()->DBGrid1->hide();
    m_stock->show();
    fillStockPanel();
    m_ui->Button13->setFocus();
}

void StockCounterPart::Button13Click()
{
    savePendingStockFields();
    m_window->ui()->DBGrid1->show();
    m_stock->hide();
    m_window->ui()->Edit1->setFocus();
}

void StockCounterPart::stockStep(int delta)
{
    if (!savePendingStockFields())
        return;
    QTableView *view = m_window->ui()->DBGrid1;
    tellingErrors([&] { m_window->itemModel()->fetchUntil(view->currentIndex().row() + delta); });
    const int rows = m_window->itemModel()->rowCount();
    if (rows == 0)
        return;
    const int row = std::clamp(view->currentIndex().row() + delta, 0, rows - 1);
    view->setCurrentIndex(m_window->itemModel()->index(row, 0));
    fillStockPanel();
}

void StockCounterPart::fillStockPanel()
{
    QVariantMap item;
    if (!tellingErrors([&] { item = readItemRow(m_window->currentCode()); }))
        return;
    for (const StockBox &b : m_stockBoxes) {
        const auto q = Quantity::fromVariant(item.value(b.column));
        b.box->setText(q ? q->toDisplayString() : QString());
        b.box->setModified(false);
    }
    for (const auto &[column, box] : m_infoBoxes)
        box->setText(Quantity::displayTextOf(item.value(column)));
    m_ui->StockSALE1->setText(item.value(QStringLiteral("SALE1")).toString());
    m_ui->StockSALE1->setModified(false);
}

void StockCounterPart::setLocked(bool locked)
{
    m_unlocked = !locked;
    for (const StockBox &b : m_stockBoxes) {
        if (!b.writable)
            continue; // the totals follow the locations and are never typed
        b.box->setReadOnly(locked);
        b.box->setStyleSheet(locked ? kLocked : kUnlocked);
    }
}

void StockCounterPart::accessCodeChanged(const QString &text)
{
    // An emptied box leaves the state as it is; any other change locks until the code is
    // confirmed with Enter, so a wrong or unfinished code never leaves the counters open.
    if (!text.isEmpty())
        setLocked(true);
}

void StockCounterPart::accessCodeEntered()
{
    const QString typed = m_ui->Edit24->text();
    if (typed.isEmpty())
        return;
    const bool right = checkManagementAccessCode(typed);
    setLocked(!right);
    if (!right)
        Messages::tell(paneltexts::wrongAccessCode(), Messages::Icon::Warning);
}

void StockCounterPart::stockBoxLeft(const StockBox &b)
{
    if (!m_unlocked || !b.box->isModified())
        return;
    b.box->setModified(false);
    const qint64 code = m_window->currentCode();
    if (code == 0)
        return;
    const auto value = Quantity::parse(foldDigits(b.box->text().trimmed()));
    if (!value) {
        Messages::tell(badQuantity().arg(b.box->text()), Messages::Icon::Warning);
        fillStockPanel();
        return;
    }
    tellingErrors([&] { saveStockCounters(code, {{b.column, *value}}); });
    // Pending order count and price go with the item's post, as they do on a move.
    savePendingStockFields();
    fillStockPanel();
}

bool StockCounterPart::savePendingStockFields()
{
    const qint64 code = m_window->currentCode();
    if (code == 0)
        return true;
    QLineEdit *order = m_ui->StockSEFARESH;
    QLineEdit *sale1 = m_ui->StockSALE1;
    // A box that does not read stops the save there, with the cursor in it.
    const auto refuse = [](QLineEdit *box) {
        Messages::tell(badQuantity().arg(box->text()), Messages::Icon::Warning);
        box->setFocus();
    };
    bool saved = false;
    return tellingErrors([&] {
               if (order->isModified()) {
                   const auto count = Quantity::parse(foldDigits(order->text().trimmed()));
                   if (!count)
                       return refuse(order);
                   saveOrderCount(code, *count);
                   order->setModified(false);
               }
               if (sale1->isModified()) {
                   const std::optional<Rials> price =
                       parseTypedRials(sale1->text(), Separators::Refused, Sign::NotNegative);
                   if (!price)
                       return refuse(sale1);
                   saveStockPanelPrice(code, *price);
                   sale1->setModified(false);
               }
               saved = true;
           })
           && saved;
}

} // namespace tarvan::catalogue
