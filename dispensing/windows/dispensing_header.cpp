// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/dispensing_header.h"

#include "db/database.h"
#include "dispensing/line_amounts.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/sale_type_switch.h"
#include "dispensing/windows/browser_page.h"
#include "dispensing/windows/dispensing_header_common.h"
#include "dispensing/windows/dispensing_window.h"
#include "shell/windows/floating_panel.h"
#include "dispensing/windows/health_insurance_link.h"
#include "dispensing/windows/social_security_link.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/window_parts.h"
#include "dispensing/working_lines.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/windows/box_text.h"
#include "shell/windows/date_box.h"
#include "ui_browser_page.h"
#include "ui_dispensing_window.h"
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

const QString CouncilNumberTitle = QStringLiteral(u" نظام پزشكي");
const QString DoctorNameTitle = QStringLiteral(u"نام پزشك");
const QString OptionalCodeTitle = QStringLiteral(u"كداختياري");
const QString QuickSwitchHint = QStringLiteral(u"بافشردن تكمه  اينسرت  محتويات فاكتور پاك مي شود وباسرعت مي توان عنوان فاكتورراتغييرداد  ");

} // namespace

DispensingHeader::DispensingHeader(TForm29 *window) : QObject(window), m_w(window), m_ui(window->ui())
{
    setObjectName(QStringLiteral("DispensingHeader"));
    createControls();
    connectControls();
    m_roll = std::make_unique<MidnightRoll>([this] { return m_ui->Edit12->text(); },
                                            [this](const QString &date) { m_ui->Edit12->setText(date); });
    Edit12Change();
}

DispensingHeader::~DispensingHeader() = default;

