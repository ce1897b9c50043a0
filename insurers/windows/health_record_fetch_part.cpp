// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_fetch_part.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "insurers/health_record_fetch.h"
#include "insurers/windows/health_record_head_panel.h"
#include "insurers/windows/health_record_received_panel.h"
#include "insurers/windows/health_record_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_health_record_head_panel.h"
#include "ui_health_record_received_panel.h"
#include "ui_health_record_window.h"

#include <QHeaderView>
#include <QTextDocument>

using namespace tarvan;
using namespace tarvan::health;

namespace {

// A coded value's boxes in the order the panel lists them: code, code list, display text.
void fillCodedBoxes(const CodedTexts &c, QLineEdit *code, QLineEdit *terminology, QLineEdit *value)
{
    code->setText(c.code);
    terminology->setText(c.terminology);
    value->setText(c.value);
}

void setIdentifier(const IdentifierTexts &i, QLineEdit *assigner, QLineEdit *id, QLineEdit *issuer, QLineEdit *type)
{
    assigner->setText(i.assigner);
    id->setText(i.id);
    issuer->setText(i.issuer);
    type->setText(i.type);
}

struct DoctorBoxes {
    QLineEdit *firstName, *lastName, *fullName;
    QLineEdit *assigner, *id, *issuer, *type;
    QLineEdit *roleCode, *roleTerminology, *roleValue;
    QLineEdit *specialtyCode, *specialtyTerminology, *specialtyValue;
};

void setDoctor(const DoctorTexts &d, const DoctorBoxes &b)
{
    b.firstName->setText(d.firstName);
    b.lastName->setText(d.lastName);
    b.fullName->setText(d.fullName);
    setIdentifier(d.identifier, b.assigner, b.id, b.issuer, b.type);
    fillCodedBoxes(d.role, b.roleCode, b.roleTerminology, b.roleValue);
    fillCodedBoxes(d.specialty, b.specialtyCode, b.specialtyTerminology, b.specialtyValue);
}

} // namespace

