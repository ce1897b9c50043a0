// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/sales_analysis_window.h"

#include "catalogue/grid_export.h"
#include "catalogue/windows/sales_profit_part.h"
#include "catalogue/windows/stock_window_parts.h"
#include "catalogue/windows/stock_window_texts.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/window_registry.h"
#include "ui_sales_analysis_window.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/date_box.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include "shell/windows/file_chooser.h"
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using namespace tarvan;
using namespace tarvan::catalogue;
using namespace tarvan::catalogue::stockwindow;

namespace tarvan::catalogue {

// The stock-control result as the grid shows it: the shown fields in their order, then the
// hidden row position; rows coloured by movement kind.
class StockControlModel : public QAbstractTableModel
{
public:
    explicit StockControlModel(QObject *parent)
        : QAbstractTableModel(parent), m_columns(stocktexts::stockGridColumns())
    {
    }

    void setRows(QList<StockControlRow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const QList<StockControlRow> &rows() const { return m_rows; }
    int hiddenColumn() const { return int(m_columns.size()); }
    QString fieldAt(int column) const
    {
        return column < m_columns.size() ? m_columns.at(column).first : QStringLiteral("clRow");
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size()) + 1;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        return section < m_columns.size() ? m_columns.at(section).second : QStringLiteral("clRow");
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const StockControlRow &r = m_rows.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return index.column() == hiddenColumn() ? QVariant(index.row() + 1) : value(r, fieldAt(index.column()));
        case Qt::BackgroundRole:
            return QBrush(background(r));
        case Qt::ForegroundRole:
            return QBrush(r.ord == 1 ? QColor(Qt::white) : QColor(Qt::black));
        default:
            return {};
        }
    }

    static QColor background(const StockControlRow &r)
    {
        if (r.ord == 1)
            return QColor(Qt::gray);
        switch (r.typ) {
        case MovementKind::Purchase: return QColor(0xFF, 0xCE, 0xE7);
        case MovementKind::Sale: return QColor(0xFF, 0xFF, 0xCE);
        case MovementKind::CustomerReturn: return QColor(0xAA, 0xD5, 0xFF);
        case MovementKind::PurchaseReturn: return QColor(0xAE, 0xFF, 0xD7);
        case MovementKind::Summary: break;
        }
        return QColor(Qt::white);
    }

    // A result field by its name; whole numbers stay numbers so that sorting and the
    // export treat them as such.
    static QVariant value(const StockControlRow &r, const QString &field)
    {
        static const QHash<QString, std::function<QVariant(const StockControlRow &)>> fields{
            {QStringLiteral("Ord"), [](const StockControlRow &x) { return QVariant(x.ord); }},
            {QStringLiteral("Typ"), [](const StockControlRow &x) { return QVariant(int(x.typ)); }},
            {QStringLiteral("TypDesc"), [](const StockControlRow &x) { return QVariant(x.typDesc); }},
            {QStringLiteral("FDay"), [](const StockControlRow &x) { return QVariant(x.fDay); }},
            {QStringLiteral("Code"), [](const StockControlRow &x) { return QVariant(x.code); }},
            {QStringLiteral("NAME1"), [](const StockControlRow &x) { return QVariant(x.name1); }},
            {QStringLiteral("FORM"), [](const StockControlRow &x) { return QVariant(x.form); }},
            {QStringLiteral("DOZ"), [](const StockControlRow &x) { return QVariant(x.doz); }},
            {QStringLiteral("GrohKa"), [](const StockControlRow &x) { return QVariant(x.grohka); }},
            {QStringLiteral("Forush"), [](const StockControlRow &x) { return QVariant(x.forush); }},
            {QStringLiteral("Marjuee"), [](const StockControlRow &x) { return QVariant(x.marjuee); }},
            {QStringLiteral("Kharid1"), [](const StockControlRow &x) { return QVariant(x.kharid1); }},
            {QStringLiteral("Kharid2"), [](const StockControlRow &x) { return QVariant(x.kharid2); }},
            {QStringLiteral("BKharid"), [](const StockControlRow &x) { return QVariant(x.bKharid); }},
            {QStringLiteral("FFi"), [](const StockControlRow &x) { return QVariant(x.ffi); }},
            {QStringLiteral("MFi"), [](const StockControlRow &x) { return QVariant(x.mfi); }},
            {QStringLiteral("KFi"), [](const StockControlRow &x) { return QVariant(x.kfi); }},
            {QStringLiteral("BFi"), [](const StockControlRow &x) { return QVariant(x.bfi); }},
            {QStringLiteral("NKFi"), [](const StockControlRow &x) { return QVariant(x.nkfi); }},
            {QStringLiteral("NFFi"), [](const StockControlRow &x) { return QVariant(x.nffi); }},
            {QStringLiteral("Fi"), [](const StockControlRow &x) { return QVariant(x.fi); }},
            {QStringLiteral("LastKFi"), [](const StockControlRow &x) { return QVariant(x.lastKfi); }},
            {QStringLiteral("LastFFi"), [](const StockControlRow &x) { return QVariant(x.lastFfi); }},
            {QStringLiteral("FSud"), [](const StockControlRow &x) { return QVariant(x.fSud); }},
            {QStringLiteral("Mojudi1"), [](const StockControlRow &x) { return QVariant(x.mojudi1); }},
            {QStringLiteral("Mojudi2"), [](const StockControlRow &x) { return QVariant(x.mojudi2); }},
            {QStringLiteral("Mojudi"), [](const StockControlRow &x) { return QVariant(x.mojudi); }},
            {QStringLiteral("BuyWorth"), [](const StockControlRow &x) { return QVariant(x.buyWorth); }},
            {QStringLiteral("FactorWorth"), [](const StockControlRow &x) { return QVariant(x.factorWorth); }},
            {QStringLiteral("SudPerMojudi"), [](const StockControlRow &x) { return QVariant(x.sudPerMojudi); }},
        };
        const auto it = fields.constFind(field);
        return it == fields.constEnd() ? QVariant() : (*it)(r);
    }

