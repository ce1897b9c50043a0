// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/plan_editor_page.h"

#include "db/database.h"
#include "db/sale_type_names.h"
#include "db/text_fold.h"
#include "insurers/access_codes.h"
#include "insurers/windows/fee_settings_page.h"
#include "insurers/windows/plan_in_use_dialog.h"
#include "insurers/windows/page_style.h"
#include "platform/keyboard_layout.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "ui_plan_editor_page.h"
#include "shell/windows/entry_keys.h"

#include <utility>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

namespace tarvan::insurers {

namespace {

// The grid's columns, in order, with their titles.
struct GridColumn {
    const char *column;
    QString title;
};
const QList<GridColumn> &gridColumns()
{
    static const QList<GridColumn> columns{
        {"NOF", QStringLiteral("نوع فروش")},
        {"S1", QStringLiteral("سهم بيمه شده")},
        {"S", QStringLiteral("سهم سازمان")},
        {"PRDAHK", QStringLiteral("پرداخت حق فني توسط")},
        {"CODB", QStringLiteral("كدشناسايي داروخانه")},
        {"NUMEB", QStringLiteral("نام فايل گزارش بيمه")},
        {"CODBET", QStringLiteral("کدبيمه طرف قرارداد")},
        {"CODAKH", QStringLiteral("كداختياري")},
        {"MRDP", QStringLiteral("مرزريالي جمع نسخه دندانپزشک")},
        {"MRPMM", QStringLiteral("مرزريالي جمع نسخه پزشک ماما")},
        {"MRPOMO", QStringLiteral("مرزريالي جمع نسخه پزشک عمومي")},
        {"MRPMTK", QStringLiteral("مرز ريالي جمع نسخه پزشک متخصص")},
    };
    return columns;
}

QString valueOf(const PlanRow &r, const QString &column)
{
    const QHash<QString, QString> v{
        {QStringLiteral("NOF"), r.nof},       {QStringLiteral("S1"), r.s1},         {QStringLiteral("S"), r.s},
        {QStringLiteral("PRDAHK"), r.prdahk}, {QStringLiteral("CODB"), r.codb},     {QStringLiteral("NUMEB"), r.numeb},
        {QStringLiteral("CODBET"), r.codbet}, {QStringLiteral("CODAKH"), r.codakh}, {QStringLiteral("MRDP"), r.mrdp},
        {QStringLiteral("MRPMM"), r.mrpmm},   {QStringLiteral("MRPOMO"), r.mrpomo}, {QStringLiteral("MRPMTK"), r.mrpmtk},
    };
    return v.value(column);
}

void setValue(PlanRow &r, const QString &column, const QString &value)
{
    const QHash<QString, QString *> v{
        {QStringLiteral("NOF"), &r.nof},       {QStringLiteral("S1"), &r.s1},         {QStringLiteral("S"), &r.s},
        {QStringLiteral("PRDAHK"), &r.prdahk}, {QStringLiteral("CODB"), &r.codb},     {QStringLiteral("NUMEB"), &r.numeb},
        {QStringLiteral("CODBET"), &r.codbet}, {QStringLiteral("CODAKH"), &r.codakh}, {QStringLiteral("MRDP"), &r.mrdp},
        {QStringLiteral("MRPMM"), &r.mrpmm},   {QStringLiteral("MRPOMO"), &r.mrpomo}, {QStringLiteral("MRPMTK"), &r.mrpmtk},
    };
    if (QString *field = v.value(column))
        *field = value;
}

// What makes a sale type a sale without an insurer: the rules compare the name whole, so the
// page says which names they are.
QString freeSaleNote()
{
    const auto quoted = [](const QString &name) { return QStringLiteral(u"«") + name + QStringLiteral(u"»"); };
    return QStringLiteral(u"نوع فروش بدون بيمه فقط با اين نام ها، حرف به حرف، شناخته مي شود: %1 و %2 فقط نام بيمار مي خواهند؛ %3 و %4 نام بيمار و پزشک. کد 77 در «کد نوع فروش» هم فروش %1 است. هر نام ديگري بيمه است و سريال، صفحه و پزشک مي خواهد. کدبيمه طرف قرارداد اختياري است و اگر نوشته شود بايد عدد باشد؛ کد 1 تا 4 نسخه فروش بدون بيمه را چاپ مي کند.")
        .arg(quoted(saletypes::otc()), quoted(saletypes::cosmeticWithoutPrescription()),
             quoted(saletypes::freePrescription()), quoted(saletypes::cosmeticWithPrescription()));
}

// What opens the buttons that change or delete a saved plan, and whether they are open.
QString lockNote(const QList<QPushButton *> &locked)
{
    QStringList open;
    for (const QPushButton *b : locked)
        if (b->isEnabledTo(b->window())) // a question over the window disables it for a moment
            open << QStringLiteral(u"«") + b->text() + QStringLiteral(u"»");
    if (!open.isEmpty())
        return QStringLiteral(u"باز: %1.").arg(open.join(QStringLiteral(u"، ")));
    return QStringLiteral(u"«ويرايش»، «حذف» و «حق فني» با نوشتن کد مديريت در «کدحذف» و زدن Enter باز مي شوند؛ "
                          u"براي ويرايش، نوع فروش را در جدول انتخاب کنيد.");
}

// The insured share and the total are worked out, not typed: they look apart from the boxes
// that take typing, and Enter passes them by.
void computedLook(QLineEdit *box)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    box->setPalette(p);
}

// Digits only, at most `count` of them.
void digitsOnly(QLineEdit *box, int count)
{
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(count)), box));
}

} // namespace

