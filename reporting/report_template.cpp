// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/report_template.h"

#include "db/text_fold.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <kainjow/mustache.hpp>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
namespace mstch = kainjow::mustache;

namespace tarvan::reporting {
namespace {

bool isLatinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

mstch::data toData(const QVariant &value);

mstch::data toData(const QVariantMap &map)
{
    mstch::object obj;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        obj.emplace(it.key().toStdString(), toData(it.value()));
    return obj;
}

mstch::data toData(const QList<QVariantMap> &rows)
{
    mstch::list list;
    for (const QVariantMap &row : rows)
        list.push_back(toData(row));
    return list;
}

// Each row of a table as the map form gives it: its column names made once for all rows; of
// two columns of one name the later wins, as in a row's map.
mstch::data toData(const ReportTable &table)
{
    std::vector<std::string> names;
    names.reserve(std::size_t(table.columns.size()));
    for (const QString &c : table.columns)
        names.push_back(c.toStdString());
    mstch::list list;
    list.reserve(std::size_t(table.rows.size()));
    for (const QVariantList &values : table.rows) {
        mstch::data row(mstch::data::type::object);
        for (std::size_t c = 0; c < names.size() && c < std::size_t(values.size()); ++c)
            row[names[c]] = toData(values.at(qsizetype(c)));
        list.push_back(std::move(row));
    }
    return list;
}

mstch::data toData(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        return toData(value.toMap());
    case QMetaType::QVariantList: {
        mstch::list list;
        for (const QVariant &v : value.toList())
            list.push_back(toData(v));
        return list;
    }
    case QMetaType::Bool:
        return mstch::data(value.toBool());
    default:
        return value.isNull() ? std::string() : isolated(printable(value.toString())).toStdString();
    }
}

} // namespace

QString isolated(const QString &text)
{
    // An empty value stays empty: a template's section shows only for a value that has text.
    if (text.isEmpty())
        return text;
    return QChar(0x2068) + text + QChar(0x2069); // first strong isolate ... pop directional isolate
}

// A value as a right-to-left page must print it. A run of Latin text ("5 ml", "250MG/5ML",
// a drug name with its dose) keeps its own left-to-right order inside the Persian line:
// without an embedding the number of "5 ml" is set after its unit. And a slash after a Latin
// letter joins its two sides, and a number keeps its unit, so that a narrow cell never breaks
// a dose in two. A number sign belongs to its run ("#2500RLS" of a cheque keeps it in front).
// A negative amount keeps its minus before the digits: on a right-to-left line the minus
// of a bare "-851" would be set after them. Other values without Latin letters (Persian
// text, amounts, dates) are printed as they are.
QString printable(const QString &typed)
{
    // The value's own embeddings, overrides and isolates go: an override left open would
    // reorder the rest of its line, and a stray closing isolate would end the value's own.
    const QString text = withoutDirectionControls(typed);
    static const QRegularExpression negativeNumber(u"^-[0-9][0-9,.]*$"_s);
    if (negativeNumber.match(text).hasMatch())
        return QChar(0x202A) + text + QChar(0x202C); // left-to-right embedding, popped
    if (std::none_of(text.cbegin(), text.cend(), isLatinLetter))
        return text;
    static const QRegularExpression latinRun(u"[#A-Za-z0-9][#A-Za-z0-9 .,/%+()\\-]*"_s);
    QString out;
    out.reserve(text.size() + 8);
    qsizetype from = 0;
    for (auto it = latinRun.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString run = m.captured();
        while (run.endsWith(u' '))
            run.chop(1);
        if (std::none_of(run.cbegin(), run.cend(), isLatinLetter))
            continue;
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += QChar(0x202A); // left-to-right embedding
        for (qsizetype i = 0; i < run.size(); ++i) {
            const QChar c = run.at(i);
            const bool between = i > 0 && i + 1 < run.size();
            if (c == u' ' && between && run.at(i - 1).isDigit() && isLatinLetter(run.at(i + 1))) {
                out += QChar(0x00A0); // a number and its unit stay on one line
                continue;
            }
            out += c;
            if (c == u'/' && between && isLatinLetter(run.at(i - 1)) && run.at(i + 1) != u' ')
                out += QChar(0x2060); // word joiner
        }
        out += QChar(0x202C); // pop directional formatting
        from = m.capturedStart() + run.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString reportsFolder()
{
    const QString configured = Settings::value(u"reports/folder"_s).toString();
    if (isFolder(configured))
        return QDir(configured).absolutePath();
    const QString fromEnv = qEnvironmentVariable("TARVAN_REPORTS");
    if (isFolder(fromEnv))
        return QDir(fromEnv).absolutePath();
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString &candidate : {appDir + u"/reports"_s, appDir + u"/../reports"_s,
                                     appDir + u"/../../reports"_s}) {
        if (isFolder(candidate))
            return QDir(candidate).canonicalPath();
    }
    return appDir + u"/reports"_s;
}

QString templatePath(const QString &templateName)
{
    QString relative = templateName;
    relative.replace(u'\\', u'/');
    if (relative.isEmpty() || relative.startsWith(u'/') || relative.contains(u':'))
        return {};
    // A control character (a NUL above all, which cuts the path) or half a surrogate pair
    // is never part of a template's name.
    if (withoutControls(relative) != relative)
        return {};
    const QStringList parts = relative.split(u'/');
    for (const QString &part : parts)
        if (part.isEmpty() || part == u"."_s || part == u".."_s)
            return {};
    return reportsFolder() + u'/' + relative + u".html"_s;
}

QStringList templateFields(const QString &templateName)
{
    const QString path = templatePath(templateName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression tag(u"\\{\\{(?:\\{|&)?\\s*([A-Za-z0-9_]+)\\s*\\}?\\}\\}"_s);
    QStringList fields;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!fields.contains(name))
            fields << name;
    }
    return fields;
}

std::optional<RenderedReport> renderReport(const QString &templateName, const ReportData &data,
                                           QString *error)
{
    auto fail = [&](const QString &text) -> std::optional<RenderedReport> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    const QString path = templatePath(templateName);
    if (path.isEmpty())
        return fail(u"نام الگوي گزارش نادرست است"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(u"الگوي گزارش پيدا نشد: "_s + templateName);
    const QString text = QString::fromUtf8(file.readAll());

    mstch::mustache tmpl(text.toStdString());
    if (!tmpl.is_valid())
        return fail(u"الگوي گزارش خراب است: "_s + templateName);
    mstch::object context;
    for (auto it = data.headers.cbegin(); it != data.headers.cend(); ++it)
        context.emplace(it.key().toStdString(), toData(it.value()));
    const bool byPosition = data.rows.isEmpty() && !data.table.isEmpty();
    context.emplace("rows", byPosition ? toData(data.table) : toData(data.rows));
    context.emplace("hasRows", mstch::data(!data.rows.isEmpty() || !data.table.isEmpty()));

    RenderedReport out;
    out.templateName = templateName;
    out.html = QString::fromStdString(tmpl.render(context));
    if (!tmpl.is_valid())
        return fail(u"الگوي گزارش خراب است: "_s + templateName);
    static const QRegularExpression a5(u"\\{\\{!\\s*A5\\s*\\}\\}"_s);
    out.pageSize = a5.match(text).hasMatch() ? PageSize::A5 : PageSize::A4;
    static const QRegularExpression landscape(u"\\{\\{!\\s*landscape\\s*\\}\\}"_s);
    out.landscape = landscape.match(text).hasMatch();
    return out;
}

} // namespace tarvan::reporting
