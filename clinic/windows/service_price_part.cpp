// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/service_price_part.h"

#include "clinic/service_price_list.h"
#include "clinic/service_texts.h"
#include "db/database.h"
#include "shell/clinic_site.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/record_grid.h"
#include "shell/windows/telling_errors.h"
#include "ui_service_counter_window.h"

#include <QKeyEvent>
#include <QStandardItemModel>


namespace tarvan::clinic {

namespace {

// The columns a person may change in the grid.
const QStringList EditableColumns = {QStringLiteral("NAME"), QStringLiteral("BAHAUONIT"), QStringLiteral("b1"),
                                     QStringLiteral("COD2")};

int columnOf(const QString &name)
{
    const QList<GridColumn> &columns = priceListColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).column == name)
            return i;
    return -1;
}

} // namespace

ServicePricePart::ServicePricePart(Ui::TForm98 *ui, QObject *parent)
    : QObject(parent), m_ui(ui), m_model(windows::recordGridModel(ui->DBGrid9, priceListColumns(), this))
{
    // Typing over a cell changes it; a double click picks the service instead.
    m_ui->DBGrid9->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    connect(m_model, &QStandardItemModel::itemChanged, this, &ServicePricePart::store);
    connect(m_ui->DBGrid9->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_loading)
            emit currentRowChanged();
    });

    // Every change of a search box searches; the name matches from its start while the
    // change comes from the tariff or the code box.
    for (QLineEdit *box : {m_ui->Edit17, m_ui->Edit31, m_ui->Edit32, m_ui->Edit33, m_ui->Edit34, m_ui->Edit35})
        connect(box, &QLineEdit::textChanged, this, [this] { search(false); });
    for (QLineEdit *box : {m_ui->Edit26, m_ui->Edit27})
        connect(box, &QLineEdit::textChanged, this, [this] { search(true); });
    m_ui->Edit27->installEventFilter(this);

    const auto first = [this] { moveTo(0); };
    const auto prior = [this] { moveTo(qMax(0, windows::currentGridRow(m_ui->DBGrid9) - 1)); };
    const auto next = [this] { moveTo(qMin(int(m_rows.size()) - 1, windows::currentGridRow(m_ui->DBGrid9) + 1)); };
    const auto last = [this] { moveTo(int(m_rows.size()) - 1); };
    connectNavigator(first, prior, next, last);
    connect(m_ui->DBNavigator6Delete, &QToolButton::clicked, this, &ServicePricePart::deleteCurrent);
    connect(m_ui->DBNavigator3Delete, &QToolButton::clicked, this, &ServicePricePart::deleteCurrent);
    // Edits are stored as they are made: posting has nothing left to do, cancelling shows
    // the stored rows again.
    connect(m_ui->DBNavigator6Post, &QToolButton::clicked, this, [this] { m_ui->DBGrid9->setFocus(); });
    for (QToolButton *cancel : {m_ui->DBNavigator6Cancel, m_ui->DBNavigator3Cancel})
        connect(cancel, &QToolButton::clicked, this, [this] {
            if (m_listing)
                show(m_listing);
        });
    connect(m_ui->DBNavigator4Prior, &QToolButton::clicked, this, [this] { stepGroup(-1); });
    connect(m_ui->DBNavigator4Next, &QToolButton::clicked, this, [this] { stepGroup(1); });

    connect(m_ui->Button8, &QPushButton::clicked, this, &ServicePricePart::Button8Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &ServicePricePart::Button5Click);
    connect(m_ui->Button9, &QPushButton::clicked, this, &ServicePricePart::Button9Click);
    connect(m_ui->Button19, &QPushButton::clicked, this, &ServicePricePart::Button19Click);
}

void ServicePricePart::connectNavigator(const std::function<void()> &first, const std::function<void()> &prior,
                                        const std::function<void()> &next, const std::function<void()> &last)
{
    for (QToolButton *b : {m_ui->DBNavigator6First, m_ui->DBNavigator3First})
        connect(b, &QToolButton::clicked, this, first);
    for (QToolButton *b : {m_ui->DBNavigator6Prior, m_ui->DBNavigator3Prior})
        connect(b, &QToolButton::clicked, this, prior);
    for (QToolButton *b : {m_ui->DBNavigator6Next, m_ui->DBNavigator3Next})
        connect(b, &QToolButton::clicked, this, next);
    for (QToolButton *b : {m_ui->DBNavigator6Last, m_ui->DBNavigator3Last})
        connect(b, &QToolButton::clicked, this, last);
}

void ServicePricePart::show(const std::function<QList<QSqlRecord>()> &listing)
{
    m_listing = listing;
    tellingErrors([&] {
        const QList<QSqlRecord> rows = listing();
        m_loading = true;
        m_rows = rows;
        windows::fillRecordGrid(m_model, priceListColumns(), rows);
        for (const QString &name : EditableColumns) {
            const int column = columnOf(name);
            for (int row = 0; row < m_model->rowCount(); ++row)
                m_model->item(row, column)->setEditable(true);
        }
        windows::makeCurrentGridRow(m_ui->DBGrid9, 0);
        m_loading = false;
    });
    m_loading = false;
    emit currentRowChanged();
}

void ServicePricePart::listGroup(const QString &group)
{
    show([group] { return priceListOfGroup(group); });
}

void ServicePricePart::listGroupByPrefix(const QString &group)
{
    show([group] { return priceListByGroupPrefix(group); });
}

void ServicePricePart::search(bool nameFromStart)
{
    const PriceSearch boxes{m_ui->Edit17->text(), m_ui->Edit26->text(), m_ui->Edit31->text(),
                            m_ui->Edit32->text(), m_ui->Edit33->text(), m_ui->Edit34->text(),
                            m_ui->Edit35->text(), m_ui->Edit27->text(), nameFromStart};
    const QString group = m_ui->Edit4->text();
    show([group, boxes] { return searchPriceList(group, boxes); });
}

