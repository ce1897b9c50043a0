// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/row_edits_part.h"

#include "catalogue/windows/catalogue_window.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/row_edits.h"
#include "dispensing/working_lines.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/row_edits_texts.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/window_parts.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"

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
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace tarvan::dispensing {

using namespace coverage_texts;
namespace texts = row_edit_texts;

namespace {

// Colour numbers of the window system: blue in the high byte, red in the low byte.
QColor colourNumber(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

constexpr int DeletingBackground = 921336;
constexpr int DeletingFont = 16645629;
constexpr int NormalBackground = 14741988;
constexpr int DeletionBand = 14314273;

// Before a database is opened (the window built at start-up) there are no lines to read.
bool databaseOpen()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen();
}

bool isEnter(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Adds a control at the end of a panel, whatever its layout.
void addToPanel(QWidget *panel, QWidget *control)
{
    QLayout *layout = panel->layout();
    if (!layout)
        layout = new QGridLayout(panel);
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->addWidget(control, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    else
        layout->addWidget(control);
}

} // namespace

// ---- the lines grid ---------------------------------------------------------------------

WorkingLinesModel::WorkingLinesModel(std::function<QString()> saleType, QObject *parent)
    : QAbstractTableModel(parent)
    , m_saleType(std::move(saleType))
{
}

void WorkingLinesModel::reload(const QString &operatorKey)
{
    beginResetModel();
    m_rows.clear();
    QSqlQuery q = db::exec(QStringLiteral("SELECT \"RADEF\", \"NAME1\", \"FORM\", \"DOZ\", \"NAMBER\", \"SALE\", \"SALTOT\", "
                                          "\"AKHTEL\", \"SAHMSA\", \"SAHMBE\", \"ARTICL\", \"TARKEB\", \"COD1\", \"OPRATO\", "
                                          "\"MOSHAB\", \"PRIMAR\" FROM \"C\" WHERE \"OPRATO\" = ? ORDER BY \"RADEF\", \"PRIMAR\""),
                           {operatorKey});
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < ColumnCount; ++i)
            row << q.value(i);
        m_rows << row;
    }
    endResetModel();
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
    if (role == Qt::ForegroundRole) {
        const auto colour = lineColour(m_saleType ? m_saleType() : QString(), value(index.row(), Articl).toString(),
                                       value(index.row(), Tarkeb).toString(), value(index.row(), Moshab).toString());
        if (colour)
            return colourNumber(*colour);
    }
    return {};
}

QVariant WorkingLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Radef: return texts::colLine();
    case Name1: return texts::colBrandName();
    case Form: return texts::colForm();
    case Doz: return texts::colDose();
    case Namber: return texts::colQuantity();
    case Sale: return texts::colUnitSale();
    case Saltot: return texts::colTotalSale();
    case Akhtel: return texts::colDifference();
    case Sahmsa: return texts::colOrganisation();
    case Sahmbe: return texts::colInsured();
    case Articl: return texts::colCondition();
    case Tarkeb: return QStringLiteral("علامت");
    case Cod1: return texts::colItemCode();
    case Oprato: return texts::colOperator();
    case Moshab: return QStringLiteral("MOSHAB");
    case Primar: return QStringLiteral("PRIMAR");
    default: return {};
    }
}

// ---- the part ---------------------------------------------------------------------------

