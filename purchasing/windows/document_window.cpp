// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_window.h"
#include "purchasing/windows/document_key_part.h"
#include "purchasing/windows/document_search_part.h"
#include "purchasing/windows/document_window_look.h"
#include "purchasing/windows/edit_delete_part.h"

#include "catalogue/windows/catalogue_window.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/function_keys.h"
#include "purchasing/reference_invoice.h"
#include "purchasing/registration.h"
#include "purchasing/saved_documents.h"
#include "purchasing/row_amounts.h"
#include "purchasing/row_entry.h"
#include "platform/common_texts.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "purchasing/suppliers.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/floating_panel.h"
#include "shell/windows/in_place.h"
#include "shell/windows/text_width_delegate.h"
#include "shell/windows/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTime>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace document_look;

DocumentWindow::DocumentWindow(Family family, QWidget *parent) : QWidget(parent), m_family(family)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(185);
    m_clock.setInterval(1000);
    connect(&m_idle, &QTimer::timeout, this, &DocumentWindow::IdleTmTimer);
    connect(&m_clock, &QTimer::timeout, this, &DocumentWindow::Timer1Timer);
}

void DocumentWindow::install(const DocumentControls &controls)
{
    m_c = controls;
    m_keys = new DocumentKeyPart(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setLayoutDirection(Qt::RightToLeft);

    m_items = new ItemLookupModel(this);
    m_c.DBGrid1->setModel(m_items);
    m_c.DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_c.DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_c.DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_c.DBGrid1->horizontalHeader()->hide();
    m_c.DBGrid1->verticalHeader()->hide();
    m_c.DBGrid1->setToolTip(QStringLiteral("ENTER=انتخاب تعداد"));
    connect(m_c.DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentWindow::currentItemChanged);
    connect(m_c.DBGrid1, &QTableView::doubleClicked, this, [this] { pick(); });
    setGridExpanded(false);

    m_rows = new WorkingRowsModel(this);
    m_c.DBGrid2->setModel(m_rows);
    m_c.DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_suppliers = new SupplierListModel(this);
    m_c.DBGrid5->setModel(m_suppliers);
    m_c.DBGrid5->setItemDelegate(new tarvan::windows::TextWidthDelegate(
        QStringLiteral("FROSHA"), {QStringLiteral("COD"), QStringLiteral("FROSHA")}, m_c.DBGrid5));
    m_c.DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list's cells are edited only after the navigator put the row into edit.
    m_c.DBGrid5->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(m_c.DBGrid5, &QTableView::doubleClicked, this, [this] { pickSupplier(); });
    // The list drops down under its button over the window, taking no row of the window's
    // own: Esc or a click elsewhere closes it.
    m_c.SupplierPanel->hide();
    m_supplierFloat = new tarvan::windows::FloatingPanel(m_c.SupplierPanel, this, [this](tarvan::windows::FloatingPanel::Closing how) {
        hideSupplierList();
        if (how == tarvan::windows::FloatingPanel::Closing::Escape)
            focusTo(m_c.Button22);
    });
    for (QPushButton *b : {m_c.navFirst, m_c.navPrior, m_c.navNext, m_c.navLast, m_c.navInsert, m_c.navDelete,
                           m_c.navEdit, m_c.navPost, m_c.navCancel, m_c.navRefresh})
        connect(b, &QPushButton::clicked, this, [this, b] { navigate(b); });

    // Searches as the boxes change.
    for (QLineEdit *box : {m_c.Edit1, m_c.Edit3, m_c.Edit4, m_c.Edit5, m_c.Edit6, m_c.Edit7, m_c.Edit21, m_c.Edit69,
                           m_c.Edit70})
        if (box)
            connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
    connect(m_c.Edit2, &QLineEdit::textChanged, this, [this] {
        m_idle.stop();
        m_idle.start();
    });
    // The boxes of a saved document lie over the entry boxes they stand for.
    for (const auto &[saved, entry] : {std::pair{m_c.Edit26, m_c.Edit10}, std::pair{m_c.Edit27, m_c.Edit9},
                                       std::pair{m_c.Edit25, m_c.Edit8}, std::pair{m_c.Edit22, m_c.Edit11},
                                       std::pair{m_c.Edit16, m_c.Edit12}})
        tarvan::windows::showInPlaceOf(saved, entry);
    connect(m_c.Button5, &QPushButton::clicked, this, &DocumentWindow::Button5Click);
    connect(m_c.Button17, &QPushButton::clicked, this, &DocumentWindow::Button17Click);
    connect(m_c.Button22, &QPushButton::clicked, this, &DocumentWindow::Button22Click);
    // A box reaching one character more than its longest text is emptied at once, as is a
    // quantity with two decimal points.
    const bool purchaseRows = m_family == Family::Purchase;
    connect(m_c.MaskEdit2, &QLineEdit::textEdited, this, [this, purchaseRows](const QString &text) {
        if (text.size() >= (purchaseRows ? 9 : 8) || text.count(QLatin1Char('.')) >= 2)
            m_c.MaskEdit2->clear();
    });
    connect(m_c.MaskEdit3, &QLineEdit::textEdited, this, [this, purchaseRows](const QString &text) {
        if (text.size() >= (purchaseRows ? 10 : 9))
            m_c.MaskEdit3->clear();
    });
    // Nine digits at most in an amount, three in the percentage.
    for (QLineEdit *amountBox : {m_c.MaskEdit7, m_c.MaskEdit6, m_c.MaskEdit5, m_c.percentBox}) {
        const int tooLong = amountBox == m_c.percentBox ? 4 : 10;
        connect(amountBox, &QLineEdit::textEdited, this, [amountBox, tooLong](const QString &text) {
            if (text.size() >= tooLong)
                amountBox->clear();
        });
    }
    if (auto *b = m_c.Button3)
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button3Click);
    if (auto *b = m_c.Button2)
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button2Click);
    if (m_family == Family::Purchase) {
        m_c.MaskEdit12->setFocusPolicy(Qt::ClickFocus);
        setMarkupDerived(false);
        // The expiry is chosen from the lists: typed text empties a list.
        for (QComboBox *list : {m_c.expiryYear, m_c.expiryMonth, m_c.expiryDay, m_c.gregorianYear,
                                m_c.gregorianMonth, m_c.gregorianDay}) {
            list->setCurrentIndex(-1);
            list->setInsertPolicy(QComboBox::NoInsert);
            list->setCompleter(nullptr); // no completion of a typed text into a choice
            connect(list->lineEdit(), &QLineEdit::textEdited, list, [list] {
                list->setCurrentIndex(-1);
                list->clearEditText();
            });
        }
        // A Gregorian choice replaces what the Persian list held.
        const std::pair<QComboBox *, QComboBox *> pairs[] = {{m_c.gregorianYear, m_c.expiryYear},
                                                             {m_c.gregorianMonth, m_c.expiryMonth},
                                                             {m_c.gregorianDay, m_c.expiryDay}};
        for (const auto &[gregorian, persian] : pairs)
            connect(gregorian, &QComboBox::currentTextChanged, persian, [persian = persian] {
                persian->setCurrentIndex(-1);
            });
        connect(m_c.Button35, &QPushButton::clicked, this, [this] {
            for (QComboBox *list : {m_c.gregorianYear, m_c.gregorianMonth, m_c.gregorianDay})
                list->show();
            focusTo(m_c.gregorianYear);
        });
        // Taking the last purchase price and computing it from the sale price exclude each
        // other.
        connect(m_c.lastPriceOption, &QCheckBox::clicked, this, [this] {
            m_c.fromSaleOption->setChecked(false);
            m_c.Edit67->hide();
            focusTo(m_c.Edit7);
        });
        connect(m_c.fromSaleOption, &QCheckBox::clicked, this, [this](bool on) {
            m_c.lastPriceOption->setChecked(false);
            m_c.Edit67->setVisible(on);
        });
        connect(m_c.expiryOption, &QCheckBox::clicked, this, [this] { focusTo(m_c.Edit7); });
    }
    connect(m_c.nameSwitch, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_c.persianSwitch->setChecked(false);
    });
    connect(m_c.persianSwitch, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_c.nameSwitch->setChecked(false);
    });

    if (m_c.DBGrid4) {
        m_references = new ReferenceRowsModel(this);
        m_c.DBGrid4->setModel(m_references);
        m_c.DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_c.DBGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
        m_c.DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(m_c.DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &DocumentWindow::referenceRowChanged);
        connect(m_c.DBGrid4, &QTableView::doubleClicked, this, [this] { focusTo(m_c.MaskEdit2); });
        connect(m_c.Edit10, &QLineEdit::textChanged, this, [this] { referenceSearch(ReferenceBox::Number); });
        connect(m_c.Edit9, &QLineEdit::textChanged, this, [this] { referenceSearch(ReferenceBox::Supplier); });
        connect(m_c.MaskEdit4, &QLineEdit::textChanged, this, [this] { referenceSearch(ReferenceBox::Date); });
        connect(m_c.Button28, &QPushButton::clicked, this, &DocumentWindow::Button28Click);
        connect(m_c.Button29, &QPushButton::clicked, this, &DocumentWindow::Button29Click);
        m_c.Panel14->setVisible(m_withReference);
        m_c.Button29->setVisible(!m_withReference);
    }

    m_search = new DocumentSearchPart(this);
    for (auto [button, click] : {std::pair{m_c.Button9, &DocumentWindow::Button9Click},
                                 std::pair{m_c.Button10, &DocumentWindow::Button10Click},
                                 std::pair{m_c.Button27, &DocumentWindow::Button27Click},
                                 std::pair{m_c.Button44, &DocumentWindow::Button44Click},
                                 std::pair{m_c.Button13, &DocumentWindow::Button13Click},
                                 std::pair{m_c.Button14, &DocumentWindow::Button14Click}})
        connect(button, &QPushButton::clicked, this, click);

    // Header.
    connect(m_c.codeBox, &QLineEdit::textChanged, this, &DocumentWindow::supplierCodeChanged);
    connect(m_c.Edit12, &QLineEdit::textChanged, this, &DocumentWindow::dateChanged);
    connect(m_c.Edit16, &QLineEdit::textChanged, this,
            [this](const QString &date) { m_c.DBEdit145->setText(eightDigitDate(date)); });
    connect(m_c.Edit11, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            Timer1Timer();
    });
    m_c.Edit8->setText(Session::instance().operatorKey().trimmed().isEmpty() ? QString()
                                                                            : Session::instance().operatorKey());
    connect(&Session::instance(), &Session::userChanged, this,
            [this] { m_c.Edit8->setText(Session::instance().operatorKey()); });

    // Colours: lookup boxes, header entry boxes and displays.
    for (QLineEdit *box : {m_c.Edit1, m_c.Edit2, m_c.Edit3, m_c.Edit4, m_c.Edit5, m_c.Edit6, m_c.Edit7, m_c.Edit69,
                           m_c.Edit70, m_c.Edit55, m_c.Edit10, m_c.codeBox, m_c.Edit9, m_c.Edit18, m_c.MaskEdit4,
                           m_c.Edit27, m_c.Edit16, m_c.Edit22, m_c.Edit25})
        if (box)
            setBoxColour(box, ownColour(box));
    for (QLineEdit *filter : m_search->filterBoxes())
        setBoxColour(filter, HeaderEntryColour);
    setBoxColour(m_c.ComboBox10, HeaderEntryColour);

    // Enter on a focused button presses it.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);

    // Every control reports its keys and focus changes here.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    m_clock.start();
    Timer1Timer();
    m_editDelete = new EditDeletePart(this);
}

