// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/coverage_strip.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/dispensing_routines.h"
#include "dispensing/windows/dispensing_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace tarvan::dispensing {

using namespace coverage_texts;
using db::quoted;

namespace {

const QString Head = QStringLiteral(u"\u0633\u0631\u067e\u0631\u0633\u062a");
const QString Only = QStringLiteral(u"\u0641\u0642\u0637");
const QString VeteransOnly = QStringLiteral(
    u"\u0641\u0642\u0637 \u0639\u0627\u0626\u0644\u0647 \u0648 \u0633\u0631\u067e\u0631\u0633\u062a \u062c\u0627\u0646\u0628\u0627\u0632");
const QString InsuredWord = QStringLiteral(u"\u0628\u064a\u0645\u0647 \u0627\u064a");

QString text(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return Quantity::fromVariant(v).value_or(Quantity()).toDisplayString();
    return v.toString();
}

struct ExceptionRow {
    bool found = false;
    QString sale1, takhas, produc;
};

ExceptionRow exceptionOf(qint64 key, const QString &plan)
{
    ExceptionRow row;
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %6 = ? ORDER BY %7")
                               .arg(quoted(QStringLiteral("SALE1")), quoted(QStringLiteral("TAKHAS")),
                                    quoted(QStringLiteral("PRODUC")), quoted(QStringLiteral("CKHARG")),
                                    quoted(QStringLiteral("COD1")), quoted(QStringLiteral("NUMEBE")),
                                    quoted(QStringLiteral("PRIMAR"))),
                           {key, plan});
    if (q.next()) {
        row.found = true;
        row.sale1 = text(q.value(0));
        row.takhas = text(q.value(1));
        row.produc = text(q.value(2));
    }
    return row;
}

QString insuredShown(const QString &condition)
{
    return condition == QLatin1String("-") ? InsuredWord : condition;
}

} // namespace

CoverageStripValues readCoverageStrip(qint64 itemKey)
{
    CoverageStripValues v;
    QSqlQuery item = db::exec(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 = ?")
                                  .arg(quoted(QStringLiteral("ARTICL")), quoted(QStringLiteral("SALE1")),
                                       quoted(QStringLiteral("COD5")), quoted(QStringLiteral("GROHKA")),
                                       quoted(QStringLiteral("STAGE")), quoted(QStringLiteral("D")),
                                       quoted(QStringLiteral("COD1"))),
                              {itemKey});
    if (!item.next())
        return v;
    const QString condition = text(item.value(0));
    const QString stage = text(item.value(4));
    v.genericCode = text(item.value(2));
    v.group = text(item.value(3));

    v.socialCondition = condition;
    v.socialPrice = text(item.value(1));
    v.socialShare = exceptionOf(itemKey, SaleTypeSocialNormal).produc;
    // A shelf text that holds only digits is the social-security subsidy per unit.
    v.socialSubsidy = !stage.isEmpty() && IsDigitsOnly(stage) ? stage : QStringLiteral("0");

    QSqlQuery list = db::exec(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?")
                                  .arg(quoted(QStringLiteral("FORM")), quoted(QStringLiteral("SALTOT")),
                                       quoted(QStringLiteral("DR2")), quoted(QStringLiteral("DR1")),
                                       quoted(QStringLiteral("AA")), quoted(QStringLiteral("NAME3"))),
                              {v.genericCode});
    if (list.next()) {
        v.healthCondition = text(list.value(0));
        v.healthPrice = text(list.value(1));
        v.healthSubsidy = text(list.value(2));
        v.healthPercent = text(list.value(3));
    }
    v.healthShare = exceptionOf(itemKey, PriceListPlans.at(0)).produc;

    ExceptionRow armed = exceptionOf(itemKey, ArmedForcesPlans.at(0));
    if (armed.found) {
        v.armedPrice = armed.sale1;
        v.armedCondition = armed.takhas;
        v.armedShare = armed.produc;
    } else if (const ExceptionRow veterans = exceptionOf(itemKey, ArmedForcesPlans.at(1)); veterans.found) {
        v.armedPrice = veterans.sale1;
        if (veterans.takhas.contains(Head))
            v.armedCondition = Only + QStringLiteral("  ") + veterans.takhas;
        else
            v.armedCondition = VeteransOnly + QStringLiteral("  ") + veterans.takhas;
        if (veterans.takhas.contains(NonInsured))
            v.armedCondition = VeteransOnly;
        v.armedShare = veterans.produc;
    }
    if (v.armedShare == QLatin1String("70"))
        v.armedShare.clear();
    v.socialCondition = insuredShown(v.socialCondition);
    v.healthCondition = insuredShown(v.healthCondition);
    v.armedCondition = insuredShown(v.armedCondition);
    return v;
}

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
    label("Label260", QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646"), 0, 0);
    edit("Edit345", 0, 1);
    edit("Edit346", 0, 2);
    edit("Edit351", 0, 3);
    label("Label302", QStringLiteral(u"\u0633\u0647\u0645 \u0627\u0631\u0632"), 0, 4);
    label("Label303", QString(), 0, 5);
    label("Label261", QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a"), 1, 0);
    edit("Edit347", 1, 1);
    edit("Edit348", 1, 2);
    edit("Edit352", 1, 3);
    label("Label300", QStringLiteral(u"\u0633\u0647\u0645 \u0627\u0631\u0632"), 1, 4);
    label("Label299", QString(), 1, 5);
    edit("Edit379", 1, 6);
    label("Label262", QStringLiteral(u"\u0645\u0633\u0644\u062d"), 2, 0);
    edit("Edit349", 2, 1);
    edit("Edit350", 2, 2);
    edit("Edit353", 2, 3);
    // Beyond the visible width of the strip.
    edit("Edit359", 3, 0)->hide();
    edit("Edit360", 3, 1)->hide();
    auto *show = new QPushButton(QStringLiteral(u"\u0646\u0645\u0627\u064a\u0634"), panel);
    show->setObjectName(QStringLiteral("Button131"));
    show->hide();
    QObject::connect(show, &QPushButton::clicked, w, [w] { fillCoverageStrip(w); });
    auto *hide = new QPushButton(QStringLiteral(u"\u067e\u0646\u0647\u0627\u0646"), panel);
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
