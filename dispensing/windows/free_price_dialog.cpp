// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/free_price_dialog.h"

#include "shell/colours.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

TForm140::TForm140(QWidget *parent)
    : LineMessageWindow(parent)
{
    setObjectName(QStringLiteral("TForm140"));
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    QPalette p = palette();
    p.setColor(QPalette::Window, tarvan::fromBgr(16744448));
    setPalette(p);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    resize(480, 128);
    auto *row = new QHBoxLayout(this);
    Button1 = new QPushButton(QString::fromUtf16(u"تغيير قيمت آزاد موقت"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QString::fromUtf16(u"تغيير قيمت آزاد دائمي"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton *b : {Button1, Button2}) {
        row->addWidget(b);
        b->installEventFilter(this);
    }
    connect(Button1, &QPushButton::clicked, this, &TForm140::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm140::Button2Click);
}

void TForm140::showFor(QWidget *caller, bool permanentAllowed, std::function<void()> temporary,
                       std::function<void()> permanent, std::function<void()> closed)
{
    if (isVisible())
        return;
    m_temporary = std::move(temporary);
    m_permanent = std::move(permanent);
    m_closed = std::move(closed);
    Button2->setEnabled(permanentAllowed);
    // The permanent change is offered first, where the user may make it.
    openFor(caller, permanentAllowed ? Button2 : Button1);
}

void TForm140::Button1Click()
{
    end(std::exchange(m_temporary, {}));
}

void TForm140::Button2Click()
{
    if (Button2->isEnabled())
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
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Button1)
                Button1Click();
            else if (watched == Button2)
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
