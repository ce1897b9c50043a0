// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/sheet_totals.h"

#include "db/database.h"
#include "db/statement_cache.h"
#include "db/typed_number.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_start.h"
#include "shell/tariff_rules.h"

namespace tarvan::hospital {

namespace {

QString notANumber(const QString &text)
{
    return QStringLiteral(u"مقدار «%1» در تنظيمات حق فني عدد نيست.").arg(text);
}

// An empty setting counts as 0; one that is no number stops the choice.
bool amountOf(const dispensing::AmountText &a, Rials &out, QString &error)
{
    if (a.value) {
        out = *a.value;
        return true;
    }
    if (a.unreadable.trimmed().isEmpty()) {
        out = Rials();
        return true;
    }
    error = notANumber(a.unreadable);
    return false;
}

} // namespace

SheetFee chooseSheetFee(const SheetFeeInput &in)
{
    SheetFee out;
    out.fee = in.previousFee;
    const dispensing::FeeSettings &f = in.fees;
    if (!in.keepFee) {
        // More sheets of the patient that day than the limit: no fee. No limit when unset.
        bool limited = false;
        if (f.haght.value) {
            limited = f.haght.value->value() < in.sheetsToday;
        } else if (!f.haght.unreadable.trimmed().isEmpty()) {
            out.error = notANumber(f.haght.unreadable);
            return out;
        }
        if (limited) {
            out.fee = Rials();
        } else {
            // A pharmacy open day and night takes the night tariff while the night flag is
            // on; otherwise the hours decide, compared as texts.
            const bool night = (f.drgsto == QString::fromUtf8(markers::OpenDayAndNight) && in.nightFlag)
                               || !(in.opening <= in.time && in.time <= in.closing);
            const dispensing::FeeBand band = dispensing::feeBandOf(f, night);
            Rials threshold, below, above;
            if (!amountOf(band.threshold, threshold, out.error) || !amountOf(band.below, below, out.error)
                || !amountOf(band.atOrAbove, above, out.error))
                return out;
            out.fee = in.drugs < threshold ? below : above;
        }
    }
    // Below the minimum drug total no fee is charged.
    if (!f.cahgfn.trimmed().isEmpty()) {
        const std::optional<Quantity> minimum = parseTypedQuantity(f.cahgfn);
        if (!minimum) {
            out.error = notANumber(f.cahgfn);
            return out;
        }
        const std::optional<Quantity> drugs = Quantity::parse(in.drugs.toString());
        if (drugs && *drugs < *minimum)
            out.fee.reset();
    }
    return out;
}

qint64 patientSheetsOn(const QString &caseRecord, const QString &date, std::optional<qint64> editedSheet)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM \"AA2\" WHERE \"TARIKS\" = ? AND \"P\" = ?");
    QVariantList params{date, caseRecord};
    if (editedSheet) {
        sql += QStringLiteral(" AND \"NUMFA\" < ?");
        params << *editedSheet;
    }
    return db::scalar(sql, params).toLongLong();
}

SheetTotals recalcHospitalInvoiceTotals(const SheetTotalsRequest &request)
{
    SheetTotals t;
    db::CachedQuery q = db::execCached(
        QStringLiteral("SELECT COALESCE(SUM(\"SALTOT\"), 0), COALESCE(SUM(\"AHKTELAF\"), 0), "
                       "COALESCE(SUM(CASE WHEN \"GROHKA\" = ? THEN \"SALTOT\" ELSE 0 END), 0), COUNT(*), "
                       "COALESCE(MAX(\"RADEF\"), 0) FROM \"hospital_AA\" WHERE \"OPRATO\" = ?"),
        {request.feeGroup, request.operatorKey});
    if (q.next()) {
        t.goods = storedRialsOrZero(q.value(0));
        t.difference = storedRialsOrZero(q.value(1));
        t.drugs = storedRialsOrZero(q.value(2));
        t.hasLines = q.value(3).toLongLong() > 0;
        t.highestLine = q.value(4).toInt();
    }
    SheetFeeInput in;
    in.drugs = t.drugs;
    in.fees = dispensing::readFeeSettings();
    const PharmacyHours hours = readPharmacyHours();
    in.opening = hours.opening;
    in.closing = hours.closing;
    in.nightFlag = request.nightFlag;
    in.time = request.time;
    in.previousFee = request.previousFee;
    in.keepFee = request.lineKind == QString::fromUtf8(markers::Return) || request.sheetKind == sheet_kinds::Consumables;
    if (!in.keepFee)
        in.sheetsToday = patientSheetsOn(request.caseRecord, request.date, request.editedSheet);
    const SheetFee fee = chooseSheetFee(in);
    t.fee = fee.fee;
    t.error = fee.error;
    t.payable = t.goods + t.fee.value_or(Rials()) + t.difference;
    return t;
}

} // namespace tarvan::hospital
