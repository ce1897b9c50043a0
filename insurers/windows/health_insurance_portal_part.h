// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-insurance window's panel for the social-security provider portal (F7): the
// mobile number and prescription kind, "F1 انتقال به سايت تامين اجتماعي", which checks the
// boxes, opens the portal window with the prescription and compares what it typed with the
// lines, and "F9 بازگشت".
#include "insurers/prescription_portal.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;
namespace Ui {
class TForm131;
class HealthInsurancePortal;
}

namespace tarvan::insurers {

class DispensingSide;
class HealthLinesPart;

// What opens the portal window: the base address, user, password and record. Tests put a
// browserless stand-in in its place; nullptr puts the portal window back.
using PortalOpener = std::function<void(const QString &base, const QString &user, const QString &password,
                                        portal::TPrescriptionInfo &info)>;
void setPortalOpener(PortalOpener opener);

class HealthPortalPart : public QObject
{
    Q_OBJECT
public:
    HealthPortalPart(QWidget *window, Ui::TForm131 *ui, HealthLinesPart *lines, QList<qint64> &portalRows,
                     std::function<QString()> operatorKey, std::function<DispensingSide *()> side);
    ~HealthPortalPart() override;

    bool shown() const;
    void F7Key();             // the panel shown while the window holds this operator's lines
    void Panel2ButtonClick(); // "F1 انتقال به سايت تامين اجتماعي"
    void PortalBackClick();   // "F9 بازگشت"
    // F1 and F9 while the panel shows press its two buttons; false for any other key.
    bool portalKey(int key);
    // The record of the last hand-off.
    const portal::TPrescriptionInfo &record() const { return m_info; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool writeCount(qint64 key, const char *column, const QString &typed);
    void lockColumns(bool locked);

    QWidget *m_window;
    Ui::TForm131 *m_ui;
    std::unique_ptr<Ui::HealthInsurancePortal> m_portal;
    HealthLinesPart *m_lines;
    QList<qint64> &m_portalRows;
    std::function<QString()> m_operatorKey;
    std::function<DispensingSide *()> m_side;
    portal::TPrescriptionInfo m_info;
};

} // namespace tarvan::insurers
