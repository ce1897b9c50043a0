// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/sale_type_picker.h"
#include "dispensing/windows/links/health_record_link.h"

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
#include "ui_dispensing_window.h"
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
QList<QLineEdit *> resetCleared(const Ui::TForm29 *ui)
{
    return {
        ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit9, ui->Edit54,
        ui->Edit17, ui->Edit19, ui->Edit20, ui->Edit26, ui->Edit68, ui->Edit69, ui->Edit171, ui->Edit43, ui->Edit44,
        ui->Edit45, ui->Edit47, ui->Edit307, ui->Edit310, ui->Edit254, ui->Edit255, ui->Edit256, ui->Edit377,
        ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit9, ui->DBEdit10, ui->DBEdit20, ui->DBEdit30,
        ui->MaskEdit1, ui->MaskEdit2, ui->MaskEdit6, ui->MaskEdit7, ui->MaskEdit12, ui->MaskEdit13, ui->MaskEdit18,
        ui->MaskEdit19, ui->MaskEdit20, ui->MaskEdit21, ui->MaskEdit24, ui->MaskEdit25, ui->MaskEdit26,
        ui->MaskEdit27, ui->MaskEdit28
    };
}
// The new-doctor fields and the edit-mode boxes the reset hides.
QList<QWidget *> resetHidden(const Ui::TForm29 *ui)
{
    return {
        ui->Edit201, ui->Edit202, ui->Button48, ui->Edit209, ui->Edit210, ui->DBEdit42, ui->DBEdit43, ui->DBEdit45,
        ui->DBEdit47, ui->Edit16, ui->Edit22, ui->Edit25
    };
}

// Check boxes whose click only sends the focus on, and where.
QList<std::pair<QCheckBox *, QWidget *>> checkFocus(const Ui::TForm29 *ui)
{
    return {
        {ui->CheckBox1, ui->Edit47}, {ui->CheckBox2, ui->Edit47}, {ui->CheckBox4, ui->Edit47},
        {ui->CheckBox8, ui->Edit47}, {ui->CheckBox9, ui->Edit47}, {ui->CheckBox5, ui->Edit2},
        {ui->CheckBox6, ui->Edit6},  {ui->CheckBox10, ui->Edit2}, {ui->CheckBox7, ui->MaskEdit19},
    };
}

} // namespace

SaleTypePickerPart::SaleTypePickerPart(TForm29 *window)
    : QObject(window), m_window(window), m_ui(window->ui())
{
    setObjectName(QStringLiteral("SaleTypePickerPart"));
    Ui::TForm29 *ui = window->ui();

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
        m_ui->DBEdit23->setText(m_picker.rows().at(row).name);
        m_ui->DBEdit19->setText(m_picker.rows().at(row).payer);
    });

    ui->Edit47->setReadOnly(true);
    ui->Edit47->installEventFilter(this);
    connect(ui->Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
    connect(ui->Button26, &QPushButton::clicked, this, [this] { Button26Click(); });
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
    for (const auto &[box, target] : checkFocus(m_ui))
        connect(box, &QCheckBox::clicked, this, [this, target = target] { focus(target); });
}

bool SaleTypePickerPart::editMode() const
{
    return !m_ui->Button12->isHidden();
}

bool SaleTypePickerPart::correctionMode() const
{
    return m_ui->CheckBox19->isChecked();
}

void SaleTypePickerPart::focus(QWidget *w)
{
    FocusWinControl(w);
}

void SaleTypePickerPart::setPlan(const SalePlan &plan)
{
    Ui::TForm29 *ui = m_window->ui();
    ui->Edit47->setText(plan.name);
    m_ui->Edit63->setText(plan.payer);
    m_ui->Edit249->setText(plan.contractCode);
    m_ui->Edit251->setText(plan.claimFile);
}

// --- new prescription and the picker ------------------------------------------------------

void SaleTypePickerPart::Button22Click()
{
    for (QLineEdit *box : {m_ui->Edit44, m_ui->Edit261, m_ui->Edit325})
        box->clear();
    if (auto *cap = m_ui->CheckBox13)
        cap->setChecked(false);
    // While a saved prescription is edited or corrected only the sale type changes.
    if (!editMode() && !correctionMode())
        startNewPrescription();
    openPicker();
}

