// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/working_line_edits.h"

#include "catalogue/windows/catalogue_window.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "catalogue/item_reader.h"
#include "dispensing/row_edits.h"
#include "dispensing/sale_lookups.h"
#include "dispensing/working_lines.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/row_edits_texts.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"

#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace tarvan::dispensing {

using namespace coverage_texts;

namespace {

constexpr int DeletingBackground = 921336;
constexpr int DeletingFont = 16645629;
constexpr int NormalBackground = 14741988;
constexpr int DeletionBand = 14314273;

// Before a database is opened (the window built at start-up) there are no lines to read.
bool databaseOpen()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
}

using tarvan::windows::isEnter;

} // namespace

// ---- the lines grid ---------------------------------------------------------------------

WorkingLinesModel::WorkingLinesModel(std::function<QString()> saleType, QObject *parent)
    : QAbstractTableModel(parent)
    , m_saleType(std::move(saleType))
{
}

void WorkingLinesModel::reload(const QString &operatorKey)
{
    // Read before the reset: a failed read leaves the grid as it was.
    const QList<QVariantList> rows = readWorkingLineGrid(operatorKey);
    QSet<qint64> offList = workingLinesOffServicesList(operatorKey);
    beginResetModel();
    m_rows = rows;
    m_offServicesList = std::move(offList);
    endResetModel();
}

bool WorkingLinesModel::offServicesList(int row) const
{
    return m_saleType && pricedByServicesList(m_saleType())
        && m_offServicesList.contains(value(row, Primar).toLongLong());
}

QVariant WorkingLinesModel::value(int row, Column column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).at(column);
}

int WorkingLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WorkingLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant WorkingLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVariant v = value(index.row(), Column(index.column()));
    if (role == Qt::DisplayRole) {
        if (index.column() == Namber)
            return Quantity::fromVariant(v).value_or(Quantity()).toDisplayString();
        return v.isNull() ? QString() : v.toString();
    }
    // The stored coverage stays as it is; the line says why it is not insured.
    if (role == Qt::ToolTipRole && offServicesList(index.row()))
        return coverage_texts::NotOnServicesList;
    if (role == Qt::ForegroundRole) {
        const auto colour = lineColour(m_saleType ? m_saleType() : QString(), value(index.row(), Articl).toString(),
                                       value(index.row(), Tarkeb).toString(), value(index.row(), Moshab).toString());
        if (colour)
            return fromBgr(*colour);
    }
    return {};
}

QVariant WorkingLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Radef: return row_edit_texts::colLine();
    case Name1: return row_edit_texts::colBrandName();
    case Form: return row_edit_texts::colForm();
    case Doz: return row_edit_texts::colDose();
    case Namber: return row_edit_texts::colQuantity();
    case Sale: return row_edit_texts::colUnitSale();
    case Saltot: return row_edit_texts::colTotalSale();
    case Akhtel: return row_edit_texts::colDifference();
    case Sahmsa: return row_edit_texts::colOrganisation();
    case Sahmbe: return row_edit_texts::colInsured();
    case Articl: return row_edit_texts::colCondition();
    case Tarkeb: return QStringLiteral("علامت");
    case Cod1: return row_edit_texts::colItemCode();
    case Oprato: return row_edit_texts::colOperator();
    case Moshab: return QStringLiteral("MOSHAB");
    case Primar: return QStringLiteral("PRIMAR");
    default: return {};
    }
}

// ---- the part ---------------------------------------------------------------------------

WorkingLineEdits::WorkingLineEdits(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_pages(window->pages())
    , m_lines(new WorkingLinesModel([this] { return m_pages->Panel2->Edit47->text(); }, this))
{
    setObjectName(QStringLiteral("WorkingLineEdits"));
    createMissingControls();
    connectControls();
}

bool WorkingLineEdits::isShown(const QWidget *control) const
{
    return m_window->isOnScreen(control);
}

bool WorkingLineEdits::tellDbError(const std::exception &error) const
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        Messages::tell(dbError->persianMessage(), Messages::Icon::Error);
    else
        Messages::tell(QString::fromUtf8(error.what()), Messages::Icon::Error);
    return false;
}

void WorkingLineEdits::createMissingControls()
{
    // The band that marks the deletion mode above the lines grid.
    m_pages->Panel12->setAutoFillBackground(true);
    QPalette band = m_pages->Panel12->palette();
    band.setColor(QPalette::Window, fromBgr(DeletionBand));
    m_pages->Panel12->setPalette(band);
    m_pages->Panel61->DBGrid17->setModel(new QStandardItemModel(0, 1, m_pages->Panel61->DBGrid17));
    m_pages->Panel61->Label_RegisteredPriceCaption->setText(row_edit_texts::registeredPrice() + QLatin1Char(':'));
}

