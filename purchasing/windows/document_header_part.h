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
    void hideSupplierList();

private:
    void supplierCodeChanged();
    void dateChanged();
    void navigate(QPushButton *button);

    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::DocumentHeaderPanel *m_headerBoxes; // the header's boxes
    Ui::SupplierListPanel *m_list; // the supplier list and its navigator
    const tarvan::purchasing::Family m_family;
    tarvan::purchasing::SupplierListModel *m_suppliers = nullptr;
    tarvan::windows::FloatingPanel *m_supplierFloat = nullptr;
};
