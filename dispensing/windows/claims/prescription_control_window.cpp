// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/claims/prescription_control_window.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/typed_number.h"
#include "insurers/claim_file.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_prescription_control_window.h"
#include "shell/windows/date_box.h"

#include <QCloseEvent>
#include <QSqlRecord>
#include <QStandardItemModel>

using namespace tarvan;

namespace {

// The list's shown columns and their headings; the row number comes last.
const QList<std::pair<const char *, QString>> ListColumns{
    {"SHOMAR", QStringLiteral("شماره نسخه")}, {"SAHMSA", QStringLiteral("سهم سازمان")},
    {"SAHMBE", QStringLiteral("سهم بيمه شده")}, {"JAMBEM", QStringLiteral("جمع  مبلغ")},
    {"NUMSAF", QStringLiteral("صفحه")},        {"TARIW1", QStringLiteral("تاريخ ويزيت")},
    {"NUMEBB", QStringLiteral("نام خانوادگي")}, {"NUMEBK", QStringLiteral("نام")},
    {"NUMBEM", QStringLiteral("شماره دفترچه")}, {"NUMEPZ", QStringLiteral("نام پزشک")},
};

const QList<std::pair<const char *, QString>> ControlLineColumns{
    {"RADEF", QStringLiteral("رديف")},     {"COD1", QStringLiteral("کدکامپيوتر")},
    {"NAME1", QStringLiteral("نام دارو")}, {"FORM", QStringLiteral("شکل")},
    {"DOZ", QStringLiteral("دوز")},        {"NAMBER", QStringLiteral("تعداد")},
    {"SALE", QStringLiteral("SALE")},      {"SALTOT", QStringLiteral("جمع مبلغ")},
    {"SAHMSA", QStringLiteral("سهم سازمان")}, {"SAHMBE", QStringLiteral("سهم بيمه شده")},
    {"DOZ1", QStringLiteral("رهگيري")},
};

const QString NonInsured = QStringLiteral("غيربيمه اي");

} // namespace

TForm135::TForm135(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_ui(std::make_unique<Ui::TForm135>())
    , m_list(new QStandardItemModel(this))
    , m_lines(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->Edit5})
        tarvan::windows::installDateBox(box);
    m_ui->DBGrid1->setModel(m_list);
    m_ui->DBGrid2->setModel(m_lines);
    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { currentChanged(); });
    connect(m_ui->DBGrid2, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (m_rows.isEmpty() || !index.isValid())
            return;
        const QVariant item = m_lines->item(index.row(), 1)->data(Qt::UserRole);
        tellingErrors([&] { m_ui->DBEdit1->setText(insurers::genericCodeOf(item)); }, Messages::Icon::Warning);
    });
    connect(m_ui->Button1, &QPushButton::clicked, this, [this] {
        close();
        emit backToPage();
    });
    connect(m_ui->Button5, &QPushButton::clicked, this, [this] {
        close();
        emit backToDispensing();
    });
    connect(m_ui->Button2, &QPushButton::clicked, this, [this] {
        if (!m_rows.isEmpty())
            emit editRequested(currentNumber());
    });
    connect(m_ui->Button3, &QPushButton::clicked, this, [this] { move(true); });
    connect(m_ui->Button4, &QPushButton::clicked, this, [this] { move(false); });
    connect(m_ui->Button6, &QPushButton::clicked, m_ui->Panel1, &QWidget::show);
    connect(m_ui->Button7, &QPushButton::clicked, m_ui->Panel1, &QWidget::hide);
    connect(m_ui->Button9, &QPushButton::clicked, this, [this] { checkShares(); });
    connect(m_ui->Button8, &QPushButton::clicked, this, [this] { checkZeroCodes(); });
    // The find boxes: text columns by their start, numbers whole.
    const QList<std::tuple<QLineEdit *, int, bool>> finds{
        {m_ui->Edit1, 8, true}, {m_ui->Edit2, 0, false}, {m_ui->Edit4, 3, false},
        {m_ui->Edit5, 5, true}, {m_ui->Edit6, 6, true},  {m_ui->Edit7, 9, true}};
    for (const auto &[box, column, prefix] : finds)
        connect(box, &QLineEdit::textChanged, this, [this, column, prefix](const QString &t) { find(column, prefix, t); });
}

TForm135::~TForm135() = default;

void TForm135::openOn(QWidget *owner, const insurers::ClaimSelection &selection)
{
    m_owner = owner;
    m_rows.clear();
    if (!tellingErrors([&] { m_rows = insurers::claimPrescriptionRows(selection); }, Messages::Icon::Warning))
        m_rows.clear();
    m_list->clear();
    QStringList headings;
    for (const auto &[column, heading] : ListColumns)
        headings << heading;
    headings << QStringLiteral("رديف");
    m_list->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < m_rows.size(); ++r) {
        QList<QStandardItem *> cells;
        for (const auto &[column, heading] : ListColumns)
            cells << new QStandardItem(m_rows.at(r).value(QString::fromLatin1(column)).toString());
        cells << new QStandardItem(QString::number(r + 1));
        m_list->appendRow(cells);
    }
    m_lines->clear();
    m_ui->DBEdit1->clear();
    m_ui->DBEdit2->clear();
    m_ui->DBEdit3->clear();
    if (m_owner)
        m_owner->setEnabled(false);
    showMaximized();
    raise();
    activateWindow();
    setCurrentRow(m_rows.isEmpty() ? -1 : 0);
    m_ui->DBGrid1->setFocus();
}