PlanEditorPage::PlanEditorPage(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::PlanEditorPage>())
{
    m_ui->setupUi(this);
    m_model = new QStandardItemModel(this);
    m_ui->DBGrid5->setModel(m_model);
    m_ui->DBGrid5->installEventFilter(this);
    m_ui->DBGrid5->verticalHeader()->hide();

    digitsOnly(m_ui->MaskEdit4, 3);
    for (QLineEdit *cap : {m_ui->MaskEdit14, m_ui->MaskEdit15, m_ui->MaskEdit16, m_ui->MaskEdit17})
        digitsOnly(cap, 7);
    digitsOnly(m_ui->DBEdit264, 3);
    for (QLineEdit *cap : {m_ui->DBEdit256, m_ui->DBEdit257, m_ui->DBEdit258, m_ui->DBEdit259})
        digitsOnly(cap, 7);
    m_ui->ComboBox1->setCurrentIndex(-1);
    m_ui->FreeSaleNote->setText(freeSaleNote());
    // The note under the buttons follows whichever of the locked buttons is open.
    for (QPushButton *b : {m_ui->Button51, m_ui->Button28, m_ui->Button25})
        b->installEventFilter(this);
    m_ui->LockNote->setText(lockNote({m_ui->Button51, m_ui->Button28, m_ui->Button25}));

    // Enter walks the registration boxes and ends on "ثبت".
    const QList<QWidget *> order{m_ui->Edit50,    m_ui->MaskEdit4,  m_ui->Edit239,    m_ui->Edit52,
                                 m_ui->Edit184,   m_ui->ComboBox1,  m_ui->MaskEdit14, m_ui->MaskEdit15,
                                 m_ui->MaskEdit16, m_ui->MaskEdit17, m_ui->Button24};
    for (int i = 0; i + 1 < order.size(); ++i) {
        order[i]->setProperty("enterNext", QVariant::fromValue<QObject *>(order[i + 1]));
        order[i]->installEventFilter(this);
    }
    for (QWidget *box : findChildren<QLineEdit *>()) {
        colourByFocus(box);
        box->installEventFilter(this);
    }
    for (QWidget *box : findChildren<QComboBox *>()) {
        colourByFocus(box);
        box->installEventFilter(this);
    }
    for (QLineEdit *box : {m_ui->Edit49, m_ui->Edit51})
        computedLook(box);
    // The insured share follows the organisation's as it is typed, so the person sees it
    // filled before Enter moves on to the pharmacy's code.
    connect(m_ui->MaskEdit4, &QLineEdit::textEdited, this, [this](const QString &s) {
        const std::optional<int> insured = s.isEmpty() ? std::nullopt : insuredShareFor(s);
        m_ui->Edit49->setText(insured ? QString::number(*insured) : QString());
    });
    for (QWidget *w : {static_cast<QWidget *>(m_ui->Edit53), static_cast<QWidget *>(m_ui->Button28),
                       static_cast<QWidget *>(m_ui->DBEdit262), static_cast<QWidget *>(m_ui->DBEdit264)})
        w->installEventFilter(this);
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);

    connect(m_ui->Button24, &QPushButton::clicked, this, &PlanEditorPage::Button24Click);
    connect(m_ui->Button27, &QPushButton::clicked, this, &PlanEditorPage::Button27Click);
    connect(m_ui->Button28, &QPushButton::clicked, this, &PlanEditorPage::Button28Click);
    connect(m_ui->Button25, &QPushButton::clicked, this, &PlanEditorPage::Button25Click);
    connect(m_ui->Button51, &QPushButton::clicked, this, &PlanEditorPage::Button51Click);
    connect(m_ui->Button52, &QPushButton::clicked, this, &PlanEditorPage::Button52Click);
    connect(m_ui->DBEdit264, &QLineEdit::textEdited, this, [this](const QString &s) {
        const std::optional<int> insured = insuredShareFor(s);
        m_ui->DBEdit265->setText(insured ? QString::number(*insured) : QString());
    });
    const auto move = [this](int step) {
        const int rows = m_model->rowCount();
        if (rows == 0)
            return;
        int row = m_ui->DBGrid5->currentIndex().row();
        row = step == -2 ? 0 : step == 2 ? rows - 1 : qBound(0, row + step, rows - 1);
        m_ui->DBGrid5->setCurrentIndex(m_model->index(row, 0));
    };
    connect(m_ui->NavFirst, &QToolButton::clicked, this, [move] { move(-2); });
    connect(m_ui->NavPrior, &QToolButton::clicked, this, [move] { move(-1); });
    connect(m_ui->NavNext, &QToolButton::clicked, this, [move] { move(1); });
    connect(m_ui->NavLast, &QToolButton::clicked, this, [move] { move(2); });
}

