// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvan {

// The keyboard-layout switch that Persian text boxes ask for on entry and leave on exit.
// Windows call `switchTo` with the layout ids the program has always used; every request is
// recorded (tests read `requestedHistory`) and announced by `layoutRequested`.
//
// Applying it to the desktop: when the setting "workstation/keyboardSwitchCommand" names a
// program, that program is started with the layout group as its only argument ("0" English,
// "1" Persian; the order of an "us,ir" layout list). It is started directly, never through a
// shell. Without the setting the request is only recorded, which is all that Wayland and
// most test machines allow anyway.
//
// Used from the user-interface thread only.
class KeyboardLayout : public QObject
{
    Q_OBJECT
public:
    static inline const QString Persian = QStringLiteral("00000429");
    static inline const QString English = QStringLiteral("00000409");

    static KeyboardLayout &instance();

    // Records and applies the request. An id other than Persian or English changes nothing
    // and returns false.
    bool switchTo(const QString &layoutId);
    // The last accepted request; the program starts in English.
    QString current() const { return m_current; }
    QStringList requestedHistory() const { return m_history; }
    void clearHistory() { m_history.clear(); }

    // The argument given to the switch command for a layout id, empty for an unknown id.
    static QString groupIndexOf(const QString &layoutId);

signals:
    void layoutRequested(const QString &layoutId);

private:
    KeyboardLayout() = default;

    QString m_current = English;
    QStringList m_history;
};

} // namespace tarvan
