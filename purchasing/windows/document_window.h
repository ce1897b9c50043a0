// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the purchase window and the return window have in common: the shell, the item
// lookup strip with its type-ahead and barcode box, the result grid, the function keys and
// the header with its supplier list. Each window has its own layout; the parts reach its
// controls through the panels that own them.
#include "purchasing/document_models.h"
#include "purchasing/document_tables.h"
#include "purchasing/function_keys.h"
#include "purchasing/item_lookup.h"
#include "purchasing/row_amounts.h"
#include "purchasing/windows/barcode_panel.h"
#include "purchasing/windows/document_footer_panel.h"
#include "purchasing/windows/document_header_panel.h"
#include "purchasing/windows/document_language_panel.h"
#include "purchasing/windows/document_strips.h"
#include "purchasing/windows/edit_stamp_panel.h"
#include "purchasing/windows/header_filters_panel.h"
#include "purchasing/windows/header_range_panel.h"
#include "purchasing/windows/package_panel.h"
#include "purchasing/windows/progress_panel.h"
#include "purchasing/windows/reference_rows_panel.h"
#include "purchasing/windows/row_corrections_panel.h"
#include "purchasing/windows/list_language_panel.h"
#include "purchasing/windows/supplier_list_panel.h"
#include "purchasing/windows/year_chart_panel.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QSortFilterProxyModel;
class QSqlRecord;
class QProgressBar;
class QPushButton;
class QTableView;

namespace tarvan::windows {
class FloatingPanel;
}

namespace tarvan::purchasing {
class SupplierListModel;
class ReferenceRowsModel;
struct RowInput;
}
class EditDeletePart;
class DocumentSearchPart;
class DocumentKeyPart;
class DocumentHeaderPart;
class DocumentFooterPart;
class DocumentReferencePart;
class DocumentRowPart;
class DocumentLookupPart;

// The panels both windows have, each a widget with its own form and controls, and the two
// grids that stand on the window itself.
struct DocumentPanels {
    // The strips and panels whose forms differ between the windows, reached through the
    // accessors each window's form answers.
    DocumentLookupStrip *lookup = nullptr;
    DocumentRowStrip *row = nullptr;
    DocumentCommandPanel *commands = nullptr; // under the rows
    DocumentSearchPanel *search = nullptr;    // over the saved documents
    QTableView *DBGrid1 = nullptr; // the lookup's found items
    QTableView *DBGrid2 = nullptr; // the working rows
    DocumentHeaderPanel *header = nullptr;
    SupplierListPanel *suppliers = nullptr; // floats under the header's supplier button
    BarcodePanel *barcode = nullptr;
    DocumentFooterPanel *footer = nullptr;
    EditStampPanel *editStamp = nullptr; // who last saved an edit of the selected document
    HeaderFiltersPanel *headerFilters = nullptr;
    HeaderRangePanel *headerRange = nullptr;
    YearChartPanel *chart = nullptr;
    ListLanguagePanel *listLanguage = nullptr;
    DocumentLanguagePanel *documentLanguage = nullptr;
    ProgressPanel *progress = nullptr; // while a long step runs
    // purchase only
    RowCorrectionsPanel *corrections = nullptr;
    PackagePanel *packages = nullptr;
    // return only
    ReferenceRowsPanel *referenceRows = nullptr;
};

class DocumentWindow : public QWidget
{
    Q_OBJECT
    // Editing and deleting saved documents and correcting working rows.
    friend class EditDeletePart;
    // The list of saved documents and the review of one.
    friend class DocumentSearchPart;
    // The keys and the focus.
    friend class DocumentKeyPart;
    // The goods total, discount, duties, services and grand total.
    friend class DocumentFooterPart;
    // The return's reference invoice.
    friend class DocumentReferencePart;
    // The row strip.
    friend class DocumentRowPart;
    // The item lookup strip and the barcode panel.
    friend class DocumentLookupPart;
    // The header and the supplier list.
    friend class DocumentHeaderPart;

public:
    tarvan::purchasing::Family family() const { return m_family; }

    // The main window's opener: a new document in the opening state.
    void openFromMain();

