// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/doctor_desk_window.h"

#include "clinic/picture_jpeg.h"
#include "clinic/windows/doctor_desk_canvas.h"
#include "clinic/windows/doctor_desk_list_part.h"
#include "clinic/windows/doctor_desk_monitor_part.h"
#include "clinic/windows/paint_role.h"
#include "db/database.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_doctor_desk_window.h"

#include <QFile>
#include <QLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

using namespace tarvan;
using namespace tarvan::clinic;
using desk::Desk;
using desk::DeskState;

namespace {

const QColor StartColour(128, 255, 128);
const QColor IdleColour(168, 168, 168);
const QColor OnDeskColour(12, 50, 43);

std::optional<QImage> readPicture(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto picture = decodeJpeg(in.read(qint64(MaxPictureSide) * MaxPictureSide));
    if (!picture)
        return std::nullopt;
    return QImage(reinterpret_cast<const uchar *>(picture->samples.constData()), picture->width, picture->height,
                  picture->stride, QImage::Format_RGB888)
        .copy();
}

// The pictures' folder is set; otherwise the user is told which setting is missing.
bool pictureFolderSet(const PictureScheme &scheme)
{
    if (desk::hasPictureFolder(scheme))
        return true;
    Messages::tell(desk::noPictureFolderMessage(), Messages::Icon::Warning);
    return false;
}

int scaled(int design)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->geometry().width() : 800;
    return int(qint64(design) * width / 800);
}

// The height the maximised desk's columns have under its header row: the screen's work area
// less the window's frame, the content's margins and the header.
int columnRoom(const Ui::TForm110 &ui)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int area = screen ? screen->availableGeometry().height() : 600;
    const QMargins margins = ui.contentLayout->contentsMargins();
    return area - windows::FrameAllowance - margins.top() - margins.bottom() - ui.headerLayout->sizeHint().height()
        - qMax(0, ui.contentLayout->spacing());
}

// The height the canvas's column takes besides the canvas: the column's margins and spacing,
// the canvas's frame, the pen strip and the drawing buttons with every row shown (the
// re-save buttons appear once a prescription is edited).
int heightBesideCanvas(const Ui::TForm110 &ui)
{
    const QMargins column = ui.panel2Layout->contentsMargins();
    const QMargins frame = ui.panelimageLayout->contentsMargins();
    const int spacing = qMax(0, ui.panel2Layout->spacing());
    const int rowSpacing = qMax(0, ui.drawButtonsLayout->verticalSpacing());
    const int buttons = ui.drawButtonsLayout->rowCount() * (ui.Button8->sizeHint().height() + rowSpacing);
    return column.top() + column.bottom() + 2 * ui.Panel2->frameWidth() + frame.top() + frame.bottom()
        + 2 * ui.Panelimage->frameWidth() + ui.Panel37->sizeHint().height() + buttons + 3 * spacing;
}

} // namespace

