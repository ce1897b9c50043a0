// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/stock_panels.h"

#include "catalogue/catalogue_window_data.h"
#include "catalogue/order_planning.h"
#include "catalogue/stock_reports.h"
#include "catalogue/stock_taking.h"
#include "catalogue/windows/stock_window_parts.h"
#include "catalogue/windows/stock_window_texts.h"
#include "db/schema.h"
#include "reporting/windows/main_report_window.h"
#include "shell/session.h"
#include "ui_stock_movement_panel.h"
#include "ui_stock_planning_panel.h"
#include "ui_stock_report_panel.h"
#include "shell/windows/date_box.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace tarvan::catalogue {

using namespace stockwindow;
namespace {

QList<QVariantMap> operatorHeader()
{
    return operatorReportHeader(Session::instance().operatorKey());
}

using tarvan::windows::isEnterPress;

} // namespace

ReportShower mainViewer()
{
    return [](const reporting::ReportRequest &request, const reporting::ReportData &data) {
        return Form70()->showRequest(request, data);
    };
}

// --- Stock reports by location and stock-taking ---------------------------------------

StockReportPanel::StockReportPanel(CatalogueList list, QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::StockReportPanel>()), m_list(std::move(list)), m_show(mainViewer())
{
    m_ui->setupUi(this);
    m_groups = {m_ui->RadioButton1, m_ui->RadioButton2, m_ui->RadioButton3, m_ui->RadioButton4};
    m_CheckBox1 = m_ui->CheckBox1;
    m_Edit8 = m_ui->Edit8;
    m_Edit18 = m_ui->Edit18;
    m_Label94 = m_ui->Label94;
    m_Label94->setText(clearFirstWarning());
    m_ProgressBar2 = m_ui->ProgressBar2;

    connect(m_ui->Button18, &QPushButton::clicked, this, &StockReportPanel::Button18Click);
    connect(m_ui->Button19, &QPushButton::clicked, this, &StockReportPanel::Button19Click);
    connect(m_ui->Button20, &QPushButton::clicked, this, &StockReportPanel::Button20Click);
    connect(m_ui->Button21, &QPushButton::clicked, this, &StockReportPanel::Button21Click);
    connect(m_ui->Button36, &QPushButton::clicked, this, &StockReportPanel::Button36Click);
    connect(m_ui->Button37, &QPushButton::clicked, this, &StockReportPanel::Button37Click);
    connect(m_ui->Button38, &QPushButton::clicked, this, &StockReportPanel::Button38Click);
    connect(m_ui->Button39, &QPushButton::clicked, this, &StockReportPanel::Button39Click);
    connect(m_ui->Button17, &QPushButton::clicked, this, &QWidget::hide);
    // Shown over the catalogue, whose layout does not size it: it takes its own size.
    adjustSize();
}

StockReportPanel::~StockReportPanel() = default;

bool StockReportPanel::functionKey(int key)
{
    if (!isVisible())
        return false;
    switch (key) {
    case Qt::Key_F1: Button21Click(); return true;
    case Qt::Key_F2: Button18Click(); return true;
    case Qt::Key_F4: Button20Click(); return true;
    case Qt::Key_F9: hide(); return true;
    default: return false;
    }
}

QString StockReportPanel::checkedGroup() const
{
    for (QRadioButton *r : m_groups)
        if (r->isChecked())
            return r->text();
    return stocktexts::groupAll();
}

