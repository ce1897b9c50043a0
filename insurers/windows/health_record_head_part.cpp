// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_head_part.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "insurers/health_record_head.h"
#include "insurers/health_record_lookups.h"
#include "insurers/health_record_texts.h"
#include "insurers/health_record_work_rows.h"
#include "insurers/windows/health_record_dispensing_side.h"
#include "shell/windows/entry_keys.h"
#include "insurers/windows/health_record_head_panel.h"
#include "insurers/windows/health_record_window.h"
#include "insurers/windows/health_record_work_part.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_health_record_head_panel.h"
#include "ui_health_record_window.h"

#include <QKeyEvent>
#include <QTimer>

using namespace tarvan;
using namespace tarvan::health;

namespace {

// Lists that fill head boxes: code box, text box.
struct HeadList {
    const char *name;
    QLineEdit *Ui::HealthRecordHeadPanel::*code;
    QLineEdit *Ui::HealthRecordHeadPanel::*text;
};
using H = Ui::HealthRecordHeadPanel;
const HeadList HeadLists[] = {
    {"IRX-thritaEHR-gender", &H::Edit65, &H::Edit57},
    {"IRX-thritaEHR-insurer", &H::Edit67, &H::Edit63},
    {"IRX-thritaEHR-insuranceBox", &H::Edit68, &H::Edit64},
    {"IRX-thritaEHR-admissionType", &H::Edit70, &H::Edit69},
    {"IRX-thritaEHR-maritalStatus", &H::Edit72, &H::Edit71},
    {"IRX-SNOMEDCT_Religion", &H::Edit74, &H::Edit73},
    {"IRX-thritaEHR-educationLevel", &H::Edit76, &H::Edit75},
    {"IRX-thritaEHR-Job", &H::Edit78, &H::Edit77},
    {"IRX-ISO_3166-1", &H::Edit89, &H::Edit60},
};

// Lists that edit the current work row: code column, text column.
struct RowList {
    const char *name, *codeColumn, *textColumn;
};
const RowList RowLists[] = {
    {"IRX-SNOMED_Frequency", "NAMEBEMAR", "NAMEKHANEVADGITAMAS"},
    {"IRX-SNOMED_Route", "SAATTAMAS", "NESBAT"},
    {"IRX-SNOMEDCT_DrugShape", "NAMETAMAS", "TRYAJ"},
};

} // namespace