QWidget *DocumentControls::keyControl(DocumentKeyControl control) const
{
    using K = DocumentKeyControl;
    switch (control) {
    case K::None:
    case K::AddProduct:
        return nullptr;
    case K::Button1: return Button1;
    case K::Button2: return Button2;
    case K::Button3: return Button3;
    case K::Button4: return Button4;
    case K::Button5: return Button5;
    case K::Button6: return Button6;
    case K::Button7: return Button7;
    case K::Button8: return Button8;
    case K::Button9: return Button9;
    case K::Button10: return Button10;
    case K::Button11: return Button11;
    case K::Button12: return Button12;
    case K::Button13: return Button13;
    case K::Button14: return Button14;
    case K::Button15: return Button15;
    case K::Button17: return Button17;
    case K::Button18: return Button18;
    case K::Button19: return Button19;
    case K::Button20: return Button20;
    case K::Button21: return Button21;
    case K::Button23: return Button23;
    case K::Button24: return Button24;
    case K::Button25: return Button25;
    case K::Button26: return Button26;
    case K::Button27: return Button27;
    case K::Button40: return Button40;
    case K::Button41: return Button41;
    case K::Button44: return Button44;
    case K::Panel1: return Panel1;
    case K::Panel8: return Panel8;
    case K::Panel13: return Panel13;
    case K::Panel14: return Panel14;
    case K::Panel15: return Panel15;
    case K::Panel16: return Panel16;
    case K::Panel38: return Panel38;
    }
    return nullptr;
}

