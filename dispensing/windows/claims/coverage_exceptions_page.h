// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coverage exceptions and commitments page of the dispensing window: the registration
// sub-page, where an item is registered as out of coverage or under a commitment for one
// insurer or the group of five, and the review sub-page, where an insurer's list is shown,
// changed and deleted from.
#include <QFrame>
#include <functional>
#include <memory>

#include "insurers/coverage_exceptions.h"

class QLineEdit;
class QStringListModel;
class QTableView;
class TForm29;

namespace Ui {
class CoverageExceptionsPage;
}

namespace tarvan::insurers {

class CoverageExceptionsPage : public QFrame
{
    Q_OBJECT

public:
    explicit CoverageExceptionsPage(QWidget *parent = nullptr);
    ~CoverageExceptionsPage() override;

    Ui::CoverageExceptionsPage *ui() const { return m_ui.get(); }
    CoverageItemList *items() const { return m_items; }
    CoverageExceptionList *list() const { return m_list; }
    // The two sub-pages, which the window's keys follow.
    QWidget *registrationPage() const;
    QWidget *reviewPage() const;

    // The browser's "خارج از تعهدوتعهدات": shows the page.
    void open();

public slots:
    void Button62Click(); // registration sub-page
    void Button59Click(); // review sub-page
    void Button63Click(); // back to the browser
    void Button57Click(); // register as out of coverage
    void Button74Click(); // register as a commitment
    void Button60Click(); // registration back
    void Button65Click(); // insurer picker of the registration
    void Button67Click(); // insurer picker of the review
    void Button75Click(); // out-of-coverage rows only
    void Button76Click(); // commitments only
    void Button85Click(); // sort by item code
    void Button68Click(); // delete
    void Button66Click(); // review back
    void Button158Click(); // delete the whole list

signals:
    // The page was left with its "F9 بازگشت".
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSubPage(QWidget *page);
    void searchItems();
    void registerItem(ExceptionKind kind);
    void blankSearch(bool withTerms);
    QStringList tickedPlans() const;
    bool groupPanelShown() const;
    bool oneInsurer() const;
    void openPicker(QTableView *picker, QLineEdit *shownIn);
    void closePicker(QTableView *picker);
    void loadList(ExceptionFilter filter, bool byItemCode = false, qint64 keepKey = 0);
    void showCurrentTerms();
    void saveTerms();
    void termsBoxEntered();
    void edit384Enter();

    std::unique_ptr<Ui::CoverageExceptionsPage> m_ui;
    CoverageItemList *m_items = nullptr;
    CoverageExceptionList *m_list = nullptr;
    QStringListModel *m_plans = nullptr;
    bool m_termsOpen = false; // a terms box took the focus with a row to change
    bool m_saving = false;
    QString m_extraCondition; // a stored condition outside the offered list, shown as it is
};

// Puts the page into the dispensing window: the browser's button opens it and the window's
// keys and buttons run its handlers.
void installCoverageExceptionsPage(TForm29 *window);

} // namespace tarvan::insurers
