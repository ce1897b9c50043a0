// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/service_counter_window.h"

#include "clinic/admission_queue.h"
#include "clinic/reception_texts.h"
#include "clinic/service_counter.h"
#include "clinic/service_lines.h"
#include "clinic/service_prescription.h"
#include "clinic/service_texts.h"
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/record_grid.h"
#include "clinic/windows/service_browser_window.h"
#include "clinic/windows/service_price_panel.h"
#include "insurers/windows/page_style.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "ui_service_counter_window.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::insurers::tellingErrors;

namespace {

const QList<GridColumn> &counterAdmissionColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("NUMBERPZ"), QStringLiteral(u"شماره")},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral(u"نام خانوادگي")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام")},
        {QStringLiteral("NOF"), QStringLiteral(u"نام بيمه")},
        {QStringLiteral("MABLAGHKOL"), QStringLiteral(u"مبلغ کل")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral(u"شماره دفترچه")},
        {QStringLiteral("RILATION"), QStringLiteral(u"نسبت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه کاري")},
        {QStringLiteral("NAMEPZB"), QStringLiteral(u"نام خانوادگي ويزيت کننده")},
        {QStringLiteral("NAMEPZ"), QStringLiteral(u"نام ويزيت کننده")},
        {QStringLiteral("TAKHASOSPZ"), QStringLiteral(u"تخصص")},
        {QStringLiteral("CODMLI"), QStringLiteral(u"کد ملي")},
        {QStringLiteral("TRIKHP"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("SAATP"), QStringLiteral(u"ساعت")},
        {QStringLiteral("paziresh"), QStringLiteral(u"پذيرش")},
        {QStringLiteral("TOZIHAT"), QStringLiteral(u"توضيحات")},
        {QStringLiteral("CN"), QStringLiteral(u"سن")},
        {QStringLiteral("VAZEYT"), QStringLiteral(u"وضعيت بيمار")},
        {QStringLiteral("pasword"), QStringLiteral(u"کد")},
        {QStringLiteral("NAMECO"), QStringLiteral("NAMECO")},
    };
    return columns;
}

const QList<GridColumn> &counterFeeColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("MABLAG"), QStringLiteral(u"مبلغ دريافتي")},
        {QStringLiteral("HAGHTANI"), QStringLiteral(u"حق فني")},
        {QStringLiteral("DARYAFT"), QStringLiteral(u"دريافت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه کاري")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"شماره سند")},
        {QStringLiteral("FAMILYOPRATR"), QStringLiteral(u"نام خانوادگي اپراتور")},
        {QStringLiteral("NAMEOPRATR"), QStringLiteral(u"نام اپراتور")},
        {QStringLiteral("SAATS"), QStringLiteral(u"ساعت ثبت")},
        {QStringLiteral("MABLAGKOL"), QStringLiteral(u"مبلغ کل")},
        {QStringLiteral("TAVIL"), QStringLiteral(u"تحويل کالا")},
    };
    return columns;
}

const QList<GridColumn> &workingLineColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("NAMBER"), QStringLiteral(u"تعداد")},
        {QStringLiteral("b2"), QStringLiteral(u"بهاء واحد آزاد")},
        {QStringLiteral("BAHAUONIT"), QStringLiteral(u"بهاواحدبيمه اي")},
        {QStringLiteral("b1"), QStringLiteral(u"بهاءکل آزاد")},
        {QStringLiteral("BAHATOTAL"), QStringLiteral(u"بهاءکل بيمه اي")},
        {QStringLiteral("NAME"), QStringLiteral(u"نام کالا/خدمات")},
        {QStringLiteral("a9"), QStringLiteral(u"آزاد-بيمه")},
        {QStringLiteral("COD1"), QStringLiteral("COD1")},
        {QStringLiteral("COD2"), QStringLiteral("COD2")},
        {QStringLiteral("COD3"), QStringLiteral("COD3")},
        {QStringLiteral("COD4"), QStringLiteral("COD4")},
        {QStringLiteral("GROHKAREI"), QStringLiteral("GROHKAREI")},
        {QStringLiteral("NOEFRO"), QStringLiteral("NOEFRO")},
        {QStringLiteral("SAHMSAZMAN"), QStringLiteral("SAHMSAZMAN")},
        {QStringLiteral("SAHMBEMHSHODE"), QStringLiteral("SAHMBEMHSHODE")},
    };
    return columns;
}