void WorkingLineEdits::connectControls()
{
    auto *grid = static_cast<QTableView *>(m_pages->DBGrid2);
    grid->setModel(m_lines);
    grid->setColumnHidden(WorkingLinesModel::Moshab, true);
    grid->setColumnHidden(WorkingLinesModel::Primar, true);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (auto *number = m_pages->Panel4->DBEdit103) {
            const auto *g = static_cast<QTableView *>(m_pages->DBGrid2);
            number->setText(m_lines->value(g->currentIndex().row(), WorkingLinesModel::Radef).toString());
        }
        showCurrentLineFacts();
    });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { openQuantityEdit(); });
    // In the review of a saved prescription a click shows the line's item in the line strip.
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (!isShown(m_pages->Panel2->Label259) || index.model() != m_lines)
            return;
        m_window->setCurrentItem(m_lines->value(index.row(), WorkingLinesModel::Cod1).toLongLong());
        m_pages->Panel3->MaskEdit3->setText(Quantity::fromVariant(m_lines->value(index.row(), WorkingLinesModel::Namber)).value_or(Quantity()).toDisplayString());
    });
    grid->installEventFilter(this);

    auto *grid17 = static_cast<QAbstractItemView *>(m_pages->Panel61->DBGrid17);
    connect(grid17, &QAbstractItemView::doubleClicked, this, [this] { FocusWinControl(m_pages->Panel61->Edit286); });
    grid17->installEventFilter(this);

    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel61->Edit286, m_pages->Panel61->Edit372, m_pages->Panel61->Edit344, m_pages->Panel75->Edit385, m_pages->Panel4->Edit383, m_pages->Panel4->Edit266, m_pages->Panel75->Edit386, m_pages->Panel75->Edit387,
                             m_pages->Panel75->Edit389, m_pages->Panel75->Edit396, m_pages->Panel75->Edit398})
        name->installEventFilter(this);

    const auto onClick = [this](QAbstractButton *b, auto fn) { connect(b, &QAbstractButton::clicked, this, fn); };
    onClick(m_pages->Panel61->Button105, [this] { saveQuantityEdit(); });
    onClick(m_pages->Panel61->Button128, [this] { moveLast(); });
    onClick(m_pages->Panel75->Button159, [this] { confirmTrackingCode(false); });
    onClick(m_pages->Panel75->Button160, [this] { cancelTrackingCode(); });
    onClick(m_pages->Panel75->Button163, [this] { saveRowAmounts(); });
    onClick(m_pages->Panel75->Button164, [this] { savePrescriptionAmounts(); });
    onClick(m_pages->Panel4->Button156, [this] {
        if (QWidget *summary = m_pages->Panel73)
            summary->show();
    });

    // The fee payer of the picked sale type, read by the print.
    connect(m_pages->Panel4->DBEdit317, &QLineEdit::textChanged, this,
            [this](const QString &payer) { m_pages->Panel4->Edit281->setText(payer); });
    connect(m_pages->Panel2->Edit47, &QLineEdit::textChanged, this, [this](const QString &saleType) {
        try {
            m_pages->Panel4->DBEdit317->setText(planPayer(saleType));
        } catch (const std::exception &) {
            // No database (the window before sign-in): the payer stays as it was.
        }
    });
    // The prescribing ceiling of the found item (the line fields set it when an item becomes
    // current), read by the prescribing-cap check.
    connect(m_pages->Panel4->DBEdit346, &QLineEdit::textChanged, this,
            [this](const QString &ceiling) { m_pages->Panel4->Edit314->setText(ceiling); });
}