PlanEditorPage::~PlanEditorPage() = default;

QWidget *PlanEditorPage::backButton() const
{
    return m_ui->Button27;
}

void PlanEditorPage::setFeePage(FeeSettingsPage *page)
{
    m_feePage = page;
    if (page)
        connect(page, &FeeSettingsPage::closed, this, &PlanEditorPage::feePageClosed);
}

void PlanEditorPage::setDeleteQuestion(DeleteQuestion question)
{
    m_deleteQuestion = std::move(question);
}

void PlanEditorPage::open()
{
    tellingErrors([this] { reload(); });
    show();
    m_ui->DBGrid5->show();
    blankBoxes();
    m_ui->Edit50->setFocus(Qt::OtherFocusReason);
}

void PlanEditorPage::blankBoxes()
{
    for (QLineEdit *box : {m_ui->MaskEdit4, m_ui->MaskEdit14, m_ui->MaskEdit15, m_ui->MaskEdit16, m_ui->MaskEdit17,
                           m_ui->Edit49, m_ui->Edit50, m_ui->Edit239, m_ui->Edit52, m_ui->Edit184})
        box->clear();
    m_ui->ComboBox1->setCurrentIndex(-1);
}

void PlanEditorPage::reload(qint64 keepRow)
{
    const QList<PlanRow> plans = listPlans();
    m_model->clear();
    QStringList titles;
    for (const GridColumn &c : gridColumns())
        titles << c.title;
    m_model->setHorizontalHeaderLabels(titles);
    int current = plans.isEmpty() ? -1 : int(plans.size()) - 1;
    for (int i = 0; i < plans.size(); ++i) {
        const PlanRow &p = plans.at(i);
        QList<QStandardItem *> items;
        for (const GridColumn &c : gridColumns()) {
            auto *item = new QStandardItem(valueOf(p, QLatin1String(c.column)));
            item->setEditable(false);
            items << item;
        }
        items.first()->setData(p.cod, Qt::UserRole);
        m_model->appendRow(items);
        if (p.cod == keepRow)
            current = i;
    }
    if (current >= 0)
        m_ui->DBGrid5->setCurrentIndex(m_model->index(current, 0));
}

std::optional<PlanRow> PlanEditorPage::currentPlan() const
{
    const int row = m_ui->DBGrid5->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    return rowFromGrid(row);
}

