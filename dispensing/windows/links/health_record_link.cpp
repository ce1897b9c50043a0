// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/links/health_record_link.h"

#include "dispensing/item_strip_list.h"
#include "dispensing/windows/header/dispensing_header.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "insurers/windows/health_record_window.h"
#include "shell/windows/window_fit.h"
#include "dispensing/windows/pages/dispensing_pages.h"

namespace tarvan::dispensing {

HealthRecordLink::HealthRecordLink(TForm29 *window) : QObject(window), m_w(window), m_pages(window->pages())
{
    insurers::setHealthRecordDispensingSide(this);
}

HealthRecordLink::~HealthRecordLink()
{
    if (insurers::healthRecordDispensingSide() == this)
        insurers::setHealthRecordDispensingSide(nullptr);
}

QString HealthRecordLink::operatorKey() const { return m_pages->Panel2->Edit8->text(); }
QString HealthRecordLink::prescriptionDate() const { return m_pages->Panel2->Edit12->text(); }

health::LineBoxes HealthRecordLink::lineBoxes() const
{
    return {m_pages->Panel7->Edit57->text(), m_pages->Panel3->Edit19->text(), m_pages->Panel7->Edit46->text(), m_pages->Panel3->MaskEdit3->text()};
}

void HealthRecordLink::setLineBoxes(const health::LineBoxes &boxes)
{
    m_pages->Panel7->Edit57->setText(boxes.patientShare);
    m_pages->Panel3->Edit19->setText(boxes.lineTotal);
    m_pages->Panel7->Edit46->setText(boxes.organisationShare);
}

void HealthRecordLink::searchGenericCode(const QString &code)
{
    m_pages->Panel1->Edit7->setText(code); // its search runs on the change
    tarvan::windows::bringToFront(m_w);
    m_pages->Panel1->Edit7->setFocus(Qt::OtherFocusReason);
}

void HealthRecordLink::searchBrandName(const QString &name)
{
    m_pages->Panel1->Edit2->setText(name);
    if (auto *strip = m_w->part<ItemSearchStrip>())
        strip->runBrandNameSearch();
    tarvan::windows::bringToFront(m_w);
    m_pages->Panel1->Edit2->setFocus(Qt::OtherFocusReason);
}

bool HealthRecordLink::itemSearchHasRow() const
{
    const auto *strip = m_w->part<ItemSearchStrip>();
    return strip && strip->list()->rowCount() > 0;
}

void HealthRecordLink::setInsuredNumber(const QString &number) { m_pages->Panel17->MaskEdit18->setText(number); }

void HealthRecordLink::focusQuickCode()
{
    tarvan::windows::bringToFront(m_w);
    if (auto *header = m_w->part<DispensingHeader>())
        header->focusQuickSwitchBox();
}

void HealthRecordLink::enterQuickCode(const QString &code)
{
    auto *header = m_w->part<DispensingHeader>();
    if (!header)
        return;
    // The switch to the plan empties the serial box (or sets it to "0"); the insured number
    // handed with the head must survive it, or the hand-off would lose it whenever a code
    // is entered.
    const QString insured = m_pages->Panel17->MaskEdit18->text();
    header->enterQuickSwitchCode(code);
    if (!insured.isEmpty())
        m_pages->Panel17->MaskEdit18->setText(insured);
}

void HealthRecordLink::registerButtonEntered()
{
    TForm143 *records = Form143();
    if (!records->handOffActive() || m_pendingRow)
        return;
    m_pendingRow = records->registerDispensedLine();
}

void HealthRecordLink::lineStored()
{
    m_pendingRow.reset();
    m_stored = true;
}

void HealthRecordLink::showAgainAfterStoredLine()
{
    if (std::exchange(m_stored, false) && Form143()->handOffActive())
        Form143()->FormShow(operatorKey(), prescriptionDate());
}

void HealthRecordLink::registerButtonLeft()
{
    if (const auto row = std::exchange(m_pendingRow, std::nullopt))
        Form143()->removeWorkRow(*row);
}

} // namespace tarvan::dispensing