RowEditsPart::RowEditsPart(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_lines(new WorkingLinesModel([this] { return text(QStringLiteral("Edit47")); }, this))
{
    setObjectName(QStringLiteral("rowEditsPart"));
    createMissingControls();
    connectControls();
}

QWidget *RowEditsPart::control(const QString &name) const
{
    return m_window->findChild<QWidget *>(name);
}

QLineEdit *RowEditsPart::box(const QString &name) const
{
    return m_window->findChild<QLineEdit *>(name);
}

QString RowEditsPart::text(const QString &name) const
{
    const QLineEdit *b = box(name);
    return b ? b->text() : QString();
}

void RowEditsPart::setText(const QString &name, const QString &value) const
{
    if (QLineEdit *b = box(name))
        b->setText(value);
}

bool RowEditsPart::isShown(const QString &name) const
{
    return m_window->isOnScreen(control(name));
}

bool RowEditsPart::tellDbError(const std::exception &error) const
{
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        Messages::tell(dbError->persianMessage(), Messages::Icon::Error);
    else
        Messages::tell(QString::fromUtf8(error.what()), Messages::Icon::Error);
    return false;
}

void RowEditsPart::createMissingControls()
{
    const auto lineEdit = [this](QWidget *panel, const char *name, const QString &caption = QString(),
                                 bool hidden = false) -> QLineEdit * {
        if (auto *existing = box(QLatin1String(name)))
            return existing;
        if (!caption.isEmpty()) {
            auto *label = new QLabel(caption, panel);
            label->setObjectName(QStringLiteral("Label_") + QLatin1String(name));
            addToPanel(panel, label);
            label->setVisible(!hidden);
        }
        auto *b = new QLineEdit(panel);
        b->setObjectName(QLatin1String(name));
        addToPanel(panel, b);
        b->setVisible(!hidden);
        return b;
    };
    const auto button = [this](QWidget *panel, const char *name, const QString &caption) {
        if (auto *existing = m_window->findChild<QPushButton *>(QLatin1String(name)))
            return existing;
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QLatin1String(name));
        addToPanel(panel, b);
        return b;
    };
    const auto label = [this](QWidget *panel, const char *name) {
        if (auto *existing = m_window->findChild<QLabel *>(QLatin1String(name)))
            return existing;
        auto *l = new QLabel(panel);
        l->setObjectName(QLatin1String(name));
        addToPanel(panel, l);
        return l;
    };

    // The quantity-edit panel: the opened line, the new quantity and price, the move strip.
    QWidget *panel61 = control(QStringLiteral("Panel61"));
    if (!control(QStringLiteral("DBGrid17"))) {
        auto *grid = new QTableView(panel61);
        grid->setObjectName(QStringLiteral("DBGrid17"));
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setModel(new QStandardItemModel(0, 1, grid));
        addToPanel(panel61, grid);
    }
    for (const char *name : {"Label_OpenedName", "Label_OpenedCode"})
        label(panel61, name);
    label(panel61, "Label_RegisteredQuantityCaption")->setText(texts::registeredQuantity());
    label(panel61, "Label_RegisteredQuantity");
    label(panel61, "Label_RegisteredPriceCaption")->setText(texts::registeredPrice() + QLatin1Char(':'));
    label(panel61, "Label_RegisteredPrice");
    lineEdit(panel61, "Edit286", texts::newQuantity());
    lineEdit(panel61, "Edit372", texts::newPrice());
    button(panel61, "Button105", texts::saveQuantityEdit());
    QWidget *panel67 = control(QStringLiteral("Panel67"));
    if (!panel67) {
        panel67 = new QFrame(panel61);
        panel67->setObjectName(QStringLiteral("Panel67"));
        addToPanel(panel61, panel67);
    }
    lineEdit(panel67, "Edit343")->setReadOnly(true);
    lineEdit(panel67, "Edit344");
    button(panel67, "Button128", texts::moveLastLine());

    // The band and the grid's row-number box of the deletion mode, beside the lines grid.
    QWidget *grid2 = control(QStringLiteral("DBGrid2"));
    QWidget *area = grid2->parentWidget();
    if (!control(QStringLiteral("Panel12"))) {
        auto *band = new QFrame(area);
        band->setObjectName(QStringLiteral("Panel12"));
        band->setAutoFillBackground(true);
        QPalette p = band->palette();
        p.setColor(QPalette::Window, colourNumber(DeletionBand));
        band->setPalette(p);
        band->setMinimumHeight(8);
        if (auto *boxLayout = qobject_cast<QBoxLayout *>(area->layout()))
            boxLayout->insertWidget(boxLayout->indexOf(grid2), band);
        band->hide();
    }
    if (!box(QStringLiteral("DBEdit103"))) {
        auto *number = new QLineEdit(area);
        number->setObjectName(QStringLiteral("DBEdit103"));
        number->setReadOnly(true);
        number->setMaximumWidth(60);
        if (auto *boxLayout = qobject_cast<QBoxLayout *>(area->layout()))
            boxLayout->insertWidget(boxLayout->indexOf(grid2), number);
    }

    // Totals strip: discount by percentage, facts of the current line, work mirrors.
    QWidget *panel4 = control(QStringLiteral("Panel4"));
    lineEdit(panel4, "Edit383", texts::discountPercent());
    for (const char *name : {"Label290", "Label196", "Label296"})
        label(panel4, name);
    for (const char *name : {"Edit281", "DBEdit317", "DBEdit346", "Edit314"})
        lineEdit(panel4, name, QString(), true);
    button(panel4, "Button156", texts::reveal());

    // The row-amounts panel of an electronic prescription.
    QWidget *panel75 = control(QStringLiteral("Panel75"));
    const auto subPanel = [&](const char *name) {
        if (QWidget *existing = control(QLatin1String(name)))
            return existing;
        auto *frame = new QFrame(panel75);
        frame->setObjectName(QLatin1String(name));
        addToPanel(panel75, frame);
        return static_cast<QWidget *>(frame);
    };
    QWidget *panel77 = subPanel("Panel77");
    lineEdit(panel77, "Edit385", texts::trackingCode());
    button(panel77, "Button159", texts::enterSave());
    button(panel77, "Button160", texts::cancel());
    QWidget *panel76 = subPanel("Panel76");
    lineEdit(panel76, "Edit386", texts::priceTotal());
    lineEdit(panel76, "Edit389", texts::organisationPayment());
    lineEdit(panel76, "Edit387", texts::patientPayment());
    lineEdit(panel76, "Edit393", texts::subsidy());
    lineEdit(panel76, "Edit394", texts::usageInstruction());
    button(panel76, "Button163", texts::save());
    QWidget *bottom = subPanel("Panel75Amounts");
    lineEdit(bottom, "Edit396", texts::technicalFee());
    lineEdit(bottom, "Edit398", texts::totalAmount());
    lineEdit(bottom, "Edit400", QString(), true);
    button(bottom, "Button164", texts::save());
}

