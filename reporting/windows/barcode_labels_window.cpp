// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/barcode_labels_window.h"
#include "reporting/windows/barcode_keys.h"
#include "ui_barcode_labels_window.h"

#include "db/database.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/window_leaving.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvan;
using namespace tarvan::reporting;

namespace {

TForm96::PrintSink &labelsPrintSink()
{
    static TForm96::PrintSink sink;
    return sink;
}

} // namespace

TForm96::TForm96(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm96>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button2Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Positions 1..16 are CheckBox1..16, 17..30 are CheckBox18..31.
    m_positions = {m_ui->CheckBox1,  m_ui->CheckBox2,  m_ui->CheckBox3,  m_ui->CheckBox4,  m_ui->CheckBox5,
                   m_ui->CheckBox6,  m_ui->CheckBox7,  m_ui->CheckBox8,  m_ui->CheckBox9,  m_ui->CheckBox10,
                   m_ui->CheckBox11, m_ui->CheckBox12, m_ui->CheckBox13, m_ui->CheckBox14, m_ui->CheckBox15,
                   m_ui->CheckBox16, m_ui->CheckBox18, m_ui->CheckBox19, m_ui->CheckBox20, m_ui->CheckBox21,
                   m_ui->CheckBox22, m_ui->CheckBox23, m_ui->CheckBox24, m_ui->CheckBox25, m_ui->CheckBox26,
                   m_ui->CheckBox27, m_ui->CheckBox28, m_ui->CheckBox29, m_ui->CheckBox30, m_ui->CheckBox31};
    m_rows = {m_ui->CheckBox32, m_ui->CheckBox33, m_ui->CheckBox34, m_ui->CheckBox35, m_ui->CheckBox36,
              m_ui->CheckBox37, m_ui->CheckBox38, m_ui->CheckBox39, m_ui->CheckBox40, m_ui->CheckBox41};
    m_columns = {m_ui->CheckBox42, m_ui->CheckBox43, m_ui->CheckBox44};
    for (int r = 1; r <= int(m_rows.size()); ++r)
        connect(m_rows[size_t(r - 1)], &QCheckBox::clicked, this,
                [this, r](bool on) { setPositions(labelRowPositions(r), !on); });
    for (int c = 1; c <= int(m_columns.size()); ++c)
        connect(m_columns[size_t(c - 1)], &QCheckBox::clicked, this,
                [this, c](bool on) { setPositions(labelColumnPositions(c), !on); });

    m_ui->Edit1->installEventFilter(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm96::Button1Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm96::Button3Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm96::Button2Click);
    connect(m_ui->Edit1, &QLineEdit::returnPressed, this, &TForm96::Button1Click);
}

TForm96::~TForm96() = default;

void TForm96::setPrintSink(PrintSink sink)
{
    labelsPrintSink() = std::move(sink);
}

void TForm96::openFor(QWidget *caller)
{
    m_caller = caller;
    if (caller)
        caller->setEnabled(false);
    showMaximized();
    m_ui->Edit1->setFocus();
}

void TForm96::setPositions(const QList<int> &positions, bool ticked)
{
    for (int i : positions)
        m_positions[size_t(i - 1)]->setChecked(ticked);
}

void TForm96::Button1Click()
{
    // Print follows a valid code only: a refused code must never print the one before it.
    m_ui->Button3->setEnabled(false);
    const LabelRegister r = registerLabelCode(m_ui->Edit1->text());
    switch (r.outcome) {
    case LabelRegister::Empty:
        Messages::tell(QStringLiteral(u"کدي نوشته نشده است؛ کد چهاررقمي برچسب (از 1000 تا 9999) را بنويسيد."), Messages::Icon::Warning);
        m_ui->Edit1->setFocus();
        return;
    case LabelRegister::NotNumber:
        Messages::tell(r.message, Messages::Icon::Warning);
        return;
    case LabelRegister::OutOfRange:
        Messages::tell(r.message, Messages::Icon::Warning);
        m_ui->Edit1->clear();
        return;
    case LabelRegister::Registered:
        break;
    }
    m_ui->Edit2->setText(labelBarcodeText(r.code));
    m_ui->Edit3->setText(r.code);
    m_ui->Button3->setEnabled(true);
}

void TForm96::Button3Click()
{
    if (!m_ui->Button3->isEnabled() || m_ui->Edit3->text().isEmpty())
        return;
    std::array<bool, LabelPositions> ticked{};
    for (int i = 0; i < LabelPositions; ++i)
        ticked[size_t(i)] = m_positions[size_t(i)]->isChecked();
    QString error;
    std::optional<RenderedReport> report;
    if (!tellingErrors([&] {
            writeLabelSheet(m_ui->Edit3->text(), ticked);
            report = renderReport(QStringLiteral("C\\BARCOD"), labelSheetData(), &error);
            if (report) {
                if (labelsPrintSink())
                    labelsPrintSink()(*report);
                else
                    printReportDirect(*report);
            }
        }))
        return;
    if (!report) {
        Messages::tell(error, Messages::Icon::Error);
        return;
    }
    // The next sheet needs a new Register.
    m_ui->Button3->setEnabled(false);
}

void TForm96::Button2Click()
{
    close();
}

bool TForm96::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Edit1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!barcodeKeyAllowed(key->text()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm96::showEvent(QShowEvent *event)
{
    m_ui->Button3->setEnabled(false);
    QWidget::showEvent(event);
}

void TForm96::closeEvent(QCloseEvent *event)
{
    if (m_caller)
        m_caller->setEnabled(true);
    QWidget::closeEvent(event);
}

TForm96 *Form96()
{
    return tarvan::windows::single<TForm96>();
}
