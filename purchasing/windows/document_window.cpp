// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_window.h"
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
#include "db/schema.h"
#include "db/text_fold.h"
#include "purchasing/suppliers.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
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

namespace {

// Colours as the document windows have always painted them.
const QColor FocusColour(244, 239, 138);
const QColor LookupColour(228, 241, 224);
const QColor HeaderEntryColour(231, 238, 245);
const QColor DisplayColour(173, 197, 220);
const QColor InsuredColour(188, 211, 194);
const QColor ComputedPercentColour(0, 128, 255);
const QColor Maroon(128, 0, 0);

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool nonInsured(const QString &articl)
{
    return articl == QStringLiteral("غيربيمه اي") || articl == QStringLiteral("غير بيمه اي")
        || articl == QStringLiteral("غيربيمه  اي");
}

} // namespace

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
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button3"))))
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button3Click);
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button2"))))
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

    // Search mode.
    m_headers = new DocumentHeadersModel(this);
    m_sortedHeaders = new QSortFilterProxyModel(this);
    m_sortedHeaders->setSourceModel(m_headers);
    m_c.DBGrid3->setModel(m_sortedHeaders);
    for (const auto &[sortButton, column] : m_c.sortButtons)
        connect(sortButton, &QPushButton::clicked, this, [this, column = column] {
            const int i = m_headers->record().indexOf(column);
            if (i >= 0)
                m_sortedHeaders->sort(i, Qt::AscendingOrder);
        });
    m_c.DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_c.DBGrid3->setSelectionMode(QAbstractItemView::SingleSelection);
    m_c.DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_c.DBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentWindow::headerSelected);
    connect(m_sortedHeaders, &QAbstractItemModel::modelReset, this, &DocumentWindow::headerSelected);
    for (QLineEdit *filter : filterBoxes())
        connect(filter, &QLineEdit::textChanged, this, [this] { filterHeaders(false); });
    m_c.ComboBox10->setCurrentIndex(-1);
    m_c.ComboBox10->setCompleter(nullptr);
    connect(m_c.ComboBox10, &QComboBox::currentTextChanged, this, [this] { filterHeaders(false); });
    if (m_c.Edit63)
        connect(m_c.Edit63, &QLineEdit::textChanged, this, [this] { filterHeaders(true); });
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button9"))))
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button9Click);
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button10"))))
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button10Click);
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button27"))))
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button27Click);
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button44"))))
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button44Click);
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button13"))))
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button13Click);
    if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(QStringLiteral("Button14"))))
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button14Click);
    connect(m_c.DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentWindow::workingRowChanged);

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
    for (QLineEdit *filter : filterBoxes())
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
    const auto button = [this](const char *name) { return m_c.keyControls.value(QString::fromLatin1(name)); };
    button("Button3")->hide();
    button("Button6")->hide();
    if (purchase) {
        button("Button23")->show();
        button("Button24")->show();
    } else {
        button("Button1")->show();
        button("Button24")->show();
        button("Button22")->setEnabled(false);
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
                       static_cast<QWidget *>(m_c.Edit27), button("Button12"), button("Button14")})
        w->hide();
    if (!purchase)
        button("Button9")->show();
    try {
        deleteWorkingRows(m_family, Session::instance().operatorKey());
        reloadWorkingRows();
    } catch (const std::exception &e) {
        tellError(e);
    }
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
                             QStringLiteral("نام اين کالا قبلا ثبت گرديده است."), QStringLiteral("ادامه"));
        } else if (added.outcome == AddOutcome::Added) {
            m_c.Edit20->setText(QString::number(added.radef));
            reloadWorkingRows();
            m_c.percentBox->clear();
            m_c.Panel4->setEnabled(true);
            RecalcInvoiceTotals();
            if (m_rows->rowCount() > 0)
                m_c.DBGrid2->setCurrentIndex(m_rows->index(m_rows->rowCount() - 1, 0));
            // A saved document being edited is saved by its own button.
            QWidget *saveEdit = m_c.keyControls.value(QStringLiteral("Button12"));
            m_c.keyControls.value(QStringLiteral("Button6"))->show(); // rows can be deleted now
            if (saveEdit && !saveEdit->isHidden())
                saveEdit->setEnabled(true);
            else
                m_c.keyControls.value(QStringLiteral("Button3"))->show();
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
        if (QWidget *search = m_c.keyControls.value(QStringLiteral("Button9")))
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
    for (const char *name : {"Button3", "Button7", "Button6"})
        if (QWidget *b = m_c.keyControls.value(QString::fromLatin1(name)))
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

// ----- item lookup

LookupBoxes DocumentWindow::boxes() const
{
    return {m_c.Edit1->text(), m_c.Edit2->text(), m_c.Edit3->text(), m_c.Edit4->text(),
            m_c.Edit5->text(), m_c.Edit6->text(), m_c.Edit7->text(), m_c.Edit21->text()};
}

void DocumentWindow::boxChanged(QLineEdit *box)
{
    const bool purchase = m_family == Family::Purchase;
    Search search;
    if (box == m_c.Edit1)
        search = boxSearch(boxes(), CodeBox::Cod1, false);
    else if (box == m_c.Edit3 || box == m_c.Edit4 || box == m_c.Edit5)
        search = boxSearch(boxes(), CodeBox::None, purchase);
    else if (box == m_c.Edit6)
        search = boxSearch(boxes(), CodeBox::None, false);
    else if (box == m_c.Edit7)
        search = boxSearch(boxes(), CodeBox::Cod2, false);
    else if (box == m_c.Edit21 && purchase)
        search = boxSearch(boxes(), CodeBox::None, false);
    else if (box == m_c.Edit69)
        search = priceSearch(PriceColumn::Sale1, box->text(), m_c.Edit21->text());
    else if (box == m_c.Edit70)
        search = priceSearch(PriceColumn::Sale, box->text(), m_c.Edit21->text());
    else
        return;
    showItems(search);
}

void DocumentWindow::showItems(const Search &search, int keepRow)
{
    m_lastSearch = search;
    try {
        m_items->show(search);
    } catch (const std::exception &e) {
        m_items->clear();
        tellError(e);
    }
    titleGrid();
    if (m_items->rowCount() > 0)
        m_c.DBGrid1->setCurrentIndex(m_items->index(std::min(keepRow, m_items->rowCount() - 1), 0));
    currentItemChanged();
}

void DocumentWindow::closeItems()
{
    m_lastSearch = Search::noRows();
    m_items->clear();
    currentItemChanged();
}

void DocumentWindow::titleGrid()
{
    QStringList columns{QStringLiteral("COD2"), QStringLiteral("NAME1"), QStringLiteral("FORM"), QStringLiteral("DOZ")};
    if (m_family == Family::Purchase)
        columns << QStringLiteral("SALE1") << QStringLiteral("SALE");
    columns << QStringLiteral("NAME2") << QStringLiteral("NAME3") << QStringLiteral("COD1");
    const QSqlRecord record = m_items->record();
    QHeaderView *header = m_c.DBGrid1->horizontalHeader();
    for (int i = 0; i < record.count(); ++i)
        m_c.DBGrid1->setColumnHidden(i, !columns.contains(record.fieldName(i), Qt::CaseInsensitive));
    for (int position = 0; position < columns.size(); ++position) {
        const int logical = record.indexOf(columns.at(position));
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), position);
    }
}

bool DocumentWindow::hasCurrentItem() const
{
    return !m_c.DBEdit2->text().isEmpty();
}

qint64 DocumentWindow::currentItemCode() const
{
    return m_c.DBEdit1->text().toLongLong();
}

void DocumentWindow::currentItemChanged()
{
    const int row = m_c.DBGrid1->currentIndex().row();
    const bool any = row >= 0 && row < m_items->rowCount();
    const QSqlRecord r = any ? m_items->record(row) : QSqlRecord();
    const auto value = [&](const char *column) {
        return any ? r.value(QString::fromLatin1(column)).toString() : QString();
    };
    m_c.DBEdit1->setText(value("COD1"));
    m_c.DBEdit2->setText(value("NAME1"));
    m_c.DBEdit3->setText(value("FORM"));
    m_c.DBEdit4->setText(value("DOZ"));
    m_c.DBEdit26->setText(value("COD5"));
    m_c.producer->setText(value("PRODUC"));
    if (m_family == Family::Return && !m_loadingReference) {
        // Without a reference every item shown brings its last purchase price; with one, an
        // item found by the search leaves the price to be typed.
        m_c.MaskEdit3->setText(m_withReference ? QString() : value("BUY"));
    }
    if (m_c.DBEdit24) {
        m_c.DBEdit24->setText(value("SALE1"));
        m_c.DBEdit23->setText(value("SALE"));
        m_c.DBEdit19->setText(value("BUY"));
    }
    if (m_family == Family::Purchase) {
        QPalette p = m_c.DBEdit26->palette();
        p.setColor(QPalette::Base, nonInsured(value("ARTICL")) ? QColor(Qt::red) : InsuredColour);
        m_c.DBEdit26->setPalette(p);
    }
}

