// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_lines.h"

#include "db/database.h"
#include "insurers/health_insurance_checks.h"
#include "insurers/health_insurance_columns.h"
#include "insurers/health_insurance_products.h"
#include "insurers/health_insurance_rules.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_health_insurance_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tarvan::insurers {

namespace {

LineColumn kindOf(const char *column)
{
    const QLatin1StringView c(column);
    if (c == QLatin1String("a7") || c == QLatin1String("NAMBER") || c == QLatin1String("SALEINTERNET"))
        return LineColumn::Counts;
    if (c == QLatin1String("SALE") || c == QLatin1String("SALE1"))
        return LineColumn::Prices;
    return LineColumn::Other;
}

int columnIndex(const char *column)
{
    const QList<LineGridColumn> &columns = lineGridColumns();
    for (int i = 0; i < columns.size(); ++i)
        if (QLatin1StringView(columns.at(i).column) == QLatin1StringView(column))
            return i;
    return 0;
}

} // namespace

void HealthLinesModel::setLines(QList<HealthLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int HealthLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int HealthLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(lineGridColumns().size());
}

QVariant HealthLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const HealthLine &line = m_lines.at(index.row());
    const LineGridColumn &column = lineGridColumns().at(index.column());
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
        const CellLook look =
            cellLook({line.prescribed, line.covered, line.price, line.sitePrice, line.uniqueCodes}, kindOf(column.column));
        return fromBgr(role == Qt::BackgroundRole ? look.background : look.text);
    }
    if (role != Qt::DisplayRole)
        return {};
    const QVariant value = line.cells.value(index.column());
    switch (column.cell) {
    case LineCell::UniqueCodes: return uniqueCodesWord(value.toString());
    case LineCell::Covered: return coveredWord(value.toString());
    case LineCell::Contract: return contractWord(value.toString());
    case LineCell::Blank: return QString();
    case LineCell::Value: break;
    }
    return value;
}

QVariant HealthLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < lineGridColumns().size())
        return lineGridColumns().at(section).title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags HealthLinesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_editable.contains(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool HealthLinesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_lines.size() || !m_editable.contains(index.column())
        || !m_writer)
        return false;
    // The writer reads the lines again when it wrote.
    return m_writer(m_lines.at(index.row()).key, lineGridColumns().at(index.column()).column, value.toString());
}

void HealthLinesModel::setEditableColumns(QList<int> columns, CellWriter writer)
{
    m_editable = std::move(columns);
    m_writer = std::move(writer);
}

HealthLinesPart::HealthLinesPart(Ui::TForm131 *ui, std::function<QString()> operatorKey, QObject *parent)
    : QObject(parent), m_ui(ui), m_operatorKey(std::move(operatorKey)), m_model(new HealthLinesModel(this))
{
    m_ui->DBGrid1->setModel(m_model);
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HealthLinesPart::showCurrentLine);
    connect(m_model, &QAbstractItemModel::modelReset, this, &HealthLinesPart::showCurrentLine);

    m_ui->ComboBox1->addItems(shapeItems());
    for (const InstructionChoice &choice : instructionChoices())
        m_ui->ComboBox2->addItem(choice.shown);
    for (QComboBox *box : {m_ui->ComboBox1, m_ui->ComboBox2, m_ui->ComboBox3}) {
        box->setCurrentIndex(-1);
        box->installEventFilter(this);
        if (box->lineEdit())
            box->lineEdit()->installEventFilter(this);
    }
    connect(m_ui->ComboBox1, &QComboBox::activated, this, &HealthLinesPart::ComboBox1Choice);
    connect(m_ui->ComboBox2, &QComboBox::activated, this, &HealthLinesPart::ComboBox2Choice);
    // A choice picked from the open list is told apart from one typed into the closed box.
    m_frequencyList = m_ui->ComboBox2->view();
    m_frequencyList->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &HealthLinesPart::focusMoved);
    connect(m_ui->ComboBox3, &QComboBox::activated, this, &HealthLinesPart::ComboBox3Choice);
}

bool HealthLinesPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frequencyList) {
        // The list closes before the box tells its choice: the mark lasts until then.
        if (event->type() == QEvent::Show)
            m_frequencyListOpen = true;
        else if (event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [this] { m_frequencyListOpen = false; });
        return false;
    }
    // An editable box's keys reach its line first.
    const auto is = [watched](QComboBox *box) { return watched == box || watched == box->lineEdit(); };
    if (is(m_ui->ComboBox1) && event->type() == QEvent::FocusOut
        && !m_ui->ComboBox1->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != m_ui->ComboBox1) {
        ComboBox1Exit();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (is(m_ui->ComboBox1)) {
        // A typed text is a choice too; then the first row's count to deliver.
        ComboBox1Choice();
        ComboBox1Enter();
        return true;
    }
    if (is(m_ui->ComboBox3)) {
        ComboBox3Choice();
        return true;
    }
    return false;
}

