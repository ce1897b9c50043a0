// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/service_price_list_window.h"

#include "catalogue/catalogue_window_data.h"
#include "catalogue/panel_texts.h"
#include "catalogue/price_lists.h"
#include "catalogue/windows/workbook_chooser.h"
#include "db/database.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_service_price_list_window.h"
#include "shell/windows/window_leaving.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace tarvan;
using namespace tarvan::catalogue;
namespace {

// List columns: the hidden row key, then NAME1, SALTOT, FORM, NAME3.
enum ListColumn { Key, Name, Price, Condition, Code };

void progress(QProgressBar *bar, int value)
{
    bar->setValue(value);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TForm124::TForm124(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm124>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_sheetGrid = m_ui->DBGrid1;
    m_listGrid = m_ui->DBGrid2;
    m_sheet = new QStandardItemModel(this);
    m_sheetGrid->setModel(m_sheet);
    m_list = new QStandardItemModel(this);
    m_listGrid->setModel(m_list);
    m_nameSearch = m_ui->Edit3;
    m_codeSearch = m_ui->Edit4;
    m_probe = m_ui->Edit1;
    m_progress = m_ui->ProgressBar1;
    QPushButton *load = m_ui->Button2;
    QPushButton *back = m_ui->Button1;

    connect(load, &QPushButton::clicked, this, &TForm124::Button2Click);
    connect(back, &QPushButton::clicked, this, &TForm124::Button1Click);
    connect(m_nameSearch, &QLineEdit::textChanged, this, [this] { showList(); });
    connect(m_codeSearch, &QLineEdit::textChanged, this, [this] { showList(); });
    connect(m_list, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        if (!m_filling && item->column() == Price)
            priceEdited(item->row());
    });
}

TForm124::~TForm124() = default;

void TForm124::openList()
{
    m_filling = true;
    m_nameSearch->clear();
    m_codeSearch->clear();
    m_filling = false;
    showList();
    if (QWidget *active = QApplication::activeWindow(); active != this)
        m_returnTo = active;
    show();
    // A tool window is not brought to the front by the window manager on its own.
    raise();
    activateWindow();
}

void TForm124::showList()
{
    if (m_filling)
        return;
    m_filling = true;
    m_list->clear();
    m_list->setHorizontalHeaderLabels({QString(), QString::fromUtf16(u"نام دارو"),
                                       QString::fromUtf16(u"قيمت"),
                                       QString::fromUtf16(u"شرط بيمه"),
                                       QString::fromUtf16(u"کد پنج رقمي")});
    tellingErrors([&] {
        // The name box wins while it holds text; otherwise the code box; otherwise everything.
        for (const QVariantList &row : healthServiceRows(m_nameSearch->text(), m_codeSearch->text())) {
            QList<QStandardItem *> cells;
            for (int c = 0; c < 5; ++c) {
                auto *cell = new QStandardItem(row.at(c).toString());
                if (c == Key)
                    cell->setData(row.at(c), Qt::UserRole);
                if (c != Price)
                    cell->setEditable(false);
                cells << cell;
            }
            m_list->appendRow(cells);
        }
    });
    m_listGrid->setColumnHidden(Key, true);
    m_filling = false;
}

void TForm124::priceEdited(int row)
{
    const QVariant key = m_list->item(row, Key)->data(Qt::UserRole);
    const QString price = m_list->item(row, Price)->text();
    tellingErrors([&] {
        const QString refusal = setPriceInForce(key, price);
        if (!refusal.isEmpty())
            Messages::tell(refusal, Messages::Icon::Warning);
    });
    // The list is read again once the grid has finished with the edited cell (a row key may
    // change with the update, and a refused price goes back to the stored one).
    QMetaObject::invokeMethod(this, [this] { showList(); }, Qt::QueuedConnection);
}

void TForm124::Button2Click()
{
    const QString path = chooseWorkbook(this, defaultHealthServicesWorkbook());
    // The window manager may hand the activation to another window once the chooser closes;
    // the load's messages and the loaded list belong to this one.
    raise();
    activateWindow();
    if (path.isEmpty())
        return;
    m_progress->show();
    progress(m_progress, 10);
    // The workbook is read and checked whole before the list is touched: a bad workbook
    // leaves the old list as it was.
    const Sheet sheet = readSheet(path, QStringLiteral("KH$"));
    progress(m_progress, 20);
    LoadResult result;
    try {
        result = loadHealthServices(sheet);
    } catch (const db::DbError &e) {
        m_progress->hide();
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    if (!result.ok()) {
        m_progress->hide();
        Messages::tell(result.error, Messages::Icon::Warning);
        return;
    }
    progress(m_progress, 80);
    m_sheet->clear();
    if (!sheet.rows.isEmpty()) {
        m_sheet->setHorizontalHeaderLabels(sheet.rows.first());
        for (int r = 1; r < sheet.rows.size(); ++r) {
            QList<QStandardItem *> cells;
            for (const QString &text : sheet.rows.at(r))
                cells << new QStandardItem(text);
            m_sheet->appendRow(cells);
        }
    }
    m_filling = true;
    m_nameSearch->clear();
    m_codeSearch->clear();
    m_filling = false;
    showList();
    m_progress->hide();
    Messages::tell(paneltexts::listLoaded().arg(result.rows));
}

void TForm124::Button1Click()
{
    close();
    if (m_returnTo && m_returnTo->isVisible()) {
        m_returnTo->raise();
        m_returnTo->activateWindow();
    }
}

TForm124 *Form124()
{
    return tarvan::windows::single<TForm124>();
}