void RowEditsPart::connectControls()
{
    auto *grid = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")));
    grid->setModel(m_lines);
    grid->setColumnHidden(WorkingLinesModel::Moshab, true);
    grid->setColumnHidden(WorkingLinesModel::Primar, true);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (auto *number = box(QStringLiteral("DBEdit103"))) {
            const auto *g = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")));
            number->setText(m_lines->value(g->currentIndex().row(), WorkingLinesModel::Radef).toString());
        }
        showCurrentLineFacts();
    });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { openQuantityEdit(); });
    // In the review of a saved prescription a click shows the line's item in the line strip.
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (!isShown(QStringLiteral("Label259")) || index.model() != m_lines)
            return;
        m_window->setCurrentItem(m_lines->value(index.row(), WorkingLinesModel::Cod1).toLongLong());
        setText(QStringLiteral("MaskEdit3"),
                Quantity::fromVariant(m_lines->value(index.row(), WorkingLinesModel::Namber)).value_or(Quantity()).toDisplayString());
    });
    grid->installEventFilter(this);

    auto *grid17 = static_cast<QAbstractItemView *>(control(QStringLiteral("DBGrid17")));
    connect(grid17, &QAbstractItemView::doubleClicked, this, [this] { FocusWinControl(control(QStringLiteral("Edit286"))); });
    grid17->installEventFilter(this);

    for (const char *name : {"Edit286", "Edit372", "Edit344", "Edit385", "Edit383", "Edit266", "Edit386", "Edit387",
                             "Edit389", "Edit396", "Edit398"})
        control(QLatin1String(name))->installEventFilter(this);

    const auto onClick = [this](const char *name, auto fn) {
        auto *b = m_window->findChild<QAbstractButton *>(QLatin1String(name));
        connect(b, &QAbstractButton::clicked, this, fn);
    };
    onClick("Button105", [this] { saveQuantityEdit(); });
    onClick("Button128", [this] { moveLast(); });
    onClick("Button159", [this] { confirmTrackingCode(false); });
    onClick("Button160", [this] { cancelTrackingCode(); });
    onClick("Button163", [this] { saveRowAmounts(); });
    onClick("Button164", [this] { savePrescriptionAmounts(); });
    onClick("Button156", [this] {
        if (QWidget *summary = control(QStringLiteral("Panel73")))
            summary->show();
    });

    m_window->setHandler(QStringLiteral("Button6Click"), [this] { enterDeletionMode(); });
    m_window->setHandler(QStringLiteral("Button7Click"), [this] { confirmDeletion(); });
    m_window->setHandler(QStringLiteral("Button8Click"), [this] { leaveDeletionMode(); });
    m_window->setHandler(QStringLiteral("Button2Click"), [this] { leaveWindow(); });
    m_window->setHandler(QStringLiteral("Button106Click"), [this] { openQuantityEdit(); });
    m_window->setHandler(QStringLiteral("Button114Click"), [this] { registerMove(); });
    m_window->setHandler(QStringLiteral("Button107Click"), [this] { closeQuantityEdit(); });
    m_window->setHandler(QStringLiteral("openFoundItemInProductWindow"), [this] { openProductWindow(); });

    // The fee payer of the picked sale type, read by the print.
    connect(box(QStringLiteral("DBEdit317")), &QLineEdit::textChanged, this,
            [this](const QString &payer) { setText(QStringLiteral("Edit281"), payer); });
    connect(box(QStringLiteral("Edit47")), &QLineEdit::textChanged, this, [this](const QString &saleType) {
        try {
            const QVariant payer = db::scalar(QStringLiteral("SELECT \"PRDAHK\" FROM \"CNOEFR\" WHERE \"NOF\" = ? ORDER BY \"COD\""),
                                              {saleType});
            setText(QStringLiteral("DBEdit317"), payer.isNull() ? QString() : payer.toString());
        } catch (const std::exception &) {
            // No database (the window before sign-in): the payer stays as it was.
        }
    });
    // The prescribing ceiling of the found item, read by the prescribing-cap check.
    connect(box(QStringLiteral("DBEdit346")), &QLineEdit::textChanged, this,
            [this](const QString &ceiling) { setText(QStringLiteral("Edit314"), ceiling); });
    connect(m_window, &TForm29::currentItemChanged, this, [this](qint64 code) {
        QString ceiling;
        if (code > 0) {
            try {
                const QVariant v = db::scalar(QStringLiteral("SELECT \"MASRAF\" FROM \"D\" WHERE \"COD1\" = ?"), {code});
                if (const auto q = Quantity::fromVariant(v))
                    ceiling = q->toDisplayString();
            } catch (const std::exception &) {
            }
        }
        setText(QStringLiteral("DBEdit346"), ceiling);
    });
}

