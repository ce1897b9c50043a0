// SPDX-License-Identifier: GPL-3.0-or-later
// The register button of the line strip and its shortcuts: a line made from the strip is
// checked, priced and written, and the strip emptied for the next one.
#include "dispensing/windows/lines/line_entry.h"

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
#include "dispensing/windows/lines/strip_texts.h"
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

#include "dispensing/windows/lines/line_strip_support.h"

namespace tarvan::dispensing {

using namespace coverage_texts;
using insurers::readCoverageException;
using insurers::readPlanRow;
using insurers::readPriceListRow;

using namespace line_strip;

namespace {

const QStringList &noInsuredButtonPlans()
{
    static const QStringList plans = PriceListPlans.mid(4, 6);
    return plans;
}

} // namespace

// ---- the register button --------------------------------------------------------------

std::optional<LineRequest> LineEntry::prepareAddedLine(const AddedLine &line)
{
    const std::optional<catalogue::Item> found = catalogue::readItem(line.itemKey, catalogue::ItemView::Line);
    if (!found)
        return std::nullopt;
    const catalogue::Item &item = *found;
    const QString saleType = m_pages->Panel2->Edit47->text();
    // The excess line is the same item as the line before it, with its price box; a
    // follow-up item comes with its own price.
    const std::optional<Rials> price = line.excess ? parseAmount(m_pages->Panel3->DBEdit64->text()) : item.sale1;
    const QString condition = line.excess ? NonInsured : item.articl;

    CoverageInput in;
    in.item = coverageItemOf(item, condition, price);
    in.saleType = saleType;
    in.contractCode = m_pages->Panel2->Edit249->text();
    in.doctorGroup = m_pages->Panel17->Edit44->text();
    if (line.excess) {
        in.overrideLetter = m_pages->Panel7->Edit309->text();
        in.typedPercent = readNumberText(m_pages->Panel1->Edit322->text());
    }
    in.priceList = readPriceListRow(item.cod5);
    in.exception = readCoverageException(line.itemKey, saleType);
    in.plan = readPlanRow(saleType);
    const CoverageDecision d = decideCoverage(in);
    const CoverageStripValues strip = readCoverageStrip(line.itemKey);

    LineAmountsInput a;
    a.quantity = line.quantity;
    a.saleType = saleType;
    a.coverageState = line.nonInsured ? NonInsured : d.coverageState;
    a.unitPrice = d.unitPrice;
    a.salePrice = price;
    a.secondPrice = in.item.secondPrice;
    a.insurerBasisPrice = d.insurerBasisPrice;
    a.organisationPercent = d.organisationPercent;
    a.typedPercent = d.typedPercent;
    a.itemCondition = condition;
    a.genericCode = item.cod5;
    a.listPrice = parseAmount(strip.healthPrice);
    a.listSubsidy = readAmountText(strip.healthSubsidy);
    a.listPercent = d.typedPercentCopy ? NumberText(d.typedPercentCopy) : readNumberText(strip.healthPercent);
    a.socialSubsidy = readAmountText(strip.socialSubsidy);
    a.socialPercent = readNumberText(strip.socialShare);
    a.handOffShown = m_window->isOnScreen(m_pages->Panel73);
    a.handOffMarker = m_pages->Panel7->Edit381->text();
    if (a.handOffShown)
        a.handOff = handOffRow(item.cod5);

    LineRequest r;
    r.operatorKey = m_pages->Panel2->Edit8->text();
    r.itemKey = line.itemKey;
    r.quantity = line.quantity;
    r.saleType = saleType;
    r.coverageState = a.coverageState;
    r.salePrice = price;
    r.amounts = computeLineAmounts(a);
    r.repeatAllowed = item.k3;
    r.stockWarningOption = Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR1"));
    r.stockKeeping = stockKeepingOn();
    r.handOffShown = a.handOffShown;
    r.handOff = a.handOff;
    r.trackingCode = m_pages->Panel73->Label289->text();
    return r;
}

void LineEntry::Button4Click()
{
    if (m_registering)
        return;
    m_registering = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_registering};

