// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The admission screen of the hospital window: entry of a new stay with its pickers, the
// list of stays with its filters, review, correction, deletion, reopening and discharge.
// It gathers the boxes, calls the stay logic and shows the outcome.
#include "hospital/stays.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;
class StayMessage;
class QStandardItemModel;
class QTableWidget;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class AdmissionPickers;

class AdmissionPart : public QObject
{
    Q_OBJECT
public:
    AdmissionPart(HospitalScreens &s, QWidget *window);
    ~AdmissionPart() override;

    // Button30: the screen in its opening state.
    void Button30Click();
    // The computer code of the current stay (Edit151), 0 without one.
    qint64 currentStay() const { return m_current; }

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
    void Button71Click();
    void Button72Click();
    void markNote(bool accounted);
    void finishDischarge();

    static QString patientName(const StayEntry &entry);
    void alignListToFilters();

    void loadList(StayOrder order);
    void loadFiltered();
    void showRows(const QList<StayRow> &rows, bool lastRow);
    void currentRowChanged();
    void fillDateBoxes(const QString &date, bool admission, bool discharge);
    void emptyEntry();
    void emptyFilters();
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
    QStandardItemModel *m_list;
    AdmissionPickers *m_pickers = nullptr;
    QList<StayRow> m_rows;
    qint64 m_current = 0;
    Mode m_mode = Mode::Entry;
    bool m_codeVerified = false;
    bool m_filling = false;
};

} // namespace tarvan::hospital
