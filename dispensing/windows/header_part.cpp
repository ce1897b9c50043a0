// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header_part.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "dispensing/patient_identity.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/sale_type.h"
#include "dispensing/sale_type_switch.h"
#include "dispensing/working_lines.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/form107.h"
#include "dispensing/windows/form108.h"
#include "dispensing/windows/form120.h"
#include "dispensing/windows/form78.h"
#include "dispensing/windows/header_notice.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/window_parts.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/windows/main_window.h"
#include "ui_dispensing_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

namespace {

// Colours the header's handlers set: the focused box, a box left, and the boxes of a doctor
// being registered on the spot.
const QColor FocusColour(0xF4, 0xEF, 0x8A);
const QColor NormalColour(0xE7, 0xEE, 0xF5);
const QColor NewDoctorColour(0x00, 0xFF, 0xFF);

const QString SocialSecurityNormal = QStringLiteral(u"تامين اجتماعي-بيماران عادي");
const QString FreePrescription = QStringLiteral(u"نسخه آزاد");
const QStringList ReturnTypes = {
    QStringLiteral(u"مرجوعي30"), QStringLiteral(u"مرجوعي70"),
    QStringLiteral(u"مرجوعي100"), QStringLiteral(u"مرجوعي80")};
// Social-security plans are recognised by the beginning of their names.
const QStringList SocialSecurityPrefixes = {
    QStringLiteral(u"تامين اجتماعي"),
    QStringLiteral(u"تامين اجتمايي"),
    QStringLiteral(u"MS تامين اجتماعي")};

const QString CouncilNumberTitle = QStringLiteral(u" نظام پزشكي");
const QString DoctorNameTitle = QStringLiteral(u"نام پزشك");
const QString OptionalCodeTitle = QStringLiteral(u"كداختياري");
const QString QuickSwitchHint = QStringLiteral(u"بافشردن تكمه  اينسرت  محتويات فاكتور پاك مي شود وباسرعت مي توان عنوان فاكتورراتغييرداد  ");

bool shown(const QWidget *w)
{
    return w && !w->isHidden();
}

void focus(QWidget *w)
{
    FocusWinControl(w);
}

void paint(QWidget *box, const QColor &colour)
{
    if (!box)
        return;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

bool isSocialSecurityGroup(const QString &saleType)
{
    for (const QString &prefix : SocialSecurityPrefixes)
        if (saleType.startsWith(prefix))
            return true;
    return false;
}

// Persian and Arabic-Indic digits typed into a numeric box are taken as ASCII digits.
bool insertFoldedDigit(QLineEdit *box, const QString &typed)
{
    if (!box || typed.size() != 1)
        return false;
    const QString folded = foldDigits(typed);
    if (folded == typed)
        return false;
    box->insert(folded);
    return true;
}

} // namespace

HeaderPart::HeaderPart(TForm29 *window) : QObject(window), m_w(window), m_ui(window->ui())
{
    setObjectName(QStringLiteral("HeaderPart"));
    createControls();
    connectControls();
    m_roll = std::make_unique<MidnightRoll>([this] { return m_ui->Edit12->text(); },
                                            [this](const QString &date) { m_ui->Edit12->setText(date); });
    Edit12Change();
}

HeaderPart::~HeaderPart() = default;

void HeaderPart::createControls()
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

void HeaderPart::watch(QWidget *w)
{
    if (w)
        w->installEventFilter(this);
}

void HeaderPart::connectControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->MaskEdit18, m_ui->MaskEdit19, m_ui->Edit9, m_ui->DBEdit7, m_ui->Edit54, m_ui->MaskEdit20, m_ui->MaskEdit21,
             m_ui->DBEdit42, m_ui->DBEdit43, m_ui->DBEdit45, m_ui->DBEdit47, m_ui->Edit210, Edit201, Edit202,
             Edit209, Edit216, DBGrid8, DBGrid10, m_ui->Edit214})
        watch(w);
    watch(m_ui->CheckBox17);
    for (int i = 2; i <= 7; ++i)
        watch(m_dateBox[i]);

    connect(m_ui->MaskEdit18, &QLineEdit::textChanged, this, &HeaderPart::MaskEdit18Change);
    connect(m_ui->Edit12, &QLineEdit::textChanged, this, &HeaderPart::Edit12Change);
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
    connect(m_ui->DBEdit68, &QLineEdit::textChanged, this, compactOf);
    for (int i = 2; i <= 7; ++i)
        connect(m_dateBox[i], &QComboBox::editTextChanged, this, [this, i] { dateBoxChange(i); });

    connect(m_ui->MaskEdit20, &QLineEdit::textChanged, this, &HeaderPart::MaskEdit20Change);
    connect(m_ui->MaskEdit21, &QLineEdit::textChanged, this, &HeaderPart::MaskEdit21Change);
    connect(m_ui->Button30, &QPushButton::clicked, this, &HeaderPart::Button30Click);
    connect(Button48, &QPushButton::clicked, this, &HeaderPart::Button48Click);
    connect(DBGrid8, &QTableView::doubleClicked, this, [this] { focus(Edit209); });
    connect(m_ui->DBEdit43, &QLineEdit::textChanged, Edit201, &QLineEdit::setText);
    connect(m_ui->DBEdit42, &QLineEdit::textChanged, Edit202, &QLineEdit::setText);
    // The group chosen for a new or corrected doctor is the group shown.
    connect(m_ui->Edit210, &QLineEdit::textChanged, m_ui->Edit44, &QLineEdit::setText);
    connect(Button49, &QPushButton::clicked, this, &HeaderPart::Button49Click);
    connect(Edit216, &QLineEdit::textChanged, this, &HeaderPart::Edit216Change);
    connect(DBGrid10, &QTableView::doubleClicked, this, &HeaderPart::DBGrid10Take);
    connect(DBGrid10->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() < m_nameMatches.size())
                    DBEdit278->setText(m_nameMatches.at(current.row()).name);
            });

    connect(m_ui->Edit214, &QLineEdit::textChanged, this, &HeaderPart::Edit214Change);
}

