// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The noted sheets of a stay on the admission screen (Button71): the list of sheets that
// carry a note, marked as accounted for or not.
#include <QObject>
#include <functional>

namespace tarvan::hospital {

struct HospitalScreens;

class StayNotesPart : public QObject
{
    Q_OBJECT
public:
    // `currentStay` gives the computer code of the stay the list shows.
    StayNotesPart(HospitalScreens &s, std::function<qint64()> currentStay, QObject *parent);

private:
    void Button71Click();
    void Button72Click();
    void markNote(bool accounted);

    HospitalScreens &m_s;
    std::function<qint64()> m_currentStay;
};

} // namespace tarvan::hospital