TForm110::TForm110(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm110>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm110"));
    setWindowFlag(Qt::Tool);
    m_list = new DeskListPart(this, m_ui.get());
    m_monitor = new DeskMonitorPart(this, m_ui.get(), m_list);

    // The canvas and the thumbnails grow with the screen like the window's design, but no
    // taller than the screen's height leaves them: the desk's buttons, its back button
    // among them, stay on the screen without scrolling.
    // The test strip under the columns takes its height from them where the settings show it.
    const int room = columnRoom(*m_ui)
        - (testFolder().isEmpty() ? 0 : m_ui->Panel32->sizeHint().height() + qMax(0, m_ui->contentLayout->spacing()));
    const int besideCanvas = heightBesideCanvas(*m_ui);
    const QSize canvas(scaled(304), std::clamp(room - besideCanvas, 1, scaled(337)));
    m_ui->Image->setFixedSize(canvas);
    canvasView()->resetToSize(canvas);
    const int thumbHeight = std::clamp((room - 2 * qMax(0, m_ui->thumbsLayout->spacing())) / 3, 1, scaled(209));
    const QSize thumbSize(int(qint64(thumbHeight) * 153 / 209), thumbHeight);
    for (QLabel *thumb : {m_ui->Image1, m_ui->Image2, m_ui->Image3}) {
        thumb->setFixedSize(thumbSize);
        thumb->installEventFilter(this);
        thumb->setCursor(Qt::PointingHandCursor);
    }
    // The day list takes the height its column leaves rather than a height of its own, so
    // that the column's explanation lines never push the buttons under it off the screen.
    QSizePolicy listPolicy = m_ui->DBGrid11->sizePolicy();
    listPolicy.setVerticalPolicy(QSizePolicy::Ignored);
    m_ui->DBGrid11->setSizePolicy(listPolicy);
    m_ui->DBGrid11->setMinimumHeight(m_ui->DBGrid11->verticalHeader()->defaultSectionSize() * 4);
    m_ui->panel1Layout->setStretchFactor(m_ui->DBGrid11, 1);
    paintRole(m_ui->Panel4, QPalette::Window, Qt::black);
    setDeskColours(std::nullopt);

    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm110::Button11Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm110::Button12Click);
    connect(m_ui->Button19, &QPushButton::clicked, this, &TForm110::Button19Click);
    connect(m_ui->Button20, &QPushButton::clicked, this, &TForm110::Button20Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm110::Button9Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm110::Button10Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm110::Button8Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm110::Button14Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, [this] { resave(QLatin1Char('A')); });
    connect(m_ui->Button16, &QPushButton::clicked, this, [this] { resave(QLatin1Char('B')); });
    connect(m_ui->Button17, &QPushButton::clicked, this, [this] { resave(QLatin1Char('C')); });
    connect(m_ui->Pencil, &QToolButton::clicked, this, &TForm110::PencilClick);
    connect(m_ui->Eraser, &QToolButton::clicked, this, &TForm110::EraserClick);
    // The health-card prescriptions have no view yet: the button is there and does nothing.
    const QList<QPushButton *> strip{m_ui->Button7, m_ui->Button6, m_ui->Button4, m_ui->Button2, m_ui->Button5,
                                     m_ui->Button3, m_ui->Button1, m_ui->Button26, m_ui->Button27};
    for (int i = 0; i < strip.size(); ++i)
        connect(strip[i], &QPushButton::clicked, this, [this, i] { testStripButton(i); });
    connect(m_ui->DBGrid11, &QTableView::doubleClicked, this, [this] { take(true); });
    connect(m_ui->DBGrid11->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm110::showThumbnails);
    connect(m_list, &DeskListPart::rowsShown, this, &TForm110::showThumbnails);
    connect(&Session::instance(), &Session::clockTicked, this, [this](const QString &clock) {
        m_ui->Edit11->setText(clock);
    });
    for (QWidget *w : {static_cast<QWidget *>(m_ui->Edit275), static_cast<QWidget *>(m_ui->Edit308),
                       static_cast<QWidget *>(m_ui->Edit2), static_cast<QWidget *>(m_ui->Edit3),
                       static_cast<QWidget *>(m_ui->Edit5), static_cast<QWidget *>(m_ui->DBGrid11)})
        w->installEventFilter(this);
    for (QWidget *box : {m_ui->Edit2, m_ui->Edit3, m_ui->Edit5})
        windows::installEntryFocus(box, KeyboardLayout::Persian, KeyboardLayout::English);
    installKeys();
    windows::leaveOnEscape(this, [this] {
        if (m_ui->Panel35->isVisible())
            m_list->Button24Click();
        else
            m_monitor->Button88Click();
    });
}

TForm110::~TForm110() = default;

TForm110 *Form110()
{
    return windows::single<TForm110>();
}

DeskCanvas *TForm110::canvasView() const
{
    return m_ui->Image;
}

void TForm110::installKeys()
{
    const auto key = [this](int k, std::function<void()> run) {
        auto *shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, run] {
            if (isVisible())
                run();
        });
    };
    key(Qt::Key_F1, [this] { Button9Click(); });
    key(Qt::Key_F4, [this] { Button10Click(); });
    for (int k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10,
                  Qt::Key_F11, Qt::Key_F12})
        key(k, [this] { m_ui->DBGrid11->setFocus(); });
}