    if (QWidget *strip = m_pages->Panel68)
        strip->hide();
    if (!m_amountsFresh && !m_pages->Panel3->MaskEdit3->text().isEmpty())
        MaskEdit3Exit();
    // While the quantity-edit panel is open the line chosen there is rewritten instead.
    if (m_window->isOnScreen(m_pages->Panel61)) {
        if (auto *rows = m_window->part<WorkingLineEdits>())
            rows->registerIntoOpenedLine();
        return;
    }

    const QString operatorKey = m_pages->Panel2->Edit8->text();
    const QString saleType = m_pages->Panel2->Edit47->text();
    BoxReader boxes;
    LineRequest r;
    r.operatorKey = operatorKey;
    r.itemKey = m_window->currentItem();
    r.quantity = boxes.quantity(m_pages->Panel3->MaskEdit3->text(), box_captions::Quantity);
    r.saleType = saleType;
    r.coverageState = m_pages->Panel7->Edit66->text();
    r.salePrice = boxes.amount(m_pages->Panel3->DBEdit64->text(), box_captions::Price);
    if (boxes.failed) {
        Messages::tell(boxes.message(), Messages::Icon::Error);
        return;
    }
    r.amounts = m_amounts;
    // The amounts as the window holds them now.
    if (r.amounts.hasQuantity) {
        auto rials = [](const QLineEdit *box, Rials fallback) { return parseTypedRials(box->text()).value_or(fallback); };
        r.amounts.lineTotal = rials(m_pages->Panel3->Edit19, r.amounts.lineTotal);
        r.amounts.unitPrice = rials(m_pages->Panel7->Edit70, r.amounts.unitPrice);
        r.amounts.insurerBasisTotal = rials(m_pages->Panel7->Edit27, r.amounts.insurerBasisTotal);
        r.amounts.priceDifference = rials(m_pages->Panel3->Edit26, r.amounts.priceDifference);
        r.amounts.organisationShare = rials(m_pages->Panel7->Edit46, r.amounts.organisationShare);
        r.amounts.insuredShare = rials(m_pages->Panel7->Edit57, r.amounts.insuredShare);
        r.amounts.similarAmount = rials(m_pages->Panel7->Edit10, r.amounts.similarAmount);
        r.amounts.registerEnabled = r.amounts.registerEnabled && !m_pages->Panel3->Edit19->text().isEmpty();
    }
    // A cap or excess that is no number is none.
    r.insuredLimit = parseTypedQuantity(m_pages->Panel7->Edit218->text());
    r.excessQuantity = parseTypedQuantity(m_pages->Panel7->Edit219->text());
    r.repeatAllowed = m_pages->Panel7->Edit217->text();
    r.similarDrugButton = m_pages->Panel7->Edit339->text() == One;
    r.stockWarningOption = Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR1"));
    r.suppressFollowUp = m_pages->Panel7->Edit371->text() == One;
    r.handOffShown = m_window->isOnScreen(m_pages->Panel73);
    r.trackingCode = m_pages->Panel73->Label289->text();
    r.replacesLine = m_replacesLine;
    if (!r.replacesLine && m_merged && m_merged->item == r.itemKey)
        r.replacesLine = m_merged->line;

    TotalsRequest totals;
    totals.caller = TotalsCaller::RegisterLine;
    totals.operatorKey = operatorKey;
    totals.saleType = saleType;
    totals.discount = parseTypedRials(m_pages->Panel4->MaskEdit7->text()).value_or(Rials());
    totals.previousFee = parseTypedRials(m_pages->Panel4->MaskEdit12->text()).value_or(Rials());
    totals.otcCapLifted = m_pages->Panel4->CheckBox13->isChecked();
    totals.roundPayable = Options::instance().isSet(QStringLiteral("AP"), QStringLiteral("NUMEPE"));
    totals.pharmacyKind = Session::instance().pharmacyKind();
    totals.nightOrHoliday = Session::instance().nightTariff();

