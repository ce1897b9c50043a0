// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/form96.h"

#include "db/database.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tarvan;
using namespace tarvan::reporting;

namespace {

QString registerCaption() { return QString::fromUtf16(u"\u062B\u0628\u062A \u0628\u0627\u0631\u0643\u062F"); }
QString printCaption() { return QString::fromUtf16(u"\u0686\u0627\u067E   3*10 "); }
QString backCaption() { return QString::fromUtf16(u"\u0628\u0627\u0632\u06AF\u0634\u062A"); }
QString rowCaption() { return QString::fromUtf16(u"\u062D\u0630\u0641 \u0631\u062F\u064A\u0641"); }
QString columnCaption() { return QString::fromUtf16(u"\u062D\u0630\u0641 \u0633\u062A\u0648\u0646"); }

TForm96::PrintSink &printSink()
{
    static TForm96::PrintSink sink;
    return sink;
}

// The code field takes digits, the point, the blank and the editing control keys only.
bool keyAllowed(const QString &text)
{
    if (text.isEmpty())
        return true; // keys without a character (arrows, Home, ...)
    const char16_t c = text.at(0).unicode();
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u' ' || c == 8 || c == 13 || c == 27 || c == 16
           || c == 17 || c == 18;
}

} // namespace

TForm96::TForm96(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm96"));
    setLayoutDirection(Qt::LeftToRight);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *main = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("Edit1"));
    m_code->installEventFilter(this);
    m_barcode = new QLineEdit(this);
    m_barcode->setObjectName(QStringLiteral("Edit2"));
    m_barcode->hide();
    m_plain = new QLineEdit(this);
    m_plain->setObjectName(QStringLiteral("Edit3"));
    m_plain->hide();
    m_register = new QPushButton(registerCaption(), this);
    m_register->setObjectName(QStringLiteral("Button1"));
    m_print = new QPushButton(printCaption(), this);
    m_print->setObjectName(QStringLiteral("Button3"));
    m_print->setEnabled(false);
    m_back = new QPushButton(backCaption(), this);
    m_back->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *b : {m_register, m_print, m_back})
        b->setAutoDefault(false);
    top->addWidget(m_code);
    top->addWidget(m_register);
    top->addWidget(m_print);
    top->addWidget(m_back);
    top->addStretch();
    main->addLayout(top);

    // Ten rows of three positions, a row box at the end of each row, a column box under
    // each column. Positions 1..16 are CheckBox1..16, 17..30 are CheckBox18..31.
    auto *grid = new QGridLayout;
    for (int i = 1; i <= LabelPositions; ++i) {
        auto *box = new QCheckBox(QString::number(i), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i <= 16 ? i : i + 1));
        box->setChecked(true);
        m_positions[size_t(i - 1)] = box;
        grid->addWidget(box, (i - 1) / 3, (i - 1) % 3);
    }
    for (int r = 1; r <= 10; ++r) {
        auto *box = new QCheckBox(rowCaption(), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(31 + r));
        m_rows[size_t(r - 1)] = box;
        grid->addWidget(box, r - 1, 3);
        connect(box, &QCheckBox::clicked, this, [this, r](bool on) {
            setPositions({3 * r - 2, 3 * r - 1, 3 * r}, !on);
        });
    }
    for (int c = 1; c <= 3; ++c) {
        auto *box = new QCheckBox(columnCaption(), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(41 + c));
        m_columns[size_t(c - 1)] = box;
        grid->addWidget(box, 10, c - 1);
        connect(box, &QCheckBox::clicked, this, [this, c](bool on) {
            QList<int> positions;
            for (int i = c; i <= LabelPositions; i += 3)
                positions << i;
            setPositions(positions, !on);
        });
    }
    main->addLayout(grid);
    main->addStretch();

    connect(m_register, &QPushButton::clicked, this, &TForm96::Button1Click);
    connect(m_print, &QPushButton::clicked, this, &TForm96::Button3Click);
    connect(m_back, &QPushButton::clicked, this, &TForm96::Button2Click);
    connect(m_code, &QLineEdit::returnPressed, this, &TForm96::Button1Click);
}

TForm96::~TForm96() = default;

void TForm96::setPrintSink(PrintSink sink)
{
    printSink() = std::move(sink);
}

void TForm96::openFor(QWidget *caller)
{
    m_caller = caller;
    if (caller)
        caller->setEnabled(false);
    showMaximized();
    m_code->setFocus();
}

void TForm96::setPositions(const QList<int> &positions, bool ticked)
{
    for (int i : positions)
        m_positions[size_t(i - 1)]->setChecked(ticked);
}

void TForm96::Button1Click()
{
    // Print follows a valid code only: a refused code must never print the one before it.
    m_print->setEnabled(false);
    const LabelRegister r = registerLabelCode(m_code->text());
    switch (r.outcome) {
    case LabelRegister::Empty:
        return;
    case LabelRegister::NotNumber:
        Messages::tell(r.message, Messages::Icon::Warning);
        return;
    case LabelRegister::OutOfRange:
        m_code->clear();
        return;
    case LabelRegister::Registered:
        break;
    }
    m_barcode->setText(labelBarcodeText(r.code));
    m_plain->setText(r.code);
    m_print->setEnabled(true);
}

void TForm96::Button3Click()
{
    if (!m_print->isEnabled() || m_plain->text().isEmpty())
        return;
    std::array<bool, LabelPositions> ticked{};
    for (int i = 0; i < LabelPositions; ++i)
        ticked[size_t(i)] = m_positions[size_t(i)]->isChecked();
    try {
        writeLabelSheet(m_plain->text(), ticked);
        QString error;
        const auto report = renderReport(QStringLiteral("C\\BARCOD"), labelSheetData(), &error);
        if (!report) {
            Messages::tell(error, Messages::Icon::Error);
            return;
        }
        if (printSink())
            printSink()(*report);
        else
            printReportDirect(*report);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    // The next sheet needs a new Register.
    m_print->setEnabled(false);
}

void TForm96::Button2Click()
{
    close();
}

bool TForm96::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!keyAllowed(key->text()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm96::showEvent(QShowEvent *event)
{
    m_print->setEnabled(false);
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
