// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/form_panel.h"
#include "purchasing/windows/purchase_command_panel.h"
#include "purchasing/windows/purchase_lookup_strip.h"
#include "purchasing/windows/purchase_row_strip.h"
#include "purchasing/windows/purchase_search_panel.h"
#include "purchasing/windows/return_command_panel.h"
#include "purchasing/windows/return_lookup_strip.h"
#include "purchasing/windows/return_row_strip.h"
#include "purchasing/windows/return_search_panel.h"

#include "ui_barcode_panel.h"
#include "ui_document_footer_panel.h"
#include "ui_document_header_panel.h"
#include "ui_document_language_panel.h"
#include "ui_edit_stamp_panel.h"
#include "ui_header_filters_panel.h"
#include "ui_header_range_panel.h"
#include "ui_list_language_panel.h"
#include "ui_package_panel.h"
#include "ui_progress_panel.h"
#include "ui_purchase_command_panel.h"
#include "ui_purchase_lookup_strip.h"
#include "ui_purchase_row_strip.h"
#include "ui_purchase_search_panel.h"
#include "ui_reference_rows_panel.h"
#include "ui_return_command_panel.h"
#include "ui_return_lookup_strip.h"
#include "ui_return_row_strip.h"
#include "ui_return_search_panel.h"
#include "ui_row_corrections_panel.h"
#include "ui_supplier_list_panel.h"
#include "ui_year_chart_panel.h"

#include <array>

template <class Form>
FormPanel<Form>::FormPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Form>())
{
    m_ui->setupUi(this);
}

template <class Form>
FormPanel<Form>::~FormPanel() = default;

