// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/dispensing_header.h"

#include "db/database.h"
#include "dispensing/line_amounts.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/sale_type_switch.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/header/dispensing_header_common.h"
#include "dispensing/windows/header/dispensing_header_doctor.h"
#include "dispensing/windows/dispensing_window.h"
#include "shell/windows/floating_panel.h"
#include "dispensing/windows/header/insurer_steps.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/working_lines.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/windows/box_text.h"
#include "shell/windows/date_box.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

using namespace header;

namespace {

const QString QuickSwitchHint = QStringLiteral(u"بافشردن تكمه  اينسرت  محتويات فاكتور پاك مي شود وباسرعت مي توان عنوان فاكتورراتغييرداد  ");

} // namespace

DispensingHeader::DispensingHeader(TForm29 *window) : QObject(window), m_w(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("DispensingHeader"));
    createControls();
    connectControls();
    m_roll = std::make_unique<MidnightRoll>([this] { return m_pages->Panel2->Edit12->text(); },
                                            [this](const QString &date) { m_pages->Panel2->Edit12->setText(date); });
    Edit12Change();
}

void DispensingHeader::setInsurerSteps(HealthInsuranceSteps *healthInsurance, SocialSecuritySteps *socialSecurity)
{
    m_healthInsurance = healthInsurance;
    m_socialSecurity = socialSecurity;
}

DispensingHeader::~DispensingHeader() = default;

void DispensingHeader::createControls()
{
    // Date row: year, month and day of the visit, then of the validity.
    QComboBox *const dateBoxes[] = {m_pages->Panel17->ComboBox2, m_pages->Panel17->ComboBox3, m_pages->Panel17->ComboBox4,
                                    m_pages->Panel17->ComboBox5, m_pages->Panel17->ComboBox6, m_pages->Panel17->ComboBox7};
    for (int i = 2; i <= 7; ++i) {
        QComboBox *box = dateBoxes[i - 2];
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(0);
        m_dateBox[i] = box;
    }
    m_dateBox[7]->setEditText(QStringLiteral("31"));
    // The composed visit and validity dates are shown whole, with their slashes; their
    // eight-digit forms, which the saves and prints read, are no second date on screen.
    for (QLineEdit *composed : {m_pages->Panel17->MaskEdit22, m_pages->Panel17->MaskEdit23})
        tarvan::windows::fitWholeDate(composed);
    for (QLineEdit *compact : {m_pages->Panel17->MaskEdit33, m_pages->Panel17->MaskEdit34})
        compact->hide();
    m_pages->Panel2->MaskEdit5->setInputMask(QStringLiteral("9999/99/99;-"));

    // The page number: up to five digits.
    if (!m_pages->Panel17->MaskEdit19->validator() && m_pages->Panel17->MaskEdit19->inputMask().isEmpty())
        m_pages->Panel17->MaskEdit19->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_pages->Panel17->MaskEdit19));
    m_pages->Panel2->Edit214->setToolTip(QuickSwitchHint);
    m_pages->Panel2->Edit214->setFocusPolicy(Qt::ClickFocus);
}

void DispensingHeader::watch(QWidget *w)
{
    if (w)
        w->installEventFilter(this);
}

void DispensingHeader::connectControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pages->Panel17->MaskEdit18, m_pages->Panel17->MaskEdit19, m_pages->Panel17->Edit9, m_pages->Panel17->DBEdit7, m_pages->Panel17->Edit54})
        watch(w);
    // The doctor row's boxes are watched by its own part, in the same turn as the others.
    m_doctor = new HeaderDoctor(m_w);
    watch(m_pages->Panel2->Edit214);
    watch(m_pages->Panel38->CheckBox17);
    for (int i = 2; i <= 7; ++i)
        watch(m_dateBox[i]);

    connect(m_pages->Panel17->MaskEdit18, &QLineEdit::textChanged, this, &DispensingHeader::MaskEdit18Change);
    connect(m_pages->Panel2->Edit12, &QLineEdit::textChanged, this, &DispensingHeader::Edit12Change);
    connect(m_pages->Panel2->MaskEdit5, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only a real date reaches the prescription date.
        if (text != m_pages->Panel2->Edit12->text() && splitPrescriptionDate(text))
            m_pages->Panel2->Edit12->setText(text);
    });
    const auto compactOf = [this](const QString &saved) {
        if (!saved.isEmpty())
            m_pages->Panel2->Edit146->setText(compactOfSavedDate(saved));
    };
    connect(m_pages->Panel2->Edit16, &QLineEdit::textChanged, this, compactOf);
    connect(m_pages->Panel8->ui()->DBEdit68, &QLineEdit::textChanged, this, compactOf);
    for (int i = 2; i <= 7; ++i)
        connect(m_dateBox[i], &QComboBox::editTextChanged, this, [this, i] { dateBoxChange(i); });

    connect(m_pages->Panel2->Edit214, &QLineEdit::textChanged, this, &DispensingHeader::Edit214Change);
}