PlanRow PlanEditorPage::rowFromGrid(int row) const
{
    PlanRow r;
    r.cod = m_model->item(row, 0)->data(Qt::UserRole).toLongLong();
    for (int c = 0; c < gridColumns().size(); ++c)
        setValue(r, QLatin1String(gridColumns().at(c).column), m_model->item(row, c)->text());
    return r;
}

void PlanEditorPage::MaskEdit4Exit()
{
    const QString s = m_ui->MaskEdit4->text();
    if (s.isEmpty())
        return;
    if (const std::optional<int> insured = insuredShareFor(s)) {
        m_ui->Edit49->setText(QString::number(*insured));
    } else {
        m_ui->MaskEdit4->clear();
        m_ui->Edit49->clear();
    }
}

void PlanEditorPage::Button24Click()
{
    NewPlan p;
    p.nof = foldInput(m_ui->Edit50->text());
    p.s = m_ui->MaskEdit4->text();
    p.s1 = m_ui->Edit49->text();
    p.codb = foldInput(m_ui->Edit239->text());
    p.numeb = foldInput(m_ui->Edit52->text());
    p.prdahk = m_ui->ComboBox1->currentText();
    p.codbet = foldInput(m_ui->Edit184->text());
    p.mrdp = m_ui->MaskEdit14->text();
    p.mrpmm = m_ui->MaskEdit15->text();
    p.mrpomo = m_ui->MaskEdit16->text();
    p.mrpmtk = m_ui->MaskEdit17->text();
    RegisterResult result;
    if (!tellingErrors([&] { result = registerPlan(p); }))
        return;
    switch (result.outcome) {
    case RegisterResult::Outcome::MissingInput: {
        // The cursor goes to the box that stops the registration, and the message, which
        // gives the keyboard back where it found it, names the box.
        const std::pair<PlanField, QWidget *> boxes[] = {
            {PlanField::Name, m_ui->Edit50},          {PlanField::Share, m_ui->MaskEdit4},
            {PlanField::IdentificationCode, m_ui->Edit239}, {PlanField::ClaimFileName, m_ui->Edit52},
            {PlanField::FeePayer, m_ui->ComboBox1}};
        for (const auto &[field, box] : boxes)
            if (field == result.missing)
                box->setFocus(Qt::OtherFocusReason);
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    }
    case RegisterResult::Outcome::Refused:
        Messages::tell(result.message, Messages::Icon::Warning);
        return;
    case RegisterResult::Outcome::Registered:
        break;
    }
    tellingErrors([this] { reload(); });
    blankBoxes();
    // The cursor is in the name box before the message, which gives the keyboard back there.
    m_ui->Edit50->setFocus(Qt::OtherFocusReason);
    Messages::tell(planRegisteredMessage(p.nof, result.codakh), Messages::Icon::Information);
}

void PlanEditorPage::Button27Click()
{
    hide();
    m_ui->DBGrid5->hide();
    blankBoxes();
    m_model->removeRows(0, m_model->rowCount());
    emit closed();
}

void PlanEditorPage::Button28Click()
{
    const std::optional<PlanRow> plan = currentPlan();
    if (!plan)
        return;
    bool covered = false;
    if (!tellingErrors([&] { covered = planHasCoverageRows(plan->nof); }))
        return;
    if (covered) {
        Form82()->showFor(window());
        return;
    }
    if (m_deleteQuestion)
        m_deleteQuestion(this, QString::number(plan->cod), {m_ui->Button28, m_ui->Button25}, m_ui->Button27);
}

void PlanEditorPage::planDeleted()
{
    tellingErrors([this] { reload(); });
}

void PlanEditorPage::Button25Click()
{
    if (m_feePage)
        m_feePage->open();
}

void PlanEditorPage::feePageClosed()
{
    m_ui->Button28->setEnabled(false);
    m_ui->Button25->setEnabled(false);
    m_ui->Button27->setFocus(Qt::OtherFocusReason);
}