// ----- the search panel and review, kept by their part

void DocumentWindow::Button9Click() { m_search->Button9Click(); }
void DocumentWindow::Button10Click() { m_search->Button10Click(); }
void DocumentWindow::Button27Click() { m_search->Button27Click(); }
void DocumentWindow::Button44Click() { m_search->Button44Click(); }
void DocumentWindow::Button13Click() { m_search->Button13Click(); }
void DocumentWindow::Button14Click() { m_search->Button14Click(); }
qint64 DocumentWindow::selectedHeaderKey() const { return m_search->selectedHeaderKey(); }
QList<qint64> DocumentWindow::listedHeaderKeys() const { return m_search->listedHeaderKeys(); }

// ----- shell

void DocumentWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_c.Edit12->setText(headerDate(Session::instance().now().date()));
    m_c.Edit8->setText(Session::instance().operatorKey());
}

void DocumentWindow::Timer1Timer()
{
    m_filling = true;
    m_c.Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
    m_filling = false;
}

void DocumentWindow::dateChanged()
{
    const QString date = m_c.Edit12->text();
    const QString corrected = correctedHeaderDate(date);
    if (corrected != date) {
        m_c.Edit12->setText(corrected);
        return;
    }
    m_c.DBEdit145->setText(eightDigitDate(date));
    m_c.Edit28->setText(yearOfDate(date));
}