bool WorkingLineEdits::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == m_pages->Panel4->Edit266) {
        // The second price of the item in the line strip, shown where it can be read.
        const qint64 item = m_window->currentItem();
        if (item > 0) {
            try {
                const auto found = catalogue::readItem(item, catalogue::ItemView::Prices);
                m_pages->Panel1->Edit258->setText(found ? catalogue::shownNumber(found->sale) : QString());
                if (QWidget *second = m_pages->Panel1->Edit258) {
                    second->show();
                    FocusWinControl(second);
                }
            } catch (const std::exception &e) {
                tellDbError(e);
            }
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut
        && (watched == m_pages->Panel75->Edit386 || watched == m_pages->Panel75->Edit387 || watched == m_pages->Panel75->Edit389
            || watched == m_pages->Panel75->Edit396 || watched == m_pages->Panel75->Edit398)) {
        auto *b = static_cast<QLineEdit *>(watched);
        b->setText(removeThousandsSeparators(b->text()));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);

    if (watched == m_pages->DBGrid2) {
        if (isEnter(key)) {
            openQuantityEdit();
            return true;
        }
        return false;
    }
    if (watched == m_pages->Panel61->DBGrid17) {
        if (isEnter(key)) {
            FocusWinControl(m_pages->Panel61->Edit286);
            return true;
        }
        return false;
    }
    if (watched == m_pages->Panel61->Edit286 || watched == m_pages->Panel61->Edit372) {
        if (isEnter(key)) {
            saveQuantityEdit();
            return true;
        }
        return false;
    }
    if (watched == m_pages->Panel61->Edit344) {
        const QString typed = key->text();
        if (!typed.isEmpty() && !moveTargetKeyAccepted(static_cast<QLineEdit *>(watched)->text(), typed.at(0)))
            return true;
        return false;
    }
    if (watched == m_pages->Panel75->Edit385) {
        if (isEnter(key)) {
            confirmTrackingCode(true);
            return true;
        }
        return false;
    }
    if (watched == m_pages->Panel4->Edit383) {
        if (isEnter(key) || key->key() == Qt::Key_Escape) {
            discountByPercentKey(key->key() == Qt::Key_Escape);
            return true;
        }
        return false;
    }
    return QObject::eventFilter(watched, event);
}

// ---- lines ------------------------------------------------------------------------------

