// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/service_browser_window.h"

#include "clinic/picture_files.h"
#include "clinic/service_prescription.h"
#include "clinic/service_texts.h"
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/record_grid.h"
#include "clinic/windows/service_counter_window.h"
#include "insurers/windows/page_style.h"
#include "reporting/windows/form69.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "ui_service_browser_window.h"
#include "ui_service_counter_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QPixmap>
#include <QShortcut>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::insurers::tellingErrors;

namespace {

const QList<GridColumn> &headerColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("CODMLI"), QStringLiteral(u"ش پرونده")},
        {QStringLiteral("NUMBARDAFTAR"), QStringLiteral(u"ش دفترچه")},
        {QStringLiteral("NAMEBEMARB"), QStringLiteral(u"نام خانوادگي بيمار")},
        {QStringLiteral("NAMEBEMAR"), QStringLiteral(u"نام بيمار")},
        {QStringLiteral("NOF"), QStringLiteral(u"نام بيمه")},
        {QStringLiteral("TRIKHP"), QStringLiteral(u"تاريخ پذيرش")},
        {QStringLiteral("JENS"), QStringLiteral(u"جنسيت")},
        {QStringLiteral("OPRATO"), QStringLiteral(u"ويزيت کننده")},
        {QStringLiteral("paziresh"), QStringLiteral(u"پذيرش")},
        {QStringLiteral("RILATION"), QStringLiteral(u"نسبت")},
        {QStringLiteral("NUMBERPZ"), QStringLiteral(u"ش پذيرش")},
        {QStringLiteral("TARIKH"), QStringLiteral(u"تاريخ ثبت")},
        {QStringLiteral("grohcar"), QStringLiteral(u"گروه کار")},
        {QStringLiteral("SHIFT"), QStringLiteral("SHIFT")},
        {QStringLiteral("NAMECO"), QStringLiteral("NAMECO")},
        {QStringLiteral("BAHAAZAD"), QStringLiteral("BAHAAZAD")},
        {QStringLiteral("AKHTELAF"), QStringLiteral("AKHTELAF")},
        {QStringLiteral("PARDAKHT"), QStringLiteral("PARDAKHT")},
    };
    return columns;
}