    // Sorts the whole result by one field; numbers by value, texts by text.
    void sortBy(const QString &field, bool descending)
    {
        beginResetModel();
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const StockControlRow &a, const StockControlRow &b) {
            const QVariant x = value(a, field);
            const QVariant y = value(b, field);
            const int c = x.typeId() == QMetaType::QString ? QString::compare(x.toString(), y.toString())
                                                            : (x.toLongLong() < y.toLongLong() ? -1
                                                               : x.toLongLong() > y.toLongLong() ? 1 : 0);
            return descending ? c > 0 : c < 0;
        });
        endResetModel();
    }

private:
    QList<QPair<QString, QString>> m_columns;
    QList<StockControlRow> m_rows;
};

} // namespace tarvan::catalogue

TForm126::TForm126(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm126>())
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit1, m_ui->MaskEdit2, m_ui->MaskEdit3, m_ui->MaskEdit4, m_ui->MaskEdit5, m_ui->MaskEdit6, m_ui->MaskEdit7, m_ui->MaskEdit8})
        tarvan::windows::installDateBox(box);
    Ui::TForm126 *u = m_ui.get();
    connect(u->Button1, &QPushButton::clicked, this, &TForm126::Button1Click);
    connect(u->Button2, &QPushButton::clicked, this, &TForm126::Button2Click);
    connect(u->Button3, &QPushButton::clicked, this, &TForm126::Button3Click); // the profit list is not offered
    connect(u->Button4, &QPushButton::clicked, this, &TForm126::Button4Click);
    // "بازگشت" ends at the main window; Esc closes the open price list first.
    connect(u->Button5, &QPushButton::clicked, this, [this] {
        close();
        tarvan::windows::returnToMainWindow(this);
    });
    tarvan::windows::leaveOnEscape(this, [this, u] {
        if (m_ui->Panel6->isVisible())
            m_ui->Panel6->hide();
        else
            u->Button5->click();
    });

    // Technical fees of a period.
    connect(u->Button6, &QPushButton::clicked, this, &TForm126::Button6Click);

    // Best and worst sellers.
    m_sellersModel = new QStandardItemModel(0, 5, this);
    m_sellersModel->setHorizontalHeaderLabels({stocktexts::codeCaption(), stocktexts::nameCaption(),
                                               stocktexts::formCaption(), stocktexts::dozCaption(),
                                               stocktexts::countCaption()});
    m_ui->DBGrid1->setModel(m_sellersModel);
    connect(u->Button7, &QPushButton::clicked, this, &TForm126::Button7Click);
    connect(u->Button8, &QPushButton::clicked, this, &TForm126::Button8Click);
    connect(u->Button17, &QPushButton::clicked, this, &TForm126::Button17Click);

    // Profit by item: present behind its hidden button, with the price and stock checks.
    m_profitPart = new SalesProfitPart(this, u);

    // The stock-control run.
    m_resultModel = new StockControlModel(this);
    m_ui->DBGrid3->setModel(m_resultModel);
    m_ui->DBGrid3->setColumnHidden(m_resultModel->hiddenColumn(), true);
    m_ui->DBGrid3->horizontalHeader()->setSectionsClickable(true);
    // In-use filter: it lies under the grid, so it keeps its default.
    m_ui->ComboBox4->addItems({stocktexts::inUse(), stocktexts::notInUse()});
    connect(u->Button11, &QPushButton::clicked, this, &TForm126::Button11Click);
    connect(u->Button16, &QPushButton::clicked, this, &TForm126::Button16Click);
    connect(u->Button18, &QPushButton::clicked, this, &TForm126::Button18Click);
    connect(m_ui->Edit6, &QLineEdit::textChanged, this, &TForm126::Edit6Change);
    connect(m_ui->DBGrid3->horizontalHeader(), &QHeaderView::sectionClicked, this, &TForm126::DBGrid3TitleClick);

    for (QComboBox *groups : {m_ui->ComboBox1, u->ComboBox2, m_ui->ComboBox3})
        groups->addItems(
            {QString(), stocktexts::groupDrug(), stocktexts::groupCosmetic(), stocktexts::groupEquipment()});

    m_chooseFolder = [this] { return chooseExportFolder(); };
}

