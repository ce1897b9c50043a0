// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security paper prescription: the request built from the operator's lines, the
// service's answer written back onto them, and the accessories added by their five-digit
// code. No widgets.
#include "platform/social_security_service.h"

#include <QString>
#include <QList>
#include <optional>

namespace tarvan::insurers {

namespace paper_texts {
inline const QString TooManyLines =
    QStringLiteral(u"نسخه کاغذي بيش از 100 قلم دارد و سرويس تامين اجتماعي بيش از 100 قلم نمي پذيرد؛ چيزي ارسال نشد.");
inline const QString BadCount = QStringLiteral(u"تعداد بايد عدد باشد؛ کالايي ثبت نشد.");
inline const QString UnknownItem = QStringLiteral(u"کالايي با اين کد پنج رقمي نيست؛ کالايي ثبت نشد.");
inline const QString BadRepeat = QStringLiteral(u"تکرار بايد عدد باشد؛ ثبت نشد.");
} // namespace paper_texts

// The head of the request, from the window's boxes.
struct PaperHead {
    QString nationalCode; // the patient's national code
    QString doctorId;     // dEocId
    QString mobile;       // the patient's mobile number
    QString serial;       // sent as the booklet serial only with 18 characters
    QString prescDate;    // EprescDate
};

// The request for the operator's lines with a count, the fixed line left out, in their
// order; empty usage fields sent as "170", "1" and "77". Nothing when no line is to be sent;
// `tooMany` is set (and nothing comes back) beyond the record's 100 lines. Throws db::DbError.
std::optional<social_security::TPostNonElectronicPrescIN> paperRequest(const QString &operatorKey,
                                                                        const PaperHead &head, bool &tooMany);

// Writes a granted answer onto the operator's lines in one transaction: each entry's figures
// onto the first sent line of its drug code (an unknown code changes no line), the fixed
// line priced at its own pharmacy price. `headId` becomes the last entry's head identifier.
// A reply that cannot be read changes nothing: its Persian message comes back. Throws
// db::DbError.
std::optional<QString> applyPaperAnswer(const QString &operatorKey,
                                        const social_security::TPostNonElectronicPrescOut &answer,
                                        std::optional<QString> &headId);

// The usage fields of a line: DOZ1 (times a day), FORM1 (instruction code), NAME3 (dose
// text) and FGH (repeat, a number).
enum class UsageField { TimesADay, Instruction, Dose, Repeat };
// Writes the typed text into the operator's line, folded and cut to the column. A repeat
// that is no number writes nothing: its Persian message comes back. Throws db::DbError.
std::optional<QString> setSocialUsage(const QString &operatorKey, qint64 lineKey, UsageField field,
                                      const QString &typed);

// The pick lists that ship with the database: the code written into the line, the text shown.
enum class PickList { Shapes, Instructions, Times };
struct PickEntry {
    QString code;
    QString shown;
};
QList<PickEntry> readPickList(PickList list);

// "ثبت کالا": a line for the item of the five-digit code with the typed count. The Persian
// message comes back when nothing was added. Throws db::DbError.
std::optional<QString> addAccessoryLine(const QString &operatorKey, const QString &genericCode,
                                        const QString &typedCount);

} // namespace tarvan::insurers
