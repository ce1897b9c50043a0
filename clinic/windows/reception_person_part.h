// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The details of the current member of the looked-up family (status, exit reason, sex, age
// and booklet notes) and the booklet-notes panel that registers and overwrites the notes.
#include "clinic/person_details.h"

#include <QObject>
#include <optional>

class TForm97;
namespace Ui {
class TForm97;
class ReceptionNotesPanel;
}

namespace tarvan::clinic {

class ReceptionPersonPart : public QObject
{
    Q_OBJECT

public:
    explicit ReceptionPersonPart(TForm97 *window);

    void memberChanged();  // the details of the current member
    void DBEdit20Change(); // the age from the birth date
    void DBGrid1Enter();   // entering the family grid
    void Button28Click();  // show the booklet-notes panel
    void Button29Click();  // hide it
    void Button30Click();  // register notes
    void Button31Click();  // overwrite notes

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NotesPerson typedPerson() const;
    BookletNotes typedNotes() const;
    // After a save: which boxes' texts the stored notes hold only in part.
    void tellShortened() const;
    void showNotes(const std::optional<BookletNotes> &notes);
    void reloadNotes();

    TForm97 *m_window;
    Ui::TForm97 *m_ui;
    Ui::ReceptionNotesPanel *m_panel;
    // The person whose details are shown, for the notes they own.
    std::optional<NotesPerson> m_shown;
};

} // namespace tarvan::clinic
