// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/sale_type_picker.h"
#include "insurers/windows/health_record_window.h"

#include "db/database.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/lines/similar_drug_box.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "dispensing/windows/lines/strip_texts.h"
#include "dispensing/windows/window_helpers.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/main_window_offers.h"
#include "dispensing/windows/header/sale_type_delete_dialog.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "insurers/windows/fee_settings_page.h"
#include "insurers/windows/plan_editor_page.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

namespace tarvan::dispensing {

namespace {

// Boxes the reset empties.
QList<QLineEdit *> resetCleared(const tarvan::dispensing::DispensingPages *ui)
{
    return {
        ui->Panel1->Edit1, ui->Panel1->Edit2, ui->Panel1->Edit3, ui->Panel1->Edit4, ui->Panel1->Edit5, ui->Panel1->Edit6, ui->Panel1->Edit7, ui->Panel17->Edit9, ui->Panel17->Edit54,
        ui->Panel4->Edit17, ui->Panel3->Edit19, ui->Panel3->Edit20, ui->Panel3->Edit26, ui->Panel4->Edit68, ui->Panel4->Edit69, ui->Panel7->Edit171, ui->Panel17->Edit43, ui->Panel17->Edit44,
        ui->Panel17->Edit45, ui->Panel2->Edit47, ui->Panel1->Edit307, ui->Panel1->Edit310, ui->Panel9->Edit254, ui->Panel9->Edit255, ui->Panel9->Edit256, ui->Panel38->Edit377,
        ui->Panel3->DBEdit1, ui->Panel3->DBEdit2, ui->Panel3->DBEdit3, ui->Panel3->DBEdit4, ui->Panel1->DBEdit9, ui->Panel1->DBEdit10, ui->Panel6->DBEdit20, ui->Panel6->DBEdit30,
        ui->Panel4->MaskEdit1, ui->Panel4->MaskEdit2, ui->Panel4->MaskEdit6, ui->Panel4->MaskEdit7, ui->Panel4->MaskEdit12, ui->Panel4->MaskEdit13, ui->Panel17->MaskEdit18,
        ui->Panel17->MaskEdit19, ui->Panel17->MaskEdit20, ui->Panel17->MaskEdit21, ui->Panel4->MaskEdit24, ui->Panel4->MaskEdit25, ui->Panel4->MaskEdit26,
        ui->Panel4->MaskEdit27, ui->Panel4->MaskEdit28
    };
}
// The new-doctor fields and the edit-mode boxes the reset hides.
QList<QWidget *> resetHidden(const tarvan::dispensing::DispensingPages *ui)
{
    return {
        ui->Panel17->Edit201, ui->Panel17->Edit202, ui->Panel17->Button48, ui->Panel17->Edit209, ui->Panel17->Edit210, ui->Panel17->DBEdit42, ui->Panel17->DBEdit43, ui->Panel17->DBEdit45,
        ui->Panel17->DBEdit47, ui->Panel2->Edit16, ui->Panel2->Edit22, ui->Panel2->Edit25
    };
}

// Check boxes whose click only sends the focus on, and where.
QList<std::pair<QCheckBox *, QWidget *>> checkFocus(const tarvan::dispensing::DispensingPages *ui)
{
    return {
        {ui->Panel17->CheckBox1, ui->Panel2->Edit47}, {ui->Panel17->CheckBox2, ui->Panel2->Edit47}, {ui->Panel17->CheckBox4, ui->Panel2->Edit47},
        {ui->Panel17->CheckBox8, ui->Panel2->Edit47}, {ui->Panel17->CheckBox9, ui->Panel2->Edit47}, {ui->Panel1->CheckBox5, ui->Panel1->Edit2},
        {ui->Panel1->CheckBox6, ui->Panel1->Edit6},  {ui->Panel1->CheckBox10, ui->Panel1->Edit2}, {ui->Panel17->CheckBox7, ui->Panel17->MaskEdit19},
    };
}

} // namespace

SaleTypePickerPart::SaleTypePickerPart(TForm29 *window)
    : QObject(window), m_window(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("SaleTypePickerPart"));
    tarvan::dispensing::DispensingPages *ui = window->pages();

