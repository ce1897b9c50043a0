// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/edit_delete_part.h"
#include "purchasing/windows/document_reference_part.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "db/money.h"
#include "db/quantity.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "purchasing/row_amounts.h"
#include "purchasing/document_delete.h"
#include "purchasing/document_edit.h"
#include "purchasing/row_corrections.h"
#include "purchasing/saved_documents.h"
#include "purchasing/windows/delete_question.h"
#include "purchasing/windows/document_search_part.h"
#include "purchasing/windows/document_footer_part.h"
#include "purchasing/windows/document_row_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_package_panel.h"
#include "ui_row_corrections_panel.h"
#include "ui_progress_panel.h"
#include "ui_barcode_panel.h"
#include "ui_document_footer_panel.h"
#include "ui_header_filters_panel.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_keys.h"
#include "shell/windows/floating_panel.h"
#include "platform/common_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::windows::isEnter;

namespace {

QString sessionKey()
{
    return Session::instance().operatorKey();
}

const QString DeleteModeStyle = QStringLiteral("QLineEdit { background-color: #f80e0e; color: #fdfcfd; }");
const QString NormalStyle = QStringLiteral("QLineEdit { background-color: #e4f0e0; color: black; }");

} // namespace

EditDeletePart::EditDeletePart(DocumentWindow *window) : QObject(window), w(window)
{
    for (const auto &[b, slot] : std::initializer_list<std::pair<QPushButton *, void (EditDeletePart::*)()>>{
             {w->m_panels.search->Button15(), &EditDeletePart::Button15Click},
             {w->m_panels.commands->Button12(), &EditDeletePart::Button12Click},
             {w->m_panels.search->Button11(), &EditDeletePart::Button11Click},
             {w->m_panels.commands->Button6(), &EditDeletePart::Button6Click},
             {w->m_panels.commands->Button7(), &EditDeletePart::Button7Click},
             {w->m_panels.commands->Button8(), &EditDeletePart::Button8Click},
             {w->footerBoxes()->Button40, &EditDeletePart::Button40Click}})
        if (b) // the purchase window's own buttons are null in the return window
            connect(b, &QPushButton::clicked, this, slot);
    // Leaving a document for the list leaves no edit copy behind.
    if (QPushButton *back = w->m_panels.commands->Button14())
        connect(back, &QPushButton::clicked, this, [this] {
            // A return's reference boxes are writable again in the list.
            for (QLineEdit *box : {w->headerBoxes()->Edit10, w->headerBoxes()->Edit9, w->headerBoxes()->MaskEdit4,
                                   w->headerBoxes()->codeBox})
                if (box)
                    box->setReadOnly(false);
            try {
                abandonEdit(w->m_family, sessionKey());
            } catch (const std::exception &) {
                // the next loading deletes a copy left here
            }
        });

    m_panel12 = w->m_panels.commands->Panel12();
    m_rowNumber = w->m_panels.row->DBEdit10();
    if (m_rowNumber) {
        m_rowNumber->show();
        paintRowNumber(false);
    }
    connect(w->m_panels.DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &EditDeletePart::showCurrentRowNumber);
    connect(w->m_rows, &QAbstractItemModel::modelReset, this, &EditDeletePart::showCurrentRowNumber);

    if (purchase()) {
        if (RowCorrectionsPanel *corrections = w->panels().corrections) {
            m_panel61 = corrections;
            m_grid17 = corrections->ui()->DBGrid17;
            m_savedQuantity = corrections->ui()->DBEdit331;
            m_newQuantity = corrections->ui()->Edit286;
            connect(corrections->ui()->Button107, &QPushButton::clicked, this, &EditDeletePart::Button107Click);
            connect(corrections->ui()->Button105, &QPushButton::clicked, this, &EditDeletePart::Button105Click);
            connect(corrections->ui()->Button114, &QPushButton::clicked, this, &EditDeletePart::Button114Click);
        }
        if (PackagePanel *packages = w->panels().packages) {
            m_panel18 = packages;
            m_perPackage = packages->ui()->Edit64;
            m_packages = packages->ui()->DBEdit49;
            connect(packages->ui()->Button46, &QPushButton::clicked, this, &EditDeletePart::Button46Click);
        }
        if (m_grid17) {
            // The same rows and the same current row as the rows grid.
            m_grid17->setModel(w->m_rows);
            m_grid17->setSelectionModel(w->m_panels.DBGrid2->selectionModel());
            m_grid17->setEditTriggers(QAbstractItemView::NoEditTriggers);
            m_grid17->setSelectionBehavior(QAbstractItemView::SelectRows);
            connect(w->m_rows, &QAbstractItemModel::modelReset, this, [this] {
                m_grid17->setSelectionModel(w->m_panels.DBGrid2->selectionModel());
                const int name = w->m_rows->record().indexOf(QStringLiteral("NAME1"));
                for (int i = 0; i < w->m_rows->columnCount(); ++i)
                    m_grid17->setColumnHidden(i, i != name);
            });
        }
        if (m_panel61) {
            // The panel lies over the rows, taking no height of the window's own: shown in
            // the window's column it pushed the window past the screen. Esc, a click outside it
            // and its "F9 انصراف" close it.
            m_correctionsFloat = new tarvan::windows::FloatingPanel(m_panel61, w, [this](tarvan::windows::FloatingPanel::Closing) {
                Button107Click();
            });
        }
        connect(w->m_panels.DBGrid2, &QTableView::doubleClicked, this, [this] { showCorrections(); });
        for (QWidget *box : {static_cast<QWidget *>(m_newQuantity), static_cast<QWidget *>(m_perPackage),
                             static_cast<QWidget *>(m_packages), static_cast<QWidget *>(w->m_panels.row->MaskEdit2()),
                             static_cast<QWidget *>(w->m_panels.row->Edit19())})
            if (box)
                box->installEventFilter(this);
    }
    for (QPushButton *b : {w->m_panels.commands->Button7(), w->m_panels.commands->Button8()})
        if (b)
            b->installEventFilter(this);
    w->m_panels.DBGrid2->installEventFilter(this);
}

