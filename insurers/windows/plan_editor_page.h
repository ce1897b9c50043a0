// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan editor page of the dispensing window: registers, edits, marks and deletes the
// insurer plans, and leads to the technical-fee page once the management code is typed.
#include <QFrame>
#include <QList>
#include <functional>
#include <memory>

#include "insurers/plan_editor.h"

class QStandardItemModel;

namespace Ui {
class PlanEditorPage;
}

namespace tarvan::insurers {

class FeeSettingsPage;

class PlanEditorPage : public QFrame
{
    Q_OBJECT

public:
    explicit PlanEditorPage(QWidget *parent = nullptr);
    ~PlanEditorPage() override;

    Ui::PlanEditorPage *ui() const { return m_ui.get(); }
    // "بازگشت", where the focus goes back once a question about the page is answered.
    QWidget *backButton() const;
    // The technical-fee page that "حق فني" opens; its closing locks this page again.
    void setFeePage(FeeSettingsPage *page);
    // The question asked before the current plan is deleted, handed over by the window that
    // holds the page; it calls planDeleted() once the plan row is gone. Without one, "حذف"
    // deletes nothing.
    using DeleteQuestion = std::function<void(PlanEditorPage *page, const QString &planCode,
                                              const QList<QWidget *> &disabledAfter, QWidget *backButton)>;
    void setDeleteQuestion(DeleteQuestion question);

    // The header's "#": reloads the list, shows the page with empty boxes and puts the
    // cursor in the name box.
    void open();
    // The plan of the grid's current row, if any.
    std::optional<PlanRow> currentPlan() const;
    bool gridEditing() const { return m_gridEditRow != 0; }

public slots:
    void Button24Click(); // register
    void Button27Click(); // back
    void Button28Click(); // delete
    void Button25Click(); // technical fee
    void Button51Click(); // edit
    void Button52Click(); // save the edit
    void MaskEdit4Exit();
    void Edit53Enter();
    void feePageClosed();
    void planDeleted();

signals:
    // The page was left with "بازگشت".
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload(qint64 keepRow = -1);
    void blankBoxes();
    void setLocked(bool locked);
    void gridEscape();
    void gridEnter();
    PlanRow rowFromGrid(int row) const;

    std::unique_ptr<Ui::PlanEditorPage> m_ui;
    QStandardItemModel *m_model = nullptr;
    FeeSettingsPage *m_feePage = nullptr;
    DeleteQuestion m_deleteQuestion;
    qint64 m_gridEditRow = 0;
    qint64 m_editRow = 0;
};

} // namespace tarvan::insurers
