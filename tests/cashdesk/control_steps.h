// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls found by name and keys sent where a person's keys would go, and the user the
// finance window tests sign in.
#include "shell/session.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace tarvan::test {

template <typename W = QWidget>
W *child(QWidget *window, const char *name)
{
    W *w = window->findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key sent where a person's key would go: to the control with the focus.
inline void press(Qt::Key key)
{
    QTest::keyClick(focused(), key);
}

// Steps the focused list down to the item, as a person does with the arrow key.
inline bool turnFocusedTo(const QString &item)
{
    auto *box = qobject_cast<QComboBox *>(focused());
    if (!box)
        return false;
    for (int i = 0; i < 60 && box->currentText() != item; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    return box->currentText() == item;
}

// The user "F N" (row key "1", user name "fn", job code "1") signed in at the pharmacy
// "داروخانه", on today's date.
inline void signInAtPharmacy()
{
    Session::instance().signIn(QStringLiteral("1"), QStringLiteral("F"), QStringLiteral("N"), QStringLiteral("fn"),
                               QStringLiteral("1"));
    Session::instance().setPharmacyName(QStringLiteral(u"داروخانه"));
    Session::instance().refreshDate();
}

} // namespace tarvan::test