bool EditDeletePart::purchase() const
{
    return w->m_family == Family::Purchase;
}

bool EditDeletePart::deleteMode() const
{
    const QWidget *b = w->m_panels.commands->Button7();
    return b && !b->isHidden();
}

// ----- editing a saved document

void EditDeletePart::Button15Click()
{
    auto &c = w->m_panels;
    const QSqlRecord h = w->m_search->selectedHeader();
    const QString numfa = h.value(QStringLiteral("NUMFA")).toString();
    if (numfa.isEmpty()) {
        if (purchase())
            c.row->ComboBox1()->setCurrentIndex(c.row->ComboBox1()->findText(QStringLiteral("داروخانه")));
        return;
    }
    w->panels().progress->show();
    DocumentEditLoad load;
    try {
        load = loadForEdit(w->m_family, numfa.toLongLong(), sessionKey());
    } catch (const std::exception &e) {
        w->panels().progress->hide();
        w->tellError(e);
        return;
    }
    if (!load.loaded) {
        w->panels().progress->hide();
        return;
    }
    m_numfa = numfa.toLongLong();
    m_version = load.version;
    const auto text = [&h](const char *column) {
        const QVariant v = h.value(QString::fromLatin1(column));
        return v.isNull() ? QString() : v.toString();
    };

    // Edit mode.
    w->setWindowTitle(purchase() ? QStringLiteral("***  ويرايش فاکتورخريد  ***")
                                 : QStringLiteral("***  ويرايش فاکتوربرگشت ازخريد ***"));
    for (QPushButton *b :
         {w->m_panels.commands->Button3(), w->m_panels.commands->Button2(), w->m_panels.commands->Button9()})
        if (b)
            b->hide();
    w->m_search->setSearchPanelShown(false);
    for (QWidget *box : {w->headerBoxes()->Edit8, w->headerBoxes()->Edit11, w->headerBoxes()->Edit12})
        box->hide();
    w->m_reference->setQuiet(true);
    w->headerBoxes()->Edit18->setText(text("SHOMAR"));
    w->headerBoxes()->Edit26->setText(text("NUMFAM"));
    w->headerBoxes()->Edit27->setText(text("NUMEFR"));
    w->headerBoxes()->Edit25->setText(text("NUMEOP"));
    w->headerBoxes()->Edit22->setText(text("SAAT"));
    w->headerBoxes()->Edit16->setText(text("TARIKH"));
    w->m_reference->setQuiet(false);
    for (QLineEdit *box : {w->headerBoxes()->Edit26, w->headerBoxes()->Edit27, w->headerBoxes()->Edit25,
                           w->headerBoxes()->Edit22, w->headerBoxes()->Edit16}) {
        box->show();
        box->setReadOnly(true);
    }
    if (purchase()) {
        w->headerBoxes()->Edit26->setReadOnly(false);
        w->headerBoxes()->Edit27->setReadOnly(false);
    } else {
        // The reference invoice is looked up again from the return's own header.
        w->headerBoxes()->Edit10->setText(text("NUMFAM"));
        w->headerBoxes()->Edit9->setText(text("NUMEFR"));
        w->headerBoxes()->MaskEdit4->setText(text("TARIKM"));
        for (QLineEdit *box : {w->headerBoxes()->Edit10, w->headerBoxes()->Edit9, w->headerBoxes()->MaskEdit4,
                               w->headerBoxes()->codeBox})
            box->setReadOnly(true);
    }
    w->footerBoxes()->DBEdit9->setText(text("JAMBAH"));
    w->footerBoxes()->DBEdit9->setEnabled(false);
    w->footerBoxes()->MaskEdit7->setText(text("TAKHFI") == QLatin1String("0") ? QString() : text("TAKHFI"));
    w->footerBoxes()->MaskEdit6->setText(text("AVAREZ") == QLatin1String("0") ? QString() : text("AVAREZ"));
    w->footerBoxes()->MaskEdit5->setText(text("KHDAMA") == QLatin1String("0") ? QString() : text("KHDAMA"));
    w->footerBoxes()->Edit17->setText(text("JAMTOT"));
    w->footerBoxes()->Memo1->setPlainText(text("TOZIHT"));
    for (QLineEdit *box : {w->footerBoxes()->MaskEdit7, w->footerBoxes()->MaskEdit6, w->footerBoxes()->MaskEdit5})
        box->setReadOnly(false);
    w->footerBoxes()->Memo1->setReadOnly(false);
    for (QPushButton *b :
         {w->m_panels.commands->Button12(), w->m_panels.commands->Button14(), w->m_panels.commands->Button6()}) {
        b->show();
        b->setEnabled(true);
    }
    for (QWidget *panel : {static_cast<QWidget *>(c.lookup->Panel1()), static_cast<QWidget *>(w->panels().header),
                           static_cast<QWidget *>(c.row->Panel3()), static_cast<QWidget *>(w->panels().footer)})
        panel->setEnabled(true);
    if (w->panels().referenceRows) {
        w->panels().referenceRows->setEnabled(true);
        w->panels().referenceRows->setVisible(w->m_reference->withReference());
    }
    try {
        w->reloadWorkingRows();
    } catch (const std::exception &e) {
        w->tellError(e);
    }
    if (w->m_rows->rowCount() > 0)
        c.DBGrid2->setCurrentIndex(w->m_rows->index(w->m_rows->rowCount() - 1, 0));
    if (!purchase() && w->panels().referenceRows && !w->panels().referenceRows->isHidden())
        w->focusTo(w->referenceGrid());
    else
        w->focusTo(w->m_lookup->firstSearchBox());
    if (purchase())
        c.row->ComboBox1()->setCurrentIndex(c.row->ComboBox1()->findText(QStringLiteral("داروخانه")));
    w->panels().progress->hide();
}

