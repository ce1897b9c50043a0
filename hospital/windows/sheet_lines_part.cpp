// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/sheet_lines_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/patient_strip_part.h"
#include "hospital/windows/sheet_messages.h"
#include "hospital/windows/sheet_start_part.h"
#include "shell/windows/telling_errors.h"
#include "ui_ceiling_warning.h"
#include "ui_return_exceeds.h"

#include "db/database.h"
#include "db/typed_number.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_posting.h"
#include "hospital/sheet_start.h"
#include "hospital/sheet_totals.h"
#include "hospital/stays.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

namespace {

constexpr int ChoiceColour = 12768188;
constexpr int QuantityLeftColour = 8683563;
constexpr int QuantityLeftText = 15399391;
constexpr int RemovalColour = 921336;
constexpr int RemovalText = 16645629;
constexpr int OutsideText = 170;
constexpr int CompoundText = 8293905;

const char16_t *const GridTitles[] = {u"رديف", u"نام ژنريک کالا", u"  شکل کالا  ", u"  دوزکالا  ", u"  تعداد  ",
                                      u"  بهاءفروش واحد  ", u"  بهاءفروش کل  ", u"خارج از تعهد",
                                      u"اختلاف قيمت"};

void paintText(QWidget *box, int bgr)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Text, fromBgr(bgr));
    box->setPalette(p);
}

} // namespace

SheetLinesPart::SheetLinesPart(HospitalScreens &s, ItemSearchPart &items, PatientStripPart &strip, SheetStartPart &sheet,
                               const HospitalSettings &settings, QWidget *window)
    : QObject(window), m_s(s), m_items(items), m_strip(strip), m_sheet(sheet), m_settings(settings), m_window(window),
      m_lines(new QStandardItemModel(0, 9, this))
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    QStringList titles;
    for (const char16_t *t : GridTitles)
        titles << QString::fromUtf16(t);
    m_lines->setHorizontalHeaderLabels(titles);
    e.DBGrid2->setModel(m_lines);
    e.DBGrid2->verticalHeader()->hide();
    e.DBGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    e.DBGrid2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(e.DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        const QStandardItem *item = current.isValid() ? m_lines->item(current.row(), 0) : nullptr;
        m_s.entry.DBEdit10->setText(item ? item->text() : QString());
    });

    for (QWidget *w : {static_cast<QWidget *>(e.MaskEdit3), static_cast<QWidget *>(e.ComboBox8),
                       static_cast<QWidget *>(e.Button4), static_cast<QWidget *>(e.ComboBox12),
                       static_cast<QWidget *>(e.ComboBox13), static_cast<QWidget *>(e.ComboBox1)})
        w->installEventFilter(this);
    e.ComboBox8->lineEdit()->installEventFilter(this);
    e.ComboBox13->lineEdit()->installEventFilter(this);
    e.Edit55->installEventFilter(this);
    e.Edit70->installEventFilter(this);
    e.ComboBox8->setInsertPolicy(QComboBox::NoInsert);
    e.ComboBox13->setInsertPolicy(QComboBox::NoInsert);
    // The totals of a return stay stored and shown as plain amounts (the save reads them back
    // from their boxes); the mark beside them says they are given back, not collected.
    e.LabelReturnTotals->hide();
    const auto markReturn = [this] {
        m_s.entry.LabelReturnTotals->setVisible(m_s.entry.ComboBox12->currentText() == QString::fromUtf8(markers::Return));
    };
    connect(e.ComboBox12, &QComboBox::currentTextChanged, this, markReturn);
    connect(e.ComboBox12, &QComboBox::editTextChanged, this, markReturn);
    e.ComboBox12->setCurrentIndex(0);
    e.ComboBox1->setCurrentIndex(0);
    e.ComboBox13->setCurrentIndex(0);
    e.ComboBox13->setEditText(QString());
    connect(e.MaskEdit3, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString kept = quantityBoxText(text);
        if (kept != text)
            m_s.entry.MaskEdit3->clear();
    });
    connect(e.Button4, &QPushButton::clicked, this, &SheetLinesPart::Button4Click);
    connect(e.CheckBox4, &QCheckBox::clicked, this, [this] { m_s.entry.Edit7->setFocus(); });
    connect(e.CheckBox5, &QCheckBox::clicked, this, [this] { m_s.entry.Edit7->setFocus(); });
    connect(e.Button6, &QPushButton::clicked, this, &SheetLinesPart::Button6Click);
    connect(e.Button7, &QPushButton::clicked, this, &SheetLinesPart::Button7Click);
    connect(e.Button8, &QPushButton::clicked, this, &SheetLinesPart::Button8Click);
    connect(e.Button3, &QPushButton::clicked, this, &SheetLinesPart::Button3Click);
    connect(e.Button2, &QPushButton::clicked, this, &SheetLinesPart::Button2Click);
    // The sheet's fee follows the main window's night and holiday flag.
    connect(&Session::instance(), &Session::nightTariffChanged, this, [this] {
        if (m_lines->rowCount() > 0)
            recalcTotals();
    });
    refreshLines();
}