const QList<GridColumn> &lineColumns()
{
    static const QList<GridColumn> columns = {
        {QStringLiteral("NAME"), QStringLiteral(u"نام کالا/خدمات")},
        {QStringLiteral("NAMBER"), QStringLiteral(u"تعداد")},
        {QStringLiteral("BAHAUONIT"), QStringLiteral(u"بهاءواحدبيمه")},
        {QStringLiteral("BAHATOTAL"), QStringLiteral(u"بهاء کل بيمه")},
        {QStringLiteral("b2"), QStringLiteral(u"بهاءواحدآزاد")},
        {QStringLiteral("b1"), QStringLiteral(u"بهاءکل آزاد")},
        {QStringLiteral("a9"), QStringLiteral(u"آزاد-بيمه")},
        {QStringLiteral("SAHMSAZMAN"), QStringLiteral(u"سهم سازمان")},
        {QStringLiteral("SAHMBEMHSHODE"), QStringLiteral(u"سهم بيمه شده")},
        {QStringLiteral("PRIMAR"), QStringLiteral("PRIMAR")},
        {QStringLiteral("COD1"), QStringLiteral("COD1")},
        {QStringLiteral("COD2"), QStringLiteral("COD2")},
        {QStringLiteral("NAME2"), QStringLiteral("NAME2")},
        {QStringLiteral("GROHKA"), QStringLiteral("GROHKA")},
        {QStringLiteral("ARTICL"), QStringLiteral("ARTICL")},
        {QStringLiteral("NOEFRO"), QStringLiteral("NOEFRO")},
        {QStringLiteral("OPRATO"), QStringLiteral("OPRATO")},
        {QStringLiteral("TARIKH"), QStringLiteral("TARIKH")},
        {QStringLiteral("GROHKAREI"), QStringLiteral("GROHKAREI")},
        {QStringLiteral("RADIF"), QStringLiteral(u"رديف")},
        {QStringLiteral("COD3"), QStringLiteral("COD3")},
        {QStringLiteral("COD4"), QStringLiteral("COD4")},
        {QStringLiteral("SHOMAR"), QStringLiteral("SHOMAR")},
        {QStringLiteral("paziresh"), QStringLiteral("paziresh")},
        {QStringLiteral("a1"), QStringLiteral("a1")},
        {QStringLiteral("a2"), QStringLiteral("a2")},
        {QStringLiteral("a3"), QStringLiteral("a3")},
        {QStringLiteral("a4"), QStringLiteral("a4")},
        {QStringLiteral("a5"), QStringLiteral("a5")},
        {QStringLiteral("a6"), QStringLiteral("a6")},
        {QStringLiteral("a7"), QStringLiteral("a7")},
        {QStringLiteral("a8"), QStringLiteral("a8")},
        {QStringLiteral("a10"), QStringLiteral("a10")},
        {QStringLiteral("a11"), QStringLiteral("a11")},
        {QStringLiteral("a12"), QStringLiteral("a12")},
        {QStringLiteral("a13"), QStringLiteral("a13")},
        {QStringLiteral("a14"), QStringLiteral("a14")},
        {QStringLiteral("a15"), QStringLiteral("a15")},
        {QStringLiteral("a16"), QStringLiteral("a16")},
        {QStringLiteral("a17"), QStringLiteral("a17")},
        {QStringLiteral("a18"), QStringLiteral("a18")},
        {QStringLiteral("a19"), QStringLiteral("a19")},
        {QStringLiteral("a20"), QStringLiteral("a20")},
        {QStringLiteral("a21"), QStringLiteral("a21")},
        {QStringLiteral("a22"), QStringLiteral("a22")},
        {QStringLiteral("a23"), QStringLiteral("a23")},
        {QStringLiteral("a24"), QStringLiteral("a24")},
        {QStringLiteral("a25"), QStringLiteral("a25")},
        {QStringLiteral("b3"), QStringLiteral("b3")},
        {QStringLiteral("b4"), QStringLiteral("b4")},
        {QStringLiteral("b5"), QStringLiteral("b5")},
        {QStringLiteral("b6"), QStringLiteral("b6")},
        {QStringLiteral("b7"), QStringLiteral("b7")},
        {QStringLiteral("b8"), QStringLiteral("b8")},
        {QStringLiteral("b9"), QStringLiteral("b9")},
        {QStringLiteral("b10"), QStringLiteral("b10")},
        {QStringLiteral("b11"), QStringLiteral("b11")},
        {QStringLiteral("b12"), QStringLiteral("b12")},
        {QStringLiteral("b13"), QStringLiteral("b13")},
        {QStringLiteral("b14"), QStringLiteral("b14")},
        {QStringLiteral("b15"), QStringLiteral("b15")},
        {QStringLiteral("LEFTVRIGHT"), QStringLiteral("LEFTVRIGHT")},
        {QStringLiteral("UPVDAWON"), QStringLiteral("UPVDAWON")},
        {QStringLiteral("NUMBERD"), QStringLiteral("NUMBERD")},
    };
    return columns;
}

const QString SlotLetters = QStringLiteral("ABCD");

} // namespace

TForm100::TForm100(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TForm100>())
{
    m_ui->setupUi(this);
    m_headerModel = recordGrid(m_ui->DBGrid1, headerColumns(), this);
    m_lineModel = recordGrid(m_ui->DBGrid2, lineColumns(), this);
    for (QLineEdit *box : {m_ui->Edit2, m_ui->Edit9, m_ui->Edit10, m_ui->Edit11, m_ui->Edit12, m_ui->Edit4,
                           m_ui->MaskEdit3, m_ui->MaskEdit4})
        connect(box, &QLineEdit::textChanged, this, &TForm100::search);
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm100::headerChanged);
    connect(m_ui->DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        const int row = m_ui->DBGrid2->currentIndex().row();
        const QSqlRecord line = row >= 0 && row < m_lines.size() ? m_lines[row] : QSqlRecord();
        m_ui->DBEdit7->setText(line.value("NUMBERD").toString());
        m_ui->DBEdit8->setText(line.value("LEFTVRIGHT").toString());
        m_ui->DBEdit9->setText(line.value("UPVDAWON").toString());
    });
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm100::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm100::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, m_ui->Panel7, &QWidget::show);
    connect(m_ui->Button7, &QPushButton::clicked, m_ui->Panel7, &QWidget::hide);
    connect(m_ui->Button6, &QPushButton::clicked, this, [this] { reportRequested(true); });
    connect(m_ui->Button5, &QPushButton::clicked, this, [this] { reportRequested(false); });
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm100::Button4Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &TForm100::Button15Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, [this] {
        m_ui->Panel10->hide();
        clearPictures();
    });
    const QList<QPushButton *> slotButtons{m_ui->Button20, m_ui->Button21, m_ui->Button23, m_ui->Button24};
    for (int slot = 0; slot < slotButtons.size(); ++slot)
        connect(slotButtons[slot], &QPushButton::clicked, this, [this, slot] { removeSlot(slot); });
    // F2 the report panel; every other function key leaves, as F9 does.
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, m_ui->Panel7, &QWidget::show);
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        if (key != Qt::Key_F2)
            connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &TForm100::Button1Click);
    windows::scaleToScreen(this);
}