void SaleTypePickerPart::startNewPrescription()
{
    Ui::TForm29 *ui = m_window->ui();
    if (auto *strip = m_window->part<ItemSearchStrip>())
        strip->closeList();

    for (QWidget *panel : {static_cast<QWidget *>(ui->Panel1), static_cast<QWidget *>(ui->Panel3),
                           static_cast<QWidget *>(ui->Panel4), static_cast<QWidget *>(ui->Panel18),
                           static_cast<QWidget *>(ui->Panel19), static_cast<QWidget *>(ui->Panel20)})
        panel->setEnabled(false);
    ui->Panel2->setEnabled(true);
    ui->Button26->setEnabled(true);
    ui->Button3->hide();
    ui->Button6->hide();
    ui->Button4->setEnabled(false);
    ui->Button14->hide();

    for (QLineEdit *box : resetCleared(m_ui))
        box->clear();
    for (QWidget *w : resetHidden(m_ui))
        w->hide();

    const QString operatorKey = ui->Edit8->text();
    if (!operatorKey.isEmpty()) {
        tellingErrors([&] { dispensing::startNewPrescription(operatorKey); });
    }
    ui->Edit29->setText(QStringLiteral("0"));
    ui->Edit30->setText(QStringLiteral("0"));
    HealthRecordLink::newPrescriptionStarted();
    emit newPrescriptionStarted();

    ui->Panel2->setFocusPolicy(Qt::TabFocus);
    ui->Button30->setEnabled(false);
    if (digitalPrescriptionSite()) {
        for (QLabel *picture : {m_ui->Image1, m_ui->Image2, m_ui->Image3})
            picture->clear();
    }
    placeSimilarDrugBox(m_window);
    // The doctor's council-number box loses the colour of a doctor being created.
    QPalette normal = ui->MaskEdit20->palette();
    normal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    ui->MaskEdit20->setPalette(normal);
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
        focus(m_ui->Button26->isEnabled() ? static_cast<QWidget *>(m_ui->Button26) : m_ui->Button22);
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
    focus(m_ui->Button22);
}

void SaleTypePickerPart::takeCurrentRow(bool byDoubleClick)
{
    Ui::TForm29 *ui = m_window->ui();
    if (!m_picker.take(m_grid->currentIndex().row()))
        return;
    setPlan(m_picker.current());
    // The focus moves below are this handler's own: the sale-type box's exit runs only
    // where the handler says so.
    m_placing = true;
    m_grid->hide();
    if (correctionMode()) {
        if (!byDoubleClick || !editMode())
            ui->CheckBox19->setChecked(false);
        focus(ui->Edit2);
    } else if (!editMode()) {
        // The focus passes through the sale-type box, whose exit applies the sale type and
        // places the focus; that placement stands over the requests that follow.
        focus(ui->Edit47);
        m_placing = false;
        Edit47Exit();
    } else if (ui->Edit214->text().isEmpty()) {
        focus(ui->Button22);
    }
    m_placing = false;
    if (!correctionMode() && !ui->Edit214->text().isEmpty())
        ui->Button26->setEnabled(false);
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
    o.patientFirst = m_ui->CheckBox1->isChecked();
    o.barcodePanelShown = !m_ui->Panel13->isHidden();
    o.brandNameFirst = m_ui->CheckBox5->isChecked();
    o.persianNameFirst = m_ui->CheckBox6->isChecked();
    o.freeRxToPatient = Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("NB"));
    const auto *reception = m_ui->Edit268;
    o.receptionTakeOver = reception && reception->text() == QLatin1String("A");
    o.siteProfile = Settings::value(QStringLiteral("site/siteProfile"), false).toBool();
    return o;
}

void SaleTypePickerPart::focusOn(HeaderFocus where)
{
    QWidget *target = m_ui->Edit7;
    switch (where) {
    case HeaderFocus::PatientName: target = m_ui->Edit9; break;
    case HeaderFocus::BarcodeBox: target = m_ui->Edit194; break;
    case HeaderFocus::BrandName: target = m_ui->Edit2; break;
    case HeaderFocus::PersianName: target = m_ui->Edit6; break;
    case HeaderFocus::CodeBox: target = m_ui->Edit7; break;
    case HeaderFocus::Serial: target = m_ui->MaskEdit18; break;
    case HeaderFocus::PageNumber: target = m_ui->MaskEdit19; break;
    }
    focus(target);
}

