// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls both document windows have under the same names; each window's form is its
// own generated type, so this takes either and the window adds the controls only it has.
#include "purchasing/windows/document_window.h"
#include "shell/windows/box_text.h"
#include "ui_document_footer_panel.h"

#include <QLineEdit>
#include <array>

template <class Form>
DocumentControls sharedDocumentControls(const Form *ui)
{
    DocumentControls c;
    const auto *lookup = ui->Panel1->ui();
    const auto *strip = ui->Panel3->ui();
    c.lookup.Panel1 = ui->Panel1;
    c.lookup.Edit1 = lookup->Edit1;
    c.lookup.Edit2 = lookup->Edit2;
    c.lookup.Edit3 = lookup->Edit3;
    c.lookup.Edit4 = lookup->Edit4;
    c.lookup.Edit5 = lookup->Edit5;
    c.lookup.Edit6 = lookup->Edit6;
    c.lookup.Edit7 = lookup->Edit7;
    c.lookup.Edit21 = lookup->Edit21;
    c.lookup.Button5 = lookup->Button5;
    c.lookup.DBEdit26 = lookup->DBEdit26;
    c.lookup.MaskEdit12 = lookup->MaskEdit12;
    c.lookup.DBGrid1 = ui->DBGrid1;
    c.row.Panel3 = ui->Panel3;
    c.row.DBEdit1 = strip->DBEdit1;
    c.row.DBEdit2 = strip->DBEdit2;
    c.row.DBEdit3 = strip->DBEdit3;
    c.row.DBEdit4 = strip->DBEdit4;
    c.row.MaskEdit2 = strip->MaskEdit2;
    c.row.MaskEdit3 = strip->MaskEdit3;
    c.row.ComboBox1 = strip->ComboBox1;
    c.row.DBGrid2 = ui->DBGrid2;
    c.row.Panel12 = ui->Panel12;
    c.row.DBEdit10 = strip->DBEdit10;
    c.row.Edit19 = strip->Edit19;
    c.row.Edit20 = strip->Edit20;
    c.search.Edit28 = ui->Edit28;
    c.search.Panel8 = ui->Panel8;
    c.search.DBGrid3 = ui->DBGrid3;
    c.buttons.Button1 = ui->Button1;
    c.buttons.Button10 = ui->Button10;
    c.buttons.Button11 = ui->Button11;
    c.buttons.Button12 = ui->Button12;
    c.buttons.Button13 = ui->Button13;
    c.buttons.Button14 = ui->Button14;
    c.buttons.Button15 = ui->Button15;
    c.buttons.Button18 = ui->Button18;
    c.buttons.Button2 = ui->Button2;
    c.buttons.Button23 = ui->Button23;
    c.buttons.Button24 = ui->Button24;
    c.buttons.Button25 = ui->Button25;
    c.buttons.Button27 = ui->Button27;
    c.buttons.Button3 = ui->Button3;
    c.buttons.Button4 = ui->Button4;
    c.buttons.Button44 = ui->Button44;
    c.buttons.Button6 = ui->Button6;
    c.buttons.Button7 = ui->Button7;
    c.buttons.Button8 = ui->Button8;
    c.buttons.Button9 = ui->Button9;
    return c;
}

// The amount and quantity boxes both windows share, laid out to show their longest valid
// text whole: the row strip's quantity of `quantityDigits` and unit price of `priceDigits`,
// and the row and document totals, which hold up to twelve digits.
template <class Form>
void layOutSharedAmountBoxes(const Form *ui, int quantityDigits, int priceDigits)
{
    const auto digits = [](int count) { return QString(count, QLatin1Char('9')); };
    const auto *strip = ui->Panel3->ui();
    tarvan::windows::setLongestText(strip->MaskEdit2, digits(quantityDigits));
    tarvan::windows::setLongestText(strip->MaskEdit3, digits(priceDigits));
    const auto *footer = ui->Panel4->ui();
    for (QLineEdit *total : {strip->Edit19, footer->DBEdit9, footer->MaskEdit7, footer->MaskEdit6, footer->MaskEdit5,
                             footer->Edit17})
        tarvan::windows::setLongestText(total, digits(12));
}

// The "S" buttons over the saved headers, right to left, each with the column it sorts by:
// the total, the date (each family's header names it its own way), the time, the operator,
// the supplier's number, the number in the family and the document's number.
inline QList<std::pair<QPushButton *, QString>> headerSortButtons(const std::array<QPushButton *, 7> &buttons,
                                                                  const QString &dateColumn)
{
    const QString columns[] = {QStringLiteral("JAMTOT"), dateColumn,          QStringLiteral("SAAT"),
                               QStringLiteral("NUMEOP"), QStringLiteral("NUMEFR"), QStringLiteral("NUMFAM"),
                               QStringLiteral("SHOMAR")};
    QList<std::pair<QPushButton *, QString>> sorted;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        sorted.append({buttons[i], columns[i]});
    return sorted;
}