void HeaderPart::tellDbError(const std::exception &e)
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&e))
        Messages::tell(dbError->persianMessage(), Messages::Icon::Error);
    else
        Messages::tell(QString::fromLocal8Bit(e.what()), Messages::Icon::Error);
}

// --- event routing --------------------------------------------------------------------

bool HeaderPart::eventFilter(QObject *watched, QEvent *event)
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

bool HeaderPart::keyEvent(QObject *watched, QEvent *event)
{
    auto *ke = static_cast<QKeyEvent *>(event);
    const int key = ke->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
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
        if (enter)
            serialEnter();
        // Esc starts the eligibility hand-off of the e-prescription windows, which this
        // program does not carry: it opens nothing.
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
        return esc; // the prescriber look-up of the e-prescription service is not carried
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
        focus(Edit209);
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

void HeaderPart::focusIn(QObject *watched)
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

void HeaderPart::focusOut(QObject *watched)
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

// --- patient --------------------------------------------------------------------------

void HeaderPart::MaskEdit18Enter()
{
    m_ui->CheckBox19->setChecked(false);
    m_ui->Panel68->hide();

    if (CheckBox15->isChecked()) {
        if (receptionLinkOffered()) {
            m_ui->Panel52->show();
            focus(m_ui->Edit275);
        }
    }

    const bool socialSecurity = isSocialSecurityGroup(m_ui->Edit47->text());
    m_ui->Button147->setEnabled(socialSecurity);
    m_ui->Button126->setEnabled(!socialSecurity);

    // A hand-off in progress asks the serial to go on by itself, once.
    if (shown(m_ui->Panel73) && Edit380->text() == QLatin1String("1")) {
        Edit380->setText(QStringLiteral("0"));
        serialEnter();
    }
}

void HeaderPart::MaskEdit18Change()
{
    MaskEdit10->clear();
    Label284->hide();
    paint(MaskEdit10, NormalColour);

    const QString serial = m_ui->MaskEdit18->text();
    if (!serial.isEmpty())
        Label256->setText(QString::number(serial.size()));
    const QString limited = applySerialLimit(serial, Edit48->text());
    if (limited != serial)
        m_ui->MaskEdit18->setText(limited);
}

void HeaderPart::serialEnter()
{
    const QString saleType = m_ui->Edit47->text();
    const QString serial = m_ui->MaskEdit18->text();

    // Both notices only inform; the header goes on.
    for (const QString &warning : serialWarnings(saleType, serial))
        Messages::tell(warning, Messages::Icon::Warning);

    if (m_ui->CheckBox17->isChecked() && m_ui->Edit54->text().isEmpty() && !serial.isEmpty()) {
        if (isNationalCodePlan(saleType))
            Edit327->setText(serial.left(10));
        std::optional<PatientNames> names;
        try {
            names = latestPatientNames(saleType, serial);
        } catch (const db::DbError &e) {
            tellDbError(e);
        }
        if (!names) {
            focus(m_ui->Edit9);
            return;
        }
        m_ui->Edit9->setText(names->firstName);
        m_ui->Edit54->setText(names->familyName);
    }

    const bool handOff = shown(m_ui->Panel73);
    if (CheckBox2->isChecked()) {
        if (serial.isEmpty()) {
            focus(m_ui->MaskEdit18);
        } else if (!handOff) {
            focus(m_ui->MaskEdit19);
        } else {
            focus(m_ui->MaskEdit19);
            m_ui->MaskEdit19->setText(QStringLiteral("1"));
            focus(m_dateBox[6]);
            focus(m_ui->MaskEdit20);
            return;
        }
    } else {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        focus(shown(m_ui->Panel13) ? static_cast<QWidget *>(Edit194)
                                   : (CheckBox5->isChecked() ? m_ui->Edit2 : m_ui->Edit5));
    }

    if (const auto page = pageFromSerial(serial)) {
        m_ui->MaskEdit19->setText(*page);
        if (saleType == SocialSecurityNormal)
            focus(m_ui->CheckBox17->isChecked() ? m_ui->Edit9 : m_ui->MaskEdit19);
    } else if (!handOff) {
        focus(m_ui->MaskEdit19);
    } else {
        m_ui->MaskEdit19->setText(QStringLiteral("1"));
        focus(m_dateBox[6]);
        focus(m_ui->MaskEdit20);
    }
}

void HeaderPart::pageEnter()
{
    if (!checkPage(m_ui->MaskEdit19->text())) {
        focus(m_ui->MaskEdit19);
        return;
    }
    if (CheckBox7->isChecked()) {
        focus(m_dateBox[4]);
        return;
    }
    goToDoctor(DoctorStepFrom::PageBox);
}

void HeaderPart::Edit54Enter()
{
    const QString saleType = m_ui->Edit47->text();
    if (Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("NB")) && saleType == FreePrescription) {
        m_ui->MaskEdit18->setText(QStringLiteral("1"));
        m_ui->MaskEdit19->setText(QStringLiteral("1"));
        focus(m_ui->MaskEdit20);
        return;
    }
    const bool serialCovered = shown(m_ui->Panel33);
    const bool barcode = shown(m_ui->Panel13);
    if (serialCovered || !barcode) {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        focus(serialCovered ? (barcode ? static_cast<QWidget *>(Edit194) : m_ui->Edit2) : m_ui->MaskEdit19);
    }
    if (ReturnTypes.contains(saleType))
        focus(m_ui->Edit2);
    if (saleType == FreePrescription && Settings::value(QStringLiteral("site/printPreset"), false).toBool())
        focus(m_ui->MaskEdit20);
    if (saleType == SocialSecurityNormal && m_ui->CheckBox17->isChecked())
        focus(MaskEdit10);
}