// --- event routing --------------------------------------------------------------------

bool DispensingHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && keyEvent(watched, event))
        return true;
    if (event->type() == QEvent::KeyRelease && watched == m_pages->Panel17->MaskEdit18
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Up)
        focus(m_pages->Panel17->Edit9);
    routeBoxFocus(event, m_w, [&] { focusIn(watched); }, [&] { focusOut(watched); });
    return QObject::eventFilter(watched, event);
}

bool DispensingHeader::keyEvent(QObject *watched, QEvent *event)
{
    const auto [ke, key, enter, esc] = headerKey(event);

    for (int i = 2; i <= 7; ++i) {
        if (watched != m_dateBox[i])
            continue;
        if (enter || esc || key == Qt::Key_Left || key == Qt::Key_Right) {
            dateBoxKey(i, key == Qt::Key_Enter ? Qt::Key_Return : key);
            return true;
        }
        const QString text = ke->text();
        if (insertFoldedDigit(m_dateBox[i]->lineEdit(), text))
            return true;
        return !text.isEmpty() && !quickSwitchKeyPasses(text.at(0));
    }

    if (watched == m_pages->Panel2->Edit214)
        return Edit214Key(enter ? Qt::Key_Return : key, ke->text());

    if (watched == m_pages->Panel17->MaskEdit18) {
        HealthInsuranceSteps *link = m_healthInsurance;
        if (enter) {
            if (link)
                link->serialEnter();
            serialEnter();
        }
        // Esc opens the patient's session with the health-insurance service, or under a
        // social-security plan the silent eligibility check.
        if (esc && isSocialSecurityPlan(m_pages->Panel2->Edit47->text())) {
            if (m_socialSecurity)
                m_socialSecurity->startEligibilityCheck();
            return true;
        }
        if (esc && link) {
            link->openCitizenSession();
            return true;
        }
        return enter;
    }
    if (watched == m_pages->Panel17->MaskEdit19) {
        if (key == Qt::Key_Right) {
            focus(m_pages->Panel17->MaskEdit18);
            return true;
        }
        if (esc) {
            focus(m_pages->Panel17->MaskEdit18);
            return true;
        }
        if (enter) {
            pageEnter();
            return true;
        }
        return false;
    }
    if (watched == m_pages->Panel17->Edit9 && enter) {
        focus(m_pages->Panel17->Edit54);
        return true;
    }
    if (watched == m_pages->Panel17->Edit54 && enter) {
        Edit54Enter();
        return true;
    }
    return false;
}

void DispensingHeader::focusIn(QObject *watched)
{
    auto &layout = KeyboardLayout::instance();
    for (int i = 2; i <= 7; ++i)
        if (watched == m_dateBox[i])
            setBoxColour(m_dateBox[i], FocusColour);

    if (watched == m_pages->Panel17->MaskEdit18)
        MaskEdit18Enter();
    else if (watched == m_pages->Panel17->Edit54)
        layout.switchTo(KeyboardLayout::Persian);
    else if (watched == m_pages->Panel2->Edit214)
        Edit214Enter();
}

void DispensingHeader::focusOut(QObject *watched)
{
    auto &layout = KeyboardLayout::instance();
    if (watched == m_pages->Panel38->CheckBox17) {
        // The history-fill option belongs to this computer and outlives the window.
        tellingErrors([&] { setWorkstationHistoryFill(m_pages->Panel10->Edit338->text(), m_pages->Panel38->CheckBox17->isChecked()); });
        return;
    }
    for (int i = 2; i <= 7; ++i)
        if (watched == m_dateBox[i]) {
            dateBoxExit(i);
            return;
        }

    if (watched == m_pages->Panel17->Edit9 || watched == m_pages->Panel17->Edit54)
        layout.switchTo(KeyboardLayout::English);
    else if (watched == m_pages->Panel17->DBEdit7) {
        // Reviewing a saved prescription: the first name takes the limit box's text.
        m_pages->Panel17->Edit9->setText(m_pages->Panel17->Edit9->text() + m_pages->Panel17->Edit48->text());
        focus(m_pages->Panel1->Edit7);
    } else if (watched == m_pages->Panel2->Edit214)
        Edit214Exit();
}

void installDispensingHeader(TForm29 *window)
{
    new DispensingHeader(window);
}

} // namespace tarvan::dispensing