// The accessors of the strips and panels both windows have, answered from each window's form.
template <class Form> QFrame *LookupStripOf<Form>::Panel1() const { return const_cast<LookupStripOf<Form> *>(this); }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit1() const { return this->ui()->Edit1; }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit2() const { return this->ui()->Edit2; }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit3() const { return this->ui()->Edit3; }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit4() const { return this->ui()->Edit4; }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit5() const { return this->ui()->Edit5; }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit6() const { return this->ui()->Edit6; }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit7() const { return this->ui()->Edit7; }
template <class Form> QLineEdit *LookupStripOf<Form>::Edit21() const { return this->ui()->Edit21; }
template <class Form> QPushButton *LookupStripOf<Form>::Button5() const { return this->ui()->Button5; }
template <class Form> QLineEdit *LookupStripOf<Form>::DBEdit26() const { return this->ui()->DBEdit26; }
template <class Form> QLineEdit *LookupStripOf<Form>::MaskEdit12() const { return this->ui()->MaskEdit12; }
template <class Form> QFrame *RowStripOf<Form>::Panel3() const { return const_cast<RowStripOf<Form> *>(this); }
template <class Form> QLineEdit *RowStripOf<Form>::DBEdit1() const { return this->ui()->DBEdit1; }
template <class Form> QLineEdit *RowStripOf<Form>::DBEdit2() const { return this->ui()->DBEdit2; }
template <class Form> QLineEdit *RowStripOf<Form>::DBEdit3() const { return this->ui()->DBEdit3; }
template <class Form> QLineEdit *RowStripOf<Form>::DBEdit4() const { return this->ui()->DBEdit4; }
template <class Form> QLineEdit *RowStripOf<Form>::MaskEdit2() const { return this->ui()->MaskEdit2; }
template <class Form> QLineEdit *RowStripOf<Form>::MaskEdit3() const { return this->ui()->MaskEdit3; }
template <class Form> QComboBox *RowStripOf<Form>::ComboBox1() const { return this->ui()->ComboBox1; }
template <class Form> QLineEdit *RowStripOf<Form>::Edit19() const { return this->ui()->Edit19; }
template <class Form> QLineEdit *RowStripOf<Form>::Edit20() const { return this->ui()->Edit20; }
template <class Form> QLineEdit *RowStripOf<Form>::DBEdit10() const { return this->ui()->DBEdit10; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button1() const { return this->ui()->Button1; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button2() const { return this->ui()->Button2; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button3() const { return this->ui()->Button3; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button6() const { return this->ui()->Button6; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button7() const { return this->ui()->Button7; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button8() const { return this->ui()->Button8; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button9() const { return this->ui()->Button9; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button12() const { return this->ui()->Button12; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button14() const { return this->ui()->Button14; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button23() const { return this->ui()->Button23; }
template <class Form> QPushButton *CommandPanelOf<Form>::Button24() const { return this->ui()->Button24; }
template <class Form> QFrame *CommandPanelOf<Form>::Panel12() const { return this->ui()->Panel12; }
template <class Form> QFrame *SearchPanelOf<Form>::Panel8() const { return const_cast<SearchPanelOf<Form> *>(this); }
template <class Form> QTableView *SearchPanelOf<Form>::DBGrid3() const { return this->ui()->DBGrid3; }
template <class Form> QLineEdit *SearchPanelOf<Form>::Edit28() const { return this->ui()->Edit28; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button10() const { return this->ui()->Button10; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button11() const { return this->ui()->Button11; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button13() const { return this->ui()->Button13; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button15() const { return this->ui()->Button15; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button19() const { return this->ui()->Button19; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button25() const { return this->ui()->Button25; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button27() const { return this->ui()->Button27; }
template <class Form> QPushButton *SearchPanelOf<Form>::Button44() const { return this->ui()->Button44; }

// The "S" buttons over the saved headers, right to left, each with the column it sorts by:
// the total, the date (each family's header names it its own way), the time, the operator,
// the supplier's number, the number in the family and the document's number.
static QList<std::pair<QPushButton *, QString>> headerSortButtons(const std::array<QPushButton *, 7> &buttons,
                                                                  const QString &dateColumn)
{
    const QString columns[] = {QStringLiteral("JAMTOT"), dateColumn,          QStringLiteral("SAAT"),
                               QStringLiteral("NUMEOP"), QStringLiteral("NUMEFR"), QStringLiteral("NUMFAM"),
                               QStringLiteral("SHOMAR")};
    QList<std::pair<QPushButton *, QString>> sorted;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        sorted.append({buttons[i], columns[i]});
    return sorted;
}

// What only one window's strip or panel has, or has under its own name.
QCheckBox *PurchaseLookupStrip::nameSwitch() const { return ui()->CheckBox3; }
QCheckBox *PurchaseLookupStrip::persianSwitch() const { return ui()->CheckBox4; }
QLineEdit *PurchaseLookupStrip::Edit69() const { return ui()->Edit69; }
QLineEdit *PurchaseLookupStrip::Edit70() const { return ui()->Edit70; }
QLineEdit *PurchaseLookupStrip::Edit65() const { return ui()->Edit65; }
QLineEdit *PurchaseLookupStrip::Edit67() const { return ui()->Edit67; }
QLineEdit *PurchaseLookupStrip::DBEdit24() const { return ui()->DBEdit24; }
QLineEdit *PurchaseLookupStrip::DBEdit23() const { return ui()->DBEdit23; }
QLineEdit *PurchaseLookupStrip::DBEdit19() const { return ui()->DBEdit19; }
QCheckBox *PurchaseLookupStrip::expiryOption() const { return ui()->CheckBox1; }
QCheckBox *PurchaseLookupStrip::lastPriceOption() const { return ui()->CheckBox2; }
QCheckBox *PurchaseLookupStrip::fromSaleOption() const { return ui()->CheckBox5; }
QCheckBox *ReturnLookupStrip::nameSwitch() const { return ui()->CheckBox1; }
QCheckBox *ReturnLookupStrip::persianSwitch() const { return ui()->CheckBox2; }
QPushButton *ReturnLookupStrip::Button29() const { return ui()->Button29; }
QLineEdit *PurchaseRowStrip::salePrice() const { return ui()->MaskEdit4; }
QLineEdit *PurchaseRowStrip::expiryDate() const { return ui()->MaskEdit1; }
QComboBox *PurchaseRowStrip::expiryYear() const { return ui()->ComboBox2; }
QComboBox *PurchaseRowStrip::expiryMonth() const { return ui()->ComboBox3; }
QComboBox *PurchaseRowStrip::expiryDay() const { return ui()->ComboBox4; }
QComboBox *PurchaseRowStrip::gregorianYear() const { return ui()->ComboBox5; }
QComboBox *PurchaseRowStrip::gregorianMonth() const { return ui()->ComboBox6; }
QComboBox *PurchaseRowStrip::gregorianDay() const { return ui()->ComboBox7; }
QPushButton *PurchaseRowStrip::Button35() const { return ui()->Button35; }
QPushButton *PurchaseCommandPanel::Button18() const { return ui()->Button18; }
QPushButton *ReturnCommandPanel::Button4() const { return ui()->Button4; }
QPushButton *PurchaseSearchPanel::Button4() const { return ui()->Button4; }
QPushButton *ReturnSearchPanel::Button18() const { return ui()->Button18; }
QPushButton *PurchaseCommandPanel::entryPrint() const { return ui()->Button24; }
QPushButton *PurchaseCommandPanel::entryLanguage() const { return ui()->Button23; }
QPushButton *PurchaseCommandPanel::reviewPrint() const { return ui()->Button1; }
QPushButton *PurchaseCommandPanel::reviewLanguage() const { return ui()->Button18; }
QPushButton *ReturnCommandPanel::entryPrint() const { return ui()->Button1; }
QPushButton *ReturnCommandPanel::entryLanguage() const { return ui()->Button24; }
QPushButton *ReturnCommandPanel::reviewPrint() const { return ui()->Button23; }
QPushButton *ReturnCommandPanel::reviewLanguage() const { return ui()->Button4; }
QPushButton *PurchaseSearchPanel::listReport() const { return ui()->Button4; }
QPushButton *PurchaseSearchPanel::Button39() const { return ui()->Button39; }
QPushButton *PurchaseSearchPanel::Button45() const { return ui()->Button45; }
QTableView *PurchaseSearchPanel::DBGrid6() const { return ui()->DBGrid6; }
QPushButton *ReturnSearchPanel::listReport() const { return ui()->Button18; }
QList<std::pair<QPushButton *, QString>> PurchaseSearchPanel::sortButtons() const
{
    const auto *f = ui();
    return headerSortButtons({f->Button28, f->Button29, f->Button30, f->Button31, f->Button32, f->Button33, f->Button34},
                             QStringLiteral("TARIK1"));
}
QList<std::pair<QPushButton *, QString>> ReturnSearchPanel::sortButtons() const
{
    const auto *f = ui();
    return headerSortButtons({f->Button30, f->Button31, f->Button32, f->Button33, f->Button34, f->Button35, f->Button36},
                             QStringLiteral("TARIKH"));
}

template class FormPanel<Ui::BarcodePanel>;
template class FormPanel<Ui::DocumentFooterPanel>;
template class FormPanel<Ui::DocumentHeaderPanel>;
template class FormPanel<Ui::DocumentLanguagePanel>;
template class FormPanel<Ui::EditStampPanel>;
template class FormPanel<Ui::HeaderFiltersPanel>;
template class FormPanel<Ui::HeaderRangePanel>;
template class FormPanel<Ui::ListLanguagePanel>;
template class FormPanel<Ui::PackagePanel>;
template class FormPanel<Ui::ProgressPanel>;
template class FormPanel<Ui::PurchaseLookupStrip>;
template class FormPanel<Ui::PurchaseRowStrip>;
template class FormPanel<Ui::ReferenceRowsPanel>;
template class FormPanel<Ui::ReturnLookupStrip>;
template class FormPanel<Ui::ReturnRowStrip>;
template class FormPanel<Ui::RowCorrectionsPanel>;
template class FormPanel<Ui::SupplierListPanel>;
template class FormPanel<Ui::YearChartPanel>;
template class FormPanel<Ui::PurchaseCommandPanel>;
template class FormPanel<Ui::PurchaseSearchPanel>;
template class FormPanel<Ui::ReturnCommandPanel>;
template class FormPanel<Ui::ReturnSearchPanel>;
template class LookupStripOf<Ui::PurchaseLookupStrip>;
template class LookupStripOf<Ui::ReturnLookupStrip>;
template class RowStripOf<Ui::PurchaseRowStrip>;
template class RowStripOf<Ui::ReturnRowStrip>;
template class CommandPanelOf<Ui::PurchaseCommandPanel>;
template class CommandPanelOf<Ui::ReturnCommandPanel>;
template class SearchPanelOf<Ui::PurchaseSearchPanel>;
template class SearchPanelOf<Ui::ReturnSearchPanel>;