// The boxes a pick fills from the admission, and the column each takes.
struct PickedBox {
    QLineEdit *Ui::TForm98::*box;
    const char *column;
};
const PickedBox PickedBoxes[] = {
    {&Ui::TForm98::Edit47, "NOF"},        {&Ui::TForm98::Edit10, "NUMBARDAFTAR"}, {&Ui::TForm98::Edit13, "RILATION"},
    {&Ui::TForm98::Edit274, "PRIMAR"},    {&Ui::TForm98::Edit21, "PRIMAR"},       {&Ui::TForm98::Edit9, "NAMEBEMAR"},
    {&Ui::TForm98::Edit54, "NAMEBEMARB"}, {&Ui::TForm98::Edit14, "NUMBERPZ"},     {&Ui::TForm98::Edit18, "paziresh"},
    {&Ui::TForm98::Edit20, "CODMLI"},     {&Ui::TForm98::Edit48, "SHIFT"},        {&Ui::TForm98::Edit24, "NAMECO"},
    {&Ui::TForm98::Edit36, "CN"},         {&Ui::TForm98::Edit40, "VAZEYT"},
};

// The function keys, each with the panel it needs and the click it stands for.
enum class When { Always, PriceList, Admissions };
struct CounterKey {
    int key;
    When when;
    void (*run)(TForm98 &);
};
const CounterKey CounterKeys[] = {
    {Qt::Key_F1, When::Always, [](TForm98 &w) { w.Button6Click(); }},
    {Qt::Key_F2, When::PriceList, [](TForm98 &w) { w.pricePanel()->focusGrid(); }},
    {Qt::Key_F3, When::PriceList, [](TForm98 &w) { w.pricePanel()->focusGrid(); }},
    {Qt::Key_F7, When::PriceList, [](TForm98 &w) { w.pricePanel()->focusGrid(); }},
    {Qt::Key_F8, When::PriceList, [](TForm98 &w) { w.pricePanel()->focusGrid(); }},
    {Qt::Key_F10, When::PriceList, [](TForm98 &w) { w.pricePanel()->focusGrid(); }},
    {Qt::Key_F11, When::PriceList, [](TForm98 &w) { w.pricePanel()->focusGrid(); }},
    {Qt::Key_F12, When::PriceList, [](TForm98 &w) { w.pricePanel()->focusGrid(); }},
    {Qt::Key_F4, When::Admissions, [](TForm98 &w) { w.Button87Click(); }},
    {Qt::Key_F5, When::Admissions, [](TForm98 &w) { w.Button87Click(); }},
    {Qt::Key_F6, When::Always, [](TForm98 &w) { w.Button3Click(); }},
    {Qt::Key_F9, When::Always, [](TForm98 &w) { w.Button1Click(); }},
};

bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TForm98::TForm98(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TForm98>())
{
    m_ui->setupUi(this);
    m_prices = new ServicePricePanel(m_ui.get(), this);
    m_admissionModel = recordGrid(m_ui->DBGrid11, counterAdmissionColumns(), this);
    m_feeModel = recordGrid(m_ui->DBGrid12, counterFeeColumns(), this);
    m_lineModel = recordGrid(m_ui->DBGrid2, workingLineColumns(), this);
    for (int c : {1, 3}) { // the free prices in bold dark red
        QFont bold = m_ui->DBGrid2->font();
        bold.setBold(true);
        m_lineModel->setHeaderData(c, Qt::Horizontal, bold, Qt::FontRole);
    }
    for (int tenths = FullShare; tenths >= 0; --tenths)
        m_ui->ComboBox1->addItem(coefficientText(tenths), tenths);
    m_ui->Edit5->setText(QStringLiteral("1"));
    m_ui->Edit5->setValidator(nullptr);

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm98::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm98::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm98::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm98::Button4Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm98::Button6Click);
    connect(m_ui->Button8, &QPushButton::clicked, m_prices, &ServicePricePanel::Button8Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm98::Button11Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm98::Button13Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm98::Button14Click);
    connect(m_ui->Button87, &QPushButton::clicked, this, &TForm98::Button87Click);
    connect(m_ui->Button88, &QPushButton::clicked, this, [this] { showPanel(m_ui->Panel2); });
    connect(m_ui->RadioButton5, &QRadioButton::clicked, this,
            [this] { m_ui->ComboBox1->setCurrentIndex(m_ui->ComboBox1->findData(FullShare)); });
    connect(m_ui->RadioButton4, &QRadioButton::clicked, this, [this] { setCoefficientFromPlan(false); });
    // A picked patient's plan sets the coefficient at once, so the next patient's lines never
    // carry the previous patient's share.
    connect(m_ui->Edit47, &QLineEdit::textChanged, this, [this] {
        if (m_ui->RadioButton4->isChecked() && !m_ui->Edit47->text().isEmpty())
            setCoefficientFromPlan(false);
    });
    connect(m_ui->DBGrid11, &QAbstractItemView::doubleClicked, this, [this] { pickAdmission(true); });
    connect(m_ui->DBGrid11->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { admissionChanged(); });
    connect(m_prices, &ServicePricePanel::picked, this, &TForm98::servicePicked);
    connect(m_prices, &ServicePricePanel::enterPressed, this, [this] { m_ui->Edit5->setFocus(); });
    connect(&Session::instance(), &Session::clockTicked, this, [this](const QString &clock) {
        if (isVisible())
            m_ui->Edit11->setText(clock);
    });
    for (QObject *watched : {static_cast<QObject *>(m_ui->Edit275), static_cast<QObject *>(m_ui->Edit308),
                             static_cast<QObject *>(m_ui->DBGrid11), static_cast<QObject *>(m_ui->Edit5),
                             static_cast<QObject *>(m_ui->Memo1), static_cast<QObject *>(m_ui->Edit47)})
        watched->installEventFilter(this);
    for (QWidget *box : {static_cast<QWidget *>(m_ui->Edit275), static_cast<QWidget *>(m_ui->Edit308),
                         static_cast<QWidget *>(m_ui->Edit5)})
        windows::installEntryFocus(box);
    m_ui->Edit47->setFocusPolicy(Qt::ClickFocus);
    installKeys();
    windows::scaleToScreen(this);
}

TForm98::~TForm98() = default;

void TForm98::installKeys()
{
    for (const CounterKey &route : CounterKeys) {
        auto *shortcut = new QShortcut(QKeySequence(route.key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, route] {
            if (route.when == When::PriceList && !m_ui->Panel6->isVisible())
                return;
            if (route.when == When::Admissions && !m_ui->Panel52->isVisible())
                return;
            route.run(*this);
        });
    }
}

QString TForm98::operatorKey() const
{
    return m_ui->Edit8->text();
}

int TForm98::coefficient() const
{
    return m_ui->ComboBox1->currentData().toInt();
}

void TForm98::repaintSteps()
{
    const Session &s = Session::instance();
    if (m_ui->MaskEdit1->text() != s.persianDate())
        m_ui->MaskEdit1->setText(s.persianDate());
    const QString key = counterOperatorKey(s.firstName(), s.family());
    if (m_ui->Edit8->text() != key)
        m_ui->Edit8->setText(key);
}

void TForm98::paintEvent(QPaintEvent *event)
{
    repaintSteps();
    QWidget::paintEvent(event);
}

void TForm98::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm98::FormShow()
{
    repaintSteps();
    const Session &s = Session::instance();
    m_ui->Edit11->setText(s.clockText());
    tellingErrors([&] { m_ui->Edit4->setText(workGroupOfUser(s.family(), s.firstName())); });
    m_prices->listGroup(m_ui->Edit4->text(), false);
    if (s.jobCode() == service_texts::ManagerJobCode)
        m_ui->Button8->show(); // and stays for the run
    Button87Click();
    showPanel(m_ui->Panel52);
    m_ui->Edit275->setFocus();
    discardLines();
}

