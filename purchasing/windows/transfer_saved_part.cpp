// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_saved_part.h"
#include "purchasing/windows/transfer_lookup_part.h"
#include "purchasing/windows/transfer_window.h"
#include "purchasing/windows/transfer_window_look.h"

#include "shell/windows/telling_errors.h"
#include "ui_transfer_window.h"

#include "db/database.h"
#include "db/stock_locations.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/transfer_keys.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_print.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_saved.h"
#include "purchasing/transfer_search.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace transfer_look;

TransferSavedPart::TransferSavedPart(TForm15 *window) : QObject(window), m_window(window), m_ui(window->ui())
{
    // The saved headers: the filters run statements, the "S" buttons sort what is loaded.
    m_headers = new ItemLookupModel(this);
    m_headerOrder = new QSortFilterProxyModel(this);
    m_headerOrder->setSourceModel(m_headers);
    QTableView *headers = m_ui->DBGrid3;
    headers->setModel(m_headerOrder);
    headers->setSelectionBehavior(QAbstractItemView::SelectRows);
    headers->setSelectionMode(QAbstractItemView::SingleSelection);
    headers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    headers->verticalHeader()->hide();
    connect(headers->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TransferSavedPart::currentHeaderChanged);
    for (QLineEdit *box : {m_ui->MaskEdit8, m_ui->MaskEdit9, m_ui->Edit13, m_ui->Edit15, m_ui->Edit23, m_ui->MaskEdit37,
                           m_ui->MaskEdit38})
        connect(box, &QLineEdit::textChanged, this, &TransferSavedPart::filterHeaders);
    m_ui->ComboBox10->setCurrentIndex(-1);
    connect(m_ui->ComboBox10, &QComboBox::currentTextChanged, this, &TransferSavedPart::filterHeaders);
    const QList<std::pair<QPushButton *, const char *>> sorters{
        {m_ui->Button29, "TARIKH"}, {m_ui->Button25, "SAAT"}, {m_ui->Button26, "NUMEOP"},
        {m_ui->Button27, "NUMFAM"}, {m_ui->Button28, "SHOMAR"}};
    for (const auto &[button, column] : sorters)
        connect(button, &QPushButton::clicked, this, [this, column = QString::fromLatin1(column)] {
            const int i = m_headers->record().indexOf(column);
            if (i >= 0)
                m_headerOrder->sort(i, Qt::AscendingOrder);
        });
    connect(m_ui->Button9, &QPushButton::clicked, this, &TransferSavedPart::Button9Click);
    connect(m_ui->Button10, &QPushButton::clicked, this, &TransferSavedPart::Button10Click);
    connect(m_ui->Button11, &QPushButton::clicked, this, &TransferSavedPart::Button11Click);
    connect(m_ui->Button13, &QPushButton::clicked, this, &TransferSavedPart::Button13Click);
    connect(m_ui->Button14, &QPushButton::clicked, this, &TransferSavedPart::Button14Click);
    connect(m_ui->Button44, &QPushButton::clicked, this, &TransferSavedPart::Button44Click);
    connect(m_ui->Button15, &QPushButton::clicked, this, &TransferSavedPart::Button15Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TransferSavedPart::Button1Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &TransferSavedPart::Button4Click);
    connect(m_ui->Button12, &QPushButton::clicked, this, &TransferSavedPart::Button12Click);
}

QAbstractItemModel *TransferSavedPart::headerList() const
{
    return m_headerOrder;
}

void TransferSavedPart::searchTitle(bool otherKaf)
{
    m_window->setWindowTitle(otherKaf ? QStringLiteral(u"***  جستجوي انتقال کالا  ***") : QStringLiteral(u"***  جستجوي انتقال كالا  ***"));
}

// The search panel lies over the item search, the entry line, the rows and the remarks.
void TransferSavedPart::setSearchPanelShown(bool shown)
{
    // Showing a control lays the window out at once: what goes away goes first, or the
    // window would grow to hold both for a moment and keep that size.
    if (!shown)
        m_ui->Panel8->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel3, m_ui->DBGrid2, m_ui->Panel4})
        w->setVisible(!shown);
    if (shown) {
        m_ui->Panel40->hide();
        m_ui->Panel8->show();
    }
}