// --- dates ----------------------------------------------------------------------------

void HeaderPart::Edit12Change()
{
    const QString text = m_ui->Edit12->text();
    const std::optional<HeaderDates> d = splitPrescriptionDate(text);
    if (!d)
        return;
    if (d->prescriptionDate != text) {
        m_ui->Edit12->setText(d->prescriptionDate); // the change takes the new text apart
        return;
    }
    m_settingDates = true;
    if (MaskEdit5->text() != text)
        MaskEdit5->setText(text);
    m_ui->Edit146->setText(d->compact);
    m_ui->Edit28->setText(d->year);
    m_dateBox[2]->setEditText(d->visitYear);
    m_dateBox[3]->setEditText(d->visitMonth);
    m_dateBox[4]->setEditText(d->visitDay);
    m_ui->MaskEdit33->setText(d->visit.compact);
    m_ui->MaskEdit22->setText(d->visit.slashed);
    m_dateBox[5]->setEditText(d->validityYear);
    m_dateBox[6]->setEditText(d->validityMonth);
    m_dateBox[7]->setEditText(d->validityDay);
    m_ui->MaskEdit34->setText(d->validity.compact);
    m_ui->MaskEdit23->setText(d->validity.slashed);
    m_settingDates = false;
}

bool HeaderPart::rebuildDate(bool visit)
{
    const int first = visit ? 2 : 5;
    const auto date = storedDate(m_dateBox[first]->currentText(), m_dateBox[first + 1]->currentText(),
                                 m_dateBox[first + 2]->currentText());
    if (!date)
        return false;
    (visit ? m_ui->MaskEdit33 : m_ui->MaskEdit34)->setText(date->compact);
    (visit ? m_ui->MaskEdit22 : m_ui->MaskEdit23)->setText(date->slashed);
    return true;
}

void HeaderPart::dateBoxExit(int box)
{
    QComboBox *b = m_dateBox[box];
    paint(b, NormalColour);
    const QString text = b->currentText();
    if (text.isEmpty()) {
        focus(b);
        return;
    }
    const bool visit = box <= 4;
    const int first = visit ? 2 : 5;
    QComboBox *yearBox = m_dateBox[first];
    QComboBox *monthBox = m_dateBox[first + 1];
    QComboBox *dayBox = m_dateBox[first + 2];

    BoxCheck check;
    if (b == yearBox)
        check = checkYearBox(text);
    else if (b == monthBox)
        check = checkMonthBox(text);
    else
        check = checkDayBox(text, yearBox->currentText(), monthBox->currentText());
    m_settingDates = true;
    b->setEditText(check.text);
    m_settingDates = false;
    if (!check.accepted) {
        focus(b);
        return;
    }
    // A changed year or month can make the day impossible (31 in month 07, 30 of Esfand
    // in a common year): the day is refused too.
    if (b != dayBox && !dayBox->currentText().isEmpty()) {
        const BoxCheck day = checkDayBox(dayBox->currentText(), yearBox->currentText(), monthBox->currentText());
        if (!day.accepted) {
            m_settingDates = true;
            dayBox->setEditText(QString());
            m_settingDates = false;
            focus(dayBox);
            return;
        }
    }
    rebuildDate(visit);

    if (box == 3 || box == 4)
        Button72->click();
    if (box == 7 && validityBeforeVisit(m_ui->MaskEdit22->text(), m_ui->MaskEdit23->text())) {
        Form108()->showOver(m_w, true, [this] { focus(m_dateBox[4]); });
    }
}

void HeaderPart::dateBoxKey(int box, int key)
{
    QComboBox *b = m_dateBox[box];
    if (key == Qt::Key_Escape) {
        static const int escTo[8] = {0, 0, 3, 4, 0, 6, 7, 2};
        focus(box == 4 ? static_cast<QWidget *>(m_ui->MaskEdit18) : m_dateBox[escTo[box]]);
        return;
    }
    if (key == Qt::Key_Return) {
        if (b->currentText().isEmpty())
            return;
        if (box == 7)
            validityDayStep(DoctorStepFrom::ValidityEnter);
        else
            focus(m_dateBox[box + 1]);
        return;
    }
    QWidget *to = nullptr;
    if (key == Qt::Key_Left) {
        static const int leftTo[8] = {0, 0, 5, 2, 3, 0, 5, 6};
        if (leftTo[box])
            to = m_dateBox[leftTo[box]];
    } else if (key == Qt::Key_Right) {
        if (box == 4)
            to = m_ui->MaskEdit19;
        else if (box == 7)
            to = m_dateBox[2];
    }
    if (to)
        focus(to);
}