void WorkingLineEdits::reloadLines()
{
    auto *grid = static_cast<QTableView *>(m_pages->DBGrid2);
    if (!databaseOpen())
        return;
    try {
        m_lines->reload(m_pages->Panel2->Edit8->text());
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    if (m_lines->rowCount() > 0)
        grid->setCurrentIndex(m_lines->index(m_lines->rowCount() - 1, 0));
}

std::optional<qint64> WorkingLineEdits::currentLine() const
{
    const auto *grid = static_cast<QTableView *>(m_pages->DBGrid2);
    if (grid->model() == m_lines) {
        const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
        if (row < 0)
            return std::nullopt;
        return m_lines->value(row, WorkingLinesModel::Primar).toLongLong();
    }
    // Another model on the grid: its first column is the line number.
    if (!grid->model() || !grid->currentIndex().isValid())
        return std::nullopt;
    bool numeric = false;
    const int number = grid->model()->index(grid->currentIndex().row(), 0).data().toInt(&numeric);
    if (!numeric)
        return std::nullopt;
    try {
        if (const auto line = workingLineByNumber(m_pages->Panel2->Edit8->text(), number))
            return line->primar;
    } catch (const std::exception &e) {
        tellDbError(e);
    }
    return std::nullopt;
}

std::optional<qint64> WorkingLineEdits::openedLine() const
{
    if (!isShown(m_pages->Panel61))
        return std::nullopt;
    return m_opened;
}

TotalsRequest WorkingLineEdits::totalsRequest() const
{
    TotalsRequest r;
    r.operatorKey = m_pages->Panel2->Edit8->text();
    r.saleType = m_pages->Panel2->Edit47->text();
    r.pharmacyKind = Session::instance().pharmacyKind();
    r.nightOrHoliday = Session::instance().nightTariff();
    if (const auto *lifted = m_pages->Panel4->CheckBox13)
        r.otcCapLifted = lifted->isChecked();
    r.discount = parseTypedRials(m_pages->Panel4->MaskEdit7->text()).value_or(Rials());
    r.previousFee = parseTypedRials(m_pages->Panel4->MaskEdit12->text()).value_or(Rials());
    r.roundPayable = Options::instance().isSet(QStringLiteral("AP"), QStringLiteral("NUMEPE"));
    return r;
}

void showTotalsBoxes(tarvan::dispensing::DispensingPages *ui, const PrescriptionTotals::Texts &x, bool highestLineNumber)
{
    if (highestLineNumber)
        ui->Panel3->Edit20->setText(x.highestLineNumber);
    const std::pair<QLineEdit *, QString> fields[] = {
        {ui->Panel4->Edit68, x.goodsSum}, {ui->Panel4->MaskEdit6, x.priceDifference}, {ui->Panel4->MaskEdit1, x.organisationShare},
        {ui->Panel4->MaskEdit2, x.insuredShare}, {ui->Panel4->Edit69, x.freePart}, {ui->Panel7->Edit65, x.differencePlusGoods},
        {ui->Panel7->Edit222, x.feeBase}, {ui->Panel7->Edit368, x.feeMode}, {ui->Panel4->MaskEdit12, x.fee},
        {ui->Panel4->MaskEdit7, x.discount}, {ui->Panel4->Edit17, x.grandTotal}, {ui->Panel4->MaskEdit24, x.sharesTotal},
    };
    for (const auto &[box, value] : fields)
        box->setText(value);
    const std::pair<QLineEdit *, const std::optional<QString> *> present[] = {
        {ui->Panel7->Edit67, &x.remainder}, {ui->Panel7->Edit285, &x.insuredFeePart},
        {ui->Panel4->MaskEdit13, &x.payable}, {ui->Panel4->Edit325, &x.payableDisplay},
    };
    for (const auto &[box, value] : present)
        if (*value)
            box->setText(**value);
}

void WorkingLineEdits::showTotals(const PrescriptionTotals &t, TotalsCaller caller)
{
    const TotalsCallerSteps steps = stepsFor(caller);
    if (steps.hideEntryPanel)
        if (QWidget *w = m_pages->Panel68)
            w->hide();
    if (steps.hideQuantityPanel)
        m_pages->Panel61->hide();
    // A setting that does not read stops the run; what was worked out before it is shown.
    showTotalsBoxes(m_pages, t.texts, steps.refreshHighestLineNumber);
    if (!t.error.isEmpty()) {
        Messages::tell(t.error, Messages::Icon::Error);
        return;
    }
    m_window->showSaveButtonOfMode();
    if (steps.focusSearchStrip)
        focusSearchStart();
}

void WorkingLineEdits::recomputeTotals(TotalsCaller caller)
{
    TotalsRequest request = totalsRequest();
    request.caller = caller;
    try {
        showTotals(recalcPrescriptionTotals(request), caller);
    } catch (const std::exception &e) {
        tellDbError(e);
    }
    reloadLines();
}

void WorkingLineEdits::focusSearchStart()
{
    if (isShown(m_pages->Panel1->Panel13) && m_pages->Panel1->Edit194)
        FocusWinControl(m_pages->Panel1->Edit194);
    else if (m_pages->Panel1->CheckBox5->isChecked())
        FocusWinControl(m_pages->Panel1->Edit2);
    else if (m_pages->Panel1->CheckBox6->isChecked())
        FocusWinControl(m_pages->Panel1->Edit6);
    else
        FocusWinControl(m_pages->Panel1->Edit7);
}

void WorkingLineEdits::emptyLineStrip()
{
    for (QLineEdit *name : {m_pages->Panel3->DBEdit1, m_pages->Panel3->DBEdit2, m_pages->Panel3->DBEdit3, m_pages->Panel3->DBEdit4, m_pages->Panel3->DBEdit64, m_pages->Panel3->MaskEdit3, m_pages->Panel3->Edit19, m_pages->Panel3->Edit26,
                             m_pages->Panel1->Edit1, m_pages->Panel1->Edit2, m_pages->Panel1->Edit3, m_pages->Panel1->Edit4, m_pages->Panel1->Edit5, m_pages->Panel1->Edit6, m_pages->Panel1->Edit7})
        name->setText(QString());
    m_window->setCurrentItem(0);
}

// ---- row deletion ---------------------------------------------------------------------------

void WorkingLineEdits::colourRowNumberBoxes(bool deleting)
{
    for (QLineEdit *name : {m_pages->Panel1->DBEdit10, m_pages->Panel4->DBEdit103}) {
        QLineEdit *b = name;
        QPalette p = b->palette();
        p.setColor(QPalette::Base, fromBgr(deleting ? DeletingBackground : NormalBackground));
        p.setColor(QPalette::Text, deleting ? fromBgr(DeletingFont) : QColor(Qt::black));
        b->setPalette(p);
        b->setProperty("deleting", deleting);
    }
}

void WorkingLineEdits::enterDeletionMode()
{
    colourRowNumberBoxes(true);
    if (QWidget *items = m_pages->DBGrid1)
        items->setFixedHeight(68);
    m_pages->Panel5->Button7->show();
    m_pages->Panel5->Button8->show();
    m_pages->Panel5->Button6->hide();
    m_pages->Panel5->Button2->hide();
    emptyLineStrip();
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel17->DBEdit42, m_pages->Panel17->DBEdit43, m_pages->Panel17->DBEdit45, m_pages->Panel17->Edit210, m_pages->Panel17->DBEdit47})
        name->hide();
    m_pages->Panel12->show();
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel1, m_pages->Panel2, m_pages->Panel3, m_pages->Panel4})
        name->setEnabled(false);
    FocusWinControl(m_pages->Panel5->Button8);
}

void WorkingLineEdits::confirmDeletion()
{
    if (QWidget *w = m_pages->Panel68)
        w->hide();
    if (const auto line = currentLine()) {
        try {
            deleteWorkingLine(m_pages->Panel2->Edit8->text(), *line);
        } catch (const std::exception &e) {
            tellDbError(e);
        }
        recomputeTotals(TotalsCaller::DeleteRow);
    }
    leaveDeletionMode();
}

