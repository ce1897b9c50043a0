// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the hospital window tests share: a database and a signed-in hospital dispenser, the
// window opened from the main window as a person opens it, its controls by name, and keys
// sent to whatever has the focus.
#include "db_fixture.h"
#include "hospital/windows/hospital_window.h"
#include "screen_driver.h"
#include "window_steps.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "app/windows/openers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <memory>

namespace tarvan::test {

class HospitalWindowDriver : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<DbFixture> m_db;
    QStringList m_told;

    template <typename W = QWidget>
    W *control(const char *name) { return Form38()->findChild<W *>(QLatin1String(name)); }
    QString text(const char *name) { return control<QLineEdit>(name)->text(); }
    bool shown(const char *name) { return !control(name)->isHidden(); }
    QWidget *focus() { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QVERIFY(pressKey(key, modifiers));
        settle();
    }
    void type(const QString &t) { QVERIFY(typeText(t)); }
    // The lines of the ward sheet's grid.
    int lines() { return control<QAbstractItemView>("DBGrid2")->model()->rowCount(); }
    // The sheets the browser lists.
    int listed() { return control<QAbstractItemView>("DBGrid3")->model()->rowCount(); }
    // Clicks the browser's row of the sheet numbered `shomar`.
    void clickRow(const QString &shomar)
    {
        auto *grid = control<QAbstractItemView>("DBGrid3");
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, 0).data().toString() == shomar) {
                const QRect cell = grid->visualRect(grid->model()->index(r, 3));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                settle();
                return;
            }
        QFAIL("row not listed");
    }

    // A fresh SQLite database, messages kept in m_told, the session's clock fixed on a day of
    // 1403/12 and the dispenser Karimi Sara (job code "8") signed in.
    void startSession(QTime clock)
    {
        m_db = std::make_unique<DbFixture>(Engine::SQLite);
        recordMessages(m_told);
        fixNow(QDateTime(QDate(2025, 2, 28), clock));
        Session::instance().signIn(QStringLiteral("5"), QStringLiteral("Karimi"), QStringLiteral("Sara"),
                                   QStringLiteral("sara"), QStringLiteral("8"));
        windows::installOpeners();
    }
    // The hospital window opened over the main window and active.
    void showHospitalWindow()
    {
        m_told.clear();
        Form1()->show();
        Form1()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1()));
        Form38()->openFromMain();
        QVERIFY(QTest::qWaitForWindowExposed(Form38()));
        Form38()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form38()));
    }
};

} // namespace tarvan::test
