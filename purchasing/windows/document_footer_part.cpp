// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_footer_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_footer_panel.h"

#include "purchasing/registration.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace tarvan;
using namespace tarvan::purchasing;

DocumentFooterPart::DocumentFooterPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_panels), m_boxes(window->footerBoxes())
{
}

FooterBoxes DocumentFooterPart::footer() const
{
    FooterBoxes f;
    f.goods = m_boxes->DBEdit9->text();
    f.discount = m_boxes->MaskEdit7->text();
    f.percent = m_boxes->percentBox->text();
    f.duties = m_boxes->MaskEdit6->text();
    f.services = m_boxes->MaskEdit5->text();
    f.grand = m_boxes->Edit17->text();
    return f;
}

void DocumentFooterPart::showFooter(const FooterBoxes &f)
{
    m_boxes->DBEdit9->setText(f.goods);
    m_boxes->MaskEdit7->setText(f.discount);
    m_boxes->percentBox->setText(f.percent);
    m_boxes->MaskEdit6->setText(f.duties);
    m_boxes->MaskEdit5->setText(f.services);
    m_boxes->Edit17->setText(f.grand);
}

void DocumentFooterPart::clearFooter()
{
    showFooter({});
    m_boxes->Memo1->clear();
}

bool DocumentFooterPart::footerStep(FooterError (*step)(FooterBoxes &))
{
    FooterBoxes f = footer();
    if (const FooterError error = step(f)) {
        Messages::tell(*error, Messages::Icon::Warning);
        return false;
    }
    showFooter(f);
    return true;
}

void DocumentFooterPart::RecalcInvoiceTotals()
{
    try {
        m_boxes->DBEdit9->setText(workingGoodsTotal(m_window->family(), Session::instance().operatorKey()));
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    if (footerStep(recalcFooter))
        m_window->focusTo(m_boxes->Memo1);
}

// Leaving a footer box, or Enter in it.
void DocumentFooterPart::footerLeft(QWidget *box)
{
    if (box == m_boxes->MaskEdit7) {
        if (footerStep(leaveDiscount))
            m_window->focusTo(m_boxes->Memo1);
    } else if (box == m_boxes->MaskEdit6 || box == m_boxes->MaskEdit5) {
        if (footerStep(recalcFooter))
            m_window->focusTo(m_boxes->Memo1);
    } else if (box == m_boxes->percentBox) {
        // The grand total waits until the discount box is left.
        if (footerStep(leavePercent))
            m_window->focusTo(m_boxes->MaskEdit7);
    }
}

bool DocumentFooterPart::isFooterAmount(QWidget *w) const
{
    return w == m_boxes->MaskEdit7 || w == m_boxes->MaskEdit6 || w == m_boxes->MaskEdit5 || w == m_boxes->percentBox;
}
