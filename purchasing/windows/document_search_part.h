// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows' search panel and review: the list of saved documents with its
// filter boxes, sort buttons, count and sum (F5, F9 back, F11), who last edited the selected
// one (F6), and showing a saved document (F8) until F9 goes back to the list.
#include "purchasing/document_models.h"
#include "purchasing/document_tables.h"

#include <QObject>

class DocumentWindow;
namespace Ui {
class HeaderRangePanel;
class DocumentHeaderPanel;
class DocumentFooterPanel;
class HeaderFiltersPanel;
}
struct DocumentPanels;
class QLineEdit;
class QSortFilterProxyModel;
class QSqlRecord;
class QWidget;

class DocumentSearchPart : public QObject
{
    Q_OBJECT
public:
    // Takes over the window's search-panel controls; the window's controls are installed.
    explicit DocumentSearchPart(DocumentWindow *window);

    void Button9Click();  // F5: the list of saved documents
    void Button10Click(); // F9: back to a new document
    void Button27Click(); // F11: the sum of the listed grand totals
    void Button44Click(); // F6: the last editor of the selected document
    void Button13Click(); // F8: the selected saved document
    void Button14Click(); // F9 in review: back to the list

    // The selected header of the list; an empty record when none is. Its key (NUMFA), 0
    // when none is; the keys of the listed headers in the list's order.
    QSqlRecord selectedHeader() const;
    qint64 selectedHeaderKey() const;
    QList<qint64> listedHeaderKeys() const;
    bool reviewing() const;

    QList<QLineEdit *> filterBoxes() const;
    void showHeaders(const tarvan::purchasing::Search &search, bool lastCurrent);
    void headerSelected();
    void setSearchPanelShown(bool shown);
    // Enter in a filter box: the box the focus goes to, or nullptr.
    QWidget *filterEnterTarget(QWidget *box) const;
    // Esc on the panel; true when it was handled.
    bool searchPanelEscape(QWidget *w);

private:
    void showOpeningList();
    void filterHeaders(bool withRemarks);
    void workingRowChanged();

    DocumentWindow *m_window;
    const DocumentPanels &m_c;
    Ui::HeaderRangePanel *m_range; // the saved list's date range, count and sum
    Ui::DocumentHeaderPanel *m_headerBoxes; // the header's boxes
    Ui::DocumentFooterPanel *m_footerBoxes; // the footer's boxes, filled from a reviewed document
    Ui::HeaderFiltersPanel *m_filters; // the saved list's filter boxes
    const tarvan::purchasing::Family m_family;
    tarvan::purchasing::DocumentHeadersModel *m_headers = nullptr;
    QSortFilterProxyModel *m_sortedHeaders = nullptr; // what DBGrid3 shows: the rows in hand, sorted
    bool m_quietFilters = false;
    bool m_referenceCovered = false; // the return's reference panel, shown under the search panel
};