void HeaderPart::dateBoxChange(int box)
{
    QComboBox *b = m_dateBox[box];
    if (m_settingDates || !b->hasFocus())
        return;
    const int length = b->currentText().size();
    switch (box) {
    case 2:
        if (length == 4)
            focus(m_dateBox[5]);
        break;
    case 5:
        if (length == 4)
            focus(m_dateBox[6]);
        break;
    case 3:
    case 4:
    case 6:
        if (length == 2)
            focus(m_dateBox[box == 4 ? 5 : box + 1]);
        break;
    case 7:
        if (length == 2)
            validityDayStep(DoctorStepFrom::ValidityTyping);
        else if (length == 0)
            focus(b);
        break;
    default:
        break;
    }
}

void HeaderPart::validityDayStep(DoctorStepFrom from)
{
    if (m_dateBox[7]->currentText().isEmpty()) {
        focus(m_dateBox[7]);
        return;
    }
    if (const auto visit = storedDate(m_dateBox[2]->currentText(), m_dateBox[3]->currentText(),
                                      m_dateBox[4]->currentText()))
        m_ui->MaskEdit33->setText(visit->compact);
    goToDoctor(from);
}

void HeaderPart::goToDoctor(DoctorStepFrom from)
{
    if (!CheckBox8->isChecked()) {
        focus(CheckBox9->isChecked() ? m_ui->MaskEdit21 : m_ui->MaskEdit20);
        return;
    }
    focus(m_ui->MaskEdit20);
    m_ui->MaskEdit20->setText(Edit244->text());
    if (m_ui->MaskEdit20->text().isEmpty()) {
        focus(CheckBox9->isChecked() ? m_ui->MaskEdit21 : m_ui->MaskEdit20);
        return;
    }
    m_ui->MaskEdit21->clear();
    std::optional<Doctor> doctor;
    try {
        doctor = doctorByCouncilNumber(m_ui->MaskEdit20->text());
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    if (!doctor)
        return; // the focus stays in the council number
    m_ui->Panel1->setEnabled(true);
    m_ui->Panel3->setEnabled(true);
    m_ui->Button30->setEnabled(false);
    if (m_councilAqua)
        focus(m_ui->DBEdit45);
    else
        focus(searchStartBox(from == DoctorStepFrom::ValidityTyping));
}

// --- doctor ---------------------------------------------------------------------------

QWidget *HeaderPart::searchStartBox(bool codeBoxLast) const
{
    if (shown(m_ui->Panel13))
        return Edit194;
    if (CheckBox5->isChecked())
        return m_ui->Edit2;
    return codeBoxLast ? m_ui->Edit7 : m_ui->Edit6;
}

QWidget *HeaderPart::fullChainBox() const
{
    if (shown(m_ui->Panel13))
        return Edit194;
    if (CheckBox5->isChecked())
        return m_ui->Edit2;
    return CheckBox6->isChecked() ? m_ui->Edit6 : m_ui->Edit7;
}

QWidget *HeaderPart::firstEmptyHeaderBox(bool councilFirst) const
{
    QList<QWidget *> boxes;
    if (councilFirst)
        boxes << m_ui->MaskEdit20;
    boxes << m_ui->MaskEdit18 << m_ui->MaskEdit19;
    for (int i = 2; i <= 7; ++i)
        boxes << m_dateBox[i];
    for (QWidget *box : std::as_const(boxes)) {
        const QString text = qobject_cast<QComboBox *>(box) ? static_cast<QComboBox *>(box)->currentText()
                                                           : static_cast<QLineEdit *>(box)->text();
        if (text.isEmpty())
            return box;
    }
    return nullptr;
}

void HeaderPart::showDoctor(const Doctor &d)
{
    m_ui->Edit43->setText(d.name);
    Edit208->setText(d.specialtyCode);
    m_ui->Edit44->setText(d.group);
    m_ui->Edit45->setText(d.specialty);
    m_shownDoctor = d;
}

void HeaderPart::MaskEdit20Change()
{
    const QString text = m_ui->MaskEdit20->text();
    if (text.isEmpty()) {
        Button49->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(Edit209), static_cast<QWidget *>(m_ui->Edit210),
                           static_cast<QWidget *>(m_ui->DBEdit43), static_cast<QWidget *>(m_ui->DBEdit45),
                           static_cast<QWidget *>(m_ui->DBEdit47)})
            w->hide();
        paint(m_ui->DBEdit43, NormalColour);
        m_councilAqua = false;
        paint(m_ui->MaskEdit20, NormalColour);
        return;
    }
    if (m_ui->Panel19->isEnabled() && councilNumberTooLong(text)) {
        m_ui->MaskEdit20->clear();
        return;
    }
    std::optional<Doctor> doctor;
    try {
        doctor = doctorByCouncilNumber(text);
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    if (doctor) {
        showDoctor(*doctor);
        m_ui->Button30->setEnabled(true);
    } else {
        m_shownDoctor.reset();
        m_ui->Edit43->clear();
        m_ui->Edit45->clear();
        m_ui->Edit44->clear();
        Edit208->clear();
        m_ui->Button30->setEnabled(false);
    }
    Button49->setEnabled(false);
}

void HeaderPart::MaskEdit20Enter()
{
    KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    if (QWidget *empty = firstEmptyHeaderBox(false)) {
        focus(empty);
        return;
    }
    // The doctor comes before any line.
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
}

bool HeaderPart::lookUpCouncilNumber(const QString &number, std::optional<Doctor> &doctor)
{
    if (number.isEmpty()) {
        focus(m_ui->MaskEdit21);
        return false;
    }
    try {
        doctor = doctorByCouncilNumber(number);
    } catch (const db::DbError &e) {
        tellDbError(e);
        return false;
    }
    return true;
}