void WorkingLineEdits::leaveDeletionMode()
{
    colourRowNumberBoxes(false);
    m_pages->Panel12->hide();
    if (isShown(m_pages->Panel5->Button3)) {
        m_pages->Panel5->Button2->show();
        m_pages->Panel5->Button2->setEnabled(true);
    }
    m_pages->Panel5->Button6->show();
    m_pages->Panel5->Button8->hide();
    m_pages->Panel5->Button7->hide();
    emptyLineStrip();
    m_pages->Panel1->Edit194->setText(QString());

    const QString saleType = m_pages->Panel2->Edit47->text();
    const auto enable = [](std::initializer_list<QWidget *> panels) {
        for (QWidget *panel : panels)
            panel->setEnabled(true);
    };
    if (saleType == UninsuredSaleTypes.at(0) || saleType == UninsuredSaleTypes.at(1)) {
        enable({m_pages->Panel17->Panel20, m_pages->Panel1, m_pages->Panel3});
        focusSearchStart();
    } else if (saleType == UninsuredSaleTypes.at(2) || saleType == UninsuredSaleTypes.at(3)) {
        enable({m_pages->Panel17->Panel20, m_pages->Panel17->Panel19, m_pages->Panel1, m_pages->Panel3});
        if (isShown(m_pages->Panel1->Panel13) && m_pages->Panel1->Edit194)
            FocusWinControl(m_pages->Panel1->Edit194);
        else
            FocusWinControl(m_pages->Panel1->Edit2);
    } else {
        enable({m_pages->Panel17->Panel20, m_pages->Panel17->Panel19, m_pages->Panel17->Panel18, m_pages->Panel1});
        focusSearchStart();
    }
    enable({m_pages->Panel1, m_pages->Panel2, m_pages->Panel3, m_pages->Panel4});
}

// ---- leaving the window ---------------------------------------------------------------------

void WorkingLineEdits::leaveWindow()
{
    // The working lines are typed work that no saved prescription holds yet: they go only
    // when the person says so, and Enter or Esc keeps them. Over the browser of saved
    // prescriptions (after a save, an edit's save included), which closes the totals, nothing
    // typed is left to lose.
    if (const int lines = m_lines->rowCount(); lines > 0 && m_pages->Panel4->isEnabled()) {
        const QString question = QStringLiteral(u"اين نسخه ثبت نشده است و %1 رديف دارد. بدون ثبت بازگشت شود و رديف ها پاک شوند؟")
                                     .arg(lines);
        if (!Messages::ask(question, QStringLiteral(u"بله، پاک شوند"), QStringLiteral(u"خير، بمانند"), true))
            return;
    }
    for (QWidget *name : std::initializer_list<QWidget *>{m_pages->Panel68, m_pages->Panel59, m_pages->Panel61, m_pages->Panel12, })
        name->hide();
    // The opener's reset empties the strips and the header, disables the strips and sets the
    // buttons as for a new prescription.
    m_window->resetForNewPrescription();
    for (QLineEdit *name : {m_pages->Panel4->Edit383, m_pages->Panel61->Edit286, m_pages->Panel61->Edit372, m_pages->Panel61->Edit344, m_pages->Panel75->Edit385, m_pages->Panel75->Edit386, m_pages->Panel75->Edit387, m_pages->Panel75->Edit389,
                             m_pages->Panel75->Edit393, m_pages->Panel75->Edit394, m_pages->Panel75->Edit396, m_pages->Panel75->Edit398, m_pages->Panel75->Edit400, m_pages->Panel1->Edit194})
        name->setText(QString());
    m_window->setCurrentItem(0);
    const QString key = m_pages->Panel2->Edit8->text();
    try {
        if (databaseOpen())
            deleteWorkingLines(key);
    } catch (const std::exception &e) {
        tellDbError(e);
    }
    reloadLines();
    if (QWidget *w = m_pages->Panel17->Panel33)
        w->hide();

    TForm1 *main = Form1();
    main->show();
    if (QWidget *items = m_pages->DBGrid1)
        items->setFixedHeight(68);
    if (digitalPrescriptionSite()) {
        for (QLabel *picture : {m_pages->Panel62->Image1, m_pages->Panel62->Image2, m_pages->Panel62->Image3})
            picture->clear();
    }
    m_window->hide();
}

// ---- quantity edit ------------------------------------------------------------------------------