// The search panel lies over the item search, the row strip, the rows and the footer: they
// are hidden while it shows, so that the window keeps fitting the screen.
void DocumentWindow::setSearchPanelShown(bool shown)
{
    if (shown == !m_c.Panel8->isHidden())
        return;
    if (shown && m_c.Panel14)
        m_referenceCovered = !m_c.Panel14->isHidden();
    // Showing a control lays the window out at once: what goes away goes first, or the
    // window would grow to hold both for a moment and keep that size.
    if (!shown)
        m_c.Panel8->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_c.Panel1), static_cast<QWidget *>(m_c.DBGrid1),
                       static_cast<QWidget *>(m_c.Panel4)})
        w->setVisible(!shown);
    m_c.Panel3->setVisible(!shown && !m_expanded);
    m_c.DBGrid2->setVisible(!shown && !m_expanded);
    if (m_c.Panel14)
        m_c.Panel14->setVisible(!shown && m_referenceCovered);
    if (shown)
        m_c.Panel8->show();
}

void DocumentWindow::setGridExpanded(bool expanded)
{
    m_expanded = expanded;
    if (!m_c.Panel8->isHidden())
        return;
    // Expanded, the list lies over the row entry and the rows.
    if (expanded) {
        m_c.DBGrid1->setMinimumHeight(0);
        m_c.DBGrid1->setMaximumHeight(QWIDGETSIZE_MAX);
        m_c.Panel3->hide();
        m_c.DBGrid2->hide();
    } else {
        m_c.DBGrid1->setFixedHeight(collapsedGridHeight());
        m_c.Panel3->show();
        m_c.DBGrid2->show();
    }
}

void DocumentWindow::IdleTmTimer()
{
    m_idle.stop();
    const TypeAheadResult r = [&] {
        try {
            return typeAheadSearch(boxes());
        } catch (const std::exception &e) {
            tellError(e);
            return TypeAheadResult{Search::noRows(), false, false};
        }
    }();
    if (!r.found) {
        m_lastSearch = Search::noRows();
        m_items->clear();
        currentItemChanged();
        return;
    }
    showItems(r.search);
    if (r.barcode)
        return;
    const bool expand = m_family == Family::Purchase ? hasCurrentItem() && !m_c.Edit2->text().isEmpty()
                                                     : hasCurrentItem();
    setGridExpanded(expand);
}

void DocumentWindow::Edit55KeyPress()
{
    BarcodeBoxResult r;
    try {
        r = barcodeBoxSearch(m_c.Edit55->text(), m_c.Edit21->text());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    if (r.text != m_c.Edit55->text())
        m_c.Edit55->setText(r.text);
    if (!r.searched)
        return;
    if (!r.found) {
        closeItems();
        return;
    }
    showItems(r.search);
    pick();
}

void DocumentWindow::Button5Click()
{
    m_c.Panel13->show();
    focusTo(m_c.Edit55);
}

void DocumentWindow::Button17Click()
{
    m_c.Panel13->hide();
    focusTo(firstSearchBox());
}

QWidget *DocumentWindow::firstSearchBox() const
{
    if (!m_c.Panel13->isHidden())
        return m_c.Edit55;
    if (m_c.nameSwitch->isChecked())
        return m_c.Edit2;
    if (m_c.persianSwitch->isChecked())
        return m_c.Edit6;
    return m_c.Edit7;
}

void DocumentWindow::pick()
{
    setGridExpanded(false);
    focusTo(m_c.MaskEdit2);
}

void DocumentWindow::moveItem(int delta)
{
    if (!hasCurrentItem())
        return;
    const int row = m_c.DBGrid1->currentIndex().row() + delta;
    if (row >= 0 && row < m_items->rowCount())
        m_c.DBGrid1->setCurrentIndex(m_items->index(row, m_c.DBGrid1->currentIndex().column()));
}

void DocumentWindow::clearComputedPercentage()
{
    if (m_family != Family::Purchase)
        return;
    QPalette p = m_c.MaskEdit12->palette();
    if (p.color(QPalette::Text) != ComputedPercentColour)
        return;
    m_c.MaskEdit12->clear();
    p.setColor(QPalette::Text, Maroon);
    m_c.MaskEdit12->setPalette(p);
}

// ----- row strip

QString DocumentWindow::itemValue(const char *column) const
{
    const int row = m_c.DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_items->rowCount())
        return {};
    const QVariant v = m_items->record(row).value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString().trimmed();
}

namespace {

std::optional<Quantity> quantityIn(const QLineEdit *box)
{
    const QString t = foldDigits(box->text().trimmed());
    return t.isEmpty() ? std::nullopt : Quantity::parse(t);
}

std::optional<Rials> rialsIn(const QLineEdit *box)
{
    const QString t = foldDigits(box->text().trimmed());
    return t.isEmpty() ? std::nullopt : parseRials(t);
}

} // namespace

void DocumentWindow::rowTotalFromBoxes()
{
    const auto quantity = quantityIn(m_c.MaskEdit2);
    const auto unit = rialsIn(m_c.MaskEdit3);
    if (!quantity || !unit)
        return;
    const auto total = rowTotal(*quantity, *unit);
    m_c.Edit19->setText(total ? QString::number(*total) : QString());
}

// The sale price follows the markup: empty without a markup or a unit price.
void DocumentWindow::salePriceFromMarkup()
{
    if (!m_c.salePrice)
        return;
    const auto unit = rialsIn(m_c.MaskEdit3);
    const QString markup = m_c.MaskEdit12->text().trimmed();
    if (!unit || markup.isEmpty()) {
        m_c.salePrice->clear();
        return;
    }
    const auto sale = saleFromMarkup(*unit, markup);
    m_c.salePrice->setText(sale ? QString::number(*sale) : QString());
}

bool DocumentWindow::markupDerived() const
{
    return m_c.MaskEdit12->palette().color(QPalette::Text) == ComputedPercentColour;
}

void DocumentWindow::setMarkupDerived(bool derived)
{
    QPalette p = m_c.MaskEdit12->palette();
    p.setColor(QPalette::Text, derived ? ComputedPercentColour : Maroon);
    m_c.MaskEdit12->setPalette(p);
}

