// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' row strip: the quantity, unit price and row total of the current
// item (on the purchase window also the markup, sale price, bonus and expiry), what leaving
// and Enter in each box computes, and the typed row joining the operator's rows.
#include <QObject>
#include <QString>

class DocumentWindow;
namespace Ui {
class DocumentHeaderPanel;
}
struct DocumentPanels;
class QLineEdit;
class QWidget;

namespace tarvan::purchasing {
struct RowInput;
}

class DocumentRowPart : public QObject
{
    Q_OBJECT
public:
    // Takes over the row strip's controls; the window's controls are installed.
    explicit DocumentRowPart(DocumentWindow *window);

    bool isRowBox(QWidget *w) const;
    // Runs what leaving a row-strip box computes; returns where the focus must go instead
    // of where it was going, or nullptr.
    QWidget *rowLeft(QWidget *box);
    // Enter in a row-strip box: what leaving computes, then the next box of the flow.
    bool rowEnter(QWidget *box);
    QWidget *afterRowFocus() const;
    void emptyTypedRow();
    void setMarkupDerived(bool derived);
    // The item card's approved and second prices, written as they are left.
    void itemPriceEntered(QLineEdit *box);
    void itemPriceLeft(QLineEdit *box);
    // The row strip and the current item as a row to add.
    tarvan::purchasing::RowInput typedRow() const;
    // Enter in the location box: the typed row joins the operator's rows.
    void addRow();

private:
    void rowTotalFromBoxes();
    void salePriceFromMarkup();
    bool markupDerived() const;
    void priceRiseCheck();
    void gregorianLeft();

    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::DocumentHeaderPanel *m_headerBoxes; // the header's boxes
    QString m_enteredPrice; // what an item-card price box held when it was entered
};
