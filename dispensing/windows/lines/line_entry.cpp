// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/lines/line_strip_support.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "dispensing/hand_off.h"
#include "dispensing/coverage_item.h"
#include "dispensing/prescription_save.h"
#include "dispensing/prescription_totals.h"
#include "dispensing/working_lines.h"
#include "dispensing/windows/lines/coverage_strip.h"
#include "insurers/coverage_rows.h"
#include "insurers/hand_over_rows.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/insured_or_free_dialog.h"
#include "dispensing/windows/lines/item_already_listed_dialog.h"
#include "dispensing/windows/lines/no_sale_price_dialog.h"
#include "dispensing/windows/lines/line_dialogs.h"
#include "dispensing/windows/lines/similar_drug_box.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/options.h"
#include "shell/windows/telling_errors.h"
#include "ui_cap_exceeded_dialog.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tarvan::dispensing {

using namespace coverage_texts;
using insurers::readCoverageException;
using insurers::readPlanRow;
using insurers::readPriceListRow;

using namespace line_strip;

namespace {

// Colours of the quantity box: entered, ready for a quantity, quantity priced.
void colour(QWidget *box, int base, std::optional<int> font)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, fromBgr(base));
    p.setColor(QPalette::Text, font ? fromBgr(*font) : box->parentWidget()->palette().color(QPalette::WindowText));
    box->setPalette(p);
}

} // namespace

