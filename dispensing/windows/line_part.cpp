// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/line_part.h"

#include "db/database.h"
#include "db/quantity.h"
#include "db/schema.h"
#include "dispensing/coverage_decision.h"
#include "dispensing/item_record.h"
#include "dispensing/prescription_save.h"
#include "dispensing/prescription_totals.h"
#include "dispensing/windows/coverage_strip.h"
#include "insurers/coverage_rows.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/form33.h"
#include "dispensing/windows/form34.h"
#include "dispensing/windows/form92.h"
#include "dispensing/windows/line_dialogs.h"
#include "dispensing/windows/row_edits_part.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/window_parts.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/options.h"
#include "ui_dispensing_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace tarvan::dispensing {

using namespace coverage_texts;
using db::quoted;
using insurers::readCoverageException;
using insurers::readPlanRow;
using insurers::readPriceListRow;

namespace {

const QString Zero = QStringLiteral("0");
const QString One = QStringLiteral("1");
const QString Insured = QStringLiteral("-");
const QString OnCondition = QStringLiteral(u"به شرط توليد");

// Colours of the quantity box: entered, ready for a quantity, quantity priced.
QColor bgr(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void colour(QWidget *box, int base, std::optional<int> font)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, bgr(base));
    p.setColor(QPalette::Text, font ? bgr(*font) : box->parentWidget()->palette().color(QPalette::WindowText));
    box->setPalette(p);
}

QString textOf(const QVariant &v)
{
    return Quantity::displayTextOf(v);
}


CoverageItem coverageItem(const ItemRecord &item, const QString &condition, const QString &salePrice)
{
    CoverageItem c;
    c.key = item.cod1;
    c.name = item.name1;
    c.genericCode = item.cod5;
    c.condition = condition;
    c.group = item.group;
    c.salePrice = salePrice;
    c.secondPrice = item.sale;
    c.k1 = item.k1;
    c.k2 = item.k2;
    c.k3 = item.k3;
    c.supdru = item.supdru;
    c.mindur = item.mindur;
    c.stodru = item.stodru;
    c.mintot = item.mintot;
    return c;
}

bool sortsBelowZero(const QString &price)
{
    return price.compare(Zero) < 0;
}

const QStringList &noInsuredButtonPlans()
{
    static const QStringList plans = PriceListPlans.mid(4, 6);
    return plans;
}

bool isPlainPromptText(const QString &text)
{
    return text == Insured || text == OnCondition || text == NonInsured;
}

int columnOf(const QAbstractItemModel *model, const char *name)
{
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

} // namespace

LinePart::LinePart(TForm29 *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("LinePart"));
    buildControls();
    Ui::TForm29 *ui = window->ui();

    ui->MaskEdit3->installEventFilter(this);
    ui->DBEdit64->installEventFilter(this);
    ui->Button4->installEventFilter(this);
    m_limitBox = box("Edit218");
    m_insuredButton = window->findChild<QPushButton *>(QStringLiteral("Button31"));
    m_limitBox->installEventFilter(this);
    m_insuredButton->installEventFilter(this);
    connect(ui->MaskEdit3, &QLineEdit::textChanged, this, &LinePart::MaskEdit3Change);
    connect(ui->DBEdit64, &QLineEdit::textChanged, this, [this](const QString &t) { setText("DBEdit51", t); });
    connect(ui->Button4, &QPushButton::clicked, this, &LinePart::Button4Click);
    connect(window->findChild<QPushButton *>(QStringLiteral("Button31")), &QPushButton::clicked, this,
            &LinePart::Button31Click);
    connect(window->findChild<QPushButton *>(QStringLiteral("Button145")), &QPushButton::clicked, this,
            &LinePart::Button145Click);
    connect(window, &TForm29::currentItemChanged, this, &LinePart::itemChanged);

    // The barcode box of the search strip hands a scanned item over once it is current.
    for (QObject *sibling : window->children())
        if (sibling != this && sibling->metaObject()->indexOfSignal("barcodeScanned()") >= 0)
            connect(sibling, SIGNAL(barcodeScanned()), this, SLOT(continueAfterScan()));

    window->setHandler(QStringLiteral("Button73Click"), [this] { Button73Click(); });
    window->setHandler(QStringLiteral("Button97Click"), [this] { Button97Click(); });
    window->setHandler(QStringLiteral("Button35Click"), [this] { Button35Click(); });
}

// ---- controls -------------------------------------------------------------------------

QLineEdit *LinePart::box(const char *name) const
{
    return m_window->findChild<QLineEdit *>(QLatin1String(name));
}

QString LinePart::text(const char *name) const
{
    if (const QLineEdit *e = box(name))
        return e->text();
    if (const auto *l = m_window->findChild<QLabel *>(QLatin1String(name)))
        return l->text();
    return {};
}

void LinePart::setText(const char *name, const QString &value)
{
    if (QLineEdit *e = box(name))
        e->setText(value);
    else if (auto *l = m_window->findChild<QLabel *>(QLatin1String(name)))
        l->setText(value);
}

bool LinePart::shown(const char *name) const
{
    return m_window->isOnScreen(m_window->findChild<QWidget *>(QLatin1String(name)));
}