void HeaderPart::MaskEdit20Exit()
{
    KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    if (QWidget *empty = firstEmptyHeaderBox(false)) {
        focus(empty);
        return;
    }
    const QString number = m_ui->MaskEdit20->text();
    std::optional<Doctor> doctor;
    if (!lookUpCouncilNumber(number, doctor))
        return;
    if (!doctor) {
        for (QWidget *w : {static_cast<QWidget *>(Button48), static_cast<QWidget *>(m_ui->DBEdit43),
                           static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210),
                           static_cast<QWidget *>(m_ui->DBEdit47)})
            w->show();
        paint(m_ui->DBEdit43, NewDoctorColour);
        focus(m_ui->DBEdit45);
    } else {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(m_ui->DBEdit42), static_cast<QWidget *>(m_ui->DBEdit43),
                           static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210),
                           static_cast<QWidget *>(m_ui->DBEdit47)})
            w->hide();
    }
    m_councilAqua = false;
    paint(m_ui->MaskEdit20, NormalColour);
}

void HeaderPart::confirmDoctor()
{
    const QString number = m_ui->MaskEdit20->text();
    std::optional<Doctor> doctor;
    if (!lookUpCouncilNumber(number, doctor))
        return;
    if (!doctor) {
        // A doctor the register lacks is typed in on the spot.
        if (!shown(Edit201)) {
            m_ui->DBEdit43->clear();
            m_ui->DBEdit45->clear();
            m_ui->DBEdit47->clear();
            m_ui->DBEdit42->setText(number);
            Edit209->clear();
            m_ui->Edit210->clear();
            Edit211->clear();
        }
        for (QWidget *w : {static_cast<QWidget *>(Edit209), static_cast<QWidget *>(m_ui->DBEdit43),
                           static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210)})
            w->show();
        paint(m_ui->DBEdit43, NewDoctorColour);
        m_councilAqua = true;
        paint(m_ui->MaskEdit20, NewDoctorColour);
        Edit244->setText(number);
        focus(m_ui->DBEdit45);
        return;
    }
    m_ui->Panel1->setEnabled(true);
    m_ui->Panel3->setEnabled(true);
    m_ui->Button30->setEnabled(false);
    focus(m_councilAqua ? static_cast<QWidget *>(m_ui->DBEdit45) : searchStartBox(false));
    Edit244->setText(number);

    if (shown(m_ui->Button12) || doctor_texts::RepeatExemptSaleTypes.contains(m_ui->Edit47->text()))
        return;
    if (repeatedPrescriptionShown())
        return;
    if (m_ui->MaskEdit18->text().isEmpty())
        Form120()->showOver(m_w, false);
}

bool HeaderPart::repeatedPrescriptionShown()
{
    if (shown(m_ui->Button12))
        return false;
    bool repeated = false;
    try {
        repeated = hasRepeatedPrescription(m_ui->Edit47->text(), m_ui->MaskEdit20->text(),
                                           m_ui->MaskEdit18->text(), m_ui->MaskEdit22->text());
    } catch (const db::DbError &e) {
        tellDbError(e);
        return false;
    }
    if (repeated)
        Form107()->showOver(m_w, true);
    return repeated;
}

void HeaderPart::MaskEdit21Change()
{
    const QString code = m_ui->MaskEdit21->text();
    if (code.isEmpty())
        return;
    std::optional<Doctor> doctor;
    try {
        doctor = doctorByOptionalCode(code);
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    if (!doctor) {
        m_ui->MaskEdit20->clear();
        m_ui->Edit43->clear();
        m_ui->Edit44->clear();
        m_ui->Edit45->clear();
        return;
    }
    m_ui->MaskEdit20->setText(doctor->councilNumber);
    showDoctor(*doctor);
    m_ui->Button30->setEnabled(true);
}

void HeaderPart::MaskEdit21Enter()
{
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
}

void HeaderPart::Button30Click()
{
    if (!m_shownDoctor)
        return;
    m_ui->MaskEdit20->hide();
    for (QWidget *w : {static_cast<QWidget *>(Button48), static_cast<QWidget *>(Edit201),
                       static_cast<QWidget *>(Edit202), static_cast<QWidget *>(Edit209),
                       static_cast<QWidget *>(m_ui->DBEdit42), static_cast<QWidget *>(m_ui->DBEdit43),
                       static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210)})
        w->show();
    Edit209->setText(m_ui->Edit45->text());
    m_ui->Edit210->setText(m_ui->Edit44->text());
    m_ui->DBEdit42->setText(m_shownDoctor->councilNumber);
    m_ui->DBEdit43->setText(m_shownDoctor->optionalCode);
    m_ui->DBEdit45->setText(m_shownDoctor->name);
    m_ui->DBEdit47->setText(m_shownDoctor->specialty);
    Edit211->setText(m_shownDoctor->specialtyCode);
    focus(Edit209->text().isEmpty() ? static_cast<QWidget *>(Button48) : Edit209);
}

