// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header_notice.h"

#include "dispensing/doctors.h"
#include "shell/windows/window_registry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace tarvan::dispensing {

namespace {
const QString ContinueText = QStringLiteral(u"ادامه");
} // namespace

HeaderNotice::HeaderNotice(const QStringList &lines, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(windows::noticeTitle());
    setPalette(QPalette(QColor(0xC7, 0xD3, 0xD3)));
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    setFont(f);
    auto *layout = new QVBoxLayout(this);
    int i = 1;
    for (const QString &line : lines) {
        auto *label = new QLabel(line, this);
        label->setObjectName(QStringLiteral("Label%1").arg(i++));
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        m_labels << label;
    }
    m_button = new QPushButton(ContinueText, this);
    m_button->setObjectName(QStringLiteral("BitBtn1"));
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    connect(m_button, &QPushButton::clicked, this, &HeaderNotice::BitBtn1Click);
}

QStringList HeaderNotice::lines() const
{
    QStringList texts;
    for (const QLabel *label : m_labels)
        texts << label->text();
    return texts;
}

void HeaderNotice::showOver(QWidget *caller, bool disableCaller, std::function<void()> afterClose)
{
    m_caller = caller;
    m_afterClose = std::move(afterClose);
    m_opening.open(this, caller, m_button, disableCaller, m_button);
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
