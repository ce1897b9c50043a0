// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/stock_panels.h"

#include "catalogue/catalogue_window_data.h"
#include "catalogue/order_planning.h"
#include "catalogue/stock_reports.h"
#include "catalogue/stock_taking.h"
#include "catalogue/windows/stock_window_parts.h"
#include "catalogue/windows/stock_window_texts.h"
#include "db/schema.h"
#include "reporting/windows/form70.h"
#include "shell/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace tarvan::catalogue {

using namespace stockwindow;
namespace T = stocktexts;

namespace {

QRadioButton *radio(QWidget *parent, const char *name, const QString &caption, bool checked = false)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setChecked(checked);
    return r;
}

QLineEdit *hiddenEdit(QWidget *parent, const char *name, const QString &text = {})
{
    QLineEdit *e = edit(parent, name, text);
    e->setVisible(false);
    return e;
}

QProgressBar *progressBar(QWidget *parent, const char *name, int maximum)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, maximum);
    bar->setVisible(false);
    return bar;
}

QList<QVariantMap> operatorHeader()
{
    return operatorReportHeader(Session::instance().operatorKey());
}

bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

QList<QVariantMap> listedRows(const QSqlQueryModel *model)
{
    QList<QVariantMap> rows;
    if (!model)
        return rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QSqlRecord record = model->record(r);
        QVariantMap row;
        for (int c = 0; c < record.count(); ++c)
            row.insert(record.fieldName(c), record.value(c));
        rows << row;
    }
    return rows;
}

ReportShower mainViewer()
{
    return [](const reporting::ReportRequest &request, const reporting::ReportData &data) {
        return Form70()->showRequest(request, data);
    };
}

// --- Stock reports by location and stock-taking ---------------------------------------

StockReportPanel::StockReportPanel(CatalogueList list, QWidget *parent)
    : QFrame(parent), m_list(std::move(list)), m_show(mainViewer())
{
    setObjectName(QStringLiteral("Panel4"));
    setFrameShape(QFrame::StyledPanel);
    // Reports and their choices on one side, stock-taking on the other, so the panel stays
    // low enough to fit under the card.
    auto *h = new QHBoxLayout(this);
    auto *v = new QVBoxLayout;
    auto *t = new QVBoxLayout;
    h->addLayout(v, 1);
    h->addLayout(t, 1);

    auto *b21 = button(this, "Button21", T::reportY());
    auto *b18 = button(this, "Button18", T::reportT());
    auto *b19 = button(this, "Button19", T::reportK());
    auto *b20 = button(this, "Button20", T::reportZ());
    for (QPushButton *b : {b21, b18, b19, b20})
        v->addWidget(b);
    // The barcode variant of the "T" list.
    m_CheckBox1 = new QCheckBox(QStringLiteral("گزارش با بارکد"), this);
    m_CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(m_CheckBox1);

    auto *groups = new QGroupBox(this);
    groups->setObjectName(QStringLiteral("GroupBox2"));
    auto *gl = new QVBoxLayout(groups);
    m_groups = {radio(groups, "RadioButton1", T::groupDrug()), radio(groups, "RadioButton2", T::groupEquipmentShort()),
                radio(groups, "RadioButton3", T::groupCosmetic()), radio(groups, "RadioButton4", T::groupAll(), true)};
    for (QRadioButton *r : m_groups)
        gl->addWidget(r);
    auto *languages = new QGroupBox(this);
    languages->setObjectName(QStringLiteral("GroupBox1"));
    auto *ll = new QVBoxLayout(languages);
    ll->addWidget(radio(languages, "RadioButton5", T::english(), true));
    ll->addWidget(radio(languages, "RadioButton6", T::persian()));
    auto *choices = new QHBoxLayout;
    choices->addWidget(groups);
    choices->addWidget(languages);
    v->addLayout(choices);
    m_Edit8 = hiddenEdit(this, "Edit8");
    m_Edit18 = hiddenEdit(this, "Edit18");

    // Stock-taking: reset, save before counting, count, save after counting, report.
    auto *hint1 = new QLabel(T::takingHint1(), this);
    hint1->setObjectName(QStringLiteral("Label93"));
    auto *hint2 = new QLabel(T::takingHint2(), this);
    hint2->setObjectName(QStringLiteral("Label92"));
    hint1->setWordWrap(true);
    hint2->setWordWrap(true);
    t->addWidget(hint1);
    t->addWidget(hint2);
    auto *taking = new QHBoxLayout;
    auto *b38 = button(this, "Button38", T::takingReset());
    auto *b36 = button(this, "Button36", T::takingBefore());
    auto *b37 = button(this, "Button37", T::takingAfter());
    auto *b39 = button(this, "Button39", T::takingReport());
    for (QPushButton *b : {b38, b36, b37, b39})
        taking->addWidget(b);
    t->addLayout(taking);
    m_Label94 = new QLabel(clearFirstWarning(), this);
    m_Label94->setObjectName(QStringLiteral("Label94"));
    m_Label94->setStyleSheet(QStringLiteral("color: red"));
    m_Label94->setVisible(false);
    t->addWidget(m_Label94);
    m_ProgressBar2 = progressBar(this, "ProgressBar2", 10000);
    t->addWidget(m_ProgressBar2);
    auto *back = button(this, "Button17", T::reportsBack());
    t->addWidget(back);
    v->addStretch();
    t->addStretch();

    connect(b18, &QPushButton::clicked, this, &StockReportPanel::Button18Click);
    connect(b19, &QPushButton::clicked, this, &StockReportPanel::Button19Click);
    connect(b20, &QPushButton::clicked, this, &StockReportPanel::Button20Click);
    connect(b21, &QPushButton::clicked, this, &StockReportPanel::Button21Click);
    connect(b36, &QPushButton::clicked, this, &StockReportPanel::Button36Click);
    connect(b37, &QPushButton::clicked, this, &StockReportPanel::Button37Click);
    connect(b38, &QPushButton::clicked, this, &StockReportPanel::Button38Click);
    connect(b39, &QPushButton::clicked, this, &StockReportPanel::Button39Click);
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
    // Shown over the catalogue, whose layout does not size it: it takes its own size.
    adjustSize();
}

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
    return T::groupAll();
}