TForm126::~TForm126() = default;

void TForm126::openFromMain()
{
    showMaximized();
    raise();
    activateWindow();
}

void TForm126::showEvent(QShowEvent *event)
{
    const QString today = Session::instance().persianDate();
    for (QLineEdit *e : {m_ui->MaskEdit2, m_ui->MaskEdit4, m_ui->MaskEdit6, m_ui->MaskEdit8})
        if (e)
            e->setText(today);
    QWidget::showEvent(event);
}

void TForm126::showPanel(QFrame *shown)
{
    for (QFrame *p : {m_ui->Panel2, m_ui->Panel3, m_ui->Panel4, m_ui->Panel5})
        p->setVisible(p == shown);
}

QTableView *TForm126::resultGrid() const { return m_ui->DBGrid3; }

void TForm126::Button1Click() { showPanel(m_ui->Panel2); }
void TForm126::Button2Click() { showPanel(m_ui->Panel4); }
void TForm126::Button3Click() { showPanel(m_ui->Panel3); }
void TForm126::Button4Click() { showPanel(m_ui->Panel5); }

void TForm126::Button6Click()
{
    QString from, to;
    if (!readDate(m_ui->MaskEdit1, &from) || !readDate(m_ui->MaskEdit2, &to))
        return;
    tellingErrors([&] { m_ui->DBEdit1->setText(technicalFeeSum(from, to).toString()); });
}

void TForm126::Button7Click() { sellers(true); }
void TForm126::Button8Click() { sellers(false); }

void TForm126::sellers(bool best)
{
    const std::optional<int> count = parseSellerCount(m_ui->Edit1->text());
    if (!count) {
        Messages::tell(stocktexts::badSellerCount(), Messages::Icon::Warning);
        m_ui->Edit1->setFocus();
        return;
    }
    QString from, to;
    if (!readDate(m_ui->MaskEdit3, &from) || !readDate(m_ui->MaskEdit4, &to))
        return;
    tellingErrors([&] {
        const QList<SellerRow> rows = topSellers(*count, from, to, m_ui->ComboBox1->currentText(), best);
        m_sellersModel->removeRows(0, m_sellersModel->rowCount());
        for (const SellerRow &r : rows) {
            QList<QStandardItem *> items;
            auto *code = new QStandardItem;
            code->setData(r.code, Qt::DisplayRole);
            items << code << new QStandardItem(r.name1) << new QStandardItem(r.form) << new QStandardItem(r.doz);
            auto *quantity = new QStandardItem;
            bool whole = false;
            const qint64 n = r.quantity.toLongLong(&whole);
            quantity->setData(whole ? QVariant(n) : QVariant(r.quantity.toDouble()), Qt::DisplayRole);
            items << quantity;
            m_sellersModel->appendRow(items);
        }
    });
}

