// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/coverage_strip_values.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/quantity.h"
#include "insurers/coverage_decision.h"
#include "dispensing/dispensing_routines.h"

#include <QSqlQuery>

namespace tarvan::dispensing {

using namespace coverage_texts;
using db::quoted;

namespace {

const QString Head = QStringLiteral(u"سرپرست");
const QString Only = QStringLiteral(u"فقط");
const QString VeteransOnly = QStringLiteral(
    u"فقط عائله و سرپرست جانباز");
const QString InsuredWord = QStringLiteral(u"بيمه اي");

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
        row.sale1 = Quantity::displayTextOf(q.value(0));
        row.takhas = Quantity::displayTextOf(q.value(1));
        row.produc = Quantity::displayTextOf(q.value(2));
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
    const std::optional<catalogue::Item> item = catalogue::readItem(itemKey, catalogue::ItemView::Line);
    if (!item)
        return v;
    const QString condition = item->articl;
    const QString stage = item->stage;
    v.genericCode = item->cod5;
    v.group = item->grohka;

    v.socialCondition = condition;
    v.socialPrice = catalogue::shownNumber(item->sale1);
    v.socialShare = exceptionOf(itemKey, SaleTypeSocialNormal).produc;
    // A shelf text that holds only digits is the social-security subsidy per unit.
    v.socialSubsidy = !stage.isEmpty() && IsDigitsOnly(stage) ? stage : QStringLiteral("0");

    QSqlQuery list = db::exec(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?")
                                  .arg(quoted(QStringLiteral("FORM")), quoted(QStringLiteral("SALTOT")),
                                       quoted(QStringLiteral("DR2")), quoted(QStringLiteral("DR1")),
                                       quoted(QStringLiteral("AA")), quoted(QStringLiteral("NAME3"))),
                              {v.genericCode});
    if (list.next()) {
        v.healthCondition = Quantity::displayTextOf(list.value(0));
        v.healthPrice = Quantity::displayTextOf(list.value(1));
        v.healthSubsidy = Quantity::displayTextOf(list.value(2));
        v.healthPercent = Quantity::displayTextOf(list.value(3));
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

} // namespace tarvan::dispensing