    QList<RegistrationResult> results;
    if (!tellingErrors([&] {
        r.stockKeeping = stockKeepingOn();
        if (r.handOffShown)
            r.handOff = handOffRow(m_pages->Panel7->DBEdit270->text());
        results = registerWithFollowUps(r, totals, [this](const AddedLine &line) { return prepareAddedLine(line); });
    }))
        return;
    m_pages->Panel7->Edit339->setText(Zero);
    const RegistrationResult &first = results.first();
    switch (first.outcome) {
    case RegistrationOutcome::StockWarning:
        Form113()->showFor(m_window, first.itemName);
        return;
    case RegistrationOutcome::Duplicate:
        Form34()->showFor(m_window, [this] { afterDuplicate(); });
        return;
    case RegistrationOutcome::InvalidNumber:
        Messages::tell(first.message, Messages::Icon::Error);
        return;
    case RegistrationOutcome::MissingValue:
        // Nothing written: the line numbers are put in order again and the strip is
        // emptied; no follow-up item is registered for a line that was not written.
        tellingErrors([&] { renumberWorkingLines(operatorKey); });
        break;
    case RegistrationOutcome::Registered:
        emit lineStored();
        break;
    }
    for (auto it = results.crbegin(); it != results.crend(); ++it)
        if (it->totals) {
            showTotals(*it->totals);
            break;
        }
    for (const RegistrationResult &later : results.mid(1))
        if (later.outcome == RegistrationOutcome::StockWarning || later.outcome == RegistrationOutcome::Duplicate
            || later.outcome == RegistrationOutcome::InvalidNumber) {
            // A follow-up or excess line that was refused is named; the lines before it stand.
            Messages::tell(later.outcome == RegistrationOutcome::InvalidNumber ? later.message
                                                                             : later.message + QLatin1Char('\n') + later.itemName,
                           Messages::Icon::Warning);
            break;
        }

    emptyLineStrip();
    // The doctor's rial cap, about the line written last (a follow-up or excess line when
    // one came with it).
    for (auto it = results.crbegin(); it != results.crend(); ++it)
        if (it->outcome == RegistrationOutcome::Registered) {
            emit lineRegistered(it->primar);
            break;
        }
    m_pages->Panel7->Edit376->setText(Zero);
    m_pages->Panel7->Edit243->setText(Zero);
    if (QLineEdit *payable = m_pages->Panel4->MaskEdit13; !payable->text().isEmpty())
        payable->setText(payableToTens(payable->text()));
    m_pages->Panel4->Edit266->setText(previousPlusCurrent(m_pages->Panel4->Edit263->text(), m_pages->Panel4->MaskEdit13->text()));
    refreshLines();
    m_pages->DBGrid1->resize(m_pages->DBGrid1->width(), 68);
    m_pages->Panel7->Edit371->setText(Zero);
    m_window->update();
    emit lineWorkDone();
}

void LineEntry::showTotals(const PrescriptionTotals &t)
{
    if (!t.error.isEmpty())
        Messages::tell(t.error, Messages::Icon::Error);
    showTotalsBoxes(m_pages, t.texts, true);
    if (t.error.isEmpty())
        m_window->showSaveButtonOfMode();
}

void LineEntry::emptyLineStrip()
{
    for (QLineEdit *box : {m_pages->Panel1->Edit1, m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5, m_pages->Panel1->Edit6, m_pages->Panel1->Edit7, m_pages->Panel1->Edit194, m_pages->Panel1->Edit307, m_pages->Panel1->Edit310, m_pages->Panel3->Edit19, m_pages->Panel3->Edit26, m_pages->Panel7->Edit58, m_pages->Panel7->Edit59, m_pages->Panel7->Edit60, m_pages->Panel7->Edit61, m_pages->Panel7->Edit62, m_pages->Panel7->Edit46, m_pages->Panel7->Edit57, m_pages->Panel7->Edit29, m_pages->Panel7->Edit30, m_pages->Panel7->Edit27, m_pages->Panel7->Edit10, m_pages->Panel7->Edit171, m_pages->Panel7->Edit217, m_pages->Panel7->Edit218, m_pages->Panel7->Edit219, m_pages->Panel7->Edit309, m_pages->Panel1->Edit322, m_pages->Panel3->MaskEdit3, m_pages->Panel7->Edit24, m_pages->Panel7->Edit73})
        box->clear();
    m_pages->Panel3->ComboBox8->setCurrentIndex(-1);
    m_pages->Panel2->CheckBox19->setChecked(false);
    m_pages->Panel4->setEnabled(true);
    // The item query is closed: no item is current until the next search.
    m_window->setCurrentItem(0);
    m_pages->Panel7->Edit72->setText(QString());
    m_pages->Panel7->Edit74->setText(QString());
    focusSearchStart();
}