SheetLinesPart::~SheetLinesPart() = default;

bool SheetLinesPart::stockKeeping() const
{
    return m_settings.stockSwitch != QString::fromUtf8(markers::No);
}

void SheetLinesPart::setEditedSheet(std::optional<qint64> number)
{
    m_edited = number;
}

void SheetLinesPart::resetForNewSheet(bool keepSideList)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    clearTotals();
    e.Memo1->clear();
    e.ComboBox12->setCurrentIndex(0);
    e.ComboBox13->setCurrentIndex(0);
    e.ComboBox13->setEditText(QString());
    if (!keepSideList)
        e.ComboBox1->setCurrentIndex(0);
    for (QWidget *w : {static_cast<QWidget *>(e.ComboBox1), static_cast<QWidget *>(e.ComboBox12),
                       static_cast<QWidget *>(e.ComboBox13), static_cast<QWidget *>(e.ComboBox8)})
        w->setEnabled(true);
    e.Edit172->clear();
    e.Edit20->clear();
    e.Edit55->hide();
    e.Edit70->hide();
    m_price = LinePrice();
    m_pricedText.clear();
    refreshLines();
}

// ---- The quantity box --------------------------------------------------------------------

void SheetLinesPart::MaskEdit3Enter()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    paintBox(e.MaskEdit3, TypingColour);
    paintText(e.MaskEdit3, 0);
    e.Edit172->clear();
    m_price = LinePrice();
    m_pricedText.clear();
    const QString code = m_items.currentCode();
    if (code.isEmpty())
        return;
    tellingErrors([&] {
        const std::optional<LineItem> item = readLineItem(code.toLongLong());
        e.Edit55->setVisible(item && item->pharmacyShort);
        e.Edit70->setVisible(item && item->overallShort);
    });
}

void SheetLinesPart::MaskEdit3KeyEnter()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const QString sale1 = e.DBEdit64->text().trimmed();
    if (sale1.isEmpty() || sale1 == QLatin1String("0")) {
        e.Edit7->setFocus();
        return;
    }
    const QuantityRead quantity = readLineQuantity(e.MaskEdit3->text());
    if (quantity.empty) {
        if (e.Panel54->isHidden())
            e.Edit7->setFocus();
        else
            e.Edit161->setFocus();
        return;
    }
    if (!quantity.value) {
        Messages::tell(quantity.message, Messages::Icon::Warning);
        return;
    }
    std::optional<LineItem> item;
    if (!tellingErrors([&] { item = readLineItem(m_items.currentCode().toLongLong()); }))
        return;
    if (item && aboveCeiling(*quantity.value, item->ceiling)) {
        TForm61 *warning = Form61();
        warning->ui->Edit1->setText(quantity.value->toDisplayString());
        warning->ui->Edit2->setText(item->ceiling->toDisplayString());
        warning->showOver(m_window, [this](int) {
            Form61()->ui->Edit1->clear();
            Form61()->ui->Edit2->clear();
            // On to the add button: leaving the quantity box prices the line.
            m_s.entry.Button4->setFocus();
            MaskEdit3Exit();
        });
        return;
    }
    if (e.ComboBox8->currentText().isEmpty()) {
        e.ComboBox8->setFocus();
        return;
    }
    // Leaving the box prices the line and, with automatic add, adds it.
    e.Button4->setFocus();
    MaskEdit3Exit();
}