void HeaderPart::Button48Click()
{
    QList<Specialty> list;
    try {
        list = specialties();
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    m_specialtyModel->clear();
    for (const Specialty &s : std::as_const(list)) {
        auto *item = new QStandardItem(s.description);
        item->setData(s.code, Qt::UserRole);
        m_specialtyModel->appendRow(item);
    }
    DBGrid8->horizontalHeader()->hide();
    DBGrid8->show();
    if (m_specialtyModel->rowCount() > 0)
        DBGrid8->setCurrentIndex(m_specialtyModel->index(0, 0));
    focus(DBGrid8);
}

void HeaderPart::takeSpecialty()
{
    DBGrid8->hide();
    const QModelIndex current = DBGrid8->currentIndex();
    if (!current.isValid())
        return;
    const QString code = current.data(Qt::UserRole).toString();
    const QString description = current.data().toString();
    DBEdit214->setText(code);
    m_ui->DBEdit47->setText(description);
    try {
        m_ui->Edit210->setText(groupOfSpecialty(code));
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    Edit209->setText(description);
    Edit211->setText(code);
}

void HeaderPart::closeNewDoctorFields()
{
    for (QWidget *w : {static_cast<QWidget *>(m_ui->DBEdit42), static_cast<QWidget *>(m_ui->DBEdit43),
                       static_cast<QWidget *>(m_ui->DBEdit45), static_cast<QWidget *>(m_ui->Edit210),
                       static_cast<QWidget *>(Edit209), static_cast<QWidget *>(m_ui->DBEdit47),
                       static_cast<QWidget *>(Edit201)})
        w->hide();
    m_councilAqua = false;
    paint(m_ui->MaskEdit20, NormalColour);
}

void HeaderPart::saveDoctor()
{
    if (m_ui->DBEdit45->text().isEmpty()) {
        focus(m_ui->DBEdit45);
        return;
    }
    if (m_ui->MaskEdit20->text().isEmpty()) {
        focus(m_ui->MaskEdit20);
        return;
    }
    if (Edit209->text().isEmpty()) {
        focus(Button48);
        return;
    }
    Edit248->setText(m_ui->MaskEdit20->text());
    m_ui->Edit43->setText(m_ui->DBEdit45->text());
    m_ui->Edit44->setText(m_ui->Edit210->text());
    m_ui->Edit45->setText(Edit209->text());

    const bool editing = shown(Edit201);
    DoctorSave result;
    try {
        if (!editing) {
            result = registerDoctor({m_ui->MaskEdit20->text(), m_ui->DBEdit43->text(), m_ui->DBEdit45->text(),
                                     Edit211->text()});
        } else {
            if (!m_shownDoctor)
                return;
            // The specialty of a correction is found by its description.
            QString code = Edit211->text();
            if (const auto s = specialtyByDescription(Edit209->text()))
                code = s->code;
            result = correctDoctor(*m_shownDoctor, {Edit202->text(), Edit201->text(), m_ui->DBEdit45->text(), code});
        }
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }

    switch (result.outcome) {
    case DoctorSaveOutcome::Saved:
        break;
    case DoctorSaveOutcome::MissingName:
        focus(m_ui->DBEdit45);
        return;
    case DoctorSaveOutcome::MissingCouncilNumber:
        focus(editing ? static_cast<QWidget *>(Edit202) : m_ui->MaskEdit20);
        return;
    case DoctorSaveOutcome::MissingSpecialty:
        focus(Button48);
        return;
    case DoctorSaveOutcome::MissingGroup:
        return; // nothing saved, the fields stay as typed
    case DoctorSaveOutcome::RepeatedCouncilNumber:
        Form77()->showOver(m_w, true, [this] {
            if (shown(Edit202))
                focus(Edit202);
        });
        return;
    case DoctorSaveOutcome::RepeatedOptionalCode:
        Form78()->showOver(m_w, true, [this] {
            if (shown(Edit201))
                focus(Edit201);
        });
        return;
    }

    m_ui->DBEdit43->hide();
    m_ui->Button30->setEnabled(false);
    m_ui->Panel1->setEnabled(true);
    m_ui->Panel3->setEnabled(true);
    m_ui->MaskEdit20->show();
    if (editing) {
        Edit248->setText(result.doctor.councilNumber);
        m_ui->MaskEdit21->setText(result.doctor.optionalCode);
        Edit201->clear();
        m_ui->DBEdit42->setText(result.doctor.councilNumber);
    }
    closeNewDoctorFields();
    Edit202->hide();
    Button48->hide();
    m_ui->Button30->setEnabled(false);
    m_ui->MaskEdit20->setText(Edit248->text());
    m_shownDoctor = result.doctor;
    showDoctor(result.doctor);
    focus(shown(m_ui->Panel13) ? static_cast<QWidget *>(Edit194)
                               : (CheckBox5->isChecked() ? m_ui->Edit2 : m_ui->Edit7));
}

// --- doctor name search -----------------------------------------------------------------

void HeaderPart::Button49Click()
{
    Panel14->show();
    DBGrid10->show();
    focus(Edit216);
}

void HeaderPart::Edit216Change()
{
    if (m_quietNameSearch || !m_ui->Panel19->isEnabled())
        return;
    QList<Doctor> matches;
    try {
        matches = doctorsByName(Edit216->text());
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    if (matches.isEmpty())
        return; // the doctor fields keep their values
    m_nameMatches = matches;
    m_nameModel->removeRows(0, m_nameModel->rowCount());
    for (const Doctor &d : std::as_const(m_nameMatches))
        m_nameModel->appendRow({new QStandardItem(d.councilNumber), new QStandardItem(d.name),
                                new QStandardItem(d.optionalCode)});
    DBGrid10->setCurrentIndex(m_nameModel->index(0, 0));
    takePickedDoctor(0);
}

void HeaderPart::takePickedDoctor(int row)
{
    const std::optional<Doctor> d = pickedDoctor(m_nameMatches, row);
    if (!d)
        return;
    m_ui->MaskEdit20->setText(d->councilNumber);
    // The council number may be shared by an old duplicate row: the picked row is shown.
    showDoctor(*d);
    DBEdit278->setText(d->name);
    m_ui->Button30->setEnabled(true);
}

void HeaderPart::closeNameSearch()
{
    const QModelIndex current = DBGrid10->currentIndex();
    if (!Edit216->text().isEmpty() && current.isValid())
        takePickedDoctor(current.row());
    if (Edit216->text().isEmpty()) {
        m_ui->MaskEdit20->clear();
        focus(m_ui->MaskEdit20);
        Panel14->hide();
        DBGrid10->hide();
        return;
    }
    Panel14->hide();
    DBGrid10->hide();
    focus(m_ui->MaskEdit20);
}

void HeaderPart::DBGrid10Take()
{
    const QModelIndex current = DBGrid10->currentIndex();
    if (current.isValid() && current.row() < m_nameMatches.size()) {
        m_quietNameSearch = true;
        Edit216->setText(m_nameMatches.at(current.row()).name);
        m_quietNameSearch = false;
    }
    DBGrid10->hide(); // leaving the list now changes nothing more
    closeNameSearch();
}

// --- quick switch -----------------------------------------------------------------------

void HeaderPart::Edit214Enter()
{
    m_ui->Button73->update();
    if (m_ui->CheckBox19->isChecked())
        return; // correction mode keeps the working prescription

    m_ui->Edit44->clear();
    Edit261->clear();
    Edit325->clear();
    CheckBox13->setChecked(false);

    for (QWidget *w : {static_cast<QWidget *>(m_ui->Panel1), static_cast<QWidget *>(m_ui->Panel3),
                       static_cast<QWidget *>(m_ui->Panel4), static_cast<QWidget *>(m_ui->Panel18),
                       static_cast<QWidget *>(m_ui->Panel19), static_cast<QWidget *>(m_ui->Panel20)})
        w->setEnabled(false);
    m_ui->Panel2->setEnabled(true);
    m_ui->Button26->setEnabled(true);
    m_ui->Button3->hide();
    m_ui->Button6->hide();
    m_ui->Button4->setEnabled(false);
    m_ui->Button14->hide();

    for (QLineEdit *box : {
             m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7, m_ui->Edit43,
             m_ui->Edit44, m_ui->Edit45, m_ui->Edit254, m_ui->Edit255, m_ui->Edit256, m_ui->DBEdit1, m_ui->DBEdit2,
             m_ui->DBEdit3, m_ui->DBEdit4, m_ui->MaskEdit18, m_ui->MaskEdit19, m_ui->MaskEdit20, m_ui->MaskEdit21,
             m_ui->MaskEdit24, m_ui->MaskEdit25, m_ui->MaskEdit26, m_ui->MaskEdit27, m_ui->MaskEdit28, m_ui->Edit9,
             m_ui->Edit54, m_ui->Edit17, m_ui->Edit19, m_ui->Edit20, m_ui->Edit26, m_ui->Edit68, m_ui->Edit69,
             m_ui->Edit171, m_ui->Edit47, m_ui->Edit307, m_ui->Edit377, m_ui->DBEdit9, m_ui->DBEdit10,
             m_ui->DBEdit20, m_ui->DBEdit30, m_ui->MaskEdit1, m_ui->MaskEdit2, m_ui->MaskEdit6, m_ui->MaskEdit7,
             m_ui->MaskEdit12, m_ui->MaskEdit13, m_ui->Edit217, m_ui->Edit218, m_ui->Edit241, m_ui->Edit260,
             m_ui->DBEdit52, m_ui->MaskEdit3, m_ui->MaskEdit10})
        box->clear();

    for (QWidget *w : {static_cast<QWidget *>(Edit201), static_cast<QWidget *>(Edit202),
                       static_cast<QWidget *>(Button48), static_cast<QWidget *>(Edit209),
                       static_cast<QWidget *>(m_ui->Edit210), static_cast<QWidget *>(m_ui->DBEdit42),
                       static_cast<QWidget *>(m_ui->DBEdit43), static_cast<QWidget *>(m_ui->DBEdit45),
                       static_cast<QWidget *>(m_ui->DBEdit47), static_cast<QWidget *>(m_ui->Edit16),
                       static_cast<QWidget *>(m_ui->Edit22), static_cast<QWidget *>(m_ui->Edit25)})
        w->hide();
    m_shownDoctor.reset();

    try {
        startNewPrescription(m_ui->Edit8->text());
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    m_ui->Edit29->setText(QStringLiteral("0"));
    m_ui->Edit30->setText(QStringLiteral("0"));
    m_ui->Panel2->setFocusPolicy(Qt::TabFocus);
    m_ui->Button30->setEnabled(false);
    m_councilAqua = false;
    paint(m_ui->MaskEdit20, NormalColour);

    Label296->setText(QStringLiteral("."));
    Label196->setText(QStringLiteral("."));
    Label290->clear();
    paint(m_ui->Edit214, FocusColour);
    m_ui->Panel68->hide();
    m_ui->Panel71->hide();
    m_ui->Panel74->hide();
    paint(MaskEdit10, NormalColour);
    Label284->hide();
    m_w->setCurrentItem(0);
    m_ui->Button147->setEnabled(true);
    m_ui->Button126->setEnabled(true);
}

void HeaderPart::Edit214Change()
{
    const QString code = m_ui->Edit214->text();
    if (code.isEmpty())
        return;
    std::optional<PlanByCode> plan;
    try {
        plan = planByCode(code);
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    m_ui->Edit47->setText(plan ? plan->name : QString());
    Edit249->setText(plan ? plan->insurerCode : QString());
    Edit251->setText(plan ? plan->insurerNumber : QString());
    // The fee payer belongs to the plan just found.
    if (plan)
        Edit63->setText(plan->feePayer);
    m_ui->MaskEdit13->clear();
    Edit325->clear();
}

bool HeaderPart::Edit214Key(int key, const QString &text)
{
    const bool enter = key == Qt::Key_Return;
    const bool esc = key == Qt::Key_Escape;
    if (!enter && !esc) {
        if (insertFoldedDigit(m_ui->Edit214, text))
            return true;
        if (!text.isEmpty() && !quickSwitchKeyPasses(text.at(0)))
            return true; // dropped
    }

    const QString code = m_ui->Edit214->text();
    if (enter && (code == HealthInsuranceHandOffCode || code == SocialSecurityHandOffCode)) {
        QuickSwitch resolved;
        try {
            resolved = resolveQuickSwitch(code);
        } catch (const db::DbError &e) {
            tellDbError(e);
        }
        m_ui->Edit47->setText(OtcSaleType);
        if (resolved.plan && resolved.plan->name == OtcSaleType) {
            Edit249->setText(resolved.plan->insurerCode);
            Edit251->setText(resolved.plan->insurerNumber);
            Edit63->setText(resolved.plan->feePayer);
        }
        m_ui->Panel20->setEnabled(true);
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
        m_ui->Panel33->show();
        m_ui->Panel42->show();
        focus(CheckBox1->isChecked() ? m_ui->Edit9 : fullChainBox());
        // The e-prescription window of the insurer: whatever the window hooked runs.
        if (code == HealthInsuranceHandOffCode)
            m_w->Button126Click();
        else
            m_w->Button147Click();
    }

    const bool editMode = shown(m_ui->Button12);
    const bool named = !m_ui->Edit47->text().isEmpty();
    if (enter && code.isEmpty())
        focus(m_ui->Button22);
    else if (esc && named)
        focus(m_ui->Edit214);
    else if (enter && named)
        applySwitchedSaleType();
    else if (enter && !editMode)
        focus(m_ui->Edit214);

    m_ui->Button26->setEnabled(false);

    if (shown(m_ui->Panel73)) {
        // The hand-off summary brings the council number and the national code.
        m_ui->MaskEdit20->setText(Label288->text());
        m_ui->MaskEdit18->setText(Label286->text());
    }
    return enter || esc;
}

void HeaderPart::applySwitchedSaleType()
{
    const QString saleType = m_ui->Edit47->text();
    const bool editMode = shown(m_ui->Button12);
    const HeaderLayout layout = applySaleType(saleType, editMode, m_ui->CheckBox19->isChecked(), true);
    const HeaderSteps steps = headerSteps(saleType);

    if (layout.patientRowEnabled)
        m_ui->Panel20->setEnabled(true);
    if (layout.doctorRowEnabled)
        m_ui->Panel19->setEnabled(true);
    if (layout.serialRowEnabled)
        m_ui->Panel18->setEnabled(true);
    if (layout.stripsEnabled) {
        m_ui->Panel1->setEnabled(true);
        m_ui->Panel3->setEnabled(true);
    }
    if (layout.insuredButtonShown)
        Button31->show();
    m_ui->Panel33->setVisible(layout.serialCoverShown);
    m_ui->Panel42->setVisible(layout.doctorCoverShown);
    if (layout.serialAndPage == SerialAndPage::Zero) {
        m_ui->MaskEdit18->setText(QStringLiteral("0"));
        m_ui->MaskEdit19->setText(QStringLiteral("0"));
    } else if (layout.serialAndPage == SerialAndPage::Clear) {
        m_ui->MaskEdit18->clear();
        m_ui->MaskEdit19->clear();
    }

    // The last step that acts places the focus.
    QWidget *target = nullptr;
    if (steps.counterSale)
        target = CheckBox1->isChecked() ? m_ui->Edit9 : fullChainBox();
    if (steps.nonInsurer)
        target = CheckBox1->isChecked() ? static_cast<QWidget *>(m_ui->Edit9)
                                        : (shown(m_ui->Panel13) ? static_cast<QWidget *>(Edit194) : m_ui->Edit2);
    if (steps.insurer)
        target = CheckBox1->isChecked() ? static_cast<QWidget *>(m_ui->Edit9)
                                        : (Edit268->text() == QLatin1String("A") ? m_ui->MaskEdit19 : m_ui->MaskEdit18);
    focus(target);
}

void HeaderPart::Edit214Exit()
{
    paint(m_ui->Edit214, NormalColour);
    m_ui->DBGrid2->viewport()->update();
    m_w->Button73Click();
    Button72->click();
}

void HeaderPart::typeQuickSwitchCode(const QString &code)
{
    // Coming from another window, this one may not be active yet: the entry into the box
    // then runs here.
    const bool hadFocus = m_ui->Edit214->hasFocus();
    focus(m_ui->Edit214);
    if (!hadFocus && !m_ui->Edit214->hasFocus())
        Edit214Enter();
    m_ui->Edit214->setText(code);
    Edit214Key(Qt::Key_Return, QString());
}

// --------------------------------------------------------------------------------------

void installHeaderPart(TForm29 *window)
{
    new HeaderPart(window);
}

} // namespace tarvan::dispensing