void PlanEditorPage::setLocked(bool locked)
{
    m_ui->DBGrid5->setEnabled(locked);
    m_ui->DBNavigator5->setEnabled(locked);
    // While a plan is edited its boxes take the place of the registration's (whose "ثبت" is
    // closed meanwhile) and of the notes, so that the page still fits the screen.
    for (const auto &[box, caption] : {
        std::pair<QWidget *, QWidget *>{m_ui->Edit50, m_ui->Label_Edit50},
        std::pair<QWidget *, QWidget *>{m_ui->MaskEdit4, m_ui->Label_MaskEdit4},
        std::pair<QWidget *, QWidget *>{m_ui->Edit49, m_ui->Label_Edit49},
        std::pair<QWidget *, QWidget *>{m_ui->Edit51, m_ui->Label_Edit51},
        std::pair<QWidget *, QWidget *>{m_ui->Edit239, m_ui->Label_Edit239},
        std::pair<QWidget *, QWidget *>{m_ui->Edit52, m_ui->Label_Edit52},
        std::pair<QWidget *, QWidget *>{m_ui->Edit184, m_ui->Label_Edit184},
        std::pair<QWidget *, QWidget *>{m_ui->ComboBox1, m_ui->Label_ComboBox1},
        std::pair<QWidget *, QWidget *>{m_ui->MaskEdit14, m_ui->Label_MaskEdit14},
        std::pair<QWidget *, QWidget *>{m_ui->MaskEdit15, m_ui->Label_MaskEdit15},
        std::pair<QWidget *, QWidget *>{m_ui->MaskEdit16, m_ui->Label_MaskEdit16},
        std::pair<QWidget *, QWidget *>{m_ui->MaskEdit17, m_ui->Label_MaskEdit17}}) {
        box->setVisible(locked);
        caption->setVisible(locked);
    }
    m_ui->LockNote->setVisible(locked);
    m_ui->FreeSaleNote->setVisible(locked);
    m_ui->EditBoxes->setVisible(!locked);
}

void PlanEditorPage::Button51Click()
{
    const std::optional<PlanRow> plan = currentPlan();
    if (!plan || !planEditable(*plan))
        return;
    m_editRow = plan->cod;
    setLocked(false);
    m_ui->DBEdit262->setText(plan->nof);
    m_ui->DBEdit262->setEnabled(nameEditable(*plan));
    m_ui->DBEdit264->setText(plan->s);
    m_ui->DBEdit265->setText(plan->s1);
    m_ui->DBEdit267->setText(plan->codb);
    m_ui->DBEdit260->setText(plan->numeb);
    m_ui->DBEdit261->setText(plan->codbet);
    m_ui->DBComboBox4->setCurrentIndex(m_ui->DBComboBox4->findText(plan->prdahk));
    m_ui->DBEdit256->setText(plan->mrdp);
    m_ui->DBEdit257->setText(plan->mrpmm);
    m_ui->DBEdit258->setText(plan->mrpomo);
    m_ui->DBEdit259->setText(plan->mrpmtk);
    for (QPushButton *b : {m_ui->Button24, m_ui->Button25, m_ui->Button27, m_ui->Button28, m_ui->Button51})
        b->setEnabled(false);
    m_ui->Button52->setEnabled(true);
}

void PlanEditorPage::Button52Click()
{
    PlanRow edited;
    edited.cod = m_editRow;
    edited.nof = foldInput(m_ui->DBEdit262->text());
    edited.s = m_ui->DBEdit264->text();
    edited.codb = foldInput(m_ui->DBEdit267->text());
    edited.numeb = foldInput(m_ui->DBEdit260->text());
    edited.codbet = foldInput(m_ui->DBEdit261->text());
    edited.prdahk = m_ui->DBComboBox4->currentText();
    edited.mrdp = m_ui->DBEdit256->text();
    edited.mrpmm = m_ui->DBEdit257->text();
    edited.mrpomo = m_ui->DBEdit258->text();
    edited.mrpmtk = m_ui->DBEdit259->text();
    ChangeResult result;
    if (!tellingErrors([&] { result = savePlanEdit(edited); }))
        return;
    if (!result.ok) {
        // The edit stays open so that the value can be put right.
        if (!result.message.isEmpty())
            Messages::tell(result.message, Messages::Icon::Warning);
        return;
    }
    setLocked(true);
    m_ui->Button52->setEnabled(false);
    m_ui->Button51->setEnabled(false);
    m_ui->Button24->setEnabled(true);
    m_ui->Button27->setEnabled(true);
    tellingErrors([this] { reload(m_editRow); });
    m_editRow = 0;
    Messages::tell(planEditSavedMessage(edited.nof), Messages::Icon::Information);
}

