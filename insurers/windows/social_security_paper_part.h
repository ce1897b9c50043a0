// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper prescription of the social-security window: "F5 نسخه کاغذي", the usage fields
// of the lines with their pick lists and boxes, and the accessories panel.
#include "insurers/social_security_paper.h"

#include <QObject>

class QLineEdit;
class QTableView;
class QStandardItemModel;
class TForm148;
namespace Ui {
class TForm148;
}

namespace tarvan::insurers {

class SocialPaperPart : public QObject
{
    Q_OBJECT
public:
    explicit SocialPaperPart(TForm148 *window);

    void Button24Click(); // F5: the paper registration
    void Button30Click(); // F12: the times list
    void Button31Click(); // F11: the instructions list
    void Button32Click(); // the shapes list
    void Button62Click(); // "ثبت کالا"
    // The current line's usage fields into their boxes.
    void showLine();

    QTableView *DBGrid5; // shapes
    QTableView *DBGrid6; // instructions (FORM1)
    QTableView *DBGrid7; // times a day (DOZ1)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *makeList(int left);
    void openList(QTableView *list, PickList which);
    void take(QTableView *list);
    // Writes a usage box into the current line; false when nothing could be written.
    bool saveBox(QLineEdit *box);
    // Reads the lines again with `row` current (the last line when beyond).
    void reloadAt(int row);
    int currentRow() const;

    TForm148 *m_window;
    Ui::TForm148 *m_ui;
    QList<PickEntry> m_entries;
    QStandardItemModel *m_listModel;
};

} // namespace tarvan::insurers
