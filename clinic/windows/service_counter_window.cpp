// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/service_counter_window.h"

#include "dispensing/admission_queue.h"
#include "dispensing/reception_texts.h"
#include "clinic/service_grids.h"
#include "clinic/service_lines.h"
#include "clinic/service_prescription.h"
#include "clinic/service_texts.h"
#include "clinic/windows/clinic_links.h"
#include "clinic/windows/service_admissions_part.h"
#include "clinic/windows/service_price_part.h"
#include "db/database.h"
#include "dispensing/reception_queue.h"
#include "shell/clinic_site.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_service_counter_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::windows::cellText;

TForm98::TForm98(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm98>()), m_tenths(FullShare)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm98"));
    m_admissions = new ServiceAdmissionsPart(m_ui.get(), this);
    m_lineModel = windows::recordGridModel(m_ui->DBGrid2, workingLineColumns(), this);
    m_prices = new ServicePricePart(m_ui.get(), this);
    m_ui->ComboBox1->addItems({coefficientText(10), coefficientText(9), coefficientText(8), coefficientText(7),
                               coefficientText(6), coefficientText(5), coefficientText(4), coefficientText(3),
                               coefficientText(2), coefficientText(1), coefficientText(0)});
    setCoefficient(FullShare);

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm98::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm98::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm98::Button3Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm98::Button6Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm98::Button11Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm98::Button13Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm98::Button14Click);
    connect(m_ui->RadioButton4, &QRadioButton::clicked, this, &TForm98::RadioButton4Click);
    connect(m_ui->RadioButton5, &QRadioButton::clicked, this, &TForm98::RadioButton5Click);
    connect(m_ui->DBGrid11, &QTableView::doubleClicked, this, &TForm98::DBGrid11DblClick);
    connect(m_ui->DBGrid9, &QTableView::doubleClicked, this, &TForm98::DBGrid9DblClick);
    connect(m_prices, &ServicePricePart::currentRowChanged, this, &TForm98::takePriceRow);
    connect(m_prices, &ServicePricePart::serviceListWanted, this, &TForm98::Button14Click);
    // A patient's plan sets the share while "بيمه" is chosen.
    connect(m_ui->Edit47, &QLineEdit::textChanged, this, [this] {
        if (m_ui->RadioButton4->isChecked())
            coefficientFromPlan(true);
    });
    connect(&Session::instance(), &Session::clockTicked, this, [this](const QString &clock) {
        m_ui->Edit11->setText(clock);
    });
    for (QWidget *w : {static_cast<QWidget *>(m_ui->Edit5), static_cast<QWidget *>(m_ui->Edit275),
                       static_cast<QWidget *>(m_ui->Edit308), static_cast<QWidget *>(m_ui->DBGrid11),
                       static_cast<QWidget *>(m_ui->DBGrid9), static_cast<QWidget *>(m_ui->Memo1),
                       static_cast<QWidget *>(m_ui->Edit47)})
        w->installEventFilter(this);
    installKeys();
    windows::leaveOnEscape(this, [this] { escape(); });
}

TForm98::~TForm98() = default;

void TForm98::installKeys()
{
    const auto key = [this](int k, std::function<void()> run) {
        auto *shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, run);
    };
    key(Qt::Key_F1, [this] { Button6Click(); });
    for (int k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F7, Qt::Key_F8, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12})
        key(k, [this] {
            if (m_ui->Panel6->isVisible())
                m_ui->DBGrid9->setFocus();
        });
    for (int k : {Qt::Key_F4, Qt::Key_F5})
        key(k, [this, k] {
            if (m_ui->Panel52->isVisible()) {
                m_admissions->Button87Click();
            } else if (k == Qt::Key_F4) {
                // As its button "F4 پذيرش": the admissions panel over the service list, read
                // afresh so that other workstations' admissions are on it.
                showServiceList(false);
                m_admissions->Button4Click();
                m_admissions->Button87Click();
                m_ui->Edit275->setFocus();
            }
        });
    key(Qt::Key_F6, [this] { Button3Click(); });
    key(Qt::Key_F9, [this] { Button1Click(); });
}

void TForm98::escape()
{
    // Esc closes what is open over the counter, else leaves it as F9 does.
    if (m_ui->Memo1->isVisible()) {
        m_ui->Memo1->setVisible(false);
        m_ui->Edit5->setFocus();
    } else if (m_ui->Panel7->isVisible()) {
        m_prices->Button9Click();
    } else if (m_ui->Panel6->isVisible()) {
        showServiceList(false);
        m_ui->Edit5->setFocus();
    } else {
        Button1Click();
    }
}

void TForm98::setWorkGroupCode(const QString &code)
{
    m_ui->Edit23->setText(code);
}

