// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admission screen of the hospital window: entry of a new stay with its pickers, the
// list of stays (StayListPart), review, correction, deletion, reopening and discharge, and the
// noted sheets (StayNotesPart). It gathers the boxes, calls the stay logic and shows the
// outcome.
#include "hospital/stays.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;
class StayMessage;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class AdmissionPickers;
class StayListPart;

class AdmissionPart : public QObject
{
    Q_OBJECT
public:
    AdmissionPart(HospitalScreens &s, QWidget *window);
    ~AdmissionPart() override;

    // Button30: the screen in its opening state.
    void Button30Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { Entry, Review, Edit, Discharge };

    void Button34Click();
    void Button35Click();
    void Button39Click();
    void Button40Click();
    void Button37Click();
    void Button38Click();
    void Button49Click();
    void Button41Click();
    void Button47Click();
    void Button31Click();
    void Button36Click();
    void Edit98Exit();
    void finishDischarge();
    void showNextFileNumberQuietly();

    static QString patientName(const StayEntry &entry);

    void fillDateBoxes(const QString &date, bool admission, bool discharge);
    void emptyEntry();
    void setMode(Mode mode);
    void showStayBoxes(bool shown, bool editable);
    void showMessage(::StayMessage *message, std::function<void(int)> answered);
    void tellFailure(const QString &text);
    StayEntry gatheredEntry() const;
    StayEntry gatheredCorrection() const;
    std::optional<QString> gatheredDate(bool admission) const;
    void connectControls();
    void watchBoxes();
    bool handleKey(QWidget *box, int key);
    void paintFocus(QWidget *box, bool focused);

    HospitalScreens &m_s;
    QWidget *m_window;
    StayListPart *m_stays;
    AdmissionPickers *m_pickers = nullptr;
    Mode m_mode = Mode::Entry;
    bool m_codeVerified = false;
};

} // namespace tarvan::hospital