void LineEntry::focusSearchStart()
{
    QWidget *target = m_pages->Panel1->Edit7;
    if (m_window->isOnScreen(m_pages->Panel1->Panel13))
        target = m_pages->Panel1->Edit194;
    else if (const auto *c5 = m_pages->Panel1->CheckBox5; c5 && c5->isChecked())
        target = m_pages->Panel1->Edit2;
    else if (const auto *c6 = m_pages->Panel1->CheckBox6; c6 && c6->isChecked())
        target = m_pages->Panel1->Edit6;
    FocusWinControl(target);
}

void LineEntry::refreshLines()
{
    // The row edits own the lines grid.
    if (auto *rows = m_window->part<WorkingLineEdits>())
        rows->reloadLines();
}

void LineEntry::afterDuplicate()
{
    for (QLineEdit *box : {m_pages->Panel1->Edit194, m_pages->Panel1->Edit1, m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5, m_pages->Panel1->Edit6, m_pages->Panel1->Edit7, m_pages->Panel3->Edit19, m_pages->Panel3->DBEdit64, m_pages->Panel3->MaskEdit3, m_pages->Panel3->Edit26})
        box->clear();
    m_window->setCurrentItem(0);
    refreshLines();
    focusSearchStart();
}

// ---- shortcuts ------------------------------------------------------------------------

void LineEntry::quickRegister(bool similar)
{
    const QString name = m_pages->Panel3->DBEdit2->text();
    const QString price = m_pages->Panel3->DBEdit64->text();
    if (m_pages->Panel17->Edit54->text() != Waste && (name != Insured || m_window->isOnScreen(m_pages->Panel5->Button12)) && needsNoPricePrompt(name, price)) {
        Form92()->showFor(m_window, [this] { focusQuantity(); });
        return;
    }
    const QString quantity = m_pages->Panel3->MaskEdit3->text();
    const QString saleType = m_pages->Panel2->Edit47->text();
    if (!quantity.isEmpty() && !UninsuredSaleTypes.mid(0, 3).contains(saleType) && m_pages->Panel7->Edit207->text() != QLatin1String("A")
        && m_pages->Panel7->Edit217->text() != QLatin1String("T") && m_pages->Panel7->Edit218->text().isEmpty()) {
        const QString condition = m_pages->Panel3->Edit261->text().isEmpty() ? m_pages->Panel3->DBEdit52->text() : m_pages->Panel3->Edit261->text();
        if (!isPlainPromptText(condition)) {
            askInsuredOrFree(condition);
            return;
        }
    }
    m_pages->Panel3->Edit261->setText(QString());
    if (!quantity.isEmpty() && !sortsBelowZero(price) && !Form33()->isVisible()) {
        m_pages->Panel3->Button4->setEnabled(true);
        focusRegister();
        if (!Form33()->isVisible() && m_pages->Panel1->CheckBox10->isChecked()) {
            if (similar)
                m_pages->Panel7->Edit339->setText(One);
            Button4Click();
        }
    }
}

void LineEntry::Button97Click()
{
    QComboBox *marker = m_pages->Panel3->ComboBox8;
    FocusWinControl(marker);
    marker->setCurrentIndex(marker->findText(SimilarDrug));
    focusQuantity();
    quickRegister(true);
}

void LineEntry::Button31Click()
{
    if (noInsuredButtonPlans().contains(m_pages->Panel2->Edit47->text()))
        return;
    chargeAndRegister(QStringLiteral("B"), Insured);
}

void LineEntry::Button73Click()
{
    if (m_pages->Panel3->MaskEdit3->text().isEmpty())
        return;
    chargeAndRegister(QStringLiteral("A"), NonInsured);
    m_pages->Panel7->Edit24->setText(QString());
}

