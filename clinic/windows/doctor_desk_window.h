// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor's desk: the doctor's day of admissions, taking a patient onto the desk, the
// hand-drawn prescription or test request stored as a picture of the admission, and the
// announcements on the waiting-room monitor. The window gathers and shows; the rules and
// the statements are in the clinic's desk logic.
#include "clinic/doctor_desk.h"

#include <QImage>
#include <QList>
#include <QSqlRecord>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm110;
}
class QStandardItemModel;
class DeskCanvas;

class TForm110 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm110(QWidget *parent = nullptr);
    ~TForm110() override;

    Ui::TForm110 *ui() const { return m_ui.get(); }
    const tarvan::clinic::desk::Desk &desk() const { return m_desk; }
    void openFromMain();

    // Handlers named as the controls they belong to.
    void Button87Click(); // waiting list
    void Button13Click(); // all of the day
    void Button21Click(); // visited
    void Button22Click(); // cancelled
    void Edit275Enter();
    void Edit308Enter();
    void Panel35Enter();
    void Button18Click();
    void Button24Click();
    void Button11Click(); // take onto the desk
    void Button12Click(); // cancel / let go
    void Button19Click(); // visited
    void Button20Click(); // waiting
    void Button9Click();  // F1 prescription
    void Button10Click(); // F4 test request
    void Button23Click(); // examining
    void Button25Click(); // calling
    void Button88Click(); // leave
    void Button8Click();  // new prescription
    void Button14Click(); // edit prescription
    void resave(QChar letter);
    void PencilClick();
    void EraserClick();
    void loadSlot(int thumbnail);
    void testStripButton(int button);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installKeys();
    void refreshDateAndUser();
    tarvan::clinic::desk::Doctor doctor() const { return m_doctor; }
    QString deskDate() const;
    void loadList(tarvan::clinic::desk::DayList list);
    void showRows(std::function<QList<QSqlRecord>()> reader);
    std::optional<QSqlRecord> currentRow() const;
    void take(bool fromGrid);
    void status(tarvan::clinic::desk::Desk::Status button);
    void registerDrawing(tarvan::clinic::desk::PictureKind kind);
    void announce(bool calling);
    void afterPicture();
    void showThumbnails();
    // The current row's picture of the slot; a picture that cannot be read is told.
    std::optional<QImage> slotPicture(QChar letter) const;
    void setDeskColours(std::optional<bool> penPanelOnDesk);
    void setFrames(bool examining, bool calling);
    QByteArray canvasJpeg() const;
    tarvan::clinic::PictureScheme pictureSlots() const;
    static QString testFolder();
    DeskCanvas *canvasView() const;

    std::unique_ptr<Ui::TForm110> m_ui;
    QStandardItemModel *m_model;
    QList<QSqlRecord> m_rows;
    std::function<QList<QSqlRecord>()> m_reload;
    tarvan::clinic::desk::Desk m_desk;
    tarvan::clinic::desk::Doctor m_doctor;
};

// The single desk window, made on first use.
TForm110 *Form110();