void LinePart::buildControls()
{
    Ui::TForm29 *ui = m_window->ui();
    auto add = [this](QWidget *panel, const char *name, bool visible, const QString &initial = {}) {
        if (box(name))
            return;
        auto *e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setText(initial);
        if (auto *grid = qobject_cast<QGridLayout *>(panel->layout()))
            grid->addWidget(e, grid->rowCount(), 0);
        e->setVisible(visible);
    };
    // Markers that pass decisions between the steps of one line, and the item's values
    // the steps read; none is shown.
    for (const char *name : {"Edit10", "Edit24", "Edit27", "Edit46", "Edit57", "Edit58", "Edit59", "Edit60",
                             "Edit61", "Edit62", "Edit63", "Edit66", "Edit70", "Edit71", "Edit72", "Edit73",
                             "Edit74", "Edit171", "Edit207", "Edit219", "Edit243", "Edit249", "Edit260",
                             "Edit261", "Edit309", "Edit314", "Edit315", "Edit334", "Edit336", "Edit339",
                             "Edit366", "Edit376", "Edit381", "DBEdit13", "DBEdit50", "DBEdit51",
                             "DBEdit254", "DBEdit266", "DBEdit270", "DBEdit327"})
        add(ui->Panel7, name, false);
    add(ui->Panel7, "Edit371", false, Zero);
    // The item condition is shown in the line strip; the shortcut buttons overwrite it for
    // the line being entered.
    add(ui->Panel3, "DBEdit52", true);
    box("DBEdit52")->setReadOnly(true);
    add(ui->Panel1, "Edit322", true);
    add(ui->Panel1, "Edit56", false, QStringLiteral(u" درخواست کالا    "));
    add(ui->Panel1, "Edit55", false, QStringLiteral(u" سفارش خريد   "));
    for (const char *name : {"Edit56", "Edit55"}) {
        box(name)->setReadOnly(true);
        QPalette p = box(name)->palette();
        p.setColor(QPalette::Text, Qt::red);
        box(name)->setPalette(p);
    }
    add(ui->Panel13, "Edit194", true);

    auto button = [this](QWidget *panel, const char *name, const QString &caption) {
        if (m_window->findChild<QPushButton *>(QLatin1String(name)))
            return;
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QLatin1String(name));
        if (auto *grid = qobject_cast<QGridLayout *>(panel->layout()))
            grid->addWidget(b, 1, grid->columnCount());
    };
    button(ui->Panel3, "Button31", QStringLiteral(u"بيمه"));
    button(ui->Panel1, "Button145", QStringLiteral("!"));

    if (!m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox10"))) {
        auto *check = new QCheckBox(ui->Panel1);
        check->setObjectName(QStringLiteral("CheckBox10"));
        check->setChecked(true);
        if (auto *grid = qobject_cast<QGridLayout *>(ui->Panel1->layout()))
            grid->addWidget(check, 1, grid->columnCount());
    }
    // The similar-drug marker holds one item; nothing is chosen until the similar-drug
    // button chooses it.
    if (ui->ComboBox8->findText(SimilarDrug) < 0)
        ui->ComboBox8->addItem(SimilarDrug);
    ui->ComboBox8->setCurrentIndex(-1);
    connectCoverageStrip(m_window);
}

// ---- the current item ---------------------------------------------------------------

