// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The head panel of the health-record window and the panels beside it: the copies from the
// identity and coverage results, the gender code, the code lists, the small operations, the
// two clearings, the doctor inquiry, the local archive and the hand-off of the head's plan
// and insured number to the dispensing window.
#include <QObject>

class TForm143;
class QLineEdit;
namespace Ui {
class TForm143;
class HealthRecordHeadPanel;
} // namespace Ui
namespace tarvan::health {
class CodeListModel;
class ArchivedHeadsModel;
class ArchivedLinesModel;
} // namespace tarvan::health

class HealthRecordHeadPart : public QObject
{
    Q_OBJECT
public:
    explicit HealthRecordHeadPart(TForm143 *window);

public slots:
    void Button35Click(); // identity result into the head
    void Button36Click(); // coverage result into the head
    void Edit57Change();
    void applyCodeListRow(); // Enter or a double click in the code list
    void Button61Click();
    void Button54Click();
    void Button56Click();
    void Button59Click();
    void Button51Click(); // Reset
    void Button60Click();
    void Button55Click(); // doctor inquiry
    void Button47Click(); // archive save
    void Button49Click(); // archive review
    void Button50Click();
    void Edit113Change();
    void Button62Click(); // plan and insured number to the dispensing window
    void Button63Click(); // insured number only

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openCodeList(const QString &name);
    void showArchivedLines();
    QList<QLineEdit *> clearedByBoth() const;
    // The archived head's columns with the boxes that hold them (the address apart).
    QList<std::pair<QString, QLineEdit *>> archiveBoxes() const;

    TForm143 *m_window;
    Ui::TForm143 *m_ui;
    Ui::HealthRecordHeadPanel *m_head;
    tarvan::health::CodeListModel *m_codes;
    tarvan::health::ArchivedHeadsModel *m_heads;
    tarvan::health::ArchivedLinesModel *m_lines;
};