void StockReportPanel::stockReport(const QString &code)
{
    m_Edit8->setText(code);
    m_Edit18->setText(checkedGroup());
    StockListChoice choice;
    // The list's group is named after the choice that picked it.
    const std::pair<QRadioButton *, QLatin1String> groups[] = {{m_ui->RadioButton1, QLatin1String("RadioButton1")},
                                                               {m_ui->RadioButton2, QLatin1String("RadioButton2")},
                                                               {m_ui->RadioButton3, QLatin1String("RadioButton3")},
                                                               {m_ui->RadioButton4, QLatin1String("RadioButton4")}};
    for (const auto &[radio, name] : groups)
        if (radio->isChecked())
            choice.groupRadio = name;
    if (m_ui->RadioButton6->isChecked())
        choice.languageRadio = QStringLiteral("RadioButton6");
    Session &s = Session::instance();
    reporting::ReportData data;
    // A list of many thousand items takes a while to read: past a second the bar shows how
    // far it has come.
    QElapsedTimer clock;
    clock.start();
    bool barShown = false;
    const int maximum = m_ProgressBar2->maximum();
    const auto progress = [&](int rowsRead) {
        if (!barShown) {
            if (clock.elapsed() < 1000)
                return;
            barShown = true;
            const qsizetype total = m_list.rowsFound ? m_list.rowsFound() : rowsRead;
            m_ProgressBar2->setRange(0, int(qMax<qsizetype>(total, rowsRead)));
            m_ProgressBar2->setVisible(true);
        }
        m_ProgressBar2->setValue(rowsRead);
        m_ProgressBar2->repaint();
    };
    const reporting::ReportRequest request = stockReportRequest(code, choice, m_CheckBox1->isChecked(), s.siteMode());
    const bool written = tellingErrors([&] {
        writeStockReportHeader(s.pharmacyName(), s.persianDate(), m_Edit18->text(), s.operatorKey());
        if (m_list.search)
            data.table = stockListRows(m_list.search(), choice.groupRadio, stockListColumnsFor(request), progress);
        data.headers.insert(QStringLiteral("DPRIN1"), operatorHeader());
    });
    if (barShown) {
        m_ProgressBar2->setVisible(false);
        m_ProgressBar2->setRange(0, maximum);
    }
    if (written)
        m_show(request, data);
    m_Edit8->clear();
}

void StockReportPanel::Button18Click() { stockReport(QStringLiteral("T")); }
void StockReportPanel::Button19Click() { stockReport(QStringLiteral("K")); }
void StockReportPanel::Button20Click() { stockReport(QStringLiteral("Z")); }
void StockReportPanel::Button21Click() { stockReport(QStringLiteral("Y")); }

void StockReportPanel::Button38Click()
{
    m_Label94->setVisible(false);
    m_ProgressBar2->setValue(1);
    m_ProgressBar2->setVisible(true);
    tellingErrors([] { resetStockTaking(); });
    m_ProgressBar2->setVisible(false);
}

void StockReportPanel::Button36Click()
{
    if (m_list.listInUseItems)
        m_list.listInUseItems();
    m_ProgressBar2->setValue(1);
    m_ProgressBar2->setVisible(true);
    bool copied = true;
    tellingErrors([&] { copied = saveStockBeforeCount(); });
    m_ProgressBar2->setVisible(false);
    if (!copied)
        m_Label94->setVisible(true);
}

void StockReportPanel::Button37Click()
{
    m_Label94->setVisible(false);
    m_ProgressBar2->setValue(1);
    m_ProgressBar2->setVisible(true);
    tellingErrors([] { saveStockAfterCount(); });
    m_ProgressBar2->setVisible(false);
}

void StockReportPanel::Button39Click()
{
    m_Edit8->setText(QStringLiteral("YYY"));
    reporting::ReportData data;
    if (tellingErrors([&] { data = stockTakingReportData(Session::instance().operatorKey()); }))
        m_show(stockTakingReportRequest(), data);
    m_Edit8->clear();
}

// --- Item movement card and goods turnover ---------------------------------------------

