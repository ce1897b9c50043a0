// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/sale_type_picker.h"

#include "db/database.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/strip_part.h"
#include "dispensing/windows/strip_texts.h"
#include "dispensing/windows/window_helpers.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "ui_dispensing_window.h"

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

namespace T = strip_texts;

// Boxes the reset empties; those another task has not built are skipped.
const char *const kResetCleared[] = {
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit9", "Edit54", "Edit17", "Edit19",
    "Edit20", "Edit26", "Edit68", "Edit69", "Edit171", "Edit43", "Edit44", "Edit45", "Edit47", "Edit307",
    "Edit310", "Edit254", "Edit255", "Edit256", "Edit377", "DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4",
    "DBEdit9", "DBEdit10", "DBEdit20", "DBEdit30", "MaskEdit1", "MaskEdit2", "MaskEdit6", "MaskEdit7",
    "MaskEdit12", "MaskEdit13", "MaskEdit18", "MaskEdit19", "MaskEdit20", "MaskEdit21", "MaskEdit24",
    "MaskEdit25", "MaskEdit26", "MaskEdit27", "MaskEdit28",
};
// The new-doctor fields and the edit-mode boxes the reset hides.
const char *const kResetHidden[] = {"Edit201", "Edit202", "Button48", "Edit209", "Edit210", "DBEdit42",
                                    "DBEdit43", "DBEdit45", "DBEdit47", "Edit16", "Edit22", "Edit25"};

// Check boxes whose click only sends the focus on, and where.
struct CheckFocus {
    const char *box;
    const char *target;
};
const CheckFocus kCheckFocus[] = {
    {"CheckBox1", "Edit47"}, {"CheckBox2", "Edit47"}, {"CheckBox4", "Edit47"}, {"CheckBox8", "Edit47"},
    {"CheckBox9", "Edit47"}, {"CheckBox5", "Edit2"},  {"CheckBox6", "Edit6"},  {"CheckBox10", "Edit2"},
    {"CheckBox7", "MaskEdit19"},
};

} // namespace

SaleTypePickerPart::SaleTypePickerPart(TForm29 *window)
    : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("SaleTypePickerPart"));
    Ui::TForm29 *ui = window->ui();

    // The picker opens over the work area, where the whole list of plans has room.
    m_grid = ui->DBGrid6;
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({T::pickerCode(), T::pickerName()});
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
        m_window->ui()->DBEdit23->setText(m_picker.rows().at(row).name);
        m_window->ui()->DBEdit19->setText(m_picker.rows().at(row).payer);
    });

    ui->Edit47->setReadOnly(true);
    ui->Edit47->installEventFilter(this);
    connect(ui->Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
    connect(ui->Button26, &QPushButton::clicked, this, [this] { Button26Click(); });
    // The editor's back button closes it and gives the entry its place again.
    connect(ui->Button27, &QPushButton::clicked, this, [ui] { ui->Panel22->hide(); });

    // Check boxes that other tasks build are hooked once the window is complete.
    hookCheckBoxes();
    QTimer::singleShot(0, this, [this] { hookCheckBoxes(); });
    window->installEventFilter(this);
}

QWidget *SaleTypePickerPart::control(const char *name) const
{
    return m_window->findChild<QWidget *>(QLatin1String(name));
}

