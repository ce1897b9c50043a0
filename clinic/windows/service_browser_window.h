// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser of saved service prescriptions: the counter's patient's prescriptions of its
// work group, their lines and totals, the deletion, the dental pictures and the reports.
#include "purchasing/windows/delete_question.h"

#include <QList>
#include <QSqlRecord>
#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class TForm100;
}
class QLabel;
class QStandardItemModel;

// The question asked before a service prescription is deleted; "خير" answers Enter and Esc.
class TForm101 : public DeleteQuestion
{
public:
    using DeleteQuestion::DeleteQuestion;
};

class TForm100 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm100(QWidget *parent = nullptr);
    ~TForm100() override;

    Ui::TForm100 *ui() const { return m_ui.get(); }

    // The counter's search button: its group, booklet, first name and family name, and the
    // operator who may delete.
    void openFromCounter(const QString &group, const QString &booklet, const QString &firstName,
                         const QString &familyName, const QString &operatorName);

    void search();
    void Button1Click();  // leave
    void Button2Click();  // delete
    void Button4Click();  // pictures
    void Button15Click(); // take in and show the pictures
    void removeSlot(int slot);
    void reportRequested(bool visit);
    std::optional<QSqlRecord> currentHeader() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void headerChanged();
    void clearPictures();
    void showStoredPictures();
    QList<QLabel *> slotPictures() const;

    std::unique_ptr<Ui::TForm100> m_ui;
    QStandardItemModel *m_headerModel = nullptr;
    QStandardItemModel *m_lineModel = nullptr;
    QList<QSqlRecord> m_headers;
    QList<QSqlRecord> m_lines;
    QString m_operator;
};

TForm100 *Form100();
TForm101 *Form101();
