// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The return window's reference invoice: the rows of the purchase invoice found by the
// number, supplier and date boxes, and the two modes of pricing a returned row, without a
// reference (the item's last purchase price) and with one (the chosen reference row's).
#include "purchasing/windows/document_lookup_part.h"

#include <QObject>

class DocumentWindow;
namespace Ui {
class ReferenceRowsPanel;
class DocumentHeaderPanel;
}
struct DocumentPanels;

namespace tarvan::purchasing {
class ReferenceRowsModel;
}

class DocumentReferencePart : public QObject, public ReferencePricing
{
    Q_OBJECT
public:
    // Takes over the reference controls when the window has them.
    explicit DocumentReferencePart(DocumentWindow *window);

    void Button28Click(); // without a reference invoice
    void Button29Click(); // with one
    void closeReferenceRows();

    bool withReference() const override { return m_withReference; }
    bool loadingReference() const override { return m_loadingReference; }
    // Boxes the program empties search nothing; returns what was set before.
    bool setQuiet(bool quiet)
    {
        const bool was = m_quiet;
        m_quiet = quiet;
        return was;
    }

private:
    enum class ReferenceBox { Number, Supplier, Date };
    void referenceSearch(ReferenceBox changed);
    void referenceRowChanged();

    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::ReferenceRowsPanel *m_referenceRows; // null in the purchase window
    Ui::DocumentHeaderPanel *m_headerBoxes; // the header's boxes
    tarvan::purchasing::ReferenceRowsModel *m_references = nullptr;
    bool m_withReference = true;
    bool m_quiet = false;
    bool m_loadingReference = false;
};