void TForm110::openFromMain()
{
    showMaximized();
    windows::bringToFront(this);
    // The doctor opens the desk to see who is waiting: the list is there at once. A patient
    // on the desk keeps the desk on that admission.
    if (!m_desk.patient())
        m_list->Button87Click();
}

QString TForm110::testFolder()
{
    return Settings::value(QStringLiteral("site/deskTestFolder")).toString();
}

void TForm110::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The test strip checks the picture path when a workstation is set up; it shows only
    // where the settings name its folder of test files.
    m_ui->Panel32->setVisible(!testFolder().isEmpty());
    refreshDateAndUser();
    m_ui->Edit4->clear();
    tellingErrors([this] { m_ui->Edit4->setText(desk::workGroupOf(m_doctor)); });
    // The list last chosen is read again, so that admissions saved at the reception since
    // (on any workstation) are on it.
    m_list->showAgain();
}

void TForm110::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshDateAndUser();
}

void TForm110::refreshDateAndUser()
{
    m_ui->MaskEdit1->setText(Session::instance().persianDate());
    m_ui->Edit11->setText(Session::instance().clockText());
    tellingErrors([this] { m_doctor = desk::doctorOfUser(Session::instance().userId()); });
    m_ui->Edit8->setText(m_doctor.name + QLatin1Char(' ') + m_doctor.family);
}

