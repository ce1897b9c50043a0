// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/line_dialogs.h"

#include "dispensing/coverage_decision.h"
#include "shell/windows/window_registry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

using namespace tarvan::dispensing::coverage_texts;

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

} // namespace tarvan::dispensing

TForm112::TForm112(QWidget *parent)
    : LineMessageWindow(parent)
{
    setObjectName(QStringLiteral("TForm112"));
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(CapExceeded, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont big = Label1->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    Label1->setFont(big);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(new QLabel(CapRequested, this), 1, 0);
    grid->addWidget(new QLabel(CapLimit, this), 1, 2);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    int column = 0;
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        e->setReadOnly(true);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    grid->addWidget(Edit1, 2, column++);
    grid->addWidget(new QLabel(QStringLiteral(">"), this), 2, column++);
    grid->addWidget(Edit2, 2, column);
    grid->addWidget(Edit3, 3, 0, 1, 3);
    Button1 = new QPushButton(CapContinue, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(CapExcessNonInsured, this);
    Button2->setObjectName(QStringLiteral("Button2"));
    grid->addWidget(Button1, 4, 0);
    grid->addWidget(Button2, 4, 2);
    connect(Button1, &QPushButton::clicked, this, &TForm112::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm112::Button2Click);
}

void TForm112::showCap(QWidget *caller, const QString &item, const QString &requested, const QString &cap,
                       std::function<void()> back, std::function<void()> split)
{
    Edit1->setText(requested);
    Edit2->setText(cap);
    Edit3->setText(item);
    m_back = std::move(back);
    m_split = std::move(split);
    openFor(caller, Button1, Button1);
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
    : LineMessageWindow(parent)
{
    setObjectName(QStringLiteral("TForm113"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::red);
    setPalette(p);
    setAutoFillBackground(true);
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(StockBecomesZero, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(StockIssuePurchase, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Button1 = new QPushButton(Continue, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit1, 2, 0);
    grid->addWidget(Button1, 3, 0);
    connect(Button1, &QPushButton::clicked, this, &TForm113::Button1Click);
}

void TForm113::showFor(QWidget *caller, const QString &itemName)
{
    Edit1->setText(itemName);
    openFor(caller, Button1, Button1);
}

void TForm113::Button1Click()
{
    // The line is not registered; the dispenser may press the register button again.
    Edit1->clear();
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