void TransferSavedPart::setReviewHeaderShown(bool shown)
{
    // The saved sheet's header stands in place of the live one, each under its own heading,
    // so that the header keeps the window's width: the boxes that go are hidden first, or
    // for a moment both sets would widen the window past the screen.
    const std::initializer_list<QWidget *> live{m_ui->Edit10, m_ui->Edit18, m_ui->Edit8, m_ui->Edit11, m_ui->Edit12,
                                                m_ui->Memo1};
    const std::initializer_list<QWidget *> saved{m_ui->DBEdit63, m_ui->DBEdit64, m_ui->DBEdit66, m_ui->DBEdit67,
                                                 m_ui->DBEdit68, m_ui->DBMemo1};
    for (QWidget *w : shown ? live : saved)
        w->hide();
    for (QWidget *w : shown ? saved : live)
        w->show();
}

QVariant TransferSavedPart::headerValue(const char *column) const
{
    const QModelIndex current = m_ui->DBGrid3->currentIndex();
    if (!current.isValid())
        return {};
    const int row = m_headerOrder->mapToSource(current).row();
    return m_headers->record(row).value(QString::fromLatin1(column));
}

void TransferSavedPart::showHeaders(const Search &search, bool toLast)
{
    m_headerSearch = search;
    try {
        m_headers->show(search);
        while (m_headers->canFetchMore())
            m_headers->fetchMore();
    } catch (const std::exception &e) {
        m_headers->clear();
        m_window->tellError(e);
    }
    m_headerOrder->sort(-1);
    const QList<std::pair<QString, QString>> columns{
        {QStringLiteral("TARIKH"), QStringLiteral(u"تاريخ")},
        {QStringLiteral("SAAT"), QStringLiteral(u"ساعت")},
        {QStringLiteral("NUMEOP"), QStringLiteral(u"نام اپراتور")},
        {QStringLiteral("NUMFAM"), QStringLiteral(u"شماره برگ انتقال كالادستي")},
        {QStringLiteral("SHOMAR"), QStringLiteral(u"شماره برگ انتقال كالاكامپيوتر")},
    };
    showCaptionedColumns(m_ui->DBGrid3, m_headers, columns);
    const int rows = m_headerOrder->rowCount();
    if (rows > 0)
        m_ui->DBGrid3->setCurrentIndex(m_headerOrder->index(toLast ? rows - 1 : 0, m_headers->record().indexOf(QStringLiteral("TARIKH"))));
    currentHeaderChanged();
}

void TransferSavedPart::currentHeaderChanged()
{
    const QVariant number = headerValue("NUMFA");
    m_ui->DBEdit75->setText(number.isNull() ? QString() : number.toString());
    const auto text = [this](const char *c) { return headerValue(c).toString(); };
    m_ui->DBEdit232->setText(text("NUMEOV"));
    m_ui->DBEdit231->setText(text("TARIKV"));
    m_ui->DBEdit230->setText(text("SAATV"));
    const bool any = !m_ui->DBEdit75->text().isEmpty();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button13, m_ui->Button11, m_ui->Button15, m_ui->Button4})
        b->setEnabled(any);
}

void TransferSavedPart::filterHeaders()
{
    if (m_ui->Panel8->isHidden())
        return;
    const auto digits = [](const QString &t) { return QString(t).remove(QLatin1Char('/')).trimmed(); };
    const SavedSheetFilter f{digits(m_ui->MaskEdit37->text()), digits(m_ui->MaskEdit38->text()), m_ui->MaskEdit8->text(),
                             m_ui->MaskEdit9->text(),          m_ui->Edit13->text(),           m_ui->Edit15->text(),
                             m_ui->Edit23->text(),             m_ui->ComboBox10->currentText()};
    showHeaders(savedSheetsSearch(f), false);
    m_ui->Edit32->setText(QString::number(m_headerOrder->rowCount()));
}

