// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/browser_page.h"

#include "db/database.h"
#include "db/typed_number.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/prescription_deletion.h"
#include "dispensing/prescription_save.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "shell/windows/date_box.h"
#include "shell/windows/box_text.h"
#include "dispensing/browser_filter.h"
#include "dispensing/windows/window_helpers.h"
#include "platform/keyboard_layout.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace tarvan;
using namespace tarvan::dispensing;

BrowserPage::BrowserPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::BrowserPage>())
    , m_list(new PrescriptionList(this))
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit41})
        tarvan::windows::installDateBox(box);
    m_ui->DBGrid3->setModel(m_list);
    for (int c = int(PrescriptionList::gridColumns().size()); c < m_list->columnCount(); ++c)
        m_ui->DBGrid3->setColumnHidden(c, true);
    m_ui->DBGrid3->verticalHeader()->hide();
    // The payment letter is a single character.
    m_ui->DBGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_list, &QAbstractItemModel::modelReset, this, [this] {
        // A new model resets the columns the grid hides.
        for (int c = int(PrescriptionList::gridColumns().size()); c < m_list->columnCount(); ++c)
            m_ui->DBGrid3->setColumnHidden(c, true);
        currentRowChanged();
    });
    connect(m_ui->DBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { currentRowChanged(); });
    connect(m_ui->NavigatorFirst, &QToolButton::clicked, this, [this] { selectRow(0); });
    connect(m_ui->NavigatorLast, &QToolButton::clicked, this, [this] { selectRow(m_list->rowCount() - 1); });

    // The buttons run the page's steps themselves; the window's keys reach the same steps
    // through its handlers.
    const QList<std::pair<QAbstractButton *, void (BrowserPage::*)()>> buttons{
        {m_ui->Button10, &BrowserPage::Button10Click},
        {m_ui->Button11, &BrowserPage::Button11Click},
        {m_ui->Button13, &BrowserPage::Button13Click},
        {m_ui->Button15, &BrowserPage::Button15Click},
    };
    for (const auto &[button, step] : buttons) {
        connect(button, &QAbstractButton::clicked, this, step);
    }

    m_filters = new BrowserFilters(this);
}

BrowserPage::~BrowserPage() = default;

qint64 BrowserPage::currentNumber() const
{
    return parseWholeNumber(m_ui->DBEdit75->text()).value_or(0);
}

void BrowserPage::placeInnerPanel(QWidget *panel)
{
    m_ui->Panel8Layout->insertWidget(m_ui->Panel8Layout->count() - 1, panel);
}

void BrowserPage::applyRights()
{
    const BrowserRights r = browserRights(managementCodeOnly(), Session::instance().jobCode());
    if (r.deletion)
        m_ui->Button11->setEnabled(*r.deletion);
    if (r.edit)
        m_ui->Button15->setEnabled(*r.edit);
    if (r.chart)
        m_ui->Button19->setEnabled(*r.chart);
    m_ui->Button32->setEnabled(r.payableSums);
}

void BrowserPage::clearFilters(bool withPlanBox)
{
    for (QLineEdit *box : {m_ui->Edit13, m_ui->Edit14, m_ui->Edit15, m_ui->MaskEdit8, m_ui->MaskEdit9,
                           m_ui->MaskEdit29, m_ui->MaskEdit30, m_ui->MaskEdit31, m_ui->MaskEdit32, m_ui->MaskEdit35,
                           m_ui->MaskEdit36, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->MaskEdit39, m_ui->MaskEdit40,
                           m_ui->MaskEdit41})
        box->clear();
    if (withPlanBox) {
        // Emptied quietly: the combo's change would list prescriptions again.
        const QSignalBlocker quiet(m_ui->ComboBox10);
        m_ui->ComboBox10->setEditText(QString());
    }
}

