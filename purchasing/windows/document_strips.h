// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strips and panels the purchase and return windows both have, each with its own form
// per window: the parts reach their controls through these accessors, which every window's
// panel answers from its own form. The forms are known only in form_panels.cpp, where the
// accessors are defined.
#include "purchasing/windows/form_panel.h"

#include <QList>
#include <QString>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// The item lookup strip both windows have: the boxes the item is looked up by, the button
// that opens the barcode panel and the current item's own boxes. The switches of the
// searched name stand under other names in each form. The item card's boxes and options
// are the purchase strip's and the button for a return with a reference the return
// strip's; the other window's strip answers null for them.
class DocumentLookupStrip
{
public:
    virtual QFrame *Panel1() const = 0;
    virtual QLineEdit *Edit1() const = 0;
    virtual QLineEdit *Edit2() const = 0;
    virtual QLineEdit *Edit3() const = 0;
    virtual QLineEdit *Edit4() const = 0;
    virtual QLineEdit *Edit5() const = 0;
    virtual QLineEdit *Edit6() const = 0;
    virtual QLineEdit *Edit7() const = 0;
    virtual QLineEdit *Edit21() const = 0;
    virtual QPushButton *Button5() const = 0;
    virtual QLineEdit *DBEdit26() const = 0;
    virtual QLineEdit *MaskEdit12() const = 0;
    virtual QCheckBox *nameSwitch() const = 0;
    virtual QCheckBox *persianSwitch() const = 0;
    virtual QLineEdit *Edit69() const { return nullptr; }
    virtual QLineEdit *Edit70() const { return nullptr; }
    virtual QLineEdit *Edit65() const { return nullptr; }
    virtual QLineEdit *Edit67() const { return nullptr; }
    virtual QLineEdit *DBEdit24() const { return nullptr; }
    virtual QLineEdit *DBEdit23() const { return nullptr; }
    virtual QLineEdit *DBEdit19() const { return nullptr; }
    virtual QCheckBox *expiryOption() const { return nullptr; }
    virtual QCheckBox *lastPriceOption() const { return nullptr; }
    virtual QCheckBox *fromSaleOption() const { return nullptr; }
    virtual QPushButton *Button29() const { return nullptr; }

protected:
    ~DocumentLookupStrip() = default;
};

// The accessors both windows' forms answer alike.
template <class Form>
class LookupStripOf : public FormPanel<Form>, public DocumentLookupStrip
{
public:
    using FormPanel<Form>::FormPanel;
    QFrame *Panel1() const override;
    QLineEdit *Edit1() const override;
    QLineEdit *Edit2() const override;
    QLineEdit *Edit3() const override;
    QLineEdit *Edit4() const override;
    QLineEdit *Edit5() const override;
    QLineEdit *Edit6() const override;
    QLineEdit *Edit7() const override;
    QLineEdit *Edit21() const override;
    QPushButton *Button5() const override;
    QLineEdit *DBEdit26() const override;
    QLineEdit *MaskEdit12() const override;
};

// The row strip both windows have: the item's code and names, the quantity and prices, the
// location, the row total and number. The sale price and the expiry lists are the purchase
// strip's; the return strip answers null for them.
class DocumentRowStrip
{
public:
    virtual QFrame *Panel3() const = 0;
    virtual QLineEdit *DBEdit1() const = 0;
    virtual QLineEdit *DBEdit2() const = 0;
    virtual QLineEdit *DBEdit3() const = 0;
    virtual QLineEdit *DBEdit4() const = 0;
    virtual QLineEdit *MaskEdit2() const = 0;
    virtual QLineEdit *MaskEdit3() const = 0;
    virtual QComboBox *ComboBox1() const = 0;
    virtual QLineEdit *Edit19() const = 0;
    virtual QLineEdit *Edit20() const = 0;
    virtual QLineEdit *DBEdit10() const = 0;
    virtual QLineEdit *salePrice() const { return nullptr; }
    virtual QLineEdit *expiryDate() const { return nullptr; }
    virtual QComboBox *expiryYear() const { return nullptr; }
    virtual QComboBox *expiryMonth() const { return nullptr; }
    virtual QComboBox *expiryDay() const { return nullptr; }
    virtual QComboBox *gregorianYear() const { return nullptr; }
    virtual QComboBox *gregorianMonth() const { return nullptr; }
    virtual QComboBox *gregorianDay() const { return nullptr; }
    virtual QPushButton *Button35() const { return nullptr; }

protected:
    ~DocumentRowStrip() = default;
};

