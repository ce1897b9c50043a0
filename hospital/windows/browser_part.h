// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invoice browser of the hospital window and what it starts on the current sheet:
// opening and leaving it, the combined filter of its boxes, the ward and operating-room
// lists, the sort, the sum, the edit stamp, review, the edit of a posted sheet with its
// save and return, and the deletion after its question.
#include "hospital/hospital_settings.h"
#include "hospital/posted_sheets.h"

#include <QObject>
#include <functional>
#include <optional>

class QLineEdit;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class ItemSearchPart;
class PatientStripPart;
class SheetLinesPart;
class SheetStartPart;

class BrowserPart : public QObject
{
    Q_OBJECT
public:
    // `switchPanel` shows or hides a full-window panel of the window; `rereadSettings`
    // reads the fee and stock settings again into `settings`.
    BrowserPart(HospitalScreens &s, ItemSearchPart &items, PatientStripPart &strip, SheetStartPart &sheet,
                SheetLinesPart &lines, const HospitalSettings &settings, QWidget *window,
                std::function<void(QWidget *, bool)> switchPanel, std::function<void()> rereadSettings);
    ~BrowserPart() override;

    // The listed sheets and the current one (-1 without).
    const QList<PostedSheet> &rows() const { return m_rows; }
    int currentRow() const { return m_current; }
    // The current sheet, nothing without one.
    std::optional<PostedSheet> currentSheet() const;
    // Makes a listed sheet the current one (the reports panel walks to the last).
    void selectRow(int row);
    // The list sorted by registration date and time (the patient bill), the last current.
    void sortByDateAndTime();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { Entry, Browser, Review, Edit };

    void Button9Click();
    void Button10Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button12Click();
    void Button11Click();
    void deleteAnswered(const PostedSheet &listed, int answer);
    void Button92Click();
    void Button44Click();
    void completeRange();
    void openNameList(bool wards);
    void takeListName(QTableView *grid);

    SheetFilter filter() const;
    // Every box change runs the filter; a change of several boxes at once runs it once.
    void boxChanged();
    void beginBatch();
    void endBatch(bool runIfChanged = true);
    void runFilter();
    void showRows(int current);
    void setCurrent(int row);
    void currentChanged();
    void resetFilterBoxes(bool emptyDischarge);
    void setKindNormal();
    // The entry screen as review or edit shows a posted sheet.
    void showSheetOnEntryScreen(const PostedSheet &sheet);
    // Back from review or edit to the browser: the entry screen cleared, the filter reset.
    void leaveSheet();
    void setCaption(const QString &caption);
    bool stockKeeping() const;

    HospitalScreens &m_s;
    ItemSearchPart &m_items;
    PatientStripPart &m_strip;
    SheetStartPart &m_sheet;
    SheetLinesPart &m_lines;
    const HospitalSettings &m_settings;
    QWidget *m_window;
    std::function<void(QWidget *, bool)> m_switchPanel;
    std::function<void()> m_rereadSettings;
    QStandardItemModel *m_model;
    QStandardItemModel *m_names;
    QList<PostedSheet> m_rows;
    int m_current = -1;
    int m_batch = 0;
    bool m_changed = false;
    Mode m_mode = Mode::Entry;
    std::optional<PostedSheet> m_loaded; // the sheet being edited, as loaded
    QList<QLineEdit *> m_filterBoxes;
};

} // namespace tarvan::hospital
