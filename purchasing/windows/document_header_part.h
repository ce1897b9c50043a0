// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' header: the reference number, supplier and date boxes, what
// entering and leaving them opens, and the supplier list dropping down under its button
// (F2) with its navigator.
#include "purchasing/document_tables.h"

#include <QObject>

class DocumentWindow;
namespace Ui {
class DocumentHeaderPanel;
class SupplierListPanel;
}
struct DocumentPanels;
class QPushButton;
class QWidget;

namespace tarvan::windows {
class FloatingPanel;
}
namespace tarvan::purchasing {
class SupplierListModel;
}

class DocumentHeaderPart : public QObject
{
    Q_OBJECT
public:
    // Takes over the header's controls; the window's controls are installed.
    explicit DocumentHeaderPart(DocumentWindow *window);

    tarvan::purchasing::SupplierListModel *supplierModel() const { return m_suppliers; }

    void headerEnter(QWidget *box);
    void headerExit(QWidget *box);
    void Button22Click(); // F2: the supplier list
    void pickSupplier();
    // `keepTyped`: a supplier typed into the list and not yet saved is saved first (the list
    // closed by leaving it); otherwise it is dropped (Esc).
    void hideSupplierList(bool keepTyped = true);
    // Tab in the list moves between the code and the name of the current supplier; the keys
    // stay in the list.
    void supplierTab();

private:
    void supplierCodeChanged();
    void dateChanged();
    void navigate(QPushButton *button);
    // Saves the supplier being added or changed and says so; false when it stays in edit.
    bool postSupplier();

    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::DocumentHeaderPanel *m_headerBoxes; // the header's boxes
    Ui::SupplierListPanel *m_list; // the supplier list and its navigator
    const tarvan::purchasing::Family m_family;
    tarvan::purchasing::SupplierListModel *m_suppliers = nullptr;
    tarvan::windows::FloatingPanel *m_supplierFloat = nullptr;
};
