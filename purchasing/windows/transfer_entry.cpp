// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_lookup_part.h"
#include "purchasing/windows/transfer_window.h"
#include "purchasing/windows/transfer_window_look.h"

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
#include <QTimer>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace transfer_look;

// ----- location boxes and rows

void TForm15::ComboBox1Change() { pairLocations(m_ui->ComboBox1, m_ui->ComboBox2); }

void TForm15::ComboBox2Change() { pairLocations(m_ui->ComboBox2, m_ui->ComboBox1); }

// A transfer runs between the store and the pharmacy: choosing one side sets the other,
// and a typed name that is neither is cleared at once.
void TForm15::pairLocations(QComboBox *changed, QComboBox *other)
{
    if (m_pairing)
        return;
    m_pairing = true;
    const QString text = changed->currentText();
    if (text == locations::store1())
        other->setCurrentText(locations::pharmacy());
    else if (text == locations::pharmacy())
        other->setCurrentText(locations::store1());
    else if (!text.isEmpty())
        changed->setEditText(QString());
    m_ui->ComboBox1->setEnabled(true);
    m_ui->ComboBox2->setEnabled(true);
    m_pairing = false;
}

TransferRowInput TForm15::rowInput() const
{
    TransferRowInput in;
    in.operatorKey = Session::instance().operatorKey();
    in.manualNumber = m_ui->Edit10->text();
    const int row = m_ui->DBGrid1->currentIndex().row();
    if (!m_ui->DBEdit1->text().isEmpty() && row >= 0 && row < m_lookup->itemModel()->rowCount())
        in.item = TransferItem::fromRecord(m_lookup->itemModel()->record(row));
    in.quantity = m_ui->MaskEdit2->text();
    in.source = m_ui->ComboBox1->currentText();
    in.destination = m_ui->ComboBox2->currentText();
    return in;
}

void TForm15::ComboBox2KeyPress()
{
    const TransferRowInput in = rowInput();
    if (exceedsSourceStock(in)) {
        Messages::tell(sourceStockMessage(in), Messages::Icon::Warning);
        focusTo(m_ui->MaskEdit2);
        return;
    }
    if (in.destination.isEmpty() && !in.source.isEmpty()) {
        focusTo(m_ui->ComboBox2);
        return;
    }
    if (m_deleting)
        return;
    addRow();
}

void TForm15::Button21Click()
{
    if (m_deleting)
        return;
    addRow();
}

void TForm15::addRow()
{
    paint(m_ui->ComboBox1, EntryColour);
    AddRowOutcome outcome;
    try {
        outcome = addTransferRow(rowInput());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    switch (outcome) {
    case AddRowOutcome::Incomplete:
        // A chosen item without its quantity: going back to the search would drop the item
        // list over the entry line and the rows, and the item would seem lost.
        if (missesQuantityOnly(rowInput())) {
            Messages::tell(quantityMissingMessage(), Messages::Icon::Warning);
            focusTo(m_ui->MaskEdit2);
            return;
        }
        focusTo(m_lookup->firstSearchBox());
        return;
    case AddRowOutcome::AboveSourceStock:
        Messages::tell(sourceStockMessage(rowInput()), Messages::Icon::Warning);
        // Once the window has the keys back from the message: the row button it was pressed
        // on would otherwise take them again.
        QTimer::singleShot(0, this, [this] { focusTo(m_ui->MaskEdit2); });
        return;
    case AddRowOutcome::BadQuantity:
        Messages::tell(badQuantityMessage(), Messages::Icon::Warning);
        focusTo(m_ui->MaskEdit2);
        return;
    case AddRowOutcome::Duplicate:
        Form22()->showOver(this, [this] { duplicateContinue(); });
        return;
    case AddRowOutcome::Added:
        break;
    }
    for (QLineEdit *box : {m_ui->Edit35, m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6,
                           m_ui->Edit7, m_ui->Edit37, m_ui->Edit38, m_ui->MaskEdit2})
        box->clear();
    m_lookup->idleTimer()->stop();
    m_lookup->closeItems();
    m_ui->Panel4->setEnabled(true);
    reloadRows(true);
    m_ui->Edit20->setText(m_ui->DBEdit30->text());
    m_ui->Button6->show();
    m_ui->Button6->setEnabled(true);
    if (m_ui->Button12->isHidden()) {
        m_ui->Button3->show();
        m_ui->Button3->setEnabled(true);
    } else {
        m_ui->Button12->setEnabled(true);
    }
    m_ui->ComboBox1->setEnabled(false);
    m_ui->ComboBox2->setEnabled(false);
    focusTo(m_lookup->firstSearchBox());
}

// "ادامه" of the duplicate message: back to the search, the sheet unchanged.
void TForm15::duplicateContinue()
{
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit35, m_ui->MaskEdit2})
        box->clear();
    m_lookup->idleTimer()->stop();
    m_lookup->closeItems();
    reloadRows(true);
    activateWindow();
    focusTo(m_lookup->firstSearchBox());
}