void BrowserPage::open()
{
    const Session &session = Session::instance();
    if (!tellingErrors([&] { abandonWorkingLines(session.operatorKey()); }, Messages::Icon::Warning))
        return;
    show();
    clearFilters(false);
    const QString today = session.persianDate();
    m_ui->MaskEdit41->setText(today);
    int rows = 0;
    tellingErrors([&] { rows = m_list->listDay(today); }, Messages::Icon::Warning, [&] { m_list->close(); });
    if (rows == 0) {
        m_ui->MaskEdit41->clear();
        m_list->close();
    } else {
        selectRow(rows - 1);
        showCount();
    }
    applyRights();
    m_ui->DBGrid3->setFocus();
}

void BrowserPage::returnFromPrescription(qint64 savedNumber)
{
    if (savedNumber != 0 && !m_list->isOpen()) {
        showPrescription(savedNumber);
        return;
    }
    show();
    if (savedNumber != 0) {
        // The list as it was searched, read again so that the saved prescription shows as it
        // is now; its filters still describe it.
        tellingErrors([&] { m_list->refresh(); }, Messages::Icon::Warning, [&] { m_list->close(); });
        selectRow(qMax(m_list->rowOf(savedNumber), 0));
        showCount();
        return;
    }
    showCount();
    const bool hasRow = currentNumber() != 0;
    for (QWidget *b : {m_ui->Button11, m_ui->Button13, m_ui->Button15, m_ui->Button19})
        b->setEnabled(hasRow);
    m_ui->DBGrid3->setFocus();
}

void BrowserPage::showPrescription(qint64 number)
{
    show();
    clearFilters(true);
    tellingErrors([&] { m_list->listNumber(number); }, Messages::Icon::Warning, [&] { m_list->close(); });
    selectRow(0);
    showCount();
}

void BrowserPage::Button10Click()
{
    m_ui->DeletionNote->clear();
    hide();
    clearFilters(true);
    m_list->close();
    emit left();
}

void BrowserPage::Button11Click()
{
    if (!m_ui->Button11->isEnabled())
        return;
    const qint64 number = currentNumber();
    if (number == 0)
        return;
    const Session &session = Session::instance();
    const int row = m_ui->DBGrid3->currentIndex().row();
    if (!deletionConfirmationAsked(managementCodeOnly(), session.jobCode(),
                                   m_list->valueAt(row, QStringLiteral("TARIKS")), session.persianDate()))
        return;
    // A prescription registered at the insurer's system stays registered there: the question
    // says so.
    QString trackingCode;
    if (!tellingErrors([&] { trackingCode = registrationTrackingCode(number); }, Messages::Icon::Warning))
        return;
    const QString question =
        trackingCode.isEmpty()
            ? browser_texts::ConfirmDeletion
            : browser_texts::confirmRegisteredDeletion(trackingCode, m_list->valueAt(row, QStringLiteral("NOEFRO")));
    // A deletion cannot be undone: Enter and Esc keep the prescription.
    if (!Messages::ask(question, browser_texts::Yes, browser_texts::No, true)) {
        m_ui->Edit15->setFocus();
        return;
    }
    DeletionRequest request;
    request.number = number;
    request.operatorKey = session.operatorKey();
    request.operatorName = session.operatorKey();
    request.today = session.persianDate();
    request.time = session.clockText();
    request.directReception = m_directReception && m_directReception();
    if (!tellingErrors([&] { request.stockKeeping = stockKeepingOn(); }, Messages::Icon::Warning))
        return;
    const DeletionResult result = deletePrescription(request);
    if (!result.deleted) {
        Messages::tell(result.message, Messages::Icon::Warning);
        m_ui->Edit15->setFocus();
        return;
    }
    // The other listed prescriptions stay in the list; the cursor goes to the row that took
    // the deleted one's place.
    const int dropped = m_list->drop(number);
    if (dropped >= 0 && m_list->rowCount() > 0)
        selectRow(qMin(dropped, m_list->rowCount() - 1));
    else
        currentRowChanged();
    showCount();
    // Said under the list rather than in a message, so that the keys stay in this window.
    m_ui->DeletionNote->setText(trackingCode.isEmpty() ? browser_texts::deleted(number)
                                                       : browser_texts::deletedRegistered(number, trackingCode));
    m_ui->Edit15->setFocus();
}