void DispensingHeader::createControls()
{
    Edit48 = m_ui->Edit48;
    Label256 = m_ui->Label256;
    Edit327 = m_ui->Edit327;
    Edit380 = m_ui->Edit380;
    MaskEdit10 = m_ui->MaskEdit10;
    Label284 = m_ui->Label284;
    CheckBox2 = m_ui->CheckBox2;
    CheckBox1 = m_ui->CheckBox1;
    CheckBox15 = m_ui->CheckBox15;

    // Date row: year, month and day of the visit, then of the validity.
    CheckBox7 = m_ui->CheckBox7;
    QComboBox *const dateBoxes[] = {m_ui->ComboBox2, m_ui->ComboBox3, m_ui->ComboBox4,
                                    m_ui->ComboBox5, m_ui->ComboBox6, m_ui->ComboBox7};
    for (int i = 2; i <= 7; ++i) {
        QComboBox *box = dateBoxes[i - 2];
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMaxVisibleItems(0);
        m_dateBox[i] = box;
    }
    m_dateBox[7]->setEditText(QStringLiteral("31"));
    // The composed visit and validity dates, with and without slashes, are shown whole.
    for (QLineEdit *composed : {m_ui->MaskEdit22, m_ui->MaskEdit23})
        tarvan::windows::fitWholeDate(composed);
    for (QLineEdit *compact : {m_ui->MaskEdit33, m_ui->MaskEdit34})
        tarvan::windows::setLongestText(compact, QStringLiteral("14031230"));
    Button72 = m_ui->Button72;
    MaskEdit5 = m_ui->MaskEdit5;
    MaskEdit5->setInputMask(QStringLiteral("9999/99/99;-"));

    // Doctor row.
    CheckBox8 = m_ui->CheckBox8;
    CheckBox9 = m_ui->CheckBox9;
    Button49 = m_ui->Button49;
    Button48 = m_ui->Button48;
    m_ui->DBEdit42->setReadOnly(true);
    m_ui->DBEdit47->setReadOnly(true);
    m_ui->Edit210->setReadOnly(true);
    Edit201 = m_ui->Edit201;
    Edit202 = m_ui->Edit202;
    Edit209 = m_ui->Edit209;
    Edit209->setReadOnly(true);
    Edit208 = m_ui->Edit208;
    Edit211 = m_ui->Edit211;
    Edit244 = m_ui->Edit244;
    Edit248 = m_ui->Edit248;
    DBEdit214 = m_ui->DBEdit214;

    DBGrid8 = m_ui->DBGrid8;
    m_specialtyModel = new QStandardItemModel(this);
    DBGrid8->setModel(m_specialtyModel);
    DBGrid8->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid8->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The doctor row has no room for a list of specialties: the list drops down under its
    // button over the window, as a combo box's list does, without taking the rows' room. Esc
    // closes it and takes nothing; a click outside leaves it, which takes its current row.
    m_specialtyFloat = new windows::FloatingPanel(DBGrid8, m_w, [this](windows::FloatingPanel::Closing how) {
        if (how == windows::FloatingPanel::Closing::Escape)
            closeSpecialtyList();
        else
            specialtyChosen();
    });
    DBGrid8->setEnabled(true); // no longer inside the doctor row, which starts disabled
    DBGrid8->hide();
    DBGrid8->verticalHeader()->hide();
    DBGrid8->horizontalHeader()->setStretchLastSection(true);

    // The boxes of a new or corrected doctor carry their captions, shown with them.
    for (const auto &[caption, box] : std::initializer_list<std::pair<QLabel *, QWidget *>>{
             {m_ui->Label_DBEdit42, m_ui->DBEdit42}, {m_ui->Label_Edit202, m_ui->Edit202},
             {m_ui->Label_DBEdit43, m_ui->DBEdit43}, {m_ui->Label_Edit201, m_ui->Edit201},
             {m_ui->Label_DBEdit45, m_ui->DBEdit45}, {m_ui->Label_Edit209, m_ui->Edit209},
             {m_ui->Label_DBEdit47, m_ui->DBEdit47}, {m_ui->Label_Edit210, m_ui->Edit210}})
        captionFollows(caption, box);

    Panel14 = m_ui->Panel14;
    Edit216 = m_ui->Edit216;
    DBEdit278 = m_ui->DBEdit278;
    DBGrid10 = m_ui->DBGrid10;
    m_nameModel = new QStandardItemModel(0, 3, this);
    m_nameModel->setHorizontalHeaderLabels({CouncilNumberTitle, DoctorNameTitle, OptionalCodeTitle});
    DBGrid10->setModel(m_nameModel);
    DBGrid10->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid10->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid10->setSelectionMode(QAbstractItemView::SingleSelection);
    // The name search and its list open over the window under the doctor row, so the header
    // rows keep their height; Esc or a click outside closes them.
    m_nameSearchFloat = new windows::FloatingPanel(Panel14, m_w, [this](windows::FloatingPanel::Closing) { cancelNameSearch(); });

    // Boxes of the sale type, the strips and the hand-off summary that the header reads.
    Edit249 = m_ui->Edit249;
    Edit251 = m_ui->Edit251;
    Edit63 = m_ui->Edit63;
    Label296 = m_ui->Label296;
    Label196 = m_ui->Label196;
    Label290 = m_ui->Label290;
    Edit325 = m_ui->Edit325;
    Edit194 = m_ui->Edit194;
    CheckBox5 = m_ui->CheckBox5;
    CheckBox6 = m_ui->CheckBox6;
    CheckBox13 = m_ui->CheckBox13;
    Button31 = m_ui->Button31;
    Edit260 = m_ui->Edit260;
    Edit261 = m_ui->Edit261;
    DBEdit52 = m_ui->DBEdit52;
    Edit268 = m_ui->Edit268;
    Label286 = m_ui->Label286;
    Label288 = m_ui->Label288;

    // The page number: up to five digits.
    if (!m_ui->MaskEdit19->validator() && m_ui->MaskEdit19->inputMask().isEmpty())
        m_ui->MaskEdit19->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_ui->MaskEdit19));
    m_ui->Edit214->setToolTip(QuickSwitchHint);
    m_ui->Edit214->setFocusPolicy(Qt::ClickFocus);
    m_ui->MaskEdit20->setMaxLength(32);
}

