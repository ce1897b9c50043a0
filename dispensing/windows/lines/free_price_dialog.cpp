// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/free_price_dialog.h"
#include "ui_free_price_dialog.h"

#include "shell/colours.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/entry_keys.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

TForm140::TForm140(QWidget *parent)
    : LineMessageWindow(parent), m_ui(std::make_unique<Ui::TForm140>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    QPalette p = palette();
    p.setColor(QPalette::Window, tarvan::fromBgr(16744448));
    setPalette(p);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    resize(480, 128);
    for (QPushButton *b : {m_ui->Button1, m_ui->Button2})
        b->installEventFilter(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm140::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm140::Button2Click);
}

TForm140::~TForm140() = default;

void TForm140::showFor(QWidget *caller, bool permanentAllowed, std::function<void()> temporary,
                       std::function<void()> permanent, std::function<void()> closed)
{
    if (isVisible())
        return;
    m_temporary = std::move(temporary);
    m_permanent = std::move(permanent);
    m_closed = std::move(closed);
    m_ui->Button2->setEnabled(permanentAllowed);
    // The permanent change is offered first, where the user may make it.
    openFor(caller, permanentAllowed ? m_ui->Button2 : m_ui->Button1);
}

void TForm140::Button1Click()
{
    end(std::exchange(m_temporary, {}));
}

void TForm140::Button2Click()
{
    if (m_ui->Button2->isEnabled())
        end(std::exchange(m_permanent, {}));
}

void TForm140::end(std::function<void()> step)
{
    m_temporary = {};
    m_permanent = {};
    std::function<void()> closed = std::exchange(m_closed, {});
    finish([&step, &closed] {
        if (step)
            step();
        if (closed)
            closed();
    });
}

void TForm140::closeEvent(QCloseEvent *event)
{
    // Closed by its frame: nothing changes, the caller comes back.
    if (isVisible())
        end({});
    event->accept();
}

bool TForm140::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            if (watched == m_ui->Button1)
                Button1Click();
            else if (watched == m_ui->Button2)
                Button2Click();
            return true;
        }
    }
    return LineMessageWindow::eventFilter(watched, event);
}

TForm140 *Form140()
{
    return tarvan::windows::single<TForm140>();
}