void TForm15::reloadRows(bool toLast)
{
    const QString op = Session::instance().operatorKey();
    try {
        m_rows->load(op);
        const int highest = highestTransferRowNumber(op);
        m_ui->DBEdit30->setText(highest > 0 ? QString::number(highest) : QString());
    } catch (const std::exception &e) {
        tellError(e);
    }
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("RADEF"), QStringLiteral(u"رديف")},        {QStringLiteral("NAME1"), QStringLiteral(u"نام تجاري کالا")},
        {QStringLiteral("FORM"), QStringLiteral(u"شکل کالا")},      {QStringLiteral("DOZ"), QStringLiteral(u"دوز کالا")},
        {QStringLiteral("NAMBER"), QStringLiteral(u"تعداد")},       {QStringLiteral("ANTGAL"), QStringLiteral(u"انتقال از")},
        {QStringLiteral("1ANTGA"), QStringLiteral(u"انتقال به")},
    };
    showCaptionedColumns(m_ui->DBGrid2, m_rows, captions);
    const int rows = m_rows->rowCount();
    if (rows > 0) {
        const int at = toLast ? rows - 1 : 0;
        m_ui->DBGrid2->setCurrentIndex(m_rows->index(at, m_rows->record().indexOf(QStringLiteral("NAME1"))));
    }
    const int current = m_ui->DBGrid2->currentIndex().row();
    m_ui->DBEdit10->setText(current >= 0 && current < rows
                                ? m_rows->record(current).value(QStringLiteral("RADEF")).toString()
                                : QString());
}

// ----- row deletion, cancel, registering

void TForm15::Button6Click()
{
    m_deleting = true;
    paint(m_ui->DBEdit10, DeletionColour, DeletionText);
    m_ui->Button7->show();
    m_ui->Button8->show();
    m_ui->Button6->hide();
    m_ui->Button2->hide();
    // The deletion panel covers the other buttons; they come back as they were.
    m_covered.clear();
    for (QWidget *b : std::initializer_list<QWidget *>{m_ui->Button3, m_ui->Button12, m_ui->Button14, m_ui->Button9})
        if (!b->isHidden()) {
            m_covered << b;
            b->hide();
        }
    m_ui->Panel12->show();
    for (QLineEdit *box : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->MaskEdit2, m_ui->Edit1,
                           m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7})
        box->clear();
    m_lookup->idleTimer()->stop();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        w->setEnabled(false);
    focusTo(m_ui->Button8);
}

void TForm15::leaveDeletionMode()
{
    m_deleting = false;
    paint(m_ui->DBEdit10, EntryColour, QColor(Qt::black));
    m_ui->Button7->hide();
    m_ui->Button8->hide();
    m_ui->Button6->show();
    for (const QPointer<QWidget> &b : std::as_const(m_covered))
        if (b)
            b->show();
    m_covered.clear();
    if (!m_ui->Button3->isHidden()) {
        m_ui->Button2->show();
        m_ui->Button2->setEnabled(true);
    }
    m_ui->Panel12->hide();
}

void TForm15::clearEntry()
{
    for (QLineEdit *box : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->MaskEdit2, m_ui->Edit35,
                           m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7})
        box->clear();
    m_lookup->idleTimer()->stop();
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->Panel1, m_ui->Panel2, m_ui->Panel3, m_ui->Panel4})
        w->setEnabled(true);
}

void TForm15::emptySheet()
{
    for (QLineEdit *box : {m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10, m_ui->DBEdit30,
                           m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit37, m_ui->Edit38, m_ui->Edit35, m_ui->Edit10, m_ui->Edit18, m_ui->Edit20,
                           m_ui->MaskEdit2})
        box->clear();
    m_lookup->idleTimer()->stop();
    m_lookup->closeItems();
    for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    m_ui->Memo1->clear();
    reloadRows(false);
    m_ui->Panel1->setEnabled(false);
    m_ui->Panel3->setEnabled(false);
    m_ui->Panel4->setEnabled(false);
    m_ui->Button3->setEnabled(false);
    m_ui->Button21->hide();
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
}

