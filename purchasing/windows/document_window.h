// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the purchase window and the return window have in common: the shell, the item
// lookup strip with its type-ahead and barcode box, the result grid, the function keys and
// the header with its supplier list. Each window has its own layout and hands its controls
// over by their generated members.
#include "purchasing/document_models.h"
#include "purchasing/document_tables.h"
#include "purchasing/function_keys.h"
#include "purchasing/item_lookup.h"
#include "purchasing/row_amounts.h"
#include "purchasing/windows/barcode_panel.h"
#include "purchasing/windows/document_footer_panel.h"
#include "purchasing/windows/document_header_panel.h"
#include "purchasing/windows/document_language_panel.h"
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
#include <type_traits>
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

// The search panel's own controls: the saved headers' grid, its sort buttons and the year
// the chart sums; its filters, range and edit stamp are panels of their own.
struct DocumentSearchControls {
    QFrame *Panel8 = nullptr;
    QTableView *DBGrid3 = nullptr;
    // The "S" buttons, each with the header column it sorts the listed rows by.
    QList<std::pair<QPushButton *, QString>> sortButtons;
    QLineEdit *Edit28 = nullptr; // the chart's year
};

// The item lookup strip and its result grid; the item card's boxes and options are the
// purchase window's, the button for a return with a reference the return window's.
struct DocumentLookupControls {
    QFrame *Panel1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr;
    QLineEdit *Edit69 = nullptr, *Edit70 = nullptr; // purchase only
    QLineEdit *Edit21 = nullptr;
    QCheckBox *nameSwitch = nullptr, *persianSwitch = nullptr;
    QPushButton *Button5 = nullptr;
    QLineEdit *DBEdit26 = nullptr, *MaskEdit12 = nullptr;
    QTableView *DBGrid1 = nullptr;
    // purchase only, on the item card
    QLineEdit *Edit65 = nullptr, *Edit67 = nullptr, *DBEdit24 = nullptr, *DBEdit23 = nullptr, *DBEdit19 = nullptr;
    QCheckBox *expiryOption = nullptr, *lastPriceOption = nullptr, *fromSaleOption = nullptr;
    QPushButton *Button29 = nullptr; // return only: a return with a reference
};

// The row strip, the working rows' grid and the row deletion strip.
struct DocumentRowControls {
    QFrame *Panel3 = nullptr;
    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
    QLineEdit *MaskEdit2 = nullptr, *MaskEdit3 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QLineEdit *Edit19 = nullptr, *Edit20 = nullptr; // row total, row number
    // purchase only: the sale price, the expiry lists (Persian, then Gregorian) and the
    // composed expiry date
    QLineEdit *salePrice = nullptr, *expiryDate = nullptr;
    QComboBox *expiryYear = nullptr, *expiryMonth = nullptr, *expiryDay = nullptr;
    QComboBox *gregorianYear = nullptr, *gregorianMonth = nullptr, *gregorianDay = nullptr;
    QPushButton *Button35 = nullptr;
    QTableView *DBGrid2 = nullptr;
    // row deletion: its strip and the row number
    QFrame *Panel12 = nullptr;
    QLineEdit *DBEdit10 = nullptr;
};

// The command buttons the function keys press; the two windows place them on different
// panels, and those only one window has stay null in the other.
struct DocumentCommandButtons {
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button6 = nullptr,
                *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr,
                *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr,
                *Button18 = nullptr, *Button23 = nullptr, *Button24 = nullptr, *Button25 = nullptr,
                *Button27 = nullptr, *Button44 = nullptr;
    QPushButton *Button19 = nullptr; // purchase only
};

// The controls the shared parts use, by the panel they stand on.
struct DocumentControls {
    DocumentLookupControls lookup;
    DocumentRowControls row;
    DocumentSearchControls search;
    DocumentCommandButtons buttons;
};

// The panels both windows have, each a widget with its own form and controls.
struct DocumentPanels {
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
    const DocumentControls &controls() const { return m_c; }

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
    // Called by each window once its layout is set up, first its panels (each told the
    // window's family), then the rest of its controls.
    template <class Form>
    void takePanels(const Form *ui)
    {
        m_panels = {.header = ui->Panel2,
                    .suppliers = ui->SupplierPanel,
                    .barcode = ui->Panel1->ui()->Panel13,
                    .footer = ui->Panel4,
                    .editStamp = ui->Panel40,
                    .headerFilters = ui->SearchFilters,
                    .headerRange = ui->Panel19,
                    .chart = ui->Panel15,
                    .listLanguage = ui->Panel16,
                    .documentLanguage = ui->Panel38,
                    .progress = ui->Panel17};
        // Only the purchase form has the row corrections and the package entry.
        if constexpr (requires { ui->Panel61; ui->Panel18; }) {
            m_panels.corrections = ui->Panel61;
            m_panels.packages = ui->Panel18;
        }
        // Only the return form's panel of that name holds the reference invoice's rows.
        if constexpr (std::is_convertible_v<decltype(ui->Panel14), ReferenceRowsPanel *>)
            m_panels.referenceRows = ui->Panel14;
        m_panels.header->setFamily(m_family);
        m_panels.footer->setFamily(m_family);
        m_panels.headerRange->setFamily(m_family);
    }
    void install(const DocumentControls &controls);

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
    DocumentControls m_c;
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
