// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_work_part.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "insurers/health_record_save.h"
#include "insurers/health_record_work_rows.h"
#include "insurers/windows/health_record_dispensing_side.h"
#include "shell/windows/entry_keys.h"
#include "insurers/windows/health_record_fetch_part.h"
#include "insurers/windows/health_record_head_panel.h"
#include "insurers/windows/health_record_window.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_health_record_head_panel.h"
#include "ui_health_record_window.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace tarvan;
using namespace tarvan::health;

namespace {

const QString NewItemMark = QStringLiteral("1");

} // namespace

HealthRecordWorkPart::HealthRecordWorkPart(TForm143 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_rows(new WorkRowsModel(this)),
      m_drugs(new DrugListModel(this))
{
    m_ui->DBGrid1->setModel(m_rows);
    m_ui->DBGrid3->setModel(m_drugs);
    for (QAbstractItemView *grid : {static_cast<QAbstractItemView *>(m_ui->DBGrid1),
                                    static_cast<QAbstractItemView *>(m_ui->DBGrid3)})
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
    connect(m_rows, &WorkRowsModel::refused, this,
            [](const QString &message) { Messages::tell(message, Messages::Icon::Warning); });

    const std::pair<QAbstractButton *, void (HealthRecordWorkPart::*)()> buttons[] = {
        {m_ui->Button16, &HealthRecordWorkPart::Button16Click}, {m_ui->Button13, &HealthRecordWorkPart::Button13Click},
        {m_ui->Button53, &HealthRecordWorkPart::Button53Click}, {m_ui->Button18, &HealthRecordWorkPart::Button18Click},
        {m_ui->Button17, &HealthRecordWorkPart::Button17Click}, {m_ui->R, &HealthRecordWorkPart::RClick},
        {m_ui->Button39, &HealthRecordWorkPart::Button39Click}, {m_ui->R1, &HealthRecordWorkPart::R1Click},
        {m_ui->Button48, &HealthRecordWorkPart::Button48Click}, {m_ui->Button14, &HealthRecordWorkPart::Button14Click},
        {m_ui->Button15, &HealthRecordWorkPart::Button15Click}, {m_ui->Button11, &HealthRecordWorkPart::Button11Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, handler);
    connect(m_ui->Edit88, &QLineEdit::textChanged, this, &HealthRecordWorkPart::Edit88Change);
    m_ui->Edit88->installEventFilter(this);
    m_ui->DBGrid3->installEventFilter(this);

    // Every change of the prescribed item under the cursor shows its drug.
    const auto followItem = [this] {
        const auto item = currentItem();
        m_ui->DBEdit3->setText(item ? item->SAATSV : QString());
        Button13Click();
    };
    QAbstractItemModel *items = m_window->fetchPart()->items();
    // A list read again keeps the row the cursor was on, so that showing the window again
    // leaves the chosen item and drug as they were.
    connect(items, &QAbstractItemModel::modelReset, this, [this, items, followItem] {
        if (items->rowCount() > 0 && m_itemRow >= 0) {
            m_ui->DBGrid2->setCurrentIndex(items->index(std::min(m_itemRow, items->rowCount() - 1), 0));
            return;
        }
        followItem();
    });
    connect(m_ui->DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, followItem](const QModelIndex &current) {
                if (current.isValid())
                    m_itemRow = current.row();
                followItem();
            });
    connect(m_drugs, &QAbstractItemModel::modelReset, this, &HealthRecordWorkPart::showCurrentDrug);
    connect(m_ui->DBGrid3->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HealthRecordWorkPart::showCurrentDrug);
}

template <typename Change>
void HealthRecordWorkPart::change(Change &&run)
{
    tellingErrors(std::forward<Change>(run));
}

std::optional<DrugListRow> HealthRecordWorkPart::currentDrug() const
{
    return m_drugs->drugAt(m_ui->DBGrid3->currentIndex().row());
}

std::optional<PrescribedItemRow> HealthRecordWorkPart::currentItem() const
{
    return m_window->fetchPart()->items()->itemAt(m_ui->DBGrid2->currentIndex().row());
}

void HealthRecordWorkPart::showCurrentDrug()
{
    if (m_drugs->rowCount() > 0 && !m_ui->DBGrid3->currentIndex().isValid()) {
        m_ui->DBGrid3->setCurrentIndex(m_drugs->index(0, 0));
        return; // shown by the change of the current row
    }
    const auto drug = currentDrug();
    m_ui->DBEdit1->setText(drug ? drug->GenericCode : QString());
    m_ui->DBEdit2->setText(drug ? drug->FullEnBrandName : QString());
    m_ui->DBEdit7->setText(drug ? drug->RxCode : QString());
}

void HealthRecordWorkPart::refresh()
{
    change([this] {
        m_rows->load(m_ui->Edit29->text());
        const WorkSums sums = workSums(m_ui->Edit29->text());
        m_ui->DBEdit4->setText(QString::number(sums.insured));
        m_ui->DBEdit5->setText(QString::number(sums.organisation));
        m_ui->DBEdit6->setText(QString::number(sums.total));
    });
}

std::optional<qint64> HealthRecordWorkPart::registerDispensedLine()
{
    insurers::HealthRecordDispensingSide *side = insurers::healthRecordDispensingSide();
    Registration r;
    r.operatorKey = m_ui->Edit29->text();
    r.compound = m_ui->CheckBox3->isChecked();
    r.newItem = m_ui->Edit203->text() == NewItemMark;
    r.prescribed = currentItem();
    r.drug = currentDrug();
    const LineBoxes boxes = side ? side->lineBoxes() : LineBoxes{};
    const RegistrationResult result = registerWorkRow(r, boxes);
    if (!result.ok) {
        Messages::tell(result.message, Messages::Icon::Warning);
        return std::nullopt;
    }
    if (side)
        side->setLineBoxes(result.boxes);
    refresh();
    return result.primar;
}

void HealthRecordWorkPart::removeWorkRow(qint64 primar)
{
    change([&] { deleteWorkRow(m_ui->Edit29->text(), primar); });
    refresh();
}

void HealthRecordWorkPart::Button16Click() { registerDispensedLine(); }

void HealthRecordWorkPart::Button13Click()
{
    const auto item = currentItem();
    change([&] { m_drugs->showCode(item ? item->TARIKS : QString()); });
}

void HealthRecordWorkPart::Edit88Change()
{
    change([this] { m_drugs->showNamePrefix(m_ui->Edit88->text()); });
}

void HealthRecordWorkPart::Button53Click() { m_ui->Edit203->setText(NewItemMark); }

void HealthRecordWorkPart::Button18Click()
{
    if (const WorkRow *row = m_rows->rowAt(m_ui->DBGrid1->currentIndex().row()))
        removeWorkRow(row->PRIMAR);
}

void HealthRecordWorkPart::Button17Click()
{
    change([this] { deleteAllWorkRows(m_ui->Edit29->text()); });
    // The sums stay as they were until R.
    change([this] { m_rows->load(m_ui->Edit29->text()); });
}

void HealthRecordWorkPart::RClick() { refresh(); }

void HealthRecordWorkPart::Button39Click()
{
    change([this] { markOwnKeys(m_ui->Edit29->text()); });
    change([this] { m_rows->load(m_ui->Edit29->text()); });
}

void HealthRecordWorkPart::R1Click() { m_window->fetchPart()->reloadList(); }

void HealthRecordWorkPart::Button48Click()
{
    change([this] { deletePrescribedItems(m_ui->Edit29->text()); });
    m_window->fetchPart()->reloadList();
}

void HealthRecordWorkPart::Button14Click()
{
    insurers::HealthRecordDispensingSide *side = insurers::healthRecordDispensingSide();
    if (!side)
        return;
    const auto drug = currentDrug();
    side->searchGenericCode(drug ? drug->GenericCode : QString());
    m_ui->Edit51->setText(NewItemMark);
    if (!side->itemSearchHasRow())
        side->searchBrandName(drug ? drug->FullEnBrandName : QString());
    m_window->hide();
}

void HealthRecordWorkPart::Button15Click()
{
    insurers::HealthRecordDispensingSide *side = insurers::healthRecordDispensingSide();
    if (!side)
        return;
    const auto drug = currentDrug();
    side->searchBrandName(drug ? drug->FullEnBrandName : QString());
    m_ui->Edit51->setText(NewItemMark);
    m_window->hide();
}

bool HealthRecordWorkPart::eventFilter(QObject *watched, QEvent *event)
{
    if (windows::isEnterPress(event)) {
        if (watched == m_ui->Edit88) {
            if (m_drugs->rowCount() > 0)
                m_ui->DBGrid3->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (watched == m_ui->DBGrid3) {
            Button14Click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HealthRecordWorkPart::Button11Click()
{
    const Ui::HealthRecordHeadPanel *h = m_ui->Panel7->ui();
    SaveHead head;
    const auto text = [](const QLineEdit *box) { return foldInput(box->text()); };
    head.Edit22 = text(m_ui->Edit22);
    head.ComboBox1 = m_ui->ComboBox1->currentText();
    const std::pair<QString SaveHead::*, const QLineEdit *> boxes[] = {
        {&SaveHead::Edit229, h->Edit229}, {&SaveHead::Edit230, h->Edit230}, {&SaveHead::Edit69, h->Edit69},
        {&SaveHead::Edit70, h->Edit70},   {&SaveHead::Edit82, h->Edit82},   {&SaveHead::Edit83, h->Edit83},
        {&SaveHead::Edit84, h->Edit84},   {&SaveHead::Edit191, h->Edit191}, {&SaveHead::Edit192, h->Edit192},
        {&SaveHead::Edit193, h->Edit193}, {&SaveHead::Edit79, h->Edit79},   {&SaveHead::Edit91, h->Edit91},
        {&SaveHead::Edit202, h->Edit202}, {&SaveHead::Edit233, h->Edit233}, {&SaveHead::Edit238, h->Edit238},
        {&SaveHead::Edit85, h->Edit85},   {&SaveHead::Edit86, h->Edit86},   {&SaveHead::Edit87, h->Edit87},
        {&SaveHead::Edit94, h->Edit94},   {&SaveHead::Edit95, h->Edit95},   {&SaveHead::Edit96, h->Edit96},
        {&SaveHead::Edit232, h->Edit232}, {&SaveHead::Edit227, h->Edit227}, {&SaveHead::Edit64, h->Edit64},
        {&SaveHead::Edit68, h->Edit68},   {&SaveHead::Edit62, h->Edit62},   {&SaveHead::Edit61, h->Edit61},
        {&SaveHead::Edit63, h->Edit63},   {&SaveHead::Edit67, h->Edit67},   {&SaveHead::Edit197, h->Edit197},
        {&SaveHead::Edit199, h->Edit199}, {&SaveHead::Edit200, h->Edit200}, {&SaveHead::Edit201, h->Edit201},
        {&SaveHead::Edit110, h->Edit110}, {&SaveHead::Edit58, h->Edit58},   {&SaveHead::Edit56, h->Edit56},
        {&SaveHead::Edit75, h->Edit75},   {&SaveHead::Edit76, h->Edit76},   {&SaveHead::Edit54, h->Edit54},
        {&SaveHead::Edit55, h->Edit55},   {&SaveHead::Edit52, h->Edit52},   {&SaveHead::Edit53, h->Edit53},
        {&SaveHead::Edit57, h->Edit57},   {&SaveHead::Edit65, h->Edit65},   {&SaveHead::Edit81, h->Edit81},
        {&SaveHead::Edit93, h->Edit93},   {&SaveHead::Edit77, h->Edit77},   {&SaveHead::Edit78, h->Edit78},
        {&SaveHead::Edit71, h->Edit71},   {&SaveHead::Edit72, h->Edit72},   {&SaveHead::Edit80, h->Edit80},
        {&SaveHead::Edit90, h->Edit90},   {&SaveHead::Edit99, h->Edit99},   {&SaveHead::Edit59, h->Edit59},
        {&SaveHead::Edit60, h->Edit60},   {&SaveHead::Edit89, h->Edit89},   {&SaveHead::Edit217, h->Edit217},
        {&SaveHead::Edit73, h->Edit73},   {&SaveHead::Edit74, h->Edit74},
    };
    for (const auto &[field, box] : boxes)
        head.*field = text(box);
    head.Memo3 = foldInput(h->Memo3->toPlainText());
    head.editing = h->CheckBox1->isChecked();
    head.validate = m_ui->CheckBox2->isChecked();
    head.foreigner = h->CheckBox4->isChecked();

    const SaveOutcome outcome =
        saveDispensedPrescription(*healthRecordLibrary(), head, m_ui->Edit29->text(), HealthRecordSettings::load());
    if (!outcome.message.isEmpty())
        Messages::tell(outcome.message, outcome.saved ? Messages::Icon::Information : Messages::Icon::Warning);
    if (outcome.saved && !head.editing) {
        h->Edit58->setText(outcome.compositionUid);
        h->Edit110->setText(outcome.patientUid);
        h->Edit111->setText(outcome.messageUid);
    }
}
