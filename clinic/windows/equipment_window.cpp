// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/equipment_window.h"

#include "cashdesk/windows/record_navigator.h"
#include "clinic/equipment_texts.h"
#include "clinic/windows/clinic_links.h"
#include "clinic/windows/equipment_picker_part.h"
#include "clinic/windows/grid_rows.h"
#include "platform/common_texts.h"
#include "clinic/windows/pharmacy_header.h"
#include "platform/shown_path.h"
#include "shell/messages.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_equipment_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTimer>

using namespace tarvan;
using namespace tarvan::clinic;
using namespace tarvan::clinic::equipment;
using tarvan::windows::cellText;

namespace {

const QColor WindowColour(0, 35, 70);
const QColor RequiredColour(255, 255, 185);

const QString PlaceName = QStringLiteral("MAHALNASB_D");
const QString PlaceCode = QStringLiteral("CODMAHAL");
const QString CentreName = QStringLiteral("MARKAZDARMANI");
const QString CentreCode = QStringLiteral("CODMARKAZ");
const QString DeviceCode = QStringLiteral("CODSHENASAE");

// Fills a read-only grid's model with the rows, one column per listed column.
void fillModel(QStandardItemModel *model, const QList<ListColumn> &columns, const QList<QSqlRecord> &rows)
{
    model->removeRows(0, model->rowCount());
    for (const QSqlRecord &row : rows) {
        QList<QStandardItem *> items;
        for (const ListColumn &c : columns)
            items << new QStandardItem(cellText(row, c.column));
        model->appendRow(items);
    }
}

QStandardItemModel *titledModel(const QList<ListColumn> &columns, QObject *parent)
{
    auto *model = new QStandardItemModel(0, int(columns.size()), parent);
    QStringList titles;
    for (const ListColumn &c : columns)
        titles << c.title;
    model->setHorizontalHeaderLabels(titles);
    return model;
}

} // namespace

TForm114::TForm114(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm114>()),
      m_deviceModel(titledModel(deviceListColumns(), this)), m_repairModel(titledModel(repairListColumns(), this))
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm114"));
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, WindowColour);
    navy.setColor(QPalette::WindowText, Qt::white);
    setPalette(navy);
    // The pickers keep the usual light face over the navy window.
    for (QWidget *panel : {m_ui->Panel6, m_ui->Panel7}) {
        panel->setAutoFillBackground(true);
        panel->setPalette(QApplication::palette());
    }

    setUpBoxes();
    setUpLists();
    setUpNavigators();
    colourRequiredBoxes();

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm114::Button1Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm114::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm114::Button5Click);
    connect(m_ui->Button8, &QPushButton::clicked, this, &TForm114::Button8Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &TForm114::Button9Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TForm114::Button10Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TForm114::Button11Click);
    windows::leaveOnEscape(this, [this] { Button1Click(); });
}

TForm114::~TForm114() = default;