// The accessors both windows' forms answer alike.
template <class Form>
class RowStripOf : public FormPanel<Form>, public DocumentRowStrip
{
public:
    using FormPanel<Form>::FormPanel;
    QFrame *Panel3() const override;
    QLineEdit *DBEdit1() const override;
    QLineEdit *DBEdit2() const override;
    QLineEdit *DBEdit3() const override;
    QLineEdit *DBEdit4() const override;
    QLineEdit *MaskEdit2() const override;
    QLineEdit *MaskEdit3() const override;
    QComboBox *ComboBox1() const override;
    QLineEdit *Edit19() const override;
    QLineEdit *Edit20() const override;
    QLineEdit *DBEdit10() const override;
};

// The command buttons under the rows and the row deletion strip. Both windows name most of
// them alike, though not always for the same command; Button18 stands here only in the
// purchase window and Button4 only in the return window, and the other window answers null.
class DocumentCommandPanel
{
public:
    virtual QPushButton *Button1() const = 0;
    virtual QPushButton *Button2() const = 0;
    virtual QPushButton *Button3() const = 0;
    virtual QPushButton *Button6() const = 0;
    virtual QPushButton *Button7() const = 0;
    virtual QPushButton *Button8() const = 0;
    virtual QPushButton *Button9() const = 0;
    virtual QPushButton *Button12() const = 0;
    virtual QPushButton *Button14() const = 0;
    virtual QPushButton *Button23() const = 0;
    virtual QPushButton *Button24() const = 0;
    virtual QFrame *Panel12() const = 0;
    // The print of the document being entered and of the one reviewed, each with the button
    // that opens the choice of its language; the windows give them different names.
    virtual QPushButton *entryPrint() const = 0;
    virtual QPushButton *entryLanguage() const = 0;
    virtual QPushButton *reviewPrint() const = 0;
    virtual QPushButton *reviewLanguage() const = 0;
    virtual QPushButton *Button4() const { return nullptr; }
    virtual QPushButton *Button18() const { return nullptr; }

protected:
    ~DocumentCommandPanel() = default;
};

// The accessors both windows' forms answer alike.
template <class Form>
class CommandPanelOf : public FormPanel<Form>, public DocumentCommandPanel
{
public:
    using FormPanel<Form>::FormPanel;
    QPushButton *Button1() const override;
    QPushButton *Button2() const override;
    QPushButton *Button3() const override;
    QPushButton *Button6() const override;
    QPushButton *Button7() const override;
    QPushButton *Button8() const override;
    QPushButton *Button9() const override;
    QPushButton *Button12() const override;
    QPushButton *Button14() const override;
    QPushButton *Button23() const override;
    QPushButton *Button24() const override;
    QFrame *Panel12() const override;
};

// The search panel over the saved documents: its command buttons, the chart's year, the
// saved headers' grid and its sort buttons; its filters, range and edit stamp are panels of
// their own. Button4 stands here only in the purchase window and Button18 only in the
// return window, and the other window answers null.
class DocumentSearchPanel
{
public:
    virtual QFrame *Panel8() const = 0;
    virtual QTableView *DBGrid3() const = 0;
    virtual QLineEdit *Edit28() const = 0;
    virtual QPushButton *Button10() const = 0;
    virtual QPushButton *Button11() const = 0;
    virtual QPushButton *Button13() const = 0;
    virtual QPushButton *Button15() const = 0;
    virtual QPushButton *Button19() const = 0;
    virtual QPushButton *Button25() const = 0;
    virtual QPushButton *Button27() const = 0;
    virtual QPushButton *Button44() const = 0;
    // The "S" buttons over the saved headers, each with the header column it sorts by.
    virtual QList<std::pair<QPushButton *, QString>> sortButtons() const = 0;
    // The report of the listed documents (Button25 opens the choice of its language, Button19
    // the year chart).
    virtual QPushButton *listReport() const = 0;
    // purchase only: the second list, the invoice import and the import's result grid
    virtual QPushButton *Button39() const { return nullptr; }
    virtual QPushButton *Button45() const { return nullptr; }
    virtual QTableView *DBGrid6() const { return nullptr; }
    virtual QPushButton *Button4() const { return nullptr; }
    virtual QPushButton *Button18() const { return nullptr; }

protected:
    ~DocumentSearchPanel() = default;
};

// The accessors both windows' forms answer alike.
template <class Form>
class SearchPanelOf : public FormPanel<Form>, public DocumentSearchPanel
{
public:
    using FormPanel<Form>::FormPanel;
    QFrame *Panel8() const override;
    QTableView *DBGrid3() const override;
    QLineEdit *Edit28() const override;
    QPushButton *Button10() const override;
    QPushButton *Button11() const override;
    QPushButton *Button13() const override;
    QPushButton *Button15() const override;
    QPushButton *Button19() const override;
    QPushButton *Button25() const override;
    QPushButton *Button27() const override;
    QPushButton *Button44() const override;
};
