// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue window's entry and card boxes as typing meets them: the Enter order, which
// boxes take numbers only (and whether "-"), the colour of the box with the cursor and the
// Persian keyboard in the Persian boxes.
#include <QHash>
#include <QObject>
#include <QSet>

class QKeyEvent;
class QLineEdit;
class QWidget;
namespace Ui {
class TForm2;
}

namespace tarvan::catalogue {

class CatalogueEntryRules : public QObject
{
    Q_OBJECT
public:
    // The window's own filter, which handles the boxes' keys, is placed on the same boxes.
    CatalogueEntryRules(Ui::TForm2 *ui, QObject *window);

    // The entry and card boxes (drop-downs' own line edits left out) but the barcode box.
    bool coloured(QWidget *box) const { return m_colouredBoxes.contains(box); }
    // Whether a number box refuses the typed character.
    bool refuses(QWidget *box, const QKeyEvent *key) const;
    // The box Enter moves to from `box`, nullptr when Enter does not move from it.
    QWidget *nextAfter(QWidget *box) const { return m_enterNext.value(box); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QWidget *, QWidget *> m_enterNext;
    QSet<QWidget *> m_persianBoxes;
    QSet<QWidget *> m_colouredBoxes;
    QHash<QLineEdit *, bool> m_numberBoxes; // box -> whether it takes "-"
};

} // namespace tarvan::catalogue
