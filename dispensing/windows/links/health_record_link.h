// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dispensing window's side of the health-record hand-off: the boxes and searches the
// health-record window reads and sets, and the work row that window registers for the line
// in hand while the register button has the focus.
#include "insurers/windows/health_record_dispensing_side.h"

#include <QObject>
#include <optional>

class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class HealthRecordLink : public QObject, public insurers::HealthRecordDispensingSide
{
    Q_OBJECT
public:
    explicit HealthRecordLink(TForm29 *window);
    ~HealthRecordLink() override;

    QString operatorKey() const override;
    QString prescriptionDate() const override;
    health::LineBoxes lineBoxes() const override;
    void setLineBoxes(const health::LineBoxes &boxes) override;
    void searchGenericCode(const QString &code) override;
    void searchBrandName(const QString &name) override;
    bool itemSearchHasRow() const override;
    void setInsuredNumber(const QString &number) override;
    void focusQuickCode() override;
    void enterQuickCode(const QString &code) override;

    // The focus entered the register button: after a hand-off the line in hand becomes a
    // work row of the health-record window.
    void registerButtonEntered();
    // The line was stored: its work row stays.
    void lineStored();
    // At the end of the register button's work: after a hand-off a stored line brings the
    // health-record window back.
    void showAgainAfterStoredLine();
    // The focus left the register button: a work row whose line was not stored goes again.
    void registerButtonLeft();

private:
    TForm29 *m_w;
    tarvan::dispensing::DispensingPages *m_pages;
    std::optional<qint64> m_pendingRow;
    bool m_stored = false;
};

} // namespace tarvan::dispensing
