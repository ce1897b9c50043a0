// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eligibility panel of the dispensing window: a personnel number's family from the
// insured-population register, its service data, and the take-over of a member into the
// prescription header.
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <optional>

class QStandardItemModel;
class TForm29;
namespace tarvan::dispensing {
struct DispensingPages;
}

namespace tarvan::dispensing {

class EligibilityPart : public QObject
{
    Q_OBJECT

public:
    explicit EligibilityPart(TForm29 *window);

    std::optional<QSqlRecord> currentMember() const;

    void MaskEdit18DblClick();
    void Edit269KeyPress(int key);
    void lookUp();
    void DBGrid13Enter();
    // Double click or Enter in the family grid.
    void takeCurrentMember();
    void Edit48Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentMemberChanged();
    void makeFirstCurrent();
    void takeMember();

    TForm29 *m_window;
    tarvan::dispensing::DispensingPages *m_pages;
    QStandardItemModel *m_model;
    QList<QSqlRecord> m_family;
    bool m_loading = false;
};

void installEligibilityPart(TForm29 *window);

} // namespace tarvan::dispensing
