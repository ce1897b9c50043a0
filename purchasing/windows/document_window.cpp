// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_window.h"
#include "purchasing/windows/document_footer_part.h"
#include "purchasing/windows/document_header_part.h"
#include "purchasing/windows/document_key_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_reference_part.h"
#include "purchasing/windows/document_row_part.h"
#include "purchasing/windows/document_search_part.h"
#include "purchasing/windows/document_window_look.h"
#include "purchasing/windows/edit_delete_part.h"
#include "ui_barcode_panel.h"
#include "ui_document_footer_panel.h"
#include "ui_document_header_panel.h"
#include "ui_progress_panel.h"
#include "ui_reference_rows_panel.h"
#include "ui_row_corrections_panel.h"
#include "ui_header_range_panel.h"
#include "ui_document_language_panel.h"
#include "ui_edit_stamp_panel.h"
#include "ui_header_filters_panel.h"
#include "ui_list_language_panel.h"
#include "ui_supplier_list_panel.h"
#include "ui_year_chart_panel.h"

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
#include "db/lost_answer.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "purchasing/suppliers.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/box_text.h"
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
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &DocumentWindow::Timer1Timer);
}

void DocumentWindow::layOutAmountBoxes(int quantityDigits, int priceDigits)
{
    const auto digits = [](int count) { return QString(count, QLatin1Char('9')); };
    tarvan::windows::setLongestText(m_panels.row->MaskEdit2(), digits(quantityDigits));
    tarvan::windows::setLongestText(m_panels.row->MaskEdit3(), digits(priceDigits));
    const auto *footer = footerBoxes();
    for (QLineEdit *total : {m_panels.row->Edit19(), footer->DBEdit9, footer->MaskEdit7, footer->MaskEdit6,
                             footer->MaskEdit5, footer->Edit17})
        tarvan::windows::setLongestText(total, digits(12));
}

void DocumentWindow::install()
{
    m_keys = new DocumentKeyPart(this);
    m_footer = new DocumentFooterPart(this);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setLayoutDirection(Qt::RightToLeft);

    m_lookup = new DocumentLookupPart(this);

    m_rows = new WorkingRowsModel(this);
    m_panels.DBGrid2->setModel(m_rows);
    m_panels.DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The boxes of a saved document lie over the entry boxes they stand for.
    const auto *header = headerBoxes();
    for (const auto &[saved, entry] :
         {std::pair{header->Edit26, header->Edit10}, std::pair{header->Edit27, header->Edit9},
          std::pair{header->Edit25, header->Edit8}, std::pair{header->Edit22, header->Edit11},
          std::pair{header->Edit16, header->Edit12}})
        tarvan::windows::showInPlaceOf(saved, entry);
    // A box reaching one character more than its longest text is emptied at once, as is a
    // quantity with two decimal points.
    const bool purchaseRows = m_family == Family::Purchase;
    connect(m_panels.row->MaskEdit2(), &QLineEdit::textEdited, this, [this, purchaseRows](const QString &text) {
        if (text.size() >= (purchaseRows ? 9 : 8) || text.count(QLatin1Char('.')) >= 2)
            m_panels.row->MaskEdit2()->clear();
    });
    connect(m_panels.row->MaskEdit3(), &QLineEdit::textEdited, this, [this, purchaseRows](const QString &text) {
        if (text.size() >= (purchaseRows ? 10 : 9))
            m_panels.row->MaskEdit3()->clear();
    });
    // Nine digits at most in an amount, three in the percentage.
    const auto *footer = footerBoxes();
    for (QLineEdit *amountBox : {footer->MaskEdit7, footer->MaskEdit6, footer->MaskEdit5, footer->percentBox}) {
        const int tooLong = amountBox == footer->percentBox ? 4 : 10;
        connect(amountBox, &QLineEdit::textEdited, this, [amountBox, tooLong](const QString &text) {
            if (text.size() >= tooLong)
                amountBox->clear();
        });
    }
    if (auto *b = m_panels.commands->Button3())
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button3Click);
    if (auto *b = m_panels.commands->Button2())
        connect(b, &QPushButton::clicked, this, &DocumentWindow::Button2Click);
    m_row = new DocumentRowPart(this);
    m_reference = new DocumentReferencePart(this);
    m_lookup->setReferencePricing(m_reference);
    m_search = new DocumentSearchPart(this);
    for (auto [button, click] : {std::pair{m_panels.commands->Button9(), &DocumentSearchPart::Button9Click},
                                 std::pair{m_panels.search->Button10(), &DocumentSearchPart::Button10Click},
                                 std::pair{m_panels.search->Button27(), &DocumentSearchPart::Button27Click},
                                 std::pair{m_panels.search->Button44(), &DocumentSearchPart::Button44Click},
                                 std::pair{m_panels.search->Button13(), &DocumentSearchPart::Button13Click},
                                 std::pair{m_panels.commands->Button14(), &DocumentSearchPart::Button14Click}})
        connect(button, &QPushButton::clicked, m_search, click);

    // Header.
    m_header = new DocumentHeaderPart(this);
    connect(header->Edit16, &QLineEdit::textChanged, this,
            [header](const QString &date) { header->DBEdit145->setText(eightDigitDate(date)); });
    connect(header->Edit11, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            Timer1Timer();
    });
    header->Edit8->setText(Session::instance().operatorKey().trimmed().isEmpty() ? QString()
                                                                                 : Session::instance().operatorKey());
    connect(&Session::instance(), &Session::userChanged, this,
            [header] { header->Edit8->setText(Session::instance().operatorKey()); });

    // Colours: lookup boxes, header entry boxes and displays.
    for (QLineEdit *box :
         {m_panels.lookup->Edit1(), m_panels.lookup->Edit2(), m_panels.lookup->Edit3(), m_panels.lookup->Edit4(),
          m_panels.lookup->Edit5(), m_panels.lookup->Edit6(), m_panels.lookup->Edit7(), m_panels.lookup->Edit69(),
          m_panels.lookup->Edit70(), m_panels.barcode->ui()->Edit55, header->Edit10, header->codeBox, header->Edit9,
          header->Edit18, header->MaskEdit4, header->Edit27, header->Edit16, header->Edit22, header->Edit25})
        if (box)
            setBoxColour(box, ownColour(box));
    for (QLineEdit *filter : m_search->filterBoxes())
        setBoxColour(filter, HeaderEntryColour);
    setBoxColour(panels().headerRange->ui()->ComboBox10, HeaderEntryColour);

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

