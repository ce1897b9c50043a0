// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/triage_followup_window.h"

#include "clinic/masked_texts.h"
#include "clinic/shortened_texts.h"
#include "clinic/windows/triage_search_part.h"
#include "clinic/windows/pharmacy_header.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_triage_followup_window.h"

using namespace tarvan;
using namespace tarvan::clinic::triage;

namespace {

struct FlagBox {
    QCheckBox *Ui::TForm119::*box;
    const char *column;
};
// In the order of the flag columns.
const FlagBox FlagBoxes[] = {
    {&Ui::TForm119::CheckBox8, "HOSHYAR2"},
    {&Ui::TForm119::CheckBox7, "PASOKH.B.SDA2"},
    {&Ui::TForm119::CheckBox6, "PASOKH.B.DARD2"},
    {&Ui::TForm119::CheckBox5, "PASOKH.B.TAHRIKAT2"},
    {&Ui::TForm119::CheckBox12, "ALAYM.VIRAL3"},
    {&Ui::TForm119::CheckBox11, "PNOMONI3"},
    {&Ui::TForm119::CheckBox10, "ALAYM.V.NESHANEHY3"},
    {&Ui::TForm119::CheckBox16, "TAGHER.DAR.SATH4"},
    {&Ui::TForm119::CheckBox14, "FALAJ4"},
    {&Ui::TForm119::CheckBox13, "ZAEF4"},
    {&Ui::TForm119::CheckBox15, "TASHANOJ4"},
    {&Ui::TForm119::CheckBox20, "NADARAD5"},
    {&Ui::TForm119::CheckBox19, "KHAFEF5"},
    {&Ui::TForm119::CheckBox17, "DEHEDRASIUN5"},
    {&Ui::TForm119::CheckBox18, "SHOK5"},
    {&Ui::TForm119::CheckBox21, "NADARAD6"},
    {&Ui::TForm119::CheckBox23, "TAB.RAJEA6"},
    {&Ui::TForm119::CheckBox22, "TAB.DAEMI6"},
    {&Ui::TForm119::CheckBox25, "NADARAM7"},
    {&Ui::TForm119::CheckBox26, "DARAD7"},
    {&Ui::TForm119::CheckBox30, "OFONAT.VERAL8"},
    {&Ui::TForm119::CheckBox29, "NEMIBASHAD8"},
    {&Ui::TForm119::CheckBox31, "TAHD.DARMAN8"},
    {&Ui::TForm119::CheckBox38, "ARJA10"},
    {&Ui::TForm119::CheckBox37, "MORAGHBAT10"},
    {&Ui::TForm119::CheckBox1, "AMOZSH10"},
    {&Ui::TForm119::CheckBox39, "MOAREFI.NAME10"},
    {&Ui::TForm119::CheckBox40, "TAJVEZ.DARO10"},
};

// A text box of the findings: a line box or a free-text combo box.
struct TextBox {
    QLineEdit *Ui::TForm119::*edit;
    QComboBox *Ui::TForm119::*combo;
    const char *column;
};
const TextBox TextBoxes[] = {
    {nullptr, &Ui::TForm119::ComboBox1, "TAB"},
    {&Ui::TForm119::Edit5, nullptr, "TEDHD.TANAFOS1"},
    {nullptr, &Ui::TForm119::ComboBox2, "NOE.TANAFOS1"},
    {&Ui::TForm119::Edit8, nullptr, "TEDAD.ZARABAN.GHALB1"},
    {nullptr, &Ui::TForm119::ComboBox21, "NAMERISK.FACTOR7"},
    {&Ui::TForm119::Edit9, nullptr, "NAME1"},
    {&Ui::TForm119::Edit10, nullptr, "CEN1"},
    {nullptr, &Ui::TForm119::ComboBox7, "TAB1"},
    {nullptr, &Ui::TForm119::ComboBox6, "SORFE1"},
    {nullptr, &Ui::TForm119::ComboBox5, "SOZESH1"},
    {nullptr, &Ui::TForm119::ComboBox4, "ASHAL1"},
    {nullptr, &Ui::TForm119::ComboBox3, "MASHKOK1"},
    {nullptr, &Ui::TForm119::ComboBox18, "RISKFACTOR1"},
    {&Ui::TForm119::Edit11, nullptr, "ZAMAN.SHOROE.BEMARI1"},
    {&Ui::TForm119::Edit14, nullptr, "NAME2"},
    {&Ui::TForm119::Edit15, nullptr, "CEN2"},
    {nullptr, &Ui::TForm119::ComboBox16, "TAB2"},
    {nullptr, &Ui::TForm119::ComboBox14, "SORFE2"},
    {nullptr, &Ui::TForm119::ComboBox12, "SOZESH2"},
    {nullptr, &Ui::TForm119::ComboBox10, "ASHAL2"},
    {nullptr, &Ui::TForm119::ComboBox8, "MASHKOK2"},
    {nullptr, &Ui::TForm119::ComboBox19, "RISKFACTOR2"},
    {&Ui::TForm119::Edit12, nullptr, "ZAMAN.SHOROE.BEMARI2"},
    {&Ui::TForm119::Edit16, nullptr, "NAME3"},
    {&Ui::TForm119::Edit20, nullptr, "CEN3"},
    {nullptr, &Ui::TForm119::ComboBox17, "TAB3"},
    {nullptr, &Ui::TForm119::ComboBox15, "SORFE3"},
    {nullptr, &Ui::TForm119::ComboBox13, "SOZESH3"},
    {nullptr, &Ui::TForm119::ComboBox11, "ASHAL3"},
    {nullptr, &Ui::TForm119::ComboBox9, "MASHKOK3"},
    {nullptr, &Ui::TForm119::ComboBox20, "RISKFACTOR3"},
    {&Ui::TForm119::Edit13, nullptr, "ZAMAN.SHOROE.BEMARI3"},
};

} // namespace

