// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/claims/coverage_exceptions_page.h"
#include "platform/common_texts.h"

#include "db/database.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_window.h"
#include "insurers/access_codes.h"
#include "insurers/plan_names.h"
#include "insurers/windows/duplicate_coverage_dialog.h"
#include "insurers/windows/page_style.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "ui_coverage_exceptions_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStringListModel>

namespace tarvan::insurers {

namespace {

// Search boxes keep this colour once the focus has left them.
const QColor SearchLeftColour(228, 241, 224);
// Out-of-coverage rows of the review list.
const QColor OutOfCoverageColour(170, 0, 0);
const QString &ConfirmDelete = common_texts::DeleteQuestion;

// Draws the out-of-coverage rows of the review list in dark red.
class KindColours : public QIdentityProxyModel
{
public:
    KindColours(CoverageExceptionList *list, QObject *parent) : QIdentityProxyModel(parent), m_list(list)
    {
        setSourceModel(list);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::ForegroundRole && m_list->outOfCoverage(index.row()))
            return OutOfCoverageColour;
        return QIdentityProxyModel::data(index, role);
    }

private:
    CoverageExceptionList *m_list;
};

using tarvan::windows::isEnter;

void selectFirstRow(QTableView *grid)
{
    if (grid->model() && grid->model()->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(0, 0));
}

} // namespace

CoverageExceptionsPage::CoverageExceptionsPage(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::CoverageExceptionsPage>())
{
    m_ui->setupUi(this);
    Ui::CoverageExceptionsPage *ui = m_ui.get();

    m_items = new CoverageItemList(this);
    ui->DBGrid14->setModel(m_items);
    m_list = new CoverageExceptionList(this);
    ui->DBGrid20->setModel(new KindColours(m_list, this));
    m_plans = new QStringListModel(this);
    for (QTableView *grid : {ui->DBGrid14, ui->DBGrid20, ui->DBGrid19, ui->DBGrid21})
        grid->verticalHeader()->hide();
    for (QTableView *picker : {ui->DBGrid19, ui->DBGrid21}) {
        picker->setModel(m_plans);
        picker->horizontalHeader()->hide();
        picker->horizontalHeader()->setStretchLastSection(true);
        picker->installEventFilter(this);
        connect(picker, &QAbstractItemView::doubleClicked, this, [this, picker] { closePicker(picker); });
    }
    connect(ui->DBGrid19->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { m_ui->Edit232->setText(i.data().toString()); });
    connect(ui->DBGrid21->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { m_ui->Edit233->setText(i.data().toString()); });
    connect(ui->DBGrid20->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrentTerms(); });

    // The conditions are a fixed list: only a choice from it stays.
    for (QComboBox *box : {ui->ComboBox16, ui->DBComboBox5}) {
        box->setEditable(false);
        box->addItems(plan_names::CommitmentConditions);
        box->setCurrentIndex(-1);
    }

    // The search boxes: any change searches again; Enter walks them, Esc goes to the list.
    const QList<QLineEdit *> order{ui->Edit225, ui->Edit226, ui->Edit227, ui->Edit228,
                                   ui->Edit229, ui->Edit224, ui->Edit231};
    for (int i = 0; i < order.size(); ++i) {
        order[i]->setProperty("enterNext", QVariant::fromValue<QObject *>(order[(i + 1) % order.size()]));
        order[i]->installEventFilter(this);
        colourByFocus(order[i], SearchLeftColour);
        connect(order[i], &QLineEdit::textChanged, this, [this] { searchItems(); });
    }
    connect(ui->Edit262, &QLineEdit::textChanged, this, [this](const QString &code) {
        tellingErrors([&] { m_items->showGenericCode(code); });
        selectFirstRow(m_ui->DBGrid14);
    });

    for (QWidget *box : {static_cast<QWidget *>(ui->DBEdit72), static_cast<QWidget *>(ui->DBComboBox5),
                         static_cast<QWidget *>(ui->DBEdit282), static_cast<QWidget *>(ui->Edit384)})
        box->installEventFilter(this);
    connect(ui->Edit384, &QLineEdit::textChanged, ui->Button158, &QWidget::hide);

    const auto nav = [this](QToolButton *b, int step) {
        connect(b, &QToolButton::clicked, this, [this, step] {
            QTableView *grid = m_ui->DBGrid14;
            const int rows = m_items->rowCount();
            if (rows == 0)
                return;
            if (step == 2)
                m_items->readAll();
            int row = grid->currentIndex().row();
            row = step == -2 ? 0 : step == 2 ? m_items->rowCount() - 1 : qBound(0, row + step, rows - 1);
            grid->setCurrentIndex(m_items->index(row, 0));
        });
    };
    nav(ui->Nav14First, -2);
    nav(ui->Nav14Prior, -1);
    nav(ui->Nav14Next, 1);
    nav(ui->Nav14Last, 2);

    const std::pair<QPushButton *, void (CoverageExceptionsPage::*)()> buttons[] = {
        {ui->Button62, &CoverageExceptionsPage::Button62Click}, {ui->Button59, &CoverageExceptionsPage::Button59Click},
        {ui->Button63, &CoverageExceptionsPage::Button63Click}, {ui->Button57, &CoverageExceptionsPage::Button57Click},
        {ui->Button74, &CoverageExceptionsPage::Button74Click}, {ui->Button60, &CoverageExceptionsPage::Button60Click},
        {ui->Button65, &CoverageExceptionsPage::Button65Click}, {ui->Button67, &CoverageExceptionsPage::Button67Click},
        {ui->Button75, &CoverageExceptionsPage::Button75Click}, {ui->Button76, &CoverageExceptionsPage::Button76Click},
        {ui->Button85, &CoverageExceptionsPage::Button85Click}, {ui->Button68, &CoverageExceptionsPage::Button68Click},
        {ui->Button66, &CoverageExceptionsPage::Button66Click}, {ui->Button158, &CoverageExceptionsPage::Button158Click},
    };
    for (const auto &[button, handler] : buttons) {
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, handler);
    }
    connect(ui->CheckBox25, &QCheckBox::toggled, ui->Panel64, &QWidget::setVisible);
    connect(ui->CheckBox31, &QCheckBox::toggled, ui->Panel64, &QWidget::setVisible);
}