QWidget *DocumentWindow::keyControl(DocumentKeyControl control) const
{
    using K = DocumentKeyControl;
    switch (control) {
    case K::None:
    case K::AddProduct:
        return nullptr;
    case K::Button1:
        return m_panels.commands->Button1();
    case K::Button2:
        return m_panels.commands->Button2();
    case K::Button3:
        return m_panels.commands->Button3();
    // Button4 and Button18 stand on the command panel in one window, the search panel in the other.
    case K::Button4:
        return m_panels.commands->Button4() ? m_panels.commands->Button4() : m_panels.search->Button4();
    case K::Button5:
        return m_panels.lookup->Button5();
    case K::Button6:
        return m_panels.commands->Button6();
    case K::Button7:
        return m_panels.commands->Button7();
    case K::Button8:
        return m_panels.commands->Button8();
    case K::Button9:
        return m_panels.commands->Button9();
    case K::Button10:
        return m_panels.search->Button10();
    case K::Button11:
        return m_panels.search->Button11();
    case K::Button12:
        return m_panels.commands->Button12();
    case K::Button13:
        return m_panels.search->Button13();
    case K::Button14:
        return m_panels.commands->Button14();
    case K::Button15:
        return m_panels.search->Button15();
    case K::Button17: return panels().barcode->ui()->Button17;
    case K::Button18:
        return m_panels.commands->Button18() ? m_panels.commands->Button18() : m_panels.search->Button18();
    case K::Button19:
        return m_family == Family::Purchase ? m_panels.search->Button19()
                                            : nullptr; // the return window has no F10 button
    case K::Button20: return panels().chart->ui()->Button20;
    case K::Button21: return panels().chart->ui()->Button21;
    case K::Button23:
        return m_panels.commands->Button23();
    case K::Button24:
        return m_panels.commands->Button24();
    case K::Button25:
        return m_panels.search->Button25();
    case K::Button26: return panels().listLanguage->ui()->Button26;
    case K::Button27:
        return m_panels.search->Button27();
    case K::Button40: return footerBoxes()->Button40;
    case K::Button41: return panels().documentLanguage->ui()->Button41;
    case K::Button44:
        return m_panels.search->Button44();
    case K::Button107: return m_panels.corrections ? m_panels.corrections->ui()->Button107 : nullptr;
    case K::Panel61: return m_panels.corrections;
    case K::Panel1:
        return m_panels.lookup->Panel1();
    case K::Panel8:
        return m_panels.search->Panel8();
    case K::Panel13: return m_panels.barcode;
    case K::Panel14: return panels().referenceRows;
    case K::Panel15: return m_panels.chart;
    case K::Panel16: return m_panels.listLanguage;
    case K::Panel38: return m_panels.documentLanguage;
    }
    return nullptr;
}