void EditDeletePart::Button12Click()
{
    const QString op = sessionKey();
    EditBoxes b;
    b.operatorKey = op;
    b.clock = w->headerBoxes()->Edit11->text();
    b.today = w->headerBoxes()->Edit12->text();
    b.supplier = w->headerBoxes()->Edit27->text();
    b.referenceNumber = w->headerBoxes()->Edit26->text();
    try {
        if (workingRowCount(w->m_family, op) == 0)
            return;
        // The totals of the rows as they are now, as the registration computes them.
        FooterBoxes f = w->m_footer->footer();
        f.goods = workingGoodsTotal(w->m_family, op);
        if (const FooterError error = recalcFooter(f)) {
            Messages::tell(*error, Messages::Icon::Warning);
            return;
        }
        w->m_footer->showFooter(f);
        b.goods = f.goods;
        b.discount = f.discount;
        b.duties = f.duties;
        b.services = f.services;
        b.grand = f.grand;
        b.remarks = w->footerBoxes()->Memo1->toPlainText();
        w->panels().progress->show();
        saveEdit(w->m_family, m_numfa, m_version, b);
    } catch (const db::DbError &e) {
        w->panels().progress->hide();
        Messages::tell(db::documentFailureMessage(purchase() ? QStringLiteral("ويرايش فاکتور خريد")
                                                             : QStringLiteral("ويرايش برگشت از خريد"),
                                                  e),
                       Messages::Icon::Error);
        return;
    } catch (const std::exception &e) {
        w->panels().progress->hide();
        w->tellError(e);
        return;
    }
    m_numfa = 0;
    w->panels().progress->hide();
    // Back to the list, as F9 goes, with the list read again and its last document current.
    if (!purchase())
        w->headerBoxes()->codeBox->clear();
    emit w->m_panels.commands->Button14()->clicked();
    w->m_search->showHeaders(openingHeaderList(w->m_family), true);
    w->focusTo(w->panels().headerFilters->ui()->Edit15);
}

