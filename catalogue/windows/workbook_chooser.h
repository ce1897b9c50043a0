// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace tarvan::catalogue {

// Asks for a price workbook, starting at `defaultPath`; an empty text when the user gave up.
// A file dialog by default; tests install a chooser that answers with a fixture's path.
using WorkbookChooser = std::function<QString(QWidget *parent, const QString &defaultPath)>;
QString chooseWorkbook(QWidget *parent, const QString &defaultPath);
void setWorkbookChooser(WorkbookChooser chooser);

} // namespace tarvan::catalogue