void TForm98::openForWorkGroup(const QString &memberCode, const QString &warning)
{
    m_ui->Edit23->setText(memberCode);
    m_ui->MaskEdit1->setText(Session::instance().persianDate());
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] {
            rows = admissionsOfDay(m_ui->MaskEdit1->text(), QueueOrder::ByKey, memberCode);
        }))
        return;
    if (rows.isEmpty()) {
        Messages::tell(warning, Messages::Icon::Warning);
        return;
    }
    show();
    windows::bringToFront(this);
}

void TForm98::showPanel(QWidget *panel)
{
    m_ui->Panel52->setVisible(panel == m_ui->Panel52);
    m_ui->Panel6->setVisible(panel == m_ui->Panel6);
    m_ui->Panel2->setVisible(panel != m_ui->Panel52 && panel != m_ui->Panel6);
}

void TForm98::showAdmissions(const QList<QSqlRecord> &rows)
{
    m_admissions = rows;
    fillRecords(m_admissionModel, counterAdmissionColumns(), rows);
    // A served admission is drawn in dark red.
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].value("VISITSHOD1").toString() == reception_texts::Visited)
            for (int c = 0; c < m_admissionModel->columnCount(); ++c)
                m_admissionModel->item(r, c)->setForeground(QColor(170, 0, 0));
    makeCurrentRow(m_ui->DBGrid11, int(rows.size()) - 1);
    admissionChanged();
}

void TForm98::admissionChanged()
{
    const int row = m_ui->DBGrid11->currentIndex().row();
    QList<QSqlRecord> fees;
    if (row >= 0 && row < m_admissions.size())
        tellingErrors([&] { fees = feeRowsOf(m_admissions[row].value("PRIMAR").toLongLong()); });
    fillRecords(m_feeModel, counterFeeColumns(), fees);
    makeCurrentRow(m_ui->DBGrid12, int(fees.size()) - 1);
}

void TForm98::Button87Click()
{
    tellingErrors([&] {
        showAdmissions(admissionsOfDay(m_ui->MaskEdit1->text(), QueueOrder::ByKey, m_ui->Edit23->text()));
    });
}

void TForm98::searchAdmissions(bool byBooklet)
{
    tellingErrors([&] {
        const QList<QSqlRecord> rows =
            byBooklet ? admissionsWithBooklet(m_ui->MaskEdit1->text(), m_ui->Edit308->text(), m_ui->Edit23->text())
                      : admissionsWithQueueNumber(m_ui->MaskEdit1->text(), m_ui->Edit275->text(), m_ui->Edit23->text());
        showAdmissions(rows);
        if (!rows.isEmpty())
            m_ui->Edit275->clear();
    });
    m_ui->DBGrid11->setFocus();
}

void TForm98::pickAdmission(bool byDoubleClick)
{
    const int row = m_ui->DBGrid11->currentIndex().row();
    if (row < 0 || row >= m_admissions.size())
        return;
    const QSqlRecord &a = m_admissions[row];
    for (const PickedBox &b : PickedBoxes)
        (m_ui.get()->*b.box)->setText(a.value(QLatin1String(b.column)).toString());
    if (byDoubleClick) {
        m_ui->Edit15->setText(a.value("TAKHASOSPZ").toString());
        m_ui->Edit4->setText(a.value("grohcar").toString());
    }
    const bool listShowing = m_ui->Panel6->isVisible();
    showPanel(listShowing ? m_ui->Panel6 : m_ui->Panel2);
    if (byDoubleClick)
        m_ui->Button14->setFocus();
    else if (listShowing)
        m_prices->focusGrid();
    else
        m_ui->Button14->setFocus();
}

void TForm98::Button4Click()
{
    showPanel(m_ui->Panel52);
    m_ui->Edit275->setFocus();
}

void TForm98::Button14Click()
{
    showPanel(m_ui->Panel6);
    m_prices->listGroup(m_ui->Edit4->text(), true);
    m_ui->Edit27->setFocus();
}

