// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/service_browser_window.h"

#include "dispensing/picture_files.h"
#include "clinic/service_grids.h"
#include "clinic/service_prescription.h"
#include "clinic/service_texts.h"
#include "clinic/windows/clinic_links.h"
#include "db/database.h"
#include "shell/windows/opener_table.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/date_box.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_service_browser_window.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QShortcut>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic;
using tarvan::windows::cellText;

namespace {

const QString SlotLetters = QStringLiteral("ABCD");

// Shows the picture file in the label; false when it cannot be read.
bool showPicture(QLabel *image, const QString &file)
{
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    image->setPixmap(QPixmap::fromImage(picture));
    return true;
}

} // namespace

TForm100::TForm100(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm100>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm100"));
    m_headerModel = windows::recordGridModel(m_ui->DBGrid1, savedHeaderColumns(), this);
    m_lineModel = windows::recordGridModel(m_ui->DBGrid2, savedLineColumns(), this);
    m_slots = {m_ui->Image5, m_ui->Image6, m_ui->Image7, m_ui->Image8};

    // Dates are typed as digits; the slashes that the stored dates carry come by themselves.
    windows::installDateBox(m_ui->MaskEdit3);
    windows::installDateBox(m_ui->MaskEdit4);
    for (QLineEdit *box : {m_ui->Edit2, m_ui->Edit9, m_ui->Edit10, m_ui->Edit11, m_ui->Edit12, m_ui->Edit4,
                           m_ui->MaskEdit3, m_ui->MaskEdit4})
        connect(box, &QLineEdit::textChanged, this, &TForm100::search);
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        showLines();
        showTotals();
    });
    connect(m_ui->DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm100::showTooth);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm100::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm100::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm100::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm100::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm100::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm100::Button6Click);
    connect(m_ui->Button7, &QPushButton::clicked, this, &TForm100::Button7Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TForm100::Button14Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &TForm100::Button15Click);
    const std::pair<QPushButton *, int> deletes[] = {
        {m_ui->Button20, 0}, {m_ui->Button21, 1}, {m_ui->Button23, 2}, {m_ui->Button24, 3}};
    for (const auto &[button, slot] : deletes)
        connect(button, &QPushButton::clicked, this, [this, slot = slot] { deleteSlot(slot); });
    installKeys();
    // Esc closes the panel that is open, else leaves as F9 does.
    windows::leaveOnEscape(this, [this] {
        if (m_ui->Panel10->isVisible())
            Button14Click();
        else if (m_ui->Panel7->isVisible())
            Button7Click();
        else
            Button1Click();
    });
}

TForm100::~TForm100() = default;

void TForm100::installKeys()
{
    auto *report = new QShortcut(QKeySequence(Qt::Key_F2), this);
    report->setContext(Qt::WindowShortcut);
    connect(report, &QShortcut::activated, this, &TForm100::Button3Click);
    // Every other function key leaves, as F9 does.
    for (int key : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9,
                    Qt::Key_F10, Qt::Key_F11, Qt::Key_F12}) {
        auto *leave = new QShortcut(QKeySequence(key), this);
        leave->setContext(Qt::WindowShortcut);
        connect(leave, &QShortcut::activated, this, &TForm100::Button1Click);
    }
}

void TForm100::openFromCounter(const QString &group, const QString &booklet, const QString &firstName,
                               const QString &familyName)
{
    m_ui->Edit4->setText(group);
    m_ui->Edit9->setText(booklet);
    m_ui->Edit11->setText(firstName);
    m_ui->Edit10->setText(familyName);
    m_ui->Edit2->setText(QStringLiteral("1"));
    show();
    windows::bringToFront(this);
    m_ui->Edit2->clear();
    m_ui->DBGrid1->setFocus();
}

void TForm100::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ui->Panel2->setVisible(m_ui->Edit4->text() == service_texts::DentistGroup);
}

void TForm100::search()
{
    const BrowserFilter f = filter();
    m_headers.clear();
    windows::fillRecordGrid(m_headerModel, savedHeaderColumns(), {});
    // A failed search leaves the list empty and the count as it was.
    if (!tellingErrors([&] { m_headers = findServicePrescriptions(f); })) {
        showLines();
        showTotals();
        return;
    }
    windows::fillRecordGrid(m_headerModel, savedHeaderColumns(), m_headers);
    windows::makeCurrentGridRow(m_ui->DBGrid1, int(m_headers.size()) - 1);
    m_ui->Edit1->setText(QString::number(m_headers.size()));
    showLines();
    showTotals();
}