void SaleTypePickerPart::applySaleType(ApplyTrigger trigger)
{
    Ui::TForm29 *ui = m_window->ui();
    const QString name = ui->Edit47->text();
    const HeaderLayout h = dispensing::applySaleType(name, editMode(), correctionMode(), trigger == ApplyTrigger::EnterKey);
    if (h.patientRowEnabled)
        ui->Panel20->setEnabled(true);
    if (h.doctorRowEnabled)
        ui->Panel19->setEnabled(true);
    if (h.serialRowEnabled)
        ui->Panel18->setEnabled(true);
    if (h.stripsEnabled) {
        ui->Panel1->setEnabled(true);
        ui->Panel3->setEnabled(true);
    }
    ui->Panel33->setVisible(h.serialCoverShown);
    ui->Panel42->setVisible(h.doctorCoverShown);
    if (h.insuredButtonShown) {
        if (QWidget *insured = m_ui->Button31)
            insured->show();
    }
    if (h.serialAndPage == SerialAndPage::Zero) {
        ui->MaskEdit18->setText(QStringLiteral("0"));
        ui->MaskEdit19->setText(QStringLiteral("0"));
    } else if (h.serialAndPage == SerialAndPage::Clear) {
        ui->MaskEdit18->clear();
        ui->MaskEdit19->clear();
    }
    if (trigger == ApplyTrigger::EnterKey)
        exitTail();
    m_placing = true;
    focusOn(headerFocus(name, trigger, focusOptions()));
    m_placing = false;
}

void SaleTypePickerPart::exitTail()
{
    if (QWidget *insured = m_ui->Button31)
        insured->show();
    m_ui->Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
    m_ui->Edit288->setText(m_ui->ComboBox2->currentText() + m_ui->ComboBox3->currentText()
                           + m_ui->ComboBox4->currentText());
}

void SaleTypePickerPart::Edit47Exit()
{
    Ui::TForm29 *ui = m_window->ui();
    QPalette normal = ui->Edit47->palette();
    normal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    ui->Edit47->setPalette(normal);
    if (ui->Edit47->text().isEmpty()) {
        if (!editMode()) {
            m_placing = true;
            focus(ui->Edit214);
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
    m_ui->DBGrid2->viewport()->update();
    m_ui->Button26->setEnabled(false);
}

void SaleTypePickerPart::Edit47KeyPress(int key)
{
    Ui::TForm29 *ui = m_window->ui();
    const bool enter = tarvan::windows::isEnter(key);
    const bool escape = key == Qt::Key_Escape;
    const QString name = ui->Edit47->text();
    if (escape && !name.isEmpty()) {
        // Leaving the box runs its exit, whose placement stands.
        m_placing = true;
        focus(ui->Edit214);
        m_placing = false;
        Edit47Exit();
    } else if (enter && name.isEmpty()) {
        if (!editMode()) {
            m_placing = true;
            focus(ui->Edit214);
            m_placing = false;
            Edit47Exit();
        }
    } else if (enter) {
        applySaleType(ApplyTrigger::EnterKey);
    } else if (!escape && headerSteps(name).nonInsurer) {
        // Any other key runs the non-insurer step alone; moving the focus out of the box
        // runs its exit, which places the focus.
        ui->Panel20->setEnabled(true);
        ui->Panel19->setEnabled(true);
        ui->MaskEdit18->setText(QStringLiteral("0"));
        ui->MaskEdit19->setText(QStringLiteral("0"));
        ui->Panel1->setEnabled(true);
        ui->Panel3->setEnabled(true);
        ui->Panel33->show();
        ui->Panel42->hide();
        Edit47Exit();
    }
    finalKeyStep();
}

void SaleTypePickerPart::Edit47DblClick()
{
    Ui::TForm29 *ui = m_window->ui();
    ConfirmationResult result;
    if (!tellingErrors([&] { result = confirmationPlan(ui->Edit47->text()); }))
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
    m_window->ui()->Panel22->open();
}

// --- events -------------------------------------------------------------------------------

bool SaleTypePickerPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::TForm29 *ui = m_window->ui();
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
    if (watched == ui->Edit47) {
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

} // namespace tarvan::dispensing
