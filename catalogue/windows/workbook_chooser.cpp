// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/workbook_chooser.h"

#include "shell/windows/file_chooser.h"

namespace tarvan::catalogue {

namespace {

WorkbookChooser &chooser()
{
    static WorkbookChooser c;
    return c;
}

} // namespace

QString chooseWorkbook(QWidget *parent, const QString &defaultPath)
{
    if (chooser())
        return chooser()(parent, defaultPath);
    return ::tarvan::windows::chooseFileToOpen(parent, QString(), defaultPath, QStringLiteral(u"فايل اکسل (*.xls *.XLS)"));
}

void setWorkbookChooser(WorkbookChooser c)
{
    chooser() = std::move(c);
}

} // namespace tarvan::catalogue