QWidget *DocumentWindow::rowLeft(QWidget *box)
{
    const bool purchase = m_family == Family::Purchase;
    if (box == m_c.MaskEdit2) {
        if (!m_c.MaskEdit3->text().isEmpty())
            rowTotalFromBoxes();
        if (purchase) {
            salePriceFromMarkup();
            if (m_c.fromSaleOption->isChecked())
                m_c.MaskEdit3->setText(QString::number(
                    unitFromSalePrice(itemValue("SALE"), itemValue("SALE1"), m_c.Edit67->text())));
        }
    } else if (box == m_c.MaskEdit3) {
        const auto unit = rialsIn(m_c.MaskEdit3);
        // The purchase takes a price of 0 (a bonus); a return is never free.
        if (unit && (purchase ? *unit < 0 : *unit < 1))
            m_c.MaskEdit3->clear();
        if (!m_c.MaskEdit2->text().isEmpty())
            rowTotalFromBoxes();
        if (purchase) {
            salePriceFromMarkup();
            if (m_c.MaskEdit3->text().isEmpty())
                return m_c.Edit19;
        }
    } else if (box == m_c.Edit19) {
        const auto quantity = quantityIn(m_c.MaskEdit2);
        const auto total = rialsIn(m_c.Edit19);
        if (quantity && total) {
            const auto unit = unitFromTotal(*total, *quantity);
            m_c.MaskEdit3->setText(unit ? QString::number(*unit) : QString());
        }
        if (purchase && !m_c.MaskEdit12->text().trimmed().isEmpty() && !m_c.MaskEdit3->text().isEmpty())
            salePriceFromMarkup();
    } else if (purchase && box == m_c.salePrice) {
        const auto sale = rialsIn(m_c.salePrice);
        const bool anyAmount =
            !m_c.MaskEdit2->text().isEmpty() || !m_c.MaskEdit3->text().isEmpty() || !m_c.Edit19->text().isEmpty();
        if (m_c.salePrice->text().trimmed().isEmpty() || !anyAmount)
            return nullptr;
        const Rials unit = rialsIn(m_c.MaskEdit3).value_or(0);
        if (!sale || *sale < 0 || *sale <= unit) {
            m_c.salePrice->clear();
            return nullptr;
        }
        // A typed markup is never overwritten by a typed sale price.
        if ((m_c.MaskEdit12->text().trimmed().isEmpty() && !m_c.MaskEdit3->text().isEmpty()) || markupDerived()) {
            if (const auto markup = markupFromSale(*sale, unit)) {
                m_c.MaskEdit12->setText(*markup);
                setMarkupDerived(true);
            }
        }
    } else if (purchase && box == m_c.MaskEdit12) {
        if (m_c.MaskEdit12->text().trimmed().isEmpty())
            setMarkupDerived(false);
        return m_c.MaskEdit2;
    } else if (purchase && box == m_c.Edit65) {
        return m_c.MaskEdit2;
    } else if (purchase && box == m_c.expiryYear) {
        return m_c.expiryYear->currentText().isEmpty() ? static_cast<QWidget *>(m_c.ComboBox1) : m_c.expiryMonth;
    } else if (purchase && box == m_c.expiryMonth) {
        return m_c.expiryDay;
    } else if (purchase && box == m_c.expiryDay) {
        const QString y = m_c.expiryYear->currentText(), mo = m_c.expiryMonth->currentText(),
                      d = m_c.expiryDay->currentText();
        if (!y.isEmpty() && !mo.isEmpty() && !d.isEmpty()) {
            m_c.expiryDate->setText(y + mo + d);
            return m_c.ComboBox1;
        }
    } else if (purchase && box == m_c.gregorianYear) {
        return m_c.gregorianMonth;
    } else if (purchase && box == m_c.gregorianMonth) {
        return m_c.gregorianDay;
    } else if (purchase && box == m_c.gregorianDay) {
        gregorianLeft();
        return m_c.expiryYear->currentText().isEmpty() ? m_c.expiryYear : m_c.expiryDay;
    }
    return nullptr;
}

bool DocumentWindow::rowEnter(QWidget *box)
{
    const bool purchase = m_family == Family::Purchase;
    QWidget *next = nullptr;
    if (box == m_c.MaskEdit2) {
        if (purchase && m_c.lastPriceOption->isChecked() && !itemValue("SALE1").isEmpty()
            && !m_c.MaskEdit2->text().trimmed().isEmpty()) {
            // The last purchase price as it stands; an empty one leaves the row incomplete.
            const QString buy = itemValue("BUY");
            m_c.MaskEdit3->setText(parseRials(foldDigits(buy)) ? buy : QString());
            m_c.Edit19->clear();
            rowLeft(m_c.MaskEdit2);
            focusTo(m_c.ComboBox1);
            return true;
        }
        rowLeft(box);
        if (purchase)
            next = m_c.MaskEdit3;
        else
            next = m_c.MaskEdit3->text().isEmpty() ? static_cast<QWidget *>(m_c.Edit19) : m_c.ComboBox1;
    } else if (box == m_c.MaskEdit3) {
        QWidget *forced = rowLeft(box);
        if (purchase) {
            focusTo(forced ? forced : m_c.salePrice);
            priceRiseCheck();
            return true;
        }
        next = m_c.MaskEdit3->text().isEmpty() ? static_cast<QWidget *>(m_c.Edit19) : m_c.ComboBox1;
    } else if (box == m_c.Edit19) {
        rowLeft(box);
        next = purchase ? m_c.salePrice : static_cast<QWidget *>(m_c.ComboBox1);
    } else if (purchase && box == m_c.salePrice) {
        rowLeft(box);
        next = m_c.expiryOption->isChecked() ? static_cast<QWidget *>(m_c.expiryYear) : m_c.ComboBox1;
    } else if (purchase && (box == m_c.MaskEdit12 || box == m_c.Edit65 || box == m_c.Edit67)) {
        rowLeft(box);
        next = m_c.MaskEdit2;
    } else if (purchase && (box == m_c.DBEdit24 || box == m_c.DBEdit23)) {
        itemPriceLeft(static_cast<QLineEdit *>(box));
        next = m_c.MaskEdit2;
    } else if (purchase && box == m_c.expiryDay) {
        rowLeft(box);
        next = m_c.ComboBox1;
    } else if (purchase && box == m_c.gregorianDay) {
        next = m_c.expiryDay;
        // Leaving the Gregorian day converts the date.
        gregorianLeft();
    } else if (purchase && (box == m_c.expiryYear || box == m_c.expiryMonth || box == m_c.gregorianYear
                            || box == m_c.gregorianMonth)) {
        next = rowLeft(box);
    } else {
        return false;
    }
    focusTo(next);
    return true;
}

void DocumentWindow::gregorianLeft()
{
    const QString y = m_c.gregorianYear->currentText(), mo = m_c.gregorianMonth->currentText(),
                  d = m_c.gregorianDay->currentText();
    for (QComboBox *list : {m_c.gregorianYear, m_c.gregorianMonth, m_c.gregorianDay})
        list->hide();
    if (y.isEmpty() || mo.isEmpty() || d.isEmpty())
        return;
    const QString persian = GregorianToPersianDate(y.toInt(), mo.toInt(), d.toInt());
    if (persian.size() != 10)
        return;
    const auto choose = [](QComboBox *list, const QString &text) {
        const int i = list->findText(text);
        if (i >= 0)
            list->setCurrentIndex(i);
        else
            list->setEditText(text);
    };
    choose(m_c.expiryYear, persian.mid(0, 4));
    choose(m_c.expiryMonth, persian.mid(5, 2));
    choose(m_c.expiryDay, persian.mid(8, 2));
}

// Informs only: the price typed is above the last purchase price.
void DocumentWindow::priceRiseCheck()
{
    const auto unit = rialsIn(m_c.MaskEdit3);
    // A last purchase price of 0 is the column's value for an item never bought.
    const auto buy = parseRials(foldDigits(itemValue("BUY")));
    if (!unit || !buy || *buy == 0 || *unit - *buy <= 0)
        return;
    Messages::notice(QStringLiteral("TForm79"), QStringLiteral("قيمت كالا نسبت به آخرين خريد افزايش دارد."),
                     QStringLiteral("ادامه"),
                     {{QStringLiteral("آخرين خريد"), QString::number(*buy), QStringLiteral("-")},
                      {QStringLiteral("خريد حال"), QString::number(*unit), QStringLiteral("=")},
                      {QStringLiteral("افزايش قيمت"), QString::number(*unit - *buy), QString()}});
}

void DocumentWindow::itemPriceEntered(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
    m_enteredPrice = QString::number(parseRials(foldDigits(box->text().trimmed())).value_or(0));
}

void DocumentWindow::itemPriceLeft(QLineEdit *box)
{
    if (!hasCurrentItem())
        return;
    try {
        if (const auto refused = setItemPrice(currentItemCode(),
                                              box == m_c.DBEdit24 ? ItemPrice::Approved : ItemPrice::Second,
                                              m_enteredPrice, box->text())) {
            Messages::tell(*refused, Messages::Icon::Warning);
            return;
        }
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    m_enteredPrice = QString::number(parseRials(foldDigits(box->text().trimmed())).value_or(0));
    // The card shows the item as it is stored now.
    showItems(m_lastSearch, m_c.DBGrid1->currentIndex().row());
}

QWidget *DocumentWindow::afterRowFocus() const
{
    if (m_c.Panel14 && !m_c.Panel14->isHidden())
        return m_c.DBGrid4;
    return firstSearchBox();
}

// The row strip emptied after a row, whether or not it was added; the location stays.
void DocumentWindow::emptyTypedRow()
{
    for (QLineEdit *b : {m_c.Edit55, m_c.Edit7, m_c.Edit1, m_c.Edit3, m_c.Edit4, m_c.Edit5, m_c.Edit6, m_c.Edit69,
                         m_c.Edit70, m_c.Edit19, m_c.expiryDate, m_c.MaskEdit2, m_c.MaskEdit3, m_c.salePrice})
        if (b)
            b->clear();
    if (m_family == Family::Return)
        m_c.Edit2->clear();
    for (QComboBox *list : {m_c.expiryYear, m_c.expiryMonth, m_c.expiryDay})
        if (list)
            list->setCurrentIndex(-1);
}

// ----- return against a reference invoice

void DocumentWindow::referenceSearch(ReferenceBox changed)
{
    if (!m_references || m_quietReference)
        return;
    std::optional<ReferenceInvoice> found;
    try {
        found = findReferenceInvoice(m_c.Edit10->text(), m_c.MaskEdit4->text(), m_c.Edit9->text(),
                                     changed == ReferenceBox::Supplier);
        m_references->load(found ? std::optional<qint64>(found->numfa) : std::nullopt);
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    m_c.DBEdit36->setText(found ? found->grandTotal : QString());
    const int rows = m_references->rowCount();
    for (int i = 0; i < m_references->columnCount(); ++i)
        m_c.DBGrid4->setColumnHidden(i, true);
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("RADEF"), QStringLiteral("رديف")},         {QStringLiteral("NAME1"), QStringLiteral("نام تجاري كالا")},
        {QStringLiteral("FORM"), QStringLiteral("شكل كالا")},      {QStringLiteral("DOZ"), QStringLiteral("دوزكالا")},
        {QStringLiteral("NAMBER"), QStringLiteral("تعداد")},       {QStringLiteral("BUYUNI"), QStringLiteral("بهاء خريدواحد")},
        {QStringLiteral("BUYTOT"), QStringLiteral("بهاءكل")},      {QStringLiteral("ANTGAL"), QStringLiteral("انتقال")},
    };
    const QSqlRecord record = m_references->record();
    for (const auto &[column, caption] : captions)
        if (const int i = record.indexOf(column); i >= 0) {
            m_c.DBGrid4->setColumnHidden(i, false);
            m_references->setHeaderData(i, Qt::Horizontal, caption);
        }
    if (rows > 0)
        m_c.DBGrid4->setCurrentIndex(m_references->index(0, record.indexOf(QStringLiteral("RADEF"))));
    if (changed == ReferenceBox::Number) {
        // The supplier and the date follow the first invoice found; they search in turn.
        m_c.Edit9->setText(found ? found->supplier : QString());
        m_c.MaskEdit4->setText(found ? found->date : QString());
    }
}