void TForm98::openForDepartment(bool showFirst)
{
    const auto showCounter = [this] {
        if (isVisible())
            FormShow(); // each opening runs the show steps
        show();
        windows::bringToFront(this);
    };
    if (showFirst)
        showCounter();
    // The counter's day is today also for a button that shows the counter afterwards.
    m_ui->MaskEdit1->setText(Session::instance().persianDate());
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] { rows = admissionsOfDay(m_ui->MaskEdit1->text(), QueueOrder::ByKey, m_ui->Edit23->text()); }))
        return;
    if (rows.isEmpty()) {
        if (showFirst)
            m_admissions->show(rows);
        Messages::tell(noAdmissionsToday(m_ui->Edit23->text()), Messages::Icon::Warning);
        return;
    }
    if (!showFirst)
        showCounter();
    m_admissions->show(rows);
}

QString TForm98::operatorKey() const
{
    return m_ui->Edit8->text();
}

void TForm98::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm98::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshDateAndOperator();
}

void TForm98::refreshDateAndOperator()
{
    const Session &s = Session::instance();
    m_ui->MaskEdit1->setText(s.persianDate());
    // The counter's own operator key (its working lines are kept by it): the user row's `name`
    // column, one blank, its `family` column, as it has always been written.
    m_ui->Edit8->setText(s.familyName() + QLatin1Char(' ') + s.firstName());
}

void TForm98::FormShow()
{
    const Session &s = Session::instance();
    refreshDateAndOperator();
    m_ui->Edit11->setText(s.clockText());
    tellingErrors([&] { m_ui->Edit4->setText(workGroupOfMember(s.firstName(), s.familyName(), m_ui->Edit23->text()).value_or(QString())); });
    m_prices->listGroup(m_ui->Edit4->text());
    tellingErrors([&] { m_admissions->show(admissionsOfDay(m_ui->MaskEdit1->text(), QueueOrder::ByKey)); });
    if (s.jobCode() == service_texts::ManagerJobCode)
        m_ui->Button8->setVisible(true);
    showServiceList(false);
    m_admissions->showPanel(true);
    m_ui->Edit275->setFocus();
    discardLines();
}

// Admissions

void TForm98::takePatient(bool withGroup)
{
    const std::optional<QSqlRecord> a = m_admissions->current();
    if (!a)
        return;
    if (withGroup)
        m_ui->Edit15->setText(cellText(*a, "TAKHASOSPZ"));
    const std::pair<QLineEdit *, const char *> copies[] = {
        {m_ui->Edit10, "NUMBARDAFTAR"}, {m_ui->Edit13, "RILATION"}, {m_ui->Edit274, "PRIMAR"},
        {m_ui->Edit21, "PRIMAR"},       {m_ui->Edit9, "NAMEBEMAR"},  {m_ui->Edit54, "NAMEBEMARB"},
        {m_ui->Edit14, "NUMBERPZ"},     {m_ui->Edit18, "paziresh"},  {m_ui->Edit20, "CODMLI"},
        {m_ui->Edit48, "SHIFT"},        {m_ui->Edit24, "NAMECO"},    {m_ui->Edit36, "CN"},
        {m_ui->Edit40, "VAZEYT"},
    };
    for (const auto &[box, column] : copies)
        box->setText(cellText(*a, column));
    // The plan last: its change sets the share coefficient.
    m_ui->Edit47->setText(cellText(*a, "NOF"));
    if (withGroup)
        m_ui->Edit4->setText(cellText(*a, "grohcar"));
    m_admissions->showPanel(false);
}

void TForm98::DBGrid11DblClick()
{
    takePatient(true);
    m_ui->Button14->setFocus();
}

void TForm98::DBGrid11Enter()
{
    takePatient(false);
    if (m_ui->Panel6->isVisible())
        m_ui->DBGrid9->setFocus();
    else
        m_ui->Button14->setFocus();
}

// Services

void TForm98::showServiceList(bool on)
{
    // The list covers the lines; the entry line and the totals stay in sight, so that a line
    // added from the list shows in the totals.
    m_ui->Panel6->setVisible(on);
    m_ui->DBGrid2->setVisible(!on);
}

void TForm98::Button14Click()
{
    m_admissions->showPanel(false);
    showServiceList(true);
    m_prices->listGroupByPrefix(m_ui->Edit4->text());
    m_ui->Edit27->setFocus();
}

void TForm98::takePriceRow()
{
    const std::optional<QSqlRecord> row = m_prices->currentRow();
    m_ui->DBEdit2->setText(row ? cellText(*row, "NAME") : QString());
    m_ui->DBEdit4->setText(row ? cellText(*row, "BAHAUONIT") : QString());
    m_ui->DBEdit19->setText(row ? cellText(*row, "b1") : QString());
    const char *codes[] = {"COD1", "COD2", "COD3", "COD4"};
    for (int i = 0; i < 4; ++i)
        m_priceCodes[i] = row ? cellText(*row, codes[i]) : QString();
}