void SheetLinesPart::MaskEdit3Exit()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const QString typed = e.MaskEdit3->text();
    if (m_removing || (m_price.priced && m_pricedText == typed))
        return;
    paintBox(e.MaskEdit3, QuantityLeftColour);
    paintText(e.MaskEdit3, QuantityLeftText);
    const QuantityRead quantity = readLineQuantity(typed);
    if (quantity.empty) {
        m_items.focusStartField();
        return;
    }
    if (!quantity.value) {
        Messages::tell(quantity.message, Messages::Icon::Warning);
        e.MaskEdit3->setFocus();
        return;
    }
    const QString code = m_items.currentCode();
    std::optional<LineItem> item;
    if (!tellingErrors([&] {
        if (!code.isEmpty())
            item = readLineItem(code.toLongLong());
        if (item)
            m_price = priceSheetLine(*item, e.Edit179->text(), *quantity.value);
    }))
        return;
    if (!item || !m_price.priced) {
        if (!m_price.message.isEmpty())
            Messages::tell(m_price.message, Messages::Icon::Warning);
        m_price = LinePrice();
        e.Edit7->setFocus();
        return;
    }
    m_pricedText = typed;
    e.Edit26->setText(m_price.unit.toString());
    e.Edit19->setText(m_price.total.toString());
    e.Edit172->setText(m_price.difference ? m_price.difference->toString() : QString());
    if (e.ComboBox8->currentText().isEmpty()) {
        e.ComboBox8->setFocus();
        return;
    }
    e.Button4->setFocus();
    if (e.CheckBox4->isChecked())
        Button4Click();
}

// ---- Adding a line -----------------------------------------------------------------------

void SheetLinesPart::Button4Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const QuantityRead quantity = readLineQuantity(e.MaskEdit3->text());
    const QString code = m_items.currentCode();
    const QString place = e.Edit29->text();
    if (m_removing || !m_price.priced || m_pricedText != e.MaskEdit3->text() || code.isEmpty() || !quantity.value
        || place.isEmpty() || e.ComboBox8->currentText().isEmpty()) {
        endOfAttempt();
        return;
    }
    registerLine(*quantity.value, m_price, std::nullopt);
}

bool SheetLinesPart::registerLine(Quantity quantity, const LinePrice &price, std::optional<qint64> replacing)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const QString code = m_items.currentCode();
    const QString place = e.Edit29->text();
    if (m_removing || code.isEmpty() || place.isEmpty() || e.ComboBox8->currentText().isEmpty() || !price.priced)
        return false;
    NewSheetLine line;
    line.operatorKey = Session::instance().operatorKey();
    line.item = code.toLongLong();
    line.quantity = quantity;
    line.price = price;
    line.replacing = replacing;
    line.location = e.ComboBox8->currentText();
    line.lineKind = e.ComboBox12->currentText();
    line.group = e.ComboBox13->currentText();
    line.freeTicked = e.CheckBox5->isChecked();
    line.place = place;
    line.sheetKind = m_sheet.Edit89;
    line.stay = m_strip.chosenStay();
    line.stockKeeping = stockKeeping();
    line.editedSheet = m_edited;
    AddResult result;
    if (!tellingErrors([&] { result = addSheetLine(line); }))
        return false;
    e.ComboBox13->setEnabled(false);
    switch (result.outcome) {
    case AddOutcome::Duplicate:
        Form43()->showOver(m_window, [this](int) {
            refused();
            m_s.entry.DBEdit64->clear();
            m_items.focusStartField();
        });
        return false;
    case AddOutcome::NotReceived:
        Form40()->showOver(m_window, [this](int) {
            refused();
            if (!m_s.entry.Panel54->isHidden())
                m_s.entry.Edit161->setFocus();
            else
                m_s.entry.Edit2->setFocus();
        });
        return false;
    case AddOutcome::ReturnExceeds:
        Form44()->ui->Edit1->setText(line.quantity.toDisplayString());
        Form44()->ui->Edit2->setText(result.received.toDisplayString());
        Form44()->showOver(m_window, [this](int) {
            Form44()->ui->Edit1->clear();
            Form44()->ui->Edit2->clear();
            refused();
            if (!m_s.entry.Panel54->isHidden())
                m_s.entry.Edit161->setFocus();
            else
                m_s.entry.Edit7->setFocus();
        });
        return false;
    case AddOutcome::ItemMissing:
        Messages::tell(line_texts::ItemMissing, Messages::Icon::Warning);
        endOfAttempt();
        return false;
    case AddOutcome::Added:
        break;
    }
    e.ComboBox8->setEnabled(false);
    refreshLines();
    recalcTotals();
    e.ComboBox12->setEnabled(false);
    e.ComboBox1->setEnabled(false);
    if (!e.Button12->isHidden()) {
        e.Button12->setEnabled(true);
    } else {
        e.Button3->show();
        e.Button3->setEnabled(true);
    }
    e.Button6->show();
    e.Button6->setEnabled(true);
    endOfAttempt();
    return true;
}

