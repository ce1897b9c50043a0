// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's rules that are no table access: the patient summary and
// its words, the prescriber-group words, the values handed to the dispensing window, the
// drawing of the lines grid and the words of its flag columns.
#include "platform/health_insurance_service.h"

#include "db/money.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvan::insurers {


// The Persian name of a fund id, empty for an id not in the list.
QString fundName(qint32 fundId);
// The words before the fund's name in its line.
inline const QString FundLinePrefix = QStringLiteral(u"شناسه صندوق: ");
// FundLinePrefix and the fund's name, the fourth line of the summary and the current-line
// panel's label.
QString fundLine(qint32 fundId);

// The patient summary of a citizen session, one line each, in order.
QStringList patientSummary(const health_insurance::TCitizenSession &s);

// The validity date the dispensing window receives: year, month and day of the session's
// booklet validity, or of "14201111" when it is empty.
struct ValidityParts {
    QString whole;
    QString year;
    QString month;
    QString day;
};
ValidityParts validityParts(const QString &validityDate);

// The service word of a prescriber group in Persian; nothing for another text.
std::optional<QString> partnerWord(const QString &group);

// The visit date yyyy/mm/dd as yyyymmdd (characters 1-4, 6-7 and 9-10).
QString visitDigits(const QString &visitDate);

// A date the service gives as the eight digits yyyymmdd, as the window shows it:
// yyyy/mm/dd. Any other text is shown as it is.
QString shownDate(const QString &serviceDate);
// A date box's text as the service takes it: yyyy/mm/dd (Persian digits too) as the eight
// digits yyyymmdd, eight digits as they are; any other text as typed, for the caller's or
// the service's check to refuse.
QString serviceDate(const QString &shown);

// The caption after a user session: partner name, full name, HIX and GLN.
QString userSessionCaption(const health_insurance::TUserSession &s);
// The fields of a user session as the log lists them: label, a blank, value.
QStringList userSessionLog(const health_insurance::TUserSession &s);
QStringList partnerLog(const health_insurance::TPartnerInfo &p);

// The letter the shape box writes for one of its items; any other text as it is.
QString shapeLetter(const QString &chosen);
// The shape box's items, in order.
QStringList shapeItems();
// The instruction box's items, in order: the text shown and the value written into the line.
struct InstructionChoice {
    QString shown;
    QString stored;
};
QList<InstructionChoice> instructionChoices();
// The value the instruction box writes for a shown text (trimmed); any other text trimmed.
QString instructionValue(const QString &shown);

// One line of the grid with the values its drawing reads.
struct LineLook {
    double prescribed = 0;   // NAMBER
    double covered = 0;      // a7
    Rials price;             // SALE
    Rials sitePrice;         // SALE1
    QString uniqueCodes;     // b3
};
enum class LineColumn { Counts, Prices, Other }; // a7/NAMBER/SALEINTERNET, SALE/SALE1, the rest
// Colours as the platform's colour numbers (blue in the high byte, red in the low one).
struct CellLook {
    int background = 0;
    int text = 0;
    bool operator==(const CellLook &) const = default;
};
CellLook cellLook(const LineLook &line, LineColumn column);

// The words the grid shows for the flag columns.
QString uniqueCodesWord(const QString &b3); // "نيازمند" or nothing
QString coveredWord(const QString &a5or11); // "است" or "نيست"
QString contractWord(const QString &a8);    // "دارد" or "ندارد"

// The drug message box: the service's message, seven blanks and the description.
QString drugMessage(const QString &name3, const QString &a4);

} // namespace tarvan::insurers