void DocumentWindow::openFromMain()
{
    const bool purchase = m_family == Family::Purchase;
    m_c.DBEdit145->setText(eightDigitDate(m_c.Edit12->text()));
    if (purchase) {
        showMaximized();
        tarvan::windows::bringToFront(this);
    }
    m_c.Edit21->setText(QStringLiteral("دارد"));
    closeItems();
    m_c.Panel1->setEnabled(false);
    if (m_c.Panel14)
        m_c.Panel14->setEnabled(false);
    m_c.Panel2->setEnabled(true);
    m_c.Panel13->hide();
    m_c.Panel3->setEnabled(false);
    m_c.Panel4->setEnabled(false);
    m_c.Button3->hide();
    m_c.Button6->hide();
    if (purchase) {
        m_c.Button23->show();
        m_c.Button24->show();
    } else {
        m_c.Button1->show();
        m_c.Button24->show();
        m_c.Button22->setEnabled(false);
    }
    m_quietReference = true;
    for (QLineEdit *box : {m_c.Edit1, m_c.Edit2, m_c.Edit3, m_c.Edit4, m_c.Edit5, m_c.Edit6, m_c.Edit7, m_c.Edit69,
                           m_c.Edit70, m_c.Edit55, m_c.DBEdit1, m_c.DBEdit2, m_c.DBEdit3, m_c.DBEdit4, m_c.Edit26,
                           m_c.Edit27, m_c.Edit18, m_c.codeBox, m_c.MaskEdit2, m_c.MaskEdit3})
        if (box)
            box->clear();
    m_quietReference = false;
    // Rows start at the pharmacy, the first location of the list, in both windows.
    m_c.ComboBox1->setCurrentIndex(0);
    closeReferenceRows();
    clearFooter();
    m_c.Edit9->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(m_c.Edit22), static_cast<QWidget *>(m_c.Edit16),
                       static_cast<QWidget *>(m_c.Edit25), static_cast<QWidget *>(m_c.Edit26),
                       static_cast<QWidget *>(m_c.Edit27), static_cast<QWidget *>(m_c.Button12),
                       static_cast<QWidget *>(m_c.Button14)})
        w->hide();
    if (!purchase)
        m_c.Button9->show();
    dropWorkingRows();
    m_c.Button22->setEnabled(false);
    m_c.Panel17->hide();
    m_c.ProgressBar1->hide();
    if (purchase) {
        m_c.ComboBox1->setCurrentIndex(0);
    } else {
        showMaximized();
        tarvan::windows::bringToFront(this);
    }
    focusTo(m_c.Edit10);
}

