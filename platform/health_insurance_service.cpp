// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/health_insurance_service.h"

#include "platform/settings.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace tarvan::health_insurance {

namespace {

// The service's replies are typed: AnswerFields reads them strictly, so that a field of
// another kind, a fraction in a whole number or a list longer than its record is refused.

void read(const AnswerFields &f, TToken &r)
{
    f.text("token", r.token);
}

void read(const AnswerFields &l, ContractingPartyLicense &licence)
{
    l.text("name", licence.name);
    l.text("noMedicalSystem", licence.noMedicalSystem);
}

void read(const AnswerFields &f, TUserSession &r)
{
    f.text("sessionId", r.sessionId);
    f.text("accessNodes", r.accessNodes);
    f.whole("GLN", r.GLN);
    f.whole("HIX", r.HIX);
    f.text("LATITUDE", r.LATITUDE);
    f.text("LONGITUDE", r.LONGITUDE);
    f.whole("Asnad_ID", r.Asnad_ID);
    f.text("Partner_Rank_FirstHalfYear96", r.Partner_Rank_FirstHalfYear96);
    f.text("siamCode", r.siamCode);
    f.text("HDK_HasGenerateSamadCode", r.HDK_HasGenerateSamadCode);
    f.text("HDK_TwoStepVerification", r.HDK_TwoStepVerification);
    f.text("HDK_IsOrderChangeable", r.HDK_IsOrderChangeable);
    f.text("HasOwnershipPart", r.HasOwnershipPart);
    f.whole("RECIEPT_NO_DAYS", r.RECIEPT_NO_DAYS);
    f.text("Partner_Contract_Template_File", r.Partner_Contract_Template_File);
    f.whole("RECIEPT_NO_DAYS_2", r.RECIEPT_NO_DAYS_2);
    f.text("Prescription_Acce_Ex_Duration", r.Prescription_Acce_Ex_Duration);
    f.text("HDK_PartnerType", r.HDK_PartnerType);
    f.text("Partner_Finance_Code", r.Partner_Finance_Code);
    f.whole("SANAPartnerType", r.SANAPartnerType);
    f.text("HDK_ServiceBlackList", r.HDK_ServiceBlackList);
    f.text("HDK_OrderPartnerBlackList", r.HDK_OrderPartnerBlackList);
    f.whole("userId", r.userId);
    r.licences = f.entries<ContractingPartyLicense>("licences", TUserSession::LicenceCapacity, read);
    f.text("cellPhone", r.cellPhone);
    f.text("fullName", r.fullName);
    f.text("gender", r.gender);
    f.text("partnerName", r.partnerName);
    f.text("partnerNN", r.partnerNN);
    f.whole("partnerId", r.partnerId);
    f.whole("cPartyId", r.cPartyId);
    f.text("istwoStep", r.istwoStep);
}

void read(const AnswerFields &f, TCitizenSession &r)
{
    f.text("citizenSessionId", r.citizenSessionId);
    f.text("coverage", r.coverage);
    f.whole("age", r.age);
    f.whole("householdCount", r.householdCount);
    f.text("gender", r.gender);
    f.text("address", r.address);
    f.text("lastName", r.lastName);
    f.text("firstName", r.firstName);
    f.text("fundName", r.fundName);
    f.text("relation", r.relation);
    f.text("headName", r.headName);
    f.text("headNationalCode", r.headNationalCode);
    f.text("postalCode", r.postalCode);
    f.text("validityDate", r.validityDate);
    f.text("insurer", r.insurer);
    f.whole("fundId", r.fundId);
    f.text("referral", r.referral);
    f.text("telephone", r.telephone);
    f.text("specialDisease", r.specialDisease);
    f.text("message", r.message);
}

void read(const AnswerFields &e, PartnerEntry &p)
{
    e.text("name", p.name);
    e.text("lastName", p.lastName);
    e.text("cellphoneNumber", p.cellphoneNumber);
    e.text("partnerType", p.partnerType);
    e.text("contractPartyType", p.contractPartyType);
    e.text("address", p.address);
    e.text("licenseType", p.licenseType);
    e.whole("nomedicalSystem", p.nomedicalSystem);
    e.whole("partnerContractingPartyId", p.partnerContractingPartyId);
}

void read(const AnswerFields &f, TPartnerInfo &r)
{
    r.entries = f.entries<PartnerEntry>("entries", TPartnerInfo::EntryCapacity, read);
}

void read(const AnswerFields &f, SubscriptionDeliveredInfo &r)
{
    f.whole("id", r.id);
    f.text("description", r.description);
    f.whole("serviceId", r.serviceId);
    f.real("numberOfDelivered", r.numberOfDelivered);
    f.text("serviceDescription", r.serviceDescription);
    f.text("serviceFullName", r.serviceFullName);
    f.text("serviceInterfaceName", r.serviceInterfaceName);
    f.text("serviceGenericCode", r.serviceGenericCode);
    f.text("serviceNationalNumber", r.serviceNationalNumber);
    f.text("serviceShortName", r.serviceShortName);
    f.text("shape", r.shape);
    f.whole("ihioBasePrice", r.ihioBasePrice);
    f.text("consumption", r.consumption);
    f.real("numberOfPeriod", r.numberOfPeriod);
    f.text("delivery", r.delivery);
    f.text("deliverDate", r.deliverDate);
}

void read(const AnswerFields &f, SubscriptionInfo &r)
{
    f.text("description", r.description);
    f.real("numberOfRequest", r.numberOfRequest);
    f.text("serviceDescription", r.serviceDescription);
    f.text("serviceFullName", r.serviceFullName);
    f.text("serviceInterfaceName", r.serviceInterfaceName);
    f.text("serviceGenericCode", r.serviceGenericCode);
    f.text("serviceNationalNumber", r.serviceNationalNumber);
    f.text("shape", r.shape);
    f.whole("combinationNumber", r.combinationNumber);
    f.text("serviceShortName", r.serviceShortName);
    f.whole("countOfReference", r.countOfReference);
    f.whole("typeId", r.typeId);
    f.whole("ihioBasePrice", r.ihioBasePrice);
    f.text("consumption", r.consumption);
    f.text("amountPerDose", r.amountPerDose);
    f.real("numberOfPeriod", r.numberOfPeriod);
    f.text("status", r.status);
    f.text("checkCode", r.checkCode);
    r.subscriptionDeliveredInfos =
        f.entries<SubscriptionDeliveredInfo>("subscriptionDeliveredInfos", SubscriptionInfo::DeliveredCapacity, read);
}

void read(const AnswerFields &f, TFetchPrescriptionInfoByPrintCodeResult &r)
{
    f.text("creationDate", r.creationDate);
    f.text("partnerName", r.partnerName);
    f.text("partnerPhone", r.partnerPhone);
    f.text("contractPartyName", r.contractPartyName);
    f.whole("noMedicalSystem", r.noMedicalSystem);
    f.text("licenseName", r.licenseName);
    f.text("samadCode", r.samadCode);
    f.whole("typeId", r.typeId);
    r.subscriptionInfos =
        f.entries<SubscriptionInfo>("subscriptionInfos", TFetchPrescriptionInfoByPrintCodeResult::ItemCapacity, read);
}

void read(const AnswerFields &f, TPriceInfo &r)
{
    const AnswerFields c = f.fields("calculated");
    c.whole("total", r.calculated.total);
    c.whole("orgAmount", r.calculated.orgAmount);
    c.whole("yaranehPart", r.calculated.yaranehPart);
    c.whole("sisadDahPart", r.calculated.sisadDahPart);
    c.whole("totalSubsidy", r.calculated.totalSubsidy);
    c.whole("insuredAmount", r.calculated.insuredAmount);
    c.whole("lastPrice", r.calculated.lastPrice);
    c.whole("kFaniOrgAmount", r.calculated.kFaniOrgAmount);
    c.whole("KHerfeyieOrgAmount", r.calculated.KHerfeyieOrgAmount);
    c.whole("KBihooshiOrgAmount", r.calculated.KBihooshiOrgAmount);
    const AnswerFields t = f.fields("tariffInfo");
    TTariffInfo &ti = r.tariffInfo;
    t.whole("yaranehPart", ti.yaranehPart);
    t.whole("basePrice", ti.basePrice);
    t.real("maxCoveredCount", ti.maxCoveredCount);
    t.whole("ihioBasePrice", ti.ihioBasePrice);
    t.whole("orgShare", ti.orgShare);
    t.whole("sisadDahPart", ti.sisadDahPart);
    t.whole("unitSubsidy", ti.unitSubsidy);
    t.text("serviceNN", ti.serviceNN);
    t.text("hasHash", ti.hasHash);
    t.text("Ownershiptype", ti.Ownershiptype);
    t.text("zaribKFani", ti.zaribKFani);
    t.text("zaribKHerfeyie", ti.zaribKHerfeyie);
    t.text("zaribKBihooshi", ti.zaribKBihooshi);
    t.whole("Ownership", ti.Ownership);
    t.whole("kHerfeyie", ti.kHerfeyie);
    t.whole("kFani", ti.kFani);
    t.whole("kBihooshi", ti.kBihooshi);
    t.whole("kIHIOHerfeyie", ti.kIHIOHerfeyie);
    t.whole("kIHIOFani", ti.kIHIOFani);
    t.whole("kIHIOBihooshi", ti.kIHIOBihooshi);
    f.whole("resultCode", r.resultCode);
    f.text("resultMessage", r.resultMessage);
    f.real("maxCoveredCount", r.maxCoveredCount);
}

void read(const AnswerFields &f, TCheckSubscriptionPaperResult &r)
{
    r.isAllowed = f.flag("isAllowed");
    f.text("hasContract", r.hasContract);
    f.text("message", r.message);
    f.text("checkCode", r.checkCode);
    f.text("shouldSendToEsalat", r.shouldSendToEsalat);
    read(f.fields("priceInfo"), r.priceInfo);
    f.real("maxCoveredCount", r.maxCoveredCount);
}

void read(const AnswerFields &f, TCheckSubscriptionDeliverResult &r)
{
    f.text("checkCode", r.checkCode);
    f.text("contract", r.contract);
    r.allowed = f.flag("allowed");
    r.shouldSendToEsalat = f.flag("shouldSendToEsalat");
    f.real("maxCoveredCount", r.maxCoveredCount);
    read(f.fields("priceInfo"), r.priceInfo);
    for (const QJsonValue &v : f.list("messages", TCheckSubscriptionDeliverResult::MessageCapacity)) {
        if (!v.isString())
            throw BadAnswerField{};
        r.messages << v.toString();
    }
}

void read(const AnswerFields &f, TCheckSubscriptionDeliverPriceResult &r)
{
    r.isAllowed = f.flag("isAllowed");
    f.text("hasContract", r.hasContract);
    r.shouldSendToEsalat = f.flag("shouldSendToEsalat");
    f.text("message", r.message);
    f.text("checkCode", r.checkCode);
    f.real("maxCoveredCount", r.maxCoveredCount);
    read(f.fields("priceInfo"), r.priceInfo);
}

void read(const AnswerFields &f, IrcProduct &product)
{
    product.isDefault = f.flag("isDefault");
    f.text("fullName", product.fullName);
    f.text("shortName", product.shortName);
    f.text("nationalNumber", product.nationalNumber);
    f.text("interfaceName", product.interfaceName);
    f.text("description", product.description);
    f.whole("basePrice", product.basePrice);
    product.isCovered = f.flag("isCovered");
    product.isSpecialDisease = f.flag("isSpecialDisease");
    f.text("shape", product.shape);
}

void read(const AnswerFields &f, QuickProduct &p)
{
    f.text("fullName", p.fullName);
    f.text("shortName", p.shortName);
    f.text("nationalNumber", p.nationalNumber);
    f.text("genericCode", p.genericCode);
    f.text("interfaceName", p.interfaceName);
    f.text("description", p.description);
    f.text("isCovered", p.isCovered);
    f.text("isSpecialDisease", p.isSpecialDisease);
    f.text("shape", p.shape);
    f.whole("NORepeat", p.NORepeat);
    f.text("hint", p.hint);
}

// The searches' answers: one product list each.
template<typename Product>
void read(const AnswerFields &f, ProductList<Product> &r)
{
    r.products = f.entries<Product>("products", ProductCapacity, read);
}

void read(const AnswerFields &f, TFetchGenericCodeByIRCCodeResult &r)
{
    f.text("genericCode", r.genericCode);
}

void read(const AnswerFields &f, UidStatusResult &r)
{
    f.whole("status", r.status);
    f.text("text", r.text);
}

void read(const AnswerFields &m, DeliveryMessage &message)
{
    m.text("text", message.text);
    m.text("type", message.type);
}

void read(const AnswerFields &f, TDeliverPrescriptionByPrintCodeResult &r)
{
    f.whole("sequenceNumber", r.sequenceNumber);
    f.text("checkCode", r.checkCode);
    r.messages = f.entries<DeliveryMessage>("messages", TDeliverPrescriptionByPrintCodeResult::MessageCapacity, read);
}

void read(const AnswerFields &f, TDeliveredPrescriptionResult &r)
{
    f.whole("sequenceNumber", r.sequenceNumber);
    f.text("checkCode", r.checkCode);
    f.whole("trackingCode", r.trackingCode);
    f.text("message", r.message);
}

void read(const AnswerFields &f, TGeneratePaperSamadCodeResult &r)
{
    f.text("samadCode", r.samadCode);
    f.text("message", r.message);
}

void read(const AnswerFields &e, DeliveredListEntry &entry)
{
    e.whole("rowNum", entry.rowNum);
    e.text("prescriptionType", entry.prescriptionType);
    e.text("deliveredDate", entry.deliveredDate);
    e.text("nationalNumber", entry.nationalNumber);
    e.text("productName", entry.productName);
    e.whole("sequenceNumber", entry.sequenceNumber);
    e.text("picture", entry.picture);
    e.text("samadStatus", entry.samadStatus);
    e.text("checkCode", entry.checkCode);
    e.text("dto", entry.dto);
    e.text("gender", entry.gender);
    e.text("name", entry.name);
    e.text("lastName", entry.lastName);
    e.whole("age", entry.age);
    e.text("relationType", entry.relationType);
    e.text("validTo", entry.validTo);
    e.text("trackingCode", entry.trackingCode);
}

void read(const AnswerFields &f, TFetchSamadCodeListForDeliveredPrescriptionResult &r)
{
    r.entries = f.entries<DeliveredListEntry>(
        "entries", TFetchSamadCodeListForDeliveredPrescriptionResult::EntryCapacity, read);
}

void read(const AnswerFields &i, DeliveredPrescriptionItem &item)
{
    i.real("deliveredCount", item.deliveredCount);
    i.real("prescribedCount", item.prescribedCount);
    i.real("total", item.total);
    i.real("insuredShare", item.insuredShare);
    i.text("name", item.name);
    i.text("shape", item.shape);
    i.text("genericCode", item.genericCode);
    i.text("irc", item.irc);
}

void read(const AnswerFields &f, TFetchPrescriptionDeliveredByCheckCodeResult &r)
{
    f.text("prescriptionDate", r.prescriptionDate);
    f.text("samadCode", r.samadCode);
    f.text("prescriberName", r.prescriberName);
    f.whole("medicalCouncilNumber", r.medicalCouncilNumber);
    f.text("partnerText", r.partnerText);
    r.items = f.entries<DeliveredPrescriptionItem>("items", TFetchPrescriptionDeliveredByCheckCodeResult::ItemCapacity,
                                                   read);
    for (const QJsonValue &v :
         f.list("unreferencedIds", TFetchPrescriptionDeliveredByCheckCodeResult::UnreferencedCapacity)) {
        qint32 id = 0;
        if (!f.wholeOf(v, id))
            throw BadAnswerField{};
        r.unreferencedIds << id;
    }
}

// The text answer of the deletion.
struct TextAnswer {
    QString text;
};

void read(const AnswerFields &f, TextAnswer &r)
{
    f.text("text", r.text);
}

// The print's answer: a file to save into the PDF folder, or a name given back as it is.
struct PrintAnswer {
    QString fileName;
    QString content;
    QString path;
    bool givesPath = false;
};

void read(const AnswerFields &f, PrintAnswer &r)
{
    f.text("fileName", r.fileName);
    f.text("content", r.content);
    r.givesPath = f.json().contains(QStringLiteral("path"));
    f.text("path", r.path);
    // Only a plain name is saved: the data never chooses another folder.
    if (r.fileName.contains(u'/') || r.fileName.contains(u'\\') || r.fileName == QStringLiteral("..")
        || r.fileName == QStringLiteral("."))
        throw BadAnswerField{};
}

// The item list as the recorded call names it: per item its check code, "|", then its
// unit codes as "uid*count" joined by ",".
QStringList itemInputs(const TDeliveredPrescriptions &items)
{
    QStringList list;
    for (const DeliveredItem &item : items.items) {
        QStringList uids;
        for (const DeliveredUid &u : item.uids)
            uids << u.uid + u'*' + QString::number(u.count);
        list << item.checkCode + u'|' + uids.join(u',');
    }
    return list;
}

} // namespace

