// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' keys and focus: the function keys, and what a key pressed in a
// control, or the focus entering or leaving it, does there. A key goes through a table of
// steps in order; the first step that takes it ends it.
#include "purchasing/document_tables.h"
#include "purchasing/windows/key_steps.h"

#include <QObject>
#include <Qt>

class DocumentWindow;
namespace Ui {
class HeaderRangePanel;
class DocumentHeaderPanel;
class HeaderFiltersPanel;
class SupplierListPanel;
}
struct DocumentPanels;
class QLineEdit;
class QWidget;

class DocumentKeyPart : public QObject
{
    Q_OBJECT
public:
    explicit DocumentKeyPart(DocumentWindow *window);

    // The window's event filter: true when the event was taken.
    bool filter(QObject *watched, QEvent *event);

private:
    struct KeyContext {
        QWidget *w;
        QLineEdit *box; // w when it is a line edit
        const QKeyEvent *key;
        int k;
        bool purchase;
        bool lookupBox;
    };
    using KeyStep = tarvan::purchasing::KeyStepOf<DocumentKeyPart, KeyContext>;
    static const KeyStep KeySteps[];

    bool isLookupBox(const QLineEdit *box) const;
    bool functionKey(int key, Qt::KeyboardModifiers modifiers);
    bool lookupKey(QLineEdit *box, int key);

    bool functionKeyStep(const KeyContext &e);
    bool lookupStep(const KeyContext &e);
    bool barcodeEnter(const KeyContext &e);
    bool itemGridKey(const KeyContext &e);
    bool searchPanelKey(const KeyContext &e);
    bool referenceGridEnter(const KeyContext &e);
    bool supplierGridEnter(const KeyContext &e);
    bool supplierGridTab(const KeyContext &e);
    bool footerKey(const KeyContext &e);
    bool remarksEnter(const KeyContext &e);
    bool amountTyping(const KeyContext &e);
    bool locationTyping(const KeyContext &e);
    bool enterKey(const KeyContext &e);

    void focusEntered(QWidget *w, QLineEdit *box, bool purchase);
    void focusLeft(QWidget *w, QLineEdit *box, bool purchase, Qt::FocusReason reason);

    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::HeaderRangePanel *m_range; // the saved list's date range, count and sum
    Ui::DocumentHeaderPanel *m_headerBoxes; // the header's boxes
    Ui::HeaderFiltersPanel *m_filters; // the saved list's filter boxes
    Ui::SupplierListPanel *m_list; // the supplier list and its navigator
    const tarvan::purchasing::Family m_family;
};
