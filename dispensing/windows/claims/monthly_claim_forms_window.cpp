// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/claims/monthly_claim_forms_window.h"

#include "db/database.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_monthly_claim_forms_window.h"
#include "shell/windows/window_leaving.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tarvan::dispensing {

namespace {

QString lineOrMemoText(QObject *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return memo->toPlainText();
    return {};
}

void setLineOrMemoText(QObject *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        memo->setPlainText(text);
}

int currentPersianYear()
{
    return Session::instance().persianDate().left(4).toInt();
}

} // namespace

TForm139::TForm139(QWidget *parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::TForm139>())
{
    m_ui->setupUi(this);
    // Esc closes the window, which has no button of its own to leave.
    ::tarvan::windows::leaveOnEscape(this, [this] { close(); });
    setObjectName(u"TForm139"_s);
    m_show = [](const reporting::ReportRequest &request, const reporting::ReportData &data) {
        return Form70()->showRequest(request, data);
    };

    m_ui->ComboBox1->addItems(insurers::formMonths());
    m_ui->ComboBox1->setCurrentIndex(-1);
    m_ui->ComboBox3->addItems(insurers::formProvinces());
    m_ui->ComboBox3->setCurrentIndex(-1);

    const QList<std::pair<QObject *, const char *>> bound = {
        {m_ui->DBEdit11, "A11"}, {m_ui->DBEdit12, "A12"}, {m_ui->DBEdit13, "A13"}, {m_ui->DBEdit14, "A14"},
        {m_ui->DBEdit1, "A15"},  {m_ui->DBEdit4, "A16"},  {m_ui->DBMemo1, "A28"},  {m_ui->DBEdit5, "A18"},
        {m_ui->DBEdit6, "A19"},  {m_ui->DBEdit7, "A20"},  {m_ui->DBEdit17, "A21"}, {m_ui->DBEdit18, "A22"},
        {m_ui->DBEdit19, "A23"}, {m_ui->DBEdit20, "A25"}, {m_ui->DBEdit21, "A26"}, {m_ui->DBEdit22, "A27"},
        {m_ui->DBEdit23, "A32"}, {m_ui->DBEdit24, "A31"}, {m_ui->DBEdit25, "A30"},
    };
    for (const auto &[box, column] : bound) {
        m_columns.insert(box, QString::fromLatin1(column));
        box->installEventFilter(this);
    }

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm139::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm139::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm139::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm139::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm139::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm139::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm139::Button7Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm139::Button7Click);
}

TForm139::~TForm139() = default;

TForm139 *Form139()
{
    return windows::single<TForm139>();
}

void TForm139::open(ChoiceSource choice)
{
    m_choice = std::move(choice);
    // The year list runs up to the year of today, which may have turned since the last opening.
    const QStringList years = insurers::formYears(currentPersianYear());
    if (m_ui->ComboBox2->count() != years.size()) {
        m_ui->ComboBox2->clear();
        m_ui->ComboBox2->addItems(years);
        m_ui->ComboBox2->setCurrentIndex(int(years.size()) - 1);
    }
    loadParticulars();
    show();
    raise();
    activateWindow();
}

void TForm139::loadParticulars()
{
    QVariantMap row;
    tellingErrors([&] { row = insurers::readParticulars(); });
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it)
        setLineOrMemoText(it.key(), row.value(it.value()).toString());
}

void TForm139::saveBox(QObject *box)
{
    const QString before = m_entered.take(box);
    const QString now = lineOrMemoText(box);
    if (now == before)
        return; // nothing typed: nothing stored
    tellingErrors([&] { insurers::saveParticulars({{m_columns.value(box), now}}); });
    loadParticulars();
}

bool TForm139::eventFilter(QObject *watched, QEvent *event)
{
    if (m_columns.contains(watched)) {
        if (event->type() == QEvent::FocusIn)
            m_entered.insert(watched, lineOrMemoText(watched));
        else if (event->type() == QEvent::FocusOut && m_entered.contains(watched))
            saveBox(watched);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm139::closeEvent(QCloseEvent *event)
{
    for (QWidget *panel : {m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        panel->hide();
    QWidget::closeEvent(event);
}

void TForm139::showPanel(QWidget *panel)
{
    for (QWidget *p : {m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        p->setVisible(p == panel);
}

void TForm139::Button1Click()
{
    showPanel(m_ui->Panel1);
    loadParticulars();
}

void TForm139::Button2Click()
{
    showPanel(m_ui->Panel2);
}

void TForm139::Button3Click()
{
    showPanel(m_ui->Panel3);
}

void TForm139::Button4Click()
{
    showPanel(m_ui->Panel4);
}

insurers::FormHeading TForm139::heading() const
{
    return {m_ui->ComboBox1->currentText(), m_ui->ComboBox2->currentText(), m_ui->ComboBox3->currentText(),
            Session::instance().pharmacyName()};
}

void TForm139::print(const std::function<QString(const insurers::ClaimChoice &, const QString &)> &write)
{
    const insurers::ClaimChoice choice = m_choice ? m_choice() : insurers::ClaimChoice{};
    const QString operatorKey = Session::instance().operatorKey();
    tellingErrors([&] {
        m_ui->Edit7->setText(write(choice, operatorKey));
        const reporting::ReportRequest request{reporting::Viewer::Main, u"TForm139"_s, u"Edit7"_s,
                                               m_ui->Edit7->text(), {}};
        const reporting::ReportData data = insurers::formReportData(operatorKey);
        m_ui->Edit7->clear();
        m_show(request, data);
    }, Messages::Icon::Error, [&] { m_ui->Edit7->clear(); });
}

void TForm139::Button5Click()
{
    const QList<insurers::TypedFormRow> typed = {
        {m_ui->Edit9->text(), m_ui->Edit10->text(), m_ui->Edit11->text(), m_ui->Edit12->text(), m_ui->Edit13->text()},
        {m_ui->Edit14->text(), m_ui->Edit15->text(), m_ui->Edit16->text(), m_ui->Edit17->text(), m_ui->Edit18->text()},
    };
    const insurers::FormHeading h = heading();
    print([&](const insurers::ClaimChoice &c, const QString &op) {
        return insurers::writeSocialSecurityForm(c, h, typed, op);
    });
}

void TForm139::Button6Click()
{
    const insurers::FormHeading h = heading();
    print([&](const insurers::ClaimChoice &c, const QString &op) {
        return insurers::writeHealthServicesForm(c, h, op);
    });
}

void TForm139::Button7Click()
{
    const insurers::FormHeading h = heading();
    const QString insurer = m_ui->Edit8->text();
    print([&](const insurers::ClaimChoice &c, const QString &op) {
        return insurers::writeOtherInsurersForm(c, h, insurer, op);
    });
}

} // namespace tarvan::dispensing
