// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's connection: the settings panel ("مشخصات") with its seven
// boxes and the hidden-settings access code that opens them, and whether the start-up
// opened the sessions with the service, and if not, why. Every step that needs the
// sessions asks here first, so that a person is told the cause rather than meeting a
// button that does nothing.
#include "insurers/health_insurance_settings.h"

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;
namespace Ui {
class TForm131;
}

namespace tarvan::insurers {

class HealthConnectionPart : public QObject
{
    Q_OBJECT
public:
    // `startUp` runs the window's start-up again once the settings it lacked are filled.
    HealthConnectionPart(QWidget *window, Ui::TForm131 *ui, std::function<void()> startUp);

    void loadSettingsBoxes();              // the seven boxes from the settings row
    HealthConnectionSettings shownSettings() const; // the seven boxes as they stand

    // The start-up's outcome: the sessions are open, or the start-up stopped for `why`.
    void setConnected();
    void setStopped(const QString &why);
    bool connected() const { return m_why.isEmpty(); }
    // Says why the sessions are not open and returns true when they are not; a step that
    // needs them then stops.
    bool refuseUnconnected() const;

    void showPanel();  // "مشخصات"
    void closePanel(); // "بازگشت": the start-up again when it stopped for settings now filled

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void accessCodeChanged();
    void accessCodeEntered();
    void boxLeft(QLineEdit *box);

    Ui::TForm131 *m_ui;
    std::function<void()> m_startUp;
    QList<QLineEdit *> m_boxes;
    QString m_why;
    bool m_stoppedForSettings = false;
};

} // namespace tarvan::insurers