void BrowserPage::Button13Click()
{
    if (const qint64 number = currentNumber())
        emit reviewRequested(number);
}

void BrowserPage::Button15Click()
{
    if (!m_ui->Button15->isEnabled())
        return;
    if (const qint64 number = currentNumber())
        emit editRequested(number);
}

void BrowserPage::loadCurrentForEdit()
{
    if (const qint64 number = currentNumber())
        emit editRequested(number);
}

void BrowserPage::Button32Click()
{
    if (m_ui->Button32->isEnabled())
        m_filters->sumPayables();
}

void BrowserPage::Button44Click()
{
    m_filters->showEditStamp();
}

void BrowserPage::currentRowChanged()
{
    const int row = m_ui->DBGrid3->currentIndex().row();
    const bool hasRow = row >= 0 && row < m_list->rowCount();
    m_ui->DBEdit75->setText(hasRow ? m_list->valueAt(row, QStringLiteral("NUMFA")) : QString());
    m_ui->Label264->setText(hasRow ? m_list->valueAt(row, QStringLiteral("NUMEBK")) : QString());
    m_ui->Label263->setText(hasRow ? m_list->valueAt(row, QStringLiteral("NUMEBB")) : QString());
    m_ui->Label264->show();
    m_ui->Label263->show();
    // The window follows the current row's date in its compact date box.
    m_ui->DBEdit63->setText(hasRow ? m_list->valueAt(row, QStringLiteral("SHOMAR")) : QString());
    m_ui->DBEdit68->setText(hasRow ? m_list->valueAt(row, QStringLiteral("TARIKS")) : QString());
    applyRights();
}

void BrowserPage::selectRow(int row)
{
    if (row < 0 || row >= m_list->rowCount())
        return;
    const QModelIndex index = m_list->index(row, 0);
    m_ui->DBGrid3->setCurrentIndex(index);
    m_ui->DBGrid3->scrollTo(index);
}

void BrowserPage::showCount()
{
    m_ui->Edit23->setText(m_list->isOpen() ? QString::number(m_list->rowCount()) : QString());
}