// ----- deleting a saved document

void EditDeletePart::Button11Click()
{
    const QSqlRecord h = w->m_search->selectedHeader();
    const QString numfa = h.value(QStringLiteral("NUMFA")).toString();
    if (numfa.isEmpty())
        return;
    try {
        if (!sessionMayChange(h.value(QStringLiteral("TARIKH")).toString()))
            return;
    } catch (const std::exception &e) {
        w->tellError(e);
        return;
    }
    w->setEnabled(false);
    const bool yes = purchase() ? Form11()->ask() : Form20()->ask();
    w->setEnabled(true);
    if (!yes) {
        w->focusTo(w->panels().headerFilters->ui()->Edit15);
        return;
    }
    w->panels().progress->show();
    w->panels().progress->ui()->ProgressBar1->show();
    const QString key = sessionKey();
    try {
        deleteDocument(w->m_family, numfa.toLongLong(), h.value(headerVersionColumn()).toLongLong(),
                       {key, key, Session::instance().persianDate(), w->headerBoxes()->Edit11->text()});
    } catch (const std::exception &e) {
        w->panels().progress->ui()->ProgressBar1->hide();
        w->panels().progress->hide();
        w->tellError(e);
        // The list shows the documents as they are now, should another workstation have
        // changed the one refused.
        try {
            w->m_search->showHeaders(openingHeaderList(w->m_family), true);
        } catch (const std::exception &) {
        }
        w->focusTo(w->panels().headerFilters->ui()->Edit15);
        return;
    }
    w->m_search->showHeaders(openingHeaderList(w->m_family), true);
    if (purchase())
        w->setWindowTitle(QStringLiteral("***  جستجوي فاکتور خريد  ***"));
    try {
        w->reloadWorkingRows();
    } catch (const std::exception &e) {
        w->tellError(e);
    }
    w->panels().progress->ui()->ProgressBar1->hide();
    w->panels().progress->hide();
    w->focusTo(w->panels().headerFilters->ui()->Edit15);
}

// ----- delete mode

void EditDeletePart::paintRowNumber(bool deleting)
{
    if (m_rowNumber)
        m_rowNumber->setStyleSheet(deleting ? DeleteModeStyle : NormalStyle);
}

void EditDeletePart::showCurrentRowNumber()
{
    if (!m_rowNumber)
        return;
    const int row = w->m_panels.DBGrid2->currentIndex().row();
    const bool any = row >= 0 && row < w->m_rows->rowCount();
    m_rowNumber->setText(any ? w->m_rows->record(row).value(QStringLiteral("RADEF")).toString() : QString());
    if (m_savedQuantity)
        m_savedQuantity->setText(any ? w->m_rows->record(row).value(QStringLiteral("NAMBER")).toString() : QString());
}

