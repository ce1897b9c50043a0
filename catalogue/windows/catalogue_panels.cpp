// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/catalogue_panels.h"

#include "catalogue/dose_texts.h"
#include "catalogue/item_card.h"
#include "catalogue/item_columns.h"
#include "catalogue/panel_texts.h"
#include "catalogue/side_panels.h"
#include "catalogue/windows/catalogue_window.h"
#include "catalogue/windows/form91.h"
#include "db/database.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "reporting/windows/form96.h"
#include "shell/access_code.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "ui_catalogue_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <algorithm>

using namespace tarvan;
using namespace tarvan::catalogue;
namespace T = tarvan::catalogue::paneltexts;

namespace {

QString u16(const char16_t *text) { return QString::fromUtf16(text); }

const QString kLocked = QStringLiteral("background-color: rgb(207, 215, 250);");
const QString kUnlocked = QStringLiteral("background-color: rgb(10, 224, 85);");

QString backCaption() { return u16(u"بازگشت"); }
QString badQuantity() { return u16(u"مقدار «%1» عدد نيست؛ چيزي تغيير نکرد."); }

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *lineEdit(QWidget *parent, const QString &name, bool readOnly = false)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    return e;
}

QTableView *grid(QWidget *parent, const QString &name)
{
    auto *g = new QTableView(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

QFrame *panel(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->hide();
    return f;
}

QString shown(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double)
        if (const auto q = Quantity::fromVariant(value))
            return q->toDisplayString();
    return value.toString();
}

void tellDbError(const db::DbError &e)
{
    Messages::tell(e.persianMessage(), Messages::Icon::Error);
}

} // namespace

CataloguePanels::CataloguePanels(TForm2 *window) : QObject(window), m_window(window)
{
    buildButtons();
    buildStockPanel();
    buildDosePanel();
    buildNationalPanel();
    buildInsurancePanel();
    buildProducerList();
    for (QWidget *covering : {m_stock, m_national, m_insurance})
        covering->installEventFilter(this);
    currentItemChanged();
}

void CataloguePanels::coverItemList()
{
    // The stock panel and the two list panels take the list's place; it comes back when
    // none of them is shown.
    const bool covered = !m_stock->isHidden() || !m_national->isHidden() || !m_insurance->isHidden();
    m_window->ui()->DBGrid1->setVisible(!covered);
}

// ---------------------------------------------------------------- buttons of the card

void CataloguePanels::buildButtons()
{
    Ui::TForm2 *ui = m_window->ui();
    auto *bar = new QFrame(m_window);
    bar->setObjectName(QStringLiteral("SideButtons"));
    m_sideButtons = bar;
    auto *layout = new QHBoxLayout(bar);
    QPushButton *stock = button(bar, QStringLiteral("Button11"), u16(u"F4 موجودي"));
    QPushButton *price = button(bar, QStringLiteral("Button27"), u16(u"قيمت "));
    QPushButton *labels = button(bar, QStringLiteral("Button29"), u16(u"چاپ باركد"));
    QPushButton *producers = button(bar, QStringLiteral("Button30"), u16(u" توليدكننده"));
    // The card's five-digit code on show; a double click opens the dose-instruction panel.
    m_cod5Display = lineEdit(bar, QStringLiteral("DBEdit16Display"), true);
    m_cod5Display->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{stock, price, labels, producers, m_cod5Display})
        layout->addWidget(w);
    layout->addStretch();
    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    main->insertWidget(main->indexOf(ui->ButtonBar) + 1, bar);
    connect(stock, &QPushButton::clicked, this, &CataloguePanels::Button11Click);
    connect(price, &QPushButton::clicked, this, &CataloguePanels::Button27Click);
    connect(labels, &QPushButton::clicked, this, &CataloguePanels::Button29Click);
    connect(producers, &QPushButton::clicked, this, &CataloguePanels::Button30Click);

    // Barcode panel: the current item's barcodes beside the boxes, and its return button.
    auto *barcodes = static_cast<QBoxLayout *>(ui->Panel9->layout());
    for (int i = 1; i <= 5; ++i) {
        auto *label = new QLabel(ui->Panel9);
        label->setObjectName(QStringLiteral("LabelBARCOD%1").arg(i));
        m_barcodeLabels << label;
        QLineEdit *box = ui->Panel9->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(27 + i));
        barcodes->insertWidget(barcodes->indexOf(box) + 1, label);
    }
    QPushButton *back = button(ui->Panel9, QStringLiteral("Button35"), backCaption());
    barcodes->addWidget(back);
    connect(back, &QPushButton::clicked, this, &CataloguePanels::Button35Click);
}