void TransferSavedPart::Button9Click()
{
    // The button itself leaves the focus to the computer number box once the panel shows;
    // F5 from elsewhere starts at the manual number.
    const bool fromButton = m_ui->Button9->hasFocus();
    const QString op = Session::instance().operatorKey();
    try {
        dropWorkingAndEditRows(op);
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    if (m_window->m_deleting)
        m_window->leaveDeletionMode();
    m_window->emptySheet();
    // The filters start empty; emptying them filters nothing yet.
    setSearchPanelShown(true);
    for (QLineEdit *box : {m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->MaskEdit9, m_ui->MaskEdit8, m_ui->Edit13,
                           m_ui->Edit15, m_ui->Edit23}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    {
        const QSignalBlocker quiet(m_ui->ComboBox10);
        m_ui->ComboBox10->setCurrentIndex(-1);
    }
    searchTitle();
    m_ui->Button2->setEnabled(false);
    m_ui->Button9->setEnabled(false);
    m_ui->Edit10->setEnabled(false);
    m_ui->Button19->hide();
    m_ui->Button22->hide();
    m_ui->Panel2->setEnabled(false);
    showHeaders(allSavedSheets(), true);
    m_window->m_lookup->setGridHeight(82);
    m_window->focusTo(fromButton ? m_ui->Edit23 : m_ui->Edit15);
}

void TransferSavedPart::Button10Click()
{
    setSearchPanelShown(false);
    m_window->setWindowTitle(QStringLiteral(u"***  انتقال كالا  ***"));
    m_ui->Button2->setEnabled(true);
    m_ui->Button2->show();
    m_ui->Button9->setEnabled(true);
    m_ui->Button9->show();
    m_ui->Button19->show();
    m_ui->Button22->show();
    m_ui->Edit10->setEnabled(true);
    m_ui->Button14->hide();
    m_ui->Button12->hide();
    m_ui->Panel2->setEnabled(true);
    setReviewHeaderShown(false);
    m_headers->clear();
    currentHeaderChanged();
    try {
        deleteTransferRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
    m_window->m_lookup->closeItems();
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    m_ui->Button3->hide();
    m_ui->Button6->hide();
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit10, m_ui->Edit13, m_ui->Edit15, m_ui->Edit23, m_ui->DBEdit1, m_ui->DBEdit2,
                           m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10, m_ui->DBEdit30, m_ui->Edit20, m_ui->Edit26,
                           m_ui->Edit18, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->MaskEdit8, m_ui->MaskEdit9}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        c->setEnabled(true);
    }
    m_ui->Memo1->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit22, m_ui->Edit16, m_ui->Edit25, m_ui->Edit26})
        w->hide();
    m_window->reloadRows(false);
    m_window->m_lookup->setGridHeight(82);
    m_window->focusTo(m_ui->Edit10);
}

void TransferSavedPart::Button13Click()
{
    m_ui->Panel17->show();
    const QVariant number = headerValue("NUMFA");
    try {
        if (!number.isNull())
            copySheetForReview(number.toLongLong(), Session::instance().operatorKey());
    } catch (const std::exception &e) {
        m_ui->Panel17->hide();
        m_window->tellError(e);
        return;
    }
    setSearchPanelShown(false);
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel2->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(true);
    m_ui->DBEdit63->setText(headerValue("SHOMAR").toString());
    m_ui->DBEdit64->setText(headerValue("NUMFAM").toString());
    m_ui->DBEdit66->setText(headerValue("NUMEOP").toString());
    m_ui->DBEdit67->setText(headerValue("SAAT").toString());
    m_ui->DBEdit68->setText(headerValue("TARIKH").toString());
    m_ui->DBMemo1->setPlainText(headerValue("TOZIHT").toString());
    setReviewHeaderShown(true);
    m_window->setWindowTitle(QStringLiteral(u"***  بازبيني برگ انتقال كالا  ***"));
    m_ui->Button6->setEnabled(false);
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button6, m_ui->Button8, m_ui->Button3, m_ui->Button12,
                                                       m_ui->Button9, m_ui->Button2, m_ui->Button7})
        b->hide();
    m_window->reloadRows(true);
    m_ui->Button14->show();
    m_ui->Button1->show();
    m_ui->Button18->show();
    m_ui->Edit10->setEnabled(true);
    m_ui->Panel17->hide();
    m_window->focusTo(m_ui->Button14);
}