StockMovementPanel::StockMovementPanel(CatalogueList list, QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::StockMovementPanel>()), m_list(std::move(list)), m_show(mainViewer())
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit9, m_ui->MaskEdit10, m_ui->MaskEdit11, m_ui->MaskEdit12})
        tarvan::windows::installDateBox(box);
    m_DBEdit26 = m_ui->DBEdit26;
    m_MaskEdit9 = m_ui->MaskEdit9;
    m_MaskEdit10 = m_ui->MaskEdit10;
    m_MaskEdit11 = m_ui->MaskEdit11;
    m_MaskEdit12 = m_ui->MaskEdit12;
    m_RadioButton8 = m_ui->RadioButton8;
    m_RadioButton10 = m_ui->RadioButton10;
    m_Edit16 = m_ui->Edit16;
    m_Edit19 = m_ui->Edit19;
    m_ProgressBar1 = m_ui->ProgressBar1;
    connect(m_ui->Button24, &QPushButton::clicked, this, &StockMovementPanel::Button24Click);
    connect(m_ui->Button23, &QPushButton::clicked, this, &StockMovementPanel::Button23Click);
    connect(m_ui->Button25, &QPushButton::clicked, this, &StockMovementPanel::Button25Click);
    connect(m_ui->Button26, &QPushButton::clicked, this, &StockMovementPanel::Button23Click);
    // The to date follows the from date as it is typed, key by key: as it stands after the
    // key, so that it is never left one digit short of the typed date, where a click and a
    // new date typed into it would first complete the old one.
    connect(m_MaskEdit9, &QLineEdit::textEdited, m_MaskEdit10, &QLineEdit::setText);
    m_MaskEdit9->installEventFilter(this);
    m_MaskEdit11->installEventFilter(this);
}

StockMovementPanel::~StockMovementPanel() = default;

void StockMovementPanel::open()
{
    show();
    raise();
}

void StockMovementPanel::showEvent(QShowEvent *event)
{
    const qint64 code = m_list.currentCode ? m_list.currentCode() : 0;
    m_DBEdit26->setText(code > 0 ? QString::number(code) : QString());
    QFrame::showEvent(event);
}

bool StockMovementPanel::functionKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isVisible())
        return false;
    if (modifiers & Qt::ShiftModifier) {
        if (key == Qt::Key_F1) {
            Button24Click();
            return true;
        }
        if (key == Qt::Key_F2) {
            Button25Click();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_F9) {
        Button23Click();
        return true;
    }
    return false;
}