void LinePart::itemChanged(qint64 key)
{
    m_decidedFor = -1;
    ItemRecord item;
    try {
        item = readItemRecord(key);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
    setText("DBEdit1", item.cod1);
    setText("DBEdit2", item.name1);
    setText("DBEdit3", item.form);
    setText("DBEdit4", item.doz);
    setText("DBEdit64", item.sale1);
    setText("DBEdit13", item.name3);
    setText("DBEdit50", item.group);
    setText("DBEdit52", item.condition);
    setText("DBEdit254", item.cod1);
    setText("DBEdit266", item.sale);
    setText("DBEdit270", item.cod5);
    setText("DBEdit327", item.cod6);
    setText("Edit314", item.masraf);
    setText("Edit72", item.k1);
    setText("Edit74", item.k2);
    if (!item.found)
        return;
    try {
        fillCoverageStrip(m_window);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
}

// ---- the quantity box -----------------------------------------------------------------

void LinePart::MaskEdit3Enter()
{
    m_enterRan = true;
    m_amountsFresh = false;
    QLineEdit *quantity = m_window->ui()->MaskEdit3;
    colour(quantity, 16117479, std::nullopt);
    const qint64 key = m_window->currentItem();
    m_decidedFor = key;
    if (key <= 0)
        return;
    CoverageDecision d;
    try {
        const ItemRecord item = readItemRecord(key);
        if (!item.found)
            return;
        CoverageInput in;
        in.item = coverageItem(item, text("DBEdit52"), text("DBEdit64"));
        in.saleType = text("Edit47");
        in.contractCode = text("Edit249");
        in.doctorGroup = text("Edit44");
        in.overrideLetter = text("Edit309");
        in.priceEdited = text("Edit334");
        in.typedPercent = text("Edit322");
        in.priceList = readPriceListRow(item.cod5);
        in.exception = readCoverageException(key, in.saleType);
        in.plan = readPlanRow(in.saleType);
        in.insurerBasisPrice = text("Edit260");
        in.conditionText = text("Edit261");
        in.noPriceFlag = text("Edit336");
        d = decideCoverage(in);
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    setText("Edit70", d.unitPrice);
    setText("Edit66", d.coverageState);
    setText("Edit72", d.k1);
    setText("Edit74", d.k2);
    setText("Edit217", d.k3);
    setText("Edit260", d.insurerBasisPrice);
    setText("Edit261", d.conditionText);
    setText("Edit336", d.noPriceFlag);
    setText("Edit309", d.overrideLetter);
    setText("Edit322", d.typedPercent);
    if (d.typedPercentCopied)
        setText("Edit379", d.typedPercentCopy);
    setText("Edit29", d.organisationPercent);
    setText("Edit30", d.insuredPercent);
    if (d.feePayerWritten)
        setText("Edit63", d.feePayer);
    if (d.showRequestGoods)
        box("Edit56")->show();
    if (d.showPurchaseOrder)
        box("Edit55")->show();
    if (d.quantityReady)
        colour(quantity, 9105396, std::nullopt);
    if (!d.error.isEmpty())
        Messages::tell(d.error, Messages::Icon::Error);
}

void LinePart::MaskEdit3Exit()
{
    // The box is left only after it was entered: the decision stands for the current item.
    if (m_window->currentItem() > 0 && m_decidedFor != m_window->currentItem())
        MaskEdit3Enter();
    const QString genericCode = text("DBEdit270");
    LineAmountsInput in;
    in.quantity = text("MaskEdit3");
    in.saleType = text("Edit47");
    in.coverageState = text("Edit66");
    in.unitPrice = text("Edit70");
    in.salePrice = text("DBEdit64");
    in.secondPrice = text("DBEdit266");
    in.priceBox = text("DBEdit64");
    in.insurerBasisPrice = text("Edit260");
    in.organisationPercent = text("Edit29");
    in.typedPercent = text("Edit322");
    in.priceEdited = text("Edit334");
    in.itemCondition = text("DBEdit52");
    in.genericCode = genericCode;
    in.listPrice = text("Edit348");
    in.listSubsidy = text("Label299");
    in.listPercent = text("Edit379");
    in.socialSubsidy = text("Label303");
    in.socialPercent = text("Edit351");
    in.handOffShown = shown("Panel73");
    in.handOffMarker = text("Edit381");
    in.similarShown = shown("ComboBox8");
    in.similarChoice = m_window->ui()->ComboBox8->currentText();
    try {
        if (in.handOffShown) {
            in.handOff = handOffRow(genericCode);
            if (in.handOff) {
                const QString op = text("Edit8");
                QSqlQuery h = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %6 = ? ORDER BY %7")
                                           .arg(quoted(QStringLiteral("a9")), quoted(QStringLiteral("CONTOROL2")),
                                                quoted(QStringLiteral("CONTOROL1")), quoted(QStringLiteral("CINTERNET")),
                                                quoted(QStringLiteral("COD5")), quoted(QStringLiteral("OPRATO")),
                                                quoted(QStringLiteral("PRIMAR"))),
                                       {in.handOff->adres3, op});
                if (h.next())
                    in.healthFigures = HealthInsurerFigures{textOf(h.value(0)), textOf(h.value(1)), textOf(h.value(2))};
                QSqlQuery s = db::exec(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? AND %6 = ? ORDER BY %7")
                                           .arg(quoted(QStringLiteral("DRTOTA")), quoted(QStringLiteral("SAHMBE")),
                                                quoted(QStringLiteral("SALTOT")), quoted(QStringLiteral("taminc2")),
                                                quoted(QStringLiteral("COD5")), quoted(QStringLiteral("OPRATO")),
                                                quoted(QStringLiteral("PRIMAR"))),
                                       {in.handOff->adres3, op});
                if (s.next())
                    in.socialFigures = SocialInsurerFigures{textOf(s.value(0)), textOf(s.value(1)), textOf(s.value(2))};
            }
        }
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }

    const LineAmounts a = computeLineAmounts(in);
    m_amounts = a;
    m_amountsFresh = true;
    if (!a.hasQuantity) {
        setText("Edit366", a.nonInsured ? One : Zero);
        return;
    }
    if (!a.error.isEmpty()) {
        Messages::tell(a.error, Messages::Icon::Error);
        return;
    }
    setText("Edit19", QString::number(a.lineTotal));
    setText("Edit70", QString::number(a.unitPrice));
    setText("Edit27", QString::number(a.insurerBasisTotal));
    setText("Edit26", QString::number(a.priceDifference));
    setText("Edit46", QString::number(a.organisationShare));
    setText("Edit57", QString::number(a.insuredShare));
    setText("Edit10", QString::number(a.similarAmount));
    setText("Edit366", a.nonInsured ? One : Zero);
    setText("Edit260", a.insurerBasisPrice);
    setText("Edit334", a.priceEdited);
    setText("Edit322", a.typedPercent);
    setText("Edit379", a.listPercent);
    setText("Label299", a.listSubsidy);
    setText("Label303", a.socialSubsidy);
    if (a.similarChoice.isEmpty())
        m_window->ui()->ComboBox8->setCurrentIndex(-1);
    if (a.registerEnabled)
        m_window->ui()->Button4->setEnabled(true);
    colour(m_window->ui()->MaskEdit3, 9671424, 15399391);
}

std::optional<HandOffRow> LinePart::handOffRow(const QString &genericCode) const
{
    // The handed-over row of this item: the insurer's figures belong to its generic code.
    QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7 WHERE %8 = ? AND %1 = ? ORDER BY %9")
                               .arg(quoted(QStringLiteral("ADRES3")), quoted(QStringLiteral("ADRES4")),
                                    quoted(QStringLiteral("ADRES5")), quoted(QStringLiteral("ADRES7")),
                                    quoted(QStringLiteral("ADRES8")), quoted(QStringLiteral("ADRES10")),
                                    quoted(QStringLiteral("PADRES")), quoted(QStringLiteral("ADRES6")),
                                    quoted(QStringLiteral("ADRES"))),
                           {text("Edit8"), genericCode});
    if (!q.next())
        return std::nullopt;
    return HandOffRow{textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)),
                      textOf(q.value(3)), textOf(q.value(4)), textOf(q.value(5))};
}