void SheetLinesPart::refused()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_items.Button106Click();
    e.Edit161->clear();
    e.Edit172->clear();
    m_price = LinePrice();
    m_pricedText.clear();
    refreshLines();
}

void SheetLinesPart::endOfAttempt()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_items.focusStartField();
    m_items.Button106Click();
    e.Edit161->clear();
    e.Edit172->clear();
    m_price = LinePrice();
    m_pricedText.clear();
    e.Panel4->setEnabled(true);
    refreshLines();
    e.ComboBox13->setEnabled(false);
    e.Button4->setEnabled(true);
    m_items.focusStartField();
}

void SheetLinesPart::refreshLines()
{
    QList<SheetLine> lines;
    if (!tellingErrors([&] { lines = sheetLines(Session::instance().operatorKey()); }))
        return;
    m_lines->removeRows(0, m_lines->rowCount());
    for (const SheetLine &l : lines) {
        QList<QStandardItem *> row;
        for (const QString &text : {QString::number(l.number), l.name1, l.form, l.doz, l.quantity.toDisplayString(),
                                    l.unit.toString(), l.total.toString(), l.kharej, l.tarkeb})
            row << new QStandardItem(text);
        row.first()->setData(l.key, Qt::UserRole);
        // Outside coverage dark red, a compound mark olive; both dark red.
        const int colour = l.kharej == QLatin1String("K") ? OutsideText
                                                          : (l.tarkeb == QLatin1String("T") ? CompoundText : -1);
        if (colour >= 0)
            for (QStandardItem *item : row)
                item->setForeground(fromBgr(colour));
        m_lines->appendRow(row);
    }
    QTableView *grid = m_s.entry.DBGrid2;
    if (m_lines->rowCount() > 0)
        grid->setCurrentIndex(m_lines->index(m_lines->rowCount() - 1, 1));
    else
        m_s.entry.DBEdit10->clear();
}

// ---- Totals ------------------------------------------------------------------------------

void SheetLinesPart::recalcTotals()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    SheetTotalsRequest r;
    r.operatorKey = Session::instance().operatorKey();
    r.feeGroup = e.Edit167->text();
    r.lineKind = e.ComboBox12->currentText();
    r.sheetKind = m_sheet.Edit89;
    r.caseRecord = e.DBEdit8->text();
    r.date = m_edited ? e.DBEdit68->text() : e.Edit12->text();
    r.time = m_edited ? e.DBEdit67->text() : e.Edit11->text();
    r.editedSheet = m_edited;
    r.nightFlag = Session::instance().nightTariff();
    r.previousFee = parseTypedRials(e.MaskEdit12->text());
    SheetTotals t;
    if (!tellingErrors([&] { t = recalcHospitalInvoiceTotals(r); }))
        return;
    if (!t.error.isEmpty())
        Messages::tell(t.error, Messages::Icon::Warning);
    e.Edit68->setText(t.goodsText());
    e.Edit173->setText(t.differenceText());
    e.Edit166->setText(t.drugsText());
    e.MaskEdit12->setText(t.feeText());
    e.Edit17->setText(t.payableText());
    e.Edit20->setText(QString::number(t.highestLine + 1));
}

void SheetLinesPart::linesChanged()
{
    refreshLines();
    recalcTotals();
}

void SheetLinesPart::clearTotals()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    for (QLineEdit *box : {e.Edit68, e.Edit173, e.Edit166, e.MaskEdit12, e.Edit17, e.Edit20})
        box->clear();
}

// ---- Removing a line ---------------------------------------------------------------------

void SheetLinesPart::setCovered(bool covered)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (covered) {
        m_coveredButtons.clear();
        for (QWidget *b : {e.Button3, e.Button12, e.Button14, e.Button2, e.Button9}) {
            m_coveredButtons.append({b, !b->isHidden()});
            b->hide();
        }
        e.Panel12->show();
        return;
    }
    e.Panel12->hide();
    for (const auto &[button, shown] : m_coveredButtons)
        button->setVisible(shown);
    m_coveredButtons.clear();
}

