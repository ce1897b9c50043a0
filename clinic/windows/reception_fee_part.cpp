// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/reception_fee_part.h"

#include "clinic/admission_fees.h"
#include "clinic/reception_lookups.h"
#include "clinic/windows/reception_window.h"
#include "shell/access_code.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_reception_entry_strip.h"
#include "ui_reception_fee_panel.h"
#include "ui_reception_window.h"
#include "shell/windows/entry_keys.h"

#include <QKeyEvent>
#include <QStandardItemModel>


namespace tarvan::clinic {

namespace {

constexpr int CodeAcceptedColour = 8421376; // teal
constexpr int CodeNotAcceptedColour = 16404541;
constexpr int AmountFocusedColour = FocusColourNumber;
constexpr int AmountLeftColour = 7077888;
constexpr int AmountLeftFontColour = 13874700;

void setBase(QWidget *box, const QColor &base, const QColor &text)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    box->setPalette(p);
}


} // namespace

ReceptionFeePart::ReceptionFeePart(TForm97 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_panel(window->ui()->Panel8->ui()),
      m_feeModel(new QStandardItemModel(this)), m_groupModel(new QStandardItemModel(0, 1, this))
{
    QStringList titles;
    for (const ListColumn &c : feeListColumns())
        titles << c.title;
    m_feeModel->setHorizontalHeaderLabels(titles);
    m_panel->DBGrid7->setModel(m_feeModel);
    for (int i = 0; i < feeListColumns().size(); ++i)
        m_panel->DBGrid7->setColumnHidden(i, feeListColumns().at(i).title.isEmpty());
    m_groupModel->setHorizontalHeaderLabels({QStringLiteral(u"گروه كاري")});
    m_ui->DBGrid6->setModel(m_groupModel);
    connect(m_ui->DBGrid6->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.row() >= 0 && current.row() < m_groups.size())
                    m_ui->Panel4->ui()->Edit18->setText(m_groups.at(current.row()).name);
            });
    connect(m_ui->DBGrid6, &QAbstractItemView::doubleClicked, this, &ReceptionFeePart::DBGrid6Pick);
    m_ui->DBGrid6->installEventFilter(this);
    m_ui->Edit17->installEventFilter(this);
    for (QWidget *box : {static_cast<QWidget *>(m_ui->Panel4->ui()->Edit15), static_cast<QWidget *>(m_ui->Panel4->ui()->Edit16)}) {
        box->installEventFilter(this);
        colourAmountBox(box, false);
    }

    connect(m_window, &TForm97::currentAdmissionChanged, this, [this] { reloadFees(); });
    connect(m_ui->Button14, &QPushButton::clicked, this, &ReceptionFeePart::Button14Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &ReceptionFeePart::Button13Click);
    connect(m_panel->Button23, &QPushButton::clicked, this, &ReceptionFeePart::Button23Click);
    connect(m_panel->Button24, &QPushButton::clicked, this, &ReceptionFeePart::Button24Click);
    connect(m_panel->Button20, &QPushButton::clicked, this, &ReceptionFeePart::Button20Click);
    connect(m_panel->Button26, &QPushButton::clicked, this, &ReceptionFeePart::Button26Click);
    connect(m_panel->Button27, &QPushButton::clicked, this, &ReceptionFeePart::hideFeePanel);
    connect(m_ui->Button9, &QPushButton::clicked, this, &ReceptionFeePart::Button9Click);
    connect(m_ui->Edit17, &QLineEdit::textChanged, this, &ReceptionFeePart::Edit17Change);
    Edit17Change();
}

void ReceptionFeePart::colourAmountBox(QWidget *box, bool focused)
{
    if (focused)
        setBase(box, fromBgr(AmountFocusedColour), box->palette().color(QPalette::WindowText));
    else
        setBase(box, fromBgr(AmountLeftColour), fromBgr(AmountLeftFontColour));
}

bool ReceptionFeePart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->Panel4->ui()->Edit15 || watched == m_ui->Panel4->ui()->Edit16) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            colourAmountBox(static_cast<QWidget *>(watched), event->type() == QEvent::FocusIn);
        return false;
    }
    if (!windows::isEnterPress(event))
        return false;
    if (watched == m_ui->DBGrid6) {
        DBGrid6Pick();
        return true;
    }
    if (watched == m_ui->Edit17) {
        Edit17Enter();
        return true;
    }
    return false;
}

void ReceptionFeePart::reloadFees(std::optional<qint64> keepRow)
{
    m_feeRows.clear();
    if (const std::optional<qint64> admission = m_window->currentAdmissionKey())
        tellingErrors([&] { m_feeRows = feeRowsOfAdmission(*admission); });
    m_feeModel->removeRows(0, m_feeModel->rowCount());
    int current = m_feeRows.size() - 1;
    for (int r = 0; r < m_feeRows.size(); ++r) {
        QList<QStandardItem *> items;
        for (const ListColumn &c : feeListColumns()) {
            const QVariant v = m_feeRows.at(r).value(c.column);
            items << new QStandardItem(v.isNull() ? QString() : v.toString());
        }
        m_feeModel->appendRow(items);
        if (keepRow && m_feeRows.at(r).value(QStringLiteral("PRIM")).toLongLong() == *keepRow)
            current = r;
    }
    if (current >= 0)
        makeCurrentRow(m_panel->DBGrid7, current);
}