void LinePart::MaskEdit3Change()
{
    m_amountsFresh = false;
    QLineEdit *quantity = m_window->ui()->MaskEdit3;
    const QString t = quantity->text();
    if (t.isEmpty())
        return;
    // A malformed quantity is dropped without a message.
    if (t.size() >= 8 || t.left(7).count(QLatin1Char('.')) >= 2) {
        quantity->clear();
        return;
    }
    setText("Edit315", t);
    const QString saleType = text("Edit47");
    if (!CapPlans.contains(saleType) || !text("Edit218").isEmpty())
        return;
    const ItemRecord item = [this] {
        try {
            return readItemRecord(m_window->currentItem());
        } catch (const db::DbError &) {
            return ItemRecord{};
        }
    }();
    if (ArmedForcesPlans.contains(saleType))
        setText("Edit314", item.sto3);
    CapCheckInput in;
    in.saleType = saleType;
    in.insuredLimit = text("Edit218");
    in.quantity = t;
    in.masraf = ArmedForcesPlans.contains(saleType) ? item.sto3 : text("Edit314");
    in.sto3 = item.sto3;
    in.handOffShown = shown("Panel73");
    in.rowEditShown = shown("Panel61");
    if (const auto exceeded = checkPrescribingCap(in))
        showCapWindow(t, exceeded->cap.toDisplayString());
}

void LinePart::showCapWindow(const QString &requested, const QString &cap)
{
    Form112()->showCap(
        m_window, text("DBEdit2"), requested, cap, [this] { focusQuantity(); },
        [this] {
            // The units up to the cap are charged to the insurer, the rest as non-insured.
            setText("Edit376", One);
            setText("Edit218", Form112()->Edit2->text());
            FocusWinControl(box("Edit218"));
            if (!m_amountsFresh)
                MaskEdit3Exit();
            const QString quantity = text("MaskEdit3");
            const QString limit = text("Edit218");
            const auto q = readNumber(quantity);
            const auto l = readNumber(limit);
            if (!UninsuredSaleTypes.contains(text("Edit47")) && text("DBEdit52") != NonInsured && q && l && *q > *l
                && !text("DBEdit64").isEmpty() && !text("Edit19").isEmpty() && !text("DBEdit2").isEmpty()) {
                setText("Edit219", (*q - *l).toDisplayString());
                setText("MaskEdit3", limit);
                focusQuantity();
                m_window->ui()->Button4->setEnabled(true);
                focusRegister();
                Button4Click();
            }
            m_window->findChild<QPushButton *>(QStringLiteral("Button31"))->show();
        });
}

void LinePart::quantityEnterKey()
{
    if (text("MaskEdit3").isEmpty())
        return;
    if (m_decidedFor != m_window->currentItem())
        MaskEdit3Enter();
    QuantityEnterInput in;
    in.quantity = text("MaskEdit3");
    in.priceBox = text("DBEdit64");
    in.itemName = text("DBEdit2");
    in.itemCondition = text("DBEdit52");
    in.sixDigitCode = text("DBEdit327");
    in.conditionText = text("Edit261");
    in.noPriceFlag = text("Edit336");
    in.doctorGroup = text("Edit44");
    in.saleType = text("Edit47");
    in.familyName = text("Edit54");
    in.editMode = shown("Button12");
    in.buttonRegistering = text("Edit207");
    in.repeatAllowed = text("Edit217");
    in.insuredLimit = text("Edit218");
    in.freeMarkers[0] = text("Edit254");
    in.freeMarkers[1] = text("Edit255");
    in.freeMarkers[2] = text("Edit256");
    in.autoRegister = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox10"))->isChecked();
    const QuantityEnterResult r = routeQuantityEnter(in);

    if (r.priceBox != in.priceBox)
        setText("DBEdit64", r.priceBox);
    setText("Edit261", r.conditionText);
    setText("Edit336", r.noPriceFlag);
    setText("Edit254", r.freeMarkers[0]);
    setText("Edit255", r.freeMarkers[1]);
    setText("Edit256", r.freeMarkers[2]);

    QPushButton *registerButton = m_window->ui()->Button4;
    switch (r.action) {
    case EnterAction::Nothing:
    case EnterAction::Stay:
        break;
    case EnterAction::AskInsuredOrFree:
        askInsuredOrFree(r.promptText);
        break;
    case EnterAction::ChargeFree:
        Button73Click();
        break;
    case EnterAction::RegisterNow:
        registerButton->setEnabled(true);
        focusRegister();
        Button4Click();
        break;
    case EnterAction::PressInsured:
        FocusWinControl(m_window->findChild<QPushButton *>(QStringLiteral("Button31")));
        Button31Click();
        break;
    case EnterAction::FocusRegister:
        if (Form33()->isVisible())
            break;
        registerButton->setEnabled(true);
        focusRegister();
        if (r.pressRegister && !Form33()->isVisible())
            Button4Click();
        break;
    }
}

void LinePart::focusQuantity()
{
    // Entering the box runs the coverage decision; when the focus cannot move there (the
    // box has it already, or the window is not active) the decision runs all the same.
    m_enterRan = false;
    FocusWinControl(m_window->ui()->MaskEdit3);
    if (!m_enterRan)
        MaskEdit3Enter();
}

void LinePart::focusRegister()
{
    FocusWinControl(m_window->ui()->Button4);
    if (!m_amountsFresh)
        MaskEdit3Exit();
}

void LinePart::markFreeLine()
{
    for (const char *name : {"Edit254", "Edit255", "Edit256"})
        if (text(name).isEmpty()) {
            setText(name, One);
            return;
        }
}

void LinePart::askInsuredOrFree(const QString &condition)
{
    Form33()->ask(
        m_window, condition,
        [this] {
            m_window->ui()->Button4->setEnabled(true);
            focusRegister();
            Button4Click();
        },
        [this] {
            markFreeLine();
            FocusWinControl(m_window->ui()->Button73);
            Button73Click();
            setText("Edit260", QString());
        });
}

// ---- the register button --------------------------------------------------------------