void HealthLinesPart::reload()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    try {
        m_model->setLines(readHealthLines(m_operatorKey(), m_portalRows ? *m_portalRows : QList<qint64>{}));
    } catch (const db::DbError &e) {
        m_model->setLines({});
        tellDbError(e);
    }
    if (m_model->rowCount() > 0)
        goToRow(qBound(0, row, m_model->rowCount() - 1), m_ui->DBGrid1->currentIndex().column());
}

void HealthLinesPart::goToRow(int row, int column)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_ui->DBGrid1->setCurrentIndex(m_model->index(row, qMax(0, column)));
}

qint64 HealthLinesPart::currentKey() const
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    return row >= 0 && row < m_model->lines().size() ? m_model->lines().at(row).key : 0;
}

void HealthLinesPart::selectKey(qint64 key)
{
    for (int row = 0; row < m_model->lines().size(); ++row)
        if (m_model->lines().at(row).key == key)
            goToRow(row, m_ui->DBGrid1->currentIndex().column());
}

void HealthLinesPart::showCurrentLine()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    const bool has = row >= 0 && row < m_model->lines().size();
    const HealthLine line = has ? m_model->lines().at(row) : HealthLine{};
    m_ui->Edit39->setText(line.insuredShare);
    m_ui->Edit45->setText(line.organisationShare);
    m_ui->Memo5->setPlainText(has ? drugMessage(line.message, line.description) : QString());
}

bool HealthLinesPart::write(LineText which, const QString &text)
{
    const qint64 key = currentKey();
    if (key == 0)
        return false;
    if (!tellingErrors([&] { setLineText(m_operatorKey(), key, which, text); }))
        return false;
    reload();
    return true;
}

void HealthLinesPart::ComboBox1Choice()
{
    const QString text = m_ui->ComboBox1->currentText();
    write(LineText::Shape, shapeLetter(text));
    m_ui->ComboBox1->setCurrentIndex(-1);
    m_ui->ComboBox1->setEditText(QString());
}

void HealthLinesPart::ComboBox1Enter()
{
    goToRow(0, columnIndex("SALEINTERNET"));
    m_ui->DBGrid1->setFocus(Qt::OtherFocusReason);
}

void HealthLinesPart::ComboBox1Exit()
{
    for (QComboBox *box : {m_ui->ComboBox1, m_ui->ComboBox2, m_ui->ComboBox3}) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText(QString());
    }
}

void HealthLinesPart::ComboBox2Choice()
{
    const QString text = m_ui->ComboBox2->currentText();
    if (text.isEmpty())
        return;
    // Picked from the list: the service's English word where it has one, any other choice as
    // it was chosen; typed into the box: the item's value.
    std::optional<QString> word;
    if (m_frequencyListOpen) {
        QString chosen = text;
        for (const InstructionChoice &choice : instructionChoices())
            if (!choice.shown.isEmpty() && choice.shown == text)
                chosen = choice.stored;
        word = frequencyWord(chosen);
    }
    const bool picked = m_frequencyListOpen;
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (write(LineText::Instruction, word ? *word : instructionValue(text)))
        goToRow(row + 1, m_ui->DBGrid1->currentIndex().column());
    if (picked)
        m_ui->ComboBox2->setCurrentIndex(-1);
}

void HealthLinesPart::focusMoved(QWidget *from, QWidget *to)
{
    // Focus that goes nowhere is the window going inactive or closing, no leaving of a box.
    if (!to)
        return;
    const auto inside = [](QWidget *box, QWidget *w) { return w && (w == box || box->isAncestorOf(w)); };
    for (QComboBox *box : {m_ui->ComboBox2, m_ui->ComboBox3}) {
        // A box's own list is a window of its own: moving into it is no leaving.
        const bool intoList = from && to->window() != from->window();
        if (inside(box, from) && !inside(box, to) && !intoList)
            ComboBox1Exit();
    }
    if (inside(m_ui->ComboBox3, to) && !inside(m_ui->ComboBox3, from))
        ComboBox3Enter();
}

void HealthLinesPart::ComboBox3Enter()
{
    QString form;
    const qint64 key = currentKey();
    tellingErrors([&] {
        if (const std::optional<CheckLine> line = key ? readCheckLine(m_operatorKey(), key) : std::nullopt)
            form = line->shape;
    });
    const QString typed = m_ui->ComboBox3->currentText();
    const QSignalBlocker quiet(m_ui->ComboBox3);
    m_ui->ComboBox3->clear();
    m_ui->ComboBox3->addItems(amountItems(form));
    m_ui->ComboBox3->setCurrentIndex(-1);
    m_ui->ComboBox3->setEditText(typed);
}

void HealthLinesPart::ComboBox3Choice()
{
    const QString text = m_ui->ComboBox3->currentText();
    if (text.isEmpty())
        return;
    write(LineText::Dose, text);
    m_ui->ComboBox3->setCurrentIndex(-1);
    m_ui->ComboBox3->setEditText(QString());
}

} // namespace tarvan::insurers