std::optional<QSqlRecord> ServicePricePart::currentRow() const
{
    const int row = windows::currentGridRow(m_ui->DBGrid9);
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

void ServicePricePart::moveTo(int row)
{
    windows::makeCurrentGridRow(m_ui->DBGrid9, row);
}

void ServicePricePart::store(QStandardItem *item)
{
    if (m_loading || item->row() >= m_rows.size())
        return;
    const int row = item->row();
    const auto cell = [this, row](const char *column) {
        return m_model->item(row, columnOf(QLatin1String(column)))->text();
    };
    const qint64 key = m_rows.at(row).value(QStringLiteral("primar")).toLongLong();
    const bool stored = tellingErrors(
        [&] { updatePriceRow(key, cell("NAME"), cell("BAHAUONIT"), cell("b1"), cell("COD2")); });
    if (!stored) {
        // What was refused goes back to what is stored.
        if (m_listing)
            show(m_listing);
        return;
    }
    tellingErrors([&] {
        // The stored values, as the next listing would show them.
        const QList<QSqlRecord> fresh = m_listing ? m_listing() : QList<QSqlRecord>{};
        for (const QSqlRecord &r : fresh)
            if (r.value(QStringLiteral("primar")).toLongLong() == key)
                m_rows[row] = r;
    });
    emit currentRowChanged();
}

void ServicePricePart::deleteCurrent()
{
    const std::optional<QSqlRecord> row = currentRow();
    if (!row)
        return;
    if (!Messages::ask(service_texts::DeleteQuestion, service_texts::DeleteYes, service_texts::DeleteNo, true))
        return;
    if (tellingErrors([&] { deletePriceRow(row->value(QStringLiteral("primar")).toLongLong()); }) && m_listing)
        show(m_listing);
}

void ServicePricePart::Button8Click()
{
    // Only a manager registers rows; the job code is read at each click.
    if (Session::instance().jobCode() != service_texts::ManagerJobCode) {
        Messages::tell(service_texts::NotManagerForPrices, Messages::Icon::Warning);
        return;
    }
    // The registration panel lies on the service list: the list comes up with it.
    if (!m_ui->Panel6->isVisible())
        emit serviceListWanted();
    m_ui->Panel7->setVisible(true);
    m_ui->Button5->setEnabled(true);
    tellingErrors([this] { m_groups = workGroupNames(); });
    m_groupIndex = 0;
    m_ui->DBEdit10->setText(m_groups.value(0));
    m_ui->Edit37->setFocus();
}

void ServicePricePart::stepGroup(int by)
{
    if (m_groups.isEmpty())
        return;
    m_groupIndex = qBound(0, m_groupIndex + by, int(m_groups.size()) - 1);
    m_ui->DBEdit10->setText(m_groups.at(m_groupIndex));
}

void ServicePricePart::Button5Click()
{
    const QString windowGroup = m_ui->Edit4->text();
    const NewPriceRow row{m_ui->Edit37->text(), m_ui->Edit38->text(), m_ui->Edit39->text(), m_ui->Edit28->text(),
                          m_ui->Edit29->text(),  m_ui->Edit30->text(), m_ui->DBEdit10->text()};
    PriceRegistration outcome = PriceRegistration::Ignored;
    if (!tellingErrors([&] { outcome = registerPriceRow(Session::instance().jobCode(), windowGroup, row); }))
        return;
    switch (outcome) {
    case PriceRegistration::TariffNotWhole: Messages::tell(service_texts::TariffNotWhole, Messages::Icon::Warning); return;
    case PriceRegistration::Ignored: Messages::tell(service_texts::PriceNameMissing, Messages::Icon::Warning); return;
    case PriceRegistration::NotManager: Messages::tell(service_texts::NotManagerForPrices, Messages::Icon::Warning); return;
    case PriceRegistration::Registered: break;
    }
    listGroup(windowGroup);
    Messages::tell(service_texts::priceRowSavedText(m_ui->Edit37->text().trimmed(), row.group));
    for (QLineEdit *box : {m_ui->Edit37, m_ui->Edit38, m_ui->Edit39, m_ui->Edit28, m_ui->Edit29, m_ui->Edit30})
        box->clear();
    m_ui->Edit37->setFocus();
}

void ServicePricePart::Button9Click()
{
    m_ui->Panel7->setVisible(false);
    m_ui->DBGrid9->setFocus();
}

void ServicePricePart::Button19Click()
{
    const QString group = m_ui->Edit51->text();
    Recompute outcome = Recompute::Ignored;
    if (!tellingErrors([&] { outcome = recomputeTariffs(group, m_ui->Edit50->text()); }))
        return;
    switch (outcome) {
    case Recompute::Ignored: return;
    case Recompute::UnitValueNotWhole: Messages::tell(service_texts::UnitValueNotWhole, Messages::Icon::Warning); return;
    case Recompute::TooLarge: Messages::tell(service_texts::TariffTooLarge, Messages::Icon::Warning); return;
    case Recompute::Done: listGroup(group); return;
    }
}

bool ServicePricePart::eventFilter(QObject *watched, QEvent *event)
{
    // Down pressed in the code box steps to the next row, Up released to the previous one.
    if (watched == m_ui->Edit27 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int row = windows::currentGridRow(m_ui->DBGrid9);
        if (key->key() == Qt::Key_Down && event->type() == QEvent::KeyPress) {
            moveTo(qMin(int(m_rows.size()) - 1, row + 1));
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            if (event->type() == QEvent::KeyRelease)
                moveTo(qMax(0, row - 1));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvan::clinic