void TForm114::setUpBoxes()
{
    Ui::TForm114 *u = m_ui.get();
    const QList<QWidget *> deviceBoxes{
        u->Edit1,  u->Edit2,  u->Edit3,  u->Edit4,     u->Edit5,     u->Edit6,     u->MaskEdit1, u->Edit8,
        u->Edit9,  u->Edit21, u->ComboBox2, u->Edit24, u->Edit29,    u->Edit7,     u->Edit10,    u->Edit11,
        u->Edit12, u->Edit13, u->Edit14,  u->Edit15,   u->Edit16,    u->MaskEdit2, u->MaskEdit3, u->ComboBox1,
        u->Edit17, u->Edit18, u->ComboBox3, u->Edit19};
    // The boxes in the order of the device's text columns.
    for (int i = 0; i < deviceBoxes.size(); ++i)
        m_deviceBoxes << TextBox{deviceTextColumns().at(i), deviceBoxes.at(i)};
    const QList<QCheckBox *> flags{u->CheckBox1, u->CheckBox2, u->CheckBox3, u->CheckBox4, u->CheckBox5, u->CheckBox6};
    for (int i = 0; i < flags.size(); ++i)
        m_flagBoxes << FlagBox{deviceFlagColumns().at(i), flags.at(i)};
    const QList<QWidget *> repairBoxes{u->Edit20,    u->MaskEdit6, u->Edit22, u->MaskEdit4, u->MaskEdit5,
                                       u->Edit25,    u->Edit26,    u->Edit27, u->Edit28,    u->Edit23};
    for (int i = 0; i < repairBoxes.size(); ++i)
        m_repairBoxes << TextBox{repairTextColumns().at(i), repairBoxes.at(i)};

    setUpChoiceBox(u->ComboBox1, QStringLiteral("SERVISDEHITAVASOT"));
    setUpChoiceBox(u->ComboBox2, QStringLiteral("VAZEATFELIDASTGAH"));
    setUpChoiceBox(u->ComboBox3, QStringLiteral("MOTEVASETBRKARI"));

    for (const QList<TextBox> *list : {&m_deviceBoxes, &m_repairBoxes})
        for (const TextBox &b : *list)
            b.box->installEventFilter(this);
    // "پاک کردن مشخصات" is on while a box it empties holds something.
    for (const TextBox &b : m_deviceBoxes) {
        if (auto *combo = qobject_cast<QComboBox *>(b.box))
            connect(combo, &QComboBox::currentIndexChanged, this, &TForm114::updateDeviceReset);
        else
            connect(static_cast<QLineEdit *>(b.box), &QLineEdit::textChanged, this, &TForm114::updateDeviceReset);
    }
    for (const FlagBox &f : m_flagBoxes)
        connect(f.box, &QCheckBox::toggled, this, &TForm114::updateDeviceReset);
    updateDeviceReset();
    for (QWidget *button : {static_cast<QWidget *>(u->Button2), static_cast<QWidget *>(u->Button3)})
        button->installEventFilter(this);
}

void TForm114::setUpChoiceBox(QComboBox *box, const QString &column)
{
    box->addItems(choiceItems(column));
    box->setCompleter(nullptr);
    box->setCurrentIndex(-1);
    box->lineEdit()->installEventFilter(this);
    // Only a pick from the list stays: typed text goes at once, and the user is told why.
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box] {
        QTimer::singleShot(0, this, [box] {
            box->setCurrentIndex(-1);
            box->clearEditText();
            Messages::tell(equipment_texts::PickFromList, Messages::Icon::Warning);
            box->setFocus();
        });
    });
}

void TForm114::setUpLists()
{
    m_ui->DBGrid1->setModel(m_deviceModel);
    m_ui->DBGrid2->setModel(m_repairModel);
    for (QTableView *grid : {m_ui->DBGrid1, m_ui->DBGrid2, m_ui->DBGrid3, m_ui->DBGrid4}) {
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    }
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm114::currentDeviceChanged);
}

void TForm114::setUpNavigators()
{
    Ui::TForm114 *u = m_ui.get();
    // The device and repair lists: move, delete after a question, read again. Nothing in them
    // is edited in place, so their edit, post and cancel buttons have nothing to do and stay off.
    moveWith(u->DBGrid1, {u->DBNavigator1First, u->DBNavigator1Prior, u->DBNavigator1Next, u->DBNavigator1Last});
    connect(u->DBNavigator1Delete, &QToolButton::clicked, this, &TForm114::removeCurrentDevice);
    connect(u->DBNavigator1Refresh, &QToolButton::clicked, this, &TForm114::reloadDevices);
    moveWith(u->DBGrid2, {u->DBNavigator2First, u->DBNavigator2Prior, u->DBNavigator2Next, u->DBNavigator2Last});
    connect(u->DBNavigator2Delete, &QToolButton::clicked, this, &TForm114::removeCurrentRepair);
    connect(u->DBNavigator2Refresh, &QToolButton::clicked, this, &TForm114::showRepairs);
    for (QToolButton *b : {u->DBNavigator1Edit, u->DBNavigator1Post, u->DBNavigator1Cancel, u->DBNavigator2Edit,
                           u->DBNavigator2Post, u->DBNavigator2Cancel})
        b->setEnabled(false);
    connect(u->DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm114::updateNavigators);
    updateNavigators();

    m_pickers = new EquipmentPickerPart(u, this);
}

