// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/coverage_strip_values.h"

#include "catalogue/item_reader.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/quantity.h"
#include "db/row_reader.h"
#include "insurers/coverage_decision.h"
#include "dispensing/dispensing_routines.h"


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

// The item's exception rows of the strip's four plans, in this order; each plan's first row
// (by its key) or none. One statement for the four: the strip is filled whenever an item
// becomes current, and each statement is a round trip on a server.
std::array<ExceptionRow, 4> exceptionsOf(qint64 key, const std::array<QString, 4> &plans)
{
    std::array<ExceptionRow, 4> rows;
    db::RowReader q = db::readCached(
        QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ? AND %4 IN (?, ?, ?, ?) ORDER BY %7")
            .arg(quoted(QStringLiteral("SALE1")), quoted(QStringLiteral("TAKHAS")), quoted(QStringLiteral("PRODUC")),
                 quoted(QStringLiteral("NUMEBE")), quoted(QStringLiteral("CKHARG")), quoted(QStringLiteral("COD1")),
                 quoted(QStringLiteral("PRIMAR"))),
        {key, plans[0], plans[1], plans[2], plans[3]});
    while (q.next()) {
        const QString plan = q.text(3);
        for (std::size_t i = 0; i < plans.size(); ++i) {
            if (rows[i].found || plan != plans[i])
                continue;
            rows[i].found = true;
            rows[i].sale1 = Quantity::displayTextOf(q.value(0));
            rows[i].takhas = Quantity::displayTextOf(q.value(1));
            rows[i].produc = Quantity::displayTextOf(q.value(2));
        }
    }
    return rows;
}

QString insuredShown(const QString &condition)
{
    return condition == QLatin1String("-") ? InsuredWord : condition;
}

} // namespace

CoverageStripValues readCoverageStrip(qint64 itemKey)
{
    const std::optional<catalogue::Item> item = catalogue::readItem(itemKey, catalogue::ItemView::Line);
    if (!item)
        return {};
    return readCoverageStrip(*item);
}

CurrentItemDetails currentItemDetails(qint64 itemKey)
{
    CurrentItemDetails details;
    if (itemKey <= 0)
        return details;
    details.item = catalogue::readItem(itemKey, catalogue::ItemView::Line);
    if (details.item)
        details.strip = readCoverageStrip(*details.item);
    return details;
}

CoverageStripValues readCoverageStrip(const catalogue::Item &item)
{
    CoverageStripValues v;
    const qint64 itemKey = item.cod1;
    const QString condition = item.articl;
    const QString stage = item.stage;
    v.genericCode = item.cod5;
    v.group = item.grohka;
    const std::array<ExceptionRow, 4> exceptions =
        exceptionsOf(itemKey, {SaleTypeSocialNormal, PriceListPlans.at(0), ArmedForcesPlans.at(0), ArmedForcesPlans.at(1)});

    v.socialCondition = condition;
    v.socialPrice = catalogue::shownNumber(item.sale1);
    v.socialShare = exceptions[0].produc;
    // A shelf text that holds only digits is the social-security subsidy per unit.
    v.socialSubsidy = !stage.isEmpty() && IsDigitsOnly(stage) ? stage : QStringLiteral("0");

    db::RowReader list = db::readCached(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?")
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
    v.healthShare = exceptions[1].produc;

    const ExceptionRow &armed = exceptions[2];
    if (armed.found) {
        v.armedPrice = armed.sale1;
        v.armedCondition = armed.takhas;
        v.armedShare = armed.produc;
    } else if (const ExceptionRow &veterans = exceptions[3]; veterans.found) {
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
