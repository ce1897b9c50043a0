// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_person_part.h"

#include "clinic/shortened_texts.h"
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/reception_family_part.h"
#include "clinic/windows/reception_window.h"
#include "db/text_fold.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_reception_notes_panel.h"
#include "ui_reception_window.h"

#include <QEvent>


namespace tarvan::clinic {

ReceptionPersonPart::ReceptionPersonPart(TForm97 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_panel(window->ui()->Panel10->ui())
{
    connect(window->familyPart(), &ReceptionFamilyPart::memberChanged, this, &ReceptionPersonPart::memberChanged);
    connect(m_ui->DBEdit20, &QLineEdit::textChanged, this, &ReceptionPersonPart::DBEdit20Change);
    connect(m_ui->Button28, &QPushButton::clicked, this, &ReceptionPersonPart::Button28Click);
    connect(m_panel->Button29, &QPushButton::clicked, this, &ReceptionPersonPart::Button29Click);
    connect(m_panel->Button30, &QPushButton::clicked, this, &ReceptionPersonPart::Button30Click);
    connect(m_panel->Button31, &QPushButton::clicked, this, &ReceptionPersonPart::Button31Click);
    m_ui->DBGrid1->installEventFilter(this);
}

bool ReceptionPersonPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->DBGrid1 && event->type() == QEvent::FocusIn)
        DBGrid1Enter();
    return false;
}

void ReceptionPersonPart::memberChanged()
{
    const std::optional<QSqlRecord> member = m_window->familyPart()->currentMember();
    if (!member)
        return;
    PersonDetails d;
    if (!tellingErrors([&] { d = personDetails(*member, m_ui->Edit35->text()); }))
        return;
    m_shown = d.person;
    showNotes(d.notes);
    m_panel->Edit42->setText(d.person.booklet);
    m_panel->Edit41->setText(d.person.firstName);
    m_panel->Edit40->setText(d.person.lastName);
    m_ui->Edit35->setText(d.status);
    if (d.exitReason)
        m_ui->DBEdit22->setText(*d.exitReason);
    m_ui->Edit45->setText(d.sex);
}

void ReceptionPersonPart::DBEdit20Change()
{
    const QString birth = m_ui->DBEdit20->text();
    if (birth.isEmpty())
        return;
    if (const std::optional<int> age = personAge(m_ui->Edit2->text(), birth)) {
        m_ui->Edit4->setText(QString::number(*age));
        return;
    }
    // An age kept from the member before would be taken with this one.
    m_ui->Edit4->clear();
    Messages::tell(person_texts::AgeNotReadable, Messages::Icon::Warning);
}

void ReceptionPersonPart::DBGrid1Enter()
{
    if (m_window->familyPart()->familySize() > 0)
        makeCurrentRow(m_ui->DBGrid1, 0);
    m_ui->Edit35->clear();
    m_ui->Edit36->clear();
}

void ReceptionPersonPart::showNotes(const std::optional<BookletNotes> &notes)
{
    m_ui->DBEdit31->setText(notes ? notes->validUntil : QString());
    m_ui->DBMemo2->setPlainText(notes ? notes->notes : QString());
}

void ReceptionPersonPart::reloadNotes()
{
    if (m_shown)
        tellingErrors([&] { showNotes(bookletNotesOf(*m_shown)); });
}

NotesPerson ReceptionPersonPart::typedPerson() const
{
    return {foldDigits(m_panel->Edit42->text()), foldInput(m_panel->Edit41->text()), m_panel->Edit40->text()};
}

BookletNotes ReceptionPersonPart::typedNotes() const
{
    return {m_panel->MaskEdit4->displayText(), foldInput(m_panel->Memo2->toPlainText())};
}

void ReceptionPersonPart::Button28Click()
{
    m_ui->Panel10->show();
    m_panel->Edit42->setFocus();
}

void ReceptionPersonPart::Button29Click()
{
    m_ui->Panel10->hide();
}

void ReceptionPersonPart::Button30Click()
{
    bool written = false;
    if (tellingErrors([&] { written = registerBookletNotes(typedPerson(), typedNotes()); }))
        reloadNotes();
    if (written)
        tellShortened();
}

void ReceptionPersonPart::Button31Click()
{
    const NotesPerson typed = typedPerson();
    bool written = false;
    if (tellingErrors([&] { written = overwriteBookletNotes(m_shown.value_or(typed), typed, typedNotes()); }))
        reloadNotes();
    if (written)
        tellShortened();
}

void ReceptionPersonPart::tellShortened() const
{
    const QString told = shortenedMessage(shortenedBookletBoxes(typedPerson(), typedNotes()));
    if (!told.isEmpty())
        Messages::tell(told, Messages::Icon::Warning);
}

} // namespace tarvan::clinic