std::optional<LineRequest> LinePart::prepareAddedLine(const AddedLine &line)
{
    const ItemRecord item = readItemRecord(line.itemKey);
    if (!item.found)
        return std::nullopt;
    const QString saleType = text("Edit47");
    // The excess line is the same item as the line before it, with its price box; a
    // follow-up item comes with its own price.
    const QString price = line.excess ? text("DBEdit64") : item.sale1;
    const QString condition = line.excess ? NonInsured : item.condition;

    CoverageInput in;
    in.item = coverageItem(item, condition, price);
    in.saleType = saleType;
    in.contractCode = text("Edit249");
    in.doctorGroup = text("Edit44");
    if (line.excess) {
        in.overrideLetter = text("Edit309");
        in.typedPercent = text("Edit322");
    }
    in.priceList = readPriceListRow(item.cod5);
    in.exception = readCoverageException(line.itemKey, saleType);
    in.plan = readPlanRow(saleType);
    const CoverageDecision d = decideCoverage(in);
    const CoverageStripValues strip = readCoverageStrip(line.itemKey);

    LineAmountsInput a;
    a.quantity = line.quantity.toDisplayString();
    a.saleType = saleType;
    a.coverageState = line.nonInsured ? NonInsured : d.coverageState;
    a.unitPrice = d.unitPrice;
    a.salePrice = price;
    a.secondPrice = item.sale;
    a.priceBox = price;
    a.insurerBasisPrice = d.insurerBasisPrice;
    a.organisationPercent = d.organisationPercent;
    a.typedPercent = d.typedPercent;
    a.itemCondition = condition;
    a.genericCode = item.cod5;
    a.listPrice = strip.healthPrice;
    a.listSubsidy = strip.healthSubsidy;
    a.listPercent = d.typedPercentCopied ? d.typedPercentCopy : strip.healthPercent;
    a.socialSubsidy = strip.socialSubsidy;
    a.socialPercent = strip.socialShare;
    a.handOffShown = shown("Panel73");
    a.handOffMarker = text("Edit381");
    if (a.handOffShown)
        a.handOff = handOffRow(item.cod5);

    LineRequest r;
    r.operatorKey = text("Edit8");
    r.itemKey = line.itemKey;
    r.quantity = a.quantity;
    r.saleType = saleType;
    r.coverageState = a.coverageState;
    r.salePrice = price;
    r.amounts = computeLineAmounts(a);
    r.repeatAllowed = item.k3;
    r.stockWarningOption = Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR1"));
    r.stockKeeping = stockKeepingOn();
    r.handOffShown = a.handOffShown;
    r.handOff = a.handOff;
    r.trackingCode = m_window->ui()->Label289->text();
    return r;
}

void LinePart::Button4Click()
{
    if (m_registering)
        return;
    m_registering = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_registering};

    if (QWidget *strip = m_window->findChild<QWidget *>(QStringLiteral("Panel68")))
        strip->hide();
    if (!m_amountsFresh && !text("MaskEdit3").isEmpty())
        MaskEdit3Exit();
    // While the quantity-edit panel is open the line chosen there is rewritten instead.
    if (shown("Panel61")) {
        if (auto *rows = m_window->part<RowEditsPart>())
            rows->registerIntoOpenedLine();
        return;
    }

    const QString operatorKey = text("Edit8");
    const QString saleType = text("Edit47");
    LineRequest r;
    r.operatorKey = operatorKey;
    r.itemKey = m_window->currentItem();
    r.quantity = text("MaskEdit3");
    r.saleType = saleType;
    r.coverageState = text("Edit66");
    r.salePrice = text("DBEdit64");
    r.amounts = m_amounts;
    // The amounts as the window holds them now.
    if (r.amounts.hasQuantity) {
        auto rials = [this](const char *name, Rials fallback) { return parseRials(text(name)).value_or(fallback); };
        r.amounts.lineTotal = rials("Edit19", r.amounts.lineTotal);
        r.amounts.unitPrice = rials("Edit70", r.amounts.unitPrice);
        r.amounts.insurerBasisTotal = rials("Edit27", r.amounts.insurerBasisTotal);
        r.amounts.priceDifference = rials("Edit26", r.amounts.priceDifference);
        r.amounts.organisationShare = rials("Edit46", r.amounts.organisationShare);
        r.amounts.insuredShare = rials("Edit57", r.amounts.insuredShare);
        r.amounts.similarAmount = rials("Edit10", r.amounts.similarAmount);
        r.amounts.registerEnabled = r.amounts.registerEnabled && !text("Edit19").isEmpty();
    }
    r.insuredLimit = text("Edit218");
    r.excessQuantity = text("Edit219");
    r.repeatAllowed = text("Edit217");
    r.similarDrugButton = text("Edit339") == One;
    r.stockWarningOption = Options::instance().isSet(QStringLiteral("APRIN10"), QStringLiteral("TAR1"));
    r.suppressFollowUp = text("Edit371") == One;
    r.handOffShown = shown("Panel73");
    r.trackingCode = m_window->ui()->Label289->text();
    r.replacesLine = m_replacesLine;

    TotalsRequest totals;
    totals.caller = TotalsCaller::RegisterLine;
    totals.operatorKey = operatorKey;
    totals.saleType = saleType;
    totals.discount = parseRials(text("MaskEdit7")).value_or(0);
    totals.previousFee = parseRials(text("MaskEdit12")).value_or(0);
    totals.otcCapLifted = m_window->ui()->CheckBox13->isChecked();
    totals.roundPayable = Options::instance().isSet(QStringLiteral("AP"), QStringLiteral("NUMEPE"));
    // The pharmacy kind is the fee settings' own; the night flag is the session's.
    totals.nightOrHoliday = Session::instance().nightTariff();

    QList<RegistrationResult> results;
    try {
        r.stockKeeping = stockKeepingOn();
        if (r.handOffShown)
            r.handOff = handOffRow(text("DBEdit270"));
        results = registerWithFollowUps(r, totals, [this](const AddedLine &line) { return prepareAddedLine(line); });
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    setText("Edit339", Zero);
    const RegistrationResult &first = results.first();
    switch (first.outcome) {
    case RegistrationOutcome::StockWarning:
        Form113()->showFor(m_window, first.itemName);
        return;
    case RegistrationOutcome::Duplicate:
        Form34()->showFor(m_window, [this] { afterDuplicate(); });
        return;
    case RegistrationOutcome::InvalidNumber:
        Messages::tell(first.message, Messages::Icon::Error);
        return;
    case RegistrationOutcome::MissingValue:
        // Nothing written: the line numbers are put in order again and the strip is
        // emptied; no follow-up item is registered for a line that was not written.
        try {
            renumberWorkingLines(operatorKey);
        } catch (const db::DbError &e) {
            Messages::tell(e.persianMessage(), Messages::Icon::Error);
        }
        break;
    case RegistrationOutcome::Registered:
        break;
    }
    for (auto it = results.crbegin(); it != results.crend(); ++it)
        if (it->totals) {
            showTotals(*it->totals);
            break;
        }
    for (const RegistrationResult &later : results.mid(1))
        if (later.outcome == RegistrationOutcome::StockWarning || later.outcome == RegistrationOutcome::Duplicate
            || later.outcome == RegistrationOutcome::InvalidNumber) {
            // A follow-up or excess line that was refused is named; the lines before it stand.
            Messages::tell(later.outcome == RegistrationOutcome::InvalidNumber ? later.message
                                                                             : later.message + QLatin1Char('\n') + later.itemName,
                           Messages::Icon::Warning);
            break;
        }

    emptyLineStrip();
    setText("Edit376", Zero);
    setText("Edit243", Zero);
    if (QLineEdit *payable = m_window->ui()->MaskEdit13; !payable->text().isEmpty())
        payable->setText(payableToTens(payable->text()));
    setText("Edit266", previousPlusCurrent(text("Edit263"), text("MaskEdit13")));
    refreshLines();
    m_window->ui()->DBGrid1->resize(m_window->ui()->DBGrid1->width(), 68);
    setText("Edit371", Zero);
    m_window->update();
}