    // The picker opens over the work area, where the whole list of plans has room.
    m_grid = ui->DBGrid6;
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({strip_texts::pickerCode(), strip_texts::pickerName()});
    m_grid->setModel(m_model);
    m_grid->setColumnWidth(0, 55);
    m_grid->setColumnWidth(1, 300);
    m_grid->verticalHeader()->hide();
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { takeCurrentRow(true); });

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
        const int row = index.row();
        if (row < 0 || row >= m_picker.rows().size())
            return;
        m_pages->Panel2->DBEdit23->setText(m_picker.rows().at(row).name);
        m_pages->Panel2->DBEdit19->setText(m_picker.rows().at(row).payer);
    });

    ui->Panel2->Edit47->setReadOnly(true);
    ui->Panel2->Edit47->installEventFilter(this);
    connect(ui->Panel2->Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
    connect(ui->Panel2->Button26, &QPushButton::clicked, this, [this] { Button26Click(); });
    // The plan editor leads to the fee page and that to its item-count page. Closing the fee
    // page hands the hours to the main window, computes the working prescription's totals
    // again and places the similar-drug box; a wipe shows the emptied working lines.
    ui->Panel22->setFeePage(ui->Panel24);
    askBeforePlanDeletion(ui->Panel22);
    ui->Panel24->setItemCountPage(ui->Panel69);
    connect(ui->Panel24, &insurers::FeeSettingsPage::closed, this, [this](const PharmacyHours &hours) {
        windows::showPharmacyHoursOnMainWindow(hours);
        if (auto *rows = m_window->part<WorkingLineEdits>())
            rows->recomputeTotals(TotalsCaller::DiscountExit);
    });
    connect(ui->Panel24, &insurers::FeeSettingsPage::similarDrugBoxPlaced, this,
            [this](bool shown) { placeSimilarDrugBox(m_window, shown); });
    connect(ui->Panel24, &insurers::FeeSettingsPage::workingTablesWiped, this, [this] {
        if (auto *lines = m_window->part<LineEntry>())
            lines->refreshLines();
    });

    // Check boxes that other tasks build are hooked once the window is complete.
    hookCheckBoxes();
    QTimer::singleShot(0, this, [this] { hookCheckBoxes(); });
    window->installEventFilter(this);
}

void SaleTypePickerPart::hookCheckBoxes()
{
    for (const auto &[box, target] : checkFocus(m_pages))
        connect(box, &QCheckBox::clicked, this, [this, target = target] { focus(target); });
}

bool SaleTypePickerPart::editMode() const
{
    return !m_pages->Panel5->Button12->isHidden();
}

bool SaleTypePickerPart::correctionMode() const
{
    return m_pages->Panel2->CheckBox19->isChecked();
}

void SaleTypePickerPart::focus(QWidget *w)
{
    FocusWinControl(w);
}

void SaleTypePickerPart::setPlan(const SalePlan &plan)
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    ui->Panel2->Edit47->setText(plan.name);
    m_pages->Panel2->Edit63->setText(plan.payer);
    m_pages->Panel2->Edit249->setText(plan.contractCode);
    m_pages->Panel2->Edit251->setText(plan.claimFile);
}

// --- new prescription and the picker ------------------------------------------------------

void SaleTypePickerPart::Button22Click()
{
    for (QLineEdit *box : {m_pages->Panel17->Edit44, m_pages->Panel3->Edit261, m_pages->Panel4->Edit325})
        box->clear();
    if (auto *cap = m_pages->Panel4->CheckBox13)
        cap->setChecked(false);
    // While a saved prescription is edited or corrected only the sale type changes.
    if (!editMode() && !correctionMode())
        startNewPrescription();
    openPicker();
}