HealthRecordHeadPart::HealthRecordHeadPart(TForm143 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_head(window->ui()->Panel7->ui()),
      m_codes(new CodeListModel(this)), m_heads(new ArchivedHeadsModel(this)), m_lines(new ArchivedLinesModel(this))
{
    m_ui->DBGrid4->setModel(m_codes);
    m_ui->DBGrid5->setModel(m_heads);
    m_ui->DBGrid6->setModel(m_lines);
    for (QAbstractItemView *grid : {static_cast<QAbstractItemView *>(m_ui->DBGrid4),
                                    static_cast<QAbstractItemView *>(m_ui->DBGrid5),
                                    static_cast<QAbstractItemView *>(m_ui->DBGrid6)}) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    m_ui->Edit66->setReadOnly(true);

    const std::pair<QAbstractButton *, void (HealthRecordHeadPart::*)()> buttons[] = {
        {m_ui->Button35, &HealthRecordHeadPart::Button35Click}, {m_ui->Button36, &HealthRecordHeadPart::Button36Click},
        {m_ui->Button61, &HealthRecordHeadPart::Button61Click}, {m_head->Button54, &HealthRecordHeadPart::Button54Click},
        {m_head->Button56, &HealthRecordHeadPart::Button56Click}, {m_head->Button59, &HealthRecordHeadPart::Button59Click},
        {m_head->Button51, &HealthRecordHeadPart::Button51Click}, {m_head->Button60, &HealthRecordHeadPart::Button60Click},
        {m_ui->Button55, &HealthRecordHeadPart::Button55Click}, {m_ui->Button47, &HealthRecordHeadPart::Button47Click},
        {m_ui->Button49, &HealthRecordHeadPart::Button49Click}, {m_ui->Button50, &HealthRecordHeadPart::Button50Click},
        {m_head->Button62, &HealthRecordHeadPart::Button62Click}, {m_head->Button63, &HealthRecordHeadPart::Button63Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, handler);

    // The code-list buttons, each opening its list.
    const std::pair<QAbstractButton *, const char *> lists[] = {
        {m_ui->Button21, "IRX-SNOMED_Frequency"},   {m_ui->Button22, "IRX-SNOMED_Route"},
        {m_ui->Button23, "IRX-SNOMEDCT_DrugShape"}, {m_ui->Button24, "IRX-SNOMEDCT_Religion"},
        {m_ui->Button25, "IRX-thritaEHR-admissionType"}, {m_ui->Button26, "IRX-thritaEHR-birthDateAccuracy"},
        {m_ui->Button27, "IRX-thritaEHR-educationLevel"}, {m_ui->Button28, "IRX-thritaEHR-gender"},
        {m_ui->Button29, "IRX-thritaEHR-insuranceBox"}, {m_ui->Button30, "IRX-thritaEHR-insurer"},
        {m_ui->Button31, "IRX-thritaEHR-Job"},      {m_ui->Button32, "IRX-thritaEHR-maritalStatus"},
        {m_ui->Button41, "IRX-ISO_3166-1"},
    };
    for (const auto &[button, name] : lists)
        connect(button, &QAbstractButton::clicked, this, [this, list = QLatin1String(name)] { openCodeList(list); });

    // Panel moves.
    connect(m_head->Button20, &QAbstractButton::clicked, this, [this] { m_window->setPanelShown(m_ui->Panel6, true); });
    connect(m_ui->Button33, &QAbstractButton::clicked, this, [this] {
        m_window->setPanelShown(m_ui->Panel6, false);
        m_ui->Edit66->clear();
        m_codes->close();
    });
    connect(m_head->Button19, &QAbstractButton::clicked, this, [this] {
        m_window->setPanelShown(m_ui->Panel11, true);
        Edit113Change();
    });
    connect(m_ui->Button42, &QAbstractButton::clicked, this, [this] { m_window->setPanelShown(m_ui->Panel11, false); });
    connect(m_head->Button44, &QAbstractButton::clicked, this, [this] { m_window->setPanelShown(m_ui->Panel10, true); });
    connect(m_ui->Button45, &QAbstractButton::clicked, this, [this] { m_window->setPanelShown(m_ui->Panel10, false); });

    connect(m_head->Edit57, &QLineEdit::textChanged, this, &HealthRecordHeadPart::Edit57Change);
    connect(m_ui->Edit113, &QLineEdit::textChanged, this, &HealthRecordHeadPart::Edit113Change);
    connect(m_ui->DBGrid4, &QAbstractItemView::doubleClicked, this, &HealthRecordHeadPart::applyCodeListRow);
    m_ui->DBGrid4->installEventFilter(this);
    connect(m_heads, &QAbstractItemModel::modelReset, this, &HealthRecordHeadPart::showArchivedLines);
    connect(m_ui->DBGrid5->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HealthRecordHeadPart::showArchivedLines);
}

bool HealthRecordHeadPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->DBGrid4 && windows::isEnterPress(event)) {
        applyCodeListRow();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void HealthRecordHeadPart::Button35Click()
{
    m_head->Edit52->setText(m_ui->Edit3->text());
    m_head->Edit53->setText(m_ui->Edit4->text());
    m_head->Edit54->setText(m_ui->Edit5->text());
    m_head->Edit55->setText(m_ui->Edit4->text());
    m_head->Edit57->setText(m_ui->Edit9->text());
    m_head->Edit59->setText(m_ui->Edit7->text());
    m_head->Edit56->setText(m_ui->Edit6->text());
}

void HealthRecordHeadPart::Button36Click()
{
    const std::pair<QLineEdit *, QLineEdit *> copies[] = {
        {m_ui->Edit10, m_head->Edit52},  {m_ui->Edit11, m_head->Edit53},  {m_ui->Edit12, m_head->Edit61},
        {m_ui->Edit13, m_head->Edit62},  {m_ui->Edit14, m_head->Edit56},  {m_ui->Edit15, m_head->Edit63},
        {m_ui->Edit215, m_head->Edit46}, {m_ui->Edit216, m_head->Edit67}, {m_ui->Edit209, m_head->Edit64},
        {m_ui->Edit210, m_head->Edit187}, {m_ui->Edit211, m_head->Edit68}, {m_ui->Edit205, m_head->Edit71},
        {m_ui->Edit206, m_head->Edit194}, {m_ui->Edit207, m_head->Edit72}, {m_ui->Edit212, m_head->Edit57},
        {m_ui->Edit214, m_head->Edit65}, {m_ui->Edit16, m_head->Edit59},  {m_ui->Edit208, m_head->Edit217},
    };
    for (const auto &[from, to] : copies)
        to->setText(from->text());
}

void HealthRecordHeadPart::Edit57Change()
{
    if (const auto code = genderCode(m_head->Edit57->text()))
        m_head->Edit65->setText(*code);
}

void HealthRecordHeadPart::openCodeList(const QString &name)
{
    bool opened = false;
    if (!tellingErrors([&] { opened = m_codes->open(name); }) || !opened)
        return;
    m_ui->Edit66->setText(name);
    m_window->setPanelShown(m_ui->Panel6, true);
    if (m_codes->rowCount() > 0)
        m_ui->DBGrid4->setCurrentIndex(m_codes->index(0, 0));
    m_ui->DBGrid4->setFocus(Qt::OtherFocusReason);
}

void HealthRecordHeadPart::Button61Click()
{
    if (!m_codes->listName().isEmpty())
        openCodeList(m_codes->listName());
}

void HealthRecordHeadPart::applyCodeListRow()
{
    const auto entry = m_codes->entryAt(m_ui->DBGrid4->currentIndex().row());
    if (!entry)
        return;
    const QString list = m_codes->listName();
    for (const HeadList &l : HeadLists)
        if (list == QLatin1String(l.name)) {
            (m_head->*(l.code))->setText(entry->code);
            (m_head->*(l.text))->setText(entry->text);
            return;
        }
    for (const RowList &l : RowLists)
        if (list == QLatin1String(l.name)) {
            HealthRecordWorkPart *work = m_window->workPart();
            const WorkRow *row = work->rows()->rowAt(m_ui->DBGrid1->currentIndex().row());
            if (!row)
                return; // no work row: nothing to change
            tellingErrors([&] {
                setWorkRowCode(m_ui->Edit29->text(), row->PRIMAR, QLatin1String(l.codeColumn), entry->code,
                               QLatin1String(l.textColumn), entry->text);
            });
            const QModelIndex current = m_ui->DBGrid1->currentIndex();
            work->rows()->load(m_ui->Edit29->text());
            m_ui->DBGrid1->setCurrentIndex(current);
            return;
        }
}

void HealthRecordHeadPart::Button54Click() { m_head->Edit227->setText(Session::instance().clockText()); }

void HealthRecordHeadPart::Button56Click() { m_head->Edit91->setText(blankedDate(m_head->Edit91->text())); }

void HealthRecordHeadPart::Button59Click() { m_head->Edit202->setText(m_ui->Edit22->text()); }

QList<QLineEdit *> HealthRecordHeadPart::clearedByBoth() const
{
    const H *h = m_head;
    return {h->Edit52,  h->Edit53,  h->Edit54,  h->Edit55,  h->Edit93,  h->Edit56,  h->Edit57,  h->Edit65,
            h->Edit35,  h->Edit59,  h->Edit60,  h->Edit89,  h->Edit40,  h->Edit61,  h->Edit63,  h->Edit67,
            h->Edit46,  h->Edit64,  h->Edit68,  h->Edit186, h->Edit69,  h->Edit70,  h->Edit187, h->Edit62,
            h->Edit84,  h->Edit188, h->Edit189, h->Edit190, h->Edit82,  h->Edit83,  h->Edit191, h->Edit192,
            h->Edit193, h->Edit79,  h->Edit80,  h->Edit81,  h->Edit197, h->Edit199, h->Edit200, h->Edit201,
            h->Edit71,  h->Edit72,  h->Edit194, h->Edit73,  h->Edit74,  h->Edit196, h->Edit75,  h->Edit76,
            h->Edit195, h->Edit77,  h->Edit78,  h->Edit198, h->Edit85,  h->Edit86,  h->Edit87,  h->Edit94,
            h->Edit95,  h->Edit96,  h->Edit90,  h->Edit99,  h->Edit91};
}

void HealthRecordHeadPart::Button51Click()
{
    for (QLineEdit *box : clearedByBoth())
        box->clear();
    m_head->Memo3->clear();
    for (QLineEdit *box : {m_head->Edit58, m_head->Edit110, m_head->Edit111})
        box->clear();
}

void HealthRecordHeadPart::Button60Click()
{
    for (QLineEdit *box : clearedByBoth())
        box->clear();
    m_head->Memo3->clear();
    const H *h = m_head;
    for (QLineEdit *box : {h->Edit217, h->Edit229, h->Edit230, h->Edit239, h->Edit243, h->Edit240, h->Edit244,
                           h->Edit241, h->Edit242, h->Edit245, h->Edit246, h->Edit228, h->Edit227, h->Edit202})
        box->clear();
}

void HealthRecordHeadPart::Button55Click()
{
    const Answered a = doctorInfo(*healthRecordLibrary(), foldDigits(m_ui->Edit237->text()));
    if (!a.message.isEmpty())
        Messages::tell(a.message, a.ok ? Messages::Icon::Information : Messages::Icon::Warning);
}

QList<std::pair<QString, QLineEdit *>> HealthRecordHeadPart::archiveBoxes() const
{
    const H *h = m_head;
    const std::pair<const char *, QLineEdit *> boxes[] = {
        {"NAME", h->Edit52},           {"NAMEKHANEVADGH", h->Edit53},  {"NAMEFATHER", h->Edit54},
        {"NAMEKHANEVADGHFATHER", h->Edit55}, {"SHENASNAME", h->Edit93}, {"TAVALOD", h->Edit56},
        {"GESYAT", h->Edit57},         {"GESYAT1", h->Edit65},         {"CODMILE", h->Edit59},
        {"MILYAT", h->Edit60},         {"MILYAT1", h->Edit89},         {"SHOMAREBEMH", h->Edit61},
        {"BEMEGAR", h->Edit63},        {"BEMEGAR1", h->Edit67},        {"BEMEGARS", h->Edit64},
        {"BEMEGARS1", h->Edit68},      {"PAZIRESH", h->Edit69},        {"PAZIRESH1", h->Edit70},
        {"ENGHZA", h->Edit62},         {"PEZESHKNEZAM", h->Edit84},    {"NAMEPEZESHK", h->Edit82},
        {"NAMEPEZESHKKH", h->Edit83},  {"PARVANDEH", h->Edit79},       {"HAMRAH", h->Edit80},
        {"TELEFON", h->Edit81},        {"TAHOL", h->Edit71},           {"TAHOL1", h->Edit72},
        {"DEEN", h->Edit73},           {"DEEN1", h->Edit74},           {"TAHSIL", h->Edit75},
        {"TAHSIL1", h->Edit76},        {"SHOGL", h->Edit77},           {"SHOGL1", h->Edit78},
        {"NAMEFANI", h->Edit85},       {"NAMEKHFANI", h->Edit86},      {"CODFANI", h->Edit87},
        {"NAMENOS", h->Edit94},        {"NAMEKHNOS", h->Edit95},       {"CODNOS", h->Edit96},
        {"NAMEMATHER", h->Edit90},     {"NAMEKHMATHER", h->Edit99},    {"CompositionUID", h->Edit58},
        {"PatientUID", h->Edit110},    {"MessageUID", h->Edit111},     {"TAHVIL", h->Edit91},
        {"HID", m_ui->Edit22},
    };
    QList<std::pair<QString, QLineEdit *>> out;
    for (const auto &[column, box] : boxes)
        out.append({QLatin1String(column), box});
    return out;
}

void HealthRecordHeadPart::Button47Click()
{
    HeadTexts head;
    for (const auto &[column, box] : archiveBoxes())
        head.insert(column, box->text());
    head.insert(QStringLiteral("ADRES"), m_head->Memo3->toPlainText());
    tellingErrors([&] { archiveHead(head, m_ui->Edit29->text()); });
    Edit113Change();
}

void HealthRecordHeadPart::Button49Click()
{
    const auto headId = m_heads->headIdAt(m_ui->DBGrid5->currentIndex().row());
    if (!headId)
        return;
    tellingErrors([&] {
        const HeadTexts head = archivedHead(*headId);
        for (const auto &[column, box] : archiveBoxes())
            box->setText(head.value(column));
        m_head->Memo3->setPlainText(head.value(QStringLiteral("ADRES")));
        reviewArchivedLines(*headId, m_ui->Edit29->text());
    });
    // The rows are read again; the sums wait for R.
    tellingErrors([&] { m_window->workPart()->rows()->load(m_ui->Edit29->text()); });
}

void HealthRecordHeadPart::Button50Click() { Edit113Change(); }

void HealthRecordHeadPart::Edit113Change()
{
    tellingErrors([&] { m_heads->search(m_ui->Edit113->text(), m_ui->Edit114->text()); });
    // The head's key picks the lines; nobody reads it.
    m_ui->DBGrid5->setColumnHidden(4, true);
}

void HealthRecordHeadPart::showArchivedLines()
{
    if (m_heads->rowCount() > 0 && !m_ui->DBGrid5->currentIndex().isValid()) {
        m_ui->DBGrid5->setCurrentIndex(m_heads->index(0, 0));
        return;
    }
    tellingErrors([&] { m_lines->show(m_heads->headIdAt(m_ui->DBGrid5->currentIndex().row())); });
}

void HealthRecordHeadPart::Button62Click()
{
    insurers::HealthRecordDispensingSide *side = insurers::healthRecordDispensingSide();
    if (!side)
        return;
    side->focusQuickCode();
    // Each code goes in after this handler has returned, as typed input would: the insured
    // number is already in place when the dispensing window reads it.
    for (const QString &code : quickCodes(m_head->Edit67->text(), m_head->Edit68->text()))
        QTimer::singleShot(0, m_window, [code] {
            if (insurers::HealthRecordDispensingSide *s = insurers::healthRecordDispensingSide())
                s->enterQuickCode(code);
        });
    side->setInsuredNumber(m_head->Edit61->text());
}

void HealthRecordHeadPart::Button63Click()
{
    if (insurers::HealthRecordDispensingSide *side = insurers::healthRecordDispensingSide())
        side->setInsuredNumber(m_head->Edit61->text());
}