void DispensingHeader::watch(QWidget *w)
{
    if (w)
        w->installEventFilter(this);
}

void DispensingHeader::connectControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->MaskEdit18, m_ui->MaskEdit19, m_ui->Edit9, m_ui->DBEdit7, m_ui->Edit54, m_ui->MaskEdit20, m_ui->MaskEdit21,
             m_ui->DBEdit42, m_ui->DBEdit43, m_ui->DBEdit45, m_ui->DBEdit47, m_ui->Edit210, Edit201, Edit202,
             Edit209, Edit216, DBGrid8, DBGrid10, m_ui->Edit214})
        watch(w);
    watch(m_ui->CheckBox17);
    for (int i = 2; i <= 7; ++i)
        watch(m_dateBox[i]);

    connect(m_ui->MaskEdit18, &QLineEdit::textChanged, this, &DispensingHeader::MaskEdit18Change);
    connect(m_ui->Edit12, &QLineEdit::textChanged, this, &DispensingHeader::Edit12Change);
    connect(MaskEdit5, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only a real date reaches the prescription date.
        if (text != m_ui->Edit12->text() && splitPrescriptionDate(text))
            m_ui->Edit12->setText(text);
    });
    const auto compactOf = [this](const QString &saved) {
        if (!saved.isEmpty())
            m_ui->Edit146->setText(compactOfSavedDate(saved));
    };
    connect(m_ui->Edit16, &QLineEdit::textChanged, this, compactOf);
    connect(m_ui->Panel8->ui()->DBEdit68, &QLineEdit::textChanged, this, compactOf);
    for (int i = 2; i <= 7; ++i)
        connect(m_dateBox[i], &QComboBox::editTextChanged, this, [this, i] { dateBoxChange(i); });

    connect(m_ui->MaskEdit20, &QLineEdit::textChanged, this, &DispensingHeader::MaskEdit20Change);
    connect(m_ui->MaskEdit21, &QLineEdit::textChanged, this, &DispensingHeader::MaskEdit21Change);
    connect(m_ui->Button30, &QPushButton::clicked, this, &DispensingHeader::Button30Click);
    connect(Button48, &QPushButton::clicked, this, &DispensingHeader::Button48Click);
    connect(DBGrid8, &QTableView::doubleClicked, this, [this] { specialtyChosen(); });
    connect(m_ui->DBEdit43, &QLineEdit::textChanged, Edit201, &QLineEdit::setText);
    connect(m_ui->DBEdit42, &QLineEdit::textChanged, Edit202, &QLineEdit::setText);
    // The group chosen for a new or corrected doctor is the group shown.
    connect(m_ui->Edit210, &QLineEdit::textChanged, m_ui->Edit44, &QLineEdit::setText);
    connect(Button49, &QPushButton::clicked, this, &DispensingHeader::Button49Click);
    connect(Edit216, &QLineEdit::textChanged, this, &DispensingHeader::Edit216Change);
    connect(DBGrid10, &QTableView::doubleClicked, this, &DispensingHeader::DBGrid10Take);
    connect(DBGrid10->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() < m_nameMatches.size())
                    DBEdit278->setText(m_nameMatches.at(current.row()).name);
            });

    connect(m_ui->Edit214, &QLineEdit::textChanged, this, &DispensingHeader::Edit214Change);
}

void DispensingHeader::tellDbError(const std::exception &e)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&e))
        Messages::tell(dbError->persianMessage(), Messages::Icon::Error);
    else
        Messages::tell(QString::fromLocal8Bit(e.what()), Messages::Icon::Error);
}

// --- event routing --------------------------------------------------------------------