TForm100::~TForm100() = default;

void TForm100::openFromCounter(const QString &group, const QString &booklet, const QString &firstName,
                               const QString &familyName, const QString &operatorName)
{
    m_operator = operatorName;
    m_ui->Edit4->setText(group);
    m_ui->Edit9->setText(booklet);
    m_ui->Edit11->setText(firstName);
    m_ui->Edit10->setText(familyName);
    m_ui->Edit2->setText(QStringLiteral("1"));
    m_ui->Panel2->setVisible(group == service_texts::DentistGroup);
    show();
    windows::bringToFront(this);
    m_ui->Edit2->clear();
}

void TForm100::search()
{
    BrowserFilter f;
    f.firstName = m_ui->Edit11->text();
    f.familyName = m_ui->Edit10->text();
    f.booklet = m_ui->Edit9->text();
    f.plan = m_ui->Edit2->text();
    f.fileNumber = m_ui->Edit12->text();
    f.group = m_ui->Edit4->text();
    f.fromDate = m_ui->MaskEdit4->text();
    f.toDate = m_ui->MaskEdit3->text();
    m_headers.clear();
    tellingErrors([&] { m_headers = findServicePrescriptions(f); });
    fillRecords(m_headerModel, headerColumns(), m_headers);
    m_ui->Edit1->setText(QString::number(m_headers.size()));
    makeCurrentRow(m_ui->DBGrid1, int(m_headers.size()) - 1);
    headerChanged();
}

std::optional<QSqlRecord> TForm100::currentHeader() const
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_headers.size())
        return std::nullopt;
    return m_headers[row];
}

void TForm100::headerChanged()
{
    const std::optional<QSqlRecord> h = currentHeader();
    m_lines.clear();
    if (h)
        tellingErrors([&] { m_lines = servicePrescriptionLines(h->value("SHOMAR").toLongLong()); });
    fillRecords(m_lineModel, lineColumns(), m_lines);
    makeCurrentRow(m_ui->DBGrid2, 0);
    const QSqlRecord r = h.value_or(QSqlRecord());
    m_ui->DBEdit1->setText(r.value("BAHAKOL").toString());
    m_ui->DBEdit2->setText(r.value("SAHMSAZMAN").toString());
    m_ui->DBEdit3->setText(r.value("SAHMBEMHSHODE").toString());
    m_ui->DBEdit4->setText(r.value("BAHAAZAD").toString());
    m_ui->DBEdit5->setText(r.value("AKHTELAF").toString());
    m_ui->DBEdit6->setText(r.value("PARDAKHT").toString());
    m_ui->DBEdit10->setText(r.value("tozihot").toString());
}

void TForm100::Button2Click()
{
    const std::optional<QSqlRecord> h = currentHeader();
    // The deletion stays bound to the prescription compared here, whatever the counter
    // does to the list while the question is up.
    if (!h || h->value("OPRATO").toString() != m_operator)
        return;
    const qint64 key = h->value("PRIMAR").toLongLong();
    setEnabled(false);
    const bool yes = Form101()->ask();
    setEnabled(true);
    if (!yes)
        return;
    ServiceDeletion outcome = ServiceDeletion::Gone;
    try {
        outcome = deleteServicePrescription(key, m_operator);
    } catch (const std::exception &) {
        Messages::tell(service_texts::DeleteFailed, Messages::Icon::Error);
        return;
    }
    Q_UNUSED(outcome);
    search();
}