QTableView *DocumentWindow::referenceGrid() const
{
    return m_panels.referenceRows ? m_panels.referenceRows->ui()->DBGrid4 : nullptr;
}

// ----- shell

void DocumentWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    headerBoxes()->Edit12->setText(headerDate(Session::instance().now().date()));
    headerBoxes()->Edit8->setText(Session::instance().operatorKey());
}

void DocumentWindow::Timer1Timer()
{
    m_filling = true;
    headerBoxes()->Edit11->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
    m_filling = false;
}

void DocumentWindow::openFromMain()
{
    const bool purchase = m_family == Family::Purchase;
    m_registeredKey = 0;
    headerBoxes()->DBEdit145->setText(eightDigitDate(headerBoxes()->Edit12->text()));
    if (purchase) {
        showMaximized();
        tarvan::windows::bringToFront(this);
    }
    m_panels.lookup->Edit21()->setText(QStringLiteral("دارد"));
    m_lookup->closeItems();
    m_panels.lookup->Panel1()->setEnabled(false);
    if (panels().referenceRows)
        panels().referenceRows->setEnabled(false);
    panels().header->setEnabled(true);
    panels().barcode->hide();
    m_panels.row->Panel3()->setEnabled(false);
    panels().footer->setEnabled(false);
    m_panels.commands->Button3()->hide();
    m_panels.commands->Button6()->hide();
    m_panels.commands->entryPrint()->show();
    m_panels.commands->entryLanguage()->show();
    if (!purchase)
        headerBoxes()->Button22->setEnabled(false);
    m_reference->setQuiet(true);
    for (QLineEdit *box : {m_panels.lookup->Edit1(),       m_panels.lookup->Edit2(),  m_panels.lookup->Edit3(),
                           m_panels.lookup->Edit4(),       m_panels.lookup->Edit5(),  m_panels.lookup->Edit6(),
                           m_panels.lookup->Edit7(),       m_panels.lookup->Edit69(), m_panels.lookup->Edit70(),
                           panels().barcode->ui()->Edit55, m_panels.row->DBEdit1(),   m_panels.row->DBEdit2(),
                           m_panels.row->DBEdit3(),        m_panels.row->DBEdit4(),   headerBoxes()->Edit26,
                           headerBoxes()->Edit27,          headerBoxes()->Edit18,     headerBoxes()->codeBox,
                           m_panels.row->MaskEdit2(),      m_panels.row->MaskEdit3()})
        if (box)
            box->clear();
    m_reference->setQuiet(false);
    // Rows start at the pharmacy, the first location of the list, in both windows.
    m_panels.row->ComboBox1()->setCurrentIndex(0);
    m_reference->closeReferenceRows();
    m_footer->clearFooter();
    headerBoxes()->Edit9->setEnabled(false);
    for (QWidget *w :
         {static_cast<QWidget *>(headerBoxes()->Edit22), static_cast<QWidget *>(headerBoxes()->Edit16),
          static_cast<QWidget *>(headerBoxes()->Edit25), static_cast<QWidget *>(headerBoxes()->Edit26),
          static_cast<QWidget *>(headerBoxes()->Edit27), static_cast<QWidget *>(m_panels.commands->Button12()),
          static_cast<QWidget *>(m_panels.commands->Button14())})
        w->hide();
    if (!purchase)
        m_panels.commands->Button9()->show();
    dropWorkingRows();
    headerBoxes()->Button22->setEnabled(false);
    panels().progress->hide();
    panels().progress->ui()->ProgressBar1->hide();
    if (purchase) {
        m_panels.row->ComboBox1()->setCurrentIndex(0);
    } else {
        showMaximized();
        tarvan::windows::bringToFront(this);
    }
    focusTo(headerBoxes()->Edit10);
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
        m_panels.DBGrid2->setColumnHidden(i, true);
    for (const auto &[column, caption] : captions) {
        const int i = record.indexOf(column);
        if (i < 0)
            continue;
        m_panels.DBGrid2->setColumnHidden(i, false);
        m_rows->setHeaderData(i, Qt::Horizontal, caption);
    }
}

// ----- registration