bool DispensingHeader::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyEvent(watched, event))
            return true;
        break;
    case QEvent::KeyRelease:
        if (watched == m_ui->MaskEdit18 && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Up)
            focus(m_ui->Edit9);
        break;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Coming back to the window is no new entry into a box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            focusIn(watched);
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving for another window, or a notice disabling this one, leaves no box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_w->isEnabled())
            focusOut(watched);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool DispensingHeader::keyEvent(QObject *watched, QEvent *event)
{
    auto *ke = static_cast<QKeyEvent *>(event);
    const int key = ke->key();
    const bool enter = tarvan::windows::isEnter(key);
    const bool esc = key == Qt::Key_Escape;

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

    if (watched == m_ui->Edit214)
        return Edit214Key(enter ? Qt::Key_Return : key, ke->text());

    if (watched == m_ui->MaskEdit18) {
        auto *link = m_w->part<HealthInsuranceLink>();
        if (enter) {
            if (link)
                link->serialEnter();
            serialEnter();
        }
        // Esc opens the patient's session with the health-insurance service, or under a
        // social-security plan the silent eligibility check.
        if (esc && isSocialSecurityPlan(m_ui->Edit47->text())) {
            if (auto *social = m_w->part<SocialSecurityLink>())
                social->startEligibilityCheck();
            return true;
        }
        if (esc && link) {
            link->openCitizenSession();
            return true;
        }
        return enter;
    }
    if (watched == m_ui->MaskEdit19) {
        if (key == Qt::Key_Right) {
            focus(m_ui->MaskEdit18);
            return true;
        }
        if (esc) {
            focus(m_ui->MaskEdit18);
            return true;
        }
        if (enter) {
            pageEnter();
            return true;
        }
        return false;
    }
    if (watched == m_ui->Edit9 && enter) {
        focus(m_ui->Edit54);
        return true;
    }
    if (watched == m_ui->Edit54 && enter) {
        Edit54Enter();
        return true;
    }
    if (watched == m_ui->MaskEdit20) {
        // Every key in the council number drops the optional code.
        m_ui->MaskEdit21->clear();
        if (enter) {
            confirmDoctor();
            return true;
        }
        return esc; // Esc runs the prescriber look-up (its own part) and stays out of the box
    }
    if (watched == m_ui->MaskEdit21 && enter) {
        const bool complete = !m_ui->MaskEdit18->text().isEmpty() && !m_ui->Edit47->text().isEmpty()
                              && !m_ui->MaskEdit19->text().isEmpty() && !m_ui->Edit44->text().isEmpty()
                              && !m_ui->MaskEdit20->text().isEmpty() && !firstEmptyHeaderBox(false);
        if (complete) {
            m_ui->Panel1->setEnabled(true);
            m_ui->Panel3->setEnabled(true);
            m_ui->Button30->setEnabled(false);
            focus(CheckBox5->isChecked() ? m_ui->Edit2 : m_ui->Edit6);
            Edit244->setText(m_ui->MaskEdit20->text());
            repeatedPrescriptionShown();
        } else if (QWidget *empty = firstEmptyHeaderBox(true)) {
            focus(empty);
        }
        return true;
    }
    if (watched == m_ui->DBEdit45 && enter) {
        focus(Button48);
        return true;
    }
    if (watched == m_ui->DBEdit43 && enter) {
        focus(m_ui->DBEdit47);
        return true;
    }
    if (watched == m_ui->DBEdit42 && enter) {
        focus(m_ui->DBEdit45);
        return true;
    }
    if ((watched == Edit201 || watched == Edit202) && enter) {
        focus(Edit209);
        return true;
    }
    if (watched == Edit209 && enter) {
        saveDoctor();
        return true;
    }
    if (watched == DBGrid8 && enter) {
        specialtyChosen();
        return true;
    }
    if (watched == Edit216 && enter) {
        closeNameSearch();
        return true;
    }
    if (watched == DBGrid10 && (enter || (!ke->text().isEmpty() && ke->text().at(0).isPrint()))) {
        DBGrid10Take();
        return true;
    }
    return false;
}