void CataloguePanels::Button35Click()
{
    m_window->ui()->Panel9->hide();
}

void CataloguePanels::Button27Click()
{
    // The price list works on its own lists; the catalogue's list is closed meanwhile.
    m_window->itemModel()->clear();
    Form91()->openFor(m_window);
}

void CataloguePanels::Button29Click()
{
    Form96()->openFor(m_window);
}

QVariant CataloguePanels::currentValue(const char *column) const
{
    const int row = m_window->ui()->DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_window->itemModel()->rowCount())
        return {};
    return m_window->itemModel()->record(row).value(QLatin1String(column));
}

void CataloguePanels::currentItemChanged()
{
    m_cod5Display->setText(currentValue("COD5").toString());
    for (int i = 0; i < m_barcodeLabels.size(); ++i)
        m_barcodeLabels[i]->setText(currentValue(QStringLiteral("BARCOD%1").arg(i + 1).toLatin1().constData()).toString());
    if (m_controlCode) {
        m_controlCode->setText(currentValue("BARCOD").toString());
        m_controlCode->setModified(false);
    }
    if (stockPanelShown())
        fillStockPanel();
}

void CataloguePanels::showItems(const Search &search, QLineEdit *count)
{
    m_window->showItems(search);
    if (count && search.kind == Search::Kind::Query)
        count->setText(QString::number(m_window->itemModel()->rowCount()));
}

void CataloguePanels::hideItemColumns(QTableView *view, const QStringList &shownColumns)
{
    const QSqlRecord record = m_window->itemModel()->record();
    for (int c = 0; c < record.count(); ++c)
        view->setColumnHidden(c, !shownColumns.isEmpty() && !shownColumns.contains(record.fieldName(c), Qt::CaseInsensitive));
}

// ---------------------------------------------------------------- stock panel