void TForm15::Button7Click()
{
    const QString op = Session::instance().operatorKey();
    int left = 0;
    try {
        if (transferRowCount(op) == 0)
            return; // nothing to delete: the mode stays until F9
        int row = m_ui->DBGrid2->currentIndex().row();
        if (row < 0)
            row = m_rows->rowCount() - 1;
        deleteTransferRow(op, m_rows->rowKey(row));
        left = transferRowCount(op);
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    leaveDeletionMode();
    clearEntry();
    reloadRows(true);
    if (left == 0) {
        m_ui->Button6->hide();
        m_ui->Button3->hide();
        m_ui->Button12->setEnabled(false);
        for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
            c->setEnabled(true);
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        m_ui->Memo1->clear();
        m_ui->Button21->hide();
    }
    focusTo(m_lookup->firstSearchBox());
}

void TForm15::Button8Click()
{
    leaveDeletionMode();
    clearEntry();
    m_lookup->closeItems();
    focusTo(m_lookup->firstSearchBox());
}

void TForm15::Button2Click()
{
    try {
        deleteTransferRows(Session::instance().operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    emptySheet();
    m_lookup->setGridHeight(82);
    TForm1 *main = Form1();
    main->show();
    hide();
    tarvan::windows::bringToFront(main);
}

void TForm15::Button3Click()
{
    m_ui->Panel17->show();
    m_ui->ProgressBar1->show();
    m_ui->ProgressBar1->setValue(10);
    TransferHeader h;
    h.operatorKey = Session::instance().operatorKey();
    h.manualNumber = m_ui->Edit10->text();
    h.date = m_ui->Edit12->text();
    h.compactDate = m_ui->DBEdit145->text();
    h.time = m_ui->Edit11->text();
    h.remarks = m_ui->Memo1->toPlainText();
    TransferRegistration r;
    try {
        r = registerTransfer(h);
    } catch (const db::DbError &e) {
        m_ui->Panel17->hide();
        m_ui->ProgressBar1->hide();
        Messages::tell(db::documentFailureMessage(QStringLiteral(u"برگه انتقال کالا"), e), Messages::Icon::Error);
        return;
    } catch (const std::exception &e) {
        m_ui->Panel17->hide();
        m_ui->ProgressBar1->hide();
        tellError(e);
        return;
    }
    if (r.registered) {
        m_ui->ProgressBar1->setValue(90);
        for (QLineEdit *box : {m_ui->DBEdit30, m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5,
                               m_ui->Edit6, m_ui->Edit7, m_ui->Edit37, m_ui->Edit38, m_ui->Edit18, m_ui->Edit10,
                               m_ui->Edit35, m_ui->DBEdit1, m_ui->DBEdit2, m_ui->DBEdit3, m_ui->DBEdit4, m_ui->DBEdit10,
                               m_ui->Edit20, m_ui->MaskEdit2})
            box->clear();
        m_lookup->idleTimer()->stop();
        for (QComboBox *c : {m_ui->ComboBox1, m_ui->ComboBox2}) {
            c->setEnabled(true);
            c->setCurrentIndex(-1);
            c->setEditText(QString());
        }
        m_ui->Memo1->clear();
        m_ui->Panel1->setEnabled(false);
        m_ui->Panel3->setEnabled(false);
        m_ui->Panel4->setEnabled(false);
        m_ui->Button3->hide();
        m_ui->Button7->hide();
        m_ui->Button6->hide();
        reloadRows(false);
    }
    m_lookup->closeItems();
    setTabStop(m_ui->Edit10, true);
    setTabStop(m_ui->Button2, true);
    m_ui->Button21->hide();
    m_ui->ProgressBar1->hide();
    m_ui->Panel17->hide();
    // The window is ready for the next sheet: the number of the one just saved is told.
    if (r.registered)
        Messages::tell(QStringLiteral(u"برگه انتقال کالا به شماره %1 ثبت شد.").arg(r.number), Messages::Icon::Information);
    focusTo(m_ui->Edit10);
}

void TForm15::Button22Click()
{
    const Session &session = Session::instance();
    try {
        const SheetPrintHeader h{session.operatorKey(), m_ui->Edit10->text(), m_ui->Edit12->text(),
                                 m_ui->Memo1->toPlainText(), session.pharmacyName(), m_ui->Edit12->text(),
                                 session.userName(), QString::number(expectedSheetNumber())};
        Form70()->showRequest(transferPrintRequest(QStringLiteral("A"), m_ui->RadioButton6->isChecked()), sheetPrint(h));
    } catch (const std::exception &e) {
        tellError(e);
    }
}