void TForm126::Button11Click()
{
    m_ui->Edit6->clear();
    StockControlParams p;
    if (!readDate(m_ui->MaskEdit7, &p.fromDate) || !readDate(m_ui->MaskEdit8, &p.toDate))
        return;
    p.good = foldDigits(m_ui->Edit4->text().trimmed());
    p.usable = m_ui->ComboBox4->currentText().trimmed();
    p.goodGroup = m_ui->ComboBox3->currentText().trimmed();
    p.fromVal = parseStockBound(m_ui->Edit2->text());
    p.toVal = parseStockBound(m_ui->Edit3->text());
    p.withDetail = m_ui->CheckBox1->isChecked();
    tellingErrors([&] {
        m_result = computeStockControl(p);
        m_resultModel->setRows(m_result.rows);
        fillTotals();
        if (m_resultModel->rowCount() > 0)
            m_ui->DBGrid3->setCurrentIndex(m_resultModel->index(0, 0));
        // The correction rewrites counters of the whole item master: it says how many
        // items and which counters change and waits for a yes.
        const int items = m_result.summaryCount();
        if (m_ui->CheckBox2->isChecked() && items > 0 && Messages::ask(correctionQuestion(items)))
            correctWithProgress(p);
    });
}

void TForm126::correctWithProgress(const StockControlParams &params)
{
    // The correction holds the item master locked while it writes; the window shows how far
    // it has come and takes no other input meanwhile.
    if (!m_correctionProgress) {
        m_correctionProgress = new QProgressDialog(stocktexts::correctionProgress(), QString(), 0, 1, this);
        m_correctionProgress->setObjectName(QStringLiteral("CorrectionProgress"));
        m_correctionProgress->setWindowModality(Qt::WindowModal);
        m_correctionProgress->setAutoReset(false);
        m_correctionProgress->setAutoClose(false);
        m_correctionProgress->setMinimumDuration(0);
    }
    QProgressDialog *dialog = m_correctionProgress;
    dialog->setValue(0);
    dialog->show();
    const auto hide = qScopeGuard([dialog] { dialog->hide(); });
    applyStockCorrection(params, [dialog](int done, int total) {
        dialog->setMaximum(std::max(total, 1));
        dialog->setValue(done);
    });
}

void TForm126::fillTotals()
{
    m_ui->DBGrid3->setUpdatesEnabled(false);
    m_ui->Label19->setText(totalLabel(stocktexts::totalBuyWorth(), m_result.sumBuyWorth));
    m_ui->Label20->setText(totalLabel(stocktexts::totalFactorWorth(), m_result.sumFactorWorth));
    m_ui->Label21->setText(totalLabel(stocktexts::totalFSud(), m_result.sumFSud));
    m_ui->Label25->setText(totalLabel(stocktexts::totalSudPerMojudi(), m_result.sumSudPerMojudi));
    m_ui->DBGrid3->setUpdatesEnabled(true);
}

void TForm126::Edit6Change()
{
    const QString typed = foldDigits(m_ui->Edit6->text().trimmed());
    if (typed.isEmpty() || m_resultModel->rowCount() == 0)
        return;
    const QList<StockControlRow> &rows = m_resultModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (QString::number(rows.at(i).code).startsWith(typed)) {
            m_ui->DBGrid3->setCurrentIndex(m_resultModel->index(i, 0));
            m_ui->DBGrid3->scrollTo(m_ui->DBGrid3->currentIndex());
            return;
        }
    }
}

void TForm126::DBGrid3TitleClick(int section)
{
    if (section < 0 || section >= m_resultModel->hiddenColumn())
        return;
    m_resultModel->sortBy(m_resultModel->fieldAt(section), m_sortDescending);
    m_sortDescending = !m_sortDescending;
}

void TForm126::Button18Click()
{
    QString from;
    if (!readDate(m_ui->MaskEdit7, &from))
        return;
    tellingErrors([&] { repriceCosmeticsFromLastPurchase(from); });
}

QString TForm126::chooseExportFolder()
{
    return ::tarvan::windows::chooseFolder(this, QString());
}

void TForm126::exportGrid(QTableView *grid, const QString &baseName)
{
    const QString folder = m_chooseFolder ? m_chooseFolder() : QString();
    if (folder.isEmpty())
        return;
    QAbstractItemModel *model = grid->model();
    GridExport out;
    QList<int> shown;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        shown << c;
        out.captions << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        QVariantList row;
        for (int c : shown)
            row << model->data(model->index(r, c), Qt::DisplayRole);
        out.rows << row;
    }
    QString error;
    if (!writeGridWorkbook(out, exportPath(folder, baseName), &error))
        Messages::tell(error, Messages::Icon::Error);
}

void TForm126::Button16Click() { exportGrid(m_ui->DBGrid3, stocktexts::stockExportName()); }
void TForm126::Button17Click() { exportGrid(m_ui->DBGrid1, stocktexts::sellersExportName()); }

TForm126 *Form126()
{
    return tarvan::windows::single<TForm126>();
}