void WorkingLineEdits::openQuantityEdit()
{
    const auto key = currentLine();
    std::optional<WorkingLine> line;
    try {
        if (key)
            line = workingLineByKey(*key);
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    if (!line) {
        Messages::tell(row_edit_texts::noLineToEdit(), Messages::Icon::Warning);
        return;
    }
    m_opened = line->primar;
    auto *grid17 = static_cast<QAbstractItemView *>(m_pages->Panel61->DBGrid17);
    if (auto *model = qobject_cast<QStandardItemModel *>(grid17->model())) {
        model->clear();
        model->setHorizontalHeaderLabels({row_edit_texts::itemName()});
        model->appendRow(new QStandardItem(line->name));
        grid17->setCurrentIndex(model->index(0, 0));
    }
    m_pages->Panel61->Label_OpenedName->setText(line->name);
    m_pages->Panel61->Label_OpenedCode->setText(QString::number(line->itemKey));
    m_pages->Panel61->Label_RegisteredQuantity->setText(line->quantity.toDisplayString());
    m_pages->Panel61->Label_RegisteredPrice->setText(line->insurerPrice.toString());
    m_pages->Panel61->show();
    m_pages->Panel61->Edit286->setText(QString());
    FocusWinControl(m_pages->Panel61->Edit286);
}

void WorkingLineEdits::closeQuantityEdit()
{
    m_pages->Panel61->hide();
    m_opened.reset();
    FocusWinControl(m_pages->Panel1->Edit2);
}

void WorkingLineEdits::saveQuantityEdit()
{
    if (isShown(m_pages->Panel73))
        emit itemStripToEmpty();
    const QString quantityText = m_pages->Panel61->Edit286->text();
    if (!quantityText.isEmpty()) {
        const QuantityEditEntry entry = readQuantityEdit(quantityText, m_pages->Panel61->Edit372->text());
        if (!entry.ok) {
            Messages::tell(entry.message, Messages::Icon::Warning);
            return;
        }
        const auto opened = openedLine();
        std::optional<WorkingLine> line;
        try {
            if (opened)
                line = workingLineByKey(*opened);
        } catch (const std::exception &e) {
            tellDbError(e);
            return;
        }
        if (!line)
            return;
        // The line's item becomes the current item, as the code search would make it.
        FocusWinControl(m_pages->Panel1->Edit1);
        m_pages->Panel1->Edit1->setText(QString::number(line->itemKey));
        m_window->setCurrentItem(line->itemKey);
        // The new insurer price stands in the line strip for this line only.
        if (entry.insurerPrice)
            m_pages->Panel3->DBEdit64->setText(entry.insurerPrice->toString());
        FocusWinControl(m_pages->Panel3->MaskEdit3);
        m_pages->Panel3->MaskEdit3->setText(entry.quantity);
        finishLine(line->itemKey, entry.quantity, entry.insurerPrice);
    }
    m_pages->Panel61->Edit372->setText(QString());
}

void WorkingLineEdits::registerMove()
{
    if (!openedLine())
        return;
    const qint64 item = m_window->currentItem();
    if (item <= 0)
        return;
    finishLine(item, m_pages->Panel3->MaskEdit3->text(), std::nullopt);
}

void WorkingLineEdits::finishLine(qint64 itemKey, const QString &quantityText, std::optional<Rials> insurerPrice)
{
    const std::optional<Quantity> quantity = parseTypedQuantity(quantityText);
    if (!quantityText.isEmpty() && !quantity) {
        Messages::tell(notAFloatMessage(box_captions::Quantity, quantityText), Messages::Icon::Warning);
        return;
    }
    FocusWinControl(m_pages->Panel3->MaskEdit3);
    LineContext context;
    context.operatorKey = m_pages->Panel2->Edit8->text();
    context.saleType = m_pages->Panel2->Edit47->text();
    context.doctorGroup = m_pages->Panel17->Edit44->text();
    context.contractCode = m_pages->Panel2->Edit249->text();
    context.stockWarningOption = Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR1"));
    PreparedLine prepared;
    try {
        prepared = prepareLine(itemKey, quantity, insurerPrice, context);
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    if (!prepared.itemFound)
        return;

    FinishingInput in;
    in.familyName = m_pages->Panel17->Edit54->text();
    in.itemName = prepared.item.name;
    in.editMode = isShown(m_pages->Panel5->Button12);
    in.insurerPrice = prepared.item.salePrice;
    in.quantity = quantity;
    in.saleType = context.saleType;
    in.compoundFlag = m_pages->Panel7->Edit171->text();
    in.buttonFlag = m_pages->Panel7->Edit207->text();
    in.repeatAllowed = m_pages->Panel7->Edit217->text();
    in.insuredLimit = parseTypedQuantity(m_pages->Panel7->Edit218->text());
    in.conditionText = prepared.decision.conditionText;
    in.itemCondition = prepared.item.condition;
    in.sixDigitCode = prepared.sixDigitCode;
    const FinishingResult check = finishingChecks(in);
    switch (check.action) {
    case FinishingAction::NoPrice:
        Messages::tell(NoSalePrice, Messages::Icon::Warning);
        return;
    case FinishingAction::Nothing:
        return;
    case FinishingAction::AskCondition:
        // Insured or free: the answer decides the line's coverage.
        context.overrideLetter = Messages::ask(ConfirmCaption + QLatin1Char(' ') + check.promptText, ChargeInsured, ChargeFree)
            ? QStringLiteral("B")
            : QStringLiteral("A");
        break;
    case FinishingAction::PressInsured:
        context.overrideLetter = QStringLiteral("B");
        break;
    case FinishingAction::Register:
        break;
    }
    m_pages->Panel3->Edit261->setText(QString());
    if (!context.overrideLetter.isEmpty()) {
        try {
            prepared = prepareLine(itemKey, quantity, insurerPrice, context);
        } catch (const std::exception &e) {
            tellDbError(e);
            return;
        }
    }
    if (!prepared.error.isEmpty()) {
        Messages::tell(prepared.error, Messages::Icon::Warning);
        return;
    }
    // Without automatic registration the register button waits for the dispenser.
    const auto *autoRegister = m_pages->Panel1->CheckBox10;
    if (autoRegister && !autoRegister->isChecked() && check.action == FinishingAction::Register) {
        m_pages->Panel3->Button4->setEnabled(true);
        FocusWinControl(m_pages->Panel3->Button4);
        return;
    }
    const auto opened = openedLine();
    if (!opened)
        return;
    try {
        TotalsRequest totals = totalsRequest();
        const RewriteResult result = rewriteWorkingLine(*opened, prepared.request, totals);
        switch (result.outcome) {
        case RewriteOutcome::Rewritten:
            m_opened.reset();
            emptyLineStrip();
            m_pages->Panel61->Edit372->setText(QString());
            if (result.totals)
                showTotals(*result.totals, TotalsCaller::RegisterLine);
            reloadLines();
            // The doctor's rial cap, about the edited line.
            emit lineRewritten(*opened);
            break;
        case RewriteOutcome::StockWarning:
            Messages::tell(result.message + QLatin1Char('\n') + StockIssuePurchase, Messages::Icon::Warning);
            break;
        case RewriteOutcome::LineGone:
            m_pages->Panel61->hide();
            m_opened.reset();
            reloadLines();
            break;
        case RewriteOutcome::MissingValue:
            break;
        }
    } catch (const std::exception &e) {
        tellDbError(e);
    }
}

void WorkingLineEdits::registerIntoOpenedLine()
{
    const qint64 item = m_window->currentItem();
    if (item <= 0 || !openedLine())
        return;
    const QString price = m_pages->Panel3->DBEdit64->text();
    finishLine(item, m_pages->Panel3->MaskEdit3->text(),
               price.isEmpty() ? std::nullopt : parseTypedRials(price));
}

void WorkingLineEdits::moveLast()
{
    try {
        const MoveResult result = moveLastLine(m_pages->Panel2->Edit8->text(), m_pages->Panel61->Edit344->text());
        m_pages->Panel61->Edit343->setText(result.lastLineNumber > 0 ? QString::number(result.lastLineNumber) : QString());
        if (result.outcome == MoveOutcome::InvalidTarget) {
            Messages::tell(result.message, Messages::Icon::Warning);
            return;
        }
        if (result.outcome != MoveOutcome::Moved)
            return;
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    m_pages->Panel61->Edit344->setText(QString());
    reloadLines();
    closeQuantityEdit();
}

// ---- electronic prescription figures ------------------------------------------------------------

void WorkingLineEdits::confirmTrackingCode(bool closePanel)
{
    const QString code = m_pages->Panel75->Edit385->text();
    if (code.isEmpty())
        return;
    try {
        setTrackingCode(m_pages->Panel2->Edit8->text(), code);
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    if (closePanel) {
        m_pages->Panel75->Edit385->setText(QString());
        m_pages->Panel75->hide();
    }
    reloadLines();
    m_pages->Panel4->Label296->setText(code.left(50));
}

void WorkingLineEdits::cancelTrackingCode()
{
    m_pages->Panel75->Edit385->setText(QString());
    m_pages->Panel75->hide();
}

void WorkingLineEdits::saveRowAmounts()
{
    const auto key = currentLine();
    if (!key)
        return;
    RowAmountsEntry entry;
    entry.priceTotal = m_pages->Panel75->Edit386->text();
    entry.patientPayment = m_pages->Panel75->Edit387->text();
    entry.organisationPayment = m_pages->Panel75->Edit389->text();
    entry.subsidy = m_pages->Panel75->Edit393->text();
    entry.instruction = m_pages->Panel75->Edit394->text();
    try {
        const auto line = workingLineByKey(*key);
        if (!line)
            return;
        const RowAmountsResult result = applyRowAmounts(m_pages->Panel2->Edit8->text(), line->lineNumber, entry);
        if (!result.applied) {
            Messages::tell(result.message, Messages::Icon::Warning);
            return;
        }
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    const int row = static_cast<QTableView *>(m_pages->DBGrid2)->currentIndex().row();
    recomputeTotals(TotalsCaller::RowAmountsEdited);
    auto *grid = static_cast<QTableView *>(m_pages->DBGrid2);
    if (row >= 0 && row < m_lines->rowCount())
        grid->setCurrentIndex(m_lines->index(row, 0));
}

void WorkingLineEdits::savePrescriptionAmounts()
{
    for (QLineEdit *name : {m_pages->Panel75->Edit400, m_pages->Panel75->Edit396})
        if (name->text().isEmpty())
            name->setText(QStringLiteral("0"));
    recomputeTotals(TotalsCaller::RowAmountsEdited);
    const auto fee = parseTypedRials(removeThousandsSeparators(m_pages->Panel75->Edit396->text()));
    const auto insured = parseTypedRials(m_pages->Panel4->MaskEdit2->text());
    if (!fee) {
        Messages::tell(notAnIntegerMessage(QStringLiteral(u"حق فني"), m_pages->Panel75->Edit396->text()), Messages::Icon::Warning);
        return;
    }
    m_pages->Panel4->MaskEdit12->setText(fee->toString());
    m_pages->Panel4->Edit17->setText(removeThousandsSeparators(m_pages->Panel75->Edit398->text()));
    m_pages->Panel4->MaskEdit13->setText((*fee + insured.value_or(Rials())).toString());
}

// ---- discount by percentage ---------------------------------------------------------------------

void WorkingLineEdits::discountByPercentKey(bool esc)
{
    Rials lineTotal;
    const auto *grid = static_cast<QTableView *>(m_pages->DBGrid2);
    if (grid->model() == m_lines && grid->currentIndex().isValid())
        lineTotal = storedRialsOrZero(m_lines->value(grid->currentIndex().row(), WorkingLinesModel::Saltot));
    const PercentDiscount d = discountByPercent(m_pages->Panel4->MaskEdit7->text(), m_pages->Panel4->Edit383->text(),
                                                esc ? DiscountKey::Esc : DiscountKey::Enter, lineTotal,
                                                m_pages->Panel4->Edit68->text());
    m_pages->Panel4->MaskEdit7->setText(d.discountText);
    if (!d.error.isEmpty()) {
        Messages::tell(d.error, Messages::Icon::Warning);
        return;
    }
    if (!d.applied)
        return;
    // Leaving the discount box recomputes the totals with the new discount.
    FocusWinControl(m_pages->Panel4->MaskEdit7);
    if (isShown(m_pages->Panel5->Button3))
        FocusWinControl(m_pages->Panel5->Button3);
    else
        FocusWinControl(m_pages->Panel5->Button12);
    m_pages->Panel4->Edit383->setText(QString());
    const DiscountEntry entry = discountOnExit(m_pages->Panel4->MaskEdit7->text());
    if (!entry.error.isEmpty()) {
        Messages::tell(entry.error, Messages::Icon::Warning);
        return;
    }
    if (entry.run)
        recomputeTotals(TotalsCaller::DiscountExit);
}

// ---- facts and the product window -----------------------------------------------------------------

void WorkingLineEdits::showCurrentLineFacts()
{
    if (m_lines->rowCount() < 2 || !(isShown(m_pages->Panel5->Button3) || isShown(m_pages->Panel5->Button12)))
        return;
    const auto *grid = static_cast<QTableView *>(m_pages->DBGrid2);
    const int row = grid->currentIndex().row();
    if (row < 0)
        return;
    try {
        const LineFacts facts = lineFacts(m_pages->Panel2->Edit8->text(), m_lines->value(row, WorkingLinesModel::Cod1).toLongLong());
        m_pages->Panel4->Label290->setText(facts.genericCode);
        m_pages->Panel4->Label196->setText(facts.instruction);
        m_pages->Panel4->Label296->setText(facts.trackingCode);
    } catch (const std::exception &e) {
        tellDbError(e);
    }
}

void WorkingLineEdits::openProductWindow()
{
    const QString job = Session::instance().jobCode();
    if (Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR2")) && job != QLatin1String("1")
        && job != QLatin1String("25"))
        return;
    TForm2 *products = Form2();
    products->setCaller(QStringLiteral("1"), {});
    products->show();
    // Showing the window resets its caller; this window is the caller all the same.
    products->setCaller(QStringLiteral("1"), {});
}

void installWorkingLineEdits(TForm29 *window)
{
    new WorkingLineEdits(window);
}

} // namespace tarvan::dispensing