void DocumentWindow::closeReferenceRows()
{
    if (!m_references)
        return;
    m_references->load(std::nullopt);
    m_c.DBEdit36->clear();
}

void DocumentWindow::referenceRowChanged()
{
    const int row = m_c.DBGrid4->currentIndex().row();
    if (row < 0 || row >= m_references->rowCount())
        return;
    const QSqlRecord r = m_references->record(row);
    m_loadingReference = true;
    // The item as it is now, whether in use or not.
    showItems(catalogue::codeSearch(r.value(QStringLiteral("COD1")).toString()));
    m_loadingReference = false;
    if (m_withReference)
        m_c.MaskEdit3->setText(r.value(QStringLiteral("BUYUNI")).isNull() ? QString()
                                                                           : r.value(QStringLiteral("BUYUNI")).toString());
}

void DocumentWindow::Button28Click()
{
    m_withReference = false;
    m_c.MaskEdit3->setText(hasCurrentItem() ? itemValue("BUY") : QString());
    m_c.Panel14->hide();
    m_c.Button29->show();
    focusTo(firstSearchBox());
}

void DocumentWindow::Button29Click()
{
    m_withReference = true;
    const int row = m_c.DBGrid4->currentIndex().row();
    if (hasCurrentItem() || row < 0 || row >= m_references->rowCount())
        m_c.MaskEdit3->clear();
    else
        m_c.MaskEdit3->setText(m_references->record(row).value(QStringLiteral("BUYUNI")).toString());
    // The item list gives the room back to the reference rows.
    setGridExpanded(false);
    m_c.Panel14->show();
    m_c.Button29->hide();
    focusTo(m_c.DBGrid4);
}

// ----- search mode

QList<QLineEdit *> DocumentWindow::filterBoxes() const
{
    return {m_c.Edit24, m_c.MaskEdit8, m_c.MaskEdit9, m_c.Edit13, m_c.Edit14,
            m_c.Edit15, m_c.Edit23, m_c.MaskEdit37, m_c.MaskEdit38};
}

// Esc leaves the filter boxes for the way back, and walks the panel's buttons, each to
// the next one of the ring when that one can be pressed.
bool DocumentWindow::searchPanelEscape(QWidget *w)
{
    if (!w)
        return false;
    QWidget *back = m_c.keyControls.value(QStringLiteral("Button10"));
    const bool filterBox = filterBoxes().contains(qobject_cast<QLineEdit *>(w)) || w == m_c.ComboBox10
        || (m_c.Edit63 && w == m_c.Edit63);
    if (filterBox) {
        if (back && back->isEnabled())
            focusTo(back);
        return true;
    }
    QList<QWidget *> ring;
    for (const char *name : {"Button10", "Button13", "Button15", "Button11",
                             m_family == Family::Purchase ? "Button4" : "Button18", "Button19"})
        if (QWidget *b = m_c.keyControls.value(QString::fromLatin1(name)))
            ring << b;
    const int at = ring.indexOf(w);
    if (at < 0)
        return false;
    QWidget *next = ring.at((at + 1) % ring.size());
    if (next->isEnabled())
        focusTo(next);
    return true;
}

QWidget *DocumentWindow::filterEnterTarget(QWidget *box) const
{
    if (!box)
        return nullptr;
    if (box == m_c.Edit24)
        return m_family == Family::Purchase ? static_cast<QWidget *>(m_c.Edit23) : m_c.MaskEdit37;
    const std::pair<QWidget *, QWidget *> flow[] = {
        {m_c.MaskEdit8, m_c.Edit24}, {m_c.MaskEdit9, m_c.MaskEdit8}, {m_c.Edit13, m_c.MaskEdit9},
        {m_c.Edit14, m_c.Edit13},    {m_c.Edit15, m_c.Edit14},       {m_c.Edit23, m_c.Edit15},
        {m_c.MaskEdit37, m_c.MaskEdit38}, {m_c.MaskEdit38, m_c.ComboBox10}, {m_c.ComboBox10, m_c.Edit15}};
    for (const auto &[from, to] : flow)
        if (box == from)
            return to;
    return nullptr;
}

void DocumentWindow::showHeaders(const Search &search, bool lastCurrent)
{
    // A new list comes in the statement's order.
    m_sortedHeaders->sort(-1);
    try {
        m_headers->show(search);
    } catch (const std::exception &e) {
        m_headers->clear();
        tellError(e);
    }
    const QSqlRecord record = m_headers->record();
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("JAMTOT"), QStringLiteral("جمع بهاء")},     {QStringLiteral("TARIKH"), QStringLiteral("تاريخ")},
        {QStringLiteral("SAAT"), QStringLiteral("ساعت")},           {QStringLiteral("NUMEOP"), QStringLiteral("نام اپراتور")},
        {QStringLiteral("NUMEFR"), QStringLiteral("نام فروشنده")},  {QStringLiteral("NUMFAM"), QStringLiteral("شماره فاکتور مرجع")},
        {QStringLiteral("SHOMAR"), QStringLiteral("شماره فاكتور")},
    };
    for (int i = 0; i < record.count(); ++i)
        m_c.DBGrid3->setColumnHidden(i, true);
    for (const auto &[column, caption] : captions)
        if (const int i = record.indexOf(column); i >= 0) {
            m_c.DBGrid3->setColumnHidden(i, false);
            m_headers->setHeaderData(i, Qt::Horizontal, caption);
        }
    const int rows = m_sortedHeaders->rowCount();
    if (rows > 0)
        m_c.DBGrid3->setCurrentIndex(
            m_sortedHeaders->index(lastCurrent ? rows - 1 : 0, std::max(0, record.indexOf(QStringLiteral("SHOMAR")))));
    m_c.Edit51->setText(QString::number(rows));
    headerSelected();
}

void DocumentWindow::filterHeaders(bool withRemarks)
{
    if (m_quietFilters || m_c.Panel8->isHidden())
        return;
    HeaderFilter f;
    f.grandTotal = m_c.Edit24->text();
    f.date = m_c.MaskEdit8->text();
    f.time = m_c.MaskEdit9->text();
    f.operatorName = m_c.Edit13->text();
    f.seller = m_c.Edit14->text();
    f.reference = m_c.Edit15->text();
    f.number = m_c.Edit23->text();
    f.from = m_c.MaskEdit37->text().remove(QLatin1Char('/')).trimmed();
    f.to = m_c.MaskEdit38->text().remove(QLatin1Char('/')).trimmed();
    f.edited = m_c.ComboBox10->currentText();
    // The remarks condition lasts until another filter box changes.
    if (withRemarks && m_c.Edit63)
        f.remarks = m_c.Edit63->text();
    showHeaders(filteredHeaderList(m_family, f), false);
}