void CataloguePanels::buildStockPanel()
{
    m_stock = panel(m_window, QStringLiteral("Panel2"));
    auto *layout = new QGridLayout(m_stock);
    struct Def {
        const char *column;
        const char16_t *label;
        bool writable;
    };
    const Def defs[] = {
        {"DR1", u"داروخانه1", true},
        {"DR2", u"داروخانه2", true},
        {"DR3", u"داروخانه3", true},
        {"DR4", u"داروخانه4", true},
        {"DR5", u"داروخانه5", true},
        {"DR6", u"داروخانه6", true},
        {"DR7", u"داروخانه7", true},
        {"STO1", u"انبار1", true},
        {"STO2", u"انبار2", true},
        {"STO3", u"انبار3", true},
        {"SUPDRU", u"موجودي داروخانه", true},
        {"DRTOTA", u"موجودي داروخانه هاي فرعي", false},
        {"SUPSTO", u"موجودي انبارها", false},
        {"STODRU", u"موجودي داروخانه وانبارها", false},
        {"SUPPLY", u"موجودي کل", false},
        {"SEFARESH", u"تعدادسفارش", true},
    };
    // Counters in two label-box pairs on the right, the item's other fields in two pairs
    // beside them, so the whole panel fits under the card on a small screen.
    int shownCounters = 0;
    for (const Def &d : defs) {
        auto *label = new QLabel(u16(d.label), m_stock);
        QLineEdit *box = lineEdit(m_stock, QStringLiteral("Stock%1").arg(QLatin1String(d.column)), true);
        box->setStyleSheet(kLocked);
        if (QLatin1String(d.column) == QLatin1String("DRTOTA")) {
            label->hide();
            box->hide();
        } else {
            layout->addWidget(label, shownCounters % 8, 2 * (shownCounters / 8));
            layout->addWidget(box, shownCounters % 8, 2 * (shownCounters / 8) + 1);
            ++shownCounters;
        }
        m_stockBoxes.append({QLatin1String(d.column), box, d.writable});
    }
    for (const StockBox &b : m_stockBoxes)
        if (b.writable && b.column != QLatin1String("SEFARESH"))
            connect(b.box, &QLineEdit::editingFinished, this, [this, b] { stockBoxLeft(b); });

    // The item's other fields, read-only, beside the counters.
    const char *info[] = {"COD1", "COD2", "DOZ", "FORM", "NAME1", "NAME2", "NAME3", "ARTICL", "PRODUC", "USABLE",
                          "DIVIS", "CABIN", "STAGE", "MINDUR", "MINTOT", "COD5", "COD6", "BUY", "SALE", "DATAAN"};
    constexpr int infoRows = 11;
    int r = 0;
    for (const char *column : info) {
        QLineEdit *box = lineEdit(m_stock, QStringLiteral("Info%1").arg(QLatin1String(column)), true);
        auto *label = new QLabel(stockPanelTitle(QLatin1String(column)), m_stock);
        layout->addWidget(label, r % infoRows, 4 + 2 * (r / infoRows));
        layout->addWidget(box, r % infoRows, 5 + 2 * (r / infoRows));
        m_infoBoxes.append({QLatin1String(column), box});
        ++r;
    }
    m_sale1 = lineEdit(m_stock, QStringLiteral("StockSALE1"));
    layout->addWidget(new QLabel(stockPanelTitle(QStringLiteral("SALE1")), m_stock), r % infoRows, 4 + 2 * (r / infoRows));
    layout->addWidget(m_sale1, r % infoRows, 5 + 2 * (r / infoRows));

    m_accessCode = lineEdit(m_stock, QStringLiteral("Edit24"));
    m_accessCode->setEchoMode(QLineEdit::Password);
    layout->addWidget(new QLabel(u16(u"كددسترسي"), m_stock), 8, 0);
    layout->addWidget(m_accessCode, 8, 1);
    connect(m_accessCode, &QLineEdit::textChanged, this, &CataloguePanels::accessCodeChanged);
    connect(m_accessCode, &QLineEdit::returnPressed, this, &CataloguePanels::accessCodeEntered);

    m_stockBack = button(m_stock, QStringLiteral("Button13"), u16(u"F9 بازگشت"));
    QPushButton *next = button(m_stock, QStringLiteral("Button14"), u16(u"F10 سطربعد"));
    QPushButton *previous = button(m_stock, QStringLiteral("Button15"), u16(u"F11 سطرقبل"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_stockBack, next, previous})
        buttons->addWidget(b);
    layout->addLayout(buttons, 9, 0, 1, 4);
    layout->setRowStretch(infoRows, 1);
    connect(m_stockBack, &QPushButton::clicked, this, &CataloguePanels::Button13Click);
    connect(next, &QPushButton::clicked, this, [this] { stockStep(1); });
    connect(previous, &QPushButton::clicked, this, [this] { stockStep(-1); });

    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    main->insertWidget(main->indexOf(m_window->ui()->DBGrid1), m_stock);
}

bool CataloguePanels::stockPanelShown() const
{
    return !m_stock->isHidden();
}

void CataloguePanels::Button11Click()
{
    // Only a manager may type the access code that unlocks the counters.
    m_accessCode->setReadOnly(Session::instance().jobCode() != QLatin1String("1"));
    m_window->ui()->DBGrid1->hide();
    m_stock->show();
    fillStockPanel();
    m_stockBack->setFocus();
}

void CataloguePanels::Button13Click()
{
    savePendingStockFields();
    m_window->ui()->DBGrid1->show();
    m_stock->hide();
    m_window->ui()->Edit1->setFocus();
}

void CataloguePanels::stockStep(int delta)
{
    if (!savePendingStockFields())
        return;
    QTableView *view = m_window->ui()->DBGrid1;
    const int rows = m_window->itemModel()->rowCount();
    if (rows == 0)
        return;
    const int row = std::clamp(view->currentIndex().row() + delta, 0, rows - 1);
    view->setCurrentIndex(m_window->itemModel()->index(row, 0));
    fillStockPanel();
}