void EditDeletePart::emptyForDeleteMode()
{
    auto &c = w->m_panels;
    for (QLineEdit *box : {c.row->DBEdit1(), c.row->DBEdit2(), c.row->DBEdit3(), c.row->DBEdit4(), c.row->MaskEdit2(),
                           c.row->MaskEdit3(), c.row->Edit19()})
        box->clear();
    if (purchase()) {
        c.row->salePrice()->clear();
        c.row->expiryDate()->clear();
    } else {
        c.row->ComboBox1()->setCurrentIndex(-1);
    }
    for (QLineEdit *box : {c.lookup->Edit1(), c.lookup->Edit2(), c.lookup->Edit3(), c.lookup->Edit4(),
                           c.lookup->Edit5(), c.lookup->Edit6(), c.lookup->Edit7()})
        box->clear();
}

void EditDeletePart::Button6Click()
{
    auto &c = w->m_panels;
    paintRowNumber(true);
    for (QPushButton *button : {w->m_panels.commands->Button7(), w->m_panels.commands->Button8()})
        button->show();
    for (QPushButton *button : {w->m_panels.commands->Button6(), w->m_panels.commands->Button2()})
        button->hide();
    emptyForDeleteMode();
    if (m_panel12) {
        // The buttons just shown and hidden take their places first.
        if (QLayout *layout = m_panel12->parentWidget()->layout())
            layout->activate();
        QRect cover;
        QList<QPushButton *> covered;
        if (purchase())
            for (QPushButton *b :
                 {w->m_panels.commands->Button3(), w->m_panels.commands->Button12(), w->m_panels.commands->Button14(),
                  w->m_panels.commands->Button2(), w->m_panels.commands->Button9()})
                if (b && b->parentWidget() == m_panel12->parentWidget() && !b->isHidden()) {
                    covered << b;
                    cover = cover.united(b->geometry());
                }
        // The cover must not lie over the buttons delete mode leaves in reach (its own two,
        // the print): where the covered buttons do not stand together, they are hidden instead.
        bool clash = false;
        for (QPushButton *b : m_panel12->parentWidget()->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (!covered.contains(b) && !b->isHidden() && b->geometry().intersects(cover))
                clash = true;
        if (clash) {
            for (QPushButton *b : std::as_const(covered)) {
                b->hide();
                m_uncovered << b;
            }
            m_panel12->hide();
        } else if (cover.isValid()) {
            m_panel12->setGeometry(cover);
            m_panel12->show();
            m_panel12->raise();
        } else {
            m_panel12->show();
            m_panel12->lower();
        }
    }
    for (QWidget *panel : {static_cast<QWidget *>(c.lookup->Panel1()), static_cast<QWidget *>(w->panels().header),
                           static_cast<QWidget *>(c.row->Panel3()), static_cast<QWidget *>(w->panels().footer)})
        panel->setEnabled(false);
    // The row to delete is chosen in the rows grid, by the arrows or the mouse, and Enter
    // there deletes it; with no rows the way out is the focus.
    if (w->m_rows->rowCount() > 0) {
        if (c.DBGrid2->currentIndex().row() < 0)
            c.DBGrid2->setCurrentIndex(w->m_rows->index(w->m_rows->rowCount() - 1, 0));
        w->focusTo(c.DBGrid2);
    } else {
        w->focusTo(w->m_panels.commands->Button8());
    }
}

void EditDeletePart::Button7Click()
{
    auto &c = w->m_panels;
    const int row = c.DBGrid2->currentIndex().row();
    int remaining = w->m_rows->rowCount();
    // With no row to delete, delete mode ends quietly.
    const QSqlRecord deleted = row >= 0 && row < w->m_rows->rowCount() ? w->m_rows->record(row) : QSqlRecord();
    if (!deleted.isEmpty()) {
        try {
            remaining = deleteWorkingRow(w->m_family, sessionKey(), deleted.value(QStringLiteral("RADEF")).toInt());
        } catch (const std::exception &e) {
            w->tellError(e);
            return;
        }
    }
    paintRowNumber(false);
    w->m_panels.commands->Button7()->hide();
    w->m_panels.commands->Button8()->hide();
    restoreUncovered();
    QWidget *save = w->m_panels.commands->Button3();
    if (save && !save->isHidden()) {
        w->m_panels.commands->Button2()->show();
        w->m_panels.commands->Button2()->setEnabled(true);
    }
    if (m_panel12)
        m_panel12->hide();
    emptyForDeleteMode();
    w->panels().barcode->ui()->Edit55->clear();
    w->m_panels.commands->Button6()->setVisible(remaining > 0);
    if (remaining == 0) {
        if (QWidget *saveEdit = w->m_panels.commands->Button12())
            saveEdit->setEnabled(false);
        if (save)
            save->hide();
    }
    if (remaining > 0) {
        try {
            w->footerBoxes()->DBEdit9->setText(workingGoodsTotal(w->m_family, sessionKey()));
        } catch (const std::exception &e) {
            w->tellError(e);
        }
        w->m_footer->footerStep(recalcFooter);
    }
    afterRowsChanged(true);
    if (remaining == 0) {
        w->panels().footer->setEnabled(false);
        const auto *footer = w->footerBoxes();
        for (QLineEdit *box : {footer->MaskEdit7, footer->MaskEdit6, footer->MaskEdit5, footer->DBEdit9, footer->Edit17})
            box->clear();
        w->footerBoxes()->Memo1->clear();
    }
    if (!deleted.isEmpty())
        Messages::tell(QStringLiteral("رديف %1 حذف شد.").arg(deleted.value(QStringLiteral("RADEF")).toString()),
                       Messages::Icon::Information);
}

// The rows read again, the last one current, the strips enabled and the focus where the
// next row starts.
void EditDeletePart::afterRowsChanged(bool focusFirstBox)
{
    auto &c = w->m_panels;
    try {
        w->reloadWorkingRows();
    } catch (const std::exception &e) {
        w->tellError(e);
    }
    for (QWidget *panel : {static_cast<QWidget *>(c.lookup->Panel1()), static_cast<QWidget *>(w->panels().header),
                           static_cast<QWidget *>(c.row->Panel3()), static_cast<QWidget *>(w->panels().footer)})
        panel->setEnabled(true);
    if (w->m_rows->rowCount() > 0)
        c.DBGrid2->setCurrentIndex(w->m_rows->index(w->m_rows->rowCount() - 1, 0));
    if (!focusFirstBox)
        return;
    if (!purchase() && w->panels().referenceRows && !w->panels().referenceRows->isHidden())
        w->focusTo(w->referenceGrid());
    else
        w->focusTo(w->m_lookup->firstSearchBox());
}

void EditDeletePart::restoreUncovered()
{
    for (const QPointer<QPushButton> &b : std::as_const(m_uncovered))
        if (b)
            b->show();
    m_uncovered.clear();
}

void EditDeletePart::Button8Click()
{
    auto &c = w->m_panels;
    paintRowNumber(false);
    if (m_panel12)
        m_panel12->hide();
    restoreUncovered();
    QWidget *save = w->m_panels.commands->Button3();
    if (save && !save->isHidden()) {
        w->m_panels.commands->Button2()->show();
        w->m_panels.commands->Button2()->setEnabled(true);
    }
    w->m_panels.commands->Button6()->show();
    w->m_panels.commands->Button8()->hide();
    w->m_panels.commands->Button7()->hide();
    emptyForDeleteMode();
    w->panels().barcode->ui()->Edit55->clear();
    w->m_lookup->closeItems();
    for (QWidget *panel : {static_cast<QWidget *>(c.lookup->Panel1()), static_cast<QWidget *>(w->panels().header),
                           static_cast<QWidget *>(c.row->Panel3()), static_cast<QWidget *>(w->panels().footer)})
        panel->setEnabled(true);
    if (!purchase() && w->panels().referenceRows && !w->panels().referenceRows->isHidden())
        w->focusTo(w->referenceGrid());
    else
        w->focusTo(w->m_lookup->firstSearchBox());
}

// ----- corrections of the purchase window

void EditDeletePart::Button40Click()
{
    if (!m_panel61)
        return;
    showCorrections();
    showCurrentRowNumber();
    w->focusTo(m_newQuantity);
}

void EditDeletePart::showCorrections()
{
    if (!m_panel61)
        return;
    m_panel61->show();
    // Under the row strip, over the top of the rows grid.
    constexpr int PanelWidth = 900, PanelHeight = 90;
    if (m_correctionsFloat)
        m_correctionsFloat->placeUnder(w->m_panels.row->Panel3(), PanelWidth, PanelHeight);
}

void EditDeletePart::Button107Click()
{
    if (!m_panel61 || m_panel61->isHidden())
        return;
    const bool hadFocus = m_panel61->isAncestorOf(QApplication::focusWidget());
    m_panel61->hide();
    // The keys go back to the rows the panel lay over.
    if (hadFocus)
        w->focusTo(w->m_panels.DBGrid2);
}

void EditDeletePart::closeCorrections()
{
    auto &c = w->m_panels;
    c.lookup->Edit2()->clear();
    w->m_lookup->closeItems();
    w->m_lookup->setGridExpanded(false);
    Button107Click();
}

void EditDeletePart::Button105Click()
{
    if (!m_newQuantity || m_newQuantity->text().trimmed().isEmpty())
        return;
    const auto quantity = Quantity::parse(foldDigits(m_newQuantity->text().trimmed()));
    if (!quantity) {
        Messages::tell(QStringLiteral("تعداد جديد عدد نيست."), Messages::Icon::Warning);
        return;
    }
    // Checked before the row is taken out, so that a refused quantity leaves it as it was.
    if (*quantity <= Quantity()) {
        Messages::tell(QStringLiteral("تعداد جديد بايد بيشتر از صفر باشد."), Messages::Icon::Warning);
        return;
    }
    rewriteCurrentRow(true);
}

void EditDeletePart::Button114Click()
{
    auto &c = w->m_panels;
    if (c.row->DBEdit2()->text().isEmpty() || c.row->Edit19()->text().isEmpty() || c.row->DBEdit3()->text().isEmpty()
        || c.row->ComboBox1()->currentText().isEmpty())
        return;
    rewriteCurrentRow(false);
}

// The quantity edit puts the current row back into the row strip with the new quantity;
// the row move takes the strip as typed. Either replaces the current row in its place.
void EditDeletePart::rewriteCurrentRow(bool newQuantity)
{
    auto &c = w->m_panels;
    const int current = c.DBGrid2->currentIndex().row();
    if (current < 0 || current >= w->m_rows->rowCount())
        return;
    const QSqlRecord old = w->m_rows->record(current);
    const auto value = [&old](const char *column) {
        const QVariant v = old.value(QString::fromLatin1(column));
        return v.isNull() ? QString() : v.toString();
    };
    const int radef = value("RADEF").toInt();
    c.row->Edit20()->setText(QString::number(radef));
    if (newQuantity) {
        const QString quantity = foldDigits(m_newQuantity->text().trimmed());
        w->focusTo(c.lookup->Edit1());
        c.lookup->Edit1()->setText(value("COD1"));
        c.row->MaskEdit2()->setText(quantity);
        c.row->MaskEdit3()->setText(value("BUYUNI"));
        const auto q = Quantity::parse(quantity);
        const auto unit = parseTypedRials(value("BUYUNI"));
        const auto total = q && unit ? rowTotal(*q, *unit) : std::nullopt;
        c.row->Edit19()->setText(total ? total->toString() : QString());
        c.row->salePrice()->setText(value("SALEUNI"));
        c.row->expiryDate()->setText(value("DATAAN"));
        // The row stays where its goods are.
        c.row->ComboBox1()->setCurrentIndex(c.row->ComboBox1()->findText(value("ANTGAL")));
        if (c.row->ComboBox1()->currentText() != value("ANTGAL"))
            c.row->ComboBox1()->setEditText(value("ANTGAL"));
    }
    w->m_lookup->setGridExpanded(false);
    const RowInput row = w->m_row->typedRow();
    AddedRow added;
    try {
        added = replaceWorkingRow(w->m_family, row, radef);
    } catch (const std::exception &e) {
        w->tellError(e);
        return;
    }
    if (added.outcome == AddOutcome::Duplicate)
        Messages::notice(QStringLiteral("TForm9"), tarvan::common_texts::ItemAlreadyListed,
                         QStringLiteral("ادامه"));
    if (added.outcome != AddOutcome::Added) {
        w->m_row->emptyTypedRow();
        return;
    }
    const qint64 code = row.code;
    w->m_row->emptyTypedRow();
    try {
        w->reloadWorkingRows();
    } catch (const std::exception &e) {
        w->tellError(e);
    }
    w->footerBoxes()->percentBox->clear();
    w->panels().footer->setEnabled(true);
    w->m_footer->RecalcInvoiceTotals();
    if (w->m_rows->rowCount() > 0)
        c.DBGrid2->setCurrentIndex(w->m_rows->index(radef - 1, 0));
    w->focusTo(w->m_row->afterRowFocus());
    // A bonus quantity left in its box adds the bonus row as a new row does.
    const QString bonus = c.lookup->Edit65()->text().trimmed();
    if (!bonus.isEmpty() && code != 0) {
        c.lookup->Edit65()->clear();
        c.lookup->Edit1()->setText(QString::number(code));
        c.row->MaskEdit2()->setText(bonus);
        c.row->MaskEdit3()->setText(QStringLiteral("0"));
        w->m_row->rowLeft(c.row->MaskEdit2());
        w->m_row->addRow();
    }
    closeCorrections();
}

// ----- the package quantity

void EditDeletePart::Button46Click()
{
    if (m_panel18)
        m_panel18->hide();
}

void EditDeletePart::packageEntered()
{
    auto &c = w->m_panels;
    QString error;
    const auto quantity = packageQuantity(m_perPackage->text(), m_packages->text(), &error);
    if (!quantity) {
        Messages::tell(error, Messages::Icon::Warning);
        return;
    }
    if (w->m_lookup->hasCurrentItem()) {
        try {
            if (const auto refused = setPackageSize(w->m_lookup->currentItemCode(), m_packages->text())) {
                Messages::tell(*refused, Messages::Icon::Warning);
                return;
            }
        } catch (const std::exception &e) {
            w->tellError(e);
            return;
        }
    }
    c.row->MaskEdit2()->setText(QString::number(*quantity));
    w->focusTo(c.row->Edit19());
}

bool EditDeletePart::eventFilter(QObject *watched, QEvent *event)
{
    auto &c = w->m_panels;
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // Delete mode: Enter on the rows grid deletes its current row.
        if (isEnter(k) && deleteMode() && watched == c.DBGrid2) {
            Button7Click();
            return true;
        }
        if (watched == m_newQuantity && isEnter(k)) {
            Button105Click();
            return true;
        }
        if (watched == c.row->MaskEdit2() && k == Qt::Key_Escape && m_panel18) {
            m_panel18->show();
            w->focusTo(m_perPackage);
            return true;
        }
        if (watched == m_perPackage && isEnter(k)) {
            w->focusTo(m_packages);
            if (w->m_lookup->hasCurrentItem())
                m_packages->setText(w->m_lookup->itemValue("K2"));
            return true;
        }
        if (watched == m_packages && isEnter(k)) {
            packageEntered();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == m_packages && w->m_lookup->hasCurrentItem()) {
        if (m_packages->text().isEmpty())
            m_packages->setText(w->m_lookup->itemValue("K2"));
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched == c.row->Edit19() && m_panel18 && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::PopupFocusReason) {
            m_panel18->hide();
            if (m_perPackage)
                m_perPackage->clear();
        }
        // In the purchase window the two buttons of delete mode keep the focus between them,
        // so the row to delete is picked in the rows grid with the mouse.
        if (purchase() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && QApplication::focusWidget() != c.DBGrid2) {
            QWidget *del = w->m_panels.commands->Button7();
            QWidget *cancel = w->m_panels.commands->Button8();
            if (watched == del && cancel && !cancel->isHidden() && !del->isHidden())
                w->focusTo(cancel);
            else if (watched == cancel && del && !del->isHidden() && !cancel->isHidden())
                w->focusTo(del);
        }
    }
    return QObject::eventFilter(watched, event);
}