// The buttons that need a selected document follow the current row of the list.
void DocumentWindow::headerSelected()
{
    const bool selected = !selectedHeader().value(QStringLiteral("NUMFA")).toString().isEmpty();
    QStringList names{QStringLiteral("Button13"), QStringLiteral("Button11"), QStringLiteral("Button15")};
    names << (m_family == Family::Purchase ? QStringLiteral("Button19") : QStringLiteral("Button18"));
    for (const QString &name : names)
        if (QWidget *b = m_c.keyControls.value(name))
            b->setEnabled(selected);
    const QSqlRecord h = selectedHeader();
    m_c.DBEdit232->setText(h.value(QStringLiteral("NUMEOV")).toString());
    m_c.DBEdit231->setText(h.value(QStringLiteral("TARIKV")).toString());
    m_c.DBEdit230->setText(h.value(QStringLiteral("SAATV")).toString());
}

// Who saved the last edit of the selected document, until the panel is clicked or left.
void DocumentWindow::Button44Click()
{
    m_c.Panel40->show();
    m_c.Panel40->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::Button9Click()
{
    const bool purchase = m_family == Family::Purchase;
    const auto button = [this](const char *name) { return m_c.keyControls.value(QString::fromLatin1(name)); };
    // The button itself, once the panel shows, leaves the focus to the document number box.
    const bool fromButton = button("Button9")->hasFocus();
    m_c.Panel40->hide();
    if (purchase) {
        m_c.Panel61->hide();
    } else {
        m_c.Panel14->show();
        closeReferenceRows();
    }
    // Rows of a document not registered are dropped without a question.
    try {
        deleteWorkingRows(m_family, Session::instance().operatorKey());
        reloadWorkingRows();
    } catch (const std::exception &e) {
        tellError(e);
    }
    m_quietReference = true;
    emptyTypedRow();
    for (QLineEdit *b : {m_c.Edit2, m_c.DBEdit1, m_c.DBEdit2, m_c.DBEdit3, m_c.DBEdit4, m_c.Edit9, m_c.codeBox,
                         m_c.Edit10, m_c.Edit18, m_c.Edit20})
        b->clear();
    m_quietReference = false;
    clearFooter();
    closeItems();
    for (QWidget *panel : {static_cast<QWidget *>(m_c.Panel1), static_cast<QWidget *>(m_c.Panel2),
                           static_cast<QWidget *>(m_c.Panel3), static_cast<QWidget *>(m_c.Panel4)})
        panel->setEnabled(false);
    if (m_c.Panel14)
        m_c.Panel14->setEnabled(false);
    const QStringList entryButtons = purchase ? QStringList{QStringLiteral("Button24"), QStringLiteral("Button23"),
                                                            QStringLiteral("Button6"), QStringLiteral("Button7")}
                                              : QStringList{QStringLiteral("Button1"), QStringLiteral("Button24")};
    for (const QString &name : entryButtons)
        if (QWidget *b = m_c.keyControls.value(name))
            b->hide();
    button("Button2")->setEnabled(false);
    button("Button9")->setEnabled(false);
    if (!purchase) {
        m_c.Button22->setEnabled(false);
        button("Button3")->setEnabled(false);
        m_c.Edit9->setEnabled(false);
        m_c.Edit10->setEnabled(false);
    }
    setSearchPanelShown(true);
    setWindowTitle(purchase ? QString(146, QLatin1Char(' ')) + QStringLiteral("***  جستجوي فاکتور خريد  ***")
                            : QString(133, QLatin1Char(' ')) + QStringLiteral("***  جستجوي فاکتور برگشت از خريد ***"));
    m_quietFilters = true;
    for (QLineEdit *filter : filterBoxes())
        filter->clear();
    m_c.ComboBox10->setCurrentIndex(-1);
    m_quietFilters = false;
    showHeaders(openingHeaderList(m_family), true);
    focusTo(fromButton ? m_c.Edit23 : m_c.Edit15);
}

void DocumentWindow::Button10Click()
{
    const bool purchase = m_family == Family::Purchase;
    const auto button = [this](const char *name) { return m_c.keyControls.value(QString::fromLatin1(name)); };
    setSearchPanelShown(false);
    setWindowTitle(purchase ? QString(161, QLatin1Char(' ')) + QStringLiteral("***  فاکتورخريد  ***")
                            : QString(149, QLatin1Char(' ')) + QStringLiteral("*** فاکتوربرگشت از خريد ***"));
    button("Button2")->setEnabled(true);
    button("Button9")->setEnabled(true);
    const QStringList printButtons = purchase ? QStringList{QStringLiteral("Button24"), QStringLiteral("Button23")}
                                              : QStringList{QStringLiteral("Button1"), QStringLiteral("Button24")};
    for (const QString &name : printButtons)
        if (QWidget *b = m_c.keyControls.value(name))
            b->show();
    m_c.Edit10->setEnabled(true);
    m_headers->clear();
    button("Button9")->show();
    button("Button2")->show();
    for (const char *name : {"Button14", "Button12", "Button3", "Button6"})
        if (QWidget *b = button(name))
            b->hide();
    m_c.Panel2->setEnabled(true);
    try {
        deleteWorkingRows(m_family, Session::instance().operatorKey());
        reloadWorkingRows();
    } catch (const std::exception &e) {
        tellError(e);
    }
    closeItems();
    for (QWidget *panel : {static_cast<QWidget *>(m_c.Panel1), static_cast<QWidget *>(m_c.Panel3),
                           static_cast<QWidget *>(m_c.Panel4)})
        panel->setEnabled(false);
    if (m_c.Panel14) {
        m_c.Panel14->setEnabled(false);
        closeReferenceRows();
    }
    m_quietReference = true;
    emptyTypedRow();
    for (QLineEdit *b : {m_c.Edit2, m_c.Edit9, m_c.Edit10, m_c.codeBox, m_c.Edit18})
        b->clear();
    m_quietReference = false;
    clearFooter();
    m_c.Edit9->setEnabled(false);
    for (QWidget *w : {m_c.Edit22, m_c.Edit16, m_c.Edit25, m_c.Edit26, m_c.Edit27})
        w->hide();
    if (purchase) {
        m_c.DBEdit145->setText(eightDigitDate(m_c.Edit12->text()));
        m_c.ComboBox1->setCurrentIndex(0);
    }
    focusTo(m_c.Edit10);
}

void DocumentWindow::Button27Click()
{
    const int column = m_headers->record().indexOf(QStringLiteral("JAMTOT"));
    const auto sum = column < 0 ? std::optional<GrandTotalSum>(GrandTotalSum{}) : sumGrandTotals(*m_headers, column);
    if (!sum) {
        Messages::tell(QStringLiteral("جمع مبالغ فاکتورها از حد مجاز بيشتر است."), Messages::Icon::Warning);
        return;
    }
    // The list is walked to its end, so the last listed row stays selected.
    if (const int rows = m_sortedHeaders->rowCount(); rows > 0)
        m_c.DBGrid3->setCurrentIndex(m_sortedHeaders->index(rows - 1, std::max(0, m_c.DBGrid3->currentIndex().column())));
    m_c.Edit56->setText(QString::number(sum->total));
    m_c.Edit51->setText(QString::number(sum->count));
    focusTo(m_c.Edit56);
}

// ----- review of a saved document

QSqlRecord DocumentWindow::selectedHeader() const
{
    const QModelIndex current = m_sortedHeaders->mapToSource(m_c.DBGrid3->currentIndex());
    if (!current.isValid() || current.row() >= m_headers->rowCount())
        return {};
    return m_headers->record(current.row());
}

qint64 DocumentWindow::selectedHeaderKey() const
{
    return selectedHeader().value(QStringLiteral("NUMFA")).toLongLong();
}

QList<qint64> DocumentWindow::listedHeaderKeys() const
{
    QList<qint64> keys;
    for (int r = 0; r < m_sortedHeaders->rowCount(); ++r) {
        const int source = m_sortedHeaders->mapToSource(m_sortedHeaders->index(r, 0)).row();
        keys << m_headers->record(source).value(QStringLiteral("NUMFA")).toLongLong();
    }
    return keys;
}

bool DocumentWindow::reviewing() const
{
    const QWidget *back = m_c.keyControls.value(QStringLiteral("Button14"));
    const QWidget *saveEdit = m_c.keyControls.value(QStringLiteral("Button12"));
    return back && !back->isHidden() && (!saveEdit || saveEdit->isHidden());
}

// In review the purchase window's item card follows the current row.
void DocumentWindow::workingRowChanged()
{
    if (m_family != Family::Purchase || !reviewing())
        return;
    const int row = m_c.DBGrid2->currentIndex().row();
    if (row < 0 || row >= m_rows->rowCount())
        return;
    showItems(catalogue::codeSearch(m_rows->record(row).value(QStringLiteral("COD1")).toString()));
}

void DocumentWindow::Button13Click()
{
    const bool purchase = m_family == Family::Purchase;
    const QSqlRecord h = selectedHeader();
    if (h.isEmpty())
        return;
    const auto text = [&h](const char *column) {
        const QVariant v = h.value(QString::fromLatin1(column));
        return v.isNull() ? QString() : v.toString();
    };
    m_c.Panel17->show();
    try {
        copySavedRowsForReview(m_family, h.value(QStringLiteral("NUMFA")).toLongLong(),
                               Session::instance().operatorKey());
    } catch (const std::exception &e) {
        m_c.Panel17->hide();
        tellError(e);
        return;
    }
    setSearchPanelShown(false);
    m_c.Panel2->setEnabled(false);
    m_c.Panel1->setEnabled(false);
    m_c.Panel3->setEnabled(false);
    m_c.Panel4->setEnabled(true);
    setWindowTitle(purchase ? QString(149, QLatin1Char(' ')) + QStringLiteral("***  بازبيني فاکتورخريد  ***")
                            : QString(133, QLatin1Char(' ')) + QStringLiteral("***  بازبيني فاکتور برکشت از خريد  ***"));
    // The saved header in the boxes of a saved document and in the footer.
    m_quietReference = true;
    m_c.Edit26->setText(text("NUMFAM"));
    m_c.Edit27->setText(text("NUMEFR"));
    m_c.Edit25->setText(text("NUMEOP"));
    m_c.Edit22->setText(text("SAAT"));
    m_c.Edit16->setText(text("TARIKH"));
    m_c.Edit18->setText(text("SHOMAR"));
    if (m_c.MaskEdit4)
        m_c.MaskEdit4->setText(text("TARIKM"));
    m_quietReference = false;
    for (QWidget *w : {m_c.Edit26, m_c.Edit27, m_c.Edit25, m_c.Edit22, m_c.Edit16})
        w->show();
    for (QLineEdit *w : {m_c.Edit26, m_c.Edit27, m_c.Edit25, m_c.Edit22, m_c.Edit16})
        w->setReadOnly(true);
    m_c.DBEdit9->setText(text("JAMBAH"));
    m_c.DBEdit9->setEnabled(false);
    m_c.MaskEdit7->setText(text("TAKHFI"));
    m_c.MaskEdit6->setText(text("AVAREZ"));
    m_c.MaskEdit5->setText(text("KHDAMA"));
    m_c.Edit17->setText(text("JAMTOT"));
    m_c.Memo1->setPlainText(text("TOZIHT"));
    for (QLineEdit *w : {m_c.MaskEdit7, m_c.MaskEdit6, m_c.MaskEdit5})
        w->setReadOnly(true);
    m_c.Memo1->setReadOnly(true);
    m_c.Edit55->clear();
    for (const char *name : {"Button6", "Button7", "Button8", "Button3", "Button12", "Button9", "Button2"})
        if (QWidget *b = m_c.keyControls.value(QString::fromLatin1(name)))
            b->hide();
    const QStringList printButtons = purchase ? QStringList{QStringLiteral("Button1"), QStringLiteral("Button18")}
                                              : QStringList{QStringLiteral("Button23"), QStringLiteral("Button4")};
    for (const QString &name : printButtons)
        if (QWidget *b = m_c.keyControls.value(name))
            b->show();
    m_c.keyControls.value(QStringLiteral("Button14"))->show();
    m_c.Edit9->setEnabled(false);
    m_c.Edit10->setEnabled(true);
    try {
        reloadWorkingRows();
    } catch (const std::exception &e) {
        tellError(e);
    }
    if (m_rows->rowCount() > 0)
        m_c.DBGrid2->setCurrentIndex(m_rows->index(m_rows->rowCount() - 1, m_rows->record().indexOf(QStringLiteral("RADEF"))));
    focusTo(m_c.keyControls.value(QStringLiteral("Button14")));
    m_c.Panel17->hide();
}

void DocumentWindow::Button14Click()
{
    const bool purchase = m_family == Family::Purchase;
    m_c.Panel17->show();
    m_c.Panel1->setEnabled(true);
    m_c.DBEdit9->setEnabled(true);
    for (QLineEdit *w : {m_c.Edit26, m_c.Edit27, m_c.Edit25, m_c.Edit22, m_c.Edit16, m_c.MaskEdit7, m_c.MaskEdit6,
                         m_c.MaskEdit5})
        w->setReadOnly(false);
    m_c.Memo1->setReadOnly(false);
    if (m_c.Panel14)
        m_c.Panel14->show();
    setWindowTitle(purchase ? QString(146, QLatin1Char(' ')) + QStringLiteral("***  جستجوي فاکتور خريد  ***")
                            : QString(134, QLatin1Char(' ')) + QStringLiteral("***  جستجوي فاکتوربرگشت ازخريد ***"));
    m_quietReference = true;
    for (QLineEdit *w : {m_c.Edit25, m_c.Edit22, m_c.Edit16, m_c.Edit18, m_c.Edit26, m_c.Edit27})
        w->clear();
    if (!purchase) {
        m_c.Edit9->clear();
        m_c.Edit10->clear();
        m_c.MaskEdit4->clear();
    }
    m_quietReference = false;
    emptyTypedRow();
    clearFooter();
    const QStringList printButtons = purchase ? QStringList{QStringLiteral("Button1"), QStringLiteral("Button18")}
                                              : QStringList{QStringLiteral("Button23"), QStringLiteral("Button4")};
    for (const QString &name : printButtons)
        if (QWidget *b = m_c.keyControls.value(name))
            b->hide();
    try {
        deleteWorkingRows(m_family, Session::instance().operatorKey());
        reloadWorkingRows();
    } catch (const std::exception &e) {
        tellError(e);
    }
    for (QWidget *w : {m_c.Edit8, m_c.Edit11, m_c.Edit12})
        w->show();
    for (QWidget *w : {m_c.Edit25, m_c.Edit22, m_c.Edit16, m_c.Edit26, m_c.Edit27})
        w->hide();
    m_c.Panel4->setEnabled(false);
    closeItems();
    for (const char *name : {"Button6", "Button7", "Button12", "Button14"})
        if (QWidget *b = m_c.keyControls.value(QString::fromLatin1(name)))
            b->hide();
    setSearchPanelShown(true);
    m_c.Panel2->setEnabled(true);
    if (purchase) {
        // Emptying a filter box rebuilds the list: a filtered list comes back with every
        // box empty, an unfiltered one as it was.
        for (QLineEdit *filter : filterBoxes())
            filter->clear();
        if (m_c.ComboBox10->currentIndex() >= 0 || !m_c.ComboBox10->currentText().isEmpty())
            m_c.ComboBox10->setCurrentIndex(-1);
    } else {
        m_quietFilters = true;
        for (QLineEdit *filter : filterBoxes())
            filter->clear();
        m_c.ComboBox10->setCurrentIndex(-1);
        m_quietFilters = false;
        showHeaders(openingHeaderList(m_family), true);
    }
    headerSelected();
    focusTo(m_c.Edit15);
    m_c.Panel17->hide();
}

// ----- Ctrl+Z and the catalogue

void DocumentWindow::addProduct()
{
    TForm2 *catalogue = Form2();
    if (hasCurrentItem())
        catalogue->showItems(catalogueListFor(currentItemCode(), m_c.Edit21->text()));
    catalogue->setCaller(QStringLiteral("2"), [this] { refreshAfterCatalogue(); });
    catalogue->show();
    tarvan::windows::bringToFront(catalogue);
}

void DocumentWindow::refreshAfterCatalogue()
{
    if (hasCurrentItem())
        showItems(m_lastSearch, m_c.DBGrid1->currentIndex().row());
    show();
    tarvan::windows::bringToFront(this);
}

// ----- keys, focus and colours

void DocumentWindow::focusTo(QWidget *w)
{
    if (!w)
        return;
    const bool was = m_moving;
    m_moving = true;
    w->setFocus(Qt::OtherFocusReason);
    m_moving = was;
}

void DocumentWindow::setBoxColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

QColor DocumentWindow::ownColour(QWidget *w) const
{
    for (QWidget *lookup : {static_cast<QWidget *>(m_c.Edit1), static_cast<QWidget *>(m_c.Edit2),
                            static_cast<QWidget *>(m_c.Edit3), static_cast<QWidget *>(m_c.Edit4),
                            static_cast<QWidget *>(m_c.Edit5), static_cast<QWidget *>(m_c.Edit6),
                            static_cast<QWidget *>(m_c.Edit7), static_cast<QWidget *>(m_c.Edit69),
                            static_cast<QWidget *>(m_c.Edit70), static_cast<QWidget *>(m_c.Edit55),
                            static_cast<QWidget *>(m_c.MaskEdit2), static_cast<QWidget *>(m_c.MaskEdit3),
                            static_cast<QWidget *>(m_c.Edit19), static_cast<QWidget *>(m_c.salePrice)})
        if (w && w == lookup)
            return LookupColour;
    if (w == m_c.Edit16 || w == m_c.Edit22 || w == m_c.Edit25)
        return DisplayColour;
    return HeaderEntryColour;
}

bool DocumentWindow::functionKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    const bool fKey = key >= Qt::Key_F1 && key <= Qt::Key_F12;
    if (!fKey && !(control && key == Qt::Key_Z))
        return false;
    const auto shown = [this](const QString &name) {
        QWidget *w = m_c.keyControls.value(name);
        return w && !w->isHidden();
    };
    const auto enabled = [this](const QString &name) {
        QWidget *w = m_c.keyControls.value(name);
        return w && !w->testAttribute(Qt::WA_Disabled);
    };
    const QString action = buttonForKey(m_family, key, control, shown, enabled);
    if (action == AddProductAction)
        addProduct();
    else if (auto *b = qobject_cast<QPushButton *>(m_c.keyControls.value(action)))
        emit b->clicked(); // pressed as its key says, even inside a panel that is disabled
    return true;
}