bool StockMovementPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_MaskEdit9 && event->type() == QEvent::KeyPress) {
        if (isEnterPress(event)) {
            m_MaskEdit10->setText(m_MaskEdit9->text());
            m_MaskEdit10->setFocus();
            return true;
        }
    } else if (watched == m_MaskEdit11 && isEnterPress(event)) {
        m_MaskEdit12->setText(m_MaskEdit11->text());
        m_MaskEdit12->setFocus();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void StockMovementPanel::Button23Click()
{
    hide();
    m_ProgressBar1->setVisible(false);
}

void StockMovementPanel::Button24Click()
{
    // Without an item the card would print with no rows and no name.
    if (m_DBEdit26->text().trimmed().isEmpty()) {
        Messages::tell(stocktexts::noItemForCard(), Messages::Icon::Warning);
        return;
    }
    m_Edit16->setText(QStringLiteral("K"));
    MovementCardInput in;
    if (!readDate(m_MaskEdit9, &in.fromDate) || !readDate(m_MaskEdit10, &in.toDate))
        return;
    Session &s = Session::instance();
    in.itemCode = m_DBEdit26->text();
    in.today = s.persianDate();
    in.pharmacyName = s.pharmacyName();
    in.operatorKey = s.operatorKey();
    reporting::ReportData data;
    if (tellingErrors([&] {
            buildMovementCard(in);
            data = movementCardData(in.operatorKey);
        }))
        m_show(movementCardRequest(m_RadioButton8->isChecked()), data);
    m_Edit16->clear();
}

void StockMovementPanel::Button25Click()
{
    m_Edit19->setText(QStringLiteral("S"));
    TurnoverInput in;
    if (!readDate(m_MaskEdit11, &in.fromDate) || !readDate(m_MaskEdit12, &in.toDate))
        return;
    Session &s = Session::instance();
    in.today = s.persianDate();
    in.pharmacyName = s.pharmacyName();
    in.operatorKey = s.operatorKey();
    m_ProgressBar1->setValue(10);
    m_ProgressBar1->setVisible(true);
    reporting::ReportData data;
    const bool built = tellingErrors([&] {
        // Each step moves the bar and lets the window repaint; typing waits until the end.
        buildTurnover(in, [this](int percent) {
            m_ProgressBar1->setValue(percent);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        data = turnoverData(in.operatorKey);
    });
    if (built) {
        // After a turnover run the catalogue lists the in-use items.
        if (m_list.listInUseItems)
            m_list.listInUseItems();
        m_ProgressBar1->setVisible(false);
        m_show(turnoverRequest(m_RadioButton10->isChecked()), data);
    }
    m_Edit19->clear();
}

// --- Order planning ---------------------------------------------------------------------

StockPlanningPanel::StockPlanningPanel(CatalogueList list, QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::StockPlanningPanel>()), m_list(std::move(list))
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit13, m_ui->MaskEdit14})
        tarvan::windows::installDateBox(box);
    m_MaskEdit13 = m_ui->MaskEdit13;
    m_MaskEdit14 = m_ui->MaskEdit14;
    m_Edit25 = m_ui->Edit25;
    m_ComboBox9 = m_ui->ComboBox9;
    m_Edit27 = m_ui->Edit27;
    m_ComboBox10 = m_ui->ComboBox10;
    connect(m_ui->Button32, &QPushButton::clicked, this, &StockPlanningPanel::Button32Click);
    connect(m_ui->Button33, &QPushButton::clicked, this, &StockPlanningPanel::Button33Click);
    // The reset has no place a person can reach; the run performs it first.
    connect(m_ui->Button40, &QPushButton::clicked, this, &StockPlanningPanel::Button40Click);
    m_MaskEdit13->installEventFilter(this);
    m_MaskEdit14->installEventFilter(this);
    // Leaving the panel hides it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

StockPlanningPanel::~StockPlanningPanel() = default;

void StockPlanningPanel::open()
{
    show();
    raise();
    m_MaskEdit13->setFocus();
}

void StockPlanningPanel::focusMoved(QWidget *now)
{
    if (m_running || !isVisible() || !now || now->window() != window() || isAncestorOf(now))
        return;
    hide();
}

bool StockPlanningPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (isEnterPress(event)) {
        if (watched == m_MaskEdit13) {
            m_MaskEdit14->setFocus();
            return true;
        }
        if (watched == m_MaskEdit14) {
            m_Edit25->setFocus();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void StockPlanningPanel::Button33Click() { hide(); }

void StockPlanningPanel::Button40Click()
{
    if (tellingErrors([] { resetOrderPlanning(); }) && m_list.listAllItems)
        m_list.listAllItems();
}

void StockPlanningPanel::Button32Click()
{
    PlanningInput in;
    if (!readDate(m_MaskEdit13, &in.fromDate) || !readDate(m_MaskEdit14, &in.toDate))
        return;
    if (m_Edit25->text().isEmpty())
        m_Edit25->setText(QStringLiteral("1"));
    if (m_Edit27->text().isEmpty())
        m_Edit27->setText(QStringLiteral("1"));
    in.orderCoefficient = foldDigits(m_Edit25->text());
    in.orderMethod = m_ComboBox9->currentText();
    in.minimumCoefficient = foldDigits(m_Edit27->text());
    in.minimumMethod = m_ComboBox10->currentText();
    m_running = true;
    PlanningOutcome outcome;
    const bool ran = tellingErrors([&] { outcome = runOrderPlanning(in); });
    if (ran && m_list.listInUseItems)
        m_list.listInUseItems();
    m_running = false;
    if (ran && !outcome.ok) {
        Messages::tell(outcome.error, Messages::Icon::Error);
        return;
    }
    if (ran) {
        m_Edit25->setText(shownOrderCoefficient(in.orderCoefficient));
        Messages::tell(planningDoneMessage(outcome), Messages::Icon::Information);
    }
}

} // namespace tarvan::catalogue