void DocumentWindow::dropWorkingRows()
{
    try {
        deleteWorkingRows(m_family, Session::instance().operatorKey());
        reloadWorkingRows();
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void DocumentWindow::reloadWorkingRows()
{
    m_rows->load(m_family, Session::instance().operatorKey());
    // The rows grid shows the document row's captions; the other columns stay hidden.
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("RADEF"), QStringLiteral("رديف")},           {QStringLiteral("NAME1"), QStringLiteral("نام تجاري کالا")},
        {QStringLiteral("FORM"), QStringLiteral("شکل کالا")},        {QStringLiteral("DOZ"), QStringLiteral("دوزکالا")},
        {QStringLiteral("NAMBER"), QStringLiteral("تعداد")},         {QStringLiteral("BUYUNI"), QStringLiteral("بهاءخريدواحد")},
        {QStringLiteral("BUYTOT"), QStringLiteral("بهاءخريدکل")},    {QStringLiteral("SALEUNI"), QStringLiteral("بهاءفروش واحد")},
        {QStringLiteral("DATAAN"), QStringLiteral("تاريخ انقضاء")},   {QStringLiteral("ANTGAL"), QStringLiteral("انتقال")},
    };
    const QSqlRecord record = m_rows->record();
    for (int i = 0; i < record.count(); ++i)
        m_c.DBGrid2->setColumnHidden(i, true);
    for (const auto &[column, caption] : captions) {
        const int i = record.indexOf(column);
        if (i < 0)
            continue;
        m_c.DBGrid2->setColumnHidden(i, false);
        m_rows->setHeaderData(i, Qt::Horizontal, caption);
    }
}

// ----- rows and registration

RowInput DocumentWindow::typedRow() const
{
    const bool purchase = m_family == Family::Purchase;
    const qint64 code = currentItemCode();
    const int current = m_c.DBGrid1->currentIndex().row();
    const QSqlRecord item = hasCurrentItem() ? m_items->record(current) : QSqlRecord();
    const auto text = [&item](const char *column) { return item.value(QString::fromLatin1(column)).toString(); };
    RowInput row;
    row.operatorKey = Session::instance().operatorKey();
    row.code = hasCurrentItem() ? code : 0;
    row.name1 = text("NAME1");
    row.name3 = text("NAME3");
    row.form = text("FORM");
    row.doz = text("DOZ");
    row.form1 = text("FORM1");
    row.doz1 = text("DOZ1");
    row.group = text("GROHKA");
    row.quantity = m_c.MaskEdit2->text().trimmed();
    row.unitPrice = m_c.MaskEdit3->text().trimmed();
    row.total = m_c.Edit19->text().trimmed();
    if (purchase) {
        row.salePrice = m_c.salePrice->text().trimmed();
        row.expiry = m_c.expiryDate->text().trimmed();
    }
    row.location = m_c.ComboBox1->currentText();
    // A saved document being edited shows its own header boxes.
    const bool saved = !m_c.Edit26->isHidden();
    row.supplier = saved ? m_c.Edit27->text() : m_c.Edit9->text();
    row.referenceNumber = saved ? m_c.Edit26->text() : m_c.Edit10->text();
    return row;
}