void SaleTypePickerPart::startNewPrescription()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    if (auto *strip = m_window->part<ItemSearchStrip>())
        strip->closeList();

    for (QWidget *panel : {static_cast<QWidget *>(ui->Panel1), static_cast<QWidget *>(ui->Panel3),
                           static_cast<QWidget *>(ui->Panel4), static_cast<QWidget *>(ui->Panel17->Panel18),
                           static_cast<QWidget *>(ui->Panel17->Panel19), static_cast<QWidget *>(ui->Panel17->Panel20)})
        panel->setEnabled(false);
    ui->Panel2->setEnabled(true);
    ui->Panel2->Button26->setEnabled(true);
    ui->Panel5->Button3->hide();
    ui->Panel5->Button6->hide();
    ui->Panel3->Button4->setEnabled(false);
    ui->Panel5->Button14->hide();

    for (QLineEdit *box : resetCleared(m_pages))
        box->clear();
    for (QWidget *w : resetHidden(m_pages))
        w->hide();

    const QString operatorKey = ui->Panel2->Edit8->text();
    if (!operatorKey.isEmpty()) {
        tellingErrors([&] { dispensing::startNewPrescription(operatorKey); });
    }
    ui->Panel7->Edit29->setText(QStringLiteral("0"));
    ui->Panel7->Edit30->setText(QStringLiteral("0"));
    // A new prescription: lines no longer belong to a health-record hand-off.
    Form143()->resetHandOff();
    emit newPrescriptionStarted();

    ui->Panel2->setFocusPolicy(Qt::TabFocus);
    ui->Panel5->Button30->setEnabled(false);
    if (digitalPrescriptionSite()) {
        for (QLabel *picture : {m_pages->Panel62->Image1, m_pages->Panel62->Image2, m_pages->Panel62->Image3})
            picture->clear();
    }
    placeSimilarDrugBox(m_window);
    // The doctor's council-number box loses the colour of a doctor being created.
    QPalette normal = ui->Panel17->MaskEdit20->palette();
    normal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    ui->Panel17->MaskEdit20->setPalette(normal);
}

void SaleTypePickerPart::openPicker()
{
    m_picker = SaleTypePicker();
    tellingErrors([&] { m_picker.open(); });
    m_model->removeRows(0, m_model->rowCount());
    for (const SalePlan &plan : m_picker.rows()) {
        auto *code = new QStandardItem(plan.optionalCode);
        auto *name = new QStandardItem(plan.name);
        m_model->appendRow({code, name});
    }
    if (m_model->rowCount() == 0) {
        // An empty list would only trap the keys: say where sale types come from and lead there.
        // The notice gives the keyboard back to the control that had it when it opened, so
        // the way on is chosen first.
        m_grid->hide();
        focus(m_pages->Panel2->Button26->isEnabled() ? static_cast<QWidget *>(m_pages->Panel2->Button26) : m_pages->Panel2->Button22);
        Messages::tell(strip_texts::noSaleTypes(), Messages::Icon::Information);
        return;
    }
    m_grid->show();
    m_grid->setCurrentIndex(m_model->index(0, 1));
    focus(m_grid);
}

void SaleTypePickerPart::closePicker()
{
    m_placing = true;
    hidePanel(m_grid);
    m_placing = false;
    leavePicker();
    focus(m_pages->Panel2->Button22);
}

void SaleTypePickerPart::takeCurrentRow(bool byDoubleClick)
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    if (!m_picker.take(m_grid->currentIndex().row()))
        return;
    setPlan(m_picker.current());
    // The focus moves below are this handler's own: the sale-type box's exit runs only
    // where the handler says so.
    m_placing = true;
    m_grid->hide();
    if (correctionMode()) {
        if (!byDoubleClick || !editMode())
            ui->Panel2->CheckBox19->setChecked(false);
        focus(ui->Panel1->Edit2);
    } else if (!editMode()) {
        // The focus passes through the sale-type box, whose exit applies the sale type and
        // places the focus; that placement stands over the requests that follow.
        focus(ui->Panel2->Edit47);
        m_placing = false;
        Edit47Exit();
    } else if (ui->Panel2->Edit214->text().isEmpty()) {
        focus(ui->Panel2->Button22);
    }
    m_placing = false;
    if (!correctionMode() && !ui->Panel2->Edit214->text().isEmpty())
        ui->Panel2->Button26->setEnabled(false);
    QPalette lines = ui->DBGrid2->palette();
    lines.setColor(QPalette::Text, m_window->palette().color(QPalette::WindowText));
    ui->DBGrid2->setPalette(lines);
    ui->DBGrid2->viewport()->update();
}

