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

DocumentHeaderPanel::DocumentHeaderPanel(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::DocumentHeaderPanel>())
{
    m_ui->setupUi(this);
}

DocumentHeaderPanel::~DocumentHeaderPanel() = default;

void DocumentHeaderPanel::setFamily(tarvan::purchasing::Family family)
{
    using tarvan::purchasing::Family;
    Ui::DocumentHeaderPanel &ui = *m_ui;
    // Each window has always had its own names for the supplier's code and list boxes and
    // for the labels.
    if (family == Family::Purchase) {
        ui.codeBox->setObjectName(QStringLiteral("Edit58"));
        ui.listDisplay->setObjectName(QStringLiteral("DBEdit198"));
        // A purchase names no reference date and gives no search hint on the number.
        ui.Edit10->setToolTip(QString());
        drop(ui.label_28);
        drop(ui.MaskEdit4);
    } else {
        ui.codeBox->setObjectName(QStringLiteral("Edit57"));
        ui.listDisplay->setObjectName(QStringLiteral("DBEdit18"));
        ui.label_1->setObjectName(QStringLiteral("label_27"));
        ui.label_2->setObjectName(QStringLiteral("label_29"));
        ui.label_3->setObjectName(QStringLiteral("label_30"));
        drop(ui.Button42);
    }
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *date : {ui.Edit12, ui.MaskEdit4})
        if (date)
            tarvan::windows::installDateBox(date);
}
