// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor's desk's end of the waiting-room monitor: the current row's patient announced
// as examined or called, with the two frames lit to match, and the desk left.
#include <QObject>

class TForm110;
namespace Ui {
class TForm110;
}

namespace tarvan::clinic {

class DeskListPart;

class DeskMonitorPart : public QObject
{
    Q_OBJECT

public:
    DeskMonitorPart(TForm110 *window, Ui::TForm110 *ui, const DeskListPart *list);

    void Button23Click(); // examining
    void Button25Click(); // calling
    void Button88Click(); // leave

private:
    void setFrames(bool examining, bool calling);
    void announce(bool calling);

    TForm110 *m_w;
    Ui::TForm110 *m_ui;
    const DeskListPart *m_list;
};

} // namespace tarvan::clinic
