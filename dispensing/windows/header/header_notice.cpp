// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/header_notice.h"
#include "ui_header_notice.h"

#include "dispensing/doctors.h"
#include "shell/windows/window_registry.h"

#include <QCloseEvent>
#include <QPushButton>
#include <utility>

namespace tarvan::dispensing {

HeaderNotice::HeaderNotice(const QStringList &lines, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::HeaderNotice>())
{
    Q_ASSERT(!lines.isEmpty() && lines.size() <= 2);
    m_ui->setupUi(this);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(windows::noticeTitle());
    setPalette(QPalette(QColor(0xC7, 0xD3, 0xD3)));
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    setFont(f);
    m_ui->Label1->setText(lines.value(0));
    m_ui->Label2->setText(lines.value(1));
    m_ui->Label2->setVisible(lines.size() > 1);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &HeaderNotice::BitBtn1Click);
}

HeaderNotice::~HeaderNotice() = default;

QPushButton *HeaderNotice::button() const
{
    return m_ui->BitBtn1;
}

QStringList HeaderNotice::lines() const
{
    QStringList texts{m_ui->Label1->text()};
    if (!m_ui->Label2->isHidden())
        texts << m_ui->Label2->text();
    return texts;
}

void HeaderNotice::showOver(QWidget *caller, bool disableCaller, std::function<void()> afterClose)
{
    m_caller = caller;
    m_afterClose = std::move(afterClose);
    m_opening.open(this, caller, m_ui->BitBtn1, disableCaller, m_ui->BitBtn1);
}

void HeaderNotice::BitBtn1Click()
{
    close();
}

void HeaderNotice::closeEvent(QCloseEvent *event)
{
    // Closing by any means gives the caller back.
    QWidget::closeEvent(event);
    auto after = std::exchange(m_afterClose, {});
    m_opening.close();
    // The follow-up belongs to the caller: it runs only while the caller is still there.
    if (std::exchange(m_caller, nullptr) && after)
        after();
}

TForm77::TForm77(QWidget *parent)
    : HeaderNotice({doctor_texts::RepeatedCouncilNumber, doctor_texts::CannotSaveAgain}, parent)
{
    setObjectName(QStringLiteral("TForm77"));
}

TForm77 *Form77()
{
    return windows::single<TForm77>();
}

} // namespace tarvan::dispensing