bool TForm110::eventFilter(QObject *watched, QEvent *event)
{
    if (windows::isEnterPress(event)) {
        if (watched == m_ui->Edit275) {
            m_list->Edit275Enter();
            return true;
        }
        if (watched == m_ui->Edit308) {
            m_list->Edit308Enter();
            return true;
        }
        if (watched == m_ui->Edit2 || watched == m_ui->Edit3 || watched == m_ui->Edit5) {
            m_list->Panel35Enter();
            return true;
        }
        if (watched == m_ui->DBGrid11) {
            take(true);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const QList<QObject *> thumbs{m_ui->Image1, m_ui->Image2, m_ui->Image3};
        if (const int i = int(thumbs.indexOf(watched)); i >= 0) {
            loadSlot(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The patient on the desk

void TForm110::setDeskColours(std::optional<bool> penPanelOnDesk)
{
    const QColor colour = m_desk.state() == DeskState::Start  ? StartColour
                          : m_desk.state() == DeskState::Idle ? IdleColour
                                                              : OnDeskColour;
    paintRole(m_ui->Panel2, QPalette::Window, colour);
    if (penPanelOnDesk)
        paintRole(m_ui->Panel37, QPalette::Window, *penPanelOnDesk ? OnDeskColour : IdleColour);
}

void TForm110::take(bool fromGrid)
{
    const auto row = m_list->currentRow();
    if (!row || !m_desk.take(*row, m_doctor))
        return;
    const qint64 key = desk::admissionKey(*row);
    setDeskColours(true);
    m_ui->Button14->setEnabled(true);
    m_list->showRows([key] { return desk::admission(key); });
    if (fromGrid)
        PencilClick();
}

void TForm110::Button11Click() { take(false); }

void TForm110::status(Desk::Status button)
{
    const auto row = m_list->currentRow();
    if (!row) {
        Messages::tell(desk::NoRowChosen, Messages::Icon::Warning);
        return;
    }
    Desk::StatusOutcome outcome = Desk::StatusOutcome::Nothing;
    if (!tellingErrors([&] { outcome = m_desk.status(button, *row, m_doctor); }))
        return;
    if (outcome == Desk::StatusOutcome::Nothing)
        return;
    if (outcome == Desk::StatusOutcome::LetGo) {
        canvasView()->clear();
        m_ui->Pencil->setChecked(true);
        m_list->Button87Click();
        setDeskColours(false);
    } else {
        m_list->Button87Click();
    }
    m_ui->DBGrid11->setFocus();
}

void TForm110::Button12Click() { status(Desk::Status::Cancel); }
void TForm110::Button19Click() { status(Desk::Status::Visit); }
void TForm110::Button20Click() { status(Desk::Status::Wait); }

// Pictures

PictureScheme TForm110::pictureSlots() const
{
    return desk::slotScheme(Session::instance().scannedFilesFolder());
}

QByteArray TForm110::canvasJpeg() const
{
    const QImage rgb = canvasView()->canvas().rgbImage();
    RgbPicture picture{rgb.width(), rgb.height(), int(rgb.bytesPerLine()),
                       QByteArray(reinterpret_cast<const char *>(rgb.constBits()), rgb.sizeInBytes())};
    return encodeJpeg(picture);
}

void TForm110::afterPicture()
{
    m_desk.finishPicture();
    for (QPushButton *b : {m_ui->Button15, m_ui->Button16, m_ui->Button17})
        b->setVisible(false);
    canvasView()->clear();
    m_ui->Pencil->setChecked(true);
    setDeskColours(std::nullopt);
}

void TForm110::registerDrawing(desk::PictureKind kind)
{
    if (!m_desk.patient()) {
        Messages::tell(desk::NoPatientTaken, Messages::Icon::Warning);
        return;
    }
    if (!m_desk.mayRegister()) {
        Messages::tell(desk::ResaveOpen, Messages::Icon::Warning);
        return;
    }
    if (!pictureFolderSet(pictureSlots()))
        return;
    const QByteArray jpeg = canvasJpeg();
    if (jpeg.isEmpty()) {
        Messages::tell(desk::PictureNotWritten, Messages::Icon::Error);
        return;
    }
    const desk::Registration done =
        desk::registerPicture(pictureSlots(), *m_desk.patient(), kind, jpeg, m_ui->Edit11->text());
    switch (done.outcome) {
    case desk::Registration::Outcome::Full:
        Messages::tell(desk::SlotsFull, Messages::Icon::Warning);
        return;
    case desk::Registration::Outcome::NoFolder:
        Messages::tell(desk::noPictureFolderMessage(), Messages::Icon::Warning);
        return;
    case desk::Registration::Outcome::NotWritten:
        Messages::tell(desk::PictureNotWritten, Messages::Icon::Error);
        return;
    case desk::Registration::Outcome::NotMarked:
        Messages::tell(desk::AdmissionNotMarked, Messages::Icon::Error);
        return;
    case desk::Registration::Outcome::Stored:
        break;
    }
    m_ui->Edit20->setText(done.letter);
    afterPicture();
    m_list->Button87Click();
    m_ui->DBGrid11->setFocus();
}

void TForm110::Button9Click() { registerDrawing(desk::PictureKind::Prescription); }
void TForm110::Button10Click() { registerDrawing(desk::PictureKind::TestRequest); }

void TForm110::Button8Click()
{
    canvasView()->clear();
    m_ui->Pencil->setChecked(true);
}

void TForm110::PencilClick()
{
    canvasView()->canvas().selectPen();
    m_ui->Pencil->setChecked(true);
}

void TForm110::EraserClick()
{
    canvasView()->canvas().selectEraser();
    m_ui->Eraser->setChecked(true);
}

void TForm110::Button14Click()
{
    m_desk.showResave();
    if (m_desk.resaveShown())
        for (QPushButton *b : {m_ui->Button15, m_ui->Button16, m_ui->Button17})
            b->setVisible(true);
}

void TForm110::resave(QChar letter)
{
    if (!m_desk.patient()) {
        Messages::tell(desk::NoPatientTaken, Messages::Icon::Warning);
        return;
    }
    if (!pictureFolderSet(pictureSlots()))
        return;
    const QByteArray jpeg = canvasJpeg();
    if (jpeg.isEmpty() || !desk::resavePicture(pictureSlots(), *m_desk.patient(), letter, jpeg)) {
        Messages::tell(desk::PictureNotWritten, Messages::Icon::Error);
        return;
    }
    m_ui->Edit20->setText(letter);
    afterPicture();
    m_list->showAgain();
}

void TForm110::showThumbnails()
{
    const auto row = m_list->currentRow();
    const QList<QLabel *> thumbs{m_ui->Image1, m_ui->Image2, m_ui->Image3};
    const QString letters = QStringLiteral("ABC");
    // Without the folder no picture is looked for beside the program.
    const bool folder = desk::hasPictureFolder(pictureSlots());
    for (int i = 0; i < 3; ++i) {
        thumbs[i]->clear();
        if (!row || !folder)
            continue;
        const QString file = storedPicture(pictureSlots(), desk::admissionKey(*row), letters.at(i));
        if (file.isEmpty())
            continue;
        if (const auto picture = readPicture(file))
            thumbs[i]->setPixmap(QPixmap::fromImage(*picture));
    }
}

std::optional<QImage> TForm110::slotPicture(QChar letter) const
{
    const auto row = m_list->currentRow();
    if (!row || !desk::hasPictureFolder(pictureSlots()))
        return std::nullopt;
    const QString file = storedPicture(pictureSlots(), desk::admissionKey(*row), letter);
    if (file.isEmpty())
        return std::nullopt;
    auto picture = readPicture(file);
    if (!picture)
        Messages::tell(desk::PictureNotRead, Messages::Icon::Warning);
    return picture;
}

void TForm110::loadSlot(int thumbnail)
{
    const QChar letter = QStringLiteral("ABC").at(thumbnail);
    if (const auto picture = slotPicture(letter)) {
        canvasView()->load(*picture);
        m_ui->Edit20->setText(letter);
    }
}

// The test strip

void TForm110::testStripButton(int button)
{
    // The strip checks the picture path on a workstation; only a manager, or whoever types
    // the management access code into its box, may use it.
    if (Session::instance().jobCode() != QLatin1String("1") && !checkManagementAccessCode(m_ui->StripCode->text()))
        return;
    m_ui->StripCode->clear();
    const auto row = m_list->currentRow();
    if (button == 8) { // Button27: the canvas into slot "A" of the current row
        if (!row || !pictureFolderSet(pictureSlots()))
            return;
        const QByteArray jpeg = canvasJpeg();
        if (jpeg.isEmpty() || writePicture(pictureSlots(), desk::admissionKey(*row), QLatin1Char('A'), jpeg).isEmpty())
            Messages::tell(desk::PictureNotWritten, Messages::Icon::Error);
        else
            m_ui->Edit20->setText(QStringLiteral("A"));
        return;
    }
    if (button == 7) { // Button26: slot "A" through a bitmap beside the pictures, then the visited list
        const auto picture = slotPicture(QLatin1Char('A'));
        if (!picture)
            return;
        const QString bitmap = Session::instance().scannedFilesFolder() + QStringLiteral("BMP/") +
                               QString::number(desk::admissionKey(*row)) + QStringLiteral("A.BMP");
        if (picture->save(bitmap, "BMP"))
            canvasView()->load(QImage(bitmap));
        m_list->Button21Click();
        return;
    }
    // The other buttons work on fixed files of the test folder; without one they do nothing.
    const QString folder = testFolder();
    if (folder.isEmpty())
        return;
    const QImage &drawn = canvasView()->canvas().image();
    switch (button) {
    case 0: // Button7
        if (const QImage loaded(folder + QStringLiteral("pezeshk/14.BMP")); !loaded.isNull())
            canvasView()->load(loaded);
        break;
    case 1: // Button6
        drawn.save(folder + QStringLiteral("14.BMP"), "BMP");
        break;
    case 2: // Button4
        if (const QImage loaded(folder + QStringLiteral("14.BMP")); !loaded.isNull())
            canvasView()->load(loaded);
        break;
    case 3: { // Button2
        QFile out(folder + QStringLiteral("14.bmp"));
        if (out.open(QIODevice::WriteOnly))
            out.write(canvasJpeg());
        break;
    }
    case 4: // Button5
        drawn.save(folder + QStringLiteral("14.JPG"), "BMP");
        break;
    case 5: // Button3
        for (const auto &[thumb, name] : {std::pair{m_ui->Image1, "f/14.JPG"}, std::pair{m_ui->Image2, "f/15.JPG"}})
            if (const auto picture = readPicture(folder + QLatin1String(name)))
                thumb->setPixmap(QPixmap::fromImage(*picture));
        break;
    default: // Button1 does nothing
        break;
    }
}
