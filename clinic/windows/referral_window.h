// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The referral letters of the clinic reception: opened from the reception's "E" with the
// selected admission, it registers, lists, corrects, deletes and prints letters and keeps
// their three pick lists. The reception stays disabled until "بازگشت".
#include "clinic/admission_fees.h"
#include "clinic/referral_letters.h"
#include "purchasing/windows/delete_question.h"

#include <QList>
#include <QSqlRecord>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm104;
}
class QStandardItem;
class QStandardItemModel;
class QTableView;
class TForm97;

class TForm104 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm104(QWidget *parent = nullptr);
    ~TForm104() override;

    Ui::TForm104 *ui() const { return m_ui.get(); }

    // The reception's "E": shown, the selected admission copied in when the reception lists
    // any, the pick lists reloaded, the reception disabled.
    void openFromReception(TForm97 *reception);
    // Whether the letter list is open (after a registration or a search).
    bool letterListOpen() const { return m_listOpen; }

    void Button1Click();  // "بازگشت"
    void Button2Click();  // the pick lists' editing bars
    void Button3Click();  // search
    void Button4Click();  // the print panel
    void Button6Click();  // register
    void Button7Click();  // delete the selected letter
    void Button8Click();  // print the report
    void Button9Click();  // hide the print panel
    void Button10Click(); // the notes box of the new letter
    void Button11Click(); // correct the selected letter's notes and date
    void Button12Click(); // empty the pick boxes

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pick;
    void loadPicks();
    void showPicks(Pick &pick);
    void pickEdited(Pick &pick, QStandardItem *item);
    void showLetters(const QList<QSqlRecord> &rows);
    void saveCorrection();
    void hideCorrection();
    int currentLetter() const;
    QString reportDate(bool to) const;
    // The stamp of the reception that opened the window: its date, clock and responsible person.
    tarvan::clinic::ChangeStamp receptionStamp() const;

    std::unique_ptr<Ui::TForm104> m_ui;
    QStandardItemModel *m_letterModel;
    QList<QSqlRecord> m_letters;
    bool m_listOpen = false;
    std::unique_ptr<Pick> m_picks[3];
    TForm97 *m_reception = nullptr;
};

// The question before a letter is deleted; "خير" answers Enter and Esc.
class TForm105 : public DeleteQuestion
{
public:
    using DeleteQuestion::DeleteQuestion;
};

TForm104 *Form104();
TForm105 *Form105();
