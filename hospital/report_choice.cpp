// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/report_choice.h"

using namespace Qt::StringLiterals;

namespace tarvan::hospital {

namespace {

using reporting::DispatchRow;
using reporting::Viewer;

DispatchRow row(int step, const QString &viewer, const QStringList &codes, const QStringList &allOf,
                const QString &templateName, const QString &dataset)
{
    return DispatchRow{Viewer::Main, step, viewer, viewer == u"TForm67"_s ? u"Edit150"_s : QString(),
                       codes, allOf, {}, {}, u"A\\"_s + templateName, dataset};
}

} // namespace

const QList<DispatchRow> &hospitalViewerRows()
{
    // Listed invoices (the browser's list), the operator's working lines and the print tables.
    const QString listed = u"AA2"_s, lines = u"hospital_AA"_s;
    static const QList<DispatchRow> rows = {
        row(1, u"TForm59"_s, {}, {u"CheckBox7"_s}, u"AAA-EN1"_s, listed),
        row(2, u"TForm59"_s, {}, {u"CheckBox6"_s}, u"AA-EN1"_s, listed),
        row(3, u"TForm59"_s, {}, {}, u"A-EN1"_s, listed),
        row(4, u"TForm62"_s, {}, {u"CheckBox6"_s}, u"AA-F1"_s, listed),
        row(5, u"TForm62"_s, {}, {}, u"A-F1"_s, listed),
        row(6, u"TForm63"_s, {}, {}, u"B-EN2"_s, lines),
        row(7, u"TForm64"_s, {}, {}, u"B-EN3"_s, lines),
        row(8, u"TForm65"_s, {}, {u"RadioButton12"_s, u"RadioButton10"_s}, u"C-F1"_s, listed),
        row(9, u"TForm65"_s, {}, {u"RadioButton12"_s, u"RadioButton9"_s}, u"C-EN1"_s, listed),
        row(10, u"TForm65"_s, {}, {u"RadioButton11"_s, u"RadioButton9"_s}, u"C-EN2"_s, listed),
        row(11, u"TForm65"_s, {}, {u"RadioButton11"_s, u"RadioButton10"_s}, u"C-F2"_s, listed),
        row(12, u"TForm66"_s, {}, {u"RadioButton16"_s}, u"D-EN1"_s, listed),
        row(13, u"TForm66"_s, {}, {u"RadioButton17"_s}, u"D-F1"_s, listed),
        row(14, u"TForm67"_s, {u"s"_s}, {}, u"F-F"_s, u"hospital_APRIN8"_s),
        row(15, u"TForm67"_s, {u"R"_s}, {}, u"E-F"_s, u"hospital_APRIN5"_s),
        row(16, u"TForm67"_s, {u"Q"_s}, {u"RadioButton18"_s}, u"G-EN1"_s, u"APRIN9"_s),
        row(17, u"TForm67"_s, {u"Q"_s}, {u"RadioButton19"_s}, u"G-F1"_s, u"APRIN9"_s),
        row(18, u"TForm67"_s, {u"Y"_s}, {u"RadioButton18"_s}, u"G-EN2"_s, u"APRIN9"_s),
        row(19, u"TForm67"_s, {u"Y"_s}, {u"RadioButton19"_s}, u"G-F2"_s, u"APRIN9"_s),
        row(20, u"TForm67"_s, {u"X"_s}, {}, u"H-F1"_s, u"APRIN11"_s),
        row(21, u"TForm67"_s, {u"V"_s}, {u"RadioButton13"_s}, u"I-EN1"_s, u"hospital_APRIN12"_s),
        row(22, u"TForm67"_s, {u"V"_s}, {u"RadioButton14"_s}, u"I-F1"_s, u"hospital_APRIN12"_s),
        row(23, u"TForm67"_s, {u"W"_s}, {u"RadioButton13"_s}, u"J-EN1"_s, u"hospital_APRIN12"_s),
        row(24, u"TForm67"_s, {u"W"_s}, {u"RadioButton14"_s}, u"J-F1"_s, u"hospital_APRIN12"_s),
        row(25, u"TForm67"_s, {u"M"_s}, {u"RadioButton13"_s}, u"K-EN1"_s, u"hospital_APRIN13"_s),
        row(26, u"TForm67"_s, {u"M"_s}, {u"RadioButton14"_s}, u"K-F1"_s, u"hospital_APRIN13"_s),
    };
    return rows;
}

std::optional<DispatchRow> chooseHospitalTemplate(const QString &viewer, const QString &code,
                                                  const QSet<QString> &options)
{
    const reporting::ReportRequest request{Viewer::Main, viewer, viewer == u"TForm67"_s ? u"Edit150"_s : QString(),
                                           code, options};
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
