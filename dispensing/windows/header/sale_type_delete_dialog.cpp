// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/sale_type_delete_dialog.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_sale_type_delete_dialog.h"
#include "insurers/windows/plan_editor_page.h"

#include "db/database.h"
#include "dispensing/sale_type.h"
#include "dispensing/windows/dispensing_window.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

TForm30::TForm30(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::TForm30>())
{
    m_ui->setupUi(this);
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

    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TForm30::BitBtn2Click);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm30::BitBtn1Click);
}

TForm30::~TForm30() = default;

void TForm30::askToDelete(const QString &planCode, QWidget *caller, const QList<QWidget *> &disabledAfter,
                          QWidget *backButton)
{
    m_planCode = planCode;
    m_caller = caller ? caller : static_cast<QWidget *>(Form29());
    m_disabledAfter.clear();
    for (QWidget *button : disabledAfter)
        m_disabledAfter << button;
    m_backButton = backButton ? backButton : (caller ? nullptr : static_cast<QWidget *>(Form29()->pages()->Panel22->backButton()));
    // "خير" is the default: Enter keeps the plan.
    m_opening.open(this, m_caller, m_ui->BitBtn1, true, m_ui->BitBtn1);
}

void TForm30::BitBtn2Click()
{
    tarvan::dispensing::PlanDeletion result;
    if (!tarvan::tellingErrors([&] { result = tarvan::dispensing::deleteSalePlan(m_planCode); }))
        return;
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

void askBeforePlanDeletion(tarvan::insurers::PlanEditorPage *page)
{
    page->setDeleteQuestion([](tarvan::insurers::PlanEditorPage *editor, const QString &planCode,
                               const QList<QWidget *> &disabledAfter, QWidget *backButton) {
        TForm30 *question = Form30();
        // The question reloads the list once the plan is gone.
        QObject::connect(question, &TForm30::planDeleted, editor, &tarvan::insurers::PlanEditorPage::planDeleted,
                         Qt::UniqueConnection);
        question->askToDelete(planCode, editor->window(), disabledAfter, backButton);
    });
}
