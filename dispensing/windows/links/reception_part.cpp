// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/links/reception_part.h"

#include "db/database.h"
#include "dispensing/reception_queue.h"
#include "dispensing/sale_type.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/sale_type_picker.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/messages.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

namespace {

// Sale types that take no doctor: the admission's doctor code is not used for them.
const QStringList NoDoctorSaleTypes = {QStringLiteral("OTC"), QStringLiteral(u"آرايشي-بهداشتي بدون نسخه")};

QString text(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString();
}

qint64 key(const QSqlRecord &row, const char *column)
{
    return row.value(QString::fromLatin1(column)).toLongLong();
}

// Loads the picture file into the image; a missing file or one that cannot be read leaves the
// image empty. True when a picture was loaded.
bool loadPicture(QLabel *image, const QString &path)
{
    if (!path.isEmpty()) {
        QImageReader reader(path);
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            image->setPixmap(QPixmap::fromImage(picture));
            return true;
        }
    }
    image->clear();
    return false;
}

} // namespace

ReceptionPart::ReceptionPart(TForm29 *window) : QObject(window), m_window(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("ReceptionPart"));
    m_admissionModel = windows::recordGridModel(m_pages->Panel52->DBGrid11, admissionColumns(), this);
    m_feeModel = windows::recordGridModel(m_pages->Panel52->DBGrid12, feeColumns(), this);

    connect(m_pages->Panel52->Button87, &QPushButton::clicked, this, &ReceptionPart::Button87Click);
    connect(m_pages->Panel52->Button93, &QPushButton::clicked, this, &ReceptionPart::Button93Click);
    connect(m_pages->Panel52->Button88, &QPushButton::clicked, this, &ReceptionPart::Button88Click);
    connect(m_pages->Panel52->Button94, &QPushButton::clicked, this, &ReceptionPart::Button94Click);
    connect(m_pages->Panel54->Button92, &QPushButton::clicked, this, &ReceptionPart::Button92Click);
    connect(m_pages->Button115, &QPushButton::clicked, this, &ReceptionPart::Button115Click);
    connect(m_pages->Panel52->CheckBox32, &QCheckBox::clicked, this, &ReceptionPart::CheckBox32Click);
    connect(m_pages->Panel52->DBGrid11, &QTableView::doubleClicked, this, [this] { takeOver(); });
    connect(m_pages->Panel52->DBGrid11->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_loading)
            DataSource56DataChange();
    });

    // Each picture choice shows its own picture only.
    const std::pair<QRadioButton *, int> panelChoices[] = {
        {m_pages->Panel52->RadioButton18, 0}, {m_pages->Panel52->RadioButton19, 1}, {m_pages->Panel52->RadioButton20, 2}};
    for (const auto &[button, index] : panelChoices)
        connect(button, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                showOnly({m_pages->Panel52->Image6, m_pages->Panel52->Image7, m_pages->Panel52->Image8}, index);
        });
    const std::pair<QRadioButton *, int> headerChoices[] = {
        {m_pages->Panel62->RadioButton15, 0}, {m_pages->Panel62->RadioButton16, 1}, {m_pages->Panel62->RadioButton17, 2}};
    for (const auto &[button, index] : headerChoices)
        connect(button, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                showOnly({m_pages->Panel62->Image2, m_pages->Panel62->Image3, m_pages->Panel62->Image4}, index);
        });

    for (QObject *o : {static_cast<QObject *>(m_pages->Panel52->Edit275), static_cast<QObject *>(m_pages->Panel52->Edit308),
                       static_cast<QObject *>(m_pages->Panel52->DBGrid11), static_cast<QObject *>(m_pages->Panel52)})
        o->installEventFilter(this);

    // Leaving the panel for another control of the window closes it; a message box or another
    // window taking the focus does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (!m_pages->Panel52->isHidden() && within(old, m_pages->Panel52) && now && !within(now, m_pages->Panel52)
            && m_window->isAncestorOf(now))
            m_pages->Panel52->hide();
    });
}

bool ReceptionPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->Panel52 && event->type() == QEvent::Show && !m_loading) {
        // Opened from the serial box: the day's admissions, the newest current.
        tellingErrors([&] {
            showAdmissions(admissionsOfDay(m_pages->Panel2->Edit12->text(), AdmissionOrder::ByKey), Position::Last);
        });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent *>(event)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter)
        return false;
    if (watched == m_pages->Panel52->Edit275) {
        Edit275Enter();
        return true;
    }
    if (watched == m_pages->Panel52->Edit308) {
        Edit308Enter();
        return true;
    }
    if (watched == m_pages->Panel52->DBGrid11) {
        takeOver();
        return true;
    }
    return false;
}

