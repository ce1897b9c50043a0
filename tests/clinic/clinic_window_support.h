// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the clinic window tests share: controls found by their names, grid cells, and the
// 1366x768 screen the clinic windows are made for.
#include "screen_driver.h"
#include "test_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace tarvan::test::clinic_windows {

template <typename T = QWidget>
T *ctl(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

inline QString cell(QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

inline bool screenTooSmall()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return size.width() < 1366 || size.height() < 768;
}

inline QString currentFunction()
{
    const char *tag = QTest::currentDataTag();
    return QString::fromLatin1(QTest::currentTestFunction()) + (tag ? QLatin1Char(':') + QString::fromUtf8(tag) : QString());
}

// Clicks the middle of a grid cell; column -1 is the first shown one.
inline bool clickRow(QTableView *grid, int row, bool doubleClick = false, int column = -1)
{
    if (column < 0)
        for (column = 0; grid->isColumnHidden(column);)
            ++column;
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    return clickAt(grid->viewport(), grid->visualRect(index).center(), Qt::LeftButton, doubleClick) != nullptr;
}

} // namespace tarvan::test::clinic_windows

// The clinic windows are made for a 1366x768 screen: on the smaller default screen of the
// offscreen platform a test runs again in a copy of this program on a screen of that size.
#define ON_CLINIC_SCREEN(testClass)                                                                               \
    do {                                                                                                          \
        if (::tarvan::test::clinic_windows::screenTooSmall()) {                                                   \
            QCOMPARE(::tarvan::test::rerunOnScreen(QStringLiteral(testClass),                                     \
                                                   ::tarvan::test::clinic_windows::currentFunction(), 1366, 768), \
                     0);                                                                                          \
            return;                                                                                               \
        }                                                                                                         \
    } while (false)
