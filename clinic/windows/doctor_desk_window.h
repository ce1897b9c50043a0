// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor's desk: the doctor's day of admissions, taking a patient onto the desk, the
// hand-drawn prescription or test request stored as a picture of the admission, and the
// announcements on the waiting-room monitor. The window gathers and shows; the rules and
// the statements are in the clinic's desk logic. The list of admissions with its searches
// (DeskListPart) and the monitor's buttons (DeskMonitorPart) are parts of their own; the
// window keeps the patient on the desk and the pictures.
#include "clinic/doctor_desk.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace Ui {
class TForm110;
}
class DeskCanvas;
namespace tarvan::clinic {
class DeskListPart;
class DeskMonitorPart;
}

class TForm110 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm110(QWidget *parent = nullptr);
    ~TForm110() override;

    Ui::TForm110 *ui() const { return m_ui.get(); }
    const tarvan::clinic::desk::Desk &desk() const { return m_desk; }
    tarvan::clinic::desk::Doctor doctor() const { return m_doctor; }
    tarvan::clinic::DeskListPart *list() const { return m_list; }
    tarvan::clinic::DeskMonitorPart *monitor() const { return m_monitor; }
    void openFromMain();

    // Handlers named as the controls they belong to.
    void Button11Click(); // take onto the desk
    void Button12Click(); // cancel / let go
    void Button19Click(); // visited
    void Button20Click(); // waiting
    void Button9Click();  // F1 prescription
    void Button10Click(); // F4 test request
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
    void take(bool fromGrid);
    void status(tarvan::clinic::desk::Desk::Status button);
    void registerDrawing(tarvan::clinic::desk::PictureKind kind);
    void afterPicture();
    void showThumbnails();
    // The current row's picture of the slot; a picture that cannot be read is told.
    std::optional<QImage> slotPicture(QChar letter) const;
    void setDeskColours(std::optional<bool> penPanelOnDesk);
    QByteArray canvasJpeg() const;
    tarvan::clinic::PictureScheme pictureSlots() const;
    static QString testFolder();
    DeskCanvas *canvasView() const;

    std::unique_ptr<Ui::TForm110> m_ui;
    tarvan::clinic::desk::Desk m_desk;
    tarvan::clinic::desk::Doctor m_doctor;
    tarvan::clinic::DeskListPart *m_list;
    tarvan::clinic::DeskMonitorPart *m_monitor;
};

// The single desk window, made on first use.
TForm110 *Form110();
