// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of the health-insurance service's line checks, price checks, product
// searches and unit-code inquiry. Field names are the library's (nested ones as the log
// prints them, "calculated.total" as calculated.total); the byte layout is not reproduced.
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvan::health_insurance {

struct TCalculated {
    qint32 total = 0;
    qint32 orgAmount = 0;
    qint32 yaranehPart = 0;
    qint32 sisadDahPart = 0;
    qint32 totalSubsidy = 0; // the line's whole subsidy; the library prints no name for it
    qint32 insuredAmount = 0;
    qint32 lastPrice = 0;
    qint32 kFaniOrgAmount = 0;
    qint32 KHerfeyieOrgAmount = 0;
    qint32 KBihooshiOrgAmount = 0;
};

struct TTariffInfo {
    qint32 yaranehPart = 0;
    qint32 basePrice = 0;
    double maxCoveredCount = 0;
    qint32 ihioBasePrice = 0;
    qint32 orgShare = 0;
    qint32 sisadDahPart = 0;
    qint32 unitSubsidy = 0; // the subsidy of one unit; the library prints no name for it
    QString serviceNN;
    QString hasHash;
    QString Ownershiptype;
    QString zaribKFani;
    QString zaribKHerfeyie;
    QString zaribKBihooshi;
    qint32 Ownership = 0;
    qint32 kHerfeyie = 0;
    qint32 kFani = 0;
    qint32 kBihooshi = 0;
    qint32 kIHIOHerfeyie = 0;
    qint32 kIHIOFani = 0;
    qint32 kIHIOBihooshi = 0;
};

struct TPriceInfo {
    TCalculated calculated;
    TTariffInfo tariffInfo;
    qint32 resultCode = 0;
    QString resultMessage;
    double maxCoveredCount = 0;
};

inline constexpr int CheckCodeCapacity = 100;

// The rules check of a paper line.
struct TSubInfoWrapper {
    double numberOfRequest = 0;   // NAMBER, a whole number
    qint32 numberOfDelivery = 0;  // SALEINTERNET
    QString ircCode;              // a2
    QString ircCode2;             // a2 again
    QString kind;                 // "drug"
    QString checkCodeCopy;        // b6
    QString consumption;          // b5, or "As directed"
    QString amountPerDose;        // a3 of a syrup, "2.5 ml" without it; empty for other forms
    double numberOfPeriod = 1;    // TEDADROZE, 1 when unreadable or 0
    qint32 combinationNumber = 0; // b1
    bool freeSale = false;        // a12
    qint32 lineCount = 0;
    QStringList checkCodes;       // entry 1 empty, then a10 of the lines above; at most CheckCodeCapacity
};

struct TCheckSubscriptionPaperResult {
    bool isAllowed = false;
    QString hasContract;
    QString message;
    QString checkCode;
    QString shouldSendToEsalat;
    TPriceInfo priceInfo;
    double maxCoveredCount = 0;
};

// The check of an electronic line.
struct TCheckSubscriptionDeliver {
    QString printCode;
    qint32 count = 0;
    QString ircCode;
    QString kind; // "drug"
    QString description;
    QString consumption;
    QString amountPerDose;
    double numberOfPeriod = 0;
    qint32 combinationNumber = 0;
    bool freeSale = false;
    QString checkCode;
    qint32 uidCount = 0;
    QStringList uids; // at most CheckCodeCapacity
};

struct TCheckSubscriptionDeliverResult {
    static constexpr int MessageCapacity = 100;

    QString checkCode;
    QString contract;
    bool allowed = false;
    bool shouldSendToEsalat = false;
    double maxCoveredCount = 0;
    TPriceInfo priceInfo;
    QStringList messages; // at most MessageCapacity
};

struct TCheckSubscriptionDeliverPriceResult {
    bool isAllowed = false;
    QString hasContract;
    bool shouldSendToEsalat = false;
    QString message;
    QString checkCode;
    double maxCoveredCount = 0;
    TPriceInfo priceInfo;
};

// One product of the search by generic code and of the co-family lookup.
struct IrcProduct {
    bool isDefault = false;
    QString fullName;
    QString shortName;
    QString nationalNumber;
    QString interfaceName;
    QString description;
    qint32 basePrice = 0;
    bool isCovered = false;
    bool isSpecialDisease = false; // co-family lookup only
    QString shape;
};

inline constexpr int ProductCapacity = 100;

// The answer of a product search: its products.
template<typename Product>
struct ProductList {
    QList<Product> products; // at most ProductCapacity
};

using TSearchIrcProductByGenericCodeResult = ProductList<IrcProduct>;
using TFetchIrcCofamilyByGenericResult = ProductList<IrcProduct>;

// One product of the two quick searches.
struct QuickProduct {
    QString fullName;
    QString shortName;
    QString nationalNumber;
    QString genericCode;
    QString interfaceName;
    QString description;
    QString isCovered;
    QString isSpecialDisease;
    QString shape;
    qint32 NORepeat = 0;
    QString hint; // quick generic search only
};

using TQuickSearchIRCProduct = ProductList<QuickProduct>;
using TQuickSearchGenericProduct = ProductList<QuickProduct>;
// The combination search's answer (the products' hint stays empty).
using TQuickSearchCombinationResult = ProductList<QuickProduct>;

struct TFetchGenericCodeByIRCCodeResult {
    QString genericCode;
};

// The answer on one unit code: its inquiry, and its reactivation (the registrations').
struct UidStatusResult {
    qint32 status = 0; // 1: valid, or reactivated
    QString text;
};

using TInquerySubscriptionByUidResult = UidStatusResult;

} // namespace tarvan::health_insurance
