// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/line_dialogs.h"
#include "ui_cap_exceeded_dialog.h"
#include "ui_stock_warning_dialog.h"

#include "shell/windows/window_registry.h"

#include <QPushButton>
#include <utility>

namespace tarvan::dispensing {

LineMessageWindow::LineMessageWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(tarvan::windows::noticeTitle());
}

void LineMessageWindow::openFor(QWidget *caller, QPushButton *defaultButton, QPushButton *escapeButton)
{
    m_caller = caller;
    m_opening.open(this, caller, defaultButton, true, escapeButton);
}

void LineMessageWindow::finish(const std::function<void()> &next)
{
    m_opening.close();
    if (next)
        next();
}

void LineMessageWindow::paintBackground(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

} // namespace tarvan::dispensing

TForm112::TForm112(QWidget *parent)
    : LineMessageWindow(parent), m_ui(std::make_unique<Ui::TForm112>())
{
    m_ui->setupUi(this);
    QFont big = m_ui->Label1->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    m_ui->Label1->setFont(big);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm112::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm112::Button2Click);
}

TForm112::~TForm112() = default;

void TForm112::showCap(QWidget *caller, const QString &item, const QString &requested, const QString &cap,
                       std::function<void()> back, std::function<void()> split)
{
    m_ui->Edit1->setText(requested);
    m_ui->Edit2->setText(cap);
    m_ui->Edit3->setText(item);
    m_back = std::move(back);
    m_split = std::move(split);
    openFor(caller, m_ui->Button1, m_ui->Button1);
}

void TForm112::Button1Click()
{
    finish(std::exchange(m_back, {}));
}

void TForm112::Button2Click()
{
    finish(std::exchange(m_split, {}));
}

TForm113::TForm113(QWidget *parent)
    : LineMessageWindow(parent), m_ui(std::make_unique<Ui::TForm113>())
{
    m_ui->setupUi(this);
    paintBackground(Qt::red);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm113::Button1Click);
}

TForm113::~TForm113() = default;

void TForm113::showFor(QWidget *caller, const QString &itemName)
{
    m_ui->Edit1->setText(itemName);
    openFor(caller, m_ui->Button1, m_ui->Button1);
}

void TForm113::Button1Click()
{
    // The line is not registered; the dispenser may press the register button again.
    m_ui->Edit1->clear();
    finish({});
}

TForm112 *Form112()
{
    return tarvan::windows::single<TForm112>();
}

TForm113 *Form113()
{
    return tarvan::windows::single<TForm113>();
}