void DocumentWindow::addRow()
{
    const bool purchase = m_family == Family::Purchase;
    setGridExpanded(false);
    const qint64 code = currentItemCode();
    const RowInput row = typedRow();
    bool duplicate = false;
    try {
        const AddedRow added = addWorkingRow(m_family, row);
        if (added.outcome == AddOutcome::Incomplete) {
            // Say which box holds the row back; the typed row stays for the person to complete.
            Messages::tell(rowIncompleteReason(row), Messages::Icon::Warning);
            return;
        }
        if (added.outcome == AddOutcome::Duplicate) {
            duplicate = true;
            Messages::notice(purchase ? QStringLiteral("TForm9") : QStringLiteral("TForm14"),
                             tarvan::common_texts::ItemAlreadyListed, QStringLiteral("ادامه"));
        } else if (added.outcome == AddOutcome::Added) {
            m_c.Edit20->setText(QString::number(added.radef));
            reloadWorkingRows();
            m_c.percentBox->clear();
            m_c.Panel4->setEnabled(true);
            RecalcInvoiceTotals();
            if (m_rows->rowCount() > 0)
                m_c.DBGrid2->setCurrentIndex(m_rows->index(m_rows->rowCount() - 1, 0));
            // A saved document being edited is saved by its own button.
            QWidget *saveEdit = m_c.Button12;
            m_c.Button6->show(); // rows can be deleted now
            if (saveEdit && !saveEdit->isHidden())
                saveEdit->setEnabled(true);
            else
                m_c.Button3->show();
        }
    } catch (const std::exception &e) {
        tellError(e);
    }
    // The typed row is gone whether or not it was added; the location stays.
    emptyTypedRow();
    if (duplicate) {
        for (QLineEdit *b : {m_c.Edit2, m_c.DBEdit1, m_c.DBEdit2, m_c.DBEdit3, m_c.DBEdit4})
            b->clear();
        closeItems();
        if (purchase)
            setMarkupDerived(false);
        try {
            reloadWorkingRows();
        } catch (const std::exception &e) {
            tellError(e);
        }
        if (m_rows->rowCount() > 0)
            m_c.DBGrid2->setCurrentIndex(m_rows->index(m_rows->rowCount() - 1, 0));
        focusTo(afterRowFocus());
        return;
    }
    if (purchase && markupDerived()) {
        m_c.MaskEdit12->clear();
        setMarkupDerived(false);
    }
    focusTo(afterRowFocus());

    // The bonus: a second row of the same item at the price 0, without expiry.
    const QString bonus = purchase ? m_c.Edit65->text().trimmed() : QString();
    if (!bonus.isEmpty() && code != 0) {
        m_c.Edit65->clear();
        m_c.Edit1->setText(QString::number(code));
        m_c.MaskEdit2->setText(bonus);
        m_c.MaskEdit3->setText(QStringLiteral("0"));
        rowLeft(m_c.MaskEdit2);
        addRow();
        return;
    }
    if (purchase)
        m_c.Edit2->clear();
    closeItems();
}

void DocumentWindow::Button3Click()
{
    const bool purchase = m_family == Family::Purchase;
    DocumentBoxes b;
    b.operatorKey = Session::instance().operatorKey();
    b.supplier = m_c.Edit9->text();
    b.referenceNumber = m_c.Edit10->text();
    b.date = m_c.Edit12->text();
    b.date8 = m_c.DBEdit145->text();
    b.time = m_c.Edit11->text();
    if (!purchase && m_c.MaskEdit4)
        b.referenceDate = m_c.MaskEdit4->text();
    Registration saved;
    try {
        // The footer is recomputed on the rows as they are now, so that the header holds
        // the same grand total as the ledger row.
        FooterBoxes f = footer();
        f.goods = workingGoodsTotal(m_family, b.operatorKey);
        if (const FooterError error = recalcFooter(f)) {
            Messages::tell(*error, Messages::Icon::Warning);
            return;
        }
        showFooter(f);
        b.goods = f.goods;
        b.discount = f.discount;
        b.duties = f.duties;
        b.services = f.services;
        b.grand = f.grand;
        b.remarks = m_c.Memo1->toPlainText();
        m_c.Panel17->show();
        saved = registerDocument(m_family, b);
    } catch (const db::DbError &e) {
        m_c.Panel17->hide();
        Messages::tell(db::documentFailureMessage(purchase ? QStringLiteral("فاکتور خريد") : QStringLiteral("برگشت از خريد"), e),
                       Messages::Icon::Error);
        return;
    } catch (const std::exception &e) {
        m_c.Panel17->hide();
        tellError(e);
        return;
    }
    m_c.Panel17->hide();
    prepareForNext();
    // The window starts the next document at once: the number of the one just saved is told,
    // so that it can be written on the supplier's paper.
    if (saved.registered)
        Messages::tell((purchase ? QStringLiteral("فاکتور خريد به شماره %1 ثبت شد.")
                                 : QStringLiteral("برگشت از خريد به شماره %1 ثبت شد."))
                           .arg(saved.number),
                       Messages::Icon::Information);
    focusTo(m_c.Edit10);
}

// ----- footer

FooterBoxes DocumentWindow::footer() const
{
    FooterBoxes f;
    f.goods = m_c.DBEdit9->text();
    f.discount = m_c.MaskEdit7->text();
    f.percent = m_c.percentBox->text();
    f.duties = m_c.MaskEdit6->text();
    f.services = m_c.MaskEdit5->text();
    f.grand = m_c.Edit17->text();
    return f;
}

void DocumentWindow::showFooter(const FooterBoxes &f)
{
    m_c.DBEdit9->setText(f.goods);
    m_c.MaskEdit7->setText(f.discount);
    m_c.percentBox->setText(f.percent);
    m_c.MaskEdit6->setText(f.duties);
    m_c.MaskEdit5->setText(f.services);
    m_c.Edit17->setText(f.grand);
}

