// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/doctor_desk_window.h"

#include "clinic/picture_jpeg.h"
#include "clinic/windows/doctor_desk_canvas.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "platform/keyboard_layout.h"
#include "platform/settings.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_doctor_desk_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::windows::cellText;
using desk::DayList;
using desk::Desk;
using desk::DeskState;

namespace {

const QColor StartColour(128, 255, 128);
const QColor IdleColour(168, 168, 168);
const QColor OnDeskColour(12, 50, 43);
const QColor FrameOff(0, 0, 64);
const QColor ExaminingLit(255, 0, 128);
const QColor CallingLit(100, 236, 233);

const QList<GridColumn> &gridColumns()
{
    static const QList<GridColumn> columns{
        {QStringLiteral("NUMBERPZ"), QStringLiteral("شماره")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral("ش بيمه")},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral("نام خانوادگي بيمار")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral("نام بيمار")},
        {QStringLiteral("NOF"), QStringLiteral("نام بيمه")},
        {QStringLiteral("VISITSHOD1"), QStringLiteral("انجام ويزيت")},
        {QStringLiteral("NAMEPZB"), QStringLiteral("نام خانوادگي پزشک")},
        {QStringLiteral("NAMEPZ"), QStringLiteral("نام پزشک")},
        {QStringLiteral("MABLAGHKOL"), QStringLiteral("مبلغ کل")},
        {QStringLiteral("paziresh"), QStringLiteral("پزيرش")},
        {QStringLiteral("grohcar"), QStringLiteral("گروه کار")},
        {QStringLiteral("TAREFE"), QStringLiteral("مبلغ دريافتي")},
    };
    return columns;
}

void paint(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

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

} // namespace