void TForm114::moveWith(QTableView *grid, const std::array<QToolButton *, 4> &buttons)
{
    const auto rows = [grid] { return grid->model()->rowCount(); };
    const auto row = [grid] { return grid->currentIndex().row(); };
    connect(buttons[0], &QToolButton::clicked, this, [grid] { makeCurrentRow(grid, 0); });
    connect(buttons[1], &QToolButton::clicked, this, [grid, row] { makeCurrentRow(grid, qMax(0, row() - 1)); });
    connect(buttons[2], &QToolButton::clicked, this, [grid, row, rows] { makeCurrentRow(grid, qMin(rows() - 1, row() + 1)); });
    connect(buttons[3], &QToolButton::clicked, this, [grid, rows] { makeCurrentRow(grid, rows() - 1); });
}

void TForm114::updateNavigators()
{
    Ui::TForm114 *u = m_ui.get();
    // Each button is on only where it has something to do: a row to move to, a current row to
    // delete, a list that was read and can be read again.
    const auto follow = [](QTableView *grid, const std::array<QToolButton *, 5> &buttons) {
        const int rows = grid->model()->rowCount();
        const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
        buttons[0]->setEnabled(rows > 0 && row != 0);
        buttons[1]->setEnabled(row > 0);
        buttons[2]->setEnabled(rows > 0 && row < rows - 1);
        buttons[3]->setEnabled(rows > 0 && row != rows - 1);
        buttons[4]->setEnabled(row >= 0 && row < rows);
    };
    follow(u->DBGrid1, {u->DBNavigator1First, u->DBNavigator1Prior, u->DBNavigator1Next, u->DBNavigator1Last,
                        u->DBNavigator1Delete});
    follow(u->DBGrid2, {u->DBNavigator2First, u->DBNavigator2Prior, u->DBNavigator2Next, u->DBNavigator2Last,
                        u->DBNavigator2Delete});
    u->DBNavigator1Refresh->setEnabled(bool(m_readDevices));
    u->DBNavigator2Refresh->setEnabled(currentDeviceKey().has_value());
}

void TForm114::colourRequiredBoxes()
{
    const auto colour = [](const QList<TextBox> &boxes, const QStringList &required) {
        for (const TextBox &b : boxes)
            if (required.contains(b.column)) {
                QPalette p = b.box->palette();
                p.setColor(QPalette::Base, RequiredColour);
                p.setColor(QPalette::Text, Qt::black);
                b.box->setPalette(p);
            }
    };
    colour(m_deviceBoxes, deviceRequiredColumns());
    colour(m_repairBoxes, repairRequiredColumns());
}

void TForm114::openFromMain()
{
    showMaximized();
    windows::bringToFront(this);
}

QString TForm114::boxText(const TextBox &box) const
{
    if (auto *combo = qobject_cast<QComboBox *>(box.box))
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    auto *edit = static_cast<QLineEdit *>(box.box);
    // A date box hands over what it shows, blanks in their places.
    return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
}

void TForm114::setBoxText(const TextBox &box, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(box.box)) {
        combo->setCurrentIndex(combo->findText(text));
        if (combo->currentIndex() < 0)
            combo->clearEditText();
        return;
    }
    static_cast<QLineEdit *>(box.box)->setText(text);
}

QWidget *TForm114::focusFor(const QString &column, const QList<TextBox> &boxes) const
{
    // The place and the centre are picked, never typed: their buttons take the focus.
    if (column == PlaceName || column == PlaceCode)
        return m_ui->Button2;
    if (column == CentreName || column == CentreCode)
        return m_ui->Button3;
    for (const TextBox &b : boxes)
        if (b.column == column)
            return b.box;
    return nullptr;
}

std::optional<QSqlRecord> TForm114::currentDevice() const
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_devices.size())
        return std::nullopt;
    return m_devices.at(row);
}

std::optional<qint64> TForm114::currentDeviceKey() const
{
    const std::optional<QSqlRecord> device = currentDevice();
    if (!device)
        return std::nullopt;
    return device->value(QStringLiteral("PRIMAR")).toLongLong();
}

void TForm114::Button4Click()
{
    BoxTexts boxes;
    for (const TextBox &b : m_deviceBoxes)
        boxes.texts.insert(b.column, boxText(b));
    for (const FlagBox &f : m_flagBoxes)
        if (f.box->isChecked())
            boxes.ticked.insert(f.column);
    Saved saved;
    if (!tellingErrors([&] { saved = saveDevice(boxes); }))
        return;
    if (saved.missing) {
        // Said first, so that the focus lands on the box once the message is answered.
        Messages::tell(missingDeviceBox(*saved.missing), Messages::Icon::Warning);
        if (QWidget *box = focusFor(*saved.missing, m_deviceBoxes))
            box->setFocus();
        return;
    }
    const QString name = boxes.texts.value(QStringLiteral("NAMDASTGAH")).trimmed();
    clearDeviceBoxes();
    const QString centre = m_ui->Edit29->text();
    showDevices([centre] { return devicesOfCentre(centre); });
    Messages::tell(equipment_texts::DeviceSaved.arg(shownName(name)));
}