HealthRecordFetchPart::HealthRecordFetchPart(TForm143 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_items(new PrescribedItemsModel(this))
{
    // The drop-down shows the issuers' names; the library is asked with their codes.
    const QStringList issuers = healthIdentifierIssuers();
    for (int i = 0; i < issuers.size() && i < m_ui->ComboBox1->count(); ++i)
        m_ui->ComboBox1->setItemData(i, issuers.at(i));
    m_ui->DBGrid2->setModel(m_items);
    m_ui->DBGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The ingredient lines are Persian sentences with Latin values: read right to left.
    QTextOption rightToLeft = m_ui->Memo5->document()->defaultTextOption();
    rightToLeft.setTextDirection(Qt::RightToLeft);
    rightToLeft.setAlignment(Qt::AlignRight);
    m_ui->Memo5->document()->setDefaultTextOption(rightToLeft);
    connect(m_ui->Button10, &QPushButton::clicked, this, &HealthRecordFetchPart::Button10Click);
    connect(m_ui->Panel8->ui()->Button52, &QPushButton::clicked, this, &HealthRecordFetchPart::Button52Click);
}

void HealthRecordFetchPart::reloadList()
{
    tellingErrors([&] { m_items->load(m_ui->Edit29->text()); });
}

void HealthRecordFetchPart::Button10Click()
{
    const FetchAnswer a = fetchPrescription(*healthRecordLibrary(), m_ui->ComboBox1->currentData().toString(),
                                            foldInput(m_ui->Edit22->text()), m_ui->Edit29->text());
    if (!a.ok) {
        Messages::tell(a.message, Messages::Icon::Warning);
        return;
    }
    showReceived(*a.received);
    reloadList();
    m_ui->Memo5->clear();
    for (const QString &line : a.ingredientLines)
        m_ui->Memo5->appendPlainText(line);
    Button52Click();
    m_window->setPanelShown(m_ui->Panel7, true);
    // The ingredient lines last, so that the side area scrolls to them (the head follows).
    if (a.hasIngredients)
        m_window->setPanelShown(m_ui->Panel12, true);
}

void HealthRecordFetchPart::showReceived(const ReceivedPrescription &r)
{
    Ui::HealthRecordReceivedPanel *p = m_ui->Panel8->ui();
    p->Edit23->setText(r.firstName);
    p->Edit24->setText(r.lastName);
    p->Edit25->setText(r.fatherName);
    p->Edit26->setText(r.fatherFamilyName);
    p->Edit100->setText(r.nationalCode);
    p->Edit118->setText(r.insuredNumber);
    p->Edit124->setText(r.insuranceExpiry);
    fillCodedBoxes(r.insurer, p->Edit127, p->Edit128, p->Edit125);
    fillCodedBoxes(r.insuranceBox, p->Edit129, p->Edit130, p->Edit126);
    p->Edit131->setText(r.bookletSerial);
    p->Edit132->setText(r.insuranceShareUnit);
    setIdentifier(r.shebad, p->Edit133, p->Edit134, p->Edit135, p->Edit136);
    p->Edit117->setText(r.birthDate);
    p->Edit33->setText(r.birthTime);
    p->Edit92->setText(r.birthCertificateNumber);
    p->Edit30->setText(r.mobile);
    p->Edit34->setText(r.landline);
    fillCodedBoxes(r.gender, p->Edit138, p->Edit137, p->Edit27);
    p->Edit31->setText(r.motherName);
    p->Edit32->setText(r.motherFamilyName);
    p->Edit37->setText(r.postalCode);
    for (QLineEdit *box : {p->Edit112, p->Edit139, p->Edit140})
        box->setText(r.placeOfLiving);
    p->Edit48->setText(r.admissionDate);
    p->Edit119->setText(r.admissionTime);
    fillCodedBoxes(r.admissionType, p->Edit142, p->Edit141, p->Edit49);
    p->Memo4->setPlainText(r.address);
    fillCodedBoxes(r.maritalStatus, p->Edit144, p->Edit143, p->Edit120);
    fillCodedBoxes(r.religion, p->Edit146, p->Edit145, p->Edit121);
    fillCodedBoxes(r.job, p->Edit148, p->Edit147, p->Edit122);
    fillCodedBoxes(r.educationLevel, p->Edit150, p->Edit149, p->Edit123);
    fillCodedBoxes(r.nationality, p->Edit152, p->Edit151, p->Edit50);
    p->Edit218->setText(r.prescriptionExpiry);
    p->Edit222->setText(r.prescriptionDate);
    p->Edit223->setText(r.prescriptionTime);
    p->Edit224->setText(r.repetitions);
    p->Edit38->setText(r.medicalFileNumber);
    p->Edit43->setText(r.visitReason);
    p->Edit44->setText(r.organisationName);
    setDoctor(r.attending, {p->Edit39, p->Edit45, p->Edit156, p->Edit153, p->Edit97, p->Edit154, p->Edit155,
                            p->Edit161, p->Edit162, p->Edit159, p->Edit158, p->Edit157, p->Edit98});
    setDoctor(r.admitting, {p->Edit164, p->Edit168, p->Edit172, p->Edit165, p->Edit163, p->Edit166, p->Edit167,
                            p->Edit174, p->Edit175, p->Edit173, p->Edit171, p->Edit170, p->Edit169});
    setDoctor(r.referring, {p->Edit179, p->Edit180, p->Edit184, p->Edit176, p->Edit160, p->Edit177, p->Edit178,
                            p->Edit42, p->Edit185, p->Edit41, p->Edit183, p->Edit182, p->Edit181});
}

void HealthRecordFetchPart::Button52Click()
{
    const Ui::HealthRecordReceivedPanel *r = m_ui->Panel8->ui();
    Ui::HealthRecordHeadPanel *h = m_ui->Panel7->ui();
    // Received box, then the head box it goes into, in the order they are copied.
    const std::pair<const QLineEdit *, QLineEdit *> copies[] = {
        {r->Edit23, h->Edit52},   {r->Edit24, h->Edit53},   {r->Edit25, h->Edit54},   {r->Edit26, h->Edit55},
        {r->Edit100, h->Edit59},  {r->Edit92, h->Edit93},   {r->Edit117, h->Edit56},  {r->Edit27, h->Edit57},
        {r->Edit138, h->Edit65},  {r->Edit137, h->Edit35},  {r->Edit50, h->Edit60},   {r->Edit152, h->Edit89},
        {r->Edit151, h->Edit40},  {r->Edit118, h->Edit61},  {r->Edit30, h->Edit80},   {r->Edit34, h->Edit81},
        {r->Edit124, h->Edit62},  {r->Edit125, h->Edit63},  {r->Edit127, h->Edit67},  {r->Edit128, h->Edit46},
        {r->Edit126, h->Edit64},  {r->Edit129, h->Edit68},  {r->Edit130, h->Edit186}, {r->Edit49, h->Edit69},
        {r->Edit142, h->Edit70},  {r->Edit141, h->Edit187}, {r->Edit38, h->Edit79},   {r->Edit39, h->Edit82},
        {r->Edit45, h->Edit83},   {r->Edit97, h->Edit84},   {r->Edit153, h->Edit188}, {r->Edit154, h->Edit189},
        {r->Edit155, h->Edit190}, {r->Edit98, h->Edit191},  {r->Edit157, h->Edit192}, {r->Edit158, h->Edit193},
        {r->Edit120, h->Edit71},  {r->Edit144, h->Edit72},  {r->Edit143, h->Edit194}, {r->Edit121, h->Edit73},
        {r->Edit146, h->Edit74},  {r->Edit145, h->Edit196}, {r->Edit122, h->Edit77},  {r->Edit148, h->Edit78},
        {r->Edit147, h->Edit198}, {r->Edit123, h->Edit75},  {r->Edit150, h->Edit76},  {r->Edit149, h->Edit195},
        {r->Edit134, h->Edit197}, {r->Edit136, h->Edit199}, {r->Edit135, h->Edit200}, {r->Edit133, h->Edit201},
        {r->Edit37, h->Edit217},  {r->Edit48, h->Edit229},  {r->Edit119, h->Edit230}, {r->Edit218, h->Edit239},
        {r->Edit219, h->Edit243}, {r->Edit222, h->Edit240}, {r->Edit221, h->Edit244}, {r->Edit223, h->Edit241},
        {r->Edit224, h->Edit242}, {r->Edit220, h->Edit245}, {r->Edit44, h->Edit246},
    };
    for (const auto &[from, to] : copies)
        to->setText(from->text());
    h->Memo3->setPlainText(r->Memo4->toPlainText());
}
