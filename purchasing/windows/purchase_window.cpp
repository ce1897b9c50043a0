// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/purchase_window.h"

#include "ui_purchase_window.h"

#include "purchasing/windows/document_controls.h"
#include "shell/windows/window_registry.h"

#include <QApplication>

using tarvan::purchasing::Family;

TForm5::TForm5(QWidget *parent)
    : DocumentWindow(Family::Purchase, parent), m_ui(std::make_unique<Ui::TForm5>())
{
    m_ui->setupUi(this);
    DocumentControls c = sharedDocumentControls(m_ui.get());
    c.Edit69 = m_ui->Edit69;
    c.Edit70 = m_ui->Edit70;
    c.nameSwitch = m_ui->CheckBox3;
    c.persianSwitch = m_ui->CheckBox4;
    c.codeBox = m_ui->Edit58;
    c.listDisplay = m_ui->DBEdit198;
    c.percentBox = m_ui->MaskEdit13;
    c.Edit63 = m_ui->Edit63;
    c.salePrice = m_ui->MaskEdit4;
    c.expiryDate = m_ui->MaskEdit1;
    c.expiryYear = m_ui->ComboBox2;
    c.expiryMonth = m_ui->ComboBox3;
    c.expiryDay = m_ui->ComboBox4;
    c.gregorianYear = m_ui->ComboBox5;
    c.gregorianMonth = m_ui->ComboBox6;
    c.gregorianDay = m_ui->ComboBox7;
    c.Button35 = m_ui->Button35;
    c.Edit65 = m_ui->Edit65;
    c.Edit67 = m_ui->Edit67;
    c.DBEdit24 = m_ui->DBEdit24;
    c.DBEdit23 = m_ui->DBEdit23;
    c.DBEdit19 = m_ui->DBEdit19;
    c.expiryOption = m_ui->CheckBox1;
    c.lastPriceOption = m_ui->CheckBox2;
    c.fromSaleOption = m_ui->CheckBox5;
    c.keyControls.insert(QStringLiteral("Button19"), m_ui->Button19);
    c.keyControls.insert(QStringLiteral("Button40"), m_ui->Button40);
    c.keyControls.insert(QStringLiteral("Button42"), m_ui->Button42);
    install(c);
    connect(m_ui->Button42, &QPushButton::clicked, this, &TForm5::Button42Click);
}

TForm5::~TForm5() = default;

void TForm5::Button42Click()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->showMinimized();
}

TForm5 *Form5()
{
    return tarvan::windows::single<TForm5>();
}
