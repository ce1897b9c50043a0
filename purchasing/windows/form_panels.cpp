// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/form_panel.h"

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
#include "ui_purchase_lookup_strip.h"
#include "ui_purchase_row_strip.h"
#include "ui_reference_rows_panel.h"
#include "ui_return_lookup_strip.h"
#include "ui_return_row_strip.h"
#include "ui_row_corrections_panel.h"
#include "ui_supplier_list_panel.h"
#include "ui_year_chart_panel.h"

template <class Form>
FormPanel<Form>::FormPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Form>())
{
    m_ui->setupUi(this);
}

template <class Form>
FormPanel<Form>::~FormPanel() = default;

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
