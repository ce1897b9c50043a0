// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invoice browser of the hospital window and what it starts on the current sheet:
// opening and leaving it, review, the edit of a posted sheet with its save and return, and
// the deletion after its question. The list with its filter (SheetListPart) and the side
// tools (BrowserToolsPart) are parts of their own.
#include "hospital/hospital_settings.h"
#include "hospital/posted_sheets.h"

#include <QObject>
#include <functional>
#include <optional>

class QWidget;

namespace tarvan::hospital {

struct HospitalScreens;
class BrowserToolsPart;
class SheetListPart;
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

    // The list of posted sheets and its current row (the reports and the print work on it).
    SheetListPart &list() { return *m_list; }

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
    SheetListPart *m_list;
    BrowserToolsPart *m_tools;
    Mode m_mode = Mode::Entry;
    std::optional<PostedSheet> m_loaded; // the sheet being edited, as loaded
};

} // namespace tarvan::hospital