bool DocumentWindow::lookupKey(QLineEdit *box, int key)
{
    const bool purchase = m_family == Family::Purchase;
    if (isEnter(key)) {
        QWidget *next = m_c.MaskEdit2;
        if (box == m_c.Edit2)
            next = box->text().isEmpty() ? static_cast<QWidget *>(m_c.Edit6) : m_c.MaskEdit2;
        else if (box == m_c.Edit3)
            next = m_c.Edit4;
        else if (box == m_c.Edit7)
            next = box->text().isEmpty() ? static_cast<QWidget *>(m_c.Edit2) : m_c.MaskEdit2;
        else if (!purchase && (box == m_c.Edit5 || box == m_c.Edit6))
            next = m_c.Edit3;
        if (next == m_c.MaskEdit2)
            pick();
        else
            focusTo(next);
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (box == m_c.Edit7) {
            QWidget *last = nullptr;
            for (const char *name : {"Button6", "Button2", "Button3", "Button12"}) {
                QWidget *b = m_c.keyControls.value(QString::fromLatin1(name));
                if (b && !b->isHidden())
                    last = b;
            }
            focusTo(last);
        } else {
            focusTo(m_c.DBGrid1);
        }
        return true;
    }
    return false;
}

void DocumentWindow::headerEnter(QWidget *box)
{
    if (box == m_c.Edit10) {
        m_c.Panel1->setEnabled(false);
        m_c.Panel3->setEnabled(false);
        m_c.Panel4->setEnabled(false);
    }
}