TForm119::TForm119(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm119>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm119"));
    // No border icons: "بازگشت" is the way out. A plain window, so that the window manager
    // maximises it (a tool window keeps the size it was made with).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_ui->MaskEdit1->setInputMask(QStringLiteral("9999/99/99"));
    m_ui->MaskEdit2->setInputMask(QStringLiteral("99:99"));
    for (const TextBox &t : TextBoxes)
        if (t.combo)
            (m_ui.get()->*t.combo)->setCurrentIndex(-1);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm119::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm119::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm119::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm119::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm119::Button5Click);
    windows::leaveOnEscape(this, [this] { Button1Click(); });
}

TForm119::~TForm119() = default;

void TForm119::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm119::FormShow()
{
    if (!maySaveFollowUps(Session::instance().jobCode()))
        enableSaves(false, false);
}

void TForm119::enableSaves(bool newOne, bool changes)
{
    // Users who may not save follow-ups never get either button.
    const bool allowed = maySaveFollowUps(Session::instance().jobCode());
    m_ui->Button2->setEnabled(allowed && newOne);
    m_ui->Button3->setEnabled(allowed && changes);
}

void TForm119::openFromCall(const FollowUpCall &call)
{
    m_call = call;
    m_stored.reset();
    showMaximized();
    windows::bringToFront(this);
    m_ui->Button3->setEnabled(false);
    m_ui->Edit19->setText(call.patient);
    m_ui->Edit17->setText(call.doctor);
    m_ui->MaskEdit1->setFocus();
    if (call.action == QLatin1String("-"))
        return;
    std::optional<QSqlRecord> found;
    if (!tellingErrors([&] { found = findFollowUp(call.callNumber, call.followUpNumber); }) || !found)
        return;
    m_stored = found;
    enableSaves(false, true);
    fill(*found);
}

void TForm119::fill(const QSqlRecord &row)
{
    const FollowUpBoxes stored = boxesOfFollowUp(row);
    m_ui->MaskEdit1->setText(stored.visitDate);
    m_ui->Edit17->setText(stored.doctor);
    m_ui->MaskEdit2->setText(stored.visitTime);
    for (const TextBox &t : TextBoxes) {
        const QString text = stored.texts.value(QLatin1String(t.column));
        if (t.edit)
            (m_ui.get()->*t.edit)->setText(text);
        else
            (m_ui.get()->*t.combo)->setEditText(text);
    }
    m_ui->Memo1->setPlainText(stored.texts.value(OtherDrugsColumn));
    for (const FlagBox &f : FlagBoxes)
        (m_ui.get()->*f.box)->setChecked(stored.ticked.contains(QLatin1String(f.column)));
}

