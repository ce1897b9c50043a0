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
    c.Panel1 = ui->Panel1;
    c.Edit1 = ui->Edit1;
    c.Edit2 = ui->Edit2;
    c.Edit3 = ui->Edit3;
    c.Edit4 = ui->Edit4;
    c.Edit5 = ui->Edit5;
    c.Edit6 = ui->Edit6;
    c.Edit7 = ui->Edit7;
    c.Edit21 = ui->Edit21;
    c.Button5 = ui->Button5;
    c.DBEdit26 = ui->DBEdit26;
    c.MaskEdit12 = ui->MaskEdit12;
    c.DBGrid1 = ui->DBGrid1;
    c.Panel3 = ui->Panel3;
    c.DBEdit1 = ui->DBEdit1;
    c.DBEdit2 = ui->DBEdit2;
    c.DBEdit3 = ui->DBEdit3;
    c.DBEdit4 = ui->DBEdit4;
    c.MaskEdit2 = ui->MaskEdit2;
    c.MaskEdit3 = ui->MaskEdit3;
    c.ComboBox1 = ui->ComboBox1;
    c.DBGrid2 = ui->DBGrid2;
    c.Panel12 = ui->Panel12;
    c.DBEdit10 = ui->DBEdit10;
    c.Edit19 = ui->Edit19;
    c.Edit20 = ui->Edit20;
    c.Edit28 = ui->Edit28;
    c.search.Panel8 = ui->Panel8;
    c.search.DBGrid3 = ui->DBGrid3;
    c.Button1 = ui->Button1;
    c.Button10 = ui->Button10;
    c.Button11 = ui->Button11;
    c.Button12 = ui->Button12;
    c.Button13 = ui->Button13;
    c.Button14 = ui->Button14;
    c.Button15 = ui->Button15;
    c.Button18 = ui->Button18;
    c.Button2 = ui->Button2;
    c.Button23 = ui->Button23;
    c.Button24 = ui->Button24;
    c.Button25 = ui->Button25;
    c.Button27 = ui->Button27;
    c.Button3 = ui->Button3;
    c.Button4 = ui->Button4;
    c.Button44 = ui->Button44;
    c.Button6 = ui->Button6;
    c.Button7 = ui->Button7;
    c.Button8 = ui->Button8;
    c.Button9 = ui->Button9;
    return c;
}

// The amount and quantity boxes both windows share, laid out to show their longest valid
// text whole: the row strip's quantity of `quantityDigits` and unit price of `priceDigits`,
// and the row and document totals, which hold up to twelve digits.
template <class Form>
void layOutSharedAmountBoxes(const Form *ui, int quantityDigits, int priceDigits)
{
    const auto digits = [](int count) { return QString(count, QLatin1Char('9')); };
    tarvan::windows::setLongestText(ui->MaskEdit2, digits(quantityDigits));
    tarvan::windows::setLongestText(ui->MaskEdit3, digits(priceDigits));
    const auto *footer = ui->Panel4->ui();
    for (QLineEdit *total : {ui->Edit19, footer->DBEdit9, footer->MaskEdit7, footer->MaskEdit6, footer->MaskEdit5,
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