LocalHealthInsuranceService::LocalHealthInsuranceService()
    : ServiceAnswerBook(QString::fromLatin1(keys::DataFile),
                        {service_texts::NotConfigured, service_texts::BadDataFile, service_texts::NoAnswer})
{
}

LocalHealthInsuranceService::~LocalHealthInsuranceService() = default;

namespace {

QVariantMap withHeader(QVariantMap inputs, const THeader &header)
{
    inputs.insert(QStringLiteral("Token"), header.token);
    inputs.insert(QStringLiteral("HeaderTerminal"), header.terminal);
    inputs.insert(QStringLiteral("ClientIP"), header.ClientIP);
    inputs.insert(QStringLiteral("ClientInfo"), header.ClientInfo);
    return inputs;
}

QVariantMap sessionInputs(const THeader &header, const QString &sessionId, const QString &citizenSessionId,
                          QVariantMap inputs)
{
    inputs.insert(QStringLiteral("SessionId"), sessionId);
    inputs.insert(QStringLiteral("CitizenSessionId"), citizenSessionId);
    return withHeader(std::move(inputs), header);
}

// A price check's inputs: the print or Samad code under its name, the check code and the price.
QVariantMap priceInputs(const char *codeName, const QString &code, const QString &checkCode, qint32 price)
{
    return {{QString::fromLatin1(codeName), code},
            {QStringLiteral("CheckCode"), checkCode},
            {QStringLiteral("Price"), price}};
}

// The inputs of the inquiry and the reactivation of a unit code.
QVariantMap uidInputs(const QString &checkCode, qint32 count, const QString &uid)
{
    return {{QStringLiteral("CheckCode"), checkCode}, {QStringLiteral("Count"), count}, {QStringLiteral("Uid"), uid}};
}

// A registration's inputs: the print or Samad code under its name, then the item list.
QVariantMap deliveryInputs(const THeader &header, const QString &sessionId, const QString &citizenSessionId,
                           const char *codeName, const QString &code, const TDeliveredPrescriptions &items)
{
    return sessionInputs(header, sessionId, citizenSessionId,
                         {{QString::fromLatin1(codeName), code},
                          {QStringLiteral("ItemCount"), qint32(items.items.size())},
                          {QStringLiteral("Items"), itemInputs(items)}});
}

// The inputs of the calls on one delivered prescription, which take no citizen session.
QVariantMap checkCodeInputs(const THeader &header, const QString &sessionId, const QString &checkCode)
{
    return withHeader({{QStringLiteral("SessionId"), sessionId}, {QStringLiteral("CheckCode"), checkCode}}, header);
}

} // namespace