CoverageExceptionsPage::~CoverageExceptionsPage() = default;

QWidget *CoverageExceptionsPage::registrationPage() const
{
    return m_ui->Panel47;
}

QWidget *CoverageExceptionsPage::reviewPage() const
{
    return m_ui->Panel48;
}

// --- the page and its two sub-pages ---------------------------------------------------------

void CoverageExceptionsPage::open()
{
    showSubPage(nullptr);
    show();
    m_ui->Button62->setFocus(Qt::OtherFocusReason);
}

// A sub-page lies over the page's own buttons while it is shown.
void CoverageExceptionsPage::showSubPage(QWidget *page)
{
    m_ui->PageFront->setVisible(page == nullptr);
    m_ui->Panel47->setVisible(page == m_ui->Panel47);
    m_ui->Panel48->setVisible(page == m_ui->Panel48);
    if (page == nullptr)
        m_ui->Panel64->hide();
}

void CoverageExceptionsPage::Button63Click()
{
    emit left();
    hide();
}

void CoverageExceptionsPage::Button62Click()
{
    showSubPage(m_ui->Panel47);
    m_ui->Edit230->setText(ItemInUse);
    closePicker(m_ui->DBGrid19);
    m_ui->Edit232->clear();
    tellingErrors([this] { m_items->showInUse(); });
    selectFirstRow(m_ui->DBGrid14);
    m_ui->Panel64->setVisible(m_ui->CheckBox25->isChecked());
    m_ui->Edit225->setFocus(Qt::OtherFocusReason);
}

void CoverageExceptionsPage::Button60Click()
{
    showSubPage(nullptr);
    m_ui->Button63->setFocus(Qt::OtherFocusReason);
}

void CoverageExceptionsPage::Button59Click()
{
    showSubPage(m_ui->Panel48);
    closePicker(m_ui->DBGrid21);
    m_ui->Edit233->clear();
    m_list->clear();
    showCurrentTerms();
    m_ui->Panel64->setVisible(m_ui->CheckBox31->isChecked());
    m_ui->Button67->setFocus(Qt::OtherFocusReason);
}

