// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The social-security window's work rows: the start-up's clean work area, the lines the
// service sends, their pricing from the item master and the coverage exceptions, the
// totals, and how the lines grid reads them. Every work row is selected, deleted and summed
// by the operator key compared for equality. No widgets.
#include "db/money.h"
#include "db/quantity.h"
#include "platform/social_security_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tarvan::insurers {

// The operator's lines of the social-security prescription.
inline const QString SocialSecurityLines = QStringLiteral("taminc2");

// The ten-character doctor identifier built from the dispensing window's doctor field: the
// field cut to ten characters; one that begins with "م" keeps its third to tenth characters
// without blanks around them, followed by "*"; one to nine characters get "0"s in front.
QString socialDoctorId(const QString &doctorField);

// The start-up's work area: deletes the operator's hand-off rows, lines and unit codes, and
// carries the dispensing window's insured working lines (ARTICL not beginning with
// "غيربيمه اي") into the lines, each with its item's codes. One transaction; returns the
// number of lines carried. Throws db::DbError.
int prepareSocialWork(const QString &operatorKey);

// Deletes the operator's prescription heads (before a fetch by tracking code). Throws db::DbError.
void deleteSocialHeads(const QString &operatorKey);

// The Persian message of a reply the window cannot use, naming the field; nothing when the
// reply is sound.
std::optional<QString> badHeadsReply(const social_security::TGetHeadPrescsOut &answer);

// A stored value as text: NULL is empty. The figure variant gives a stored whole number
// without its fraction (a stored 1.0 reads "1"), as flags are compared and figures sent.
QString socialText(const QVariant &value);
QString socialFigureText(const QVariant &value);

// The Persian messages of a reply the window cannot use: a list longer than its record
// holds, a number field that is no number.
QString tooManyText(const QString &field, int capacity);
QString notNumberText(const QString &field, const QString &value);

// The number fields of a line the service sent, into `row` by the columns they fill: an
// empty field is NULL, a whole-rial column takes the nearest whole number. The columns in
// `skipped` are not read. A field that is no number gives the Persian message naming it,
// and the fields after it are not read.
std::optional<QString> readLineNumbers(const social_security::TPrescLine &line, QVariantMap &row,
                                       const QStringList &skipped = {});

// Replaces the operator's lines and unit codes with the first Count lines of a granted
// answer, each with its RequestedCount (AvailableCount, or 0 where InsuranceStatus is "0"),
// and prices them: all in one transaction. A reply with more lines than the record holds,
// or with a number field that is no number, changes nothing: the Persian message naming
// the field comes back. Throws db::DbError.
std::optional<QString> replaceWithFetchedLines(const QString &operatorKey,
                                               const social_security::TGetDetailsOfPrescOut &answer);

// Prices the operator's lines: PhaDrugPrice from the item of the line's generic code, and
// the franchise figure ASD ("100" for an item marked not insured, else the exception's
// PRODUC under the ordinary social-security plan, "70" without one). Throws db::DbError.
void priceSocialLines(const QString &operatorKey);

struct SocialTotals {
    Rials total;        // SALTOT of the lines handed out
    Rials organisation; // DRTOTA of the covered lines handed out
    Rials insured;      // SAHMBE of the covered lines handed out
    Rials subsidy;      // TTY of the covered lines handed out
};
SocialTotals socialTotals(const QString &operatorKey);

// The lines grid: its columns in order, with their headings; hidden ones last.
struct SocialColumn {
    const char *name;
    QString heading;
    bool hidden = false;
};
const QList<SocialColumn> &socialGridColumns();

// The line the service never receives: it is priced at the pharmacy's own price, and
// neither printed nor written into the text log.
inline constexpr const char *SocialFixedLineCode = "970095";

struct SocialLine {
    qint64 key = 0;
    QVariantList values; // by socialGridColumns()
    QVariant value(const char *column) const;
};
// Which of the operator's lines the grid shows: all, or all but the fixed line (after the
// text log, until the grid is read again).
enum class SocialLineSet { All, WithoutFixedLine };
QList<SocialLine> readSocialLines(const QString &operatorKey, SocialLineSet set = SocialLineSet::All);

// The count to hand out as typed in the grid; nothing for a text that is no count or a
// negative one.
std::optional<Quantity> socialRequestedCount(const QString &typed);
// Saves the count to hand out of one of the operator's lines. Throws db::DbError.
void setSocialRequestedCount(const QString &operatorKey, qint64 lineKey, Quantity count);

// "حذف رديف": deletes one of the operator's lines. Throws db::DbError.
void deleteSocialLine(const QString &operatorKey, qint64 lineKey);

// What a cell of the lines grid shows: the flag columns show words, the others the value.
QString socialCellText(const char *column, const QVariant &value);
enum class LineInk { Black, Red, Blue };
// Red for a line not covered, blue (winning) for one whose unit code must be inquired.
LineInk socialLineInk(const QVariant &insuranceStatus, const QVariant &requiresBarcodeInquiry);

} // namespace tarvan::insurers
