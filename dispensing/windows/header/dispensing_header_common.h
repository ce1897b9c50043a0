// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files of the prescription header share: the colours its handlers paint and the
// small widget helpers.
#include "db/text_fold.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"

#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing::header {

// Where the cursor goes once the header is complete: the barcode box, the brand-name box or
// the name or code box of the item strip.
QWidget *searchStartBox(const tarvan::dispensing::DispensingPages &ui, bool codeBoxLast);
QWidget *fullChainBox(const tarvan::dispensing::DispensingPages &ui);
// The first of the header's required boxes still empty, or nullptr.
QWidget *firstEmptyHeaderBox(const tarvan::dispensing::DispensingPages &ui, bool councilFirst);

// Colours the header's handlers set: the focused box, a box left, and the boxes of a doctor
// being registered on the spot.
inline const QColor &FocusColour = tarvan::windows::FocusColour;
inline const QColor NormalColour(0xE7, 0xEE, 0xF5);
inline const QColor NewDoctorColour(0x00, 0xFF, 0xFF);

inline bool shown(const QWidget *w)
{
    return w && !w->isHidden();
}

inline void focus(QWidget *w)
{
    FocusWinControl(w);
}

// Persian and Arabic-Indic digits typed into a numeric box are taken as ASCII digits.
inline bool insertFoldedDigit(QLineEdit *box, const QString &typed)
{
    // Only a Persian or Arabic-Indic digit is folded: any other key (Backspace, Delete and the
    // other control keys among them) is left to the box.
    if (!box || typed.size() != 1 || !typed.at(0).isDigit() || typed.at(0).unicode() < 0x80)
        return false;
    const QString folded = foldDigits(typed);
    if (folded == typed || folded.isEmpty())
        return false;
    box->insert(folded);
    return true;
}

// Whether a focus event enters or leaves a box for real: coming back to the window is no
// new entry into a box, and leaving for another window, or a notice disabling this one,
// leaves no box.
enum class BoxFocus { None, Entered, Left };
inline BoxFocus boxFocusChange(const QEvent *event, const QWidget *window)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return BoxFocus::None;
    const auto reason = static_cast<const QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return BoxFocus::None;
    if (event->type() == QEvent::FocusIn)
        return BoxFocus::Entered;
    return window->isEnabled() ? BoxFocus::Left : BoxFocus::None;
}

// A key press as the header's key handlers read it.
struct HeaderKey {
    QKeyEvent *event;
    int key;
    bool enter;
    bool esc;
};
inline HeaderKey headerKey(QEvent *event)
{
    auto *ke = static_cast<QKeyEvent *>(event);
    return {ke, ke->key(), tarvan::windows::isEnter(ke->key()), ke->key() == Qt::Key_Escape};
}

// Runs `entered` or `left` when a focus event enters or leaves a box for real; any other
// event runs neither.
template <typename Entered, typename Left>
void routeBoxFocus(const QEvent *event, const QWidget *window, Entered entered, Left left)
{
    switch (boxFocusChange(event, window)) {
    case BoxFocus::Entered:
        entered();
        break;
    case BoxFocus::Left:
        left();
        break;
    case BoxFocus::None:
        break;
    }
}

} // namespace tarvan::dispensing::header