QList<QLabel *> TForm100::slotPictures() const
{
    return {m_ui->Image5, m_ui->Image6, m_ui->Image7, m_ui->Image8};
}

void TForm100::clearPictures()
{
    m_ui->Image4->clear();
    for (QLabel *picture : slotPictures())
        picture->clear();
}

// The folder is taken as typed; an empty or missing one stores nothing.
static std::optional<PictureScheme> pictureScheme()
{
    const QString folder = Session::instance().picturesFolder();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        Messages::tell(service_texts::NoPictureFolder, Messages::Icon::Warning);
        return std::nullopt;
    }
    return PictureScheme{folder, SlotLetters, QStringLiteral(".jpg")};
}

void TForm100::Button4Click()
{
    if (m_ui->Edit4->text() != service_texts::DentistGroup || !currentHeader())
        return;
    if (!pictureScheme())
        return;
    m_ui->Panel10->show();
}

void TForm100::showStoredPictures()
{
    const std::optional<QSqlRecord> h = currentHeader();
    const std::optional<PictureScheme> scheme = pictureScheme();
    if (!h || !scheme)
        return;
    const QList<QString> files = storedPictures(*scheme, h->value("PRIMAR").toLongLong());
    const QList<QLabel *> pictures = slotPictures();
    for (int i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty())
            continue;
        QPixmap pixmap;
        if (!pixmap.load(files[i])) {
            Messages::tell(service_texts::PictureNotRead, Messages::Icon::Error);
            return;
        }
        pictures[i]->setPixmap(pixmap);
    }
}

void TForm100::Button15Click()
{
    const std::optional<QSqlRecord> h = currentHeader();
    const std::optional<PictureScheme> scheme = pictureScheme();
    if (!h || !scheme)
        return;
    const QString intake = pictureIntakeFile();
    QPixmap incoming;
    if (incoming.load(intake))
        m_ui->Image4->setPixmap(incoming);
    const PictureIntake taken = takeInPicture(*scheme, h->value("PRIMAR").toLongLong(), intake);
    switch (taken.outcome) {
    case PictureIntake::Outcome::NotRead:
        Messages::tell(service_texts::PictureNotRead, Messages::Icon::Error);
        return;
    case PictureIntake::Outcome::NotWritten:
        Messages::tell(service_texts::PictureNotWritten, Messages::Icon::Error);
        return;
    case PictureIntake::Outcome::Full:
        Messages::tell(service_texts::PicturesFull, Messages::Icon::Warning);
        break;
    case PictureIntake::Outcome::Stored:
    case PictureIntake::Outcome::NoIntake: break;
    }
    showStoredPictures();
    m_ui->Image4->clear();
}

void TForm100::removeSlot(int slot)
{
    const std::optional<QSqlRecord> h = currentHeader();
    const std::optional<PictureScheme> scheme = pictureScheme();
    if (!h || !scheme)
        return;
    if (!removePicture(*scheme, h->value("PRIMAR").toLongLong(), SlotLetters.at(slot))) {
        Messages::tell(service_texts::PictureNotWritten, Messages::Icon::Error);
        return;
    }
    slotPictures()[slot]->clear();
}

void TForm100::reportRequested(bool visit)
{
    m_ui->RadioButton1->setChecked(visit);
    m_ui->RadioButton2->setChecked(!visit);
    const QString chosen = visit ? QStringLiteral("RadioButton1") : QStringLiteral("RadioButton2");
    Form69()->showRequest({reporting::Viewer::Prescription, QStringLiteral("TForm100"), chosen, chosen, {chosen}}, {});
}

void TForm100::Button1Click()
{
    close();
}

void TForm100::closeEvent(QCloseEvent *event)
{
    m_ui->Panel2->hide();
    Form98()->ui()->Panel52->hide();
    QWidget::closeEvent(event);
}

TForm100 *Form100()
{
    return windows::single<TForm100>();
}

TForm101 *Form101()
{
    return windows::single<TForm101>();
}
