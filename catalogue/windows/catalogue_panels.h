// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's side panels over its item list: the stock panel (a part of its own), the
// barcode panel's return, the dose-instruction panel, the national drug list and insurance filter panels,
// the producer list and the buttons that open the price list and the label sheet.
#include "catalogue/item_search.h"
#include "catalogue/search_model.h"

#include <QObject>
#include <memory>
#include <QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TForm2;
namespace tarvan::catalogue {
class StockCounterPart;
}
namespace Ui {
class DosePanel;
class InsurancePanel;
class NationalPanel;
class SideButtons;
}

class CataloguePanels : public QObject
{
    Q_OBJECT
public:
    explicit CataloguePanels(TForm2 *window);
    ~CataloguePanels() override;

    // The second button row, which also holds the buttons of the window's stock panels.
    QWidget *sideButtons() const { return m_sideButtons; }
    Ui::SideButtons *sideButtonsUi() const { return m_barUi.get(); }

    tarvan::catalogue::StockCounterPart *stockCounter() const { return m_stockCounter; }
    // Whether a panel that takes the item list's place is shown.
    bool coversItemList() const;
    // Closes every side panel as its own close button does (the stock panel's pending
    // counters are saved first), leaving the item list in sight.
    void closeAll();

public slots:
    void Button35Click(); // close the barcode panel
    void Button30Click(); // open the producer list
    void Button27Click(); // the insurer price list
    void Button29Click(); // the label sheet
    void showDosePanel();
    void currentItemChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildButtons();
    void buildDosePanel();
    void buildNationalPanel();
    void buildInsurancePanel();
    void buildProducerList();

    void coverItemList();

    void writeDoseText(int unit);
    void controlCodeLeft();
    void insuranceList(bool insured);
    void showItems(const tarvan::catalogue::Search &search, QLineEdit *count = nullptr);
    void showNational(const tarvan::catalogue::Search &search, bool count);
    void takeProducer();
    QVariant currentValue(const char *column) const;
    void hideItemColumns(QTableView *grid, const QStringList &shown);

    TForm2 *m_window;
    std::unique_ptr<Ui::SideButtons> m_barUi;
    tarvan::catalogue::StockCounterPart *m_stockCounter = nullptr;
    // barcode panel
    QList<QLabel *> m_barcodeLabels;
    // dose panel
    std::unique_ptr<Ui::DosePanel> m_doseUi;
    QFrame *m_dose = nullptr;
    // national drug list and insurance filter
    std::unique_ptr<Ui::NationalPanel> m_nationalUi;
    std::unique_ptr<Ui::InsurancePanel> m_insuranceUi;
    QFrame *m_national = nullptr, *m_insurance = nullptr;
    tarvan::catalogue::SearchModel *m_nationalModel = nullptr;
    // producers
    tarvan::catalogue::SearchModel *m_producerModel = nullptr;
    QWidget *m_sideButtons = nullptr;
    bool m_takingProducer = false;
};
