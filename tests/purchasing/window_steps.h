// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys and clicks a person uses in the purchase and return windows, for window tests.
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tarvan::test::steps {

inline QLineEdit *box(QWidget *window, const char *name)
{
    auto *w = window->findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no box %s", name);
    return w;
}

inline void key(QWidget *window, int k)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == window ? target : window, Qt::Key(k));
}

inline void type(QWidget *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : window, QString(c));
}

// The header typed through its keys, then the item found by its trade name.
inline void startDocument(DocumentWindow *w, bool purchase)
{
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->openFromMain();
    type(w, QStringLiteral("F-1"));
    key(w, Qt::Key_Return);
    if (!purchase) {
        type(w, QStringLiteral("1403/01/05"));
        key(w, Qt::Key_Return);
    }
    key(w, Qt::Key_Return);
    QTest::mouseClick(box(w, "Edit9"), Qt::LeftButton);
    type(w, QStringLiteral("Supplier X"));
    key(w, Qt::Key_Return);
}

// The row typed up to its location box, which then has the focus.
inline void typeRowToLocation(DocumentWindow *w, const char *search, const char *quantity, const char *unit)
{
    QTest::mouseClick(box(w, "Edit2"), Qt::LeftButton);
    box(w, "Edit2")->selectAll();
    type(w, QString::fromLatin1(search));
    QTRY_COMPARE(w->lookupPart()->itemModel()->rowCount(), 1);
    key(w, Qt::Key_Return); // to the quantity
    QCOMPARE(QApplication::focusWidget(), box(w, "MaskEdit2"));
    type(w, QString::fromLatin1(quantity));
    key(w, Qt::Key_Return);
    if (w->family() == tarvan::purchasing::Family::Return) {
        // Without a unit price the return goes on to the row total; the price is clicked.
        QCOMPARE(QApplication::focusWidget(), box(w, "Edit19"));
        QTest::mouseClick(box(w, "MaskEdit3"), Qt::LeftButton);
    }
    QCOMPARE(QApplication::focusWidget(), box(w, "MaskEdit3"));
    type(w, QString::fromLatin1(unit));
    key(w, Qt::Key_Return);
    if (w->family() == tarvan::purchasing::Family::Purchase) {
        QCOMPARE(QApplication::focusWidget(), box(w, "MaskEdit4")); // the sale price
        key(w, Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), w->panels().row->ComboBox1());
}

inline void typeRow(DocumentWindow *w, const char *search, const char *quantity, const char *unit)
{
    typeRowToLocation(w, search, quantity, unit);
    if (w->panels().row->ComboBox1()->currentText().isEmpty())
        key(w, Qt::Key_Down); // the return's location is chosen from its list
    QCOMPARE(w->panels().row->ComboBox1()->currentText(), QStringLiteral("داروخانه"));
    key(w, Qt::Key_Return); // adds the row
}


} // namespace tarvan::test::steps
