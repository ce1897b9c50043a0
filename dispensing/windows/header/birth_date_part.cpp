// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/birth_date_part.h"

#include "dispensing/patient_registry.h"
#include "dispensing/windows/header/dispensing_header_common.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/session.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace tarvan::dispensing {

namespace {

const QColor EnteredColour(0xE4, 0xF1, 0xE0);
const QColor RefusedColour(0xFF, 0x00, 0x00);
const QColor RegisteredColour(0x00, 0xFF, 0x80);

// Leaves Ctrl+A to the window's key when a text box of the prescription's entry has the
// focus. The barcode box and the boxes of the pages laid over the entry (claims, browser,
// reports, plans...) keep Ctrl+A for selecting their text: a barcode scanner that starts its
// codes with Ctrl+A, or a date typed over on the claims page, would otherwise open the
// register and type into its box.
class RegisterKey : public QObject
{
public:
    // `ownKey`: the object names of the boxes and pages that keep the key.
    RegisterKey(QWidget *window, QStringList ownKey, QObject *parent)
        : QObject(parent), m_window(window), m_ownKey(std::move(ownKey))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *ke = static_cast<QKeyEvent *>(event);
        const auto *w = qobject_cast<QWidget *>(watched);
        if (ke->modifiers() != Qt::ControlModifier || ke->key() != Qt::Key_A || !w || w->window() != m_window)
            return false;
        const bool typing = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
                            || qobject_cast<const QComboBox *>(w);
        for (const QWidget *at = w; typing && at && at != m_window; at = at->parentWidget())
            if (m_ownKey.contains(at->objectName()))
                return false;
        event->ignore();
        return true;
    }

private:
    QWidget *m_window;
    QStringList m_ownKey;
};

} // namespace

void installBirthDatePart(TForm29 *window)
{
    new BirthDatePart(window);
}

BirthDatePart::BirthDatePart(TForm29 *window) : QObject(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("BirthDatePart"));
    QLineEdit *box = m_pages->Panel17->MaskEdit10;
    box->setInputMask(QStringLiteral("9999/99/99;-"));
    box->setLayoutDirection(Qt::LeftToRight);

    connect(m_pages->Panel5->Button133, &QPushButton::clicked, this, &BirthDatePart::Button133Click);
    // Ctrl+A opens the register from anywhere in the window, also from a text box (of any
    // page, also one made later), which would otherwise keep the key for selecting its text.
    qApp->installEventFilter(new RegisterKey(window,
                                             {QStringLiteral("Edit194"), QStringLiteral("Panel36"), QStringLiteral("Panel8"),
                                              QStringLiteral("Panel16"), QStringLiteral("Panel15"), QStringLiteral("Panel22"),
                                              QStringLiteral("Panel24"), QStringLiteral("Panel49"), QStringLiteral("Panel69")},
                                             this));
    box->installEventFilter(this);
    // The window paints every box of the row on entry and exit; this box has an entry colour
    // of its own and keeps the colour its Enter gave it (refused, registered) when left, so
    // its filter must run after the window's (the last installed runs first).
    box->removeEventFilter(window);
    box->installEventFilter(window);
}

void BirthDatePart::Button133Click()
{
    emit patientRegisterAsked({m_pages->Panel17->MaskEdit18->text(), m_pages->Panel2->Edit47->text(), m_pages->Panel17->Edit9->text(),
                                m_pages->Panel17->Edit54->text(), m_pages->Panel2->Edit12->text(), m_pages->Panel2->Edit8->text()});
    FocusWinControl(m_pages->Panel1->Edit2);
}

bool BirthDatePart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pages->Panel17->MaskEdit10)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            MaskEdit10Enter();
        else
            setBoxColour(m_pages->Panel17->MaskEdit10, m_colour);
    } else if (event->type() == QEvent::FocusOut) {
        setBoxColour(m_pages->Panel17->MaskEdit10, m_colour);
    } else if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QObject::eventFilter(watched, event);
        switch (ke->key()) {
        case Qt::Key_Escape:
            FocusWinControl(m_pages->Panel17->MaskEdit18);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            birthDateConfirmed();
            return true;
        default:
            return header::insertFoldedDigit(m_pages->Panel17->MaskEdit10, ke->text());
        }
    }
    return QObject::eventFilter(watched, event);
}

void BirthDatePart::MaskEdit10Enter()
{
    setColour(EnteredColour);
}

void BirthDatePart::setColour(const QColor &colour)
{
    m_colour = colour;
    setBoxColour(m_pages->Panel17->MaskEdit10, colour);
}

void BirthDatePart::birthDateConfirmed()
{
    // The box always shows its ten places; an untouched one is all blanks.
    const QString birthDate = m_pages->Panel17->MaskEdit10->displayText();
    const PatientAge age = patientAge(birthDate, Session::instance().persianDate());
    if (age.outcome != PatientAge::Outcome::Computed) {
        FocusWinControl(m_pages->Panel17->MaskEdit10);
        setColour(RefusedColour);
        return;
    }
    m_pages->Panel17->Label284->setText(age.text);
    m_pages->Panel17->Label284->show();

    const QString serial = m_pages->Panel17->MaskEdit18->text();
    if (serial.size() < NationalCodeLength)
        return;
    m_Edit367 = serial.left(NationalCodeLength);
    const bool noFamilyName = m_pages->Panel17->Edit54->text().isEmpty();
    const bool added = m_registration
        && m_registration(serial, birthDate, m_pages->Panel17->Edit9->text(), m_pages->Panel17->Edit54->text());
    if (added) {
        // The registration writes "0" into an empty family-name box before it takes the name.
        if (noFamilyName)
            m_pages->Panel17->Edit54->setText(QStringLiteral("0"));
        setColour(RegisteredColour);
    }
    FocusWinControl(m_pages->Panel17->ComboBox4);
}

} // namespace tarvan::dispensing