void BrowserPage::keyPressEvent(QKeyEvent *event)
{
    // Inside the dispensing window its own keys route these first; here they serve the page
    // on its own.
    switch (event->key()) {
    case Qt::Key_F3:
        Button11Click();
        return;
    case Qt::Key_F4:
        open();
        return;
    case Qt::Key_F7:
        Button15Click();
        return;
    case Qt::Key_F8:
        Button13Click();
        return;
    case Qt::Key_F9:
        Button10Click();
        return;
    case Qt::Key_F6:
        Button44Click();
        return;
    case Qt::Key_F11:
        Button32Click();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

// The filter strips of the page.
namespace tarvan::dispensing {

namespace {

using tarvan::windows::FocusColour;

// The eight digits of a date box with the yyyy/mm/dd mask; empty while only the mask shows.
struct BoxOfColumn {
    QLineEdit *Ui::BrowserPage::*box;
    FilterBox filter;
};

const QList<BoxOfColumn> &filterBoxes()
{
    static const QList<BoxOfColumn> l{
        {&Ui::BrowserPage::Edit13, FilterBox::Time},
        {&Ui::BrowserPage::Edit14, FilterBox::OperatorName},
        {&Ui::BrowserPage::Edit15, FilterBox::SaleType},
        {&Ui::BrowserPage::MaskEdit9, FilterBox::Payable},
        {&Ui::BrowserPage::MaskEdit29, FilterBox::InsuredNumber},
        {&Ui::BrowserPage::MaskEdit30, FilterBox::FirstName},
        {&Ui::BrowserPage::MaskEdit31, FilterBox::FamilyName},
        {&Ui::BrowserPage::MaskEdit32, FilterBox::CouncilNumber},
        {&Ui::BrowserPage::MaskEdit35, FilterBox::Doctor},
        {&Ui::BrowserPage::MaskEdit39, FilterBox::Specialty},
        {&Ui::BrowserPage::MaskEdit40, FilterBox::Total},
        {&Ui::BrowserPage::MaskEdit41, FilterBox::Date},
        {&Ui::BrowserPage::Edit267, FilterBox::OrganisationShare},
        {&Ui::BrowserPage::Edit374, FilterBox::PaymentLetter},
        {&Ui::BrowserPage::MaskEdit37, FilterBox::FromDate},
        {&Ui::BrowserPage::MaskEdit38, FilterBox::ToDate},
        {&Ui::BrowserPage::MaskEdit45, FilterBox::FromTime},
        {&Ui::BrowserPage::MaskEdit42, FilterBox::ToTime},
    };
    return l;
}

FilterBoxes gather(const Ui::BrowserPage &ui)
{
    FilterBoxes b;
    b.time = ui.Edit13->text();
    b.operatorName = ui.Edit14->text();
    b.saleType = ui.Edit15->text();
    b.number = ui.MaskEdit8->text();
    b.payable = ui.MaskEdit9->text();
    b.insuredNumber = ui.MaskEdit29->text();
    b.firstName = ui.MaskEdit30->text();
    b.familyName = ui.MaskEdit31->text();
    b.councilNumber = ui.MaskEdit32->text();
    b.doctor = ui.MaskEdit35->text();
    b.specialtyGroup = ui.MaskEdit36->text();
    b.specialty = ui.MaskEdit39->text();
    b.total = ui.MaskEdit40->text();
    b.date = ui.MaskEdit41->text();
    b.organisationShare = ui.Edit267->text();
    b.paymentLetter = ui.Edit374->text();
    b.editMark = ui.ComboBox10->currentText();
    b.fromDate = windows::boxDigits(ui.MaskEdit37);
    b.toDate = windows::boxDigits(ui.MaskEdit38);
    b.fromTime = ui.MaskEdit45->text();
    b.toTime = ui.MaskEdit42->text();
    b.visitDate = ui.CheckBox35->isChecked();
    b.numberAnywhere = ui.CheckBox37->isChecked();
    return b;
}

} // namespace

BrowserFilters::BrowserFilters(BrowserPage *page)
    : QObject(page)
    , m_page(page)
{
    Ui::BrowserPage *ui = page->ui();
    for (const BoxOfColumn &entry : filterBoxes())
        (ui->*entry.box)->installEventFilter(this);
    ui->MaskEdit8->installEventFilter(this);
    // The boxes that show where the cursor is; the others keep their design colour.
    for (QWidget *box : std::initializer_list<QWidget *>{
             ui->Edit13, ui->Edit14, ui->Edit15, ui->MaskEdit8, ui->MaskEdit9, ui->MaskEdit29, ui->MaskEdit30,
             ui->MaskEdit31, ui->MaskEdit32, ui->MaskEdit35, ui->MaskEdit37, ui->MaskEdit38, ui->MaskEdit39,
             ui->MaskEdit40, ui->MaskEdit41, ui->ComboBox10}) {
        box->setAutoFillBackground(true);
        setBoxColour(box, LeftColour);
    }
    ui->ComboBox10->installEventFilter(this);
    if (ui->ComboBox10->lineEdit())
        ui->ComboBox10->lineEdit()->installEventFilter(this);
    ui->ComboBox10->setCurrentIndex(-1);
    connect(ui->ComboBox10, &QComboBox::editTextChanged, this, &BrowserFilters::comboChanged);

    const QList<std::pair<QPushButton *, QString>> sorts{
        {ui->Button53, QStringLiteral("JAMTOT")}, {ui->Button54, QStringLiteral("GHABEL")},
        {ui->Button55, QStringLiteral("TARIKS")}, {ui->Button56, QStringLiteral("SAATSA")},
        {ui->Button61, QStringLiteral("NUMEOP")}, {ui->Button64, QStringLiteral("SHOMAR")},
        {ui->Button69, QStringLiteral("NOEFRO")},
    };
    for (const auto &[button, column] : sorts)
        connect(button, &QPushButton::clicked, this, [this, column] { sortBy(column); });

    for (QWidget *button : std::initializer_list<QWidget *>{ui->Button10, ui->Button13, ui->Button15, ui->Button11,
                                                             ui->Button18, ui->Button19})
        button->installEventFilter(this);
    ui->Edit189->installEventFilter(this);
    ui->Panel40->installEventFilter(this);
}

void BrowserFilters::enterIn(QLineEdit *box)
{
    Ui::BrowserPage *ui = m_page->ui();
    if (box == ui->MaskEdit8) {
        if (const auto s = numberFilter(ui->MaskEdit8->text())) {
            tellingErrors([&] { m_page->list()->listWhere(s->where, s->params, filterOrder()); },
                          Messages::Icon::Warning, [&] { m_page->list()->close(); });
            m_page->selectRow(0);
            m_page->showCount();
        }
        return;
    }
    for (const BoxOfColumn &entry : filterBoxes())
        if (ui->*entry.box == box)
            run(entry.filter);
}

void BrowserFilters::run(FilterBox box)
{
    Ui::BrowserPage *ui = m_page->ui();
    FilterBoxes boxes = gather(*ui);
    const std::optional<FilterStatement> s = enterFilter(box, boxes);
    if (!s)
        return;
    if (boxes.date != ui->MaskEdit41->text())
        ui->MaskEdit41->setText(boxes.date);
    tellingErrors([&] { m_page->list()->listWhere(s->where, s->params, filterOrder()); }, Messages::Icon::Warning,
                  [&] { m_page->list()->close(); });
    m_page->selectRow(0);
    m_page->showCount();
}

void BrowserFilters::comboChanged(const QString &text)
{
    if (m_quietCombo || !m_page->isVisible())
        return;
    QComboBox *combo = m_page->ui()->ComboBox10;
    // Only a choice from the list stays in the box.
    if (!text.isEmpty() && combo->findText(text, Qt::MatchExactly) < 0) {
        combo->setEditText(QString());
        return;
    }
    run(FilterBox::EditMark);
}

void BrowserFilters::sortBy(const QString &column)
{
    const qint64 current = m_page->currentNumber();
    m_page->list()->sortBy(column);
    m_page->selectRow(qMax(0, m_page->list()->rowOf(current)));
}

void BrowserFilters::sumPayables()
{
    Ui::BrowserPage *ui = m_page->ui();
    if (m_page->currentNumber() == 0)
        return;
    ui->Edit189->setText(QStringLiteral("0"));
    PrescriptionList *list = m_page->list();
    QList<PayableRow> rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << PayableRow{list->valueAt(row, QStringLiteral("NOEFRO")), list->valueAt(row, QStringLiteral("GHABEL")),
                           list->valueAt(row, QStringLiteral("JAMTOT"))};
    const std::optional<PayableSums> sums = payableSums(rows);
    if (!sums) {
        Messages::tell(payableSumRefusedMessage(), Messages::Icon::Warning);
        return;
    }
    if (list->rowCount() > 0)
        m_page->showCount();
    // The last row becomes current first: a change of row shows the patient's names in
    // the two labels, which the sums then take over.
    m_page->selectRow(list->rowCount() - 1);
    ui->Edit189->setText(sums->payable.toString());
    ui->Label263->setText(totalLabelText(sums->total));
    ui->Label264->setText(notInsuredLabelText(sums->notInsured));
    ui->Label263->show();
    ui->Label264->show();
}

void BrowserFilters::showEditStamp()
{
    Ui::BrowserPage *ui = m_page->ui();
    const int row = ui->DBGrid3->currentIndex().row();
    PrescriptionList *list = m_page->list();
    ui->EditStampTime->setText(list->valueAt(row, QStringLiteral("SAATSV")));
    ui->EditStampDate->setText(list->valueAt(row, QStringLiteral("TARIKV")));
    ui->EditStampOperator->setText(list->valueAt(row, QStringLiteral("NUMEOV")));
    ui->Panel40->show();
    ui->Panel40->setFocus();
}

void BrowserFilters::escapeFrom(QWidget *button)
{
    Ui::BrowserPage *ui = m_page->ui();
    const QList<QWidget *> ring{ui->Button10, ui->Button13, ui->Button15, ui->Button11, ui->Button18, ui->Button19};
    const int at = int(ring.indexOf(button));
    // The focus goes to the next button of the ring that can take it.
    for (int step = 1; step < ring.size(); ++step) {
        QWidget *next = ring.at((at + step) % ring.size());
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void BrowserFilters::focusChanged(QWidget *box, bool in)
{
    Ui::BrowserPage *ui = m_page->ui();
    const QList<QWidget *> coloured{ui->Edit13, ui->Edit14, ui->Edit15, ui->MaskEdit8, ui->MaskEdit9, ui->MaskEdit29,
                                    ui->MaskEdit30, ui->MaskEdit31, ui->MaskEdit32, ui->MaskEdit35, ui->MaskEdit37,
                                    ui->MaskEdit38, ui->MaskEdit39, ui->MaskEdit40, ui->MaskEdit41, ui->ComboBox10};
    if (coloured.contains(box))
        setBoxColour(box, in ? FocusColour : LeftColour);
    const QList<QWidget *> persian{ui->MaskEdit30, ui->MaskEdit31, ui->MaskEdit32, ui->MaskEdit39, ui->Edit14, ui->Edit15};
    KeyboardLayout &layout = KeyboardLayout::instance();
    if (in) {
        if (persian.contains(box) || box == ui->MaskEdit35)
            layout.switchTo(KeyboardLayout::Persian);
        return;
    }
    if (persian.contains(box))
        layout.switchTo(KeyboardLayout::English);
    else if (box == ui->MaskEdit35)
        // The doctor's name is usually followed by the specialty, typed in Persian too.
        layout.switchTo(KeyboardLayout::Persian);
    if (box == ui->MaskEdit37) {
        const RangePreset preset = rangePreset(windows::boxDigits(ui->MaskEdit37));
        ui->MaskEdit38->setText(preset.toDate);
        ui->MaskEdit45->setText(preset.fromTime);
        ui->MaskEdit42->setText(preset.toTime);
    }
}

bool BrowserFilters::eventFilter(QObject *watched, QEvent *event)
{
    Ui::BrowserPage *ui = m_page->ui();
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool inCombo = watched == ui->ComboBox10 || watched == ui->ComboBox10->lineEdit();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = tarvan::windows::isEnter(key);
        if (inCombo) {
            if (enter) {
                ui->MaskEdit37->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (key == Qt::Key_Escape) {
                if (ui->Button10->isEnabled())
                    ui->Button10->setFocus(Qt::TabFocusReason);
                return true;
            }
            break;
        }
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && enter && box != ui->Edit189) {
            enterIn(box);
            return true;
        }
        if (key == Qt::Key_Escape && qobject_cast<QPushButton *>(watched)) {
            escapeFrom(widget);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == ui->ComboBox10->lineEdit())
            break; // the combo itself hears its focus
        if (watched == ui->Panel40) {
            if (!in)
                ui->Panel40->hide();
            break;
        }
        if (watched == ui->Edit189) {
            if (!in) {
                ui->Edit189->clear();
                ui->Edit23->clear();
            }
            break;
        }
        if (widget && !qobject_cast<QPushButton *>(watched))
            focusChanged(widget, in);
        if (!in && watched == ui->MaskEdit39 && m_page->isVisible()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Leaving the specialty goes on to the sale type, but not when another window
            // or a menu took the focus.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(ui->Edit15, [edit = ui->Edit15] { edit->setFocus(Qt::OtherFocusReason); },
                                          Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == ui->Panel40)
            ui->Panel40->hide();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvan::dispensing
