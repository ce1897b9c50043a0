// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/reception_family_part.h"

#include "clinic/family_lookup.h"
#include "dispensing/insured_register.h"
#include "clinic/windows/grid_rows.h"
#include "clinic/windows/reception_window.h"
#include "shell/colours.h"
#include "shell/windows/entry_keys.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_reception_entry_strip.h"
#include "ui_reception_window.h"

#include <QKeyEvent>
#include <QStandardItemModel>


namespace tarvan::clinic {

namespace {

// White text on navy; members outside the family proper (0 and 8) in grey.
const QColor GridText = Qt::white;
const QColor GridBase(0, 0, 108);
constexpr int ZeroOrEightColour = 12500670; // 190, 190, 190

} // namespace

ReceptionFamilyPart::ReceptionFamilyPart(TForm97 *window)
    : QObject(window), m_window(window), m_ui(window->ui()), m_strip(window->ui()->Panel4->ui()),
      m_model(new QStandardItemModel(this))
{
    QStringList titles;
    for (const QString &column : receptionFamilyColumns())
        titles << receptionFamilyTitle(column);
    m_model->setHorizontalHeaderLabels(titles);
    m_ui->DBGrid1->setModel(m_model);
    QPalette colours = m_ui->DBGrid1->palette();
    colours.setColor(QPalette::Base, GridBase);
    colours.setColor(QPalette::Text, GridText);
    m_ui->DBGrid1->setPalette(colours);
    // The three named columns at 10, 12 and 10 characters.
    const int character = m_ui->DBGrid1->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (const auto &[column, chars] : {std::pair{0, 10}, std::pair{1, 12}, std::pair{2, 10}})
        m_ui->DBGrid1->setColumnWidth(column, chars * character + 8);

    connect(m_ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ReceptionFamilyPart::currentMemberChanged);
    connect(m_ui->DBEdit1, &QLineEdit::textChanged, this, &ReceptionFamilyPart::DBEdit1Change);
    connect(m_ui->Edit45, &QLineEdit::textChanged, this, [this] {
        const QString text = sexText(m_ui->Edit45->text());
        if (text != m_ui->Edit45->text())
            m_ui->Edit45->setText(text);
    });
    connect(m_ui->DBGrid1, &QAbstractItemView::doubleClicked, this, &ReceptionFamilyPart::DBGrid1DblClick);
    m_ui->Edit1->installEventFilter(this);
    m_ui->DBGrid1->installEventFilter(this);
}

bool ReceptionFamilyPart::eventFilter(QObject *watched, QEvent *event)
{
    if (!windows::isEnterPress(event))
        return false;
    if (watched == m_ui->Edit1) {
        Edit1Enter();
        return true;
    }
    if (watched == m_ui->DBGrid1) {
        DBGrid1DblClick();
        return true;
    }
    return false;
}

void ReceptionFamilyPart::Edit1Enter()
{
    const QString typed = m_ui->Edit1->text();
    if (typed.isEmpty())
        return;
    QList<QSqlRecord> family;
    if (!tellingErrors([&] { family = receptionFamily(typed); }))
        return;
    m_family = family;
    showFamily();
    if (m_family.isEmpty()) {
        QString why;
        if (tellingErrors([&] { why = receptionFamilyNotFound(typed); }))
            Messages::tell(why, Messages::Icon::Information);
        m_ui->Edit1->setFocus();
        return;
    }
    m_ui->DBGrid1->setFocus();
    const QSqlRecord &first = m_family.first();
    tellingErrors([&] {
        const FamilyDetails d = familyDetailsOf(first);
        m_ui->DBText4->setText(d.management);
        m_ui->DBText2->setText(d.company);
        m_ui->DBEdit27->setText(d.company);
        m_ui->DBText3->setText(d.workCity);
        m_ui->DBText7->setText(d.validityCentre);
        m_ui->DBText6->setText(d.employmentType);
        m_ui->DBEdit35->setText(d.employmentType);
    });
    m_ui->DBText5->setText(insured::shownText(first, QStringLiteral("ExpDate")));
    // Entering the grid emptied the status; the loaded member's details come back.
    emit memberChanged();
}

void ReceptionFamilyPart::showFamily()
{
    const QSignalBlocker quiet(m_ui->DBGrid1->selectionModel());
    m_model->removeRows(0, m_model->rowCount());
    for (const QSqlRecord &member : m_family) {
        const std::optional<int> colour =
            insured::relationColour(insured::shownText(member, QStringLiteral("IDRelation")), ZeroOrEightColour);
        QList<QStandardItem *> items;
        for (const QString &column : receptionFamilyColumns()) {
            auto *item = new QStandardItem(insured::shownText(member, column));
            if (colour)
                item->setForeground(fromBgr(*colour));
            items << item;
        }
        m_model->appendRow(items);
    }
    if (!m_family.isEmpty())
        makeCurrentRow(m_ui->DBGrid1, 0);
    currentMemberChanged();
}

void ReceptionFamilyPart::clearFamily()
{
    m_family.clear();
    showFamily();
}

void ReceptionFamilyPart::currentMemberChanged()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    const bool has = row >= 0 && row < m_family.size();
    const QSqlRecord member = has ? m_family.at(row) : QSqlRecord();
    m_ui->DBEdit1->setText(insured::shownText(member, QStringLiteral("IDRelation")));
    m_ui->DBEdit20->setText(insured::shownText(member, QStringLiteral("BirthDate")));
    emit memberChanged();
}

std::optional<QSqlRecord> ReceptionFamilyPart::currentMember() const
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_family.size())
        return std::nullopt;
    return m_family.at(row);
}

void ReceptionFamilyPart::DBEdit1Change()
{
    tellingErrors([this] {
        const QString name = insured::relationName(m_ui->DBEdit1->text());
        m_ui->DBText1->setText(name);
        m_ui->DBEdit26->setText(name);
    });
}

void ReceptionFamilyPart::DBGrid1DblClick()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_family.size())
        return; // nobody listed: nothing to take
    const AdmissionPatient p =
        admissionPatientOf(m_family.at(row), m_ui->Edit35->text(), m_ui->DBEdit35->text(), m_ui->Edit45->text(),
                           m_ui->DBEdit26->text(), m_ui->Edit4->text());
    m_strip->Edit29->clear();
    m_strip->Edit19->setText(QStringLiteral("-"));
    m_strip->Edit5->setText(p.booklet);
    m_strip->Edit6->setText(p.firstName);
    m_strip->Edit7->setText(p.lastName);
    m_strip->ComboBox1->setEditText(p.sex);
    m_strip->Edit8->setText(p.relation);
    m_strip->Edit31->setText(p.age);
    m_strip->Edit29->setText(PickedMemberPlanCode);
    m_strip->Edit34->setFocus();
}

} // namespace tarvan::clinic