template<typename Record>
void LocalHealthInsuranceService::call(const QString &operation, const QVariantMap &inputs, bool showInput,
                                       bool showOutput, QString &error, Record &result)
{
    result = Record{};
    const std::optional<QJsonObject> a = answer(RecordedCall{operation, inputs, showInput, showOutput}, error);
    if (!a)
        return;
    if (a->contains(QStringLiteral("error"))) {
        error = a->value(QStringLiteral("error")).toString();
        if (!error.isEmpty())
            return;
    }
    try {
        read(AnswerFields(a->value(QStringLiteral("result")).toObject()), result);
    } catch (const BadAnswerField &) {
        result = Record{};
        error = service_texts::BadReply;
    }
}

void LocalHealthInsuranceService::TokenFetch(qint32 terminal, const QString &user, const QString &password,
                                             QString &error, bool showInput, bool showOutput, TToken &result)
{
    const QVariantMap inputs{{QStringLiteral("Terminal"), terminal},
                             {QStringLiteral("User"), user},
                             {QStringLiteral("Password"), password}};
    call(QStringLiteral("TokenFetch"), inputs, showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::OpenUserSession(const THeader &header, const QString &user,
                                                  const QString &password, QString &error, bool showInput,
                                                  bool showOutput, TUserSession &result)
{
    const QVariantMap inputs =
        withHeader({{QStringLiteral("User"), user}, {QStringLiteral("Password"), password}}, header);
    call(QStringLiteral("OpenUserSession"), inputs, showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::OpenCitizenSession(const THeader &header, const QString &sessionId,
                                                     const QString &nationalCode, QString &error, bool showInput,
                                                     bool showOutput, TCitizenSession &result)
{
    const QVariantMap inputs = withHeader(
        {{QStringLiteral("SessionId"), sessionId}, {QStringLiteral("NationalCode"), nationalCode}}, header);
    call(QStringLiteral("OpenCitizenSession"), inputs, showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::PartnerInfo(const THeader &header, const QString &sessionId,
                                              const QString &citizenSessionId, qint32 medicalCouncilNumber,
                                              qint32 visitDate, const QString &partnerType, QString &error,
                                              bool showInput, bool showOutput, TPartnerInfo &result)
{
    call(QStringLiteral("PartnerInfo"),
         sessionInputs(header, sessionId, citizenSessionId,
                       {{QStringLiteral("MedicalCouncilNumber"), medicalCouncilNumber},
                        {QStringLiteral("VisitDate"), visitDate},
                        {QStringLiteral("PartnerType"), partnerType}}),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::FetchPrescriptionInfoByPrintCode(
    const THeader &header, const QString &sessionId, const QString &citizenSessionId, const QString &printCode,
    QString &error, bool showInput, bool showOutput, TFetchPrescriptionInfoByPrintCodeResult &result)
{
    call(QStringLiteral("FetchPrescriptionInfoByPrintCode"),
         sessionInputs(header, sessionId, citizenSessionId, {{QStringLiteral("PrintCode"), printCode}}), showInput,
         showOutput, error, result);
}

void LocalHealthInsuranceService::SearchIrcProductByGenericCode(
    const THeader &header, const QString &sessionId, const QString &citizenSessionId, const QString &genericCode,
    QString &error, bool showInput, bool showOutput, TSearchIrcProductByGenericCodeResult &result)
{
    call(QStringLiteral("SearchIrcProductByGenericCode"),
         sessionInputs(header, sessionId, citizenSessionId, {{QStringLiteral("GenericCode"), genericCode}}),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::QuickSearchIRCProduct(const THeader &header, const QString &sessionId,
                                                        const QString &citizenSessionId, const QString &text,
                                                        qint32 pageSize, QString &error, bool showInput,
                                                        bool showOutput, TQuickSearchIRCProduct &result)
{
    call(QStringLiteral("QuickSearchIRCProduct"),
         sessionInputs(header, sessionId, citizenSessionId,
                       {{QStringLiteral("Text"), text}, {QStringLiteral("PageSize"), pageSize}}),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::QuickSearchGenericProduct(const THeader &header, const QString &sessionId,
                                                            const QString &citizenSessionId, const QString &text,
                                                            qint32 pageSize, QString &error, bool showInput,
                                                            bool showOutput, TQuickSearchGenericProduct &result)
{
    call(QStringLiteral("QuickSearchGenericProduct"),
         sessionInputs(header, sessionId, citizenSessionId,
                       {{QStringLiteral("Text"), text}, {QStringLiteral("PageSize"), pageSize}}),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::QuickSearchCombination(const THeader &header, const QString &sessionId,
                                                         const QString &citizenSessionId, const QString &text,
                                                         const QString &kind, qint32 pageSize, QString &error,
                                                         bool showInput, bool showOutput,
                                                         TQuickSearchCombinationResult &result)
{
    call(QStringLiteral("QuickSearchCombination"),
         sessionInputs(header, sessionId, citizenSessionId,
                       {{QStringLiteral("Text"), text}, {QStringLiteral("Kind"), kind},
                        {QStringLiteral("PageSize"), pageSize}}),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::FetchGenericCodeByIRCCode(const THeader &header, const QString &sessionId,
                                                            const QString &citizenSessionId, const QString &ircCode,
                                                            QString &error, bool showInput, bool showOutput,
                                                            TFetchGenericCodeByIRCCodeResult &result)
{
    call(QStringLiteral("FetchGenericCodeByIRCCode"),
         sessionInputs(header, sessionId, citizenSessionId, {{QStringLiteral("IrcCode"), ircCode}}), showInput,
         showOutput, error, result);
}

void LocalHealthInsuranceService::FetchIrcCofamilyByGeneric(const THeader &header, const QString &sessionId,
                                                            const QString &citizenSessionId,
                                                            const QString &genericCode, QString &error,
                                                            bool showInput, bool showOutput,
                                                            TFetchIrcCofamilyByGenericResult &result)
{
    call(QStringLiteral("FetchIrcCofamilyByGeneric"),
         sessionInputs(header, sessionId, citizenSessionId, {{QStringLiteral("GenericCode"), genericCode}}),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::CheckSubscriptionPaper(const THeader &header, const QString &sessionId,
                                                         const QString &citizenSessionId, const QString &samadCode,
                                                         const TSubInfoWrapper &line, QString &error,
                                                         bool showInput, bool showOutput,
                                                         TCheckSubscriptionPaperResult &result)
{
    const QVariantMap inputs{{QStringLiteral("SamadCode"), samadCode},
                             {QStringLiteral("Line.numberOfRequest"), line.numberOfRequest},
                             {QStringLiteral("Line.numberOfDelivery"), line.numberOfDelivery},
                             {QStringLiteral("Line.ircCode"), line.ircCode},
                             {QStringLiteral("Line.ircCode2"), line.ircCode2},
                             {QStringLiteral("Line.kind"), line.kind},
                             {QStringLiteral("Line.checkCodeCopy"), line.checkCodeCopy},
                             {QStringLiteral("Line.consumption"), line.consumption},
                             {QStringLiteral("Line.amountPerDose"), line.amountPerDose},
                             {QStringLiteral("Line.numberOfPeriod"), line.numberOfPeriod},
                             {QStringLiteral("Line.combinationNumber"), line.combinationNumber},
                             {QStringLiteral("Line.freeSale"), line.freeSale},
                             {QStringLiteral("Line.lineCount"), line.lineCount},
                             {QStringLiteral("Line.checkCodes"), line.checkCodes}};
    call(QStringLiteral("CheckSubscriptionPaper"), sessionInputs(header, sessionId, citizenSessionId, inputs),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::CheckSubscriptionPaperPrice(const THeader &header, const QString &sessionId,
                                                              const QString &citizenSessionId,
                                                              const QString &samadCode, const QString &checkCode,
                                                              qint32 price, QString &error, bool showInput,
                                                              bool showOutput, TCheckSubscriptionPaperResult &result)
{
    call(QStringLiteral("CheckSubscriptionPaperPrice"),
         sessionInputs(header, sessionId, citizenSessionId, priceInputs("SamadCode", samadCode, checkCode, price)),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::CheckSubscriptionDeliver(const THeader &header, const QString &sessionId,
                                                           const QString &citizenSessionId,
                                                           const TCheckSubscriptionDeliver &line, QString &error,
                                                           bool showInput, bool showOutput,
                                                           TCheckSubscriptionDeliverResult &result)
{
    const QVariantMap inputs{{QStringLiteral("PrintCode"), line.printCode},
                             {QStringLiteral("Line.count"), line.count},
                             {QStringLiteral("Line.ircCode"), line.ircCode},
                             {QStringLiteral("Line.kind"), line.kind},
                             {QStringLiteral("Line.description"), line.description},
                             {QStringLiteral("Line.consumption"), line.consumption},
                             {QStringLiteral("Line.amountPerDose"), line.amountPerDose},
                             {QStringLiteral("Line.numberOfPeriod"), line.numberOfPeriod},
                             {QStringLiteral("Line.combinationNumber"), line.combinationNumber},
                             {QStringLiteral("Line.freeSale"), line.freeSale},
                             {QStringLiteral("Line.checkCode"), line.checkCode},
                             {QStringLiteral("Line.uidCount"), line.uidCount},
                             {QStringLiteral("Line.uids"), line.uids}};
    call(QStringLiteral("CheckSubscriptionDeliver"), sessionInputs(header, sessionId, citizenSessionId, inputs),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::CheckSubscriptionDeliverPrice(
    const THeader &header, const QString &sessionId, const QString &citizenSessionId, const QString &printCode,
    const QString &checkCode, qint32 price, QString &error, bool showInput, bool showOutput,
    TCheckSubscriptionDeliverPriceResult &result)
{
    call(QStringLiteral("CheckSubscriptionDeliverPrice"),
         sessionInputs(header, sessionId, citizenSessionId, priceInputs("PrintCode", printCode, checkCode, price)),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::InquerySubscriptionByUid(const THeader &header, const QString &sessionId,
                                                           const QString &citizenSessionId,
                                                           const QString &checkCode, qint32 count, const QString &uid,
                                                           QString &error, bool showInput, bool showOutput,
                                                           TInquerySubscriptionByUidResult &result)
{
    call(QStringLiteral("InquerySubscriptionByUid"),
         sessionInputs(header, sessionId, citizenSessionId, uidInputs(checkCode, count, uid)),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::ConfirmDeliverPrescription(const THeader &header, const QString &sessionId,
                                                             const QString &citizenSessionId,
                                                             const QString &printCode,
                                                             const TDeliverPrescriptionByPrintCode &items,
                                                             QString &error, bool showInput, bool showOutput,
                                                             TDeliverPrescriptionByPrintCodeResult &result)
{
    call(QStringLiteral("ConfirmDeliverPrescription"),
         deliveryInputs(header, sessionId, citizenSessionId, "PrintCode", printCode, items), showInput, showOutput,
         error, result);
}

void LocalHealthInsuranceService::DeliverPrescriptionByPrintCode(const THeader &header, const QString &sessionId,
                                                                 const QString &citizenSessionId,
                                                                 const QString &printCode,
                                                                 const TDeliverPrescriptionByPrintCode &items,
                                                                 QString &error, bool showInput, bool showOutput,
                                                                 TDeliverPrescriptionByPrintCodeResult &result)
{
    call(QStringLiteral("DeliverPrescriptionByPrintCode"),
         deliveryInputs(header, sessionId, citizenSessionId, "PrintCode", printCode, items), showInput, showOutput,
         error, result);
}

void LocalHealthInsuranceService::ConfirmDeliverPrescriptionPaper(const THeader &header, const QString &sessionId,
                                                                  const QString &citizenSessionId,
                                                                  const QString &samadCode,
                                                                  const TDeliveredPrescriptions &items,
                                                                  QString &error, bool showInput, bool showOutput,
                                                                  TDeliveredPrescriptionResult &result)
{
    call(QStringLiteral("ConfirmDeliverPrescriptionPaper"),
         deliveryInputs(header, sessionId, citizenSessionId, "SamadCode", samadCode, items), showInput, showOutput,
         error, result);
}

void LocalHealthInsuranceService::GeneratePaperSamadCode(const THeader &header, const QString &sessionId,
                                                         const QString &citizenSessionId,
                                                         const TGeneratePaperSamadCode &input, QString &error,
                                                         bool showInput, bool showOutput,
                                                         TGeneratePaperSamadCodeResult &result)
{
    call(QStringLiteral("GeneratePaperSamadCode"),
         sessionInputs(header, sessionId, citizenSessionId,
                       {{QStringLiteral("MedicalCouncilNumber"), input.medicalCouncilNumber},
                        {QStringLiteral("VisitDate"), input.visitDate},
                        {QStringLiteral("PartnerType"), input.partnerType},
                        {QStringLiteral("Reserved"), input.reserved},
                        {QStringLiteral("ContractingPartyId"), input.contractingPartyId}}),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::ReactiveSubscriptionByUid(const THeader &header, const QString &sessionId,
                                                            const QString &citizenSessionId,
                                                            const QString &checkCode, qint32 count,
                                                            const QString &uid, QString &error, bool showInput,
                                                            bool showOutput, TReactiveSubscriptionByUidResult &result)
{
    call(QStringLiteral("ReactiveSubscriptionByUid"),
         sessionInputs(header, sessionId, citizenSessionId, uidInputs(checkCode, count, uid)),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::FetchSamadCodeListForDeliveredPrescription(
    const THeader &header, const QString &sessionId, const QString &nationalCode, const QString &fromDate,
    const QString &toDate, qint32 startRow, qint32 count, QString &error, bool showInput, bool showOutput,
    TFetchSamadCodeListForDeliveredPrescriptionResult &result)
{
    call(QStringLiteral("FetchSamadCodeListForDeliveredPrescription"),
         withHeader({{QStringLiteral("SessionId"), sessionId},
                     {QStringLiteral("NationalCode"), nationalCode},
                     {QStringLiteral("FromDate"), fromDate},
                     {QStringLiteral("ToDate"), toDate},
                     {QStringLiteral("StartRow"), startRow},
                     {QStringLiteral("Count"), count}},
                    header),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::FetchPrescriptionDeliveredByCheckCode(
    const THeader &header, const QString &sessionId, const QString &checkCode, QString &error, bool showInput,
    bool showOutput, TFetchPrescriptionDeliveredByCheckCodeResult &result)
{
    call(QStringLiteral("FetchPrescriptionDeliveredByCheckCode"),
         checkCodeInputs(header, sessionId, checkCode),
         showInput, showOutput, error, result);
}

void LocalHealthInsuranceService::DeletePrescriptionDeliveredByCheckCode(const THeader &header,
                                                                         const QString &sessionId,
                                                                         const QString &checkCode, QString &error,
                                                                         bool showInput, bool showOutput,
                                                                         QString &result)
{
    TextAnswer reply;
    call(QStringLiteral("DeletePrescriptionDeliveredByCheckCode"),
         checkCodeInputs(header, sessionId, checkCode),
         showInput, showOutput, error, reply);
    result = reply.text;
}

QString pdfFolderSetting()
{
    const QString folder = Settings::value(QString::fromLatin1(keys::PdfFolder)).toString();
    return folder.trimmed().isEmpty() ? userDocumentsFolder() : folder;
}

void LocalHealthInsuranceService::PrintPrescriptionDeliveredByCheckCode(const THeader &header,
                                                                        const QString &sessionId,
                                                                        const QString &checkCode, QString &error,
                                                                        bool showInput, bool showOutput,
                                                                        QString &result)
{
    result.clear();
    PrintAnswer reply;
    call(QStringLiteral("PrintPrescriptionDeliveredByCheckCode"),
         checkCodeInputs(header, sessionId, checkCode),
         showInput, showOutput, error, reply);
    if (!error.isEmpty())
        return;
    if (reply.givesPath || reply.fileName.isEmpty()) {
        result = reply.path;
        return;
    }
    const QString folder = pdfFolderSetting();
    QFile file(QDir(folder).filePath(reply.fileName));
    if (folder.isEmpty() || !QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reply.content.toUtf8()) < 0) {
        error = service_texts::PdfNotSaved;
        return;
    }
    file.close();
    result = QFileInfo(file).absoluteFilePath();
}

std::shared_ptr<LocalHealthInsuranceService> healthInsuranceService()
{
    static const std::shared_ptr<LocalHealthInsuranceService> service =
        std::make_shared<LocalHealthInsuranceService>();
    return service;
}

} // namespace tarvan::health_insurance
