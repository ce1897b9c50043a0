// SPDX-License-Identifier: GPL-3.0-or-later
#include "handed_over_sale_steps.h"

#include "insurers/coverage_decision.h"
#include "screen_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace tarvan::test {

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        settle(100);
    }
    return true;
}

bool clickGridRow(QAbstractItemView *grid, int row)
{
    auto *table = qobject_cast<QTableView *>(grid);
    if (!table || row >= grid->model()->rowCount())
        return false;
    int column = 0;
    while (column < grid->model()->columnCount() && table->isColumnHidden(column))
        ++column;
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    settle();
    clickAt(grid->viewport(), grid->visualRect(index).center());
    settle(200);
    return grid->currentIndex().row() == row;
}

void doctorLinesAndSave(ProgramRun &run, QWidget *dispensing, const QString &doctorName, const QString &unmatchedName,
                        FirstRowBy by, FirstRowQuestion question)
{
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("MaskEdit20"))));
    QVERIFY(pressKey(Qt::Key_Return));
    settle(800);
    run.check(told(run).isEmpty(), QStringLiteral("an unknown council number is refused rather than offered as a new doctor"));
    run.step(QStringLiteral("doctor"));
    // A doctor the pharmacy has not met: the row for the handed council number starts empty;
    // the prescriber's name, Enter opens the specialties, Enter takes one and Enter saves.
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("DBEdit45"))));
    for (const char *empty : {"DBEdit45", "DBEdit47", "Edit209", "Edit210"})
        run.check(box(dispensing, empty) && box(dispensing, empty)->text().isEmpty(),
                  QStringLiteral("the new doctor's row comes filled: %1 holds %2")
                      .arg(QLatin1String(empty), box(dispensing, empty) ? box(dispensing, empty)->text() : QString()));
    QVERIFY(typeText(doctorName));
    QVERIFY(pressKey(Qt::Key_Return));
    QWidget *specialties = control(dispensing, QStringLiteral("DBGrid8"));
    QVERIFY(run.check(waitFor([specialties] { return specialties->isVisible() && specialties->hasFocus(); }, 3000),
                      QStringLiteral("Enter in the new doctor's name does not open the specialties")));
    run.step(QStringLiteral("specialties"));
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("Edit209"))));
    run.step(QStringLiteral("specialty-taken"));
    QVERIFY(pressKey(Qt::Key_Return));
    const QStringList saidOnSave = told(run);
    run.check(saidOnSave.size() == 1 && saidOnSave.first().contains(doctorName),
              QStringLiteral("the new doctor's save does not say what it saved: ") + saidOnSave.join(u'|'));
    QVERIFY(run.check(control(dispensing, QStringLiteral("Panel1"))->isEnabled(),
                      QStringLiteral("the item strip stays closed once the new doctor is saved")));
    QString fault;
    QVERIFY(run.check(waitInFrontOnX(dispensing, 3000, &fault), QStringLiteral("after the new doctor's save: ") + fault));
    run.step(QStringLiteral("doctor-saved"));

    // The first drug by its row: its code finds the catalogue's item.
    auto *handed = qobject_cast<QAbstractItemView *>(control(dispensing, QStringLiteral("DBGrid27")));
    if (by == FirstRowBy::Click) {
        QVERIFY(clickGridRow(handed, 0));
        QVERIFY(waitFocus(control(dispensing, QStringLiteral("Edit7"))));
    } else {
        // The list opens on its first row; "انتخاب" takes the item the catalogue holds under
        // the row's generic code, which the list shows.
        QCOMPARE(handed->currentIndex().row(), 0);
        const QString code = handed->model()->index(0, 2).data().toString();
        run.check(code != QStringLiteral("0") && !code.isEmpty(),
                  QStringLiteral("the list shows no catalogue item for the handed generic code: ") + code);
        JOURNEY_REACH(run, control(dispensing, QStringLiteral("Button144")), QStringLiteral("\"انتخاب\" is out of reach"));
        QVERIFY(clickReaches(control(dispensing, QStringLiteral("Button144"))));
        QVERIFY(waitFocus(control(dispensing, QStringLiteral("Edit1"))));
        QCOMPARE(qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("Edit1")))->text(), code);
    }
    settle(500);
    QVERIFY(pressKey(Qt::Key_Return));
    QVERIFY(waitFocus(control(dispensing, QStringLiteral("MaskEdit3"))));
    if (question == FirstRowQuestion::ChargeInsured) {
        // The question is answered here, by the person, not by the journey's answerer (whose
        // Enter would charge the line free).
        run.messages().setAnswering(false);
        const auto answering = qScopeGuard([&run] { run.messages().setAnswering(true); });
        QVERIFY(pressKey(Qt::Key_Return));
        QWidget *asked = topWindow("TForm33");
        QVERIFY(run.check(asked && waitFor([asked] { return asked->isVisible(); }),
                          QStringLiteral("the item's insurance condition asks nothing")));
        // In front as the X server stacks it and the window manager activates it, with the
        // keyboard on "آزادحساب گردد"; the window behind waits, disabled.
        QString fault;
        QVERIFY(run.check(waitInFrontOnX(asked, 3000, &fault), QStringLiteral("the insured-or-free question: ") + fault));
        auto *free = qobject_cast<QPushButton *>(control(asked, QStringLiteral("BitBtn2")));
        auto *insured = qobject_cast<QPushButton *>(control(asked, QStringLiteral("BitBtn1")));
        QVERIFY(run.check(QApplication::focusWidget() == free, QStringLiteral("the question opens off its free button")));
        QVERIFY(!dispensing->isEnabled());
        run.step(QStringLiteral("insured-or-free"));
        QVERIFY(pressKey(Qt::Key_Tab));
        QVERIFY(run.check(QApplication::focusWidget() == insured, QStringLiteral("Tab does not reach the insured button")));
        QVERIFY(pressKey(Qt::Key_Space));
        QVERIFY(waitFor([asked] { return !asked->isVisible(); }));
        // The dispensing window is back in front, enabled, and takes the keys: the line is
        // registered and the next row can be taken.
        QVERIFY(run.check(waitInFrontOnX(dispensing, 3000, &fault),
                          QStringLiteral("after the insured-or-free question: ") + fault));
        QVERIFY(dispensing->isEnabled());
        QTRY_COMPARE(rows(dispensing, "DBGrid2"), 1);
        QVERIFY(run.check(QApplication::focusWidget() && QApplication::focusWidget()->window() == dispensing,
                          QStringLiteral("the keyboard is not back in the dispensing window")));
    } else {
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QTRY_COMPARE(rows(dispensing, "DBGrid2"), 1);
    run.step(QStringLiteral("first-line"));
    told(run);

    // The second: its row names no item, and says so; the drug is picked by its name.
    // The click shows the message while it is handled: what counts is what the person is told.
    clickGridRow(handed, 1);
    QStringList texts = told(run);
    run.check(texts.size() == 1 && texts.first().contains(unmatchedName),
              QStringLiteral("a row no item matches does not say so: ") + texts.join(u'|'));
    QVERIFY(sellLine(dispensing, unmatchedName, QStringLiteral("1"), 2));
    run.step(QStringLiteral("second-line"));
    // Its item has no generic code the health-services list prices: under a plan priced by
    // that list the line goes non-insured, and the pointer resting on it says why.
    if (dispensing::pricedByServicesList(qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("Edit47")))->text())) {
        auto *lines = qobject_cast<QTableView *>(control(dispensing, QStringLiteral("DBGrid2")));
        const QRect cell = lines->visualRect(lines->model()->index(1, 1));
        QTest::mouseMove(lines->viewport(), cell.center() + QPoint(1, 0));
        QTest::mouseMove(lines->viewport(), cell.center());
        run.check(waitFor([] { return QToolTip::isVisible(); }, 3000)
                      && QToolTip::text() == dispensing::coverage_texts::NotOnServicesList,
                  QStringLiteral("the line the list does not price does not say why it is not insured: ") + QToolTip::text());
        run.step(QStringLiteral("second-line-why"));
        QToolTip::hideText();
    }

    // F1 saves the sale: the window empties for the next one and shows the saved number.
    auto *number = qobject_cast<QLineEdit *>(control(dispensing, QStringLiteral("Edit18")));
    QVERIFY(pressKey(Qt::Key_F1));
    run.check(waitFor([&] { return number->text() == QStringLiteral("1"); }),
              QStringLiteral("the sale is not saved: ") + told(run).join(u'|'));
    texts = told(run);
    run.check(texts.isEmpty(), QStringLiteral("the save says more than it saved: ") + texts.join(u'|'));
    run.step(QStringLiteral("saved"));
}

} // namespace tarvan::test