void StockReportPanel::stockReport(const QString &code)
{
    m_Edit8->setText(code);
    m_Edit18->setText(checkedGroup());
    StockListChoice choice;
    for (QRadioButton *r : m_groups)
        if (r->isChecked())
            choice.groupRadio = r->objectName();
    if (findChild<QRadioButton *>(QStringLiteral("RadioButton6"))->isChecked())
        choice.languageRadio = QStringLiteral("RadioButton6");
    Session &s = Session::instance();
    reporting::ReportData data;
    const bool written = guarded([&] {
        writeStockReportHeader(s.pharmacyName(), s.persianDate(), m_Edit18->text(), s.operatorKey());
        data.rows = stockListRows(m_list.rows ? m_list.rows() : QList<QVariantMap>{}, choice.groupRadio);
        data.headers.insert(QStringLiteral("DPRIN1"), operatorHeader());
    });
    if (written)
        m_show(stockReportRequest(code, choice, m_CheckBox1->isChecked(), s.siteMode()), data);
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
    guarded([] { resetStockTaking(); });
    m_ProgressBar2->setVisible(false);
}

void StockReportPanel::Button36Click()
{
    if (m_list.listInUseItems)
        m_list.listInUseItems();
    m_ProgressBar2->setValue(1);
    m_ProgressBar2->setVisible(true);
    bool copied = true;
    guarded([&] { copied = saveStockBeforeCount(); });
    m_ProgressBar2->setVisible(false);
    if (!copied)
        m_Label94->setVisible(true);
}

void StockReportPanel::Button37Click()
{
    m_Label94->setVisible(false);
    m_ProgressBar2->setValue(1);
    m_ProgressBar2->setVisible(true);
    guarded([] { saveStockAfterCount(); });
    m_ProgressBar2->setVisible(false);
}

void StockReportPanel::Button39Click()
{
    m_Edit8->setText(QStringLiteral("YYY"));
    reporting::ReportData data;
    if (guarded([&] { data = stockTakingReportData(Session::instance().operatorKey()); }))
        m_show(stockTakingReportRequest(), data);
    m_Edit8->clear();
}

// --- Item movement card and goods turnover ---------------------------------------------