void SheetLinesPart::Button6Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    // With no line there is nothing to remove: the mode is not entered.
    if (m_removing || m_lines->rowCount() == 0)
        return;
    m_removing = true;
    paintBox(e.DBEdit10, RemovalColour);
    paintText(e.DBEdit10, RemovalText);
    m_items.Button106Click();
    e.Edit161->clear();
    e.Button7->show();
    e.Button8->show();
    e.Button6->hide();
    setCovered(true);
    for (QWidget *w : {static_cast<QWidget *>(e.Panel1), static_cast<QWidget *>(e.Panel2),
                       static_cast<QWidget *>(e.Panel3), static_cast<QWidget *>(e.Panel4),
                       static_cast<QWidget *>(e.DBGrid2)})
        w->setEnabled(false);
    e.Button8->setFocus();
}

void SheetLinesPart::leaveRemovalMode()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    m_removing = false;
    paintBox(e.DBEdit10, 14741988);
    paintText(e.DBEdit10, 0);
    const bool newSheet = [this] {
        for (const auto &[button, shown] : m_coveredButtons)
            if (button == m_s.entry.Button3)
                return shown;
        return false;
    }();
    setCovered(false);
    if (newSheet) {
        e.Button2->show();
        e.Button2->setEnabled(true);
    }
    e.Button7->hide();
    e.Button8->hide();
    e.Button6->show();
    m_items.Button106Click();
    e.Edit161->clear();
    for (QWidget *w : {static_cast<QWidget *>(e.Panel20), static_cast<QWidget *>(e.Panel1),
                       static_cast<QWidget *>(e.Panel2), static_cast<QWidget *>(e.Panel3),
                       static_cast<QWidget *>(e.Panel4), static_cast<QWidget *>(e.DBGrid2)})
        w->setEnabled(true);
    // A sheet's patient was chosen once: the strip stays closed to another.
    if (m_strip.chosenStay() != 0)
        e.Panel20->setEnabled(false);
}

void SheetLinesPart::Button7Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (!m_removing)
        return;
    const QModelIndex current = e.DBGrid2->currentIndex();
    const QStandardItem *item = current.isValid() ? m_lines->item(current.row(), 0) : nullptr;
    int left = m_lines->rowCount();
    if (item) {
        if (!tellingErrors([&] {
            left = removeSheetLine(Session::instance().operatorKey(), item->data(Qt::UserRole).toLongLong());
        }))
            return;
    }
    leaveRemovalMode();
    if (left == 0) {
        e.Button6->hide();
        e.ComboBox8->setEnabled(true);
        e.Memo1->clear();
        e.Button3->hide();
        e.Button2->show();
        e.Button2->setEnabled(true);
        e.Button12->setEnabled(false);
        clearTotals();
    } else {
        recalcTotals();
    }
    refreshLines();
    m_items.focusStartField();
}

void SheetLinesPart::Button8Click()
{
    if (!m_removing)
        return;
    leaveRemovalMode();
    m_items.focusStartField();
}

// ---- Posting and abandoning --------------------------------------------------------------

void SheetLinesPart::Button3Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (e.Button3->isHidden() || m_removing)
        return;
    SheetPostRequest r;
    r.operatorKey = Session::instance().operatorKey();
    r.sheetKind = m_sheet.Edit89;
    r.place = e.Edit29->text();
    r.stay = m_strip.chosenStay();
    r.date = e.Edit12->text();
    r.time = e.Edit11->text();
    r.goods = parseTypedRials(e.Edit68->text()).value_or(Rials());
    r.difference = parseTypedRials(e.Edit173->text()).value_or(Rials());
    r.fee = parseTypedRials(e.MaskEdit12->text());
    r.payable = parseTypedRials(e.Edit17->text()).value_or(Rials());
    r.notes = e.Memo1->toPlainText();
    r.sideList = e.ComboBox1->currentText();
    r.lineKind = e.ComboBox12->currentText();
    r.group = e.ComboBox13->currentText();
    r.stockKeeping = stockKeeping();
    SheetPostResult posted;
    if (!tellingErrors([&] { posted = postHospitalSheet(r); }, documentFailureTeller(SheetDocument)))
        return;
    if (posted.outcome != PostOutcome::Posted) {
        Messages::tell(posted.message, Messages::Icon::Warning);
        return;
    }
    // The screen for the next sheet of the same place: the place and kind stay.
    const QString place = e.Edit29->text();
    m_sheet.resetEntryScreen();
    e.Edit29->setText(place);
    e.Edit63->clear();
    e.Edit181->clear();
    e.Edit178->setText(QString::number(posted.number));
    resetForNewSheet(true);
    e.Button9->setEnabled(true);
    e.Button26->setEnabled(true);
    e.Button30->setEnabled(true);
    e.Edit29->setFocus();
    emit sheetPosted(posted.number);
    Messages::tell(post_texts::Posted.arg(posted.number).arg(posted.sheetNumber));
}