int TForm135::currentRow() const
{
    return m_rows.isEmpty() ? -1 : qMax(0, m_ui->DBGrid1->currentIndex().row());
}

qint64 TForm135::currentNumber() const
{
    const int row = currentRow();
    return row < 0 ? 0 : m_rows.at(row).value(QStringLiteral("SHOMAR")).toLongLong();
}

void TForm135::setCurrentRow(int row)
{
    if (row < 0) {
        currentChanged();
        return;
    }
    m_ui->DBGrid1->setCurrentIndex(m_list->index(row, 0));
    currentChanged();
}

void TForm135::currentChanged()
{
    m_lines->clear();
    m_ui->DBEdit2->clear();
    m_ui->DBEdit3->clear();
    const int row = currentRow();
    if (row < 0)
        return;
    const QVariantMap &p = m_rows.at(row);
    m_ui->DBEdit2->setText(p.value(QStringLiteral("NUMEOP")).toString());
    QStringList headings;
    for (const auto &[column, heading] : ControlLineColumns)
        headings << heading;
    m_lines->setHorizontalHeaderLabels(headings);
    tellingErrors([&] {
        for (const QVariantMap &line : insurers::savedLineRows(p.value(QStringLiteral("SHOMAR")))) {
            const bool insured = line.value(QStringLiteral("ARTICL")).toString() != NonInsured;
            QList<QStandardItem *> cells;
            for (const auto &[column, heading] : ControlLineColumns) {
                auto *cell = new QStandardItem(Quantity::displayTextOf(line.value(QString::fromLatin1(column))));
                if (!insured)
                    cell->setForeground(QColor(170, 0, 0));
                cells << cell;
            }
            cells.at(1)->setData(line.value(QStringLiteral("COD1")), Qt::UserRole);
            m_lines->appendRow(cells);
        }
        const QString birth = insurers::claimBirthDate(p.value(QStringLiteral("NUMBEM")).toString());
        // Shown as the registry holds it.
        m_ui->DBEdit3->setText(birth.isEmpty() ? QString() : birth.left(4) + QLatin1Char('/') + birth.mid(4, 2) + QLatin1Char('/') + birth.mid(6));
    }, Messages::Icon::Warning);
}

void TForm135::find(int column, bool prefix, const QString &typed)
{
    const QString text = typed.trimmed();
    if (typed.isEmpty() || m_rows.isEmpty())
        return;
    for (int r = 0; r < m_list->rowCount(); ++r) {
        const QString value = m_list->item(r, column)->text();
        if (prefix ? value.startsWith(text) : value == text) {
            if (r != currentRow())
                setCurrentRow(r);
            return;
        }
    }
}

void TForm135::move(bool down)
{
    if (m_rows.isEmpty())
        return;
    const std::optional<int> typedStep = parseInt32(m_ui->Edit3->text());
    if (!typedStep) {
        Messages::tell(QStringLiteral("ضريب حرکت بايد عدد صحيح باشد."), Messages::Icon::Warning);
        return;
    }
    const int step = *typedStep;
    const int row = currentRow();
    if (down) {
        // Past the last row the position stays.
        if (row + step < m_rows.size() && row + step >= 0)
            setCurrentRow(row + step);
    } else if (step < row + 1 && row - step >= 0) {
        setCurrentRow(row - step);
    }
}

QList<insurers::ListedPrescription> TForm135::listed() const
{
    QList<insurers::ListedPrescription> rows;
    for (const QVariantMap &r : m_rows)
        rows << insurers::ListedPrescription{r.value(QStringLiteral("SHOMAR")).toLongLong(),
                                             storedRialsOrZero(r.value(QStringLiteral("SAHMSA")))};
    return rows;
}

void TForm135::checkShares()
{
    m_ui->ProgressBar1->setValue(40);
    m_ui->ProgressBar1->show();
    m_ui->Memo1->clear();
    tellingErrors([&] {
        QStringList numbers;
        for (qint64 n : insurers::sharesNotMatchingLines(listed()))
            numbers << QString::number(n);
        m_ui->Memo1->setPlainText(numbers.join(QLatin1Char('\n')));
    }, Messages::Icon::Warning);
    if (!m_rows.isEmpty())
        setCurrentRow(int(m_rows.size()) - 1);
    m_ui->ProgressBar1->setValue(100);
}

void TForm135::checkZeroCodes()
{
    m_ui->ProgressBar1->setValue(40);
    m_ui->ProgressBar1->show();
    m_ui->Memo2->clear();
    tellingErrors([&] {
        m_ui->Memo2->setPlainText(insurers::zeroGenericCodeLines(listed()).join(QLatin1Char('\n')));
    }, Messages::Icon::Warning);
    if (!m_rows.isEmpty())
        setCurrentRow(int(m_rows.size()) - 1);
    m_ui->ProgressBar1->setValue(100);
}

void TForm135::closeEvent(QCloseEvent *event)
{
    if (m_owner)
        m_owner->setEnabled(true);
    QWidget::closeEvent(event);
}

TForm135 *Form135()
{
    return tarvan::windows::single<TForm135>();
}