void DocumentWindow::headerExit(QWidget *box)
{
    const bool purchase = m_family == Family::Purchase;
    if (box == m_c.Edit10) {
        if (m_c.Edit10->text().isEmpty())
            return;
        m_c.Edit9->setEnabled(true);
        m_c.Panel1->setEnabled(true);
        m_c.Panel3->setEnabled(true);
        m_c.Button22->setEnabled(true);
        if (purchase) {
            if (m_c.ComboBox1->currentText().isEmpty())
                m_c.ComboBox1->setCurrentIndex(0);
            focusTo(m_c.codeBox);
        } else {
            focusTo(m_c.MaskEdit4);
        }
    } else if (box == m_c.MaskEdit4) {
        focusTo(m_c.MaskEdit4->text().isEmpty() ? m_c.MaskEdit4 : m_c.codeBox);
    } else if (box == m_c.Edit9) {
        if (m_c.Edit9->text().isEmpty()) {
            focusTo(m_c.Button22);
        } else if (m_c.Edit10->text().isEmpty()) {
            focusTo(m_c.Edit10);
        } else {
            m_c.Panel1->setEnabled(true);
            m_c.Panel3->setEnabled(true);
            if (m_c.Panel14) {
                m_c.Panel14->setEnabled(true);
                if (!m_c.Panel14->isHidden()) {
                    focusTo(m_c.DBGrid4);
                    return;
                }
            }
            focusTo(firstSearchBox());
        }
    } else if (box == m_c.Button22) {
        focusTo(m_c.DBGrid5->isHidden() ? static_cast<QWidget *>(m_c.Edit9) : m_c.DBGrid5);
    }
}

void DocumentWindow::supplierCodeChanged()
{
    QString name;
    try {
        name = supplierNameByCode(m_c.codeBox->text());
    } catch (const std::exception &e) {
        tellError(e);
    }
    m_c.Edit9->setText(name);
    m_c.listDisplay->setText(name);
    if (m_family == Family::Purchase && !m_c.Edit27->isHidden())
        m_c.Edit27->setText(name);
}

void DocumentWindow::Button22Click()
{
    m_c.DBGrid5->show();
    m_c.DBNavigator2->show();
    try {
        m_suppliers->reload();
    } catch (const std::exception &e) {
        tellError(e);
    }
    if (m_suppliers->rowCount() > 0)
        m_c.DBGrid5->setCurrentIndex(m_suppliers->index(0, 1));
    focusTo(m_c.DBGrid5);
}

void DocumentWindow::pickSupplier()
{
    const int row = m_c.DBGrid5->currentIndex().row();
    if (row < 0 || row >= m_suppliers->rowCount())
        return;
    const bool editBox = !m_c.Edit27->isHidden();
    if (editBox && m_family == Family::Return)
        return;
    QLineEdit *target = editBox ? m_c.Edit27 : m_c.Edit9;
    target->setText(m_suppliers->supplier(row).name);
    hideSupplierList();
    focusTo(target);
}

void DocumentWindow::hideSupplierList()
{
    if (m_family == Family::Purchase && m_suppliers->editingUntouchedNewRow())
        m_suppliers->cancel();
    m_c.DBGrid5->hide();
    m_c.DBNavigator2->hide();
}

