// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/purchase_window.h"

#include "ui_purchase_window.h"

#include "shell/windows/window_registry.h"

#include <QApplication>

using tarvan::purchasing::Family;

TForm5::TForm5(QWidget *parent)
    : DocumentWindow(Family::Purchase, parent), m_ui(std::make_unique<Ui::TForm5>())
{
    m_ui->setupUi(this);
    DocumentControls c;
    c.Panel1 = m_ui->Panel1;
    c.Edit1 = m_ui->Edit1;
    c.Edit2 = m_ui->Edit2;
    c.Edit3 = m_ui->Edit3;
    c.Edit4 = m_ui->Edit4;
    c.Edit5 = m_ui->Edit5;
    c.Edit6 = m_ui->Edit6;
    c.Edit7 = m_ui->Edit7;
    c.Edit69 = m_ui->Edit69;
    c.Edit70 = m_ui->Edit70;
    c.Edit21 = m_ui->Edit21;
    c.nameSwitch = m_ui->CheckBox3;
    c.persianSwitch = m_ui->CheckBox4;
    c.Button5 = m_ui->Button5;
    c.Panel13 = m_ui->Panel13;
    c.Edit55 = m_ui->Edit55;
    c.producer = m_ui->DBEdit199;
    c.Button17 = m_ui->Button17;
    c.DBEdit26 = m_ui->DBEdit26;
    c.MaskEdit12 = m_ui->MaskEdit12;
    c.DBGrid1 = m_ui->DBGrid1;
    c.Panel3 = m_ui->Panel3;
    c.Panel4 = m_ui->Panel4;
    c.DBEdit1 = m_ui->DBEdit1;
    c.DBEdit2 = m_ui->DBEdit2;
    c.DBEdit3 = m_ui->DBEdit3;
    c.DBEdit4 = m_ui->DBEdit4;
    c.MaskEdit2 = m_ui->MaskEdit2;
    c.MaskEdit3 = m_ui->MaskEdit3;
    c.ComboBox1 = m_ui->ComboBox1;
    c.DBGrid2 = m_ui->DBGrid2;
    c.Panel2 = m_ui->Panel2;
    c.Edit10 = m_ui->Edit10;
    c.codeBox = m_ui->Edit58;
    c.Edit9 = m_ui->Edit9;
    c.listDisplay = m_ui->DBEdit198;
    c.Edit18 = m_ui->Edit18;
    c.Edit8 = m_ui->Edit8;
    c.Edit11 = m_ui->Edit11;
    c.Edit12 = m_ui->Edit12;
    c.DBEdit145 = m_ui->DBEdit145;
    c.Edit28 = m_ui->Edit28;
    c.Edit26 = m_ui->Edit26;
    c.Edit27 = m_ui->Edit27;
    c.Edit25 = m_ui->Edit25;
    c.Edit22 = m_ui->Edit22;
    c.Edit16 = m_ui->Edit16;
    c.Button22 = m_ui->Button22;
    c.DBGrid5 = m_ui->DBGrid5;
    c.DBNavigator2 = m_ui->DBNavigator2;
    c.navFirst = m_ui->NavFirst;
    c.navPrior = m_ui->NavPrior;
    c.navNext = m_ui->NavNext;
    c.navLast = m_ui->NavLast;
    c.navInsert = m_ui->NavInsert;
    c.navDelete = m_ui->NavDelete;
    c.navEdit = m_ui->NavEdit;
    c.navPost = m_ui->NavPost;
    c.navCancel = m_ui->NavCancel;
    c.navRefresh = m_ui->NavRefresh;
    c.Panel17 = m_ui->Panel17;
    c.ProgressBar1 = m_ui->ProgressBar1;
    c.keyControls = {
        {QStringLiteral("Button1"), m_ui->Button1},
        {QStringLiteral("Button10"), m_ui->Button10},
        {QStringLiteral("Button11"), m_ui->Button11},
        {QStringLiteral("Button12"), m_ui->Button12},
        {QStringLiteral("Button13"), m_ui->Button13},
        {QStringLiteral("Button14"), m_ui->Button14},
        {QStringLiteral("Button15"), m_ui->Button15},
        {QStringLiteral("Button17"), m_ui->Button17},
        {QStringLiteral("Button18"), m_ui->Button18},
        {QStringLiteral("Button19"), m_ui->Button19},
        {QStringLiteral("Button2"), m_ui->Button2},
        {QStringLiteral("Button20"), m_ui->Button20},
        {QStringLiteral("Button21"), m_ui->Button21},
        {QStringLiteral("Button22"), m_ui->Button22},
        {QStringLiteral("Button23"), m_ui->Button23},
        {QStringLiteral("Button24"), m_ui->Button24},
        {QStringLiteral("Button25"), m_ui->Button25},
        {QStringLiteral("Button26"), m_ui->Button26},
        {QStringLiteral("Button27"), m_ui->Button27},
        {QStringLiteral("Button3"), m_ui->Button3},
        {QStringLiteral("Button4"), m_ui->Button4},
        {QStringLiteral("Button40"), m_ui->Button40},
        {QStringLiteral("Button41"), m_ui->Button41},
        {QStringLiteral("Button42"), m_ui->Button42},
        {QStringLiteral("Button44"), m_ui->Button44},
        {QStringLiteral("Button5"), m_ui->Button5},
        {QStringLiteral("Button6"), m_ui->Button6},
        {QStringLiteral("Button7"), m_ui->Button7},
        {QStringLiteral("Button8"), m_ui->Button8},
        {QStringLiteral("Button9"), m_ui->Button9},
        {QStringLiteral("Panel1"), m_ui->Panel1},
        {QStringLiteral("Panel13"), m_ui->Panel13},
        {QStringLiteral("Panel15"), m_ui->Panel15},
        {QStringLiteral("Panel16"), m_ui->Panel16},
        {QStringLiteral("Panel38"), m_ui->Panel38},
        {QStringLiteral("Panel8"), m_ui->Panel8},
    };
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
