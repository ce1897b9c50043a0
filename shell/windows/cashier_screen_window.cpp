// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/cashier_screen_window.h"

#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace tarvan;

namespace {

QLineEdit *field(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QTableWidget *grid(QWidget *parent, const char *name, int rows)
{
    auto *g = new QTableWidget(rows, 0, parent);
    g->setObjectName(QLatin1String(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// A caption above its field.
QWidget *labelled(QWidget *parent, const QString &caption, QWidget *control)
{
    auto *box = new QWidget(parent);
    auto *l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(caption, box));
    l->addWidget(control);
    return box;
}

} // namespace

TForm133::TForm133(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm133"));
    setWindowTitle(QStringLiteral("فاکتور فروش صندوق دار"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setLayoutDirection(Qt::RightToLeft);
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    setFont(f);

    auto *layout = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    header->addWidget(labelled(this, QStringLiteral("ش.پيش فاکتور"), grid(this, "DBGrid1", 1)));
    QLineEdit *operatorName = field(this, "Edit1");
    operatorName->setReadOnly(true);
    header->addWidget(operatorName);
    header->addWidget(field(this, "Edit2"));
    QLineEdit *date = field(this, "MaskEdit1");
    date->setInputMask(QStringLiteral("9999/99/99"));
    header->addWidget(date);
    layout->addLayout(header);

    auto *entry = new QHBoxLayout;
    const QList<std::pair<const char *, QString>> entries{
        {"Edit3", QStringLiteral("رديف")}, {"Edit4", QStringLiteral("کد")},   {"Edit5", QStringLiteral("شرح")},
        {"Edit6", QStringLiteral("تعداد")}, {"Edit7", QStringLiteral("قيمت")}, {"Edit8", QStringLiteral("قيمت کل")}};
    for (const auto &[name, caption] : entries)
        entry->addWidget(labelled(this, caption, field(this, name)));
    layout->addLayout(entry);

    layout->addWidget(grid(this, "DBGrid2", 0), 1);

    auto *totals = new QHBoxLayout;
    const QList<std::pair<const char *, QString>> sums{
        {"Edit9", QStringLiteral("مبلغ دريافتي از مشتري")}, {"Edit10", QStringLiteral("مبلغ قابل عودت")},
        {"Edit11", QStringLiteral("ماليات")},              {"Edit12", QStringLiteral("فروش")},
        {"Edit13", QStringLiteral("مبلغ تخفيف")},          {"Edit14", QStringLiteral("%")},
        {"Edit15", QStringLiteral("قابل پرداخت")}};
    for (const auto &[name, caption] : sums)
        totals->addWidget(labelled(this, caption, field(this, name)));
    auto *reprint = new QPushButton(QStringLiteral("چاپ مجدد"), this);
    reprint->setObjectName(QStringLiteral("Button2"));
    totals->addWidget(reprint);
    layout->addLayout(totals);

    auto *lists = new QHBoxLayout;
    auto *temporary = new QVBoxLayout;
    temporary->addWidget(labelled(this, QStringLiteral("فهرست موقت"), grid(this, "DBGrid3", 0)));
    auto *tempButtons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("ثبت"), this);
    save->setObjectName(QStringLiteral("Button3"));
    auto *reload = new QPushButton(QStringLiteral("بازخواني"), this);
    reload->setObjectName(QStringLiteral("Button4"));
    tempButtons->addWidget(save);
    tempButtons->addWidget(reload);
    temporary->addLayout(tempButtons);
    lists->addLayout(temporary);
    lists->addWidget(labelled(this, QStringLiteral("فهرست پيش فاکتور"), grid(this, "DBGrid4", 0)));
    auto *empty = new QWidget(this);
    empty->setObjectName(QStringLiteral("Panel1"));
    lists->addWidget(empty, 1);
    auto *back = new QPushButton(QStringLiteral("بازگشت"), this);
    back->setObjectName(QStringLiteral("Button1"));
    connect(back, &QPushButton::clicked, this, &TForm133::Button1Click);
    lists->addWidget(back);
    layout->addLayout(lists);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TForm133::tick);
}

void TForm133::openFromMain()
{
    const Session &session = Session::instance();
    findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->setText(session.persianDate());
    findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(session.family() + QLatin1Char(' ') + session.firstName());
    showMaximized();
    raise();
}

void TForm133::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tick();
    m_timer->start();
}

void TForm133::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void TForm133::tick()
{
    findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
}

void TForm133::Button1Click()
{
    Form1()->show();
    close();
}

TForm133 *Form133()
{
    return tarvan::windows::single<TForm133>();
}
