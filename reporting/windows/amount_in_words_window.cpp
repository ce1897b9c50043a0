// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/amount_in_words_window.h"
#include "reporting/amount_in_words.h"
#include "shell/windows/window_registry.h"
#include "ui_amount_in_words_window.h"

TForm68::TForm68(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm68>())
{
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral(u"مبلغ به حروف"));
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm68::Button1Click);
}

TForm68::~TForm68() = default;

void TForm68::Button1Click()
{
    // A text that is not an amount leaves the words empty rather than stopping the caller.
    m_ui->Edit10->setText(tarvan::reporting::amountInWords(m_ui->MaskEdit1->text()).value_or(QString()));
}

QString TForm68::wordsFor(const QString &amount)
{
    if (amount.isEmpty())
        return {};
    m_ui->MaskEdit1->setText(amount);
    m_ui->Button1->click();
    return m_ui->Edit10->text();
}

TForm68 *Form68()
{
    return tarvan::windows::single<TForm68>();
}