void TransferSavedPart::Button14Click()
{
    m_ui->Panel17->show();
    m_ui->Panel1->setEnabled(true);
    setReviewHeaderShown(false);
    searchTitle(true);
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit37, m_ui->Edit38, m_ui->Edit25, m_ui->Edit22, m_ui->Edit16, m_ui->Edit10,
                           m_ui->Edit18, m_ui->Edit13, m_ui->Edit15, m_ui->Edit23, m_ui->Edit26, m_ui->Edit35,
                           m_ui->MaskEdit8, m_ui->MaskEdit9, m_ui->MaskEdit37, m_ui->MaskEdit38, m_ui->MaskEdit2}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    {
        const QSignalBlocker quiet(m_ui->ComboBox10);
        m_ui->ComboBox10->setCurrentIndex(-1);
    }
    m_window->m_lookup->idleTimer()->stop();
    m_ui->Memo1->clear();
    m_window->setTabStop(m_ui->Edit10, true);
    try {
        dropWorkingAndEditRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit8, m_ui->Edit11, m_ui->Edit12})
        w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit25, m_ui->Edit22, m_ui->Edit16, m_ui->Edit26})
        w->hide();
    m_ui->DBEdit145->setText(transferCompactDate(m_ui->Edit12->text()));
    m_ui->Panel4->setEnabled(false);
    m_window->m_lookup->closeItems();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button6, m_ui->Button7, m_ui->Button12, m_ui->Button1,
                                                       m_ui->Button18, m_ui->Button14, m_ui->Button21, m_ui->Button22})
        b->hide();
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        c->setEnabled(true);
    }
    m_window->reloadRows(false);
    m_window->setTabStop(m_ui->Button2, true);
    // The list keeps its last result.
    setSearchPanelShown(true);
    currentHeaderChanged();
    m_ui->Panel17->hide();
    m_window->focusTo(m_ui->Edit15);
}

void TransferSavedPart::Button15Click()
{
    const QVariant number = headerValue("NUMFA");
    if (number.isNull() || m_headerOrder->rowCount() == 0)
        return;
    const QString op = Session::instance().operatorKey();
    SheetEditLoad load;
    if (!tellingErrors([&] {
        load = loadSheetForEdit(number.toLongLong(), op, headerValue("TARIKH").toString(),
                                Session::instance().persianDate());
    }))
        return;
    if (!load.loaded)
        return;
    m_editNumber = number.toLongLong();
    m_editVersion = load.version;
    m_ui->Edit10->setText(QStringLiteral("0"));
    m_window->m_pairing = true;
    m_ui->ComboBox1->setCurrentText(load.source);
    m_ui->ComboBox2->setCurrentText(load.destination);
    m_window->m_pairing = false;
    m_ui->ComboBox1->setEnabled(load.rows == 0);
    m_ui->ComboBox2->setEnabled(load.rows == 0);
    m_window->setWindowTitle(QStringLiteral(u"***   ويرايش برگ انتقال کالا  ***"));
    setSearchPanelShown(false);
    setReviewHeaderShown(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        w->setEnabled(true);
    m_ui->Edit26->setText(headerValue("NUMFAM").toString());
    m_ui->Edit18->setText(headerValue("SHOMAR").toString());
    m_ui->Edit25->setText(headerValue("NUMEOP").toString());
    m_ui->Edit22->setText(headerValue("SAAT").toString());
    m_ui->Edit16->show();
    m_ui->Edit16->setText(headerValue("TARIKH").toString());
    m_ui->Memo1->setPlainText(headerValue("TOZIHT").toString());
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit26, m_ui->Edit25, m_ui->Edit22, m_ui->Edit16})
        w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit8, m_ui->Edit11, m_ui->Edit12})
        w->hide();
    m_ui->Edit10->setEnabled(true);
    m_ui->Button12->show();
    m_ui->Button12->setEnabled(true);
    m_ui->Button6->show();
    m_ui->Button6->setEnabled(true);
    m_ui->Button14->show();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button3, m_ui->Button2, m_ui->Button9})
        b->hide();
    m_window->reloadRows(true);
    m_window->focusTo(m_window->m_lookup->firstSearchBox());
}

