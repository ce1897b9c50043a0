// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The insurer claims page of the dispensing window: the plan, the claim period, the name
// marks and switches, and the buttons of the claim outputs. Tasks built apart reach its
// controls through ui() and connect to its buttons themselves.
#include "insurers/claim_selection.h"

#include <QFrame>
#include <functional>
#include <memory>

namespace Ui {
class ClaimsPage;
}

class QComboBox;
class QStandardItemModel;
class TForm29;

class ClaimsPage : public QFrame
{
    Q_OBJECT

public:
    explicit ClaimsPage(QWidget *parent = nullptr);
    ~ClaimsPage() override;

    Ui::ClaimsPage *ui() const { return m_ui.get(); }

    // The page's part of the opening: the pharmacy name, the plan list back on the plan of
    // the last visit.
    void open(const QString &pharmacyName);

    // The plan list (its button): every plan a claim may be made for, the grid focused.
    void openPlanList();

    // The inputs every claim output needs. False, with the focus on the first empty one,
    // when one is missing.
    bool checkRequiredInputs();

    // The chosen plan as the plan boxes show it, its shares and payer included.
    tarvan::insurers::ClaimPlan plan() const { return m_plan; }

    // The selection of the claim file, the insurer list and the control window, from the
    // page's period, plan, switches and mark.
    tarvan::insurers::ClaimSelection selection() const;

    // The outputs untick the three name marks when done.
    void clearMarks();

signals:
    // The return button: the page is to be hidden.
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Esc leaves the page, as its return button does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void leave();
    void fillYears();
    void choosePlan(int row);
    void closePlanGrid(bool toPeriod);
    void periodBoxLeft(QComboBox *box);
    void markClicked(int index, bool checked);

    std::unique_ptr<Ui::ClaimsPage> m_ui;
    QStandardItemModel *m_planModel = nullptr;
    QList<tarvan::insurers::ClaimPlan> m_plans;
    tarvan::insurers::ClaimPlan m_plan;
    QList<QComboBox *> m_periodBoxes;
};

namespace tarvan::dispensing {

// The claims page placed on the window by installClaimsPage, nullptr before.
ClaimsPage *claimsPage(const TForm29 *window);

void installClaimsPage(TForm29 *window);

// Asks where the claim file goes, proposing its name; empty when the user gave up. A save
// dialog by default; tests install a chooser that answers with a path of their own.
using ClaimFileChooser = std::function<QString(QWidget *parent, const QString &proposedName)>;
void setClaimFileChooser(ClaimFileChooser chooser);

} // namespace tarvan::dispensing