void CoverageExceptionsPage::Button66Click()
{
    showSubPage(nullptr);
    m_ui->Button63->setFocus(Qt::OtherFocusReason);
}

// --- the insurer pickers --------------------------------------------------------------------

void CoverageExceptionsPage::Button65Click()
{
    openPicker(m_ui->DBGrid19, m_ui->Edit232);
}

void CoverageExceptionsPage::Button67Click()
{
    openPicker(m_ui->DBGrid21, m_ui->Edit233);
}

void CoverageExceptionsPage::openPicker(QTableView *picker, QLineEdit *shownIn)
{
    QStringList plans;
    if (!tellingErrors([&] { plans = pickablePlans(); }))
        return;
    m_plans->setStringList(plans);
    shownIn->clear();
    picker->show();
    selectFirstRow(picker);
    picker->setFocus(Qt::OtherFocusReason);
}

void CoverageExceptionsPage::closePicker(QTableView *picker)
{
    if (picker->isHidden())
        return;
    // Hiding the focused picker lets the view move its current row; the choice stands.
    const QPersistentModelIndex chosen = picker->currentIndex();
    {
        const QSignalBlocker quiet(picker->selectionModel());
        picker->hide();
    }
    if (chosen.isValid())
        picker->setCurrentIndex(chosen);
    if (picker == m_ui->DBGrid19) {
        m_ui->Edit225->setFocus(Qt::OtherFocusReason);
    } else if (!m_ui->Edit233->text().isEmpty()) {
        loadList(ExceptionFilter::All);
        m_ui->DBGrid20->setFocus(Qt::OtherFocusReason);
    }
}

// --- item search and registration -----------------------------------------------------------

void CoverageExceptionsPage::searchItems()
{
    ItemFilter f;
    f.code = m_ui->Edit224->text();
    f.tradeName = m_ui->Edit225->text();
    f.form = m_ui->Edit226->text();
    f.dose = m_ui->Edit227->text();
    f.genericName = m_ui->Edit228->text();
    f.persianName = m_ui->Edit229->text();
    f.optionalCode = m_ui->Edit231->text();
    f.availability = m_ui->Edit230->text();
    tellingErrors([&] { m_items->showFiltered(f); });
    selectFirstRow(m_ui->DBGrid14);
}

bool CoverageExceptionsPage::groupPanelShown() const
{
    return !m_ui->Panel64->isHidden();
}

QStringList CoverageExceptionsPage::tickedPlans() const
{
    QStringList plans;
    const QCheckBox *boxes[] = {m_ui->CheckBox26, m_ui->CheckBox27, m_ui->CheckBox28, m_ui->CheckBox29, m_ui->CheckBox30};
    for (int i = 0; i < 5; ++i)
        if (boxes[i]->isChecked())
            plans << plan_names::CoverageGroup.at(i);
    return plans;
}

void CoverageExceptionsPage::Button57Click()
{
    registerItem(ExceptionKind::OutOfCoverage);
}

void CoverageExceptionsPage::Button74Click()
{
    registerItem(ExceptionKind::Commitment);
}

void CoverageExceptionsPage::registerItem(ExceptionKind kind)
{
    const qint64 item = m_items->itemAt(m_ui->DBGrid14->currentIndex().row());
    if (item == 0)
        return;
    const bool commitment = kind == ExceptionKind::Commitment;
    CommitmentTerms terms;
    if (commitment) {
        const TermsCheck check = checkTerms(m_ui->Edit259->text(), m_ui->ComboBox16->currentText(), QString());
        if (!check.terms) {
            Messages::tell(check.message, Messages::Icon::Warning);
            return;
        }
        terms = *check.terms;
    }
    const QString insurer = m_ui->Edit232->text();
    if (!groupPanelShown() && !insurer.isEmpty()) {
        bool added = false;
        if (!tellingErrors([&] { added = registerException(item, insurer, kind, terms); }))
            return;
        if (!added) {
            Form81()->showFor(window());
            return;
        }
    } else {
        const QStringList plans = tickedPlans();
        if (plans.isEmpty())
            return;
        if (!tellingErrors([&] { registerForPlans(item, plans, kind, terms); }))
            return;
        m_ui->Edit232->setText(plans.last());
    }
    blankSearch(commitment);
    tellingErrors([this] { m_items->showAll(); });
    selectFirstRow(m_ui->DBGrid14);
}