void TForm98::servicePicked()
{
    if (m_ui->Edit4->text() == service_texts::DentistGroup)
        m_ui->Edit5->setText(m_ui->Edit9->text().left(39).contains(QLatin1Char('*')) ? m_ui->Edit15->text()
                                                                                      : QStringLiteral("1"));
    showPanel(m_ui->Panel2);
    m_ui->Edit5->setFocus();
}

void TForm98::Button3Click()
{
    m_ui->Memo1->show();
    m_ui->Memo1->setFocus();
}

void TForm98::setCoefficientFromPlan(bool quietly)
{
    if (m_ui->Edit47->text().isEmpty())
        return;
    PlanCoefficient c;
    if (!tellingErrors([&] { c = coefficientFromPlan(m_ui->Edit47->text(), coefficient()); }))
        return;
    if (c.outcome == PlanCoefficient::Outcome::UnknownPlan && !quietly)
        Messages::tell(service_texts::PlanUnknown, Messages::Icon::Warning);
    m_ui->ComboBox1->setCurrentIndex(m_ui->ComboBox1->findData(c.tenths));
}

void TForm98::Edit47Exit()
{
    if (m_ui->RadioButton4->isChecked())
        setCoefficientFromPlan(false);
}

void TForm98::Button2Click()
{
    for (const QLineEdit *box : {m_ui->Edit5, m_ui->DBEdit2, m_ui->Edit47, m_ui->Edit11, m_ui->Edit54, m_ui->Edit10,
                                 m_ui->Edit18})
        if (box->text().isEmpty())
            return;
    LineEntry e;
    e.operatorKey = operatorKey();
    const std::optional<QSqlRecord> row = m_prices->currentRow();
    e.name = m_ui->DBEdit2->text();
    for (int i = 0; i < 4; ++i)
        e.codes[i] = row ? row->value(QStringLiteral("COD%1").arg(i + 1)).toString() : QString();
    e.group = m_ui->Edit4->text();
    e.plan = m_ui->Edit47->text();
    e.date = Session::instance().persianDate();
    e.free = m_ui->RadioButton5->isChecked();
    LineAdded added = LineAdded::Added;
    if (!tellingErrors([&] {
            added = addLine(e, m_ui->Edit5->text(), m_ui->DBEdit4->text(), m_ui->DBEdit19->text(), coefficient());
        }))
        return;
    switch (added) {
    case LineAdded::QuantityNotNumber: Messages::tell(service_texts::QuantityNotNumber, Messages::Icon::Warning); return;
    case LineAdded::PriceNotNumber: Messages::tell(service_texts::PriceNotNumber, Messages::Icon::Warning); return;
    case LineAdded::TooLarge: Messages::tell(service_texts::AmountTooLarge, Messages::Icon::Warning); return;
    case LineAdded::Added: break;
    }
    reloadLines();
    m_ui->Edit5->setText(QStringLiteral("1"));
}

void TForm98::reloadLines()
{
    std::optional<Totals> totals;
    tellingErrors([&] {
        m_lines = workingLines(operatorKey());
        totals = workingTotals(operatorKey());
    });
    fillRecords(m_lineModel, workingLineColumns(), m_lines);
    for (int r = 0; r < m_lines.size(); ++r)
        for (int c : {1, 3})
            m_lineModel->item(r, c)->setForeground(QColor(170, 0, 0));
    makeCurrentRow(m_ui->DBGrid2, int(m_lines.size()) - 1);
    if (!totals) {
        clearTotals();
        return;
    }
    m_ui->Edit1->setText(QString::number(totals->insured));
    m_ui->Edit2->setText(QString::number(totals->insurerShare));
    m_ui->Edit3->setText(QString::number(totals->insuredShare));
    m_ui->Edit42->setText(QString::number(totals->free));
    m_ui->Edit44->setText(QString::number(totals->difference));
    m_ui->Edit43->setText(QString::number(totals->payable));
}

void TForm98::clearTotals()
{
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit42, m_ui->Edit43, m_ui->Edit44})
        box->clear();
}

void TForm98::discardLines()
{
    tellingErrors([&] { discardWorkingLines(operatorKey()); });
    m_lines.clear();
    fillRecords(m_lineModel, workingLineColumns(), {});
    clearTotals();
}