FollowUpBoxes TForm119::boxes() const
{
    FollowUpBoxes b;
    b.patient = m_ui->Edit19->text();
    b.doctor = m_ui->Edit17->text();
    b.visitDate = m_ui->MaskEdit1->displayText();
    b.visitTime = m_ui->MaskEdit2->displayText();
    for (const TextBox &t : TextBoxes)
        b.texts.insert(QLatin1String(t.column),
                       t.edit ? (m_ui.get()->*t.edit)->text() : (m_ui.get()->*t.combo)->currentText());
    b.texts.insert(OtherDrugsColumn, m_ui->Memo1->toPlainText());
    for (const FlagBox &f : FlagBoxes)
        if ((m_ui.get()->*f.box)->isChecked())
            b.ticked.insert(QLatin1String(f.column));
    return b;
}

bool TForm119::refused(FollowUpRefusal refusal)
{
    if (refusal == FollowUpRefusal::None)
        return false;
    Messages::tell(followUpRefusalMessage(refusal), Messages::Icon::Warning);
    switch (refusal) {
    case FollowUpRefusal::Patient:
        m_ui->Edit19->setFocus();
        break;
    case FollowUpRefusal::VisitDate:
        m_ui->MaskEdit1->setFocus();
        break;
    case FollowUpRefusal::VisitTime:
        m_ui->MaskEdit2->setFocus();
        break;
    default:
        break;
    }
    return true;
}

void TForm119::finishSave(const FollowUpSave &saved)
{
    QString told = followUpSavedMessage(m_call.callNumber, m_call.followUpNumber);
    if (const QString cut = tarvan::clinic::shortenedMessage(saved.shortened); !cut.isEmpty())
        told += QLatin1Char('\n') + cut;
    Button4Click();
    Button1Click();
    // Said back at the triage window, once the keyboard is there again.
    tarvan::clinic::links().tellAtTriage(told, saved.shortened.isEmpty() ? Messages::Icon::Information : Messages::Icon::Warning);
}

void TForm119::Button2Click()
{
    FollowUpSave saved;
    if (!tellingErrors([&] {
            saved = saveNewFollowUp(m_call.key, m_call.callNumber, m_call.followUpNumber, boxes(),
                                    Session::instance().jobCode(), Session::instance().persianDate());
        }))
        return;
    if (refused(saved.refused))
        return;
    tarvan::clinic::links().refreshTriageCall();
    finishSave(saved);
}

void TForm119::Button3Click()
{
    if (!m_stored)
        return;
    FollowUpSave saved;
    if (!tellingErrors([&] {
            saved = saveFollowUpChanges(m_stored->value(QStringLiteral("PRIMAR")).toLongLong(), boxes(),
                                        Session::instance().jobCode(), Session::instance().persianDate());
        }))
        return;
    if (refused(saved.refused))
        return;
    finishSave(saved);
}

void TForm119::Button4Click()
{
    m_ui->MaskEdit1->clear();
    m_ui->MaskEdit2->clear();
    for (const TextBox &t : TextBoxes) {
        if (t.edit)
            (m_ui.get()->*t.edit)->clear();
        else
            (m_ui.get()->*t.combo)->setEditText(QString());
    }
    m_ui->Memo1->clear();
    for (const FlagBox &f : FlagBoxes)
        (m_ui.get()->*f.box)->setChecked(false);
}

void TForm119::Button1Click()
{
    Button4Click();
    enableSaves(true, true);
    hide();
    tarvan::clinic::links().backToTriage();
}

void TForm119::Button5Click()
{
    // The follow-up as stored: what the opening found, without the changes not saved yet.
    reporting::ReportRequest request;
    request.caller = QStringLiteral("TForm119");
    request.selector = QStringLiteral("Button5");
    reporting::ReportData data;
    if (m_stored) {
        std::optional<QSqlRecord> now;
        if (!tellingErrors([&] { now = followUpByKey(m_stored->value(QStringLiteral("PRIMAR")).toLongLong()); }))
            return;
        if (now)
            data.rows = {followUpReportRow(*now)};
    }
    tarvan::clinic::addPharmacyHeader(data);
    tarvan::clinic::links().showTriageReport(request, data);
}

TForm119 *Form119()
{
    return windows::single<TForm119>();
}
