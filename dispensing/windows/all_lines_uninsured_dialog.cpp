// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/all_lines_uninsured_dialog.h"
#include "db/sale_type_names.h"
#include "dispensing/windows/dispensing_window.h"
#include "ui_dispensing_window.h"

#include "dispensing/windows/window_helpers.h"
#include "shell/windows/window_registry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString AllNonInsured = QStringLiteral(u"تمام داروهاي ثبت شده غيربيمه اي ميباشند امكان ثبت آنها  در ليست بيمه نمي باشد. ");
const QString RegisterThemIn = QStringLiteral(u"آنها را در قسمت                        ثبت نماييد.");
const QString Continue = QStringLiteral(u"ادامه");
// The quick-switch code of the free-prescription plan.
const QString FreePlanCode = QStringLiteral("2");
} // namespace

TForm85::TForm85(QWidget *parent)
    : SaveNoticeWindow(parent)
{
    setObjectName(QStringLiteral("TForm85"));
    resize(535, 205);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    auto *grid = new QGridLayout(this);
    Label1 = new QLabel(AllNonInsured, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label2 = new QLabel(RegisterThemIn, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(tarvan::saletypes::freePrescription(), Label2);
    Label3->setObjectName(QStringLiteral("Label3"));
    BitBtn1 = new QPushButton(Continue, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(BitBtn1, 2, 0, Qt::AlignHCenter);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm85::BitBtn1Click);
}

void TForm85::showFor(TForm29 *dispensing)
{
    openFor(dispensing, BitBtn1);
    // The plan name sits in the blank run of the second line.
    const int gap = Label2->text().indexOf(QStringLiteral("  "));
    const int x = Label2->fontMetrics().horizontalAdvance(Label2->text().left(gap));
    Label3->move(Label2->width() - x - Label3->sizeHint().width() - 8, 0);
    BitBtn1->setFocus();
}

void TForm85::BitBtn1Click()
{
    auto *w = qobject_cast<TForm29 *>(m_caller);
    finish();
    if (!w)
        return;
    Ui::TForm29 *ui = w->ui();
    const QString kept = ui->MaskEdit13->text();
    // Correction mode keeps the lines when the quick switch starts the plan.
    ui->CheckBox19->setChecked(true);
    tarvan::dispensing::FocusWinControl(ui->Edit214);
    ui->Edit214->setText(FreePlanCode);
    tarvan::dispensing::FocusWinControl(ui->MaskEdit18);
    ui->MaskEdit13->setText(kept);
}

TForm85 *Form85()
{
    return tarvan::windows::single<TForm85>();
}
