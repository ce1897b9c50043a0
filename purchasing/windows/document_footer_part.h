// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' footer: the goods total of the operator's rows, the discount (as an
// amount or a percentage), the duties and services and the grand total they make, and the
// remarks below them.
#include "purchasing/row_amounts.h"

#include <QObject>

class DocumentWindow;
namespace Ui {
class DocumentFooterPanel;
}
struct DocumentPanels;
class QWidget;

class DocumentFooterPart : public QObject
{
    Q_OBJECT
public:
    explicit DocumentFooterPart(DocumentWindow *window);

    tarvan::purchasing::FooterBoxes footer() const;
    void showFooter(const tarvan::purchasing::FooterBoxes &boxes);
    // Runs one computation on the boxes; a refusal is told and leaves them as they were.
    bool footerStep(tarvan::purchasing::FooterError (*step)(tarvan::purchasing::FooterBoxes &));
    // Leaving an amount box, or Enter in it.
    void footerLeft(QWidget *box);
    bool isFooterAmount(QWidget *w) const;
    void clearFooter();
    // Re-reads the goods total of the operator's rows and sets the grand total.
    void RecalcInvoiceTotals();

private:
    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::DocumentFooterPanel *m_boxes; // the footer's boxes
};