void CataloguePanels::fillStockPanel()
{
    QVariantMap item;
    try {
        item = loadItem(m_window->currentCode());
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    for (const StockBox &b : m_stockBoxes) {
        const auto q = Quantity::fromVariant(item.value(b.column));
        b.box->setText(q ? q->toDisplayString() : QString());
        b.box->setModified(false);
    }
    for (const auto &[column, box] : m_infoBoxes)
        box->setText(shown(item.value(column)));
    m_sale1->setText(item.value(QStringLiteral("SALE1")).toString());
    m_sale1->setModified(false);
}

void CataloguePanels::setLocked(bool locked)
{
    m_unlocked = !locked;
    for (const StockBox &b : m_stockBoxes) {
        if (!b.writable)
            continue; // the totals follow the locations and are never typed
        b.box->setReadOnly(locked);
        b.box->setStyleSheet(locked ? kLocked : kUnlocked);
    }
}

void CataloguePanels::accessCodeChanged(const QString &text)
{
    // An emptied box leaves the state as it is; any other change locks until the code is
    // confirmed with Enter, so a wrong or unfinished code never leaves the counters open.
    if (!text.isEmpty())
        setLocked(true);
}

void CataloguePanels::accessCodeEntered()
{
    const QString typed = m_accessCode->text();
    if (typed.isEmpty())
        return;
    const bool right = checkManagementAccessCode(typed);
    setLocked(!right);
    if (!right)
        Messages::tell(T::wrongAccessCode(), Messages::Icon::Warning);
}

void CataloguePanels::stockBoxLeft(const StockBox &b)
{
    if (!m_unlocked || !b.box->isModified())
        return;
    b.box->setModified(false);
    const qint64 code = m_window->currentCode();
    if (code == 0)
        return;
    const auto value = Quantity::parse(foldDigits(b.box->text().trimmed()));
    if (!value) {
        Messages::tell(badQuantity().arg(b.box->text()), Messages::Icon::Warning);
        fillStockPanel();
        return;
    }
    try {
        saveStockCounters(code, {{b.column, *value}});
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
    // Pending order count and price go with the item's post, as they do on a move.
    savePendingStockFields();
    fillStockPanel();
}

bool CataloguePanels::savePendingStockFields()
{
    const qint64 code = m_window->currentCode();
    if (code == 0)
        return true;
    QLineEdit *order = nullptr;
    for (const StockBox &b : m_stockBoxes)
        if (b.column == QLatin1String("SEFARESH"))
            order = b.box;
    try {
        if (order && order->isModified()) {
            const auto count = Quantity::parse(foldDigits(order->text().trimmed()));
            if (!count) {
                Messages::tell(badQuantity().arg(order->text()), Messages::Icon::Warning);
                order->setFocus();
                return false;
            }
            saveOrderCount(code, *count);
            order->setModified(false);
        }
        if (m_sale1->isModified()) {
            bool ok = false;
            const qint64 price = foldDigits(m_sale1->text().trimmed()).toLongLong(&ok);
            if (!ok || price < 0) {
                Messages::tell(badQuantity().arg(m_sale1->text()), Messages::Icon::Warning);
                m_sale1->setFocus();
                return false;
            }
            saveStockPanelPrice(code, price);
            m_sale1->setModified(false);
        }
    } catch (const db::DbError &e) {
        tellDbError(e);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- dose-instruction panel

void CataloguePanels::buildDosePanel()
{
    m_dose = panel(m_window, QStringLiteral("Panel10"));
    auto *layout = new QGridLayout(m_dose);
    m_hours = lineEdit(m_dose, QStringLiteral("Edit42"));
    m_amount = lineEdit(m_dose, QStringLiteral("Edit43"));
    m_amount->installEventFilter(this);
    layout->addWidget(new QLabel(T::every(), m_dose), 0, 0);
    layout->addWidget(m_hours, 0, 1);
    layout->addWidget(new QLabel(T::hours(), m_dose), 0, 2);
    layout->addWidget(m_amount, 0, 3);
    connect(m_hours, &QLineEdit::returnPressed, m_amount, [this] { m_amount->setFocus(); });
    const QList<QPair<int, QString>> units{{44, T::unitCount()}, {45, T::unitCc()}, {47, T::unitDrop()},
                                           {48, T::unitPuff()}, {49, T::unitTimes().trimmed()}};
    for (int i = 0; i < units.size(); ++i) {
        QPushButton *b = button(m_dose, QStringLiteral("Button%1").arg(units[i].first), units[i].second);
        layout->addWidget(b, 1, i);
        connect(b, &QPushButton::clicked, this, [this, i] { writeDoseText(i); });
    }
    m_marking = new QCheckBox(QStringLiteral("نوشتن براي کالاهاي علامت دار"), m_dose);
    m_marking->setObjectName(QStringLiteral("CheckBox2"));
    layout->addWidget(m_marking, 0, 4);
    m_group = lineEdit(m_dose, QStringLiteral("Edit47"));
    m_group->setText(T::drugGroup());
    m_group->hide();
    m_controlCode = lineEdit(m_dose, QStringLiteral("DBEdit108"));
    connect(m_controlCode, &QLineEdit::editingFinished, this, &CataloguePanels::controlCodeLeft);
    m_controlPrefix = lineEdit(m_dose, QStringLiteral("Edit45"));
    connect(m_controlPrefix, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            showItems(itemsByControlCodePrefix(text));
    });
    QPushButton *marked = button(m_dose, QStringLiteral("Button50"), u16(u"کنترل"));
    QPushButton *count = button(m_dose, QStringLiteral("Button51"), u16(u"تعداد"));
    m_doseCount = lineEdit(m_dose, QStringLiteral("Edit48"));
    QPushButton *insured = button(m_dose, QStringLiteral("Button52"), u16(u"بيمه اي"));
    QPushButton *nonInsured = button(m_dose, QStringLiteral("Button53"), u16(u"غير بيمه اي"));
    m_wipe = button(m_dose, QStringLiteral("Button46"), QString());
    m_wipe->hide();
    QPushButton *national = button(m_dose, QStringLiteral("Button61"), QStringLiteral("فهرست کشوري دارو"));
    QPushButton *back = button(m_dose, QStringLiteral("Button42"), backCaption());
    int c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_controlCode, m_controlPrefix, marked, count, m_doseCount, insured,
                                                       nonInsured, m_wipe, national, back}) {
        layout->addWidget(w, 2 + c / 5, c % 5);
        ++c;
    }
    connect(marked, &QPushButton::clicked, this, [this] { showItems(markedItems()); });
    connect(count, &QPushButton::clicked, this, [this] {
        m_doseCount->setText(QString::number(m_window->itemModel()->rowCount()));
    });
    connect(insured, &QPushButton::clicked, this, [this] { insuranceList(true); });
    connect(nonInsured, &QPushButton::clicked, this, [this] { insuranceList(false); });
    connect(m_wipe, &QPushButton::clicked, this, [this] {
        if (!Messages::ask(T::confirmWipe()))
            return;
        try {
            clearControlCodesAndDoseTexts();
        } catch (const db::DbError &e) {
            tellDbError(e);
            return;
        }
        m_window->refreshItems();
    });
    // The list panels lie over the panel that opened them and give it back when closed.
    connect(national, &QPushButton::clicked, this, [this] {
        m_dose->hide();
        m_national->show();
    });
    connect(back, &QPushButton::clicked, m_dose, &QWidget::hide);
    // While marking is on, a click in the list marks or unmarks the clicked item.
    connect(m_window->ui()->DBGrid1, &QTableView::clicked, this, [this] {
        if (!m_marking->isChecked())
            return;
        const qint64 code = m_window->currentCode();
        if (code == 0)
            return;
        try {
            setDoseMark(code, !doseMark(code));
        } catch (const db::DbError &e) {
            tellDbError(e);
        }
    });

    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    main->insertWidget(main->indexOf(m_window->ui()->DBGrid1), m_dose);
}

void CataloguePanels::showDosePanel()
{
    m_dose->show();
    m_hours->setFocus();
}

void CataloguePanels::writeDoseText(int unit)
{
    const QString text = doseText(m_hours->text(), m_amount->text(), static_cast<DoseUnit>(unit));
    try {
        if (m_marking->isChecked()) {
            showItems(markedItems());
            writeDoseTextToMarked(text);
            showItems(itemsWithoutDoseText());
            return;
        }
        const QString cod5 = currentValue("COD5").toString();
        if (cod5.isEmpty())
            return;
        const qint64 cod1 = m_window->currentCode();
        writeDoseTextByCode(cod5, text);
        m_hours->clear();
        m_amount->clear();
        showItems(itemsAfter(cod1, m_group->text()));
    } catch (const db::DbError &e) {
        tellDbError(e);
    }
}

void CataloguePanels::controlCodeLeft()
{
    if (!m_controlCode->isModified())
        return;
    m_controlCode->setModified(false);
    const qint64 code = m_window->currentCode();
    if (code == 0)
        return;
    try {
        setControlCode(code, m_controlCode->text());
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    m_window->refreshItems();
}

void CataloguePanels::insuranceList(bool insured)
{
    Ui::TForm2 *ui = m_window->ui();
    const Search search = catalogue::insuranceList(m_window->searchBoxes(), ui->MaskEdit3->text(), ui->MaskEdit4->text(),
                                                   ui->ComboBox2->currentText(), insured);
    if (search.kind == Search::Kind::Keep)
        return;
    showItems(search, m_doseCount);
}

// ---------------------------------------------------------------- national drug list

void CataloguePanels::buildNationalPanel()
{
    m_national = panel(m_window, QStringLiteral("Panel13"));
    auto *layout = new QGridLayout(m_national);
    QPushButton *transfer = button(m_national, QStringLiteral("IrxTransfer"), u16(u"انتقال"));
    QPushButton *reset = button(m_national, QStringLiteral("IrxReset"), QStringLiteral("--"));
    m_resetText = lineEdit(m_national, QStringLiteral("IrxResetText"));
    m_resetText->setText(QStringLiteral("-"));
    QPushButton *withCode = button(m_national, QStringLiteral("IrxCountWith"), u16(u"تعداد IRX"));
    QPushButton *withoutCode = button(m_national, QStringLiteral("IrxCountWithout"), u16(u"تعداد بدون IRX"));
    QPushButton *all = button(m_national, QStringLiteral("IrxAll"), QStringLiteral("IRX"));
    QPushButton *byRx = button(m_national, QStringLiteral("IrxByRxCode"), u16(u"جستجوي کد -IRX  IRX"));
    QPushButton *byGeneric = button(m_national, QStringLiteral("IrxByGenericCode"), u16(u"جستجوي کد -IRX  ژنريک"));
    QPushButton *itemsByGeneric = button(m_national, QStringLiteral("ItemsByGenericCode"), u16(u"جستجوي کد ژنريک   D"));
    QPushButton *itemsByRx = button(m_national, QStringLiteral("ItemsByRxCode"), u16(u"جستجوي IRXريک  D"));
    m_nationalCount = lineEdit(m_national, QStringLiteral("Edit36"));
    QLineEdit *name = lineEdit(m_national, QStringLiteral("Edit37"));
    QLineEdit *brand = lineEdit(m_national, QStringLiteral("Edit39"));
    QLineEdit *mark = lineEdit(m_national, QStringLiteral("Edit49"));
    QPushButton *filter = button(m_national, QStringLiteral("Button72"), QString());
    filter->setFixedSize(16, 16);
    QPushButton *back = button(m_national, QStringLiteral("Button73"), backCaption());
    // Three short rows of controls, so the panel keeps to a small screen's width.
    int c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{transfer, reset, m_resetText, withCode, withoutCode, all, byRx,
                                                       byGeneric, itemsByGeneric, itemsByRx}) {
        layout->addWidget(w, c / 5, c % 5);
        ++c;
    }
    c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{m_nationalCount, name, brand, mark, filter, back})
        layout->addWidget(w, 2, c++);
    m_nationalItems = grid(m_national, QStringLiteral("DBGrid10"));
    m_nationalItems->setModel(m_window->itemModel());
    m_nationalItems->setSelectionModel(m_window->ui()->DBGrid1->selectionModel());
    m_nationalGrid = grid(m_national, QStringLiteral("DBGrid11"));
    m_nationalModel = new QSqlQueryModel(this);
    m_nationalGrid->setModel(m_nationalModel);
    layout->addWidget(m_nationalItems, 3, 0, 1, 6);
    layout->addWidget(m_nationalGrid, 4, 0, 1, 6);
    connect(m_window->itemModel(), &QAbstractItemModel::modelReset, this, [this] {
        hideItemColumns(m_nationalItems, {QStringLiteral("COD1"), QStringLiteral("NAME1"), QStringLiteral("COD5"),
                                          QStringLiteral("BARCOD8"), QStringLiteral("BARCOD9"), QStringLiteral("BARCOD10"),
                                          QStringLiteral("ARTICL")});
        hideItemColumns(m_insuranceItems, {});
    });

    connect(transfer, &QPushButton::clicked, this, [this] {
        try {
            transferNationalCodes();
        } catch (const db::DbError &e) {
            tellDbError(e);
        }
        showItems(itemsWithFiveDigitCode());
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        try {
            resetNationalCodes(m_resetText->text());
        } catch (const db::DbError &e) {
            tellDbError(e);
        }
        m_window->refreshItems();
    });
    connect(withCode, &QPushButton::clicked, this, [this] { showItems(itemsWithNationalCode(), m_nationalCount); });
    connect(withoutCode, &QPushButton::clicked, this, [this] { showItems(itemsWithoutNationalCode(), m_nationalCount); });
    connect(all, &QPushButton::clicked, this, [this] { showNational(nationalList(), true); });
    connect(byRx, &QPushButton::clicked, this, [this] {
        showNational(nationalListByRxCode(currentValue("BARCOD10").toString()), true);
    });
    connect(byGeneric, &QPushButton::clicked, this, [this] {
        showNational(nationalListByGenericCode(currentValue("COD5").toString()), true);
    });
    auto listValue = [this](const char *column) {
        const int row = m_nationalGrid->currentIndex().row();
        return row < 0 ? QString() : m_nationalModel->record(row).value(QLatin1String(column)).toString();
    };
    connect(itemsByGeneric, &QPushButton::clicked, this, [this, listValue] {
        showItems(itemsByGenericCode(listValue("GenericCode")), m_nationalCount);
    });
    connect(itemsByRx, &QPushButton::clicked, this, [this, listValue] { showItems(itemsByRxCode(listValue("RxCode"))); });
    connect(name, &QLineEdit::textChanged, this, [this](const QString &text) { showItems(itemsByNamePrefix(text)); });
    connect(brand, &QLineEdit::textChanged, this, [this](const QString &text) { showNational(nationalListByBrandPrefix(text), false); });
    connect(mark, &QLineEdit::textChanged, this, [this](const QString &text) { showNational(nationalListByMark(text), true); });
    connect(filter, &QPushButton::clicked, this, [this] {
        m_national->hide();
        m_insurance->show();
    });
    connect(back, &QPushButton::clicked, this, [this] {
        m_national->hide();
        m_dose->show();
    });

    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    main->insertWidget(main->indexOf(m_window->ui()->DBGrid1), m_national);
}

