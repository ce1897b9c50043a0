// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The protected settings panel of the hospital window: the management access code unlocks
// the editor of the ward, operating-room and consumables lists; leaving the editor or the
// panel locks it again.
#include "hospital/name_lists.h"

#include <QObject>

class QTableWidget;
class QToolButton;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;

class SettingsPart : public QObject
{
    Q_OBJECT
public:
    SettingsPart(HospitalScreens &s, QWidget *window);
    ~SettingsPart() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ListEditor {
        NameList list;
        QTableWidget *grid;
        QToolButton *first, *prior, *next, *last, *insert, *remove, *edit, *post, *cancel;
    };

    void Button26Click();
    void Edit53Enter();
    void Button43Click();
    void Button45Click();
    void Button27Click();
    void lock();
    void load(const ListEditor &editor);
    void stored(const ListEditor &editor, int row);
    void removeRow(const ListEditor &editor);
    void connectEditor(const ListEditor &editor);

    HospitalScreens &m_s;
    QList<ListEditor> m_editors;
    bool m_filling = false;
};

} // namespace tarvan::hospital
