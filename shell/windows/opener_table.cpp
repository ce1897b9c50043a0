// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/opener_table.h"

#include <QHash>

namespace tarvan::windows {

namespace {
QHash<QString, Opener> &table()
{
    static QHash<QString, Opener> openers;
    return openers;
}

std::function<void(const QString &)> &workGroupTarget()
{
    static std::function<void(const QString &)> target;
    return target;
}

ReportShower &reportShower()
{
    static ReportShower shower;
    return shower;
}
} // namespace

void setOpener(const QString &entry, Opener opener)
{
    table().insert(entry, std::move(opener));
}

bool runOpener(const QString &entry)
{
    const auto it = table().constFind(entry);
    if (it == table().constEnd() || !*it)
        return false;
    (*it)();
    return true;
}

bool hasOpener(const QString &entry)
{
    return table().contains(entry);
}

void setWorkGroupCounter(const QString &code)
{
    if (workGroupTarget())
        workGroupTarget()(code);
}

void setWorkGroupCounterTarget(std::function<void(const QString &)> target)
{
    workGroupTarget() = std::move(target);
}

} // namespace tarvan::windows

namespace tarvan::windows {

void setReportShower(ReportShower shower)
{
    reportShower() = std::move(shower);
}

bool showReport(const reporting::ReportRequest &request, const reporting::ReportData &data)
{
    return reportShower() && reportShower()(request, data);
}

} // namespace tarvan::windows
