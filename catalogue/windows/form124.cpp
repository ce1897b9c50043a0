// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/form124.h"

#include "catalogue/panel_texts.h"
#include "catalogue/price_lists.h"
#include "catalogue/windows/workbook_chooser.h"
#include "db/database.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace tarvan;
using namespace tarvan::catalogue;
namespace T = tarvan::catalogue::paneltexts;

namespace {

QString nameSearchCaption() { return QString::fromUtf16(u"\u062C\u0633\u062A\u062C\u0648 \u0628\u0631\u0627\u0633\u0627\u0633 \u0646\u0627\u0645 \u062F\u0627\u0631\u0648"); }
QString codeSearchCaption() { return QString::fromUtf16(u"\u062C\u0633\u062A\u062C\u0648 \u0628\u0631\u0627\u0633\u0627\u0633 \u06A9\u062F \u067E\u0646\u062C \u0631\u0641\u0645\u064A \u062F\u0627\u0631\u0648"); }
QString transferCaption() { return QString::fromUtf16(u"\u0627\u0646\u062A\u0642\u0627\u0644 \u0642\u064A\u0645\u062A"); }
QString backCaption() { return QString::fromUtf16(u"\u0628\u0627\u0632\u06AF\u0634\u062A"); }

// List columns: the hidden row key, then NAME1, SALTOT, FORM, NAME3.
enum ListColumn { Key, Name, Price, Condition, Code };

void progress(QProgressBar *bar, int value)
{
    bar->setValue(value);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TForm124::TForm124(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm124"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *main = new QVBoxLayout(this);

    auto *grids = new QHBoxLayout;
    m_sheetGrid = new QTableView(this);
    m_sheetGrid->setObjectName(QStringLiteral("DBGrid1"));
    m_sheetGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sheet = new QStandardItemModel(this);
    m_sheetGrid->setModel(m_sheet);
    m_listGrid = new QTableView(this);
    m_listGrid->setObjectName(QStringLiteral("DBGrid2"));
    m_listGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list = new QStandardItemModel(this);
    m_listGrid->setModel(m_list);
    grids->addWidget(m_sheetGrid);
    grids->addWidget(m_listGrid);
    main->addLayout(grids, 1);

    auto *boxes = new QGridLayout;
    m_nameSearch = new QLineEdit(this);
    m_nameSearch->setObjectName(QStringLiteral("Edit3"));
    m_codeSearch = new QLineEdit(this);
    m_codeSearch->setObjectName(QStringLiteral("Edit4"));
    m_probe = new QLineEdit(T::probeCode(), this);
    m_probe->setObjectName(QStringLiteral("Edit1"));
    m_probe->setReadOnly(true);
    boxes->addWidget(new QLabel(nameSearchCaption(), this), 0, 0);
    boxes->addWidget(m_nameSearch, 0, 1);
    boxes->addWidget(new QLabel(codeSearchCaption(), this), 0, 2);
    boxes->addWidget(m_codeSearch, 0, 3);
    boxes->addWidget(m_probe, 0, 4);
    main->addLayout(boxes);

    auto *bar = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->hide();
    auto *load = new QPushButton(transferCaption(), this);
    load->setObjectName(QStringLiteral("Button2"));
    auto *back = new QPushButton(backCaption(), this);
    back->setObjectName(QStringLiteral("Button1"));
    for (QPushButton *b : {load, back})
        b->setAutoDefault(false);
    bar->addWidget(load);
    bar->addWidget(m_progress, 1);
    bar->addWidget(back);
    main->addLayout(bar);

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
    show();
}

void TForm124::showList()
{
    if (m_filling)
        return;
    QVariantList params;
    // The name box wins while it holds text; otherwise the code box; otherwise everything.
    const QString sql = healthServicesSql(m_nameSearch->text(), m_nameSearch->text().isEmpty() ? m_codeSearch->text() : QString(), &params);
    m_filling = true;
    m_list->clear();
    m_list->setHorizontalHeaderLabels({QString(), QString::fromUtf16(u"\u0646\u0627\u0645 \u062F\u0627\u0631\u0648"),
                                       QString::fromUtf16(u"\u0642\u064A\u0645\u062A"),
                                       QString::fromUtf16(u"\u0634\u0631\u0637 \u0628\u064A\u0645\u0647"),
                                       QString::fromUtf16(u"\u06A9\u062F \u067E\u0646\u062C \u0631\u0642\u0645\u064A")});
    try {
        QSqlQuery q = db::exec(sql, params);
        while (q.next()) {
            QList<QStandardItem *> cells;
            for (int c = 0; c < 5; ++c) {
                auto *cell = new QStandardItem(q.value(c).toString());
                if (c == Key)
                    cell->setData(q.value(c), Qt::UserRole);
                if (c != Price)
                    cell->setEditable(false);
                cells << cell;
            }
            m_list->appendRow(cells);
        }
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
    m_listGrid->setColumnHidden(Key, true);
    m_filling = false;
}

void TForm124::priceEdited(int row)
{
    const QVariant key = m_list->item(row, Key)->data(Qt::UserRole);
    const QString price = m_list->item(row, Price)->text();
    try {
        const QString refusal = setPriceInForce(key, price);
        if (!refusal.isEmpty())
            Messages::tell(refusal, Messages::Icon::Warning);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
    // The list is read again once the grid has finished with the edited cell (a row key may
    // change with the update, and a refused price goes back to the stored one).
    QMetaObject::invokeMethod(this, [this] { showList(); }, Qt::QueuedConnection);
}

void TForm124::Button2Click()
{
    const QString path = chooseWorkbook(this, defaultHealthServicesWorkbook());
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
    Messages::tell(T::listLoaded().arg(result.rows));
}

void TForm124::Button1Click()
{
    close();
}

TForm124 *Form124()
{
    return tarvan::windows::single<TForm124>();
}
