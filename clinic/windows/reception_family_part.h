// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look-up panel of the reception window: a family found by personnel number, its members
// in relation colours, the family's service details, the current member's relation name, and
// the copy of the picked member into the admission boxes.
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <optional>

class TForm97;
class QStandardItemModel;
namespace Ui {
class TForm97;
class ReceptionEntryStrip;
}

namespace tarvan::clinic {

class ReceptionFamilyPart : public QObject
{
    Q_OBJECT

public:
    explicit ReceptionFamilyPart(TForm97 *window);

    void Edit1Enter();     // the family look-up
    void DBEdit1Change();  // the relation name of the current member
    void DBGrid1DblClick(); // the member into the admission boxes (Enter does the same)
    // The family grid emptied, as a registered admission leaves it.
    void clearFamily();
    int familySize() const { return int(m_family.size()); }
    // The member of the current row, if any.
    std::optional<QSqlRecord> currentMember() const;

signals:
    // The current member changed, or the family was loaded again.
    void memberChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFamily();
    void currentMemberChanged();

    TForm97 *m_window;
    Ui::TForm97 *m_ui;
    Ui::ReceptionEntryStrip *m_strip;
    QStandardItemModel *m_model;
    QList<QSqlRecord> m_family;
};

} // namespace tarvan::clinic
