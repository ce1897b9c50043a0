// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/equipment_picker_part.h"

#include "shell/windows/telling_errors.h"
#include "ui_equipment_window.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace tarvan::clinic {

using namespace equipment;

EquipmentPickerPart::EquipmentPickerPart(Ui::TForm114 *ui, QObject *parent) : QObject(parent), m_ui(ui)
{
    m_places = {PickList::Places, ui->Panel6, ui->DBGrid4, nullptr, nullptr, ui->DBNavigator4, ui->PlaceHint};
    setUp(m_places, ui->Button2->text(),
          {ui->DBNavigator4First, ui->DBNavigator4Prior, ui->DBNavigator4Next, ui->DBNavigator4Last,
           ui->DBNavigator4Insert, ui->DBNavigator4Delete, ui->DBNavigator4Edit, ui->DBNavigator4Post,
           ui->DBNavigator4Cancel, ui->DBNavigator4Refresh},
          ui->Button6);
    m_centres = {PickList::Centres, ui->Panel7, ui->DBGrid3, nullptr, nullptr, ui->DBNavigator3, ui->CentreHint};
    setUp(m_centres, QStringLiteral(u"نام درمانگاه"),
          {ui->DBNavigator3First, ui->DBNavigator3Prior, ui->DBNavigator3Next, ui->DBNavigator3Last,
           ui->DBNavigator3Insert, ui->DBNavigator3Delete, ui->DBNavigator3Edit, ui->DBNavigator3Post,
           ui->DBNavigator3Cancel, ui->DBNavigator3Refresh},
          ui->Button7);
    connect(ui->Button2, &QPushButton::clicked, this, &EquipmentPickerPart::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &EquipmentPickerPart::Button3Click);
}

void EquipmentPickerPart::setUp(Picker &picker, const QString &nameTitle, const RecordNavigator::Buttons &buttons,
                                QPushButton *toggle)
{
    // The navigator's signs say what they do when the pointer rests on them.
    const std::pair<QToolButton *, QString> tips[] = {
        {buttons.first, QStringLiteral(u"رديف اول")},     {buttons.prior, QStringLiteral(u"رديف قبلي")},
        {buttons.next, QStringLiteral(u"رديف بعدي")},     {buttons.last, QStringLiteral(u"رديف آخر")},
        {buttons.insert, QStringLiteral(u"رديف تازه")},   {buttons.remove, QStringLiteral(u"حذف رديف")},
        {buttons.edit, QStringLiteral(u"ويرايش رديف")},   {buttons.post, QStringLiteral(u"ثبت رديف")},
        {buttons.cancel, QStringLiteral(u"انصراف")},      {buttons.refresh, QStringLiteral(u"بازخواني فهرست")},
    };
    for (const auto &[button, tip] : tips)
        button->setToolTip(tip);
    // The hint stands on the window's navy, beside the picker's grid.
    QPalette light = picker.hint->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    picker.hint->setPalette(light);
    picker.model = new QStandardItemModel(0, 3, this);
    picker.model->setHorizontalHeaderLabels({QString(), QStringLiteral(u"کد"), nameTitle});
    picker.navigator = new RecordNavigator(
        picker.grid, picker.model, buttons,
        {[this, &picker](int row, qint64 key) { return postRow(picker, row, key); },
         [this, &picker](qint64 key) {
             if (tellingErrors([&] { deletePickRow(picker.list, key); }))
                 load(picker);
         },
         [this, &picker] { load(picker); }},
        this);
    picker.grid->setModel(picker.model);
    picker.grid->setColumnHidden(0, true);
    picker.grid->horizontalHeader()->setStretchLastSection(true);
    connect(picker.grid, &QAbstractItemView::doubleClicked, this, [this, &picker](const QModelIndex &index) { pick(picker, index); });
    // "ثبت اطلاعات" shows or hides the navigator that adds, changes and deletes rows.
    connect(toggle, &QPushButton::clicked, this, [this, &picker] {
        picker.navigatorFrame->setVisible(picker.navigatorFrame->isHidden());
        showHint(picker);
    });
}

void EquipmentPickerPart::showHint(const Picker &picker)
{
    // A new register has no places or centres yet: the picker says how one is added and
    // how a row is picked, so that the way is found on the screen itself.
    const bool empty = picker.model->rowCount() == 0;
    QString hint;
    if (picker.navigatorFrame->isHidden())
        hint = empty ? QStringLiteral(u"فهرست خالي است: براي افزودن «ثبت اطلاعات» را بزنيد.")
                     : QStringLiteral(u"براي انتخاب، روي رديف دوبار کليک کنيد؛ براي افزودن يا تغيير «ثبت اطلاعات» را بزنيد.");
    else
        hint = QStringLiteral(u"«+» رديف تازه؛ کد و نام را بنويسيد و با «✓» ثبت کنيد؛ «^» ويرايش، «-» حذف، «×» انصراف. "
                              u"براي انتخاب، روي رديف دوبار کليک کنيد.");
    picker.hint->setText(hint);
}

void EquipmentPickerPart::Button2Click()
{
    toggle(m_places);
}

void EquipmentPickerPart::Button3Click()
{
    toggle(m_centres);
}

void EquipmentPickerPart::toggle(Picker &picker)
{
    if (picker.panel->isVisible()) {
        picker.panel->hide();
        picker.model->removeRows(0, picker.model->rowCount());
        return;
    }
    load(picker);
    picker.panel->show();
    picker.grid->setFocus();
}

void EquipmentPickerPart::load(Picker &picker)
{
    tellingErrors([&] {
        const QList<PickRow> rows = pickRows(picker.list);
        picker.model->removeRows(0, picker.model->rowCount());
        for (const PickRow &r : rows) {
            QList<QStandardItem *> items{new QStandardItem, new QStandardItem(r.code), new QStandardItem(r.name)};
            items.first()->setData(r.key, RecordNavigator::KeyRole);
            picker.model->appendRow(items);
        }
        picker.navigator->browse();
        if (!rows.isEmpty())
            picker.grid->setCurrentIndex(picker.model->index(0, 1));
    });
    showHint(picker);
}

bool EquipmentPickerPart::postRow(Picker &picker, int row, qint64 key)
{
    const PickRow r{key, picker.model->item(row, 1)->text(), picker.model->item(row, 2)->text()};
    if (!tellingErrors([&] { savePickRow(picker.list, r); }))
        return false;
    load(picker);
    return true;
}

void EquipmentPickerPart::pick(Picker &picker, const QModelIndex &index)
{
    // A row being added or changed is not picked.
    if (!index.isValid() || picker.navigator->editingRow() >= 0)
        return;
    const QString code = picker.model->item(index.row(), 1)->text();
    const QString name = picker.model->item(index.row(), 2)->text();
    picker.panel->hide();
    picker.model->removeRows(0, picker.model->rowCount());
    if (picker.list == PickList::Places) {
        m_ui->Edit8->setText(name);
        m_ui->Edit24->setText(code);
        m_ui->Edit9->setFocus();
    } else {
        m_ui->Edit21->setText(name);
        m_ui->Edit29->setText(code);
        m_ui->MaskEdit2->setFocus();
    }
}

} // namespace tarvan::clinic