void DocumentWindow::clearFooter()
{
    showFooter({});
    m_c.Memo1->clear();
}

bool DocumentWindow::footerStep(FooterError (*step)(FooterBoxes &))
{
    FooterBoxes f = footer();
    if (const FooterError error = step(f)) {
        Messages::tell(*error, Messages::Icon::Warning);
        return false;
    }
    showFooter(f);
    return true;
}

void DocumentWindow::RecalcInvoiceTotals()
{
    try {
        m_c.DBEdit9->setText(workingGoodsTotal(m_family, Session::instance().operatorKey()));
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    if (footerStep(recalcFooter))
        focusTo(m_c.Memo1);
}

// Leaving a footer box, or Enter in it.
void DocumentWindow::footerLeft(QWidget *box)
{
    if (box == m_c.MaskEdit7) {
        if (footerStep(leaveDiscount))
            focusTo(m_c.Memo1);
    } else if (box == m_c.MaskEdit6 || box == m_c.MaskEdit5) {
        if (footerStep(recalcFooter))
            focusTo(m_c.Memo1);
    } else if (box == m_c.percentBox) {
        // The grand total waits until the discount box is left.
        if (footerStep(leavePercent))
            focusTo(m_c.MaskEdit7);
    }
}

bool DocumentWindow::isRowBox(QWidget *w) const
{
    if (!w)
        return false;
    for (QWidget *b : std::initializer_list<QWidget *>{
             m_c.MaskEdit2, m_c.MaskEdit3, m_c.Edit19, m_c.salePrice, m_c.Edit65, m_c.expiryYear, m_c.expiryMonth,
             m_c.expiryDay, m_c.gregorianYear, m_c.gregorianMonth, m_c.gregorianDay})
        if (b && b == w)
            return true;
    return m_family == Family::Purchase && w == m_c.MaskEdit12;
}

bool DocumentWindow::isFooterAmount(QWidget *w) const
{
    return w == m_c.MaskEdit7 || w == m_c.MaskEdit6 || w == m_c.MaskEdit5 || w == m_c.percentBox;
}

void DocumentWindow::Button2Click()
{
    try {
        deleteWorkingRows(m_family, Session::instance().operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    prepareForNext();
    if (m_family == Family::Purchase) {
        if (QWidget *search = m_c.Button9)
            search->show();
        m_c.Panel61->hide();
    } else {
        focusTo(m_c.Edit10);
    }
    setGridExpanded(false);
    hide();
    // Back to where the document was opened from.
    TForm1 *main = Form1();
    main->show();
    tarvan::windows::bringToFront(main);
}

void DocumentWindow::prepareForNext()
{
    const bool wasQuiet = m_quietReference;
    m_quietReference = true;
    for (QLineEdit *box : {m_c.Edit1, m_c.Edit2, m_c.Edit3, m_c.Edit4, m_c.Edit5, m_c.Edit6, m_c.Edit7, m_c.Edit69,
                           m_c.Edit70, m_c.Edit55, m_c.DBEdit1, m_c.DBEdit2, m_c.DBEdit3, m_c.DBEdit4, m_c.MaskEdit2,
                           m_c.MaskEdit3, m_c.MaskEdit4, m_c.Edit9, m_c.Edit10, m_c.Edit18, m_c.codeBox})
        if (box)
            box->clear();
    m_quietReference = wasQuiet;
    closeReferenceRows();
    clearFooter();
    emptyTypedRow();
    m_c.Edit20->clear();
    if (m_family == Family::Purchase) {
        m_c.MaskEdit12->clear();
        setMarkupDerived(false);
    }
    closeItems();
    m_c.Panel1->setEnabled(false);
    m_c.Panel3->setEnabled(false);
    m_c.Panel4->setEnabled(false);
    if (m_c.Panel14)
        m_c.Panel14->setEnabled(false);
    m_c.Button22->setEnabled(false);
    for (QPushButton *b : {m_c.Button3, m_c.Button7, m_c.Button6})
        if (b)
            b->hide();
    try {
        reloadWorkingRows();
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void DocumentWindow::tellError(const std::exception &e)
{
    const auto *dbError = dynamic_cast<const db::DbError *>(&e);
    Messages::tell(dbError ? dbError->persianMessage() : QString::fromUtf8(e.what()), Messages::Icon::Error);
}