void CataloguePanels::showNational(const Search &search, bool count)
{
    if (search.kind != Search::Kind::Query)
        return;
    try {
        m_nationalModel->setQuery(run(search));
        while (m_nationalModel->canFetchMore())
            m_nationalModel->fetchMore();
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    if (m_nationalModel->rowCount() > 0)
        m_nationalGrid->setCurrentIndex(m_nationalModel->index(0, 0));
    if (count)
        m_nationalCount->setText(QString::number(m_nationalModel->rowCount()));
}

// ---------------------------------------------------------------- insurance filter

void CataloguePanels::buildInsurancePanel()
{
    m_insurance = panel(m_window, QStringLiteral("Panel14"));
    auto *layout = new QGridLayout(m_insurance);
    QPushButton *insured = button(m_insurance, QStringLiteral("Button67"), u16(u"نمايش بيمه اي"));
    QPushButton *plain = button(m_insurance, QStringLiteral("Button68"), u16(u"نمايش غير بيمه اي  وغير آريشي"));
    QPushButton *equipment = button(m_insurance, QStringLiteral("Button69"), T::equipment());
    QPushButton *seventh = button(m_insurance, QStringLiteral("Button70"), u16(u"داروخانه7"));
    m_insuranceCount = lineEdit(m_insurance, QStringLiteral("Edit50"));
    QPushButton *back = button(m_insurance, QStringLiteral("Button71"), backCaption());
    int c = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{insured, plain, equipment, seventh, m_insuranceCount, back})
        layout->addWidget(w, 0, c++);
    m_insuranceItems = grid(m_insurance, QStringLiteral("DBGrid12"));
    m_insuranceItems->setModel(m_window->itemModel());
    m_insuranceItems->setSelectionModel(m_window->ui()->DBGrid1->selectionModel());
    layout->addWidget(m_insuranceItems, 1, 0, 1, 6);
    connect(insured, &QPushButton::clicked, this, [this] { showItems(insuredItems(), m_insuranceCount); });
    connect(plain, &QPushButton::clicked, this, [this] { showItems(nonInsuredNonCosmeticItems(), m_insuranceCount); });
    connect(equipment, &QPushButton::clicked, this, [this] { showItems(nonInsuredEquipmentItems(), m_insuranceCount); });
    connect(seventh, &QPushButton::clicked, this, [this] { showItems(itemsInSubPharmacy7(), m_insuranceCount); });
    connect(back, &QPushButton::clicked, this, [this] {
        m_insurance->hide();
        m_national->show();
    });
    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    main->insertWidget(main->indexOf(m_window->ui()->DBGrid1), m_insurance);
}

