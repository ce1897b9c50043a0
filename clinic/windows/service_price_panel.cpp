// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/service_price_panel.h"

#include "clinic/service_price_list.h"
#include "clinic/service_texts.h"
#include "clinic/windows/grid_rows.h"
#include "insurers/windows/page_style.h"
#include "shell/clinic_site.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "ui_service_counter_window.h"

#include <QKeyEvent>
#include <QStandardItemModel>

using tarvan::insurers::tellingErrors;

namespace tarvan::clinic {

namespace {

// The grid columns a user may change there.
bool editable(const QString &column)
{
    return column == QLatin1String("NAME") || column == QLatin1String("BAHAUONIT") || column == QLatin1String("b1")
           || column == QLatin1String("COD2");
}

} // namespace

ServicePricePanel::ServicePricePanel(Ui::TForm98 *ui, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
{
    const QList<PriceColumn> &columns = priceListColumns();
    m_model = new QStandardItemModel(0, int(columns.size()), this);
    for (int i = 0; i < columns.size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, columns[i].title);
    m_ui->DBGrid9->setModel(m_model);
    m_ui->DBGrid9->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->DBGrid9->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing over a cell edits it; a double click picks the row.
    m_ui->DBGrid9->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    for (int i = 0; i < columns.size(); ++i)
        m_ui->DBGrid9->setColumnHidden(i, columns[i].title.isEmpty());
    m_ui->DBGrid9->installEventFilter(this);
    m_ui->Edit27->installEventFilter(this);
    connect(m_ui->DBGrid9->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { rowChanged(); });
    connect(m_ui->DBGrid9, &QAbstractItemView::doubleClicked, this, &ServicePricePanel::picked);
    connect(m_model, &QStandardItemModel::itemChanged, this,
            [this](QStandardItem *item) { storeEdit(item->row(), item->column()); });

    for (QLineEdit *box : {m_ui->Edit17, m_ui->Edit26, m_ui->Edit31, m_ui->Edit32, m_ui->Edit33, m_ui->Edit34,
                           m_ui->Edit35, m_ui->Edit27}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { search(box); });
        windows::installEntryFocus(box);
    }
    m_ui->Edit50->clear();
    m_ui->Edit51->setText(service_texts::DentistGroup);
    connect(m_ui->Button19, &QPushButton::clicked, this, &ServicePricePanel::Button19Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &ServicePricePanel::Button5Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, [this] { m_ui->Panel7->hide(); });
    connect(m_ui->DBNavigator6Delete, &QPushButton::clicked, this, &ServicePricePanel::deleteCurrent);
    connect(m_ui->DBNavigator4Prior, &QPushButton::clicked, this, [this] {
        if (m_groupIndex > 0)
            m_ui->DBEdit10->setText(m_groups.value(--m_groupIndex));
    });
    connect(m_ui->DBNavigator4Next, &QPushButton::clicked, this, [this] {
        if (m_groupIndex + 1 < m_groups.size())
            m_ui->DBEdit10->setText(m_groups.value(++m_groupIndex));
    });
}

QString ServicePricePanel::group() const
{
    return m_ui->Edit4->text();
}

void ServicePricePanel::show(const QList<QSqlRecord> &rows)
{
    m_filling = true;
    m_rows = rows;
    m_model->removeRows(0, m_model->rowCount());
    const QList<PriceColumn> &columns = priceListColumns();
    for (const QSqlRecord &row : rows) {
        QList<QStandardItem *> items;
        for (const PriceColumn &c : columns) {
            const QVariant v = row.value(c.column);
            auto *item = new QStandardItem(v.isNull() ? QString() : v.toString());
            item->setEditable(editable(c.column));
            items << item;
        }
        m_model->appendRow(items);
    }
    m_filling = false;
    makeCurrentRow(m_ui->DBGrid9, 0);
    rowChanged();
}

void ServicePricePanel::listGroup(const QString &group, bool byPrefix)
{
    tellingErrors([&] { show(byPrefix ? priceListByGroupPrefix(group) : priceListOfGroup(group)); });
}

std::optional<QSqlRecord> ServicePricePanel::currentRow() const
{
    const int row = m_ui->DBGrid9->currentIndex().row();
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

void ServicePricePanel::focusGrid()
{
    m_ui->DBGrid9->setFocus();
}

// The entry line always shows the current row of the list.
void ServicePricePanel::rowChanged()
{
    const std::optional<QSqlRecord> row = currentRow();
    m_ui->DBEdit2->setText(row ? row->value("NAME").toString() : QString());
    m_ui->DBEdit4->setText(row ? row->value("BAHAUONIT").toString() : QString());
    m_ui->DBEdit19->setText(row ? row->value("b1").toString() : QString());
}

void ServicePricePanel::search(QLineEdit *changed)
{
    PriceSearch s;
    s.name = m_ui->Edit17->text();
    s.insuredTariff = m_ui->Edit26->text();
    s.freeTariff = m_ui->Edit31->text();
    s.tooth = m_ui->Edit32->text();
    s.jaw = m_ui->Edit33->text();
    s.side = m_ui->Edit34->text();
    s.shortKey = m_ui->Edit35->text();
    s.code = m_ui->Edit27->text();
    s.nameFromStart = changed == m_ui->Edit26 || changed == m_ui->Edit27;
    tellingErrors([&] { show(searchPriceList(group(), s)); });
}

void ServicePricePanel::storeEdit(int row, int column)
{
    if (m_filling || row < 0 || row >= m_rows.size())
        return;
    const auto text = [&](const char *name) {
        for (int i = 0; i < priceListColumns().size(); ++i)
            if (priceListColumns()[i].column == QLatin1String(name))
                return m_model->item(row, i)->text();
        return QString();
    };
    Q_UNUSED(column);
    const bool stored = tellingErrors([&] {
        updatePriceRow(m_rows[row].value("primar").toLongLong(), text("NAME"), text("BAHAUONIT"), text("b1"),
                       text("COD2"));
    });
    if (stored) {
        m_rows[row].setValue("NAME", text("NAME"));
        m_rows[row].setValue("BAHAUONIT", text("BAHAUONIT"));
        m_rows[row].setValue("b1", text("b1"));
        m_rows[row].setValue("COD2", text("COD2"));
        rowChanged();
    }
}

void ServicePricePanel::deleteCurrent()
{
    const std::optional<QSqlRecord> row = currentRow();
    if (!row || !Messages::ask(DeleteWorkGroupMemberQuestion))
        return;
    tellingErrors([&] {
        deletePriceRow(row->value("primar").toLongLong());
        show(priceListOfGroup(group()));
    });
}

void ServicePricePanel::Button8Click()
{
    if (Session::instance().jobCode() != service_texts::ManagerJobCode)
        return;
    m_ui->Panel7->show();
    tellingErrors([&] { m_groups = workGroupNames(); });
    m_groupIndex = 0;
    m_ui->DBEdit10->setText(m_groups.value(0));
    m_ui->Button5->setEnabled(true);
}

void ServicePricePanel::Button5Click()
{
    NewPriceRow row{m_ui->Edit37->text(), m_ui->Edit38->text(), m_ui->Edit39->text(), m_ui->Edit28->text(),
                    m_ui->Edit29->text(), m_ui->Edit30->text(), m_ui->DBEdit10->text()};
    PriceRegistration outcome = PriceRegistration::Ignored;
    if (!tellingErrors([&] { outcome = registerPriceRow(Session::instance().jobCode(), group(), row); }))
        return;
    if (outcome == PriceRegistration::TariffNotWhole)
        Messages::tell(service_texts::TariffNotWhole, Messages::Icon::Warning);
    if (outcome != PriceRegistration::Registered)
        return;
    listGroup(group(), false);
    for (QLineEdit *box : {m_ui->Edit37, m_ui->Edit38, m_ui->Edit39, m_ui->Edit28, m_ui->Edit29, m_ui->Edit30})
        box->clear();
}

void ServicePricePanel::Button19Click()
{
    Recompute outcome = Recompute::Ignored;
    if (!tellingErrors([&] { outcome = recomputeTariffs(m_ui->Edit51->text(), m_ui->Edit50->text()); }))
        return;
    if (outcome == Recompute::UnitValueNotWhole)
        Messages::tell(service_texts::UnitValueNotWhole, Messages::Icon::Warning);
    else if (outcome == Recompute::TooLarge)
        Messages::tell(service_texts::TariffTooLarge, Messages::Icon::Warning);
    if (outcome != Recompute::Ignored)
        listGroup(m_ui->Edit51->text(), false);
}

bool ServicePricePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // While a cell is edited its editor, not the grid, gets the keys.
    if (watched == m_ui->DBGrid9 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit enterPressed();
        return true;
    }
    if (watched == m_ui->Edit27 && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        const int row = m_ui->DBGrid9->currentIndex().row() + (key == Qt::Key_Down ? 1 : -1);
        makeCurrentRow(m_ui->DBGrid9, row);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvan::clinic