void TForm114::Button8Click()
{
    clearDeviceBoxes();
    // Ready for the next device.
    m_ui->Edit1->setFocus();
}

bool TForm114::keptByReset(const QString &column)
{
    return column == CentreName || column == CentreCode || column == PlaceName || column == PlaceCode;
}

void TForm114::updateDeviceReset()
{
    bool filled = false;
    for (const TextBox &b : m_deviceBoxes) {
        // A date box's separators are no content of their own.
        QString text = boxText(b);
        text.remove(QLatin1Char('/'));
        filled = filled || (!keptByReset(b.column) && !text.trimmed().isEmpty());
    }
    for (const FlagBox &f : m_flagBoxes)
        filled = filled || f.box->isChecked();
    m_ui->Button8->setEnabled(filled);
}

void TForm114::clearDeviceBoxes()
{
    // The centre and the place stay, so that the next device goes to the same room.
    for (const TextBox &b : m_deviceBoxes)
        if (!keptByReset(b.column))
            setBoxText(b, QString());
    for (const FlagBox &f : m_flagBoxes)
        f.box->setChecked(false);
}

void TForm114::Button10Click()
{
    QHash<QString, QString> boxes;
    for (const TextBox &b : m_deviceBoxes)
        if (deviceSearchColumns().contains(b.column))
            boxes.insert(b.column, boxText(b));
    std::optional<QList<QSqlRecord>> found;
    if (!tellingErrors([&] { found = searchDevices(boxes); }))
        return;
    if (!found) {
        // Devices are searched within one health centre.
        Messages::tell(equipment_texts::SearchNeedsCentre, Messages::Icon::Warning);
        m_ui->Button3->setFocus();
        return;
    }
    showDevices([boxes] { return searchDevices(boxes).value_or(QList<QSqlRecord>()); });
}

void TForm114::showDevices(std::function<QList<QSqlRecord>()> read)
{
    m_readDevices = std::move(read);
    reloadDevices();
}

void TForm114::reloadDevices()
{
    if (!m_readDevices)
        return;
    QList<QSqlRecord> rows;
    if (!tellingErrors([&] { rows = m_readDevices(); }))
        return;
    m_devices = rows;
    {
        const QSignalBlocker quiet(m_ui->DBGrid1->selectionModel());
        fillModel(m_deviceModel, deviceListColumns(), m_devices);
    }
    // The list opens at its first device.
    makeCurrentRow(m_ui->DBGrid1, 0);
    currentDeviceChanged();
}

void TForm114::currentDeviceChanged()
{
    const std::optional<QSqlRecord> device = currentDevice();
    m_ui->Edit20->setText(device ? cellText(*device, DeviceCode) : QString());
    showRepairs();
    if (device && m_ui->CheckBox7->isChecked())
        copyDeviceIntoBoxes(*device);
}

void TForm114::showRepairs()
{
    const std::optional<qint64> device = currentDeviceKey();
    QList<QSqlRecord> rows;
    if (device && !tellingErrors([&] { rows = repairsOf(*device); }))
        return;
    m_repairs = rows;
    fillModel(m_repairModel, repairListColumns(), m_repairs);
    updateNavigators();
}

void TForm114::copyDeviceIntoBoxes(const QSqlRecord &device)
{
    const BoxTexts shown = deviceBoxes(device);
    for (const TextBox &b : m_deviceBoxes)
        setBoxText(b, shown.texts.value(b.column));
    for (const FlagBox &f : m_flagBoxes)
        f.box->setChecked(shown.ticked.contains(f.column));
}

void TForm114::removeCurrentDevice()
{
    const std::optional<qint64> key = currentDeviceKey();
    if (!key || !Messages::ask(common_texts::DeleteQuestion))
        return;
    if (tellingErrors([&] { deleteDevice(*key); }))
        reloadDevices();
}