bool RowEditsPart::eventFilter(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    if (event->type() == QEvent::FocusIn && name == QLatin1String("Edit266")) {
        // The second price of the item in the line strip, shown where it can be read.
        const qint64 item = m_window->currentItem();
        if (item > 0) {
            try {
                setText(QStringLiteral("Edit258"),
                        db::scalar(QStringLiteral("SELECT \"SALE\" FROM \"D\" WHERE \"COD1\" = ?"), {item}).toString());
                if (QWidget *second = control(QStringLiteral("Edit258"))) {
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
        && QStringList{QStringLiteral("Edit386"), QStringLiteral("Edit387"), QStringLiteral("Edit389"),
                       QStringLiteral("Edit396"), QStringLiteral("Edit398")}
               .contains(name)) {
        auto *b = static_cast<QLineEdit *>(watched);
        b->setText(removeThousandsSeparators(b->text()));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);

    if (name == QLatin1String("DBGrid2")) {
        if (isEnter(key)) {
            openQuantityEdit();
            return true;
        }
        return false;
    }
    if (name == QLatin1String("DBGrid17")) {
        if (isEnter(key)) {
            FocusWinControl(control(QStringLiteral("Edit286")));
            return true;
        }
        return false;
    }
    if (name == QLatin1String("Edit286") || name == QLatin1String("Edit372")) {
        if (isEnter(key)) {
            saveQuantityEdit();
            return true;
        }
        return false;
    }
    if (name == QLatin1String("Edit344")) {
        const QString typed = key->text();
        if (!typed.isEmpty() && !moveTargetKeyAccepted(static_cast<QLineEdit *>(watched)->text(), typed.at(0)))
            return true;
        return false;
    }
    if (name == QLatin1String("Edit385")) {
        if (isEnter(key)) {
            confirmTrackingCode(true);
            return true;
        }
        return false;
    }
    if (name == QLatin1String("Edit383")) {
        if (isEnter(key) || key->key() == Qt::Key_Escape) {
            discountByPercentKey(key->key() == Qt::Key_Escape);
            return true;
        }
        return false;
    }
    return QObject::eventFilter(watched, event);
}

// ---- lines ------------------------------------------------------------------------------

void RowEditsPart::reloadLines()
{
    auto *grid = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")));
    if (!databaseOpen())
        return;
    try {
        m_lines->reload(text(QStringLiteral("Edit8")));
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    if (m_lines->rowCount() > 0)
        grid->setCurrentIndex(m_lines->index(m_lines->rowCount() - 1, 0));
}

std::optional<qint64> RowEditsPart::currentLine() const
{
    const auto *grid = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")));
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
        if (const auto line = workingLineByNumber(text(QStringLiteral("Edit8")), number))
            return line->primar;
    } catch (const std::exception &e) {
        tellDbError(e);
    }
    return std::nullopt;
}

std::optional<qint64> RowEditsPart::openedLine() const
{
    if (!isShown(QStringLiteral("Panel61")))
        return std::nullopt;
    return m_opened;
}

TotalsRequest RowEditsPart::totalsRequest() const
{
    TotalsRequest r;
    r.operatorKey = text(QStringLiteral("Edit8"));
    r.saleType = text(QStringLiteral("Edit47"));
    r.nightOrHoliday = Session::instance().nightTariff();
    if (const auto *lifted = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox13")))
        r.otcCapLifted = lifted->isChecked();
    r.discount = parseRials(foldDigits(text(QStringLiteral("MaskEdit7")))).value_or(0);
    r.previousFee = parseRials(foldDigits(text(QStringLiteral("MaskEdit12")))).value_or(0);
    r.roundPayable = Options::instance().isSet(QStringLiteral("AP"), QStringLiteral("NUMEPE"));
    return r;
}

void RowEditsPart::showTotals(const PrescriptionTotals &t, TotalsCaller caller)
{
    const TotalsCallerSteps steps = stepsFor(caller);
    if (steps.hideEntryPanel)
        if (QWidget *w = control(QStringLiteral("Panel68")))
            w->hide();
    if (steps.hideQuantityPanel)
        control(QStringLiteral("Panel61"))->hide();
    // A setting that does not read stops the run; what was worked out before it is shown.
    const PrescriptionTotals::Texts &x = t.texts;
    if (steps.refreshHighestLineNumber)
        setText(QStringLiteral("Edit20"), x.highestLineNumber);
    setText(QStringLiteral("Edit68"), x.goodsSum);
    setText(QStringLiteral("MaskEdit6"), x.priceDifference);
    setText(QStringLiteral("MaskEdit1"), x.organisationShare);
    setText(QStringLiteral("MaskEdit2"), x.insuredShare);
    setText(QStringLiteral("Edit69"), x.freePart);
    setText(QStringLiteral("Edit65"), x.differencePlusGoods);
    setText(QStringLiteral("Edit222"), x.feeBase);
    setText(QStringLiteral("Edit368"), x.feeMode);
    setText(QStringLiteral("MaskEdit12"), x.fee);
    setText(QStringLiteral("MaskEdit7"), x.discount);
    setText(QStringLiteral("Edit17"), x.grandTotal);
    setText(QStringLiteral("MaskEdit24"), x.sharesTotal);
    if (x.remainder)
        setText(QStringLiteral("Edit67"), *x.remainder);
    if (x.insuredFeePart)
        setText(QStringLiteral("Edit285"), *x.insuredFeePart);
    if (x.payable)
        setText(QStringLiteral("MaskEdit13"), *x.payable);
    if (x.payableDisplay)
        setText(QStringLiteral("Edit325"), *x.payableDisplay);
    if (!t.error.isEmpty()) {
        Messages::tell(t.error, Messages::Icon::Error);
        return;
    }
    m_window->showSaveButtonOfMode();
    if (steps.focusSearchStrip)
        focusSearchStart();
}

void RowEditsPart::recomputeTotals(TotalsCaller caller)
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

void RowEditsPart::focusSearchStart()
{
    const auto ticked = [this](const char *name) {
        const auto *c = m_window->findChild<QCheckBox *>(QLatin1String(name));
        return c && c->isChecked();
    };
    if (isShown(QStringLiteral("Panel13")) && control(QStringLiteral("Edit194")))
        FocusWinControl(control(QStringLiteral("Edit194")));
    else if (ticked("CheckBox5"))
        FocusWinControl(control(QStringLiteral("Edit2")));
    else if (ticked("CheckBox6"))
        FocusWinControl(control(QStringLiteral("Edit6")));
    else
        FocusWinControl(control(QStringLiteral("Edit7")));
}

void RowEditsPart::emptyLineStrip()
{
    for (const char *name : {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit64", "MaskEdit3", "Edit19", "Edit26",
                             "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
        setText(QLatin1String(name), QString());
    m_window->setCurrentItem(0);
}

// ---- row deletion ---------------------------------------------------------------------------

void RowEditsPart::colourRowNumberBoxes(bool deleting)
{
    for (const char *name : {"DBEdit10", "DBEdit103"}) {
        QLineEdit *b = box(QLatin1String(name));
        if (!b)
            continue;
        QPalette p = b->palette();
        p.setColor(QPalette::Base, colourNumber(deleting ? DeletingBackground : NormalBackground));
        p.setColor(QPalette::Text, deleting ? colourNumber(DeletingFont) : QColor(Qt::black));
        b->setPalette(p);
        b->setProperty("deleting", deleting);
    }
}

void RowEditsPart::enterDeletionMode()
{
    colourRowNumberBoxes(true);
    if (QWidget *items = control(QStringLiteral("DBGrid1")))
        items->setFixedHeight(68);
    control(QStringLiteral("Button7"))->show();
    control(QStringLiteral("Button8"))->show();
    control(QStringLiteral("Button6"))->hide();
    control(QStringLiteral("Button2"))->hide();
    emptyLineStrip();
    for (const char *name : {"DBEdit42", "DBEdit43", "DBEdit45", "Edit210", "DBEdit47"})
        if (QWidget *w = control(QLatin1String(name)))
            w->hide();
    control(QStringLiteral("Panel12"))->show();
    for (const char *name : {"Panel1", "Panel2", "Panel3", "Panel4"})
        control(QLatin1String(name))->setEnabled(false);
    FocusWinControl(control(QStringLiteral("Button8")));
}

void RowEditsPart::confirmDeletion()
{
    if (QWidget *w = control(QStringLiteral("Panel68")))
        w->hide();
    if (const auto line = currentLine()) {
        try {
            deleteWorkingLine(text(QStringLiteral("Edit8")), *line);
        } catch (const std::exception &e) {
            tellDbError(e);
        }
        recomputeTotals(TotalsCaller::DeleteRow);
    }
    m_window->Button8Click();
}

void RowEditsPart::leaveDeletionMode()
{
    colourRowNumberBoxes(false);
    control(QStringLiteral("Panel12"))->hide();
    if (isShown(QStringLiteral("Button3"))) {
        control(QStringLiteral("Button2"))->show();
        control(QStringLiteral("Button2"))->setEnabled(true);
    }
    control(QStringLiteral("Button6"))->show();
    control(QStringLiteral("Button8"))->hide();
    control(QStringLiteral("Button7"))->hide();
    emptyLineStrip();
    setText(QStringLiteral("Edit194"), QString());

    const QString saleType = text(QStringLiteral("Edit47"));
    const auto enable = [this](std::initializer_list<const char *> names) {
        for (const char *name : names)
            if (QWidget *w = control(QLatin1String(name)))
                w->setEnabled(true);
    };
    if (saleType == UninsuredSaleTypes.at(0) || saleType == UninsuredSaleTypes.at(1)) {
        enable({"Panel20", "Panel1", "Panel3"});
        focusSearchStart();
    } else if (saleType == UninsuredSaleTypes.at(2) || saleType == UninsuredSaleTypes.at(3)) {
        enable({"Panel20", "Panel19", "Panel1", "Panel3"});
        if (isShown(QStringLiteral("Panel13")) && control(QStringLiteral("Edit194")))
            FocusWinControl(control(QStringLiteral("Edit194")));
        else
            FocusWinControl(control(QStringLiteral("Edit2")));
    } else {
        enable({"Panel20", "Panel19", "Panel18", "Panel1"});
        focusSearchStart();
    }
    enable({"Panel1", "Panel2", "Panel3", "Panel4"});
}

// ---- leaving the window ---------------------------------------------------------------------

void RowEditsPart::leaveWindow()
{
    for (const char *name : {"Panel68", "Panel59", "Panel61", "Panel12", "DBGrid9"})
        if (QWidget *w = control(QLatin1String(name)))
            w->hide();
    // The opener's reset empties the strips and the header, disables the strips and sets the
    // buttons as for a new prescription.
    m_window->resetForNewPrescription();
    for (const char *name : {"Edit383", "Edit286", "Edit372", "Edit344", "Edit385", "Edit386", "Edit387", "Edit389",
                             "Edit393", "Edit394", "Edit396", "Edit398", "Edit400", "Edit194"})
        setText(QLatin1String(name), QString());
    m_window->setCurrentItem(0);
    const QString key = text(QStringLiteral("Edit8"));
    try {
        if (databaseOpen())
            deleteWorkingLines(key);
    } catch (const std::exception &e) {
        tellDbError(e);
    }
    reloadLines();
    if (QWidget *w = control(QStringLiteral("Panel33")))
        w->hide();

    TForm1 *main = Form1();
    main->show();
    if (QWidget *items = control(QStringLiteral("DBGrid1")))
        items->setFixedHeight(68);
    const QWidget *digital = main->findChild<QWidget *>(QStringLiteral("Button21"));
    if (digital && !digital->isHidden()) {
        for (const char *name : {"Image1", "Image2", "Image3"})
            if (auto *picture = m_window->findChild<QLabel *>(QLatin1String(name)))
                picture->clear();
    }
    m_window->hide();
}

// ---- quantity edit ------------------------------------------------------------------------------

void RowEditsPart::openQuantityEdit()
{
    const auto key = currentLine();
    if (!key)
        return;
    std::optional<WorkingLine> line;
    try {
        line = workingLineByKey(*key);
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    if (!line)
        return;
    m_opened = line->primar;
    auto *grid17 = static_cast<QAbstractItemView *>(control(QStringLiteral("DBGrid17")));
    if (auto *model = qobject_cast<QStandardItemModel *>(grid17->model())) {
        model->clear();
        model->setHorizontalHeaderLabels({texts::itemName()});
        model->appendRow(new QStandardItem(line->name));
        grid17->setCurrentIndex(model->index(0, 0));
    }
    m_window->findChild<QLabel *>(QStringLiteral("Label_OpenedName"))->setText(line->name);
    m_window->findChild<QLabel *>(QStringLiteral("Label_OpenedCode"))->setText(QString::number(line->itemKey));
    m_window->findChild<QLabel *>(QStringLiteral("Label_RegisteredQuantity"))->setText(line->quantity.toDisplayString());
    m_window->findChild<QLabel *>(QStringLiteral("Label_RegisteredPrice"))->setText(QString::number(line->insurerPrice));
    control(QStringLiteral("Panel61"))->show();
    setText(QStringLiteral("Edit286"), QString());
    FocusWinControl(control(QStringLiteral("Edit286")));
}

void RowEditsPart::closeQuantityEdit()
{
    control(QStringLiteral("Panel61"))->hide();
    m_opened.reset();
    FocusWinControl(control(QStringLiteral("Edit2")));
}

void RowEditsPart::saveQuantityEdit()
{
    if (isShown(QStringLiteral("Panel73")))
        m_window->Button35Click();
    const QString quantityText = text(QStringLiteral("Edit286"));
    if (!quantityText.isEmpty()) {
        const QuantityEditEntry entry = readQuantityEdit(quantityText, text(QStringLiteral("Edit372")));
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
        FocusWinControl(control(QStringLiteral("Edit1")));
        setText(QStringLiteral("Edit1"), QString::number(line->itemKey));
        m_window->setCurrentItem(line->itemKey);
        // The new insurer price stands in the line strip for this line only.
        if (entry.insurerPrice)
            setText(QStringLiteral("DBEdit64"), QString::number(*entry.insurerPrice));
        FocusWinControl(control(QStringLiteral("MaskEdit3")));
        setText(QStringLiteral("MaskEdit3"), entry.quantity);
        finishLine(line->itemKey, entry.quantity, entry.insurerPrice);
    }
    setText(QStringLiteral("Edit372"), QString());
}

void RowEditsPart::registerMove()
{
    if (!openedLine())
        return;
    const qint64 item = m_window->currentItem();
    if (item <= 0)
        return;
    const QString quantity = text(QStringLiteral("MaskEdit3"));
    if (!quantity.isEmpty() && !readNumber(quantity)) {
        Messages::tell(notAFloatMessage(quantity), Messages::Icon::Warning);
        return;
    }
    finishLine(item, quantity, std::nullopt);
}

void RowEditsPart::finishLine(qint64 itemKey, const QString &quantity, std::optional<Rials> insurerPrice)
{
    FocusWinControl(control(QStringLiteral("MaskEdit3")));
    LineContext context;
    context.operatorKey = text(QStringLiteral("Edit8"));
    context.saleType = text(QStringLiteral("Edit47"));
    context.doctorGroup = text(QStringLiteral("Edit44"));
    context.contractCode = text(QStringLiteral("Edit249"));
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
    in.familyName = text(QStringLiteral("Edit54"));
    in.itemName = prepared.item.name;
    in.editMode = isShown(QStringLiteral("Button12"));
    in.insurerPrice = prepared.item.salePrice;
    in.quantity = quantity;
    in.saleType = context.saleType;
    in.compoundFlag = text(QStringLiteral("Edit171"));
    in.buttonFlag = text(QStringLiteral("Edit207"));
    in.repeatAllowed = text(QStringLiteral("Edit217"));
    in.insuredLimit = text(QStringLiteral("Edit218"));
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
    setText(QStringLiteral("Edit261"), QString());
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
    const auto *autoRegister = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox10"));
    if (autoRegister && !autoRegister->isChecked() && check.action == FinishingAction::Register) {
        control(QStringLiteral("Button4"))->setEnabled(true);
        FocusWinControl(control(QStringLiteral("Button4")));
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
            setText(QStringLiteral("Edit372"), QString());
            if (result.totals)
                showTotals(*result.totals, TotalsCaller::RegisterLine);
            reloadLines();
            break;
        case RewriteOutcome::StockWarning:
            Messages::tell(result.message + QLatin1Char('\n') + StockIssuePurchase, Messages::Icon::Warning);
            break;
        case RewriteOutcome::LineGone:
            control(QStringLiteral("Panel61"))->hide();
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

void RowEditsPart::registerIntoOpenedLine()
{
    const qint64 item = m_window->currentItem();
    if (item <= 0 || !openedLine())
        return;
    const QString price = text(QStringLiteral("DBEdit64"));
    finishLine(item, text(QStringLiteral("MaskEdit3")),
               price.isEmpty() ? std::nullopt : parseRials(foldDigits(price)));
}

void RowEditsPart::moveLast()
{
    try {
        const MoveResult result = moveLastLine(text(QStringLiteral("Edit8")), text(QStringLiteral("Edit344")));
        setText(QStringLiteral("Edit343"), result.lastLineNumber > 0 ? QString::number(result.lastLineNumber) : QString());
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
    setText(QStringLiteral("Edit344"), QString());
    reloadLines();
    m_window->Button107Click();
}

// ---- electronic prescription figures ------------------------------------------------------------

void RowEditsPart::confirmTrackingCode(bool closePanel)
{
    const QString code = text(QStringLiteral("Edit385"));
    if (code.isEmpty())
        return;
    try {
        setTrackingCode(text(QStringLiteral("Edit8")), code);
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    if (closePanel) {
        setText(QStringLiteral("Edit385"), QString());
        control(QStringLiteral("Panel75"))->hide();
    }
    reloadLines();
    m_window->findChild<QLabel *>(QStringLiteral("Label296"))->setText(code.left(50));
}

void RowEditsPart::cancelTrackingCode()
{
    setText(QStringLiteral("Edit385"), QString());
    control(QStringLiteral("Panel75"))->hide();
}

void RowEditsPart::saveRowAmounts()
{
    const auto key = currentLine();
    if (!key)
        return;
    RowAmountsEntry entry;
    entry.priceTotal = text(QStringLiteral("Edit386"));
    entry.patientPayment = text(QStringLiteral("Edit387"));
    entry.organisationPayment = text(QStringLiteral("Edit389"));
    entry.subsidy = text(QStringLiteral("Edit393"));
    entry.instruction = text(QStringLiteral("Edit394"));
    try {
        const auto line = workingLineByKey(*key);
        if (!line)
            return;
        const RowAmountsResult result = applyRowAmounts(text(QStringLiteral("Edit8")), line->lineNumber, entry);
        if (!result.applied) {
            Messages::tell(result.message, Messages::Icon::Warning);
            return;
        }
    } catch (const std::exception &e) {
        tellDbError(e);
        return;
    }
    const int row = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")))->currentIndex().row();
    recomputeTotals(TotalsCaller::RowAmountsEdited);
    auto *grid = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")));
    if (row >= 0 && row < m_lines->rowCount())
        grid->setCurrentIndex(m_lines->index(row, 0));
}

void RowEditsPart::savePrescriptionAmounts()
{
    for (const char *name : {"Edit400", "Edit396"})
        if (text(QLatin1String(name)).isEmpty())
            setText(QLatin1String(name), QStringLiteral("0"));
    recomputeTotals(TotalsCaller::RowAmountsEdited);
    const auto fee = parseRials(foldDigits(removeThousandsSeparators(text(QStringLiteral("Edit396")))));
    const auto insured = parseRials(foldDigits(text(QStringLiteral("MaskEdit2"))));
    if (!fee) {
        Messages::tell(notAnIntegerMessage(text(QStringLiteral("Edit396"))), Messages::Icon::Warning);
        return;
    }
    setText(QStringLiteral("MaskEdit12"), QString::number(*fee));
    setText(QStringLiteral("Edit17"), removeThousandsSeparators(text(QStringLiteral("Edit398"))));
    setText(QStringLiteral("MaskEdit13"), QString::number(*fee + insured.value_or(0)));
}

// ---- discount by percentage ---------------------------------------------------------------------

void RowEditsPart::discountByPercentKey(bool esc)
{
    Rials lineTotal = 0;
    const auto *grid = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")));
    if (grid->model() == m_lines && grid->currentIndex().isValid())
        lineTotal = m_lines->value(grid->currentIndex().row(), WorkingLinesModel::Saltot).toLongLong();
    const PercentDiscount d = discountByPercent(text(QStringLiteral("MaskEdit7")), text(QStringLiteral("Edit383")),
                                                esc ? DiscountKey::Esc : DiscountKey::Enter, lineTotal,
                                                text(QStringLiteral("Edit68")));
    setText(QStringLiteral("MaskEdit7"), d.discountText);
    if (!d.error.isEmpty()) {
        Messages::tell(d.error, Messages::Icon::Warning);
        return;
    }
    if (!d.applied)
        return;
    // Leaving the discount box recomputes the totals with the new discount.
    FocusWinControl(control(QStringLiteral("MaskEdit7")));
    if (isShown(QStringLiteral("Button3")))
        FocusWinControl(control(QStringLiteral("Button3")));
    else
        FocusWinControl(control(QStringLiteral("Button12")));
    setText(QStringLiteral("Edit383"), QString());
    const DiscountEntry entry = discountOnExit(text(QStringLiteral("MaskEdit7")));
    if (!entry.error.isEmpty()) {
        Messages::tell(entry.error, Messages::Icon::Warning);
        return;
    }
    if (entry.run)
        recomputeTotals(TotalsCaller::DiscountExit);
}

// ---- facts and the product window -----------------------------------------------------------------

void RowEditsPart::showCurrentLineFacts()
{
    if (m_lines->rowCount() < 2 || !(isShown(QStringLiteral("Button3")) || isShown(QStringLiteral("Button12"))))
        return;
    const auto *grid = static_cast<QTableView *>(control(QStringLiteral("DBGrid2")));
    const int row = grid->currentIndex().row();
    if (row < 0)
        return;
    try {
        const LineFacts facts = lineFacts(text(QStringLiteral("Edit8")), m_lines->value(row, WorkingLinesModel::Cod1).toLongLong());
        m_window->findChild<QLabel *>(QStringLiteral("Label290"))->setText(facts.genericCode);
        m_window->findChild<QLabel *>(QStringLiteral("Label196"))->setText(facts.instruction);
        m_window->findChild<QLabel *>(QStringLiteral("Label296"))->setText(facts.trackingCode);
    } catch (const std::exception &e) {
        tellDbError(e);
    }
}

void RowEditsPart::openProductWindow()
{
    const QString job = Session::instance().jobCode();
    if (Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR2")) && job != QLatin1String("1")
        && job != QLatin1String("25"))
        return;
    TForm2 *products = Form2();
    products->setCaller(QStringLiteral("1"), {});
    products->show();
    if (auto *caller = products->findChild<QLineEdit *>(QStringLiteral("Edit41")))
        caller->setText(QStringLiteral("1"));
}

void installRowEditsPart(TForm29 *window)
{
    new RowEditsPart(window);
}

} // namespace tarvan::dispensing