void SheetLinesPart::Button2Click()
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    if (m_removing)
        return;
    // The lines are typed work no posted sheet holds yet: they go only when the person says
    // so, and Enter or Esc keeps them (and the window open).
    if (const int lines = m_lines->rowCount(); lines > 0) {
        const QString question = QStringLiteral(u"اين فاکتور ثبت نشده است و %1 رديف دارد. انصراف داده شود و رديف ها پاک شوند؟")
                                     .arg(lines);
        if (!Messages::ask(question, QStringLiteral(u"بله، پاک شوند"), QStringLiteral(u"خير، بمانند"), true))
            return;
    }
    tellingErrors([&] { dropWorkingLines(Session::instance().operatorKey()); });
    m_sheet.resetEntryScreen();
    e.Edit29->clear();
    resetForNewSheet(false);
    e.Button30->setEnabled(true);
    e.Button26->setEnabled(true);
    emit sheetCancelled();
}

// ---- Keys --------------------------------------------------------------------------------

bool SheetLinesPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalEntryScreen &e = m_s.entry;
    const bool press = event->type() == QEvent::KeyPress;
    const auto *key = press ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool plain = key && !(key->modifiers() & ~Qt::KeypadModifier);
    if (watched == e.MaskEdit3) {
        if (event->type() == QEvent::FocusIn) {
            MaskEdit3Enter();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // An empty box left for another control lets the focus go where it went.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && !readLineQuantity(e.MaskEdit3->text()).empty)
                QMetaObject::invokeMethod(this, &SheetLinesPart::MaskEdit3Exit, Qt::QueuedConnection);
        } else if (plain) {
            if (windows::isEnter(key->key())) {
                MaskEdit3KeyEnter();
                return true;
            }
            const QString text = key->text();
            if (text.size() == 1 && text.at(0).isPrint() && !quantityKeyAllowed(text.at(0)))
                return true;
        }
        return false;
    }
    if (watched == e.ComboBox8 || watched == e.ComboBox8->lineEdit()) {
        if (event->type() == QEvent::FocusIn)
            paintBox(e.ComboBox8, TypingColour);
        if (event->type() == QEvent::FocusOut)
            paintBox(e.ComboBox8, GreenLeftColour);
        if (!plain)
            return false;
        if (windows::isEnter(key->key()) || key->key() == Qt::Key_Tab) {
            const QString location = locationFromTyped(e.ComboBox8->currentText());
            e.ComboBox8->setEditText(location);
            // Without a location the focus stays here.
            if (!location.isEmpty())
                e.Button4->setFocus();
            return true;
        }
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isPrint()) {
            e.ComboBox8->setEditText(locationFromTyped(text));
            return true;
        }
        return false;
    }
    if (watched == e.ComboBox12 || watched == e.ComboBox13 || watched == e.ComboBox13->lineEdit()
        || watched == e.ComboBox1) {
        auto *box = watched == e.ComboBox13->lineEdit() ? e.ComboBox13 : static_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn)
            paintBox(box, TypingColour);
        if (event->type() == QEvent::FocusOut)
            paintBox(box, ChoiceColour);
        if (plain && windows::isEnter(key->key())) {
            e.MaskEdit3->setFocus();
            return true;
        }
        return false;
    }
    if (watched == e.Button4 && plain && key->key() == Qt::Key_Escape) {
        if (!e.Panel54->isHidden())
            e.Edit161->setFocus();
        else
            e.Edit2->setFocus();
        return true;
    }
    if ((watched == e.Edit55 || watched == e.Edit70) && event->type() == QEvent::MouseButtonPress) {
        static_cast<QWidget *>(watched)->hide();
        return true;
    }
    return false;
}

} // namespace tarvan::hospital
