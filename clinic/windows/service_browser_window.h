// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser of saved service prescriptions, opened from the counter on its patient: the
// searches, the lines and totals of the current prescription, its deletion after the
// question of TForm101, the dental X-ray pictures and the report panel.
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

namespace tarvan::clinic {
struct BrowserFilter;
struct PictureScheme;
}

class TForm100 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm100(QWidget *parent = nullptr);
    ~TForm100() override;

    Ui::TForm100 *ui() const { return m_ui.get(); }

    // The counter's search button: its work group, booklet and patient's names into the
    // filter boxes, the insurer box emptied, the browser shown.
    void openFromCounter(const QString &group, const QString &booklet, const QString &firstName,
                         const QString &familyName);
    // The current prescription header, if any.
    std::optional<QSqlRecord> currentHeader() const;

    // Handlers named as the controls they belong to.
    void Button1Click();  // leave
    void Button2Click();  // delete the current prescription
    void Button3Click();  // report panel
    void Button4Click();  // picture panel
    void Button5Click();  // period report
    void Button6Click();  // visit report
    void Button7Click();  // hide the report panel
    void Button14Click(); // hide the picture panel
    void Button15Click(); // take in the intake picture, show the slots
    void search();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void installKeys();
    void showLines();
    void showTooth();
    void showTotals();
    bool pictureScheme(tarvan::clinic::PictureScheme &scheme) const;
    void loadSlots();
    void deleteSlot(int slot);
    void clearPictures();
    void report(bool visit);
    tarvan::clinic::BrowserFilter filter() const;

    std::unique_ptr<Ui::TForm100> m_ui;
    QStandardItemModel *m_headerModel;
    QStandardItemModel *m_lineModel;
    QList<QSqlRecord> m_headers;
    QList<QSqlRecord> m_lines;
    QList<QLabel *> m_slots;
};

// The question before a prescription is deleted: Enter and Esc both answer "خير".
class TForm101 : public DeleteQuestion
{
public:
    using DeleteQuestion::DeleteQuestion;
};

// The single browser and question, made on first use.
TForm100 *Form100();
TForm101 *Form101();