TForm110::TForm110(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm110>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm110"));
    setWindowFlag(Qt::Tool);
    m_model = windows::recordGridModel(m_ui->DBGrid11, gridColumns(), this);

    // The canvas and the thumbnails grow with the screen like the window's design.
    const QSize canvas(scaled(304), scaled(337));
    m_ui->Image->setFixedSize(canvas);
    canvasView()->resetToSize(canvas);
    for (QLabel *thumb : {m_ui->Image1, m_ui->Image2, m_ui->Image3}) {
        thumb->setFixedSize(scaled(153), scaled(209));
        thumb->installEventFilter(this);
        thumb->setCursor(Qt::PointingHandCursor);
    }
    paint(m_ui->Panel4, QPalette::Window, Qt::black);
    setDeskColours(std::nullopt);
    setFrames(false, false);

    connect(m_ui->Button87, &QPushButton::clicked, this, &TForm110::Button87Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TForm110::Button13Click);
    connect(m_ui->Button21, &QPushButton::clicked, this, &TForm110::Button21Click);
    connect(m_ui->Button22, &QPushButton::clicked, this, &TForm110::Button22Click);
    connect(m_ui->Button18, &QPushButton::clicked, this, &TForm110::Button18Click);
    connect(m_ui->Button24, &QPushButton::clicked, this, &TForm110::Button24Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm110::Button11Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TForm110::Button12Click);
    connect(m_ui->Button19, &QPushButton::clicked, this, &TForm110::Button19Click);
    connect(m_ui->Button20, &QPushButton::clicked, this, &TForm110::Button20Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm110::Button9Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm110::Button10Click);
    connect(m_ui->Button23, &QPushButton::clicked, this, &TForm110::Button23Click);
    connect(m_ui->Button25, &QPushButton::clicked, this, &TForm110::Button25Click);
    connect(m_ui->Button88, &QPushButton::clicked, this, &TForm110::Button88Click);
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
            Button24Click();
        else
            Button88Click();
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
        Button87Click();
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

QString TForm110::deskDate() const
{
    return foldDigits(m_ui->MaskEdit1->text());
}

bool TForm110::eventFilter(QObject *watched, QEvent *event)
{
    if (windows::isEnterPress(event)) {
        if (watched == m_ui->Edit275) {
            Edit275Enter();
            return true;
        }
        if (watched == m_ui->Edit308) {
            Edit308Enter();
            return true;
        }
        if (watched == m_ui->Edit2 || watched == m_ui->Edit3 || watched == m_ui->Edit5) {
            Panel35Enter();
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

// Lists and searches

void TForm110::showRows(std::function<QList<QSqlRecord>()> reader)
{
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] { rows = reader(); }))
        return;
    m_reload = std::move(reader);
    m_rows = rows;
    windows::fillRecordGrid(m_model, gridColumns(), m_rows);
    if (!m_rows.isEmpty())
        windows::makeCurrentGridRow(m_ui->DBGrid11, 0);
    showThumbnails();
}

void TForm110::loadList(DayList list)
{
    const desk::Doctor who = m_doctor;
    const QString date = deskDate();
    showRows([who, date, list] { return desk::dayList(who, date, list); });
    QLineEdit *count = list == DayList::Waiting ? m_ui->Edit6
                       : list == DayList::All   ? m_ui->Edit12
                       : list == DayList::Visited ? m_ui->Edit13
                                                  : m_ui->Edit14;
    count->setText(QString::number(m_rows.size()));
}

void TForm110::Button87Click() { loadList(DayList::Waiting); }
void TForm110::Button13Click() { loadList(DayList::All); }
void TForm110::Button21Click() { loadList(DayList::Visited); }
void TForm110::Button22Click() { loadList(DayList::Cancelled); }

void TForm110::Edit275Enter()
{
    const QString typed = m_ui->Edit275->text();
    std::optional<QList<QSqlRecord>> found;
    if (!tellingErrors([&] { found = desk::findByQueueNumber(m_doctor, deskDate(), typed); }))
        return;
    if (!found) {
        Messages::tell(desk::QueueNumberNotWhole, Messages::Icon::Warning);
        return;
    }
    const desk::Doctor who = m_doctor;
    const QString date = deskDate();
    showRows([who, date, typed] { return desk::findByQueueNumber(who, date, typed).value_or(QList<QSqlRecord>()); });
    if (!m_rows.isEmpty())
        m_ui->Edit275->clear();
    m_ui->DBGrid11->setFocus();
}

void TForm110::Edit308Enter()
{
    const QString typed = m_ui->Edit308->text();
    const bool every = m_ui->RadioButton1->isChecked();
    const desk::Doctor who = m_doctor;
    const QString date = deskDate();
    showRows([who, date, typed, every] { return desk::findByBooklet(who, date, typed, every); });
    if (!m_rows.isEmpty())
        m_ui->Edit308->clear();
    m_ui->DBGrid11->setFocus();
}

void TForm110::Panel35Enter()
{
    const QString booklet = m_ui->Edit308->text(), family = m_ui->Edit2->text(), name = m_ui->Edit3->text(),
                  insurer = m_ui->Edit5->text();
    showRows([=] { return desk::findByNames(booklet, family, name, insurer); });
}

void TForm110::Button18Click()
{
    m_ui->Panel35->setVisible(true);
    m_ui->Edit2->setFocus();
}

void TForm110::Button24Click()
{
    m_ui->Panel35->setVisible(false);
    m_ui->DBGrid11->setFocus();
}

std::optional<QSqlRecord> TForm110::currentRow() const
{
    const int row = windows::currentGridRow(m_ui->DBGrid11);
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

// The patient on the desk

void TForm110::setDeskColours(std::optional<bool> penPanelOnDesk)
{
    const QColor colour = m_desk.state() == DeskState::Start  ? StartColour
                          : m_desk.state() == DeskState::Idle ? IdleColour
                                                              : OnDeskColour;
    paint(m_ui->Panel2, QPalette::Window, colour);
    if (penPanelOnDesk)
        paint(m_ui->Panel37, QPalette::Window, *penPanelOnDesk ? OnDeskColour : IdleColour);
}

void TForm110::take(bool fromGrid)
{
    const auto row = currentRow();
    if (!row || !m_desk.take(*row, m_doctor))
        return;
    const qint64 key = desk::admissionKey(*row);
    setDeskColours(true);
    m_ui->Button14->setEnabled(true);
    showRows([key] { return desk::admission(key); });
    if (fromGrid)
        PencilClick();
}

void TForm110::Button11Click() { take(false); }

void TForm110::status(Desk::Status button)
{
    const auto row = currentRow();
    if (!row)
        return;
    Desk::StatusOutcome outcome = Desk::StatusOutcome::Nothing;
    if (!tellingErrors([&] { outcome = m_desk.status(button, *row, m_doctor); }))
        return;
    if (outcome == Desk::StatusOutcome::Nothing)
        return;
    if (outcome == Desk::StatusOutcome::LetGo) {
        canvasView()->clear();
        m_ui->Pencil->setChecked(true);
        Button87Click();
        setDeskColours(false);
    } else {
        Button87Click();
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
    if (!m_desk.mayRegister() || !pictureFolderSet(pictureSlots()))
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
    Button87Click();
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
    if (!m_desk.patient() || !pictureFolderSet(pictureSlots()))
        return;
    const QByteArray jpeg = canvasJpeg();
    if (jpeg.isEmpty() || !desk::resavePicture(pictureSlots(), *m_desk.patient(), letter, jpeg)) {
        Messages::tell(desk::PictureNotWritten, Messages::Icon::Error);
        return;
    }
    m_ui->Edit20->setText(letter);
    afterPicture();
    if (m_reload)
        showRows(m_reload);
}

void TForm110::showThumbnails()
{
    const auto row = currentRow();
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
    const auto row = currentRow();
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

// The monitor

void TForm110::setFrames(bool examining, bool calling)
{
    paint(m_ui->Edit17, QPalette::Base, examining ? ExaminingLit : FrameOff);
    paint(m_ui->Edit18, QPalette::Base, calling ? CallingLit : FrameOff);
}

void TForm110::announce(bool calling)
{
    const auto row = currentRow();
    if (!row || desk::admissionKey(*row) == 0)
        return;
    setFrames(!calling, calling);
    const QString number = cellText(*row, "NUMBERPZ");
    if (!tellingErrors([&] {
            desk::announce(m_doctor, cellText(*row, "TAKHASOSPZ"), calling ? desk::Calling : desk::Examining, number);
        }))
        return;
    m_ui->Edit21->setText(number);
}

void TForm110::Button23Click() { announce(false); }
void TForm110::Button25Click() { announce(true); }

void TForm110::Button88Click()
{
    m_ui->Edit21->clear();
    setFrames(false, false);
    tellingErrors([this] { desk::leaveMonitor(m_doctor); });
    windows::returnToMainWindow(this);
}

// The test strip

void TForm110::testStripButton(int button)
{
    // The strip checks the picture path on a workstation; only a manager, or whoever types
    // the management access code into its box, may use it.
    if (Session::instance().jobCode() != QLatin1String("1") && !checkManagementAccessCode(m_ui->StripCode->text()))
        return;
    m_ui->StripCode->clear();
    const auto row = currentRow();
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
        Button21Click();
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