LineEntry::LineEntry(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_pages(window->pages())
{
    setObjectName(QStringLiteral("LineEntry"));
    buildControls();
    tarvan::dispensing::DispensingPages *ui = window->pages();

    ui->Panel3->MaskEdit3->installEventFilter(this);
    ui->Panel3->DBEdit64->installEventFilter(this);
    ui->Panel3->Button4->installEventFilter(this);
    m_pages->Panel7->Edit218->installEventFilter(this);
    m_pages->Panel3->Button31->installEventFilter(this);
    connect(ui->Panel3->MaskEdit3, &QLineEdit::textChanged, this, &LineEntry::MaskEdit3Change);
    connect(ui->Panel3->DBEdit64, &QLineEdit::textChanged, this, [this](const QString &t) { m_pages->Panel7->DBEdit51->setText(t); });
    connect(ui->Panel3->Button4, &QPushButton::clicked, this, &LineEntry::Button4Click);
    connect(m_pages->Panel3->Button31, &QPushButton::clicked, this,
            &LineEntry::Button31Click);
    connect(m_pages->Panel1->Button145, &QPushButton::clicked, this,
            &LineEntry::Button145Click);
    connect(window, &TForm29::currentItemChanged, this, &LineEntry::itemChanged);
    // A new search, a scan or an emptied strip: a merged line is no longer replaced.
    for (QLineEdit *box : {ui->Panel1->Edit1, ui->Panel1->Edit2, ui->Panel1->Edit3, ui->Panel1->Edit4, ui->Panel1->Edit5, ui->Panel1->Edit6, ui->Panel1->Edit7, ui->Panel1->Edit194,
                           ui->Panel1->Edit307, ui->Panel1->Edit310})
        connect(box, &QLineEdit::textChanged, this, [this] { m_merged.reset(); });

    // The barcode box of the search strip hands a scanned item over once it is current.
    if (auto *strip = window->part<ItemSearchStrip>())
        connect(strip, &ItemSearchStrip::barcodeScanned, this, &LineEntry::continueAfterScan);
}

// ---- controls -------------------------------------------------------------------------

void LineEntry::buildControls()
{
    // The similar-drug marker holds one item; nothing is chosen until the similar-drug
    // button chooses it.
    if (m_pages->Panel3->ComboBox8->findText(SimilarDrug) < 0)
        m_pages->Panel3->ComboBox8->addItem(SimilarDrug);
    m_pages->Panel3->ComboBox8->setCurrentIndex(-1);
    connectCoverageStrip(m_window);
}

// ---- the current item ---------------------------------------------------------------

void LineEntry::itemChanged(qint64 key)
{
    m_decidedFor = -1;
    m_merged.reset();
    CurrentItemDetails details;
    tellingErrors([&] { details = currentItemDetails(key); });
    const std::optional<catalogue::Item> &found = details.item;
    const catalogue::Item item = found.value_or(catalogue::Item{});
    const QString code = found ? QString::number(item.cod1) : QString();
    m_pages->Panel3->DBEdit1->setText(code);
    m_pages->Panel3->DBEdit2->setText(item.name1);
    m_pages->Panel3->DBEdit3->setText(item.form);
    m_pages->Panel3->DBEdit4->setText(item.doz);
    m_pages->Panel3->DBEdit64->setText(catalogue::shownNumber(item.sale1));
    m_pages->Panel7->DBEdit13->setText(item.name3);
    m_pages->Panel7->DBEdit50->setText(item.grohka);
    m_pages->Panel3->DBEdit52->setText(item.articl);
    m_pages->Panel7->DBEdit254->setText(code);
    m_pages->Panel1->DBEdit266->setText(catalogue::shownNumber(item.sale));
    m_pages->Panel7->DBEdit270->setText(item.cod5);
    m_pages->Panel7->DBEdit327->setText(item.cod6);
    m_pages->Panel4->Edit314->setText(catalogue::shownNumber(item.masraf));
    // The prescribing ceiling of the found item, read by the prescribing-cap check.
    m_pages->Panel4->DBEdit346->setText(found ? catalogue::shownNumber(item.masraf) : QString());
    m_pages->Panel7->Edit72->setText(item.k1);
    m_pages->Panel7->Edit74->setText(item.k2);
    if (!found)
        return;
    fillCoverageStrip(m_window, details.strip);
}

// ---- the quantity box -----------------------------------------------------------------

void LineEntry::MaskEdit3Enter()
{
    m_enterRan = true;
    m_amountsFresh = false;
    QLineEdit *quantity = m_pages->Panel3->MaskEdit3;
    colour(quantity, 16117479, std::nullopt);
    const qint64 key = m_window->currentItem();
    m_decidedFor = key;
    if (key <= 0)
        return;
    CoverageDecision d;
    bool typedPercentUnreadable = false;
    bool found = false;
    // A drug the insurer covered on the handed-over prescription (its row flagged "0").
    bool handedCovered = false;
    QString itemName, genericCode;
    if (!tellingErrors([&] {
        const std::optional<catalogue::Item> item = catalogue::readItem(key, catalogue::ItemView::Line);
        if (!item)
            return;
        found = true;
        CoverageInput in;
        in.item = coverageItemOf(*item, m_pages->Panel3->DBEdit52->text(), parseAmount(m_pages->Panel3->DBEdit64->text()));
        // A free price changed for this line only is shown, not stored: the line takes it.
        in.item.secondPrice = parseAmount(m_pages->Panel1->DBEdit266->text());
        in.saleType = m_pages->Panel2->Edit47->text();
        in.contractCode = m_pages->Panel2->Edit249->text();
        in.doctorGroup = m_pages->Panel17->Edit44->text();
        in.overrideLetter = m_pages->Panel7->Edit309->text();
        in.priceEdited = m_pages->Panel7->Edit334->text() == One;
        in.typedPercent = readNumberText(m_pages->Panel1->Edit322->text());
        typedPercentUnreadable = !in.typedPercent.unreadable.isEmpty();
        in.priceList = readPriceListRow(item->cod5);
        in.exception = readCoverageException(key, in.saleType);
        in.plan = readPlanRow(in.saleType);
        in.insurerBasisPrice = parseAmount(m_pages->Panel3->Edit260->text());
        in.conditionText = m_pages->Panel3->Edit261->text();
        in.noPriceFlag = m_pages->Panel7->Edit336->text();
        d = decideCoverage(in);
        itemName = item->name1;
        genericCode = item->cod5;
        if (d.notOnPriceList && m_window->isOnScreen(m_pages->Panel73) && m_pages->Panel7->Edit381->text() == QLatin1String("K"))
            if (const std::optional<HandOffRow> row = handOffRow(item->cod5))
                handedCovered = row->status == Zero;
    }) || !found)
        return;
    m_pages->Panel7->Edit70->setText(amountText(d.unitPrice));
    m_pages->Panel7->Edit66->setText(d.coverageState);
    m_pages->Panel7->Edit72->setText(d.k1);
    m_pages->Panel7->Edit74->setText(d.k2);
    m_pages->Panel7->Edit217->setText(d.k3);
    m_pages->Panel3->Edit260->setText(amountText(d.insurerBasisPrice));
    m_pages->Panel3->Edit261->setText(d.conditionText);
    m_pages->Panel7->Edit336->setText(d.noPriceFlag);
    m_pages->Panel7->Edit309->setText(d.overrideLetter);
    // A typed percent that is no number stays as typed; the decision names it.
    if (!typedPercentUnreadable)
        m_pages->Panel1->Edit322->setText(numberText(d.typedPercent));
    if (d.typedPercentCopy)
        m_pages->Panel68->Edit379->setText(numberText(d.typedPercentCopy));
    m_pages->Panel7->Edit29->setText(numberText(d.organisationPercent));
    m_pages->Panel7->Edit30->setText(numberText(d.insuredPercent));
    if (d.feePayerWritten)
        m_pages->Panel2->Edit63->setText(d.feePayer);
    if (d.showRequestGoods)
        m_pages->Panel1->Edit56->show();
    if (d.showPurchaseOrder)
        m_pages->Panel1->Edit55->show();
    if (d.quantityReady)
        colour(quantity, FocusColourNumber, std::nullopt);
    if (!d.error.isEmpty())
        Messages::tell(d.error, Messages::Icon::Error);
    // The insurer pays for it on this prescription, yet the line goes non-insured: say why.
    if (handedCovered && d.coverage == Coverage::NonInsured)
        Messages::tell(insurers::notOnInsurerListText(itemName, genericCode), Messages::Icon::Warning);
}

void LineEntry::MaskEdit3Exit()
{
    // The box is left only after it was entered: the decision stands for the current item.
    if (m_window->currentItem() > 0 && m_decidedFor != m_window->currentItem())
        MaskEdit3Enter();
    const QString genericCode = m_pages->Panel7->DBEdit270->text();
    BoxReader boxes;
    LineAmountsInput in;
    in.quantity = boxes.quantity(m_pages->Panel3->MaskEdit3->text(), box_captions::Quantity);
    in.saleType = m_pages->Panel2->Edit47->text();
    in.coverageState = m_pages->Panel7->Edit66->text();
    in.unitPrice = boxes.amount(m_pages->Panel7->Edit70->text(), box_captions::UnitPrice);
    in.salePrice = boxes.amount(m_pages->Panel3->DBEdit64->text(), box_captions::Price);
    in.secondPrice = boxes.amount(m_pages->Panel1->DBEdit266->text(), box_captions::SecondPrice);
    // The boxes below are filled by the program from the price list, the plan and the
    // exception row; the percents and subsidies keep a text that is no number, which the
    // computation names where it needs the value.
    in.typedPercent = readNumberText(m_pages->Panel1->Edit322->text());
    in.insurerBasisPrice = parseAmount(m_pages->Panel3->Edit260->text());
    in.organisationPercent = parseTypedQuantity(m_pages->Panel7->Edit29->text());
    in.priceEdited = m_pages->Panel7->Edit334->text() == One;
    in.itemCondition = m_pages->Panel3->DBEdit52->text();
    in.genericCode = genericCode;
    in.listPrice = parseAmount(m_pages->Panel68->Edit348->text());
    in.listSubsidy = readAmountText(m_pages->Panel68->Label299->text());
    in.listPercent = readNumberText(m_pages->Panel68->Edit379->text());
    in.socialSubsidy = readAmountText(m_pages->Panel68->Label303->text());
    in.socialPercent = readNumberText(m_pages->Panel68->Edit351->text());
    in.handOffShown = m_window->isOnScreen(m_pages->Panel73);
    in.handOffMarker = m_pages->Panel7->Edit381->text();
    in.similarShown = similarDrugBoxVisible(m_window);
    in.similarChoice = m_pages->Panel3->ComboBox8->currentText();
    if (!tellingErrors([&] {
        if (in.handOffShown) {
            in.handOff = handOffRow(genericCode);
            if (in.handOff) {
                const QString op = m_pages->Panel2->Edit8->text();
                in.healthFigures = readHealthInsurerFigures(in.handOff->genericCode, op);
                in.socialFigures = readSocialInsurerFigures(in.handOff->genericCode, op);
            }
        }
    }))
        return;

    LineAmounts a;
    if (boxes.failed && !m_pages->Panel3->MaskEdit3->text().isEmpty()) {
        // A box that is no number stops the amounts as the computation would.
        a.hasQuantity = true;
        a.nonInsured = in.coverageState == NonInsured;
        a.error = boxes.message();
    } else {
        a = computeLineAmounts(in);
    }
    m_amounts = a;
    m_amountsFresh = true;
    if (!a.hasQuantity) {
        m_pages->Panel7->Edit366->setText(a.nonInsured ? One : Zero);
        return;
    }
    if (!a.error.isEmpty()) {
        Messages::tell(a.error, Messages::Icon::Error);
        return;
    }
    m_pages->Panel3->Edit19->setText(a.lineTotal.toString());
    m_pages->Panel7->Edit70->setText(a.unitPrice.toString());
    m_pages->Panel7->Edit27->setText(a.insurerBasisTotal.toString());
    m_pages->Panel3->Edit26->setText(a.priceDifference.toString());
    m_pages->Panel7->Edit46->setText(a.organisationShare.toString());
    m_pages->Panel7->Edit57->setText(a.insuredShare.toString());
    m_pages->Panel7->Edit10->setText(a.similarAmount.toString());
    m_pages->Panel7->Edit366->setText(a.nonInsured ? One : Zero);
    m_pages->Panel3->Edit260->setText(amountText(a.insurerBasisPrice));
    m_pages->Panel7->Edit334->setText(a.priceEdited ? One : QString());
    m_pages->Panel1->Edit322->setText(shownText(a.typedPercent));
    m_pages->Panel68->Edit379->setText(shownText(a.listPercent));
    m_pages->Panel68->Label299->setText(shownText(a.listSubsidy));
    m_pages->Panel68->Label303->setText(shownText(a.socialSubsidy));
    if (a.similarChoice.isEmpty())
        m_pages->Panel3->ComboBox8->setCurrentIndex(-1);
    if (a.registerEnabled)
        m_pages->Panel3->Button4->setEnabled(true);
    colour(m_pages->Panel3->MaskEdit3, 9671424, 15399391);
}

std::optional<HandOffRow> LineEntry::handOffRow(const QString &genericCode) const
{
    return readHandOffRow(m_pages->Panel2->Edit8->text(), genericCode);
}

void LineEntry::MaskEdit3Change()
{
    m_amountsFresh = false;
    QLineEdit *quantity = m_pages->Panel3->MaskEdit3;
    const QString t = quantity->text();
    if (t.isEmpty())
        return;
    // A malformed quantity is dropped without a message.
    if (t.size() >= 8 || t.left(7).count(QLatin1Char('.')) >= 2) {
        quantity->clear();
        return;
    }
    m_pages->Panel7->Edit315->setText(t);
    const QString saleType = m_pages->Panel2->Edit47->text();
    if (!CapPlans.contains(saleType) || !m_pages->Panel7->Edit218->text().isEmpty())
        return;
    const QString sto3 = [this] {
        try {
            if (const auto item = catalogue::readItem(m_window->currentItem(), catalogue::ItemView::Line))
                return catalogue::shownNumber(item->sto3);
        } catch (const db::DbError &) {
        }
        return QString();
    }();
    if (ArmedForcesPlans.contains(saleType))
        m_pages->Panel4->Edit314->setText(sto3);
    CapCheckInput in;
    in.saleType = saleType;
    in.insuredLimit = m_pages->Panel7->Edit218->text();
    in.quantity = t;
    in.masraf = ArmedForcesPlans.contains(saleType) ? sto3 : m_pages->Panel4->Edit314->text();
    in.sto3 = sto3;
    in.handOffShown = m_window->isOnScreen(m_pages->Panel73);
    in.rowEditShown = m_window->isOnScreen(m_pages->Panel61);
    if (const auto exceeded = checkPrescribingCap(in))
        showCapWindow(t, exceeded->cap.toDisplayString());
}

void LineEntry::showCapWindow(const QString &requested, const QString &cap)
{
    Form112()->showCap(
        m_window, m_pages->Panel3->DBEdit2->text(), requested, cap, [this] { focusQuantity(); },
        [this] {
            // The units up to the cap are charged to the insurer, the rest as non-insured.
            m_pages->Panel7->Edit376->setText(One);
            m_pages->Panel7->Edit218->setText(Form112()->ui()->Edit2->text());
            registerInsuredPart();
        });
}

void LineEntry::registerInsuredPart()
{
    FocusWinControl(m_pages->Panel7->Edit218);
    if (!m_amountsFresh)
        MaskEdit3Exit();
    const QString quantity = m_pages->Panel3->MaskEdit3->text();
    const QString limit = m_pages->Panel7->Edit218->text();
    const auto q = parseTypedQuantity(quantity);
    const auto l = parseTypedQuantity(limit);
    if (!UninsuredSaleTypes.contains(m_pages->Panel2->Edit47->text()) && m_pages->Panel3->DBEdit52->text() != NonInsured && q && l && *q > *l
        && !m_pages->Panel3->DBEdit64->text().isEmpty() && !m_pages->Panel3->Edit19->text().isEmpty() && !m_pages->Panel3->DBEdit2->text().isEmpty()) {
        m_pages->Panel7->Edit219->setText((*q - *l).toDisplayString());
        m_pages->Panel3->MaskEdit3->setText(limit);
        focusQuantity();
        m_pages->Panel3->Button4->setEnabled(true);
        focusRegister();
        Button4Click();
    }
    m_pages->Panel3->Button31->show();
}

void LineEntry::replaceOnRegister(qint64 line)
{
    m_merged = MergedLine{line, m_window->currentItem()};
}

void LineEntry::quantityEnterKey()
{
    if (m_pages->Panel3->MaskEdit3->text().isEmpty())
        return;
    if (m_decidedFor != m_window->currentItem())
        MaskEdit3Enter();
    QuantityEnterInput in;
    in.quantity = m_pages->Panel3->MaskEdit3->text();
    in.priceBox = m_pages->Panel3->DBEdit64->text();
    in.itemName = m_pages->Panel3->DBEdit2->text();
    in.itemCondition = m_pages->Panel3->DBEdit52->text();
    in.sixDigitCode = m_pages->Panel7->DBEdit327->text();
    in.conditionText = m_pages->Panel3->Edit261->text();
    in.noPriceFlag = m_pages->Panel7->Edit336->text();
    in.doctorGroup = m_pages->Panel17->Edit44->text();
    in.saleType = m_pages->Panel2->Edit47->text();
    in.familyName = m_pages->Panel17->Edit54->text();
    in.editMode = m_window->isOnScreen(m_pages->Panel5->Button12);
    in.buttonRegistering = m_pages->Panel7->Edit207->text();
    in.repeatAllowed = m_pages->Panel7->Edit217->text();
    in.insuredLimit = m_pages->Panel7->Edit218->text();
    in.freeMarkers[0] = m_pages->Panel9->Edit254->text();
    in.freeMarkers[1] = m_pages->Panel9->Edit255->text();
    in.freeMarkers[2] = m_pages->Panel9->Edit256->text();
    in.autoRegister = m_pages->Panel1->CheckBox10->isChecked();
    const QuantityEnterResult r = routeQuantityEnter(in);

    if (r.priceBox != in.priceBox)
        m_pages->Panel3->DBEdit64->setText(r.priceBox);
    m_pages->Panel3->Edit261->setText(r.conditionText);
    m_pages->Panel7->Edit336->setText(r.noPriceFlag);
    m_pages->Panel9->Edit254->setText(r.freeMarkers[0]);
    m_pages->Panel9->Edit255->setText(r.freeMarkers[1]);
    m_pages->Panel9->Edit256->setText(r.freeMarkers[2]);

    QPushButton *registerButton = m_pages->Panel3->Button4;
    switch (r.action) {
    case EnterAction::Nothing:
    case EnterAction::Stay:
        break;
    case EnterAction::AskInsuredOrFree:
        askInsuredOrFree(r.promptText);
        break;
    case EnterAction::ChargeFree:
        Button73Click();
        break;
    case EnterAction::RegisterNow:
        registerButton->setEnabled(true);
        focusRegister();
        Button4Click();
        break;
    case EnterAction::PressInsured:
        FocusWinControl(m_pages->Panel3->Button31);
        Button31Click();
        break;
    case EnterAction::FocusRegister:
        if (Form33()->isVisible())
            break;
        registerButton->setEnabled(true);
        focusRegister();
        if (r.pressRegister && !Form33()->isVisible())
            Button4Click();
        break;
    }
}

void LineEntry::focusQuantity()
{
    // Entering the box runs the coverage decision; when the focus cannot move there (the
    // box has it already, or the window is not active) the decision runs all the same.
    m_enterRan = false;
    FocusWinControl(m_pages->Panel3->MaskEdit3);
    if (!m_enterRan)
        MaskEdit3Enter();
}

void LineEntry::focusRegister()
{
    FocusWinControl(m_pages->Panel3->Button4);
    if (!m_amountsFresh)
        MaskEdit3Exit();
}

void LineEntry::markFreeLine()
{
    for (QLineEdit *marker : {m_pages->Panel9->Edit254, m_pages->Panel9->Edit255, m_pages->Panel9->Edit256})
        if (marker->text().isEmpty()) {
            marker->setText(One);
            return;
        }
}

void LineEntry::askInsuredOrFree(const QString &condition)
{
    Form33()->ask(
        m_window, condition,
        [this] {
            m_pages->Panel3->Button4->setEnabled(true);
            focusRegister();
            Button4Click();
        },
        [this] {
            markFreeLine();
            FocusWinControl(m_pages->Panel1->Button73);
            Button73Click();
            m_pages->Panel3->Edit260->setText(QString());
        });
}

// ---- the scan -------------------------------------------------------------------------

void LineEntry::continueAfterScan()
{
    if (m_decidedFor != m_window->currentItem())
        MaskEdit3Enter();
    const QString price = m_pages->Panel3->DBEdit64->text();
    if (!(m_window->isOnScreen(m_pages->Panel17->Panel33) && m_window->isOnScreen(m_pages->Panel17->Panel42)) && m_window->currentItem() > 0
        && (price.isEmpty() || price == Zero)) {
        Form92()->showFor(m_window, [this] { focusQuantity(); });
        return;
    }
    const QString quantity = m_pages->Panel3->MaskEdit3->text();
    if (!quantity.isEmpty() && !UninsuredSaleTypes.mid(0, 3).contains(m_pages->Panel2->Edit47->text())
        && m_pages->Panel7->Edit171->text() != QLatin1String("T") && m_pages->Panel7->Edit207->text() != QLatin1String("A")
        && m_pages->Panel7->Edit217->text() != QLatin1String("T") && m_pages->Panel7->Edit218->text().isEmpty()) {
        const QString condition = m_pages->Panel3->Edit261->text();
        const QString article = m_pages->Panel3->DBEdit52->text();
        if (condition.isEmpty() && !isPlainPromptText(article)) {
            askInsuredOrFree(article);
            return;
        }
        if (!condition.isEmpty() && !isPlainPromptText(condition)) {
            askInsuredOrFree(condition);
            return;
        }
    }
    m_pages->Panel3->Edit261->setText(QString());
    if (!quantity.isEmpty() && !sortsBelowZero(price) && !Form33()->isVisible()) {
        m_pages->Panel3->Button4->setEnabled(true);
        focusRegister();
        if (!Form33()->isVisible() && m_pages->Panel1->CheckBox10->isChecked()) {
            if (quantitySaleMode()) {
                FocusWinControl(m_pages->Panel3->MaskEdit3);
                m_pages->Panel3->MaskEdit3->clear();
            } else {
                Button4Click();
            }
        }
    }
}

bool LineEntry::quantitySaleMode() const
{
    // The selected mode label carries the selection colour (or says so in its property).
    const QWidget *quantityLabel = m_pages->Panel1->Edit265;
    if (!quantityLabel)
        return false;
    const QVariant selected = quantityLabel->property("selected");
    if (selected.isValid())
        return selected.toBool();
    return quantityLabel->palette().color(QPalette::Base) == fromBgr(14404676);
}

// ---- keys and focus -------------------------------------------------------------------

bool LineEntry::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool focusIn = type == QEvent::FocusIn;
    const bool focusOut = type == QEvent::FocusOut;
    // Only the keys and focus moves of a window on screen matter; a window that is being
    // closed or destroyed is left alone.
    if ((!focusIn && !focusOut && type != QEvent::KeyPress) || !m_window->isVisible())
        return false;
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    if (focusIn || focusOut) {
        // Switching between windows is no entry into or exit from a box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    if (watched == ui->Panel3->MaskEdit3) {
        if (focusIn)
            MaskEdit3Enter();
        else if (focusOut)
            MaskEdit3Exit();
        else if (type == QEvent::KeyPress)
            return quantityKey(static_cast<QKeyEvent *>(event), ui->Panel3->MaskEdit3, true);
    } else if (watched == ui->Panel3->DBEdit64 && focusIn) {
        m_pages->Panel7->Edit334->setText(One);
    } else if (watched == ui->Panel3->Button4) {
        if (focusIn) {
            m_pages->Panel3->Button31->setEnabled(true);
            emit registerButtonEntered();
        } else if (focusOut) {
            ui->Panel3->Button4->setEnabled(false);
            emit registerButtonLeft();
        }
        else if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            focusSearchStart();
            return true;
        }
    } else if (watched == m_pages->Panel7->Edit218 && type == QEvent::KeyPress) {
        const bool eaten = quantityKey(static_cast<QKeyEvent *>(event), m_pages->Panel7->Edit218, false);
        m_pages->Panel3->Button31->show();
        return eaten;
    } else if (watched == m_pages->Panel3->Button31) {
        const bool esc = type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        const bool tabbedOut = focusOut
            && (static_cast<QFocusEvent *>(event)->reason() == Qt::TabFocusReason
                || static_cast<QFocusEvent *>(event)->reason() == Qt::BacktabFocusReason);
        if (esc || tabbedOut) {
            focusQuantity();
            return esc;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool LineEntry::quantityKey(QKeyEvent *event, QLineEdit *target, bool quantityBox)
{
    const int key = event->key();
    const QString typed = event->text();
    if (tarvan::windows::isEnter(key)) {
        if (quantityBox)
            quantityEnterKey();
        else
            Edit218Enter();
        return true;
    }
    if (typed.isEmpty())
        return false; // navigation keys
    // Any other key typed into a quantity clears the no-price flag, so the no-price
    // question only follows a quantity filled in by code.
    if (quantityBox && !target->text().isEmpty())
        m_pages->Panel7->Edit336->setText(QString());
    if (key == Qt::Key_Escape) {
        if (quantityBox)
            m_window->update();
        return false;
    }
    if (!typed.at(0).isPrint())
        return false; // Backspace and the other editing keys
    QChar c = typed.at(0);
    // Persian and Arabic-Indic digits are taken as the digits they are.
    if (c.isDigit() && c.unicode() > 0x7F)
        c = QChar(u'0' + c.digitValue());
    const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u' ';
    if (!allowed)
        return true;
    if (c != typed.at(0)) {
        target->insert(QString(c));
        return true;
    }
    return false;
}

void installLineEntry(TForm29 *window)
{
    new LineEntry(window);
}

} // namespace tarvan::dispensing