void TForm98::DBGrid9DblClick()
{
    if (m_ui->Edit4->text() == service_texts::DentistGroup) {
        // A first name marked "*" takes the specialty box instead.
        if (m_ui->Edit9->text().left(39).contains(QLatin1Char('*')))
            m_ui->Edit5->setText(m_ui->Edit15->text());
        else
            m_ui->Edit5->setText(QStringLiteral("1"));
    }
    showServiceList(false);
    m_ui->Edit5->setFocus();
}

// Lines and shares

void TForm98::setCoefficient(int tenths)
{
    m_tenths = tenths;
    m_ui->ComboBox1->setCurrentText(coefficientText(tenths));
}

void TForm98::coefficientFromPlan(bool tellUnknown)
{
    const QString plan = m_ui->Edit47->text();
    if (plan.isEmpty())
        return;
    PlanCoefficient c;
    if (!tellingErrors([&] { c = tarvan::clinic::coefficientFromPlan(plan, m_tenths); }))
        return;
    if (c.outcome == PlanCoefficient::Outcome::UnknownPlan) {
        if (tellUnknown)
            Messages::tell(service_texts::PlanUnknown, Messages::Icon::Warning);
        return;
    }
    setCoefficient(c.tenths);
}

void TForm98::Edit47Exit()
{
    coefficientFromPlan(true);
}

void TForm98::RadioButton4Click()
{
    coefficientFromPlan(true);
    m_ui->Button2->setFocus();
}

void TForm98::RadioButton5Click()
{
    setCoefficient(FullShare);
}

void TForm98::Button2Click()
{
    // A line needs a picked patient, a service from the list and a quantity.
    for (const QLineEdit *box : {m_ui->Edit47, m_ui->Edit11, m_ui->Edit54, m_ui->Edit10, m_ui->Edit18})
        if (box->text().isEmpty()) {
            Messages::tell(service_texts::NoPatientPicked, Messages::Icon::Warning);
            return;
        }
    if (m_ui->DBEdit2->text().isEmpty()) {
        Messages::tell(service_texts::NoServicePicked, Messages::Icon::Warning);
        return;
    }
    if (m_ui->Edit5->text().isEmpty()) {
        Messages::tell(service_texts::QuantityNotNumber, Messages::Icon::Warning);
        m_ui->Edit5->setFocus();
        return;
    }
    LineEntry entry{operatorKey(), m_ui->DBEdit2->text(), {}, m_ui->Edit4->text(), m_ui->Edit47->text(),
                    Session::instance().persianDate(), m_ui->RadioButton5->isChecked()};
    for (int i = 0; i < 4; ++i)
        entry.codes[i] = m_priceCodes[i];
    LineAdded added = LineAdded::Added;
    if (!tellingErrors([&] {
            added = addLine(entry, m_ui->Edit5->text(), m_ui->DBEdit4->text(), m_ui->DBEdit19->text(), m_tenths);
        }))
        return;
    switch (added) {
    case LineAdded::QuantityNotNumber: Messages::tell(service_texts::QuantityNotNumber, Messages::Icon::Warning); return;
    case LineAdded::PriceNotNumber: Messages::tell(service_texts::PriceNotNumber, Messages::Icon::Warning); return;
    case LineAdded::TooLarge: Messages::tell(service_texts::AmountTooLarge, Messages::Icon::Warning); return;
    case LineAdded::Added: break;
    }
    reloadLines();
    for (QLineEdit *box : {m_ui->Edit6, m_ui->Edit7, m_ui->Edit12, m_ui->Edit41})
        box->clear();
    m_ui->Edit5->setText(QStringLiteral("1"));
    // From the list the keys go back to it: the next service is picked there, and a second
    // Enter does not add the same line again unseen.
    if (m_ui->Panel6->isVisible())
        m_ui->DBGrid9->setFocus();
}

