// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transfer window's saved sheets: the search panel with its filter boxes and "S"
// buttons (F5, F9 back), reviewing a sheet (F8, F9 back), who edited it (F6), loading it for
// an edit and saving the edit (F7, F1), deleting it (F3) and the prints of a reviewed sheet
// and of the list.
#include "purchasing/item_lookup.h"

#include <QObject>

namespace Ui {
class TForm15;
}
class TForm15;
class QAbstractItemModel;
class QSortFilterProxyModel;

namespace tarvan::purchasing {
class ItemLookupModel;
}

class TransferSavedPart : public QObject
{
    Q_OBJECT
public:
    // Takes over the search panel's controls.
    explicit TransferSavedPart(TForm15 *window);

    // The saved headers as the list shows them (sorted by the "S" buttons).
    QAbstractItemModel *headerList() const;

    void Button9Click();  // F5 the search panel
    void Button10Click(); // F9 leave the search
    void Button11Click(); // F3 delete the current sheet
    void Button13Click(); // F8 review the current sheet
    void Button14Click(); // F9 back from a review
    void Button44Click(); // F6 who edited the sheet and when
    void Button15Click(); // F7 load the current sheet for edit
    void Button12Click(); // F1 save the edit
    void Button1Click();  // F2 print the reviewed sheet
    void Button4Click();  // F2 print the list

private:
    void filterHeaders();
    void showHeaders(const tarvan::purchasing::Search &search, bool toLast);
    void currentHeaderChanged();
    QVariant headerValue(const char *column) const;
    void setSearchPanelShown(bool shown);
    void setReviewHeaderShown(bool shown);
    void deleteCurrentSheet();
    void searchTitle(bool otherKaf = false);

    TForm15 *m_window;
    Ui::TForm15 *m_ui;
    tarvan::purchasing::ItemLookupModel *m_headers = nullptr; // the saved headers listed
    QSortFilterProxyModel *m_headerOrder = nullptr;
    qint64 m_editNumber = 0;  // the sheet being edited
    qint64 m_editVersion = 0; // its header's version as loaded
    tarvan::purchasing::Search m_headerSearch; // the list's statement, for its print
};
