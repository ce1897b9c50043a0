// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/report_choice.h"

using namespace Qt::StringLiterals;

namespace tarvan::hospital {

namespace {

using reporting::DispatchRow;
using reporting::Viewer;

using O = ReportOption;

// A choice as the dispatch rows name it.
QString optionKey(ReportOption option)
{
    return QString::number(int(option));
}

DispatchRow row(int step, const QString &viewer, const QStringList &codes, std::initializer_list<ReportOption> allOf,
                const QString &templateName, const QString &dataset)
{
    QStringList keys;
    for (const ReportOption o : allOf)
        keys << optionKey(o);
    return DispatchRow{Viewer::Main, step, viewer, viewer == u"TForm67"_s ? u"Edit150"_s : QString(),
                       codes, keys, {}, {}, u"A\\"_s + templateName, dataset};
}

} // namespace

const QList<DispatchRow> &hospitalViewerRows()
{
    // Listed invoices (the browser's list), the operator's working lines and the print tables.
    const QString listed = u"AA2"_s, lines = u"hospital_AA"_s;
    static const QList<DispatchRow> rows = {
        row(1, u"TForm59"_s, {}, {O::InRials}, u"AAA-EN1"_s, listed),
        row(2, u"TForm59"_s, {}, {O::Detailed}, u"AA-EN1"_s, listed),
        row(3, u"TForm59"_s, {}, {}, u"A-EN1"_s, listed),
        row(4, u"TForm62"_s, {}, {O::Detailed}, u"AA-F1"_s, listed),
        row(5, u"TForm62"_s, {}, {}, u"A-F1"_s, listed),
        // The invoice prints in Persian unless English is chosen.
        row(6, u"TForm63"_s, {}, {O::InvoiceEnglish}, u"B-EN2"_s, lines),
        row(7, u"TForm63"_s, {}, {}, u"B-F2"_s, lines),
        row(8, u"TForm64"_s, {}, {O::InvoiceEnglish}, u"B-EN3"_s, lines),
        row(9, u"TForm64"_s, {}, {}, u"B-F3"_s, lines),
        row(10, u"TForm65"_s, {}, {O::NotCovered, O::GoodsListPersian}, u"C-F1"_s, listed),
        row(11, u"TForm65"_s, {}, {O::NotCovered, O::GoodsListEnglish}, u"C-EN1"_s, listed),
        row(12, u"TForm65"_s, {}, {O::Covered, O::GoodsListEnglish}, u"C-EN2"_s, listed),
        row(13, u"TForm65"_s, {}, {O::Covered, O::GoodsListPersian}, u"C-F2"_s, listed),
        row(14, u"TForm66"_s, {}, {O::SheetsEnglish}, u"D-EN1"_s, listed),
        row(15, u"TForm66"_s, {}, {O::SheetsPersian}, u"D-F1"_s, listed),
        row(16, u"TForm67"_s, {u"s"_s}, {}, u"F-F"_s, u"hospital_APRIN8"_s),
        row(17, u"TForm67"_s, {u"R"_s}, {}, u"E-F"_s, u"hospital_APRIN5"_s),
        row(18, u"TForm67"_s, {u"Q"_s}, {O::SalesEnglish}, u"G-EN1"_s, u"APRIN9"_s),
        row(19, u"TForm67"_s, {u"Q"_s}, {O::SalesPersian}, u"G-F1"_s, u"APRIN9"_s),
        row(20, u"TForm67"_s, {u"Y"_s}, {O::SalesEnglish}, u"G-EN2"_s, u"APRIN9"_s),
        row(21, u"TForm67"_s, {u"Y"_s}, {O::SalesPersian}, u"G-F2"_s, u"APRIN9"_s),
        row(22, u"TForm67"_s, {u"X"_s}, {}, u"H-F1"_s, u"APRIN11"_s),
        row(23, u"TForm67"_s, {u"V"_s}, {O::OrdersEnglish}, u"I-EN1"_s, u"hospital_APRIN12"_s),
        row(24, u"TForm67"_s, {u"V"_s}, {O::OrdersPersian}, u"I-F1"_s, u"hospital_APRIN12"_s),
        row(25, u"TForm67"_s, {u"W"_s}, {O::OrdersEnglish}, u"J-EN1"_s, u"hospital_APRIN12"_s),
        row(26, u"TForm67"_s, {u"W"_s}, {O::OrdersPersian}, u"J-F1"_s, u"hospital_APRIN12"_s),
        row(27, u"TForm67"_s, {u"M"_s}, {O::OrdersEnglish}, u"K-EN1"_s, u"hospital_APRIN13"_s),
        row(28, u"TForm67"_s, {u"M"_s}, {O::OrdersPersian}, u"K-F1"_s, u"hospital_APRIN13"_s),
    };
    return rows;
}

std::optional<DispatchRow> chooseHospitalTemplate(const QString &viewer, const QString &code,
                                                  const ReportOptions &options)
{
    QSet<QString> keys;
    for (const ReportOption o : options)
        keys << optionKey(o);
    const reporting::ReportRequest request{Viewer::Main, viewer, viewer == u"TForm67"_s ? u"Edit150"_s : QString(),
                                           code, keys};
    for (const DispatchRow &r : hospitalViewerRows())
        if (reporting::rowMatches(r, request))
            return r;
    return std::nullopt;
}

QString noHospitalReportMessage()
{
    return reporting::noReportMessage();
}

} // namespace tarvan::hospital
