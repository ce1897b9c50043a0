// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_header_panel.h"

#include "ui_document_header_panel.h"

#include "shell/windows/date_box.h"

namespace {

template <class Control>
void drop(Control *&control)
{
    delete control;
    control = nullptr;
}

} // namespace

void DocumentHeaderPanel::setFamily(tarvan::purchasing::Family family)
{
    using tarvan::purchasing::Family;
    Ui::DocumentHeaderPanel &form = *ui();
    // Each window has always had its own names for the supplier's code and list boxes and
    // for the labels.
    if (family == Family::Purchase) {
        form.codeBox->setObjectName(QStringLiteral("Edit58"));
        form.listDisplay->setObjectName(QStringLiteral("DBEdit198"));
        // A purchase names no reference date and gives no search hint on the number.
        form.Edit10->setToolTip(QString());
        drop(form.label_28);
        drop(form.MaskEdit4);
    } else {
        form.codeBox->setObjectName(QStringLiteral("Edit57"));
        form.listDisplay->setObjectName(QStringLiteral("DBEdit18"));
        form.label_1->setObjectName(QStringLiteral("label_27"));
        form.label_2->setObjectName(QStringLiteral("label_29"));
        form.label_3->setObjectName(QStringLiteral("label_30"));
        // The return's header also holds the reference date and has no room for the code's
        // label: the code box says what it holds while it is empty.
        drop(form.codeLabel);
        form.codeBox->setPlaceholderText(QStringLiteral("کد فروشنده"));
        drop(form.Button42);
    }
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *date : {form.Edit12, form.MaskEdit4})
        if (date)
            tarvan::windows::installDateBox(date);
}
