// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the hospital window's boxes and buttons follow of the current rows: the date fields
// of a sheet, and the buttons that the current sheet, stay or item enable.
#include <QString>

namespace tarvan::hospital {

// The sheet date as eight digits yyyymmdd (characters 1-4, 6-7 and 9-10 of "yyyy/mm/dd"),
// the form in which date ranges compare as text.
QString dateDigits(const QString &persianDate);
// The year of the sheet date, its first four characters.
QString dateYear(const QString &persianDate);

// A sheet's discharge date while its patient is still in hospital: "-" or "0000/00/00".
bool sheetNotDischarged(const QString &dischargeDate);
// A stay is open while its discharge date reads "-".
bool stayOpen(const QString &dischargeDate);

// The browser's buttons for its current sheet: review and the yearly chart need a sheet,
// edit and delete a sheet whose patient is not yet discharged.
struct BrowserButtons {
    bool review = false; // review and the yearly chart
    bool change = false; // edit and delete
};
BrowserButtons browserButtons(const QString &numfa, const QString &dischargeDate);

// The admission screen's discharge, edit and delete buttons.
inline bool stayButtonsEnabled(const QString &dischargeDate)
{
    return stayOpen(dischargeDate);
}

// Row deletion needs no current item: "F3 حذف رديف" is enabled only while no item is current.
inline bool removeLineEnabled(const QString &currentItemName)
{
    return currentItemName.isEmpty();
}

} // namespace tarvan::hospital