// ---------------------------------------------------------------- producers

void CataloguePanels::buildProducerList()
{
    m_producerSearch = lineEdit(m_window, QStringLiteral("Edit40"));
    m_producerGrid = grid(m_window, QStringLiteral("DBGrid2"));
    m_producerModel = new QSqlQueryModel(this);
    m_producerGrid->setModel(m_producerModel);
    m_producerSearch->hide();
    m_producerGrid->hide();
    m_producerGrid->installEventFilter(this);
    auto *main = static_cast<QBoxLayout *>(m_window->layout());
    const int at = main->indexOf(m_window->ui()->DBGrid1);
    main->insertWidget(at, m_producerGrid);
    main->insertWidget(at, m_producerSearch);
    connect(m_producerSearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        const Search search = producersByPrefix(text);
        if (search.kind != Search::Kind::Query)
            return;
        try {
            m_producerModel->setQuery(run(search));
        } catch (const db::DbError &e) {
            tellDbError(e);
            return;
        }
        if (m_producerModel->rowCount() > 0)
            m_producerGrid->setCurrentIndex(m_producerModel->index(0, 0));
    });
    connect(m_producerGrid, &QTableView::doubleClicked, this, &CataloguePanels::takeProducer);
}

void CataloguePanels::Button30Click()
{
    try {
        m_producerModel->setQuery(run(allProducers()));
    } catch (const db::DbError &e) {
        tellDbError(e);
        return;
    }
    if (m_producerModel->rowCount() > 0)
        m_producerGrid->setCurrentIndex(m_producerModel->index(0, 0));
    m_producerSearch->clear();
    m_producerSearch->show();
    m_producerGrid->show();
    m_producerSearch->setFocus();
}

void CataloguePanels::takeProducer()
{
    if (m_takingProducer || m_producerGrid->isHidden())
        return;
    m_takingProducer = true;
    const int row = m_producerGrid->currentIndex().row();
    if (row >= 0 && row < m_producerModel->rowCount()) {
        const QString name = m_producerModel->record(row).value(QStringLiteral("NUME")).toString();
        Ui::TForm2 *ui = m_window->ui();
        (m_window->editing() ? ui->DBEdit9 : ui->Edit9)->setText(name);
    }
    m_producerGrid->hide();
    m_producerSearch->hide();
    m_producerModel->clear();
    m_takingProducer = false;
}

bool CataloguePanels::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_stock || watched == m_national || watched == m_insurance)
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        coverItemList();
    if (watched == m_cod5Display && event->type() == QEvent::MouseButtonDblClick) {
        showDosePanel();
        return true;
    }
    if (watched == m_amount && event->type() == QEvent::MouseButtonDblClick)
        m_wipe->show();
    if (watched == m_producerGrid) {
        if (event->type() == QEvent::FocusOut)
            takeProducer();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                takeProducer();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