void PlanEditorPage::Edit53Enter()
{
    // Checked on Enter only, so that a code is not tried once per typed character.
    const QString typed = m_ui->Edit53->text();
    const bool unlocked = checkManagementAccessCode(typed);
    if (unlocked) {
        for (QPushButton *b : {m_ui->Button28, m_ui->Button25, m_ui->Button51})
            b->setEnabled(true);
    }
    m_ui->Edit53->clear();
    if (m_ui->Button28->isEnabled()) {
        m_ui->Button28->setFocus(Qt::OtherFocusReason);
    } else if (!unlocked && !typed.isEmpty()) {
        Messages::tell(managementAccessCodeSet()
                           ? QStringLiteral(u"کد مديريت پذيرفته نشد: نادرست است، يا زود پس از کدي نادرست زده شد؛ «ويرايش»، «حذف» و «حق فني» بسته ماندند.")
                           : QStringLiteral(u"کد مديريت هنوز ثبت نشده است؛ آن را در پنجره مديريت (F7 صفحه اصلي) ثبت کنيد."),
                       Messages::Icon::Warning);
    }
}

void PlanEditorPage::gridEscape()
{
    if (gridEditing() || !planGridCodeMatches(m_ui->MaskEdit14->text()))
        return;
    const std::optional<PlanRow> plan = currentPlan();
    if (!plan)
        return;
    if (!hasNameMark(plan->nof)) {
        tellingErrors([&] {
            appendNameMark(plan->cod);
            reload(plan->cod);
        });
        return;
    }
    m_gridEditRow = plan->cod;
    const int row = m_ui->DBGrid5->currentIndex().row();
    for (int c = 0; c < m_model->columnCount(); ++c)
        m_model->item(row, c)->setEditable(true);
    m_ui->DBGrid5->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

void PlanEditorPage::gridEnter()
{
    if (!gridEditing())
        return;
    int row = -1;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->item(r, 0)->data(Qt::UserRole).toLongLong() == m_gridEditRow)
            row = r;
    const qint64 cod = m_gridEditRow;
    m_gridEditRow = 0;
    m_ui->DBGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (row >= 0) {
        PlanRow edited = rowFromGrid(row);
        edited.nof = foldInput(edited.nof);
        ChangeResult result;
        if (tellingErrors([&] { result = saveGridEdit(edited); }) && !result.ok)
            Messages::tell(result.message, Messages::Icon::Warning);
    }
    // The row shows what is stored, whether the edit was taken or refused.
    tellingErrors([this, cod] { reload(cod); });
}

bool PlanEditorPage::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::EnabledChange
        && (watched == m_ui->Button51 || watched == m_ui->Button28 || watched == m_ui->Button25)) {
        m_ui->LockNote->setText(lockNote({m_ui->Button51, m_ui->Button28, m_ui->Button25}));
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        // A disabled box takes no click and the focus would stay in the box the person left,
        // which would then take the typing meant for the clicked one.
        if (auto *box = qobject_cast<QWidget *>(watched); box && !box->isEnabled() && isAncestorOf(box))
            setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = tarvan::windows::isEnter(key);
        if (watched == m_ui->DBGrid5) {
            if (key == Qt::Key_Escape) {
                gridEscape();
                return true;
            }
            // An Enter that a cell editor left unhandled reaches the grid too; it only closes
            // the cell. The row is posted by an Enter typed in the grid itself.
            if (enter && gridEditing() && m_ui->DBGrid5->hasFocus()) {
                gridEnter();
                return true;
            }
            return false;
        }
        if (enter && watched == m_ui->Edit53) {
            Edit53Enter();
            return true;
        }
        if (enter) {
            if (auto *next = qobject_cast<QWidget *>(watched->property("enterNext").value<QObject *>())) {
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return false;
    }
    if (type == QEvent::FocusOut) {
        if (watched == m_ui->MaskEdit4)
            MaskEdit4Exit();
        else if (watched == m_ui->Edit53)
            m_ui->Edit53->clear();
        else if (watched == m_ui->Button28)
            m_ui->Button28->setEnabled(false);
        else if (watched == m_ui->Edit50)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        else if (watched == m_ui->DBEdit262)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        return false;
    }
    if (type == QEvent::FocusIn) {
        if (watched == m_ui->Edit50)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        else if (watched == m_ui->DBEdit262)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    }
    return false;
}

} // namespace tarvan::insurers