void DocumentWindow::Button3Click()
{
    const bool purchase = m_family == Family::Purchase;
    DocumentBoxes b;
    b.operatorKey = Session::instance().operatorKey();
    b.supplier = headerBoxes()->Edit9->text();
    b.referenceNumber = headerBoxes()->Edit10->text();
    b.date = headerBoxes()->Edit12->text();
    b.date8 = headerBoxes()->DBEdit145->text();
    b.time = headerBoxes()->Edit11->text();
    if (!purchase && headerBoxes()->MaskEdit4)
        b.referenceDate = headerBoxes()->MaskEdit4->text();
    Registration saved;
    const db::LostAnswerWatch lostAnswer;
    try {
        // The footer is recomputed on the rows as they are now, so that the header holds
        // the same grand total as the ledger row.
        FooterBoxes f = m_footer->footer();
        f.goods = workingGoodsTotal(m_family, b.operatorKey);
        if (const FooterError error = recalcFooter(f)) {
            Messages::tell(*error, Messages::Icon::Warning);
            return;
        }
        m_footer->showFooter(f);
        b.goods = f.goods;
        b.discount = f.discount;
        b.duties = f.duties;
        b.services = f.services;
        b.grand = f.grand;
        b.remarks = footerBoxes()->Memo1->toPlainText();
        panels().progress->show();
        saved = registerDocument(m_family, b);
    } catch (const db::DbError &e) {
        panels().progress->hide();
        Messages::tell(db::documentFailureMessage(purchase ? QStringLiteral("فاکتور خريد") : QStringLiteral("برگشت از خريد"), e),
                       Messages::Icon::Error);
        return;
    } catch (const std::exception &e) {
        panels().progress->hide();
        tellError(e);
        return;
    }
    panels().progress->hide();
    if (saved.registered)
        m_registeredKey = saved.key;
    prepareForNext();
    // The window starts the next document at once: the number of the one just saved is told,
    // so that it can be written on the supplier's paper.
    if (saved.registered)
        Messages::tell(lostAnswer.told((purchase ? QStringLiteral("فاکتور خريد به شماره %1 ثبت شد.")
                                                 : QStringLiteral("برگشت از خريد به شماره %1 ثبت شد."))
                                           .arg(saved.number)),
                       Messages::Icon::Information);
    focusTo(headerBoxes()->Edit10);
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
    m_registeredKey = 0;
    if (m_family == Family::Purchase) {
        if (QWidget *search = m_panels.commands->Button9())
            search->show();
        m_panels.corrections->hide();
    } else {
        focusTo(headerBoxes()->Edit10);
    }
    m_lookup->setGridExpanded(false);
    hide();
    // Back to where the document was opened from.
    TForm1 *main = Form1();
    main->show();
    tarvan::windows::bringToFront(main);
}

void DocumentWindow::prepareForNext()
{
    const bool wasQuiet = m_reference->setQuiet(true);
    for (QLineEdit *box : {m_panels.lookup->Edit1(),       m_panels.lookup->Edit2(),  m_panels.lookup->Edit3(),
                           m_panels.lookup->Edit4(),       m_panels.lookup->Edit5(),  m_panels.lookup->Edit6(),
                           m_panels.lookup->Edit7(),       m_panels.lookup->Edit69(), m_panels.lookup->Edit70(),
                           panels().barcode->ui()->Edit55, m_panels.row->DBEdit1(),   m_panels.row->DBEdit2(),
                           m_panels.row->DBEdit3(),        m_panels.row->DBEdit4(),   m_panels.row->MaskEdit2(),
                           m_panels.row->MaskEdit3(),      headerBoxes()->MaskEdit4,  headerBoxes()->Edit9,
                           headerBoxes()->Edit10,          headerBoxes()->Edit18,     headerBoxes()->codeBox})
        if (box)
            box->clear();
    m_reference->setQuiet(wasQuiet);
    m_reference->closeReferenceRows();
    m_footer->clearFooter();
    m_row->emptyTypedRow();
    m_panels.row->Edit20()->clear();
    if (m_family == Family::Purchase) {
        m_panels.lookup->MaskEdit12()->clear();
        m_row->setMarkupDerived(false);
    }
    m_lookup->closeItems();
    m_panels.lookup->Panel1()->setEnabled(false);
    m_panels.row->Panel3()->setEnabled(false);
    panels().footer->setEnabled(false);
    if (panels().referenceRows)
        panels().referenceRows->setEnabled(false);
    headerBoxes()->Button22->setEnabled(false);
    for (QPushButton *b : {m_panels.commands->Button3(), m_panels.commands->Button7(), m_panels.commands->Button6()})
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
