// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/barcode_labels.h"
#include "db/database.h"
#include "db/insert_statement.h"
#include "db/schema.h"
#include "db/transaction.h"

using namespace Qt::StringLiterals;

namespace tarvan::reporting {

QList<int> labelRowPositions(int row)
{
    return {3 * row - 2, 3 * row - 1, 3 * row};
}

QList<int> labelColumnPositions(int column)
{
    QList<int> positions;
    for (int i = column; i <= LabelPositions; i += 3)
        positions << i;
    return positions;
}

LabelRegister registerLabelCode(const QString &typed)
{
    LabelRegister r;
    if (typed.isEmpty())
        return r;
    // Leading blanks are allowed, as the code field's conversion allows them; the rest must
    // be a whole number.
    qsizetype k = 0;
    while (k < typed.size() && typed.at(k) == u' ')
        ++k;
    const QStringView rest = QStringView(typed).mid(k);
    bool ok = !rest.isEmpty();
    for (qsizetype i = 0; ok && i < rest.size(); ++i)
        ok = rest.at(i).isDigit() && rest.at(i).unicode() < 128 ? true : (i == 0 && (rest.at(i) == u'-' || rest.at(i) == u'+') && rest.size() > 1);
    const qint64 n = ok ? rest.toLongLong(&ok) : 0;
    if (!ok) {
        r.outcome = LabelRegister::NotNumber;
        r.message = u"کد وارد شده عدد صحيح نيست"_s;
        return r;
    }
    if (n > 9999 || n < 1000) {
        r.outcome = LabelRegister::OutOfRange;
        r.message = u"برگه برچسب فقط کد چهاررقمي از 1000 تا 9999 مي گيرد؛ «%1» پذيرفته نشد"_s.arg(rest.toString());
        return r;
    }
    r.outcome = LabelRegister::Registered;
    r.code = typed;
    return r;
}

QString labelBarcodeText(const QString &code)
{
    return u'*' + code + u'*';
}

void writeLabelSheet(const QString &code, const std::array<bool, LabelPositions> &ticked)
{
    QStringList assignments;
    QStringList columns;
    QVariantList values;
    for (int i = 1; i <= LabelPositions; ++i) {
        const bool on = ticked[size_t(i - 1)];
        for (int col : {2 * i - 1, 2 * i}) {
            const QString name = u"B%1"_s.arg(col);
            columns << name;
            assignments << db::quoted(name) + u" = ?"_s;
            values << (on ? (col % 2 ? labelBarcodeText(code) : code) : QString());
        }
    }
    db::Transaction tx;
    const qint64 rows = db::scalar(u"SELECT COUNT(*) FROM \"BARCOD\""_s).toLongLong();
    if (rows == 0) {
        db::exec(db::insertStatement(u"BARCOD"_s, columns), values);
    } else {
        db::exec(u"UPDATE \"BARCOD\" SET %1"_s.arg(assignments.join(u", "_s)), values);
    }
    tx.commit();
}

ReportData labelSheetData()
{
    ReportData data;
    const QList<QVariantMap> rows = rowsOf(u"SELECT * FROM \"BARCOD\""_s);
    data.headers.insert(u"BARCOD"_s, rows.isEmpty() ? rows : QList<QVariantMap>{rows.first()});
    // The template lays the labels out row by row: ten rows of three positions.
    QList<QVariantMap> sheet;
    const QVariantMap first = rows.isEmpty() ? QVariantMap() : rows.first();
    for (int r = 0; r < LabelPositions / 3; ++r) {
        QVariantList cells;
        for (int c = 0; c < 3; ++c) {
            const int i = 3 * r + c + 1;
            const QString code = first.value(u"B%1"_s.arg(2 * i)).toString();
            cells << QVariantMap{{u"barcode"_s, first.value(u"B%1"_s.arg(2 * i - 1)).toString()},
                                 {u"code"_s, code},
                                 {u"on"_s, !code.isEmpty()}};
        }
        sheet << QVariantMap{{u"cells"_s, cells}};
    }
    data.rows = sheet;
    return data;
}

} // namespace tarvan::reporting