std::optional<qint64> ReceptionFeePart::currentFeeRow() const
{
    const std::optional<QSqlRecord> fee = currentFee();
    if (!fee)
        return std::nullopt;
    return fee->value(QStringLiteral("PRIM")).toLongLong();
}

std::optional<QSqlRecord> ReceptionFeePart::currentFee() const
{
    const int row = m_panel->DBGrid7->currentIndex().row();
    if (row < 0 || row >= m_feeRows.size())
        return std::nullopt;
    return m_feeRows.at(row);
}

void ReceptionFeePart::hideFeePanel()
{
    m_ui->Panel8->hide();
    m_panel->DBEdit36->clear(); // leaving the panel closes the sum
}

void ReceptionFeePart::Button14Click()
{
    reloadFees();
    if (!m_ui->Panel8->isHidden()) {
        hideFeePanel();
        return;
    }
    m_ui->Panel8->show();
    m_panel->Button20->show();
    m_panel->DBGrid7->show();
    m_panel->DBGrid7->setFocus();
}

void ReceptionFeePart::Button13Click()
{
    if (m_window->restrictedUser())
        return;
    if (!tellingErrors([this] { m_groups = workGroups(); }))
        return;
    m_groupModel->removeRows(0, m_groupModel->rowCount());
    for (const WorkGroup &g : m_groups)
        m_groupModel->appendRow(new QStandardItem(g.name));
    if (!m_ui->DBGrid6->isHidden()) {
        m_ui->DBGrid6->hide();
        return;
    }
    m_ui->DBGrid6->show();
    m_ui->Panel4->ui()->Edit15->setFocus();
}

void ReceptionFeePart::DBGrid6Pick()
{
    const int row = m_ui->DBGrid6->currentIndex().row();
    const std::optional<qint64> admission = m_window->currentAdmissionKey();
    QLineEdit *amount = m_ui->Panel4->ui()->Edit15;
    QLineEdit *fee = m_ui->Panel4->ui()->Edit16;
    if (admission && row >= 0 && row < m_groups.size()) {
        FeeChange change = FeeChange::NoAmount;
        if (!tellingErrors([&] { change = addAmount(*admission, m_groups.at(row).name, amount->text(), fee->text(), m_window->stamp()); }))
            return;
        if (change == FeeChange::BadAmount) {
            Messages::tell(fee_texts::AmountNotWhole, Messages::Icon::Warning);
            return;
        }
        if (change == FeeChange::Done) {
            amount->clear();
            fee->clear();
            m_ui->DBGrid6->hide();
            // The list's total follows the stored one.
            const int current = m_ui->DBGrid4->currentIndex().row();
            m_window->reloadDayList();
            makeCurrentRow(m_ui->DBGrid4, current);
        }
    }
    reloadFees();
}

void ReceptionFeePart::Button23Click()
{
    if (const std::optional<qint64> row = currentFeeRow()) {
        tellingErrors([&] { markReceived(*row, true); });
        reloadFees(row);
    } else {
        Messages::tell(NoFeeChosen, Messages::Icon::Warning);
    }
}

void ReceptionFeePart::Button24Click()
{
    if (const std::optional<qint64> row = currentFeeRow()) {
        tellingErrors([&] { markReceived(*row, false); });
        reloadFees(row);
    } else {
        Messages::tell(NoFeeChosen, Messages::Icon::Warning);
    }
}

void ReceptionFeePart::Button20Click()
{
    if (m_window->restrictedUser())
        return;
    const std::optional<qint64> row = currentFeeRow();
    if (!row || !m_window->currentAdmissionKey())
        return;
    FeeChange change = FeeChange::Refused;
    tellingErrors([&] { change = removeFeeRow(*row, Session::instance().jobCode(), m_window->stamp()); });
    if (change != FeeChange::Done)
        return;
    const int current = m_ui->DBGrid4->currentIndex().row();
    m_window->reloadDayList();
    makeCurrentRow(m_ui->DBGrid4, current);
}

void ReceptionFeePart::Button26Click()
{
    if (const std::optional<qint64> admission = m_window->currentAdmissionKey())
        tellingErrors([&] {
            const std::optional<Rials> sum = feeSum(*admission);
            m_panel->DBEdit36->setText(sum ? sum->toString() : QString());
        });
}

void ReceptionFeePart::Edit17Change()
{
    // A change takes back a confirmed code; it is checked again on Enter.
    m_codeConfirmed = false;
    setBase(m_ui->Edit17, fromBgr(CodeNotAcceptedColour), m_ui->Edit17->palette().color(QPalette::Text));
}

void ReceptionFeePart::Edit17Enter()
{
    if (m_window->restrictedUser())
        return;
    m_codeConfirmed = checkManagementAccessCode(m_ui->Edit17->text());
    setBase(m_ui->Edit17, fromBgr(m_codeConfirmed ? CodeAcceptedColour : CodeNotAcceptedColour),
            m_ui->Edit17->palette().color(QPalette::Text));
}

void ReceptionFeePart::Button9Click()
{
    if (m_window->restrictedUser() || !m_ui->Button9->isEnabled())
        return;
    const std::optional<qint64> admission = m_window->currentAdmissionKey();
    if (!admission)
        return;
    Deletion outcome = Deletion::Refused;
    if (!tellingErrors([&] {
            outcome = deleteAdmission(*admission, Session::instance().jobCode(), m_codeConfirmed, m_window->stamp());
        }))
        return;
    if (outcome == Deletion::Refused)
        return;
    m_window->reloadDayList(ListOrder::ByDoctorAndNumber);
}

} // namespace tarvan::clinic