void TransferSavedPart::Button12Click()
{
    const QString op = Session::instance().operatorKey();
    const EditedHeader h{op, m_ui->Edit26->text(), m_ui->Edit25->text(), m_ui->Edit22->text(), m_ui->Edit16->text(),
                         m_ui->Memo1->toPlainText(), m_ui->Edit11->text(), m_ui->Edit12->text()};
    m_ui->Panel17->show();
    bool saved = false;
    try {
        saved = saveEditedSheet(m_editNumber, m_editVersion, h);
    } catch (const db::DbError &e) {
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"ويرايش برگه انتقال کالا"), e), Messages::Icon::Error);
    }
    m_ui->Panel17->hide();
    m_window->setTabStop(m_ui->Edit10, true);
    m_window->setTabStop(m_ui->Button2, true);
    m_ui->Button21->hide();
    if (!saved)
        return;
    m_editNumber = 0;
    searchTitle();
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit35, m_ui->Edit37, m_ui->Edit38, m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3,
                           m_ui->DBEdit4, m_ui->DBEdit10, m_ui->DBEdit30, m_ui->Edit20, m_ui->Edit10, m_ui->Edit18,
                           m_ui->MaskEdit2, m_ui->Edit25, m_ui->Edit22, m_ui->Edit16, m_ui->Edit26, m_ui->Edit13,
                           m_ui->Edit15, m_ui->Edit23, m_ui->MaskEdit8, m_ui->MaskEdit37, m_ui->MaskEdit38}) {
        const QSignalBlocker quiet(box);
        box->clear();
    }
    {
        const QSignalBlocker quiet(m_ui->ComboBox10);
        m_ui->ComboBox10->setCurrentIndex(-1);
    }
    m_window->m_lookup->idleTimer()->stop();
    m_window->m_pairing = true;
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    m_window->m_pairing = false;
    m_ui->Memo1->clear();
    m_window->m_lookup->closeItems();
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    m_ui->Panel1->setEnabled(true);
    m_ui->Button3->setEnabled(false);
    m_ui->Button6->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Button12, m_ui->Button14, m_ui->Button1, m_ui->Button6,
                                                       m_ui->Button7, m_ui->Edit25, m_ui->Edit26, m_ui->Edit22,
                                                       m_ui->Edit16})
        w->hide();
    setReviewHeaderShown(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Edit8, m_ui->Edit11, m_ui->Edit12})
        w->show();
    m_ui->DBEdit145->setText(transferCompactDate(m_ui->Edit12->text()));
    m_window->reloadRows(false);
    setSearchPanelShown(true);
    showHeaders(allSavedSheets(), true);
    m_window->focusTo(m_ui->Edit15);
}

void TransferSavedPart::Button1Click()
{
    const Session &session = Session::instance();
    try {
        const SheetPrintHeader h{session.operatorKey(), m_ui->DBEdit64->text(), m_ui->DBEdit68->text(),
                                 m_ui->DBMemo1->toPlainText(), session.pharmacyName(), m_ui->Edit12->text(),
                                 session.userName(), m_ui->DBEdit63->text()};
        Form70()->showRequest(transferPrintRequest(QStringLiteral("F"), m_ui->RadioButton6->isChecked()), sheetPrint(h));
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
}

void TransferSavedPart::Button4Click()
{
    const Session &session = Session::instance();
    try {
        const auto data = listPrint(m_headerSearch, session.operatorKey(), session.pharmacyName(), m_ui->Edit12->text());
        showHeaders(m_headerSearch, false);
        Form70()->showRequest(transferPrintRequest(QStringLiteral("T"), m_ui->RadioButton2->isChecked()), data);
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
}

void TransferSavedPart::Button44Click()
{
    m_ui->Panel40->show();
    m_ui->Panel40->setFocus(Qt::OtherFocusReason);
}

void TransferSavedPart::Button11Click()
{
    // The management option is read when the delete is asked for, not taken from the
    // management window, which loads it only when opened.
    bool managementOnly = false;
    try {
        managementOnly = Options::readFromDatabase(QStringLiteral("APRIN1"), QStringLiteral("NK"));
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    const Session &session = Session::instance();
    if (!mayDeleteSheet(managementOnly, session.jobCode(), headerValue("TARIKH").toString(), session.persianDate()))
        return;
    if (m_ui->DBEdit75->text().isEmpty() || m_headerOrder->rowCount() == 0)
        return;
    Form24()->ask(m_window, [this] { deleteCurrentSheet(); },
                  [this] {
                      m_window->activateWindow();
                      m_window->focusTo(m_ui->Edit15);
                      currentHeaderChanged();
                      searchTitle();
                      m_ui->Panel17->hide();
                  });
}

void TransferSavedPart::deleteCurrentSheet()
{
    const Session &session = Session::instance();
    const DeletionStamp stamp{session.operatorKey(), session.persianDate(), session.clockText(), m_ui->DBEdit145->text()};
    m_ui->Panel17->show();
    try {
        deleteSavedTransfer(m_ui->DBEdit75->text().toLongLong(), headerValue("ROWVER").toLongLong(), stamp);
    } catch (const db::DbError &e) {
        m_ui->Panel17->hide();
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"برگه انتقال کالا"), e), Messages::Icon::Error);
        showHeaders(allSavedSheets(), true);
        m_window->focusTo(m_ui->Edit15);
        return;
    }
    // Every saved header again, oldest first, the newest current, whatever the filters hold.
    showHeaders(allSavedSheets(), true);
    m_ui->Panel17->hide();
    m_window->activateWindow();
    m_window->focusTo(m_ui->Edit15);
}
