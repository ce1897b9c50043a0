// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/windows/entry_focus.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tarvan::cashdesk {

// A Persian date put together from three drop-down boxes (year, month, day) and written
// into a target text box as yyyy/mm/dd when one of the boxes is left. A box takes its
// value only from its list or from the program: whatever is typed into it is removed at
// once. The boxes are reached by the mouse or by their Enter and Esc chains, not by Tab.
class DatePickerGroup : public QObject
{
    Q_OBJECT
public:
    static inline const QColor &Focused = windows::FocusColour;
    static inline const QColor Resting{231, 238, 245};

    DatePickerGroup(QComboBox *year, QComboBox *month, QComboBox *day, QLineEdit *target,
                    QColor resting = Resting, QObject *parent = nullptr);

    // Where Enter (and Esc, when given) moves from one of the group's boxes; `before` runs
    // first (the from-day box copies its year and month into the to-group so).
    void setChain(QComboBox *box, QWidget *enterTo, QWidget *escTo = nullptr, std::function<void()> before = {});

    QComboBox *year() const { return m_year; }
    QComboBox *month() const { return m_month; }
    QComboBox *day() const { return m_day; }
    // Empties the three boxes; the target is left as it is.
    void clear();
    // Sets a box to one of its items, as a pick would (nothing for a text not in its list).
    static void pick(QComboBox *box, const QString &text);

    // The year list: from 1386 to `lastYear`.
    static QStringList years(int lastYear);
    // This year by the Persian calendar (today's date of the session, else the clock).
    static int currentPersianYear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Chain {
        QPointer<QWidget> enter;
        QPointer<QWidget> esc;
        std::function<void()> before;
    };
    void setUp(QComboBox *box, const QStringList &items);
    void paint(QComboBox *box, const QColor &colour);
    void writeTarget();

    QComboBox *m_year;
    QComboBox *m_month;
    QComboBox *m_day;
    QLineEdit *m_target;
    QColor m_resting;
    QHash<QComboBox *, Chain> m_chains;
};

} // namespace tarvan::cashdesk