void TForm98::reloadLines()
{
    std::optional<Totals> totals;
    tellingErrors([&] {
        m_lines = workingLines(operatorKey());
        totals = workingTotals(operatorKey());
    });
    windows::fillRecordGrid(m_lineModel, workingLineColumns(), m_lines);
    // The free prices stand out in bold dark red.
    QFont bold = font();
    bold.setBold(true);
    for (int c = 0; c < workingLineColumns().size(); ++c) {
        const QString &column = workingLineColumns().at(c).column;
        if (column != QLatin1String("b1") && column != QLatin1String("b2"))
            continue;
        for (int r = 0; r < m_lineModel->rowCount(); ++r) {
            m_lineModel->item(r, c)->setFont(bold);
            m_lineModel->item(r, c)->setForeground(ServedColour);
        }
    }
    windows::makeCurrentGridRow(m_ui->DBGrid2, int(m_lines.size()) - 1);
    if (!totals) {
        clearTotals();
        return;
    }
    m_ui->Edit1->setText(totals->insured.toString());
    m_ui->Edit2->setText(totals->insurerShare.toString());
    m_ui->Edit3->setText(totals->insuredShare.toString());
    m_ui->Edit42->setText(totals->free.toString());
    m_ui->Edit44->setText(totals->difference.toString());
    m_ui->Edit43->setText(totals->payable.toString());
}

void TForm98::clearTotals()
{
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit42, m_ui->Edit43, m_ui->Edit44})
        box->clear();
}

void TForm98::discardLines()
{
    tellingErrors([this] { discardWorkingLines(operatorKey()); });
    reloadLines();
    clearTotals();
}

void TForm98::Button13Click()
{
    if (m_ui->Edit1->text().isEmpty())
        return;
    const int row = windows::currentGridRow(m_ui->DBGrid2);
    if (m_lines.size() != 1 && (row < 0 || row >= m_lines.size()))
        return;
    const qint64 key = m_lines.at(m_lines.size() == 1 ? 0 : row).value(QStringLiteral("PRIMAR")).toLongLong();
    tellingErrors([&] { deleteWorkingLine(operatorKey(), key); });
    reloadLines();
}

// Notes, save, leaving and the browser

void TForm98::Button3Click()
{
    if (m_ui->Panel52->isVisible())
        m_admissions->showPanel(false);
    m_ui->Memo1->setVisible(true);
    m_ui->Memo1->setFocus();
}

void TForm98::Button6Click()
{
    if (!isVisible())
        return;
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
    h.userFirstName = s.firstName();
    h.userFamilyName = s.familyName();
    if (m_ui->Edit1->text().isEmpty()) {
        Messages::tell(service_texts::NoLinesToSave, Messages::Icon::Warning);
        return;
    }
    ServiceSave saved;
    try {
        saved = saveServicePrescription(h);
    } catch (const db::DbError &) {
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
    const QString patient = (h.firstName + QLatin1Char(' ') + h.familyName).trimmed();
    // The next patient starts clean: age and sex are the saved patient's too.
    for (QLineEdit *box : {m_ui->Edit47, m_ui->Edit11, m_ui->Edit9, m_ui->Edit54, m_ui->Edit13, m_ui->Edit10,
                           m_ui->Edit20, m_ui->Edit18, m_ui->Edit14, m_ui->Edit36, m_ui->Edit40})
        box->clear();
    m_ui->Memo1->clear();
    m_ui->Edit5->setText(QStringLiteral("1"));
    reloadLines();
    clearTotals();
    m_admissions->Button87Click();
    showServiceList(false);
    m_admissions->showPanel(true);
    m_ui->Edit275->setFocus();
    Messages::tell(service_texts::prescriptionSavedText(saved.number, patient));
}

void TForm98::Button1Click()
{
    discardLines();
    windows::returnToMainWindow(this);
}

void TForm98::Button11Click()
{
    discardLines();
    links().openServiceBrowser(m_ui->Edit4->text(), m_ui->Edit10->text(), m_ui->Edit9->text(), m_ui->Edit54->text());
}

bool TForm98::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Edit47 && event->type() == QEvent::FocusOut) {
        Edit47Exit();
        return false;
    }
    if (watched == m_ui->Memo1 && event->type() == QEvent::FocusOut) {
        m_ui->Memo1->setVisible(false);
        return false;
    }
    if (!windows::isEnterPress(event))
        return QWidget::eventFilter(watched, event);
    if (watched == m_ui->Edit5) {
        if (!m_ui->Edit5->text().isEmpty() && !m_ui->DBEdit4->text().isEmpty())
            Button2Click();
    } else if (watched == m_ui->Edit275) {
        m_admissions->Edit275Enter();
    } else if (watched == m_ui->Edit308) {
        m_admissions->Edit308Enter();
    } else if (watched == m_ui->DBGrid11) {
        DBGrid11Enter();
    } else if (watched == m_ui->DBGrid9) {
        m_ui->Edit5->setFocus(); // the list stays shown
    } else if (watched == m_ui->Memo1) {
        m_ui->Memo1->setVisible(false);
        m_ui->Edit5->setFocus();
    } else {
        return QWidget::eventFilter(watched, event);
    }
    return true;
}

TForm98 *Form98()
{
    return tarvan::windows::single<TForm98>();
}