void LinePart::showTotals(const PrescriptionTotals &t)
{
    if (!t.error.isEmpty())
        Messages::tell(t.error, Messages::Icon::Error);
    const auto &x = t.texts;
    const std::pair<const char *, QString> fields[] = {
        {"Edit20", x.highestLineNumber}, {"Edit68", x.goodsSum}, {"MaskEdit6", x.priceDifference},
        {"MaskEdit1", x.organisationShare}, {"MaskEdit2", x.insuredShare}, {"Edit69", x.freePart},
        {"Edit65", x.differencePlusGoods}, {"Edit222", x.feeBase}, {"Edit368", x.feeMode},
        {"MaskEdit12", x.fee}, {"MaskEdit7", x.discount}, {"Edit17", x.grandTotal},
        {"MaskEdit24", x.sharesTotal},
    };
    for (const auto &[name, value] : fields)
        setText(name, value);
    if (x.remainder)
        setText("Edit67", *x.remainder);
    if (x.insuredFeePart)
        setText("Edit285", *x.insuredFeePart);
    if (x.payable)
        setText("MaskEdit13", *x.payable);
    if (x.payableDisplay)
        setText("Edit325", *x.payableDisplay);
    if (t.error.isEmpty())
        m_window->showSaveButtonOfMode();
}

void LinePart::emptyLineStrip()
{
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit194", "Edit307",
                             "Edit310", "Edit19", "Edit26", "Edit58", "Edit59", "Edit60", "Edit61", "Edit62",
                             "Edit46", "Edit57", "Edit29", "Edit30", "Edit27", "Edit10", "Edit171", "Edit217",
                             "Edit218", "Edit219", "Edit309", "Edit322", "MaskEdit3", "Edit24", "Edit73"})
        setText(name, QString());
    m_window->ui()->ComboBox8->setCurrentIndex(-1);
    m_window->ui()->CheckBox19->setChecked(false);
    m_window->ui()->Panel4->setEnabled(true);
    // The item query is closed: no item is current until the next search.
    m_window->setCurrentItem(0);
    setText("Edit72", QString());
    setText("Edit74", QString());
    focusSearchStart();
}

