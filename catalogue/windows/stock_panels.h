// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue window's stock panels: stock reports by location with stock-taking, the
// item movement card and goods turnover, and order planning. Each is a panel the
// catalogue window places and shows; they reach the catalogue's item list through a
// small set of functions the window hands them.
#include "catalogue/item_search.h"
#include "shell/report_request.h"

#include <QFrame>
#include <QVariantMap>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace Ui {
class StockReportPanel;
class StockMovementPanel;
class StockPlanningPanel;
}

namespace tarvan::catalogue {

// What the panels need of the catalogue window.
struct CatalogueList {
    std::function<Search()> search;           // the search of the items the catalogue lists now
    std::function<qsizetype()> rowsFound;     // how many items that search finds
    std::function<qint64()> currentCode;      // the item under its cursor, 0 when none
    std::function<void()> listInUseItems;     // re-query its list as the in-use items
    std::function<void()> listAllItems;       // re-query its list as every item, unfiltered
};

// Opens a report in the viewer; returns whether it is shown. The default is the main viewer.
using ReportShower = std::function<bool(const reporting::ReportRequest &, const reporting::ReportData &)>;
ReportShower mainViewer();

// Stock reports by location and the stock-taking buttons (the catalogue's report panel).
class StockReportPanel : public QFrame
{
    Q_OBJECT
public:
    StockReportPanel(CatalogueList list, QWidget *parent = nullptr);
    ~StockReportPanel() override;
    void setReportShower(ReportShower shower) { m_show = std::move(shower); }
    // F1, F2 and F4 while the panel is shown; F9 hides it. Returns whether it took the key.
    bool functionKey(int key);

public slots:
    void Button18Click(); // "T"
    void Button19Click(); // "K"
    void Button20Click(); // "Z"
    void Button21Click(); // "Y"
    void Button36Click(); // copy before counting
    void Button37Click(); // stock after counting
    void Button38Click(); // reset the copy
    void Button39Click(); // stock-taking report

private:
    void stockReport(const QString &code);
    QString checkedGroup() const;

    std::unique_ptr<Ui::StockReportPanel> m_ui;
    CatalogueList m_list;
    ReportShower m_show;
    QLineEdit *m_Edit8 = nullptr;
    QLineEdit *m_Edit18 = nullptr;
    QList<QRadioButton *> m_groups;
    QCheckBox *m_CheckBox1 = nullptr;
    QLabel *m_Label94 = nullptr;
    QProgressBar *m_ProgressBar2 = nullptr;
};

// The item movement card and the goods turnover.
class StockMovementPanel : public QFrame
{
    Q_OBJECT
public:
    StockMovementPanel(CatalogueList list, QWidget *parent = nullptr);
    ~StockMovementPanel() override;
    void setReportShower(ReportShower shower) { m_show = std::move(shower); }
    // Shows the panel on the catalogue's current item.
    void open();
    // Shift+F1, Shift+F2 and F9 while the panel is shown.
    bool functionKey(int key, Qt::KeyboardModifiers modifiers);

public slots:
    void Button23Click(); // hide
    void Button24Click(); // movement card
    void Button25Click(); // turnover

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::StockMovementPanel> m_ui;
    CatalogueList m_list;
    ReportShower m_show;
    QLineEdit *m_DBEdit26 = nullptr;
    QLineEdit *m_MaskEdit9 = nullptr, *m_MaskEdit10 = nullptr, *m_MaskEdit11 = nullptr, *m_MaskEdit12 = nullptr;
    QRadioButton *m_RadioButton8 = nullptr, *m_RadioButton10 = nullptr;
    QLineEdit *m_Edit16 = nullptr, *m_Edit19 = nullptr;
    QProgressBar *m_ProgressBar1 = nullptr;
};

// Order planning: minimum stock and order quantity of every item from its sales.
class StockPlanningPanel : public QFrame
{
    Q_OBJECT
public:
    StockPlanningPanel(CatalogueList list, QWidget *parent = nullptr);
    ~StockPlanningPanel() override;
    // The catalogue's planning button: shows the panel with the focus in the from date.
    void open();

public slots:
    void Button32Click(); // run: the reset, then the planning
    void Button40Click(); // the reset alone; its button lies outside the panel's visible area
    void Button33Click(); // hide

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(QWidget *now);

    std::unique_ptr<Ui::StockPlanningPanel> m_ui;
    CatalogueList m_list;
    QLineEdit *m_MaskEdit13 = nullptr, *m_MaskEdit14 = nullptr, *m_Edit25 = nullptr, *m_Edit27 = nullptr;
    QComboBox *m_ComboBox9 = nullptr, *m_ComboBox10 = nullptr;
    bool m_running = false;
};

} // namespace tarvan::catalogue