    const DocumentPanels &panels() const { return m_panels; }
    // The reference invoice's rows; null in the purchase window.
    QTableView *referenceGrid() const;
    Ui::DocumentHeaderPanel *headerBoxes() const { return m_panels.header->ui(); }
    Ui::DocumentFooterPanel *footerBoxes() const { return m_panels.footer->ui(); }

    // The control a function key names; null for AddProduct, None and a control the window
    // lacks.
    QWidget *keyControl(tarvan::purchasing::DocumentKeyControl control) const;

    DocumentLookupPart *lookupPart() const { return m_lookup; }
    DocumentHeaderPart *headerPart() const { return m_header; }
    DocumentSearchPart *searchPart() const { return m_search; }
    QTimer *clockTimer() { return &m_clock; }
    // The saved header key (NUMFA) of the document this window last registered since it was
    // opened; 0 when none. The entry print prints it while no new row is entered.
    qint64 registeredKey() const { return m_registeredKey; }

public slots:
    void Timer1Timer();
    // F1: registers the operator's working document; F9: abandons it and hides the window.
    void Button3Click();
    void Button2Click();

protected:
    DocumentWindow(tarvan::purchasing::Family family, QWidget *parent);
    // Called by each window once its layout is set up: takes its strips, panels and grids,
    // and tells the panels that differ by family the window's family.
    template <class Form>
    void takePanels(const Form *ui)
    {
        const auto *search = ui->Panel8->ui();
        m_panels = {.lookup = ui->Panel1,
                    .row = ui->Panel3,
                    .commands = ui->Panel5,
                    .search = ui->Panel8,
                    .DBGrid1 = ui->DBGrid1,
                    .DBGrid2 = ui->DBGrid2,
                    .header = ui->Panel2,
                    .suppliers = ui->SupplierPanel,
                    .barcode = ui->Panel1->ui()->Panel13,
                    .footer = ui->Panel4,
                    .editStamp = search->Panel40,
                    .headerFilters = search->SearchFilters,
                    .headerRange = search->Panel19,
                    .chart = ui->Panel15,
                    .listLanguage = ui->Panel16,
                    .documentLanguage = ui->Panel38,
                    .progress = ui->Panel17};
        // Only the purchase form has the row corrections and the package entry.
        if constexpr (requires { ui->Panel61; ui->Panel18; }) {
            m_panels.corrections = ui->Panel61;
            m_panels.packages = ui->Panel18;
        }
        // Only the return form holds the reference invoice's rows.
        if constexpr (requires { ui->Panel14; })
            m_panels.referenceRows = ui->Panel14;
        m_panels.header->setFamily(m_family);
        m_panels.footer->setFamily(m_family);
        m_panels.headerRange->setFamily(m_family);
    }
    // The amount and quantity boxes both windows share, laid out to show their longest valid
    // text whole: the row strip's quantity of `quantityDigits` and unit price of `priceDigits`,
    // and the row and document totals, which hold up to twelve digits.
    void layOutAmountBoxes(int quantityDigits, int priceDigits);
    // Called once the panels are taken: makes the parts and wires the controls.
    void install();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void focusTo(QWidget *w);
    void setBoxColour(QWidget *w, const QColor &colour);
    QColor ownColour(QWidget *w) const;
    void reloadWorkingRows();
    // The operator's unregistered rows dropped and the grid reloaded; a failure is told.
    void dropWorkingRows();
    void prepareForNext();
    void tellError(const std::exception &e);

    tarvan::purchasing::Family m_family;
    tarvan::purchasing::WorkingRowsModel *m_rows = nullptr;
    QTimer m_clock;
    bool m_moving = false;
    bool m_filling = false;
    qint64 m_registeredKey = 0;
    EditDeletePart *m_editDelete = nullptr;
    DocumentSearchPart *m_search = nullptr;
    DocumentKeyPart *m_keys = nullptr;
    DocumentHeaderPart *m_header = nullptr;
    DocumentFooterPart *m_footer = nullptr;
    DocumentReferencePart *m_reference = nullptr;
    DocumentRowPart *m_row = nullptr;
    DocumentLookupPart *m_lookup = nullptr;
    DocumentPanels m_panels;
};
