// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tarvan::reporting {

// The two report viewers: the main one and the prescription and audit one.
enum class Viewer { Main, Prescription };

// What a calling window asks for, stated in full at the moment it asks: nothing is left
// behind in the caller's controls for a later request to pick up.
struct ReportRequest {
    Viewer viewer = Viewer::Main;
    QString caller;          // window class, e.g. "TForm5"
    QString selector;        // the control that names the report, e.g. "Edit54", "Panel6"
    QString code;            // its value, e.g. "A", or the checked radio button's name
    QSet<QString> options;   // names of the ticked boxes, checked radio buttons and visible
                             // controls the report depends on ("RadioButton5", "Form1.Panel3")
};

// Rows read by position, their column names given once: a list of many thousand rows (the
// stock lists over every item) costs one value per cell this way, where a map of names per
// row cost several times the reading of the rows.
struct ReportTable {
    QStringList columns;
    QList<QVariantList> rows;

    bool isEmpty() const { return rows.isEmpty(); }
    qsizetype size() const { return rows.size(); }
    // One row as column name to value; empty outside the table.
    QVariantMap row(qsizetype at) const;
};

// The data a template is filled from: the rows of the caller's query (the report's first
// table) and the header tables the caller wrote (by table name, each a list of rows). A long
// list comes as `table` instead of `rows`; a template reads both forms alike.
struct ReportData {
    QList<QVariantMap> rows;
    ReportTable table;
    QMap<QString, QList<QVariantMap>> headers;
};

// Reads every row of a query given as fixed SQL text with bound values, each row as a map
// of column name to value; used by callers to hand their prepared rows to a report.
QList<QVariantMap> rowsOf(const QString &sql, const QVariantList &params = {});

} // namespace tarvan::reporting
