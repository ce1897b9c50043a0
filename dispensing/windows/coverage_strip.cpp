// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/coverage_strip.h"

#include "dispensing/coverage_decision.h"
#include "dispensing/windows/dispensing_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

using namespace coverage_texts;

void buildCoverageStrip(TForm29 *w)
{
    auto *panel = w->findChild<QWidget *>(QStringLiteral("Panel68"));
    if (!panel || panel->findChild<QLineEdit *>(QStringLiteral("Edit345")))
        return;
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    auto label = [&](const char *name, const QString &caption, int row, int column) {
        auto *l = new QLabel(caption, panel);
        l->setObjectName(QLatin1String(name));
        if (grid)
            grid->addWidget(l, row, column);
        return l;
    };
    auto edit = [&](const char *name, int row, int column) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        if (grid)
            grid->addWidget(e, row, column);
        return e;
    };
    label("Label260", QStringLiteral(u"تامين"), 0, 0);
    edit("Edit345", 0, 1);
    edit("Edit346", 0, 2);
    edit("Edit351", 0, 3);
    label("Label302", QStringLiteral(u"سهم ارز"), 0, 4);
    label("Label303", QString(), 0, 5);
    label("Label261", QStringLiteral(u"خدمات"), 1, 0);
    edit("Edit347", 1, 1);
    edit("Edit348", 1, 2);
    edit("Edit352", 1, 3);
    label("Label300", QStringLiteral(u"سهم ارز"), 1, 4);
    label("Label299", QString(), 1, 5);
    edit("Edit379", 1, 6);
    label("Label262", QStringLiteral(u"مسلح"), 2, 0);
    edit("Edit349", 2, 1);
    edit("Edit350", 2, 2);
    edit("Edit353", 2, 3);
    // Beyond the visible width of the strip.
    edit("Edit359", 3, 0)->hide();
    edit("Edit360", 3, 1)->hide();
    auto *show = new QPushButton(QStringLiteral(u"نمايش"), panel);
    show->setObjectName(QStringLiteral("Button131"));
    show->hide();
    QObject::connect(show, &QPushButton::clicked, w, [w] { fillCoverageStrip(w); });
    auto *hide = new QPushButton(QStringLiteral(u"پنهان"), panel);
    hide->setObjectName(QStringLiteral("Button132"));
    if (grid)
        grid->addWidget(hide, 2, 6);
    QObject::connect(hide, &QPushButton::clicked, panel, &QWidget::hide);
}

void fillCoverageStrip(TForm29 *w)
{
    auto *panel = w->findChild<QWidget *>(QStringLiteral("Panel68"));
    if (!panel)
        return;
    bool covered = false;
    for (const char *name : {"Panel24", "Panel30", "Panel47", "Panel48", "Panel49"}) {
        const QWidget *p = w->findChild<QWidget *>(QLatin1String(name));
        covered = covered || (p && p->isVisibleTo(w));
    }
    panel->setVisible(!covered);

    const CoverageStripValues v = readCoverageStrip(w->currentItem());
    auto set = [w](const char *name, const QString &value) {
        if (auto *e = w->findChild<QLineEdit *>(QLatin1String(name)))
            e->setText(value);
        else if (auto *l = w->findChild<QLabel *>(QLatin1String(name)))
            l->setText(value);
    };
    set("Edit345", v.socialCondition);
    set("Edit346", v.socialPrice);
    set("Edit351", v.socialShare);
    set("Edit359", v.genericCode);
    set("Edit360", v.group);
    set("Label303", v.socialSubsidy);
    set("Edit347", v.healthCondition);
    set("Edit348", v.healthPrice);
    set("Label299", v.healthSubsidy);
    set("Edit379", v.healthPercent);
    set("Edit352", v.healthShare);
    set("Edit349", v.armedCondition);
    set("Edit350", v.armedPrice);
    set("Edit353", v.armedShare);
}

} // namespace tarvan::dispensing
