// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On the dispensing window, the "قبل" and "بعد" buttons of the browser page step through
// today's prescriptions in edit mode.
#include <QObject>
#include <QString>

class BrowserPage;
class TForm29;

namespace tarvan::dispensing {

// The stepping state and the buttons of the dispensing page that walk through today's
// prescriptions, each loaded for editing.
class BrowserTools : public QObject
{
    Q_OBJECT
public:
    explicit BrowserTools(TForm29 *window);

    QString stepping() const { return m_stepping; }

signals:
    // Before the previous or next prescription is loaded, the one in hand is left.
    void savedPrescriptionToLeave();

private:
    void previous();
    void next();

    TForm29 *m_window;
    BrowserPage *m_page;
    QString m_stepping = QStringLiteral("0");
};

// The stepping buttons and the page's F6 and F11 on the dispensing window.
void installBrowserTools(TForm29 *window);

// "0" while not stepping through today's prescriptions, "1" while stepping.
QString steppingState(const TForm29 *window);

} // namespace tarvan::dispensing
