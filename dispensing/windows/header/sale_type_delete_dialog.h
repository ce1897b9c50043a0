// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Are you sure you want to delete?" of the sale-type editor: deletes the plan the editor
// shows, unless it is one of the plans the program ships with.
#include "shell/windows/notice_window.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <memory>

class QWidget;

namespace Ui {
class TForm30;
}

class TForm30 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm30(QWidget *parent = nullptr);
    ~TForm30() override;
    Ui::TForm30 *ui() const { return m_ui.get(); }

    // Shows the question for the plan whose code the editor shows (its code box) without
    // waiting for it and disables the calling window (the dispensing window by default)
    // until a button is pressed. Then the editor's `disabledAfter` buttons stay disabled and
    // its `backButton` (the dispensing window's editor back button by default) takes the focus.
    void askToDelete(const QString &planCode, QWidget *caller = nullptr, const QList<QWidget *> &disabledAfter = {},
                     QWidget *backButton = nullptr);
    QString planCode() const { return m_planCode; }

public slots:
    void BitBtn2Click();
    void BitBtn1Click();

signals:
    // The plan row is gone; the editor reloads its list.
    void planDeleted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void backToEditor();

    std::unique_ptr<Ui::TForm30> m_ui;

    QString m_planCode;
    QPointer<QWidget> m_caller;
    QList<QPointer<QWidget>> m_disabledAfter;
    QPointer<QWidget> m_backButton;
    tarvan::windows::NoticeOpening m_opening;
};

TForm30 *Form30();

namespace tarvan::insurers {
class PlanEditorPage;
}
// Makes this question the one the plan editor page asks before it deletes a plan.
void askBeforePlanDeletion(tarvan::insurers::PlanEditorPage *page);
