// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/saving/all_lines_uninsured_dialog.h"
#include "ui_all_lines_uninsured_dialog.h"
#include "db/sale_type_names.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include "dispensing/windows/window_helpers.h"
#include "shell/windows/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The quick-switch code of the free-prescription plan.
const QString FreePlanCode = QStringLiteral("2");
} // namespace

TForm85::TForm85(QWidget *parent)
    : SaveNoticeWindow(parent), m_ui(std::make_unique<Ui::TForm85>())
{
    m_ui->setupUi(this);
    resize(535, 205);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    m_ui->Label3->setText(tarvan::saletypes::freePrescription());
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm85::BitBtn1Click);
}

TForm85::~TForm85() = default;

void TForm85::showFor(TForm29 *dispensing)
{
    openFor(dispensing, m_ui->BitBtn1);
    // The plan name sits in the blank run of the second line.
    QLabel *line = m_ui->Label2;
    const int gap = line->text().indexOf(QStringLiteral("  "));
    const int x = line->fontMetrics().horizontalAdvance(line->text().left(gap));
    m_ui->Label3->move(line->width() - x - m_ui->Label3->sizeHint().width() - 8, 0);
    m_ui->BitBtn1->setFocus();
}

void TForm85::BitBtn1Click()
{
    auto *w = qobject_cast<TForm29 *>(m_caller);
    finish();
    if (!w)
        return;
    tarvan::dispensing::DispensingPages *ui = w->pages();
    const QString kept = ui->Panel4->MaskEdit13->text();
    // Correction mode keeps the lines when the quick switch starts the plan.
    ui->Panel2->CheckBox19->setChecked(true);
    tarvan::dispensing::FocusWinControl(ui->Panel2->Edit214);
    ui->Panel2->Edit214->setText(FreePlanCode);
    tarvan::dispensing::FocusWinControl(ui->Panel17->MaskEdit18);
    ui->Panel4->MaskEdit13->setText(kept);
}

TForm85 *Form85()
{
    return tarvan::windows::single<TForm85>();
}
