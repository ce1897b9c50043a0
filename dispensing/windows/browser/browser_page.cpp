// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/browser_page.h"

#include "db/database.h"
#include "db/typed_number.h"
#include "dispensing/prescription_browser.h"
#include "dispensing/prescription_dates.h"
#include "dispensing/prescription_deletion.h"
#include "dispensing/prescription_save.h"
#include "dispensing/windows/browser/browser_filters_part.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "shell/windows/date_box.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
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
    if (!Messages::ask(browser_texts::ConfirmDeletion, browser_texts::Yes, browser_texts::No)) {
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