std::optional<QSqlRecord> TForm100::currentHeader() const
{
    const int row = windows::currentGridRow(m_ui->DBGrid1);
    if (row < 0 || row >= m_headers.size())
        return std::nullopt;
    return m_headers.at(row);
}

void TForm100::showLines()
{
    const std::optional<QSqlRecord> header = currentHeader();
    m_lines.clear();
    if (header)
        tellingErrors([&] { m_lines = servicePrescriptionLines(header->value(QStringLiteral("SHOMAR")).toLongLong()); });
    windows::fillRecordGrid(m_lineModel, savedLineColumns(), m_lines);
    windows::makeCurrentGridRow(m_ui->DBGrid2, 0);
    showTooth();
}

void TForm100::showTooth()
{
    const int row = windows::currentGridRow(m_ui->DBGrid2);
    const bool has = row >= 0 && row < m_lines.size();
    m_ui->DBEdit1->setText(has ? cellText(m_lines.at(row), "NUMBERD") : QString());
    m_ui->DBEdit2->setText(has ? cellText(m_lines.at(row), "LEFTVRIGHT") : QString());
    m_ui->DBEdit3->setText(has ? cellText(m_lines.at(row), "UPVDAWON") : QString());
}

void TForm100::showTotals()
{
    const std::optional<QSqlRecord> h = currentHeader();
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {m_ui->DBEdit4, "BAHAKOL"},  {m_ui->DBEdit5, "SAHMSAZMAN"}, {m_ui->DBEdit6, "SAHMBEMHSHODE"},
        {m_ui->DBEdit7, "BAHAAZAD"}, {m_ui->DBEdit8, "AKHTELAF"},   {m_ui->DBEdit9, "PARDAKHT"},
        {m_ui->DBEdit10, "tozihot"},
    };
    for (const auto &[box, column] : boxes)
        box->setText(h ? cellText(*h, column) : QString());
}

void TForm100::Button1Click()
{
    m_ui->Panel2->setVisible(false);
    links().hideCounterAdmissions();
    hide();
    if (!links().backToCounter())
        windows::returnToMainWindow(this);
}

void TForm100::Button2Click()
{
    const std::optional<QSqlRecord> header = currentHeader();
    const QString operatorKey = links().counterOperator();
    // Another operator's prescription: nothing happens.
    if (!header || cellText(*header, "OPRATO") != operatorKey)
        return;
    // The prescription is the one compared now, whatever the list shows when answered.
    const qint64 key = header->value(QStringLiteral("PRIMAR")).toLongLong();
    if (!links().askDeletePrescription())
        return;
    try {
        deleteServicePrescription(key, operatorKey);
    } catch (const db::DbError &) {
        Messages::tell(service_texts::DeleteFailed, Messages::Icon::Error);
        return;
    }
    search();
}

void TForm100::Button3Click()
{
    m_ui->Panel7->setVisible(true);
}

void TForm100::Button7Click()
{
    m_ui->Panel7->setVisible(false);
}

BrowserFilter TForm100::filter() const
{
    // A date still being typed does not narrow the list yet: only two whole dates do.
    const bool dated = m_ui->MaskEdit4->text().size() == windows::DateTextLength
                       && m_ui->MaskEdit3->text().size() == windows::DateTextLength;
    return {m_ui->Edit11->text(), m_ui->Edit10->text(), m_ui->Edit9->text(), m_ui->Edit2->text(),
            m_ui->Edit12->text(),  m_ui->Edit4->text(),
            dated ? m_ui->MaskEdit4->text() : QString(), dated ? m_ui->MaskEdit3->text() : QString()};
}