void SaleTypePickerPart::leavePicker()
{
    m_grid->hide();
    m_picker.leave();
    m_model->removeRows(0, m_model->rowCount());
}

// --- applying the sale type ---------------------------------------------------------------

FocusOptions SaleTypePickerPart::focusOptions() const
{
    FocusOptions o;
    o.patientFirst = m_pages->Panel17->CheckBox1->isChecked();
    o.barcodePanelShown = !m_pages->Panel1->Panel13->isHidden();
    o.brandNameFirst = m_pages->Panel1->CheckBox5->isChecked();
    o.persianNameFirst = m_pages->Panel1->CheckBox6->isChecked();
    o.freeRxToPatient = Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("NB"));
    const auto *reception = m_pages->Panel2->Edit268;
    o.receptionTakeOver = reception && reception->text() == QLatin1String("A");
    o.siteProfile = Settings::value(QStringLiteral("site/siteProfile"), false).toBool();
    return o;
}

void SaleTypePickerPart::focusOn(HeaderFocus where)
{
    QWidget *target = m_pages->Panel1->Edit7;
    switch (where) {
    case HeaderFocus::PatientName: target = m_pages->Panel17->Edit9; break;
    case HeaderFocus::BarcodeBox: target = m_pages->Panel1->Edit194; break;
    case HeaderFocus::BrandName: target = m_pages->Panel1->Edit2; break;
    case HeaderFocus::PersianName: target = m_pages->Panel1->Edit6; break;
    case HeaderFocus::CodeBox: target = m_pages->Panel1->Edit7; break;
    case HeaderFocus::Serial: target = m_pages->Panel17->MaskEdit18; break;
    case HeaderFocus::PageNumber: target = m_pages->Panel17->MaskEdit19; break;
    }
    focus(target);
}

void SaleTypePickerPart::applySaleType(ApplyTrigger trigger)
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    const QString name = ui->Panel2->Edit47->text();
    const HeaderLayout h = dispensing::applySaleType(name, editMode(), correctionMode(), trigger == ApplyTrigger::EnterKey);
    if (h.patientRowEnabled)
        ui->Panel17->Panel20->setEnabled(true);
    if (h.doctorRowEnabled)
        ui->Panel17->Panel19->setEnabled(true);
    if (h.serialRowEnabled)
        ui->Panel17->Panel18->setEnabled(true);
    if (h.stripsEnabled) {
        ui->Panel1->setEnabled(true);
        ui->Panel3->setEnabled(true);
    }
    ui->Panel17->Panel33->setVisible(h.serialCoverShown);
    ui->Panel17->Panel42->setVisible(h.doctorCoverShown);
    if (h.insuredButtonShown) {
        if (QWidget *insured = m_pages->Panel3->Button31)
            insured->show();
    }
    if (h.serialAndPage == SerialAndPage::Zero) {
        ui->Panel17->MaskEdit18->setText(QStringLiteral("0"));
        ui->Panel17->MaskEdit19->setText(QStringLiteral("0"));
    } else if (h.serialAndPage == SerialAndPage::Clear) {
        ui->Panel17->MaskEdit18->clear();
        ui->Panel17->MaskEdit19->clear();
    }
    if (trigger == ApplyTrigger::EnterKey)
        exitTail();
    m_placing = true;
    focusOn(headerFocus(name, trigger, focusOptions()));
    m_placing = false;
}

void SaleTypePickerPart::exitTail()
{
    if (QWidget *insured = m_pages->Panel3->Button31)
        insured->show();
    m_pages->Panel2->Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
    m_pages->Panel7->Edit288->setText(m_pages->Panel17->ComboBox2->currentText() + m_pages->Panel17->ComboBox3->currentText()
                           + m_pages->Panel17->ComboBox4->currentText());
}

void SaleTypePickerPart::Edit47Exit()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    QPalette normal = ui->Panel2->Edit47->palette();
    normal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    ui->Panel2->Edit47->setPalette(normal);
    if (ui->Panel2->Edit47->text().isEmpty()) {
        if (!editMode()) {
            m_placing = true;
            focus(ui->Panel2->Edit214);
            m_placing = false;
        }
        exitTail();
        return;
    }
    applySaleType(ApplyTrigger::Exit);
    exitTail();
}