std::optional<QSqlRecord> ReceptionPart::currentAdmission() const
{
    const int row = windows::currentGridRow(m_pages->Panel52->DBGrid11);
    if (row < 0 || row >= m_admissions.size())
        return std::nullopt;
    return m_admissions.at(row);
}

std::optional<QSqlRecord> ReceptionPart::currentFeeRow() const
{
    const int row = windows::currentGridRow(m_pages->Panel52->DBGrid12);
    if (row < 0 || row >= m_feeRows.size())
        return std::nullopt;
    return m_feeRows.at(row);
}

void ReceptionPart::showAdmissions(const QList<QSqlRecord> &rows, Position at)
{
    m_loading = true;
    m_admissions = rows;
    windows::fillRecordGrid(m_admissionModel, admissionColumns(), rows);
    windows::makeCurrentGridRow(m_pages->Panel52->DBGrid11, at == Position::Last ? int(rows.size()) - 1 : 0);
    m_loading = false;
    DataSource56DataChange();
}

void ReceptionPart::showFeeRows(qint64 admission, std::optional<qint64> keep)
{
    m_feeRows = admission ? feeRowsOf(admission) : QList<QSqlRecord>{};
    windows::fillRecordGrid(m_feeModel, feeColumns(), m_feeRows);
    int row = int(m_feeRows.size()) - 1;
    if (keep) {
        for (int i = 0; i < m_feeRows.size(); ++i)
            if (key(m_feeRows.at(i), "PRIM") == *keep)
                row = i;
    }
    windows::makeCurrentGridRow(m_pages->Panel52->DBGrid12, row);
}

void ReceptionPart::DataSource56DataChange()
{
    const auto admission = currentAdmission();
    tellingErrors([&] { showFeeRows(admission ? key(*admission, "PRIMAR") : 0, std::nullopt); });
    if (m_pages->Panel52->CheckBox32->isChecked())
        loadPanelPictures();
    m_pages->Panel52->RadioButton18->setChecked(true);
}

void ReceptionPart::loadPanelPictures()
{
    const auto admission = currentAdmission();
    const QList<QLabel *> images = {m_pages->Panel52->Image6, m_pages->Panel52->Image7, m_pages->Panel52->Image8};
    const auto files = admission ? admissionPictures(scanFolder(), key(*admission, "PRIMAR")) : std::array<QString, 3>{};
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (loadPicture(images.at(i), files.at(size_t(i)))) {
            ++count;
            showOnly(images, 0);
        }
    }
    m_pages->Panel52->Edit333->setText(QString::number(count));
}

void ReceptionPart::loadHeaderPictures(qint64 admission)
{
    const QList<QLabel *> images = {m_pages->Panel62->Image2, m_pages->Panel62->Image3, m_pages->Panel62->Image4};
    m_pages->Panel62->Edit332->setText(QStringLiteral("0"));
    m_pages->Panel62->Image2->show();
    const auto files = admissionPictures(scanFolder(), admission);
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        if (loadPicture(images.at(i), files.at(size_t(i)))) {
            m_pages->Panel62->Edit332->setText(QString::number(++count));
            m_pages->Panel62->show();
        }
    }
    if (!m_pages->Panel62->isHidden()) {
        // The first picture is the one shown, also when the choice already was the first.
        m_pages->Panel62->RadioButton15->setChecked(true);
        showOnly(images, 0);
    }
}

void ReceptionPart::showOnly(const QList<QLabel *> &images, int index)
{
    for (int i = 0; i < images.size(); ++i)
        images.at(i)->setVisible(i == index);
}

void ReceptionPart::focusGrid()
{
    FocusWinControl(m_pages->Panel52->DBGrid11);
}

void ReceptionPart::Button87Click()
{
    tellingErrors([&] {
        showAdmissions(admissionsOfDay(m_pages->Panel2->Edit12->text(), AdmissionOrder::ByKey), Position::Last);
    });
}

void ReceptionPart::Button88Click()
{
    hidePanel(m_pages->Panel52);
}

void ReceptionPart::Button92Click()
{
    if (!receptionLinkOffered())
        return;
    m_loading = true;
    hidePanel(m_pages->Panel54);
    m_pages->Panel52->show();
    m_loading = false;
    tellingErrors([&] {
        showAdmissions(admissionsOfDay(m_pages->Panel2->Edit12->text(), AdmissionOrder::ByQueueNumber), Position::Last);
    });
    focusGrid();
}