void LineEntry::chargeAndRegister(const QString &letter, const QString &coverage)
{
    m_pages->Panel7->Edit309->setText(letter);
    m_pages->Panel3->DBEdit52->setText(coverage);
    m_pages->Panel7->Edit207->setText(QStringLiteral("A"));
    m_pages->Panel7->Edit66->setText(coverage);
    focusQuantity();
    if (!m_pages->Panel3->MaskEdit3->text().isEmpty() && !sortsBelowZero(m_pages->Panel3->DBEdit64->text())) {
        m_pages->Panel3->Button4->setEnabled(true);
        focusRegister();
        Button4Click();
    }
    // The letters charge only this line, registered or not.
    m_pages->Panel7->Edit207->setText(QString());
    m_pages->Panel7->Edit309->setText(QString());
}

void LineEntry::Edit218Enter()
{
    if (!m_amountsFresh && !m_pages->Panel3->MaskEdit3->text().isEmpty())
        MaskEdit3Exit();
    const QString quantity = m_pages->Panel3->MaskEdit3->text();
    const QString limit = m_pages->Panel7->Edit218->text();
    if (UninsuredSaleTypes.contains(m_pages->Panel2->Edit47->text()) || quantity.isEmpty() || limit.isEmpty()
        || m_pages->Panel3->DBEdit64->text().isEmpty() || m_pages->Panel3->Edit19->text().isEmpty() || m_pages->Panel3->DBEdit2->text().isEmpty())
        return;
    const auto q = parseTypedQuantity(quantity);
    const auto l = parseTypedQuantity(limit);
    if (!q || !l) {
        Messages::tell(q ? notAFloatMessage(box_captions::InsuredLimit, limit) : notAFloatMessage(box_captions::Quantity, quantity),
                       Messages::Icon::Error);
        return;
    }
    if (*q > *l) {
        m_pages->Panel7->Edit219->setText((*q - *l).toDisplayString());
        m_pages->Panel3->MaskEdit3->setText(limit);
        focusQuantity();
    }
    m_pages->Panel3->Button4->setEnabled(true);
    focusRegister();
    if (m_pages->Panel3->DBEdit52->text() != NonInsured)
        Button4Click();
    else
        Button31Click();
}

void LineEntry::Button35Click()
{
    m_window->setCurrentItem(0);
    for (QLineEdit *box : {m_pages->Panel1->Edit7, m_pages->Panel1->Edit307, m_pages->Panel1->Edit310, m_pages->Panel1->Edit1, m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5, m_pages->Panel1->Edit6, m_pages->Panel3->Edit19, m_pages->Panel3->Edit26, m_pages->Panel3->MaskEdit3})
        box->clear();
    m_pages->Panel3->ComboBox8->setCurrentIndex(-1);
    if (m_window->isOnScreen(m_pages->Panel1->Panel13))
        FocusWinControl(m_pages->Panel1->Edit194);
    else if (m_window->isEnabled())
        focusSearchStart();
    m_pages->DBGrid1->resize(m_pages->DBGrid1->width(), 68);
}

void LineEntry::Button145Click()
{
    std::optional<qint64> line;
    if (const auto *rows = m_window->part<WorkingLineEdits>())
        line = rows->currentLine();
    if (!line || *line <= 0) {
        Messages::tell(strip_texts::noLineChosen(), Messages::Icon::Warning);
        return;
    }
    std::optional<WorkingLineItem> opened;
    if (!tellingErrors([&] { opened = readWorkingLineItem(*line); }))
        return;
    if (!opened || opened->itemKey <= 0)
        return;
    const qint64 code = opened->itemKey;
    const std::optional<Quantity> quantity = opened->quantity;

    // The free line is registered first and the old line goes in the same step; a refused
    // registration leaves the old line where it was.
    m_pages->Panel7->Edit371->setText(One);
    m_replacesLine = *line;
    m_window->setCurrentItem(code);
    m_pages->Panel3->MaskEdit3->setText(quantity->toDisplayString());
    FocusWinControl(m_pages->Panel1->Button73);
    Button73Click();
    m_replacesLine.reset();
    m_pages->Panel7->Edit371->setText(Zero);
}

} // namespace tarvan::dispensing