void SaleTypePickerPart::finalKeyStep()
{
    m_pages->DBGrid2->viewport()->update();
    m_pages->Panel2->Button26->setEnabled(false);
}

void SaleTypePickerPart::Edit47KeyPress(int key)
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    const bool enter = tarvan::windows::isEnter(key);
    const bool escape = key == Qt::Key_Escape;
    const QString name = ui->Panel2->Edit47->text();
    if (escape && !name.isEmpty()) {
        // Leaving the box runs its exit, whose placement stands.
        m_placing = true;
        focus(ui->Panel2->Edit214);
        m_placing = false;
        Edit47Exit();
    } else if (enter && name.isEmpty()) {
        if (!editMode()) {
            m_placing = true;
            focus(ui->Panel2->Edit214);
            m_placing = false;
            Edit47Exit();
        }
    } else if (enter) {
        applySaleType(ApplyTrigger::EnterKey);
    } else if (!escape && headerSteps(name).nonInsurer) {
        // Any other key runs the non-insurer step alone; moving the focus out of the box
        // runs its exit, which places the focus.
        ui->Panel17->Panel20->setEnabled(true);
        ui->Panel17->Panel19->setEnabled(true);
        ui->Panel17->MaskEdit18->setText(QStringLiteral("0"));
        ui->Panel17->MaskEdit19->setText(QStringLiteral("0"));
        ui->Panel1->setEnabled(true);
        ui->Panel3->setEnabled(true);
        ui->Panel17->Panel33->show();
        ui->Panel17->Panel42->hide();
        Edit47Exit();
    }
    finalKeyStep();
}

void SaleTypePickerPart::Edit47DblClick()
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    ConfirmationResult result;
    if (!tellingErrors([&] { result = confirmationPlan(ui->Panel2->Edit47->text()); }))
        return;
    switch (result.outcome) {
    case ConfirmationResult::Outcome::Unchanged:
        break;
    case ConfirmationResult::Outcome::Renamed:
        setPlan(result.plan);
        break;
    case ConfirmationResult::Outcome::Missing:
        Messages::tell(result.message, Messages::Icon::Warning);
        break;
    }
}

void SaleTypePickerPart::Button26Click()
{
    // The editor page empties its own boxes each time it opens.
    m_window->pages()->Panel22->open();
}

// --- events -------------------------------------------------------------------------------

bool SaleTypePickerPart::eventFilter(QObject *watched, QEvent *event)
{
    tarvan::dispensing::DispensingPages *ui = m_window->pages();
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            hookCheckBoxes();
        return false;
    }
    if (watched == m_grid) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (tarvan::windows::isEnter(key)) {
                takeCurrentRow(false);
                return true;
            }
            if (key == Qt::Key_Escape) {
                closePicker();
                return true;
            }
        } else if (event->type() == QEvent::ShortcutOverride) {
            // Esc in the list closes the list, not the window behind it.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                event->accept();
        } else if (event->type() == QEvent::FocusOut && !m_placing) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_grid->isHidden())
                leavePicker();
        }
        return false;
    }
    if (watched == ui->Panel2->Edit47) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Enter, Esc, Backspace and typed characters reach the key handler (the box is
            // read-only, so none of them edits it); Tab and the other navigation keys keep
            // their own meaning.
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool handled = tarvan::windows::isEnter(key->key())
                                 || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Backspace
                                 || (!key->text().isEmpty() && key->text().at(0).isPrint());
            if (!handled)
                return false;
            Edit47KeyPress(key->key());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            Edit47DblClick();
            return true;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // The exit runs as the focus leaves; a focus move it makes prevails over the move
            // that made it run.
            if (!m_placing && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Edit47Exit();
            break;
        }
        default:
            break;
        }
    }
    return false;
}

void installSaleTypePicker(TForm29 *window)
{
    new SaleTypePickerPart(window);
}

} // namespace tarvan::dispensing