void ReceptionPart::Edit275Enter()
{
    tellingErrors([&] {
        const auto rows = admissionsWithQueueNumber(m_pages->Panel2->Edit12->text(), m_pages->Panel52->Edit275->text());
        showAdmissions(rows, Position::First);
        if (!rows.isEmpty())
            m_pages->Panel52->Edit275->clear();
    });
    focusGrid();
}

void ReceptionPart::Edit308Enter()
{
    tellingErrors([&] {
        const auto rows = admissionsWithBooklet(m_pages->Panel2->Edit12->text(), m_pages->Panel52->Edit308->text());
        showAdmissions(rows, Position::First);
        if (!rows.isEmpty())
            m_pages->Panel52->Edit308->clear();
    });
    focusGrid();
}

void ReceptionPart::CheckBox32Click()
{
    m_pages->Panel52->Panel66->setVisible(m_pages->Panel52->CheckBox32->isChecked());
    // The pictures of the admission on screen; the current row stays where it is, so that a
    // take-over that follows fills the header with this patient.
    if (m_pages->Panel52->CheckBox32->isChecked()) {
        loadPanelPictures();
        m_pages->Panel52->RadioButton18->setChecked(true);
    }
}

void ReceptionPart::Button93Click()
{
    const auto fee = currentFeeRow();
    if (!fee)
        return;
    tellingErrors([&] {
        if (markDelivered(key(*fee, "PRIM")))
            showFeeRows(key(*fee, "PRIMAR"), key(*fee, "PRIM"));
    });
}

void ReceptionPart::Button94Click()
{
    const auto fee = currentFeeRow();
    if (!fee)
        return;
    tellingErrors([&] {
        markNotDelivered(key(*fee, "PRIM"));
        showFeeRows(key(*fee, "PRIMAR"), key(*fee, "PRIM"));
    });
}

void ReceptionPart::Button115Click()
{
    m_pages->Panel62->setVisible(m_pages->Panel62->isHidden());
}

void ReceptionPart::takeOver()
{
    const auto admission = currentAdmission();
    if (!admission)
        return;
    const QSqlRecord &a = *admission;
    m_pages->Panel2->Edit268->setText(QStringLiteral("A"));
    m_pages->Panel52->Edit274->setText(text(a, "PRIMAR"));
    m_pages->Panel7->Edit311->setText(text(a, "grohcar"));

    std::optional<SalePlan> plan;
    tellingErrors([&] { plan = salePlanNamed(text(a, "NOF")); });
    m_pages->Panel2->Edit47->setText(plan ? plan->name : QString());
    m_pages->Panel2->Edit63->setText(plan ? plan->payer : QString());
    m_pages->Panel2->Edit249->setText(plan ? plan->contractCode : QString());
    m_pages->Panel2->Edit251->setText(plan ? plan->claimFile : QString());

    m_pages->Panel17->Edit9->setText(text(a, "NAMEBEMAR"));
    m_pages->Panel17->Edit54->setText(text(a, "NAMEBEMARB"));
    m_pages->Panel7->Edit312->setText(text(a, "SHIFT"));
    m_pages->Panel7->Edit313->setText(text(a, "NAMECO"));

    const QString doctorCode = text(a, "pasword");
    if (doctorCode != reception_texts::NoDoctorCode && !NoDoctorSaleTypes.contains(m_pages->Panel2->Edit47->text()))
        m_pages->Panel17->MaskEdit21->setText(doctorCode); // looks the doctor up by the optional code

    m_pages->Panel17->CheckBox9->setChecked(true);
    m_pages->Panel2->Button26->setEnabled(false);
    // The header comes back on screen; the sale type is applied as on leaving its box, which
    // empties the serial and page and, during a take-over, leaves the focus in the page box.
    hidePanel(m_pages->Panel52);
    FocusWinControl(m_pages->Panel17->MaskEdit19);
    if (auto *saleType = m_window->part<SaleTypePickerPart>())
        saleType->Edit47Exit();

    m_pages->Panel17->MaskEdit18->setText(text(a, "NUMBARDAFTAR"));
    m_pages->Panel2->Edit268->clear();
    loadHeaderPictures(key(a, "PRIMAR"));
}

void installReceptionPart(TForm29 *window)
{
    new ReceptionPart(window);
}

} // namespace tarvan::dispensing