void TForm100::report(bool visit)
{
    m_ui->RadioButton1->setChecked(visit);
    m_ui->RadioButton2->setChecked(!visit);
    // Both reports cover what the boxes find, as the list shows it: the visits line by line,
    // the period summed per service.
    const BrowserFilter f = filter();
    reporting::ReportData data;
    QList<QVariantMap> visits;
    if (!tellingErrors([&] { visits = visitReportRows(f); }))
        return;
    data.rows = visit ? visits : periodReportRows(visits);
    if (!visits.isEmpty())
        data.headers.insert(QStringLiteral("TOTALS"), {reportTotals(visits)});
    const bool dated = !f.fromDate.isEmpty() && !f.toDate.isEmpty();
    data.headers.insert(QStringLiteral("FILTER"),
                        {QVariantMap{{QStringLiteral("GROUP"), f.group},
                                     {QStringLiteral("FROM"), dated ? f.fromDate : QString()},
                                     {QStringLiteral("TO"), dated ? f.toDate : QString()}}});
    const QString chosen = visit ? QStringLiteral("RadioButton1") : QStringLiteral("RadioButton2");
    windows::showReport({reporting::Viewer::Prescription, QStringLiteral("TForm100"), chosen, chosen, {chosen}}, data);
}

void TForm100::Button6Click()
{
    report(true);
}

void TForm100::Button5Click()
{
    report(false);
}

bool TForm100::pictureScheme(PictureScheme &scheme) const
{
    const QString folder = Session::instance().picturesFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Messages::tell(service_texts::NoPictureFolder, Messages::Icon::Warning);
        return false;
    }
    scheme = {folder, SlotLetters, QStringLiteral(".jpg"), false};
    return true;
}

void TForm100::Button4Click()
{
    const std::optional<QSqlRecord> header = currentHeader();
    if (m_ui->Edit4->text() != service_texts::DentistGroup || !header
        || cellText(*header, "PRIMAR").isEmpty())
        return;
    PictureScheme scheme;
    if (!pictureScheme(scheme))
        return;
    m_ui->Panel10->setVisible(true);
    m_ui->Button15->setFocus();
}

void TForm100::loadSlots()
{
    const std::optional<QSqlRecord> header = currentHeader();
    PictureScheme scheme;
    if (!header || !pictureScheme(scheme))
        return;
    const QList<QString> files = storedPictures(scheme, header->value(QStringLiteral("PRIMAR")).toLongLong());
    for (int i = 0; i < files.size(); ++i)
        if (!files.at(i).isEmpty() && !showPicture(m_slots.at(i), files.at(i))) {
            Messages::tell(service_texts::PictureNotRead, Messages::Icon::Warning);
            return;
        }
}

void TForm100::Button15Click()
{
    const std::optional<QSqlRecord> header = currentHeader();
    PictureScheme scheme;
    if (!header || !pictureScheme(scheme))
        return;
    const QString intake = Session::instance().pictureIntakeFile();
    if (QFileInfo(intake).isFile())
        showPicture(m_ui->Image4, intake);
    const PictureIntake taken = takeInPicture(scheme, header->value(QStringLiteral("PRIMAR")).toLongLong(), intake);
    switch (taken.outcome) {
    case PictureIntake::Outcome::NotRead:
        m_ui->Image4->clear();
        Messages::tell(service_texts::PictureNotRead, Messages::Icon::Warning);
        return;
    case PictureIntake::Outcome::NotWritten:
        m_ui->Image4->clear();
        Messages::tell(service_texts::PictureNotWritten, Messages::Icon::Warning);
        return;
    case PictureIntake::Outcome::Full:
        // The picture stays in the intake file, so that it is not lost.
        m_ui->Image4->clear();
        Messages::tell(service_texts::PicturesFull, Messages::Icon::Warning);
        break;
    case PictureIntake::Outcome::NoIntake:
    case PictureIntake::Outcome::Stored: break;
    }
    loadSlots();
    m_ui->Image4->clear();
}

void TForm100::deleteSlot(int slot)
{
    const std::optional<QSqlRecord> header = currentHeader();
    PictureScheme scheme;
    if (!header || !pictureScheme(scheme))
        return;
    const qint64 key = header->value(QStringLiteral("PRIMAR")).toLongLong();
    if (storedPictures(scheme, key).at(slot).isEmpty())
        return;
    if (!removePicture(scheme, key, SlotLetters.at(slot))) {
        Messages::tell(service_texts::PictureNotWritten, Messages::Icon::Warning);
        return;
    }
    m_slots.at(slot)->clear();
}

void TForm100::clearPictures()
{
    m_ui->Image4->clear();
    for (QLabel *image : m_slots)
        image->clear();
}

void TForm100::Button14Click()
{
    m_ui->Panel10->setVisible(false);
    clearPictures();
}

TForm100 *Form100()
{
    return tarvan::windows::single<TForm100>();
}

TForm101 *Form101()
{
    return tarvan::windows::single<TForm101>();
}