StockMovementPanel::StockMovementPanel(CatalogueList list, QWidget *parent)
    : QFrame(parent), m_list(std::move(list)), m_show(mainViewer())
{
    setObjectName(QStringLiteral("Panel5"));
    setFrameShape(QFrame::StyledPanel);
    auto *v = new QHBoxLayout(this);

    QFrame *card = panel(this, "Panel6");
    {
        auto *g = new QGridLayout(card);
        m_DBEdit26 = edit(card, "DBEdit26");
        m_DBEdit26->setReadOnly(true);
        m_MaskEdit9 = dateEdit(card, "MaskEdit9");
        m_MaskEdit10 = dateEdit(card, "MaskEdit10");
        auto *english = radio(card, "RadioButton7", T::english(), true);
        m_RadioButton8 = radio(card, "RadioButton8", T::persian());
        auto *build = button(card, "Button24", T::cardButton());
        auto *back = button(card, "Button23", T::movementBack());
        g->addWidget(m_DBEdit26, 0, 0, 1, 2);
        g->addWidget(new QLabel(T::fromDate(), card), 1, 0);
        g->addWidget(m_MaskEdit9, 1, 1);
        g->addWidget(new QLabel(T::toDate(), card), 2, 0);
        g->addWidget(m_MaskEdit10, 2, 1);
        g->addWidget(english, 3, 0);
        g->addWidget(m_RadioButton8, 3, 1);
        g->addWidget(build, 4, 0, 1, 2);
        g->addWidget(back, 5, 0, 1, 2);
        connect(build, &QPushButton::clicked, this, &StockMovementPanel::Button24Click);
        connect(back, &QPushButton::clicked, this, &StockMovementPanel::Button23Click);
        m_MaskEdit9->installEventFilter(this);
    }
    QFrame *turnover = panel(this, "Panel7");
    {
        auto *g = new QGridLayout(turnover);
        m_MaskEdit11 = dateEdit(turnover, "MaskEdit11");
        m_MaskEdit12 = dateEdit(turnover, "MaskEdit12");
        auto *english = radio(turnover, "RadioButton9", T::english(), true);
        m_RadioButton10 = radio(turnover, "RadioButton10", T::persian());
        auto *build = button(turnover, "Button25", T::turnoverButton());
        m_ProgressBar1 = progressBar(turnover, "ProgressBar1", 100);
        auto *back = button(turnover, "Button26", T::movementBack());
        g->addWidget(new QLabel(T::fromDate(), turnover), 0, 0);
        g->addWidget(m_MaskEdit11, 0, 1);
        g->addWidget(new QLabel(T::toDate(), turnover), 1, 0);
        g->addWidget(m_MaskEdit12, 1, 1);
        g->addWidget(english, 2, 0);
        g->addWidget(m_RadioButton10, 2, 1);
        g->addWidget(build, 3, 0, 1, 2);
        g->addWidget(m_ProgressBar1, 4, 0, 1, 2);
        g->addWidget(back, 5, 0, 1, 2);
        connect(build, &QPushButton::clicked, this, &StockMovementPanel::Button25Click);
        connect(back, &QPushButton::clicked, this, &StockMovementPanel::Button23Click);
        m_MaskEdit11->installEventFilter(this);
    }
    v->addWidget(card);
    v->addWidget(turnover);
    m_Edit16 = hiddenEdit(this, "Edit16");
    m_Edit19 = hiddenEdit(this, "Edit19");
}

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
        // The to date follows the from date as it is typed (its text before the key).
        m_MaskEdit10->setText(m_MaskEdit9->text());
        if (isEnter(event)) {
            m_MaskEdit10->setFocus();
            return true;
        }
    } else if (watched == m_MaskEdit11 && isEnter(event)) {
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
    if (guarded([&] {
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
    const bool built = guarded([&] {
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
    : QFrame(parent), m_list(std::move(list))
{
    setObjectName(QStringLiteral("Panel8"));
    setFrameShape(QFrame::StyledPanel);
    auto *g = new QGridLayout(this);
    m_MaskEdit13 = dateEdit(this, "MaskEdit13");
    m_MaskEdit14 = dateEdit(this, "MaskEdit14");
    m_Edit25 = edit(this, "Edit25");
    m_ComboBox9 = new QComboBox(this);
    m_ComboBox9->setObjectName(QStringLiteral("ComboBox9"));
    m_ComboBox9->addItems({T::multiply(), T::divide()});
    m_Edit27 = edit(this, "Edit27");
    m_ComboBox10 = new QComboBox(this);
    m_ComboBox10->setObjectName(QStringLiteral("ComboBox10"));
    m_ComboBox10->addItems({T::multiply(), T::divide()});
    auto *run = button(this, "Button32", T::runPlanning());
    auto *back = button(this, "Button33", T::planningBack());
    const QList<QPair<QString, QWidget *>> rows{
        {T::fromDate(), m_MaskEdit13},        {T::toDate(), m_MaskEdit14},
        {T::orderCoefficient(), m_Edit25},    {T::orderMethod(), m_ComboBox9},
        {T::minimumCoefficient(), m_Edit27},  {T::minimumMethod(), m_ComboBox10}};
    int row = 0;
    for (const auto &[caption, box] : rows) {
        g->addWidget(new QLabel(caption, this), row, 0);
        g->addWidget(box, row, 1);
        ++row;
    }
    g->addWidget(run, row, 0);
    g->addWidget(back, row, 1);
    connect(run, &QPushButton::clicked, this, &StockPlanningPanel::Button32Click);
    connect(back, &QPushButton::clicked, this, &StockPlanningPanel::Button33Click);
    m_MaskEdit13->installEventFilter(this);
    m_MaskEdit14->installEventFilter(this);
    // Leaving the panel hides it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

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
    if (isEnter(event)) {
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
    const bool ran = guarded([&] { outcome = runOrderPlanning(in); });
    if (ran && m_list.listInUseItems)
        m_list.listInUseItems();
    m_running = false;
    if (ran && !outcome.ok) {
        Messages::tell(outcome.error, Messages::Icon::Error);
        return;
    }
    if (ran)
        m_Edit25->setText(shownOrderCoefficient(in.orderCoefficient));
}

} // namespace tarvan::catalogue
