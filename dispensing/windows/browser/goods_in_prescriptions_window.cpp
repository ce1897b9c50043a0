// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/goods_in_prescriptions_window.h"

#include "catalogue/grid_export.h"
#include "db/database.h"
#include "db/quantity.h"
#include "insurers/prescription_reports.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/browser/producer_sales_window.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_goods_in_prescriptions_window.h"
#include "shell/windows/entry_keys.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::dispensing;

namespace {

struct GridColumn {
    const char16_t *caption;
    const char *column;
};

// The result grid's columns in their order.
const GridColumn GoodsLineColumns[] = {
    {u"نام کالا", "NAME1"},  {u"شکل", "FORM"},          {u"دوز", "DOZ"},
    {u"تعداد", "NAMBER"},    {u"تاريخ", "TARIKH"},      {u"قيمت فروش", "SALE1"},
    {u"فروش آزاد", "SALE"},  {u"کدکامپيوتر", "COD1"},   {u"شماره نسخه", "NUMFA"},
    {u"نوع فروش", "NOEFRO"}, {u"نظامپزشکي", "NUNZAM"},  {u"نام پزشک", "NUMEPZ"},
    {u"کد ملي", "NUMBEM"},   {u"نام بيمار", "NUMEBK"},  {u"نام خانوادگي بيمار", "NUMEBB"},
    {u"سهم سازمان", "SAHMSA"}, {u"مبلغ کل", "SALTOT"}, {u"اپراتور", "OPRATO"},
};

const QColor ReturnColour(170, 0, 0);

QString cellText(const QString &column, const QVariant &value)
{
    if (column == QLatin1String("NAMBER"))
        return Quantity::displayTextOf(value);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

TForm132::TForm132(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::TForm132>())
    , m_lines(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    QStringList captions;
    for (const GridColumn &c : GoodsLineColumns)
        captions << QString::fromUtf16(c.caption);
    m_lines->setHorizontalHeaderLabels(captions);
    m_ui->DBGrid1->setModel(m_lines);
    m_ui->DBGrid1->verticalHeader()->hide();
    m_ui->DBGrid3->verticalHeader()->hide();

    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &TForm132::search);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm132::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm132::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm132::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TForm132::Button4Click);
    connect(m_ui->Button5, &QPushButton::clicked, this, &TForm132::Button5Click);
    connect(m_ui->Button6, &QPushButton::clicked, this, &TForm132::Button6Click);
    for (QLineEdit *box : {m_ui->MaskEdit1, m_ui->MaskEdit2, m_ui->Edit2})
        box->installEventFilter(this);
    tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
}

TForm132::~TForm132() = default;

void TForm132::openFrom(TForm29 *window)
{
    m_window = window;
    show();
    raise();
    activateWindow();
    m_ui->MaskEdit1->setFocus();
    if (window)
        window->setEnabled(false);
}

bool TForm132::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            if (watched == m_ui->MaskEdit1)
                m_ui->MaskEdit2->setFocus();
            else if (watched == m_ui->MaskEdit2)
                m_ui->Edit2->setFocus();
            // Enter in the code box keeps the focus there.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

GoodsQuery queryOf(const Ui::TForm132 &ui)
{
    return {ui.Edit2->text(), ui.MaskEdit1->text(), ui.MaskEdit2->text()};
}

} // namespace

void TForm132::search()
{
    if (m_ui->Edit2->text().isEmpty())
        return;
    QList<QVariantMap> rows;
    if (!tellingErrors([&] { rows = goodsLines(queryOf(*m_ui)); }, Messages::Icon::Warning))
        return;
    m_rows = rows;
    m_lines->removeRows(0, m_lines->rowCount());
    for (const QVariantMap &row : std::as_const(m_rows)) {
        QList<QStandardItem *> items;
        const bool isReturn = drawnAsReturn(row.value(QStringLiteral("NOEFRO")).toString());
        for (const GridColumn &c : GoodsLineColumns) {
            const QString column = QLatin1String(c.column);
            auto *item = new QStandardItem(cellText(column, row.value(column)));
            if (isReturn)
                item->setForeground(ReturnColour);
            items << item;
        }
        m_lines->appendRow(items);
    }
}

void TForm132::Button1Click()
{
    if (m_window)
        m_window->setEnabled(true);
    close();
    tarvan::windows::bringToFront(m_window);
}

void TForm132::Button2Click()
{
    GoodsSums sums;
    if (!tellingErrors([&] { sums = goodsSums(queryOf(*m_ui)); }, Messages::Icon::Warning))
        return;
    m_ui->DBEdit2->setText(sums.total.toDisplayString());
    if (sums.amount && m_lines->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_lines->index(m_lines->rowCount() - 1, 0));
    m_ui->DBEdit3->setText(sums.returned.toDisplayString());
    m_ui->Edit3->setText(sums.net.toDisplayString());
    m_ui->DBEdit4->setText(sums.amount ? sums.amount->toString() : QString());
}

void TForm132::Button3Click()
{
    Form134()->showFrom(this);
}

QString TForm132::chooseFolder()
{
    if (m_chooseFolder)
        return m_chooseFolder();
    QString folder;
    return BrowseForFolder(folder) ? folder : QString();
}

void TForm132::Button4Click()
{
    const QString folder = chooseFolder();
    if (folder.isEmpty())
        return;
    const QString path = catalogue::exportPath(folder, kardexBaseName());
    if (QFileInfo::exists(path)
        && !Messages::ask(QStringLiteral(u"فايل «%1» در اين پوشه هست. جايگزين شود؟").arg(QFileInfo(path).fileName())))
        return;
    catalogue::GridExport out;
    for (const KardexColumn &c : kardexColumns())
        out.captions << c.caption;
    for (const QVariantMap &row : std::as_const(m_rows)) {
        QVariantList cells;
        for (const KardexColumn &c : kardexColumns()) {
            const QVariant v = row.value(c.column);
            if (v.isNull())
                cells << QVariant();
            else if (c.column == QLatin1String("NAMBER"))
                cells << double(Quantity::fromVariant(v).value_or(Quantity()).hundredths()) / 100.0;
            else if (c.column == QLatin1String("SALTOT") || c.column == QLatin1String("SAHMSA"))
                cells << v.toLongLong();
            else
                cells << v.toString();
        }
        out.rows << cells;
    }
    QString error;
    if (!catalogue::writeGridWorkbook(out, path, &error))
        Messages::tell(error, Messages::Icon::Error);
}

void TForm132::Button5Click()
{
    m_ui->Panel1->show();
    QList<qint64> numbers;
    if (!tellingErrors([&] {
        numbers = refillUnpaidList(queryOf(*m_ui), Session::instance().operatorKey());
    }, Messages::Icon::Warning))
        return;
    m_ui->DBGrid3->setRowCount(int(numbers.size()));
    for (int r = 0; r < numbers.size(); ++r) {
        m_ui->DBGrid3->setItem(r, 0, new QTableWidgetItem(QString::number(numbers.at(r))));
        m_ui->DBGrid3->setItem(r, 1, new QTableWidgetItem(QStringLiteral("-")));
    }
}

void TForm132::Button6Click()
{
    m_ui->Panel1->hide();
}

TForm132 *Form132()
{
    return tarvan::windows::single<TForm132>();
}