void TForm98::Button13Click()
{
    if (m_ui->Edit1->text().isEmpty())
        return;
    const int row = m_ui->DBGrid2->currentIndex().row();
    if (m_lines.size() != 1 && (row < 0 || row >= m_lines.size()))
        return;
    const qint64 key = m_lines.value(m_lines.size() == 1 ? 0 : row).value("PRIMAR").toLongLong();
    tellingErrors([&] { deleteWorkingLine(operatorKey(), key); });
    reloadLines();
}

void TForm98::Button6Click()
{
    const Session &s = Session::instance();
    ServiceHeader h;
    h.operatorKey = operatorKey();
    h.plan = m_ui->Edit47->text();
    h.clock = m_ui->Edit11->text();
    h.today = s.persianDate();
    h.firstName = m_ui->Edit9->text();
    h.familyName = m_ui->Edit54->text();
    h.relation = m_ui->Edit13->text();
    h.booklet = m_ui->Edit10->text();
    h.fileNumber = m_ui->Edit20->text();
    h.admissionDate = m_ui->MaskEdit1->text();
    h.receptionMark = m_ui->Edit18->text();
    h.queueNumber = m_ui->Edit14->text();
    h.notes = m_ui->Memo1->toPlainText();
    h.group = m_ui->Edit4->text();
    h.gender = m_ui->Edit40->text();
    h.shift = m_ui->Edit48->text();
    h.company = m_ui->Edit24->text();
    h.admission = m_ui->Edit21->text().toLongLong();
    h.directReception = s.siteMode();
    h.userFamily = s.family();
    h.userName = s.firstName();
    if (m_ui->Edit1->text().isEmpty())
        return;
    ServiceSave saved;
    try {
        saved = saveServicePrescription(h);
    } catch (const std::exception &) {
        Messages::tell(service_texts::SaveFailed, Messages::Icon::Error);
        return;
    }
    if (saved.outcome == ServiceSave::Outcome::AdmissionGone) {
        Messages::tell(service_texts::AdmissionGone, Messages::Icon::Warning);
        return;
    }
    if (saved.outcome != ServiceSave::Outcome::Saved)
        return;
    m_ui->Edit19->setText(QString::number(saved.number));
    for (QLineEdit *box : {m_ui->Edit47, m_ui->Edit11, m_ui->Edit9, m_ui->Edit54, m_ui->Edit13, m_ui->Edit10,
                           m_ui->Edit20, m_ui->Edit18, m_ui->Edit14})
        box->clear();
    m_ui->Memo1->clear();
    m_lines.clear();
    fillRecords(m_lineModel, workingLineColumns(), {});
    clearTotals();
    m_ui->Edit5->setText(QStringLiteral("1"));
    Button87Click();
    showPanel(m_ui->Panel52);
    m_ui->Edit275->setFocus();
}

void TForm98::Button1Click()
{
    discardLines();
    close();
}

void TForm98::Button11Click()
{
    discardLines();
    Form100()->openFromCounter(m_ui->Edit4->text(), m_ui->Edit10->text(), m_ui->Edit9->text(), m_ui->Edit54->text(),
                               m_ui->Edit8->text());
}

bool TForm98::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Edit47 && event->type() == QEvent::FocusOut)
        Edit47Exit();
    if (watched == m_ui->Memo1 && (event->type() == QEvent::FocusOut || isEnterKey(event))) {
        m_ui->Memo1->hide();
        return isEnterKey(event);
    }
    if (!isEnterKey(event))
        return QWidget::eventFilter(watched, event);
    if (watched == m_ui->Edit275) {
        searchAdmissions(false);
        return true;
    }
    if (watched == m_ui->Edit308) {
        searchAdmissions(true);
        return true;
    }
    if (watched == m_ui->DBGrid11) {
        pickAdmission(false);
        return true;
    }
    if (watched == m_ui->Edit5) {
        if (!m_ui->Edit5->text().isEmpty() && !m_ui->DBEdit4->text().isEmpty())
            Button2Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TForm98 *Form98()
{
    return windows::single<TForm98>();
}
