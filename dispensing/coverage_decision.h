// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a prescription line is charged, decided each time the quantity box is entered, and
// how the Enter key of that box routes the line. Both are functions of the values the
// window gathers (item row, plan row, price-list row, exception row, the line's fields);
// the window shows the results and asks the questions they name.
#include "db/quantity.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::dispensing {

// The system's own texts and the sale-type groups, compared literally and in full.
namespace coverage_texts {
inline const QString NonInsured = QStringLiteral(u"\u063a\u064a\u0631\u0628\u064a\u0645\u0647 \u0627\u064a");
inline const QString NonInsuredSpaced = QStringLiteral(u"\u063a\u064a\u0631 \u0628\u064a\u0645\u0647 \u0627\u064a");
inline const QString NonInsuredTwoBlanks = QStringLiteral(u"\u063a\u064a\u0631\u0628\u064a\u0645\u0647  \u0627\u064a");
inline const QString RequestGoods = QStringLiteral(u"\u062f\u0631\u062e\u0648\u0627\u0633\u062a \u06a9\u0627\u0644\u0627"); // Edit56
inline const QString PurchaseOrder = QStringLiteral(u"\u0633\u0641\u0627\u0631\u0634 \u062e\u0631\u064a\u062f"); // Edit55
inline const QString GroupDrug = QStringLiteral(u"\u062f\u0627\u0631\u0648");
inline const QString GroupEquipment = QStringLiteral(u"\u062a\u062c\u0647\u064a\u0632\u0627\u062a \u067e\u0632\u0634\u06a9\u064a");
inline const QString Midwife = QStringLiteral(u"\u0645\u0627\u0645\u0627\u064a\u064a");
inline const QString GeneralPractitioner = QStringLiteral(u"\u0639\u0645\u0648\u0645\u064a");
inline const QString Specialist = QStringLiteral(u"\u0645\u062a\u062e\u0635\u0635");
inline const QString Subspecialist = QStringLiteral(u"\u0641\u0648\u0642 \u062a\u062e\u0635\u0635");
inline const QString Waste = QStringLiteral(u"\u0636\u0627\u064a\u0639\u0627\u062a"); // patient family name of a write-off
inline const QString SimilarDrug = QStringLiteral(u"\u0645\u0634\u0627\u0628\u0647 \u062f\u0627\u0631\u062f");
inline const QString ReturnPrefix = QStringLiteral(u"\u0645\u0631\u062c\u0648");
inline const QString SaleTypeMidwifeSocial = QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0645\u0627\u0645\u0627\u064a\u064a");
inline const QString SaleTypeSocialNormal = QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u0639\u0627\u062f\u064a");
inline const QStringList ArmedForcesPlans = {
    QStringLiteral(u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d"),
    QStringLiteral(u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d \u062c\u0627\u0646\u0628\u0627\u0632"),
    QStringLiteral(u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d-\u0648\u0638\u064a\u0641\u0647"),
};
inline const QStringList UninsuredSaleTypes = {
    QStringLiteral(u"OTC"),
    QStringLiteral(u"\u0622\u0631\u0627\u064a\u0634\u064a-\u0628\u0647\u062f\u0627\u0634\u062a\u064a \u0628\u062f\u0648\u0646 \u0646\u0633\u062e\u0647"),
    QStringLiteral(u"\u0646\u0633\u062e\u0647 \u0622\u0632\u0627\u062f"),
    QStringLiteral(u"\u0622\u0631\u0627\u064a\u0634\u064a _\u0628\u0647\u062f\u0627\u0634\u062a\u064a \u0628\u0627\u0646\u0633\u062e\u0647"),
};
inline const QStringList PriceListPlans = {
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a -\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0631\u0648\u0633\u062a\u0627\u064a\u064a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0631\u0648\u0633\u062a\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u0643\u0645\u064a\u062a\u0647 \u0627\u0645\u062f\u0627\u062f \u0639\u0627\u062f\u064a"),
    QStringLiteral(u"\u0643\u0645\u064a\u062a\u0647 \u0627\u0645\u062f\u0627\u062f \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u064a\u0631\u0627\u0646\u064a\u0627\u0646"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u062a\u0628\u0627\u0639 \u062e\u0627\u0631\u062c\u064a"),
};
inline const QStringList UniversalCoverPlans = {
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u064a\u0631\u0627\u0646\u064a\u0627\u0646"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u062a\u0628\u0627\u0639 \u062e\u0627\u0631\u062c\u064a"),
};
inline const QStringList PriceCheckExemptPlans = {
    QStringLiteral(u"OTC"),
    QStringLiteral(u"\u0622\u0631\u0627\u064a\u0634\u064a-\u0628\u0647\u062f\u0627\u0634\u062a\u064a \u0628\u062f\u0648\u0646 \u0646\u0633\u062e\u0647"),
    QStringLiteral(u"\u0646\u0633\u062e\u0647 \u0622\u0632\u0627\u062f"),
    QStringLiteral(u"\u0622\u0631\u0627\u064a\u0634\u064a _\u0628\u0647\u062f\u0627\u0634\u062a\u064a \u0628\u0627\u0646\u0633\u062e\u0647"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u0639\u0627\u062f\u064a"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0645\u0627\u0645\u0627\u064a\u064a"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635 \u067e\u064a\u0648\u0646\u062f\u0643\u0644\u064a\u0647"),
    QStringLiteral(u"MS \u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647 \u0633\u0631\u0637\u0627\u0646"),
    QStringLiteral(u"\u062a\u0627\u064a\u064a\u062f\u064a \u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a -\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0631\u0648\u0633\u062a\u0627\u064a\u064a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0631\u0648\u0633\u062a\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d"),
    QStringLiteral(u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d \u062c\u0627\u0646\u0628\u0627\u0632"),
    QStringLiteral(u"\u0643\u0645\u064a\u062a\u0647 \u0627\u0645\u062f\u0627\u062f \u0639\u0627\u062f\u064a"),
    QStringLiteral(u"\u0643\u0645\u064a\u062a\u0647 \u0627\u0645\u062f\u0627\u062f \u062e\u0627\u0635"),
};
inline const QStringList ConditionTextPlans = {
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u0639\u0627\u062f\u064a"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635 \u067e\u064a\u0648\u0646\u062f\u0643\u0644\u064a\u0647"),
    QStringLiteral(u"MS \u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647 \u0633\u0631\u0637\u0627\u0646"),
    QStringLiteral(u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d"),
    QStringLiteral(u"\u0646\u064a\u0631\u0648\u0647\u0627\u064a \u0645\u0633\u0644\u062d \u062c\u0627\u0646\u0628\u0627\u0632"),
};
inline const QStringList SpecialistTexts = {
    QStringLiteral(u"\u0628\u0627 \u062a\u062c\u0648\u064a\u0632\u0645\u062a\u062e\u0635\u0635"),
    QStringLiteral(u"\u0628\u0627\u062a\u062c\u0648\u064a\u0632 \u0645\u062a\u062e\u0635\u0635"),
    QStringLiteral(u"\u0628\u0627 \u062a\u062c\u0648\u064a\u0632 \u0645\u062a\u062e\u0635\u0635"),
    QStringLiteral(u"\u062a\u062c\u0648\u064a\u0632 \u0645\u062a\u062e\u0635\u0635"),
    QStringLiteral(u"\u062a\u062c\u0648\u064a\u0632  \u0645\u062a\u062e\u0635\u0635"),
    QStringLiteral(u"\u0628\u0627\u062a\u062c\u0648\u064a\u0632\u0645\u062a\u062e\u0635\u0635"),
    QStringLiteral(u"\u062a\u062c\u0648\u064a\u0632\u0645\u062a\u062e\u0635\u0635"),
    QStringLiteral(u"\u062a\u062c\u0648\u064a\u0632\u062a\u0648\u0633\u0637 \u0645\u062a\u062e\u0635\u0635"),
};
inline const QStringList PlainItemConditions = {
    QStringLiteral(u"-"),
    QStringLiteral(u"\u0628\u0647 \u0634\u0631\u0637 \u062a\u0648\u0644\u064a\u062f"),
    QStringLiteral(u"\u0628\u0634\u0631\u0637\u062a\u0648\u0644\u064a\u062f"),
    QStringLiteral(u"\u0628\u0634\u0631\u0637 \u062a\u0648\u0644\u064a\u062f"),
    QStringLiteral(u"\u063a\u064a\u0631\u0628\u064a\u0645\u0647 \u0627\u064a"),
};
inline const QStringList PlainConditionTexts = {
    QStringLiteral(u"-"),
    QStringLiteral(u"\u0628\u0647 \u0634\u0631\u0637 \u062a\u0648\u0644\u064a\u062f"),
    QStringLiteral(u"\u063a\u064a\u0631\u0628\u064a\u0645\u0647 \u0627\u064a"),
    QStringLiteral(u"\u063a\u064a\u0631 \u0628\u064a\u0645\u0647 \u0627\u064a"),
};
inline const QStringList NoPromptSaleTypes = {
    QStringLiteral(u"OTC"),
    QStringLiteral(u"\u0645\u0631\u062c\u0648\u0639\u064a100"),
    QStringLiteral(u"\u0645\u0631\u062c\u0648\u0639\u064a30"),
};
inline const QStringList HealthServicesPlans = {
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a -\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0631\u0648\u0633\u062a\u0627\u064a\u064a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0643\u0627\u0631\u0643\u0646\u0627\u0646 \u062f\u0648\u0644\u062a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u062e\u0648\u064a\u0634 \u0641\u0631\u0645\u0627-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0633\u0627\u064a\u0631\u0627\u0642\u0634\u0627\u0631-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0631\u0648\u0633\u062a\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u064a\u0631\u0627\u0646\u064a\u0627\u0646"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a \u062e\u0627\u0635"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0628\u064a\u0645\u0647 \u0633\u0644\u0627\u0645\u062a \u0647\u0645\u06af\u0627\u0646\u064a"),
    QStringLiteral(u"\u062e\u062f\u0645\u0627\u062a \u062f\u0631\u0645\u0627\u0646\u064a-\u0627\u062a\u0628\u0627\u0639 \u062e\u0627\u0631\u062c\u064a"),
};
inline const QStringList SocialSecurityPlans = {
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u0639\u0627\u062f\u064a"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0645\u0627\u0645\u0627\u064a\u064a"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u064a\u064a-\u0628\u064a\u0645\u0627\u0631\u0646 \u062e\u0627\u0635 \u067e\u064a\u0648\u0646\u062f\u0643\u0644\u064a\u0647"),
    QStringLiteral(u"MS \u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647"),
    QStringLiteral(u"\u062a\u0627\u0645\u064a\u0646 \u0627\u062c\u062a\u0645\u0627\u0639\u064a-\u0628\u064a\u0645\u0627\u0631\u0627\u0646 \u062e\u0627\u0635 \u0645\u0628\u062a\u0644\u0627 \u0628\u0647 \u0633\u0631\u0637\u0627\u0646"),
};
inline const QStringList CapPlans = ArmedForcesPlans + SocialSecurityPlans + HealthServicesPlans;
inline const QStringList NonInsuredConditionTexts = {
    QStringLiteral(u"\u063a\u064a\u0631\u0628\u064a\u0645\u0647 \u0627\u064a"),
    QStringLiteral(u"\u063a\u064a\u0631 \u0628\u064a\u0645\u0647 \u0627\u064a"),
    QStringLiteral(u"\u063a\u064a\u0631\u0628\u064a\u0645\u0647  \u0627\u064a"),
};
inline const QString ConfirmCaption = QStringLiteral(u":\u062a\u0639\u0647\u062f\u0628\u064a\u0645\u0647"); // TForm33.Label2
inline const QString ChargeInsured = QStringLiteral(u"\u0628\u064a\u0645\u0647 \u0627\u064a \u062d\u0633\u0627\u0628 \u06af\u0631\u062f\u062f"); // TForm33.BitBtn1
inline const QString ChargeFree = QStringLiteral(u"\u0622\u0632\u0627\u062f\u062d\u0633\u0627\u0628 \u06af\u0631\u062f\u062f"); // TForm33.BitBtn2
inline const QString NoSalePrice = QStringLiteral(u"\u0628\u0631\u0627\u064a \u0643\u0627\u0644\u0627\u064a \u0645\u0648\u0631\u062f \u0646\u0638\u0631 \u0642\u064a\u0645\u062a \u0641\u0631\u0648\u0634 \u062b\u0628\u062a \u0646\u06af\u0631\u062f\u064a\u062f\u0647 \u0627\u0645\u0643\u0627\u0646 \u062b\u0628\u062a \u0646\u0645\u064a \u0628\u0627\u0634\u062f."); // TForm92.Label1
inline const QString GoBack = QStringLiteral(u"\u0628\u0627\u0632\u06af\u0634\u062a"); // TForm92.BitBtn1
inline const QString CapExceeded = QStringLiteral(u"\u0645\u0642\u062f\u0627\u0631 \u062f\u0631\u062e\u0648\u0627\u0633\u062a \u0627\u0632 \u0633\u0642\u0641  \u062a\u062c\u0648\u064a\u0632 \u0628\u064a\u0634\u062a\u0631 \u0627\u0633\u062a"); // TForm112
inline const QString CapRequested = QStringLiteral(u"\u0645\u0642\u062f\u0627\u0631\u062f\u0631\u062e\u0648\u0627\u0633\u062a");
inline const QString CapLimit = QStringLiteral(u"\u0633\u0642\u0641 \u062a\u062c\u0648\u064a\u0632");
inline const QString CapContinue = QStringLiteral(u"\u0627\u062f\u0627\u0645\u0647");
inline const QString CapExcessNonInsured = QStringLiteral(u"\u0645\u0627\u0632\u0627\u062f \u063a\u064a\u0631 \u0628\u064a\u0645\u0647 \u0627\u064a \u062d\u0633\u0627\u0628 \u06af\u0631\u062f\u062f");
inline const QString StockBecomesZero = QStringLiteral(u"\u0645\u0648\u062c\u0648\u062f\u064a \u06a9\u0627\u0644\u0627 \u0635\u0641\u0631 \u0645\u064a \u0634\u0648\u062f"); // TForm113
inline const QString StockIssuePurchase = QStringLiteral(u"\u0627\u0628\u062a\u062f\u0627 \u062f\u0631\u0642\u0633\u0645\u062a \u0641\u0627\u06a9\u062a\u0648\u0631 \u0647\u0627\u064a \u062e\u0631\u064a\u062f \u0628\u0631\u0627\u064a \u06a9\u0627\u0644\u0627\u064a \u0645\u0648\u0631\u062f \u0646\u0638\u0631\u0641\u0627\u06a9\u062a\u0648\u0631\u062e\u0631\u064a\u062f \u0635\u0627\u062f\u0631\u06a9\u0646\u064a\u062f"); // TForm113
inline const QString Continue = QStringLiteral(u"\u0627\u062f\u0627\u0645\u0647");
inline const QString AlreadyOnPrescription = QStringLiteral(u"\u0646\u0627\u0645 \u0627\u064a\u0646 \u06a9\u0627\u0644\u0627 \u0642\u0628\u0644\u0627 \u062b\u0628\u062a \u06af\u0631\u062f\u064a\u062f\u0647 \u0627\u0633\u062a."); // TForm34
} // namespace coverage_texts

// The item as the decision reads it: columns of D as texts.
struct CoverageItem {
    QString key;          // COD1; empty when no item is current
    QString name;         // NAME1
    QString genericCode;  // COD5
    QString condition;    // ARTICL
    QString group;        // GROHKA
    QString salePrice;    // SALE1
    QString secondPrice;  // SALE
    QString k1, k2, k3;   // follow-up marks and repeat-allowed flag
    QString supdru, mindur, stodru, mintot; // stock counters and minimums
};

struct PriceListRow { // AA by generic code
    QString saltot;
    QString form;
};

struct CoverageException { // CKHARG by item and plan
    QString kharej;
    QString sale1;
    QString takhas;
    QString produc;
};

struct PlanRow { // CNOEFR by name
    QString s;
    QString s1;
    QString prdahk;
};

struct CoverageInput {
    CoverageItem item;
    QString saleType;
    QString contractCode;      // CNOEFR.CODBET of the chosen plan
    QString doctorGroup;       // the doctor's specialty group
    QString overrideLetter;    // "A" free button, "B" insured button, or empty
    QString priceEdited;       // "1" once the price box was entered
    QString typedPercent;      // organisation percent typed for the next line
    std::optional<PriceListRow> priceList;
    std::optional<CoverageException> exception;
    std::optional<PlanRow> plan;
    // Fields the decision writes only on some paths; they keep these values otherwise.
    QString insurerBasisPrice;
    QString conditionText;
    QString noPriceFlag;
};

enum class Coverage {
    Insured,    // charged to the plan
    Free,       // the dispenser chose to charge it free (override letter "A")
    NonInsured, // outside the plan, or a sale type without insurance
};

struct CoverageDecision {
    bool itemCurrent = false;    // false: only the box colours change
    bool quantityReady = false;  // the decision reached the point where the box turns yellow
    QString unitPrice;           // Edit70
    QString coverageState;       // Edit66
    QString k1, k2, k3;          // Edit72, Edit74, Edit217
    QString insurerBasisPrice;   // Edit260
    QString conditionText;       // Edit261
    QString noPriceFlag;         // Edit336
    QString overrideLetter;      // Edit309 afterwards
    QString typedPercent;        // Edit322 afterwards
    QString typedPercentCopy;    // Edit379 (written only for a valid typed percent)
    bool typedPercentCopied = false;
    QString organisationPercent; // Edit29
    QString insuredPercent;      // Edit30
    QString feePayer;            // Edit63 (written when the plan was read)
    bool feePayerWritten = false;
    bool showRequestGoods = false;   // Edit56
    bool showPurchaseOrder = false;  // Edit55
    bool exceptionFound = false;
    Coverage coverage = Coverage::Insured;
    // A percent that does not read as a number stops the decision here; the fields above
    // hold what was written before.
    QString error;
};

CoverageDecision decideCoverage(const CoverageInput &input);

// "'x' is not a valid floating point value" / "... integer value".
QString notAFloatMessage(const QString &text);
QString notAnIntegerMessage(const QString &text);

// Reads a number as the window's boxes hold it: ASCII or Persian digits, "." or "/" as the
// decimal point, two decimals at most. Empty text gives nothing.
std::optional<Quantity> readNumber(const QString &text);

// Whether the no-price window (TForm92) stops the line: an item is current and its sale
// price is "0" or empty.
bool needsNoPricePrompt(const QString &itemName, const QString &salePrice);

// ---- Enter in the quantity box --------------------------------------------------------

struct QuantityEnterInput {
    QString quantity;          // MaskEdit3
    QString priceBox;          // DBEdit64
    QString itemName;          // DBEdit2
    QString itemCondition;     // DBEdit52
    QString sixDigitCode;      // DBEdit327 (COD6)
    QString conditionText;     // Edit261
    QString noPriceFlag;       // Edit336
    QString doctorGroup;       // Edit44
    QString saleType;          // Edit47
    QString familyName;        // Edit54
    bool editMode = false;     // a saved prescription is being edited
    QString buttonRegistering; // Edit207
    QString repeatAllowed;     // Edit217
    QString insuredLimit;      // Edit218
    QString freeMarkers[3];    // Edit254, Edit255, Edit256
    bool autoRegister = true;  // CheckBox10
};

enum class EnterAction {
    Nothing,           // empty box
    AskInsuredOrFree,  // show TForm33 with `promptText`
    ChargeFree,        // press the free button
    RegisterNow,       // enable, focus and press the register button
    PressInsured,      // press the insured button
    FocusRegister,     // enable and focus the register button (pressed when `pressRegister`)
    Stay,              // nothing more (the price stops it)
};

struct QuantityEnterResult {
    EnterAction action = EnterAction::Nothing;
    bool pressRegister = false;
    QString promptText;
    QString priceBox;          // "1" placed on a line without a price; never written to D
    QString conditionText;
    QString noPriceFlag;
    QString freeMarkers[3];
};

QuantityEnterResult routeQuantityEnter(const QuantityEnterInput &input);

// ---- Prescribing cap ------------------------------------------------------------------

struct CapCheckInput {
    QString saleType;
    QString insuredLimit;      // Edit218; a set limit means the split is already chosen
    QString quantity;
    QString masraf;            // D.MASRAF
    QString sto3;              // D.STO3, the cap of the armed-forces plans
    bool handOffShown = false; // Panel73
    bool rowEditShown = false; // Panel61
};

struct PrescribingCapExceeded {
    Quantity requested;
    Quantity cap;
};

// The cap dialog (TForm112) is due when this gives a value. Quantities are compared as
// decimals, so "2.5" is checked like any other quantity; a text that is no number is not
// checked.
std::optional<PrescribingCapExceeded> checkPrescribingCap(const CapCheckInput &input);

} // namespace tarvan::dispensing
