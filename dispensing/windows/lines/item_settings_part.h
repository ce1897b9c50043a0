// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two settings of the current item changed from the dispensing window: its optional code
// ("V" beside the optional-code box, TForm87) and its follow-up settings (the page opened
// with "پيرو").
#include <QObject>
#include <QPointer>

class QWidget;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class ItemSettings : public QObject
{
    Q_OBJECT
public:
    explicit ItemSettings(TForm29 *window);

    void Button71Click(); // "V": change the optional code
    void Edit242KeyPress();
    void Edit242Exit();

    void Button77Click(); // "پيرو": open the follow-up settings
    void Button80Click(); // "ثبت"
    void Button83Click(); // "بازگشت"
    bool followUpOpen() const { return m_followUpItem > 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveOptionalCode();
    void closeOptionalCode();
    void closeFollowUp();
    void focusChanged(QWidget *old, QWidget *now);

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    qint64 m_followUpItem = 0; // the item the open follow-up page edits
};

// Installs the part on the window at its creation: optional code and follow-up settings of an item.
void installItemSettings(TForm29 *window);

} // namespace tarvan::dispensing