void CoverageExceptionsPage::blankSearch(bool withTerms)
{
    for (QLineEdit *box : {m_ui->Edit224, m_ui->Edit225, m_ui->Edit226, m_ui->Edit227, m_ui->Edit228, m_ui->Edit229,
                           m_ui->Edit231}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    if (withTerms) {
        m_ui->Edit259->clear();
        m_ui->ComboBox16->setCurrentIndex(-1);
    }
}

// --- the review list ------------------------------------------------------------------------

void CoverageExceptionsPage::loadList(ExceptionFilter filter, bool byItemCode, qint64 keepKey)
{
    const QString insurer = m_ui->Edit233->text();
    tellingErrors([&] { m_list->show(insurer, filter, byItemCode); });
    QTableView *grid = m_ui->DBGrid20;
    for (int c = CoverageExceptionList::shownColumns(); c < m_list->columnCount(); ++c)
        grid->setColumnHidden(c, true);
    int row = 0;
    for (int r = 0; keepKey != 0 && r < m_list->rowCount(); ++r)
        if (m_list->rowAt(r)->key == keepKey)
            row = r;
    if (m_list->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(row, 0));
    showCurrentTerms();
}

void CoverageExceptionsPage::Button75Click()
{
    if (!m_ui->Edit233->text().isEmpty())
        loadList(ExceptionFilter::OutOfCoverage);
}

void CoverageExceptionsPage::Button76Click()
{
    if (!m_ui->Edit233->text().isEmpty())
        loadList(ExceptionFilter::Commitments);
}

void CoverageExceptionsPage::Button85Click()
{
    if (!m_ui->Edit233->text().isEmpty() && m_list->rowCount() > 0)
        loadList(m_list->filter(), true);
}

bool CoverageExceptionsPage::oneInsurer() const
{
    return !groupPanelShown() && !m_ui->Edit233->text().isEmpty() && m_list->rowCount() > 0;
}

void CoverageExceptionsPage::showCurrentTerms()
{
    const std::optional<ExceptionRow> row = m_list->rowAt(m_ui->DBGrid20->currentIndex().row());
    m_ui->DBEdit72->setText(row ? row->price : QString());
    m_ui->DBEdit282->setText(row ? row->share : QString());
    QComboBox *condition = m_ui->DBComboBox5;
    if (!m_extraCondition.isEmpty()) {
        condition->removeItem(condition->findText(m_extraCondition));
        m_extraCondition.clear();
    }
    const QString text = row ? row->condition : QString();
    if (!text.isEmpty() && condition->findText(text) < 0) {
        condition->addItem(text);
        m_extraCondition = text;
    }
    condition->setCurrentIndex(condition->findText(text));
}

void CoverageExceptionsPage::termsBoxEntered()
{
    m_termsOpen = !m_ui->Edit233->text().isEmpty() && m_list->rowCount() > 0;
    for (QLineEdit *box : {m_ui->DBEdit72, m_ui->DBEdit282})
        box->setReadOnly(!m_termsOpen);
}

void CoverageExceptionsPage::saveTerms()
{
    if (!m_termsOpen || m_saving)
        return;
    m_termsOpen = false;
    const QScopedValueRollback<bool> busy(m_saving, true);
    const std::optional<ExceptionRow> row = m_list->rowAt(m_ui->DBGrid20->currentIndex().row());
    if (!row)
        return;
    const TermsCheck check =
        checkTerms(m_ui->DBEdit72->text(), m_ui->DBComboBox5->currentText(), m_ui->DBEdit282->text());
    if (!check.terms) {
        Messages::tell(check.message, Messages::Icon::Warning);
        showCurrentTerms();
        return;
    }
    if (oneInsurer()) {
        if (tellingErrors([&] { updateException(row->key, *check.terms); }))
            loadList(m_list->filter(), false, row->key);
        return;
    }
    const QStringList plans = tickedPlans();
    if (plans.isEmpty())
        return;
    if (!tellingErrors([&] { updateForPlans(row->item, plans, *check.terms); }))
        return;
    // The list then shows the item's row of the last insurer of the group.
    m_ui->Edit233->setText(plans.last());
    tellingErrors([&] { m_list->showItem(plans.last(), row->item); });
    selectFirstRow(m_ui->DBGrid20);
    showCurrentTerms();
}

void CoverageExceptionsPage::Button68Click()
{
    const std::optional<ExceptionRow> row = m_list->rowAt(m_ui->DBGrid20->currentIndex().row());
    if (!row)
        return;
    if (oneInsurer()) {
        const int at = m_ui->DBGrid20->currentIndex().row();
        if (!tellingErrors([&] { deleteException(row->key); }))
            return;
        loadList(m_list->filter());
        if (m_list->rowCount() > 0)
            m_ui->DBGrid20->setCurrentIndex(
                m_ui->DBGrid20->model()->index(qMin(at, m_list->rowCount() - 1), 0));
        return;
    }
    const QStringList plans = tickedPlans();
    if (plans.isEmpty())
        return;
    if (!tellingErrors([&] { deleteForPlans(row->item, plans); }))
        return;
    m_ui->Edit233->setText(plans.last());
    tellingErrors([&] { m_list->showItem(plans.last(), row->item); });
    selectFirstRow(m_ui->DBGrid20);
    showCurrentTerms();
}

// Enter moves to the typed item; the maintenance code then offers the whole-list delete.
void CoverageExceptionsPage::edit384Enter()
{
    const QString typed = m_ui->Edit384->text();
    const int row = m_list->findItem(typed);
    if (row >= 0)
        m_ui->DBGrid20->setCurrentIndex(m_ui->DBGrid20->model()->index(row, 0));
    // A text that found an item was a search, not a guess of the code: it is not checked, so
    // that searches do not make the code's wait after wrong guesses grow.
    bool matches = false;
    if (row < 0)
        tellingErrors([&] { matches = !typed.isEmpty() && planGridCodeMatches(typed); });
    m_ui->Button158->setVisible(matches);
}

void CoverageExceptionsPage::Button158Click()
{
    const QString insurer = m_ui->Edit233->text();
    if (insurer.isEmpty() || !Messages::ask(ConfirmDelete, QStringLiteral(u"بله"), QStringLiteral(u"خير")))
        return;
    if (!tellingErrors([&] { deleteAllOf(insurer); }))
        return;
    loadList(m_list->filter());
    m_ui->Edit384->clear();
}

// --- keys and focus -------------------------------------------------------------------------

bool CoverageExceptionsPage::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    auto *picker = qobject_cast<QTableView *>(watched);
    if (picker && (picker == m_ui->DBGrid19 || picker == m_ui->DBGrid21)) {
        if (type == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
            closePicker(picker);
            return true;
        }
        if (type == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            closePicker(picker);
        return false;
    }
    if (watched == m_ui->DBEdit72 || watched == m_ui->DBComboBox5 || watched == m_ui->DBEdit282) {
        if (type == QEvent::FocusIn)
            termsBoxEntered();
        else if (type == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            saveTerms();
        else if (type == QEvent::KeyPress && watched == m_ui->DBComboBox5 && !m_termsOpen)
            return true; // no row to change: the list stays as shown
        return false;
    }
    if (watched == m_ui->Edit384) {
        if (type == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
            edit384Enter();
            return true;
        }
        return false;
    }
    if (watched == m_ui->Edit229 && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        KeyboardLayout::instance().switchTo(type == QEvent::FocusIn ? KeyboardLayout::Persian : KeyboardLayout::English);
    if (type == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            m_ui->DBGrid14->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (isEnter(key)) {
            if (auto *next = qobject_cast<QWidget *>(watched->property("enterNext").value<QObject *>())) {
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

// --- in the dispensing window ---------------------------------------------------------------

void installCoverageExceptionsPage(TForm29 *window)
{
    tarvan::dispensing::DispensingPages *ui = window->pages();
    CoverageExceptionsPage *page = ui->Panel49;
    BrowserPage *browser = ui->Panel8;
    // The page lies over the browser, which takes the focus back when it is left.
    QObject::connect(browser->ui()->Button50, &QPushButton::clicked, page, [page, browser] {
        page->open();
        browser->hide();
    });
    QObject::connect(page, &CoverageExceptionsPage::left, browser, [browser] {
        browser->show();
        browser->ui()->Button10->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace tarvan::insurers