void LinePart::focusSearchStart()
{
    const char *target = "Edit7";
    if (shown("Panel13"))
        target = "Edit194";
    else if (const auto *c5 = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox5")); c5 && c5->isChecked())
        target = "Edit2";
    else if (const auto *c6 = m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox6")); c6 && c6->isChecked())
        target = "Edit6";
    FocusWinControl(m_window->findChild<QWidget *>(QLatin1String(target)));
}

void LinePart::refreshLines()
{
    // The row edits own the lines grid when they are installed.
    if (auto *rows = m_window->part<RowEditsPart>()) {
        rows->reloadLines();
        return;
    }
    QTableView *grid = m_window->ui()->DBGrid2;
    auto *model = qobject_cast<QSqlQueryModel *>(grid->model());
    if (!grid->model()) {
        model = new QSqlQueryModel(m_window);
        model->setObjectName(QStringLiteral("ADOQuery24"));
        grid->setModel(model);
    }
    if (!model)
        return;
    QSqlQuery q(db::Database::connection());
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                  .arg(quoted(QStringLiteral("C")), quoted(QStringLiteral("OPRATO")), quoted(QStringLiteral("RADEF"))));
    q.addBindValue(text("Edit8"));
    if (!q.exec()) {
        Messages::tell(db::DbError(q.lastError().text()).persianMessage(), Messages::Icon::Error);
        return;
    }
    model->setQuery(std::move(q));
    while (model->canFetchMore())
        model->fetchMore();
    if (model->rowCount() > 0)
        grid->setCurrentIndex(model->index(model->rowCount() - 1, 0));
}

void LinePart::afterDuplicate()
{
    for (const char *name : {"Edit194", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit19",
                             "DBEdit64", "MaskEdit3", "Edit26"})
        setText(name, QString());
    m_window->setCurrentItem(0);
    refreshLines();
    focusSearchStart();
}

// ---- shortcuts ------------------------------------------------------------------------

void LinePart::quickRegister(bool similar)
{
    const QString name = text("DBEdit2");
    const QString price = text("DBEdit64");
    if (text("Edit54") != Waste && (name != Insured || shown("Button12")) && needsNoPricePrompt(name, price)) {
        Form92()->showFor(m_window, [this] { focusQuantity(); });
        return;
    }
    const QString quantity = text("MaskEdit3");
    const QString saleType = text("Edit47");
    if (!quantity.isEmpty() && !UninsuredSaleTypes.mid(0, 3).contains(saleType) && text("Edit207") != QLatin1String("A")
        && text("Edit217") != QLatin1String("T") && text("Edit218").isEmpty()) {
        const QString condition = text("Edit261").isEmpty() ? text("DBEdit52") : text("Edit261");
        if (!isPlainPromptText(condition)) {
            askInsuredOrFree(condition);
            return;
        }
    }
    setText("Edit261", QString());
    if (!quantity.isEmpty() && !sortsBelowZero(price) && !Form33()->isVisible()) {
        m_window->ui()->Button4->setEnabled(true);
        focusRegister();
        if (!Form33()->isVisible() && m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox10"))->isChecked()) {
            if (similar)
                setText("Edit339", One);
            Button4Click();
        }
    }
}

void LinePart::Button97Click()
{
    QComboBox *marker = m_window->ui()->ComboBox8;
    FocusWinControl(marker);
    marker->setCurrentIndex(marker->findText(SimilarDrug));
    focusQuantity();
    quickRegister(true);
}

void LinePart::Button31Click()
{
    if (noInsuredButtonPlans().contains(text("Edit47")))
        return;
    chargeAndRegister(QStringLiteral("B"), Insured);
}

void LinePart::Button73Click()
{
    if (text("MaskEdit3").isEmpty())
        return;
    chargeAndRegister(QStringLiteral("A"), NonInsured);
    setText("Edit24", QString());
}

void LinePart::chargeAndRegister(const QString &letter, const QString &coverage)
{
    setText("Edit309", letter);
    setText("DBEdit52", coverage);
    setText("Edit207", QStringLiteral("A"));
    setText("Edit66", coverage);
    focusQuantity();
    if (!text("MaskEdit3").isEmpty() && !sortsBelowZero(text("DBEdit64"))) {
        m_window->ui()->Button4->setEnabled(true);
        focusRegister();
        Button4Click();
    }
    // The letters charge only this line, registered or not.
    setText("Edit207", QString());
    setText("Edit309", QString());
}

void LinePart::Edit218Enter()
{
    if (!m_amountsFresh && !text("MaskEdit3").isEmpty())
        MaskEdit3Exit();
    const QString quantity = text("MaskEdit3");
    const QString limit = text("Edit218");
    if (UninsuredSaleTypes.contains(text("Edit47")) || quantity.isEmpty() || limit.isEmpty()
        || text("DBEdit64").isEmpty() || text("Edit19").isEmpty() || text("DBEdit2").isEmpty())
        return;
    const auto q = readNumber(quantity);
    const auto l = readNumber(limit);
    if (!q || !l) {
        Messages::tell(notAFloatMessage(q ? limit : quantity), Messages::Icon::Error);
        return;
    }
    if (*q > *l) {
        setText("Edit219", (*q - *l).toDisplayString());
        setText("MaskEdit3", limit);
        focusQuantity();
    }
    m_window->ui()->Button4->setEnabled(true);
    focusRegister();
    if (text("DBEdit52") != NonInsured)
        Button4Click();
    else
        Button31Click();
}

void LinePart::Button35Click()
{
    m_window->setCurrentItem(0);
    for (const char *name : {"Edit7", "Edit307", "Edit310", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6",
                             "Edit19", "Edit26", "MaskEdit3"})
        setText(name, QString());
    m_window->ui()->ComboBox8->setCurrentIndex(-1);
    if (shown("Panel13"))
        FocusWinControl(box("Edit194"));
    else if (m_window->isEnabled())
        focusSearchStart();
    m_window->ui()->DBGrid1->resize(m_window->ui()->DBGrid1->width(), 68);
}

void LinePart::Button145Click()
{
    std::optional<qint64> line;
    if (const auto *rows = m_window->part<RowEditsPart>()) {
        line = rows->currentLine();
    } else if (const QAbstractItemModel *model = m_window->ui()->DBGrid2->model()) {
        const QModelIndex current = m_window->ui()->DBGrid2->currentIndex();
        const int keyColumn = columnOf(model, "PRIMAR");
        if (current.isValid() && keyColumn >= 0)
            line = model->index(current.row(), keyColumn).data().toLongLong();
    }
    if (!line || *line <= 0)
        return;
    qint64 code = 0;
    std::optional<Quantity> quantity;
    try {
        QSqlQuery q = db::exec(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                                   .arg(quoted(QStringLiteral("COD1")), quoted(QStringLiteral("NAMBER")),
                                        quoted(QStringLiteral("C")), quoted(QStringLiteral("PRIMAR"))),
                               {*line});
        if (q.next()) {
            code = q.value(0).toLongLong();
            quantity = Quantity::fromVariant(q.value(1));
        }
    } catch (const db::DbError &e) {
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
        return;
    }
    if (code <= 0 || !quantity)
        return;

    // The free line is registered first and the old line goes in the same step; a refused
    // registration leaves the old line where it was.
    setText("Edit371", One);
    m_replacesLine = *line;
    m_window->setCurrentItem(code);
    setText("MaskEdit3", quantity->toDisplayString());
    FocusWinControl(m_window->ui()->Button73);
    Button73Click();
    m_replacesLine.reset();
    setText("Edit371", Zero);
}

// ---- the scan -------------------------------------------------------------------------

void LinePart::continueAfterScan()
{
    if (m_decidedFor != m_window->currentItem())
        MaskEdit3Enter();
    const QString price = text("DBEdit64");
    if (!(shown("Panel33") && shown("Panel42")) && m_window->currentItem() > 0
        && (price.isEmpty() || price == Zero)) {
        Form92()->showFor(m_window, [this] { focusQuantity(); });
        return;
    }
    const QString quantity = text("MaskEdit3");
    if (!quantity.isEmpty() && !UninsuredSaleTypes.mid(0, 3).contains(text("Edit47"))
        && text("Edit171") != QLatin1String("T") && text("Edit207") != QLatin1String("A")
        && text("Edit217") != QLatin1String("T") && text("Edit218").isEmpty()) {
        const QString condition = text("Edit261");
        const QString article = text("DBEdit52");
        if (condition.isEmpty() && !isPlainPromptText(article)) {
            askInsuredOrFree(article);
            return;
        }
        if (!condition.isEmpty() && !isPlainPromptText(condition)) {
            askInsuredOrFree(condition);
            return;
        }
    }
    setText("Edit261", QString());
    if (!quantity.isEmpty() && !sortsBelowZero(price) && !Form33()->isVisible()) {
        m_window->ui()->Button4->setEnabled(true);
        focusRegister();
        if (!Form33()->isVisible() && m_window->findChild<QCheckBox *>(QStringLiteral("CheckBox10"))->isChecked()) {
            if (quantitySaleMode()) {
                FocusWinControl(m_window->ui()->MaskEdit3);
                m_window->ui()->MaskEdit3->clear();
            } else {
                Button4Click();
            }
        }
    }
}

bool LinePart::quantitySaleMode() const
{
    // The selected mode label carries the selection colour (or says so in its property).
    const QWidget *quantityLabel = m_window->findChild<QWidget *>(QStringLiteral("Edit265"));
    if (!quantityLabel)
        return false;
    const QVariant selected = quantityLabel->property("selected");
    if (selected.isValid())
        return selected.toBool();
    return quantityLabel->palette().color(QPalette::Base) == bgr(14404676);
}

// ---- keys and focus -------------------------------------------------------------------

bool LinePart::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool focusIn = type == QEvent::FocusIn;
    const bool focusOut = type == QEvent::FocusOut;
    // Only the keys and focus moves of a window on screen matter; a window that is being
    // closed or destroyed is left alone.
    if ((!focusIn && !focusOut && type != QEvent::KeyPress) || !m_window->isVisible())
        return false;
    Ui::TForm29 *ui = m_window->ui();
    if (focusIn || focusOut) {
        // Switching between windows is no entry into or exit from a box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
    }
    if (watched == ui->MaskEdit3) {
        if (focusIn)
            MaskEdit3Enter();
        else if (focusOut)
            MaskEdit3Exit();
        else if (type == QEvent::KeyPress)
            return quantityKey(static_cast<QKeyEvent *>(event), ui->MaskEdit3, true);
    } else if (watched == ui->DBEdit64 && focusIn) {
        setText("Edit334", One);
    } else if (watched == ui->Button4) {
        if (focusIn)
            m_window->findChild<QPushButton *>(QStringLiteral("Button31"))->setEnabled(true);
        else if (focusOut)
            ui->Button4->setEnabled(false);
        else if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            focusSearchStart();
            return true;
        }
    } else if (watched == m_limitBox && type == QEvent::KeyPress) {
        const bool eaten = quantityKey(static_cast<QKeyEvent *>(event), m_limitBox, false);
        m_window->findChild<QPushButton *>(QStringLiteral("Button31"))->show();
        return eaten;
    } else if (watched == m_insuredButton) {
        const bool esc = type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        const bool tabbedOut = focusOut
            && (static_cast<QFocusEvent *>(event)->reason() == Qt::TabFocusReason
                || static_cast<QFocusEvent *>(event)->reason() == Qt::BacktabFocusReason);
        if (esc || tabbedOut) {
            focusQuantity();
            return esc;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool LinePart::quantityKey(QKeyEvent *event, QLineEdit *target, bool quantityBox)
{
    const int key = event->key();
    const QString typed = event->text();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (quantityBox)
            quantityEnterKey();
        else
            Edit218Enter();
        return true;
    }
    if (typed.isEmpty())
        return false; // navigation keys
    // Any other key typed into a quantity clears the no-price flag, so the no-price
    // question only follows a quantity filled in by code.
    if (quantityBox && !target->text().isEmpty())
        setText("Edit336", QString());
    if (key == Qt::Key_Escape) {
        if (quantityBox)
            m_window->update();
        return false;
    }
    if (!typed.at(0).isPrint())
        return false; // Backspace and the other editing keys
    QChar c = typed.at(0);
    // Persian and Arabic-Indic digits are taken as the digits they are.
    if (c.isDigit() && c.unicode() > 0x7F)
        c = QChar(u'0' + c.digitValue());
    const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u' ';
    if (!allowed)
        return true;
    if (c != typed.at(0)) {
        target->insert(QString(c));
        return true;
    }
    return false;
}

void installLinePart(TForm29 *window)
{
    new LinePart(window);
}

} // namespace tarvan::dispensing
