// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transfer window's keys and focus: the function keys, and what a key pressed in a
// control, or the focus entering or leaving it, does there. A key goes through a table of
// steps in order; the first step that takes it ends it.
#include "purchasing/transfer_keys.h"
#include "purchasing/windows/key_steps.h"

#include <QObject>
#include <Qt>

namespace Ui {
class TForm15;
}
class TForm15;
class QComboBox;
class QLineEdit;
class QWidget;

class TransferKeyPart : public QObject
{
    Q_OBJECT
public:
    explicit TransferKeyPart(TForm15 *window);

    // The window's event filter: true when the event was taken.
    bool filter(QObject *watched, QEvent *event);

private:
    struct KeyContext {
        QWidget *w;
        QLineEdit *box;    // w when it is a line edit
        QComboBox *combo;  // w's list, when w is one or its edit box
        const QKeyEvent *key;
        int k;
    };
    using KeyStep = tarvan::purchasing::KeyStepOf<TransferKeyPart, KeyContext>;
    static const KeyStep KeySteps[];

    bool isSearchBox(const QLineEdit *box) const;
    // The control a function key names; null for None.
    QWidget *keyControl(tarvan::purchasing::TransferKeyControl control) const;
    bool functionKey(int key);
    // Why a function key named on the window has nothing to press now; empty for the keys
    // that are quiet by design.
    QString whyKeyWaits(int key) const;
    bool searchKey(QLineEdit *box, int key);

    bool functionKeyStep(const KeyContext &e);
    bool searchStep(const KeyContext &e);
    bool quantityKey(const KeyContext &e);
    bool locationEnter(const KeyContext &e);
    bool searchPanelKey(const KeyContext &e);
    bool numberEnter(const KeyContext &e);
    bool barcodeEnter(const KeyContext &e);
    bool itemGridKey(const KeyContext &e);
    bool rowButtonEscape(const KeyContext &e);
    bool remarksEnter(const KeyContext &e);

    void focusEntered(QWidget *w, QLineEdit *box, QComboBox *combo);
    void focusLeft(QWidget *w, QLineEdit *box, QComboBox *combo, Qt::FocusReason reason);

    TForm15 *m_window;
    Ui::TForm15 *m_ui;
};