void TForm114::removeCurrentRepair()
{
    const int row = m_ui->DBGrid2->currentIndex().row();
    if (row < 0 || row >= m_repairs.size() || !Messages::ask(common_texts::DeleteQuestion))
        return;
    const qint64 key = m_repairs.at(row).value(QStringLiteral("PRIMAR")).toLongLong();
    if (tellingErrors([&] { deleteRepair(key); }))
        showRepairs();
}

void TForm114::Button5Click()
{
    QHash<QString, QString> texts;
    for (const TextBox &b : m_repairBoxes)
        texts.insert(b.column, boxText(b));
    Saved saved;
    if (!tellingErrors([&] { saved = saveRepair(currentDeviceKey(), texts); }))
        return;
    if (saved.missing) {
        Messages::tell(missingRepairBox(*saved.missing), Messages::Icon::Warning);
        if (QWidget *box = focusFor(*saved.missing, m_repairBoxes))
            box->setFocus();
        return;
    }
    const QString device = texts.value(QStringLiteral("CODSHENASAE")).trimmed();
    Button9Click();
    showRepairs();
    Messages::tell(equipment_texts::RepairSaved.arg(shownName(device)));
}

void TForm114::Button9Click()
{
    for (const TextBox &b : m_repairBoxes)
        if (b.box != m_ui->Edit20)
            setBoxText(b, QString());
    // Ready for the next repair of the same device.
    m_ui->MaskEdit6->setFocus();
}

void TForm114::Button11Click()
{
    m_ui->Edit30->setText(QStringLiteral("D"));
    reporting::ReportData data;
    addPharmacyHeader(data);
    for (const QSqlRecord &row : m_devices)
        data.rows << deviceReportRow(row);
    links().showReport({reporting::Viewer::Main, QStringLiteral("TForm114"), QStringLiteral("Edit30"),
                        m_ui->Edit30->text(), {}},
                       data);
    m_ui->Edit30->clear();
}

void TForm114::Button1Click()
{
    close();
    windows::returnToMainWindow(this);
}

bool TForm114::eventFilter(QObject *watched, QEvent *event)
{
    if (!windows::isEnterPress(event))
        return QWidget::eventFilter(watched, event);
    Ui::TForm114 *u = m_ui.get();
    if (watched == u->Button2) {
        m_pickers->Button2Click();
        return true;
    }
    if (watched == u->Button3) {
        m_pickers->Button3Click();
        return true;
    }
    // Enter walks the boxes in the order a device and a repair are written down; the place
    // and the centre are picked by their buttons.
    const std::pair<QWidget *, QWidget *> chain[] = {
        {u->Edit1, u->Edit2},         {u->Edit2, u->Edit3},         {u->Edit3, u->Edit4},
        {u->Edit4, u->Edit5},         {u->Edit5, u->Edit6},         {u->Edit6, u->MaskEdit1},
        {u->MaskEdit1, u->Button2},   {u->Edit9, u->Edit7},         {u->Edit7, u->Edit10},
        {u->Edit10, u->Edit11},       {u->Edit11, u->Edit12},       {u->Edit12, u->Edit13},
        {u->Edit13, u->Edit14},       {u->Edit14, u->Edit15},       {u->Edit15, u->Edit16},
        {u->Edit16, u->Button3},      {u->MaskEdit2, u->MaskEdit3}, {u->MaskEdit3, u->ComboBox1},
        {u->ComboBox1, u->Edit17},    {u->Edit17, u->Edit18},       {u->Edit18, u->ComboBox2},
        {u->ComboBox2, u->ComboBox3}, {u->ComboBox3, u->Edit19},    {u->Edit19, u->Button4},
        {u->Edit20, u->MaskEdit6},    {u->MaskEdit6, u->Edit22},    {u->Edit22, u->MaskEdit4},
        {u->MaskEdit4, u->MaskEdit5}, {u->MaskEdit5, u->Edit25},    {u->Edit25, u->Edit26},
        {u->Edit26, u->Edit27},       {u->Edit27, u->Edit28},       {u->Edit28, u->Edit23},
    };
    for (const auto &[from, to] : chain) {
        const bool inCombo = qobject_cast<QComboBox *>(from) && watched == static_cast<QComboBox *>(from)->lineEdit();
        if (watched == from || inCombo) {
            to->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

TForm114 *Form114()
{
    return windows::single<TForm114>();
}
