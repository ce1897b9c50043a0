// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of a hospital sheet on the entry screen: the three start buttons with their
// reset of the screen, the place pickers, the choice and the continuation to the patient
// strip or straight to the item search, and Enter in the ward box.
#include "hospital/hospital_settings.h"
#include "hospital/sheet_start.h"

#include <QObject>
#include <functional>

class QStandardItemModel;
class QTableView;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class ItemSearchPart;
class PatientStripPart;

class SheetStartPart : public QObject
{
    Q_OBJECT
public:
    SheetStartPart(HospitalScreens &s, ItemSearchPart &items, PatientStripPart &strip, QWidget *window,
                   std::function<void(const HospitalSettings &)> settingsRead);
    ~SheetStartPart() override;

    // The entry screen in its state for a new sheet: line entry and totals off, the item
    // search and the patient strip emptied, the sheet buttons back to their start. The
    // starts and the admission screen's opening share it.
    void resetEntryScreen();

    // The sheet kind (Edit89): "A", "B" or "C", empty before the first choice.
    QString Edit89;

signals:
    // A start button began a new sheet: the line entry's own boxes go back to their start.
    void sheetStarted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(SheetStartKind kind);
    QTableView *picker(SheetStartKind kind) const;
    void take(SheetStartKind kind);
    void choose(SheetStartKind kind);
    void leavePicker(SheetStartKind kind);
    void continuation(bool focusCaseRecord);

    HospitalScreens &m_s;
    ItemSearchPart &m_items;
    PatientStripPart &m_strip;
    std::function<void(const HospitalSettings &)> m_settingsRead;
    QStandardItemModel *m_places[3];
    bool m_taking = false;
};

} // namespace tarvan::hospital