void SaleTypePickerPart::setText(const char *name, const QString &text)
{
    if (auto *edit = m_window->findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
}

void SaleTypePickerPart::hookCheckBoxes()
{
    for (const CheckFocus &c : kCheckFocus) {
        auto *box = m_window->findChild<QCheckBox *>(QLatin1String(c.box));
        if (!box || box->property("saleTypeFocusHooked").toBool())
            continue;
        box->setProperty("saleTypeFocusHooked", true);
        const QString target = QLatin1String(c.target);
        connect(box, &QCheckBox::clicked, this, [this, target] { focus(m_window->findChild<QWidget *>(target)); });
    }
}

bool SaleTypePickerPart::editMode() const
{
    return !m_window->ui()->Button12->isHidden();
}

bool SaleTypePickerPart::correctionMode() const
{
    return m_window->ui()->CheckBox19->isChecked();
}

void SaleTypePickerPart::focus(QWidget *w)
{
    FocusWinControl(w);
}

void SaleTypePickerPart::setPlan(const SalePlan &plan)
{
    Ui::TForm29 *ui = m_window->ui();
    ui->Edit47->setText(plan.name);
    setText("Edit63", plan.payer);
    setText("Edit249", plan.contractCode);
    setText("Edit251", plan.claimFile);
}

// --- new prescription and the picker ------------------------------------------------------

void SaleTypePickerPart::Button22Click()
{
    for (const char *name : {"Edit44", "Edit261", "Edit325"})
        setText(name, QString());
    if (auto *cap = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox13")))
        cap->setChecked(false);
    // While a saved prescription is edited or corrected only the sale type changes.
    if (!editMode() && !correctionMode())
        startNewPrescription();
    openPicker();
}

void SaleTypePickerPart::startNewPrescription()
{
    Ui::TForm29 *ui = m_window->ui();
    if (auto *strip = m_window->part<StripPart>())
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

    for (const char *name : kResetCleared)
        setText(name, QString());
    for (const char *name : kResetHidden) {
        if (QWidget *w = control(name))
            w->hide();
    }

    const QString operatorKey = ui->Edit8->text();
    if (!operatorKey.isEmpty()) {
        try {
            dispensing::startNewPrescription(operatorKey);
        } catch (const db::DbError &e) {
            Messages::tell(e.persianMessage(), Messages::Icon::Error);
        }
    }
    ui->Edit29->setText(QStringLiteral("0"));
    ui->Edit30->setText(QStringLiteral("0"));
    emit newPrescriptionStarted();

    ui->Panel2->setFocusPolicy(Qt::TabFocus);
    ui->Button30->setEnabled(false);
    const QWidget *digital = Form1()->findChild<QWidget *>(QStringLiteral("Button21"));
    if (digital && !digital->isHidden()) {
        for (const char *name : {"Image1", "Image2", "Image3"}) {
            if (auto *picture = m_window->findChild<QLabel *>(QLatin1String(name)))
                picture->clear();
        }
    }
    // The doctor's council-number box loses the colour of a doctor being created.
    QPalette normal = ui->MaskEdit20->palette();
    normal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    ui->MaskEdit20->setPalette(normal);
}

void SaleTypePickerPart::openPicker()
{
    m_picker = SaleTypePicker();
    try {
        m_picker.open();
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
    m_model->removeRows(0, m_model->rowCount());
    for (const SalePlan &plan : m_picker.rows()) {
        auto *code = new QStandardItem(plan.optionalCode);
        auto *name = new QStandardItem(plan.name);
        m_model->appendRow({code, name});
    }
    m_grid->show();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 1));
    focus(m_grid);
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
    const auto ticked = [this](const char *name) {
        const auto *box = m_window->findChild<QCheckBox *>(QLatin1String(name));
        return box && box->isChecked();
    };
    FocusOptions o;
    o.patientFirst = ticked("CheckBox1");
    o.barcodePanelShown = !m_window->ui()->Panel13->isHidden();
    o.brandNameFirst = ticked("CheckBox5");
    o.persianNameFirst = ticked("CheckBox6");
    o.freeRxToPatient = Options::instance().isSet(QStringLiteral("APRIN1"), QStringLiteral("NB"));
    const auto *reception = m_window->findChild<QLineEdit *>(QStringLiteral("Edit268"));
    o.receptionTakeOver = reception && reception->text() == QLatin1String("A");
    o.siteProfile = Settings::value(QStringLiteral("site/siteProfile"), false).toBool();
    return o;
}

void SaleTypePickerPart::focusOn(HeaderFocus where)
{
    const char *name = "Edit7";
    switch (where) {
    case HeaderFocus::PatientName: name = "Edit9"; break;
    case HeaderFocus::BarcodeBox: name = "Edit194"; break;
    case HeaderFocus::BrandName: name = "Edit2"; break;
    case HeaderFocus::PersianName: name = "Edit6"; break;
    case HeaderFocus::CodeBox: name = "Edit7"; break;
    case HeaderFocus::Serial: name = "MaskEdit18"; break;
    case HeaderFocus::PageNumber: name = "MaskEdit19"; break;
    }
    focus(control(name));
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
        if (QWidget *insured = control("Button31"))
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
    if (QWidget *insured = control("Button31"))
        insured->show();
    m_window->ui()->Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
    const auto combo = [this](const char *name) {
        const auto *box = m_window->findChild<QComboBox *>(QLatin1String(name));
        return box ? box->currentText() : QString();
    };
    setText("Edit288", combo("ComboBox2") + combo("ComboBox3") + combo("ComboBox4"));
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
    m_window->ui()->DBGrid2->viewport()->update();
    m_window->ui()->Button26->setEnabled(false);
}

void SaleTypePickerPart::Edit47KeyPress(int key)
{
    Ui::TForm29 *ui = m_window->ui();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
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
    try {
        result = confirmationPlan(ui->Edit47->text());
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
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
    Ui::TForm29 *ui = m_window->ui();
    ui->Panel22->show();
    ui->DBGrid5->show();
    for (const char *name : {"MaskEdit4", "MaskEdit14", "MaskEdit15", "MaskEdit16", "MaskEdit17", "Edit49", "Edit50",
                             "Edit239", "Edit52"})
        setText(name, QString());
    if (auto *payer = m_window->findChild<QComboBox *>(QStringLiteral("ComboBox1")))
        payer->setCurrentIndex(-1);
    if (QWidget *cash = control("DBGrid9"))
        cash->hide();
    focus(control("Edit50"));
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
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                takeCurrentRow(false);
                return true;
            }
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
            // Enter, Esc and typed characters reach the key handler; Tab and the other
            // navigation keys keep their own meaning.
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool handled = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                                 || key->key() == Qt::Key_Escape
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
