// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/claims/claims_page.h"

#include "db/database.h"
#include "dispensing/windows/window_helpers.h"
#include "insurers/plan_names.h"
#include "insurers/prescription_reports.h"
#include "insurers/windows/prescription_transfer_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "ui_claims_page.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/entry_keys.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QStandardItemModel>

using namespace tarvan;

namespace {

using tarvan::dispensing::setBoxColour;
using tarvan::windows::FocusColour;

QStringList numbered(int last)
{
    QStringList items;
    for (int i = 1; i <= last; ++i)
        items << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

const QString Marks[3] = {QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("+")};

} // namespace

ClaimsPage::ClaimsPage(QWidget *parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Ui::ClaimsPage>())
    , m_planModel(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    Ui::ClaimsPage *ui = m_ui.get();
    ui->DBGrid7->setModel(m_planModel);
    ui->DBGrid7->horizontalHeader()->setStretchLastSection(true);
    ui->DBGrid7->verticalHeader()->hide();
    ui->DBGrid7->installEventFilter(this);
    // Hiding the focused list would otherwise step its current row like Tab does.
    ui->DBGrid7->setTabKeyNavigation(false);
    connect(ui->DBGrid7, &QAbstractItemView::doubleClicked, this, [this] { closePlanGrid(true); });
    connect(ui->DBGrid7->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { choosePlan(current.row()); });
    connect(ui->Button36, &QPushButton::clicked, this, &ClaimsPage::openPlanList);
    connect(ui->Button37, &QPushButton::clicked, this, &ClaimsPage::leave);
    // "HIX": the prescription transfer window, the dispensing window disabled until it returns.
    connect(ui->Button130, &QPushButton::clicked, this, [this] { Form136()->open(window()); });

    m_periodBoxes = {ui->ComboBox12, ui->ComboBox11, ui->ComboBox9, ui->ComboBox15, ui->ComboBox14, ui->ComboBox13};
    for (QComboBox *box : std::as_const(m_periodBoxes)) {
        box->setInsertPolicy(QComboBox::NoInsert);
        // What is typed stays as typed: "1" is January, not the "10" a completion offers.
        box->setCompleter(nullptr);
        if (box == ui->ComboBox11 || box == ui->ComboBox14)
            box->addItems(numbered(12));
        else if (box == ui->ComboBox9 || box == ui->ComboBox13)
            box->addItems(numbered(31));
        box->setAutoFillBackground(true);
        setBoxColour(box, LeftColour);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        box->setEditText(QString());
    }
    fillYears();
    ui->ComboBox9->setEditText(QStringLiteral("01"));
    ui->ComboBox13->setEditText(QStringLiteral("29"));
    connect(ui->MaskEdit43, &QLineEdit::textChanged, this, [ui](const QString &t) { ui->Edit181->setText(t.left(8)); });
    connect(ui->MaskEdit44, &QLineEdit::textChanged, this, [ui](const QString &t) { ui->Edit182->setText(t.left(8)); });
    // The period boxes keep the eight digits the selection compares; the page shows each as
    // a date, in a box of its own in their place.
    for (QLineEdit *digits : {ui->MaskEdit43, ui->MaskEdit44}) {
        auto *shown = new QLineEdit(digits->parentWidget());
        shown->setObjectName(digits->objectName() + QStringLiteral("Shown"));
        shown->setReadOnly(true);
        shown->setFocusPolicy(digits->focusPolicy());
        shown->setMaximumSize(digits->maximumSize());
        shown->setLayoutDirection(Qt::LeftToRight);
        if (QLayout *layout = digits->parentWidget()->layout(); layout && layout->replaceWidget(digits, shown)) {
            digits->hide();
            connect(digits, &QLineEdit::textChanged, shown, [shown](const QString &t) {
                const QString slashed = tarvan::dispensing::slashedReportDate(t);
                shown->setText(slashed.isEmpty() ? t : slashed);
            });
        } else {
            delete shown;
        }
    }

    ui->Edit354->setText(insurers::plan_names::ArmedForces);
    ui->Edit355->setText(insurers::plan_names::ArmedForcesVeterans);
    const QList<QCheckBox *> marks{ui->CheckBox22, ui->CheckBox23, ui->CheckBox24};
    for (int i = 0; i < 3; ++i)
        connect(marks.at(i), &QCheckBox::clicked, this, [this, i](bool checked) { markClicked(i, checked); });
}

ClaimsPage::~ClaimsPage() = default;

void ClaimsPage::fillYears()
{
    // Up to the current year, which moves on while the program runs.
    const int year = qMax(Session::instance().persianDate().left(4).toInt(), 1385);
    const QStringList years = insurers::claimYears(year);
    for (QComboBox *box : {m_ui->ComboBox12, m_ui->ComboBox15}) {
        if (box->count() == years.size())
            continue;
        const QString text = box->currentText();
        box->clear();
        box->addItems(years);
        box->setEditText(text);
    }
}

void ClaimsPage::open(const QString &pharmacyName)
{
    fillYears();
    m_ui->Edit176->setText(pharmacyName);
    m_ui->Memo1->clear();
    openPlanList();
    const QString last = m_ui->Edit342->text().trimmed();
    if (!last.isEmpty()) {
        const int row = insurers::planStartingWith(m_plans, last);
        if (row >= 0)
            m_ui->DBGrid7->setCurrentIndex(m_planModel->index(row, 0));
    }
}

void ClaimsPage::openPlanList()
{
    m_ui->Memo1->clear();
    if (!tellingErrors([&] { m_plans = insurers::claimPlans(); }, Messages::Icon::Warning))
        m_plans.clear();
    m_planModel->clear();
    m_planModel->setHorizontalHeaderLabels({QStringLiteral(u"نام بيمه طرف قرارداد")});
    for (const insurers::ClaimPlan &p : std::as_const(m_plans))
        m_planModel->appendRow(new QStandardItem(p.name));
    for (int r = 0; r < m_planModel->rowCount(); ++r)
        m_planModel->item(r)->setEditable(false);
    m_ui->DBGrid7->show();
    m_ui->DBGrid7->setFocus();
    if (m_plans.isEmpty())
        choosePlan(-1);
    else
        m_ui->DBGrid7->setCurrentIndex(m_planModel->index(0, 0));
}

void ClaimsPage::choosePlan(int row)
{
    if (row < 0 || row >= m_plans.size()) {
        // An empty list leaves the plan boxes empty, so every claim output stops at the plan.
        if (m_plans.isEmpty()) {
            m_plan = {};
            for (QLineEdit *box : {m_ui->Edit172, m_ui->Edit173, m_ui->Edit174, m_ui->Edit175, m_ui->Edit198})
                box->clear();
        }
        return;
    }
    m_plan = m_plans.at(row);
    m_ui->Edit172->setText(m_plan.name);
    m_ui->Edit173->setText(m_plan.pharmacyCode);
    m_ui->Edit174->setText(m_plan.fileName);
    m_ui->Edit175->setText(m_plan.programCode);
    m_ui->Edit198->setText(m_plan.feePayer);
}

void ClaimsPage::closePlanGrid(bool toPeriod)
{
    if (m_ui->DBGrid7->isHidden())
        return;
    m_ui->DBGrid7->hide();
    if (toPeriod)
        m_ui->ComboBox12->setFocus();
}

void ClaimsPage::leave()
{
    m_ui->Edit342->setText(m_ui->Edit172->text());
    m_ui->DBGrid7->hide();
    m_plans.clear();
    m_planModel->clear();
    m_ui->Memo1->clear();
    emit left();
}

void ClaimsPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_ui->Button37->click();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ClaimsPage::markClicked(int index, bool checked)
{
    // The marks are one choice: the clicked box keeps its mark, the others go.
    const QList<QCheckBox *> marks{m_ui->CheckBox22, m_ui->CheckBox23, m_ui->CheckBox24};
    m_ui->Edit323->setText(checked ? Marks[index] : QString());
    for (int i = 0; i < 3; ++i)
        if (i != index)
            marks.at(i)->setChecked(false);
}

void ClaimsPage::clearMarks()
{
    for (QCheckBox *box : {m_ui->CheckBox22, m_ui->CheckBox23, m_ui->CheckBox24})
        box->setChecked(false);
    m_ui->Edit323->clear();
}

void ClaimsPage::periodBoxLeft(QComboBox *box)
{
    Ui::ClaimsPage *ui = m_ui.get();
    if (box != ui->ComboBox12 && box != ui->ComboBox15)
        box->setEditText(insurers::twoDigitPart(box->currentText()));
    const bool start = box == ui->ComboBox12 || box == ui->ComboBox11 || box == ui->ComboBox9;
    QComboBox *y = start ? ui->ComboBox12 : ui->ComboBox15;
    QComboBox *m = start ? ui->ComboBox11 : ui->ComboBox14;
    QComboBox *d = start ? ui->ComboBox9 : ui->ComboBox13;
    if (!box->currentText().isEmpty())
        (start ? ui->MaskEdit43 : ui->MaskEdit44)->setText(y->currentText() + m->currentText() + d->currentText());
    (start ? ui->Edit195 : ui->Edit196)
        ->setText(y->currentText() + QLatin1Char('/') + m->currentText() + QLatin1Char('/') + d->currentText());
}

bool ClaimsPage::checkRequiredInputs()
{
    Ui::ClaimsPage *ui = m_ui.get();
    for (QLineEdit *box : {ui->Edit172, ui->Edit173, ui->Edit174, ui->Edit175, ui->Edit176}) {
        if (!box->text().isEmpty())
            continue;
        if (box == ui->Edit175) // hidden: nothing would show what is missing
            Messages::tell(QStringLiteral("کدبرنامه بيمه انتخاب شده خالي است؛ آن را در صفحه بيمه ها ثبت کنيد."),
                           Messages::Icon::Warning);
        else
            box->setFocus();
        return false;
    }
    for (QComboBox *box : std::as_const(m_periodBoxes)) {
        if (box->currentText().isEmpty()) {
            box->setFocus();
            return false;
        }
    }
    return true;
}

insurers::ClaimSelection ClaimsPage::selection() const
{
    insurers::ClaimSelection s;
    s.from = m_ui->MaskEdit43->text();
    s.to = m_ui->MaskEdit44->text();
    s.plan = m_ui->Edit172->text();
    s.armedForces = m_ui->CheckBox34->isChecked();
    s.byRegistration = m_ui->RadioButton12->isChecked();
    s.mark = m_ui->Edit323->text();
    return s;
}

bool ClaimsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->DBGrid7) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (tarvan::windows::isEnter(key)) {
                closePlanGrid(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut
                   && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
                   && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            // The list is left for another control: the period comes next.
            QMetaObject::invokeMethod(this, [this] { closePlanGrid(true); }, Qt::QueuedConnection);
        }
        return QFrame::eventFilter(watched, event);
    }
    auto *box = qobject_cast<QComboBox *>(watched);
    if (!box && watched->parent())
        box = qobject_cast<QComboBox *>(watched->parent());
    if (!box || !m_periodBoxes.contains(box))
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        setBoxColour(box, FocusColour);
        break;
    case QEvent::FocusOut:
        setBoxColour(box, LeftColour);
        periodBoxLeft(box);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        if (box->currentText().isEmpty())
            return true;
        if (box == m_ui->ComboBox13) {
            m_ui->MaskEdit44->setText(m_ui->ComboBox15->currentText() + m_ui->ComboBox14->currentText() + box->currentText());
            m_ui->Button38->setFocus();
        } else {
            m_periodBoxes.at(m_periodBoxes.indexOf(box) + 1)->setFocus();
        }
        return true;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