void DocumentWindow::navigate(QPushButton *button)
{
    QTableView *grid = m_c.DBGrid5;
    const int row = grid->currentIndex().row();
    const int count = m_suppliers->rowCount();
    const auto go = [&](int r) {
        if (r >= 0 && r < m_suppliers->rowCount())
            grid->setCurrentIndex(m_suppliers->index(r, std::max(0, grid->currentIndex().column())));
    };
    try {
        if (button == m_c.navFirst)
            go(0);
        else if (button == m_c.navPrior)
            go(row - 1);
        else if (button == m_c.navNext)
            go(row + 1);
        else if (button == m_c.navLast)
            go(count - 1);
        else if (button == m_c.navInsert)
            go(m_suppliers->insert(std::max(0, row)));
        else if (button == m_c.navEdit)
            m_suppliers->edit(row);
        else if (button == m_c.navPost) {
            // Leaving an open cell editor writes its text into the row first.
            grid->setFocus();
            m_suppliers->post();
        } else if (button == m_c.navCancel)
            m_suppliers->cancel();
        else if (button == m_c.navRefresh)
            m_suppliers->reload();
        else if (button == m_c.navDelete && row >= 0 && Messages::ask(QStringLiteral("Delete record?")))
            m_suppliers->remove(row);
    } catch (const std::exception &e) {
        tellError(e);
    }
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || (w != this && w->window() != this))
        return QWidget::eventFilter(watched, event);
    auto *box = qobject_cast<QLineEdit *>(w);
    const bool purchase = m_family == Family::Purchase;
    const bool lookupBox = box
        && (box == m_c.Edit1 || box == m_c.Edit2 || box == m_c.Edit3 || box == m_c.Edit4 || box == m_c.Edit5
            || box == m_c.Edit6 || box == m_c.Edit7 || (box && box == m_c.Edit69) || (box && box == m_c.Edit70));

    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (functionKey(key->key(), key->modifiers()))
            return true;
        const int k = key->key();
        if (lookupBox && lookupKey(box, k))
            return true;
        if (lookupBox && purchase && k == Qt::Key_Down) {
            moveItem(+1);
            return true;
        }
        if (w == m_c.Edit55 && isEnter(k)) {
            Edit55KeyPress();
            return true;
        }
        if (w == m_c.DBGrid1) {
            if (isEnter(k)) {
                pick();
                return true;
            }
            if (k == Qt::Key_Escape && purchase) {
                setGridExpanded(false);
                return true;
            }
        }
        if (isEnter(k))
            if (QWidget *next = filterEnterTarget(w)) {
                focusTo(next);
                return true;
            }
        if (k == Qt::Key_Escape && !m_c.Panel8->isHidden() && searchPanelEscape(w))
            return true;
        if (w && w == m_c.DBGrid4 && isEnter(k)) {
            focusTo(m_c.MaskEdit2);
            return true;
        }
        if (w == m_c.DBGrid5 && isEnter(k)) {
            pickSupplier();
            return true;
        }
        if (isFooterAmount(w)) {
            if (isEnter(k)) {
                footerLeft(w);
                return true;
            }
            if (key->text().size() == 1) {
                const QChar c = key->text().front();
                if (!(c.isDigit() || c == QLatin1Char(' ') || c.unicode() < 0x20))
                    return true;
            }
        }
        if (w == m_c.Memo1 && isEnter(k)) {
            for (const char *name : {"Button3", "Button12"})
                if (QWidget *b = m_c.keyControls.value(QString::fromLatin1(name)); b && !b->isHidden()) {
                    focusTo(b);
                    break;
                }
            return true;
        }
        const bool amountBox = w == m_c.MaskEdit2 || w == m_c.MaskEdit3 || w == m_c.Edit19
            || (w && w == m_c.salePrice) || (w && (w == m_c.Edit65 || w == m_c.Edit67 || w == m_c.MaskEdit12));
        if (amountBox && key->text().size() == 1) {
            // Digits, the blank and control keys; quantities and percentages take a decimal
            // point too. The markup is typed as whole digits.
            const QChar c = key->text().front();
            const bool point = w == m_c.MaskEdit2 || w == m_c.Edit65 || w == m_c.Edit67;
            const bool accepted = c.isDigit() || c.unicode() < 0x20
                || (c == QLatin1Char(' ') && w != m_c.MaskEdit12) || (point && c == QLatin1Char('.'));
            if (!accepted)
                return true;
            if (w == m_c.MaskEdit12 && c.isDigit() && m_c.MaskEdit12->text().size() >= 3
                && !m_c.MaskEdit12->hasSelectedText())
                return true;
        }
        if (w == m_c.ComboBox1 && key->text().size() == 1 && key->text().front().unicode() >= 0x20) {
            // 0 to 3 name the locations; any other typed text leaves the box empty.
            static const QStringList shortcuts{QStringLiteral("داروخانه"), QStringLiteral("انبار1"),
                                               QStringLiteral("انبار2"), QStringLiteral("انبار3")};
            const int digit = key->text().front().digitValue();
            if (digit >= 0 && digit < shortcuts.size()) {
                int index = m_c.ComboBox1->findText(shortcuts.at(digit));
                if (index < 0) {
                    m_c.ComboBox1->addItem(shortcuts.at(digit));
                    index = m_c.ComboBox1->count() - 1;
                }
                m_c.ComboBox1->setCurrentIndex(index);
            } else {
                m_c.ComboBox1->setCurrentIndex(-1);
            }
            // A typed location ends the item on the card: the row is added only after the
            // item is found again. The name box's own search would bring an item back.
            if (purchase) {
                m_c.Edit2->clear();
                m_idle.stop();
            }
            closeItems();
            setGridExpanded(false);
            return true;
        }
        if (isEnter(k)) {
            if (rowEnter(w))
                return true;
            if (w == m_c.ComboBox1) {
                addRow();
                return true;
            }
            if (w == m_c.Edit10) {
                headerExit(m_c.Edit10);
                return true;
            }
            if (w == m_c.Edit9) {
                headerExit(m_c.Edit9);
                return true;
            }
            if (w == m_c.MaskEdit4) {
                if (!m_c.MaskEdit4->text().isEmpty())
                    focusTo(m_c.codeBox);
                return true;
            }
            if (w == m_c.codeBox) {
                if (purchase) {
                    if (m_c.codeBox->text().isEmpty())
                        focusTo(m_c.Button22);
                    else
                        focusTo(m_c.Edit26->isHidden() ? m_c.Edit9 : m_c.Edit27);
                } else if (m_c.Edit26->isHidden()) {
                    focusTo(m_c.codeBox->text().isEmpty() && m_c.Edit9->text().isEmpty()
                                ? static_cast<QWidget *>(m_c.Button22)
                                : m_c.Edit9);
                }
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress && (w == m_c.Panel40 || m_c.Panel40->isAncestorOf(w))) {
        m_c.Panel40->hide();
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (lookupBox && purchase && key->key() == Qt::Key_Up && !key->isAutoRepeat()) {
            moveItem(-1);
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (box && box != m_c.Edit11 && box != m_c.Edit12 && box != m_c.Edit63
            && box->parentWidget() != m_c.DBGrid5->viewport())
            setBoxColour(box, FocusColour);
        if (w == m_c.ComboBox10)
            setBoxColour(w, FocusColour);
        if (box == m_c.Edit6 || box == m_c.Edit9 || box == m_c.Edit27 || box == m_c.Edit13 || box == m_c.Edit14
            || w == m_c.DBGrid5)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
        if (w == m_c.Edit10)
            headerEnter(w);
        if (purchase) {
            if (w == m_c.DBGrid1)
                setGridExpanded(true);
            else if (w == m_c.Edit1)
                setGridExpanded(false);
            else if (w == m_c.Edit2)
                setGridExpanded(hasCurrentItem());
        }
        if (w == m_c.Edit27)
            m_c.Button22->setEnabled(true);
        if (purchase && (w == m_c.DBEdit24 || w == m_c.DBEdit23))
            itemPriceEntered(static_cast<QLineEdit *>(w));
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byUser = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && reason != Qt::NoFocusReason && !m_moving;
        if (box && box != m_c.Edit11 && box != m_c.Edit12 && box != m_c.Edit63
            && box->parentWidget() != m_c.DBGrid5->viewport())
            setBoxColour(box, ownColour(box));
        if (w == m_c.ComboBox10)
            setBoxColour(w, HeaderEntryColour);
        if (box == m_c.Edit6 || box == m_c.Edit9 || box == m_c.Edit27 || box == m_c.Edit13 || box == m_c.Edit14)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
        if (w == m_c.Panel40 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_c.Panel40->hide();
        if (lookupBox)
            clearComputedPercentage();
        if (purchase && (w == m_c.DBGrid1 || w == m_c.Edit2 || w == m_c.ComboBox1))
            setGridExpanded(false);
        if (w == m_c.DBGrid5) {
            QWidget *now = QApplication::focusWidget();
            const bool inside = now && (now == m_c.DBGrid5 || m_c.DBGrid5->isAncestorOf(now));
            if (!inside && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                hideSupplierList();
                KeyboardLayout::instance().switchTo(KeyboardLayout::English);
            }
        }
        if (w == m_c.Edit27 && byUser) {
            if (m_c.Edit27->text().isEmpty())
                focusTo(m_c.Button22);
            else
                m_c.Button22->setEnabled(false);
        }
        if (byUser && (w == m_c.Edit10 || w == m_c.Edit9 || w == m_c.MaskEdit4 || w == m_c.Button22))
            headerExit(w);
        if (byUser && isRowBox(w) && isVisible())
            if (QWidget *next = rowLeft(w))
                focusTo(next);
        if (byUser && purchase && (w == m_c.DBEdit24 || w == m_c.DBEdit23) && isVisible())
            itemPriceLeft(static_cast<QLineEdit *>(w));
        // The return's location, once left, goes back to where the next row starts.
        if (byUser && !purchase && w == m_c.ComboBox1)
            focusTo(afterRowFocus());
        // Leaving the search button in entry mode starts the header again; leaving the return's
        // cancel button goes to the search button. A button left because it was switched off
        // by its own click is not left by the user.
        if (byUser && w->isEnabled() && isVisible()) {
            QWidget *search = m_c.keyControls.value(QStringLiteral("Button9"));
            if (purchase && w == search && m_c.Panel8->isHidden())
                focusTo(m_c.Edit10);
            else if (!purchase && w == m_c.keyControls.value(QStringLiteral("Button2")) && search
                     && search->isVisible() && search->isEnabled())
                focusTo(search);
        }
        if (w == m_c.Edit56) {
            m_c.Edit56->clear();
            m_c.Edit51->clear();
        }
        if (byUser && isFooterAmount(w) && isVisible())
            footerLeft(w);
    }
    return QWidget::eventFilter(watched, event);
}