void DispensingHeader::focusIn(QObject *watched)
{
    auto &layout = KeyboardLayout::instance();
    for (int i = 2; i <= 7; ++i)
        if (watched == m_dateBox[i])
            paint(m_dateBox[i], FocusColour);

    if (watched == m_ui->MaskEdit18)
        MaskEdit18Enter();
    else if (watched == m_ui->Edit54 || watched == Edit216 || watched == Edit202 || watched == m_ui->Edit210)
        layout.switchTo(KeyboardLayout::Persian);
    else if (watched == m_ui->MaskEdit20)
        MaskEdit20Enter();
    else if (watched == m_ui->MaskEdit21)
        MaskEdit21Enter();
    else if (watched == m_ui->DBEdit45) {
        paint(m_ui->DBEdit45, FocusColour);
        layout.switchTo(KeyboardLayout::Persian);
        m_ui->Edit45->hide();
    } else if (watched == m_ui->DBEdit43 || watched == m_ui->DBEdit42) {
        paint(static_cast<QWidget *>(watched), FocusColour);
        if (watched == m_ui->DBEdit42)
            layout.switchTo(KeyboardLayout::Persian);
        m_ui->Panel1->setEnabled(false);
        m_ui->Panel3->setEnabled(false);
        m_ui->Panel4->setEnabled(false);
    } else if (watched == Edit209) {
        paint(Edit209, FocusColour);
        layout.switchTo(KeyboardLayout::English);
        m_ui->Edit45->show();
    } else if (watched == m_ui->Edit214)
        Edit214Enter();
}

void DispensingHeader::focusOut(QObject *watched)
{
    auto &layout = KeyboardLayout::instance();
    if (watched == m_ui->CheckBox17) {
        // The history-fill option belongs to this computer and outlives the window.
        try {
            setWorkstationHistoryFill(m_ui->Edit338->text(), m_ui->CheckBox17->isChecked());
        } catch (const db::DbError &e) {
            tellDbError(e);
        }
        return;
    }
    for (int i = 2; i <= 7; ++i)
        if (watched == m_dateBox[i]) {
            dateBoxExit(i);
            return;
        }

    if (watched == m_ui->Edit9 || watched == m_ui->Edit54 || watched == Edit216 || watched == Edit202
        || watched == m_ui->Edit210)
        layout.switchTo(KeyboardLayout::English);
    else if (watched == m_ui->MaskEdit20)
        MaskEdit20Exit();
    else if (watched == m_ui->DBEdit7) {
        // Reviewing a saved prescription: the first name takes the limit box's text.
        m_ui->Edit9->setText(m_ui->Edit9->text() + Edit48->text());
        focus(m_ui->Edit7);
    } else if (watched == m_ui->DBEdit45) {
        paint(m_ui->DBEdit45, NewDoctorColour);
        layout.switchTo(KeyboardLayout::English);
        m_ui->Edit45->show();
        m_ui->Edit43->setText(m_ui->DBEdit45->text());
        focus(Button48);
    } else if (watched == m_ui->DBEdit43) {
        paint(m_ui->DBEdit43, NewDoctorColour);
        focus(m_ui->DBEdit47);
    } else if (watched == m_ui->DBEdit42) {
        paint(m_ui->DBEdit42, NewDoctorColour);
        layout.switchTo(KeyboardLayout::English);
    } else if (watched == m_ui->DBEdit47) {
        paint(m_ui->DBEdit47, NewDoctorColour);
        m_ui->Edit45->show();
    } else if (watched == Edit209) {
        paint(Edit209, NewDoctorColour);
        layout.switchTo(KeyboardLayout::Persian);
        m_ui->Edit45->show();
    } else if (watched == DBGrid8) {
        // Leaving the open list takes its row; the list losing the focus as it closes does not.
        if (!DBGrid8->isHidden())
            takeSpecialty();
    } else if (watched == DBGrid10) {
        // Leaving the list for elsewhere brings its current name back into the search box.
        if (shown(DBGrid10)) {
            m_quietNameSearch = true;
            Edit216->setText(DBEdit278->text());
            m_quietNameSearch = false;
            focus(Edit216);
        }
    } else if (watched == m_ui->Edit214)
        Edit214Exit();
}

void installDispensingHeader(TForm29 *window)
{
    new DispensingHeader(window);
}

} // namespace tarvan::dispensing
