// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/sale_type_delete_dialog.h"
#include "ui_dispensing_window.h"
#include "insurers/windows/plan_editor_page.h"

#include "db/database.h"
#include "dispensing/sale_type.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/strip_texts.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace T = tarvan::dispensing::strip_texts;

TForm30::TForm30(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(tarvan::windows::noticeTitle());
    setFont(QFont(QStringLiteral("Tahoma")));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC7, 0xD3, 0xD3));
    setPalette(p);
    setAutoFillBackground(true);
    resize(216, 108);

    Label1 = new QLabel(T::confirmDelete(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BitBtn2 = new QPushButton(T::yes(), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(T::no(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    connect(BitBtn2, &QPushButton::clicked, this, &TForm30::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm30::BitBtn1Click);
}

void TForm30::askToDelete(const QString &planCode, QWidget *caller, const QList<QWidget *> &disabledAfter,
                          QWidget *backButton)
{
    m_planCode = planCode;
    m_caller = caller ? caller : static_cast<QWidget *>(Form29());
    m_disabledAfter.clear();
    for (QWidget *button : disabledAfter)
        m_disabledAfter << button;
    m_backButton = backButton ? backButton : (caller ? nullptr : static_cast<QWidget *>(Form29()->ui()->Panel22->backButton()));
    // "خير" is the default: Enter keeps the plan.
    m_opening.open(this, m_caller, BitBtn1, true, BitBtn1);
}

void TForm30::BitBtn2Click()
{
    tarvan::dispensing::PlanDeletion result;
    try {
        result = tarvan::dispensing::deleteSalePlan(m_planCode);
    } catch (const tarvan::db::DbError &e) {
        tarvan::Messages::tell(e.persianMessage(), tarvan::Messages::Icon::Error);
        return;
    }
    switch (result.outcome) {
    case tarvan::dispensing::PlanDeletion::Outcome::NotANumber:
        // The question stays; "خير" goes back to the editor.
        tarvan::Messages::tell(result.message, tarvan::Messages::Icon::Error);
        return;
    case tarvan::dispensing::PlanDeletion::Outcome::Kept:
        if (!result.message.isEmpty())
            tarvan::Messages::tell(result.message, tarvan::Messages::Icon::Warning);
        break;
    case tarvan::dispensing::PlanDeletion::Outcome::Deleted:
        emit planDeleted();
        break;
    }
    backToEditor();
}

void TForm30::BitBtn1Click()
{
    backToEditor();
}

void TForm30::backToEditor()
{
    m_opening.close();
    if (m_caller) {
        for (QWidget *button : std::as_const(m_disabledAfter))
            if (button)
                button->setEnabled(false);
        if (m_backButton)
            m_backButton->setFocus(Qt::OtherFocusReason);
    }
}

// Only the two buttons end the question.
void TForm30::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void TForm30::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

TForm30 *Form30()
{
    return tarvan::windows::single<TForm30>();
}
