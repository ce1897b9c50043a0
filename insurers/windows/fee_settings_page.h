// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The technical-fee settings page of the dispensing window and the fee-by-item-count page it
// opens. Each box stands for one column of a one-row settings table and is written when it
// is left; the page also carries the working-table wipe.
#include <QFrame>
#include <QHash>
#include <memory>

#include "insurers/fee_settings.h"
#include "shell/tariff_rules.h"

class QLineEdit;

namespace Ui {
class FeeSettingsPage;
class ItemCountFeePage;
}

namespace tarvan::insurers {

// Ties boxes to their settings: shows the stored value when a box is entered, writes it
// when the box is left after a change, and puts the stored value back after a refusal.
class FeeBoxes : public QObject
{
    Q_OBJECT
public:
    explicit FeeBoxes(QObject *parent) : QObject(parent) {}
    void add(QLineEdit *box, const FeeField &field);
    void loadAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(QLineEdit *box);
    QHash<QLineEdit *, FeeField> m_fields;
    QHash<QLineEdit *, QString> m_shown; // what the box showed when it was entered
};

class ItemCountFeePage : public QFrame
{
    Q_OBJECT
public:
    explicit ItemCountFeePage(QWidget *parent = nullptr);
    ~ItemCountFeePage() override;
    Ui::ItemCountFeePage *ui() const { return m_ui.get(); }
    // Shows the page with the row as it is stored now.
    void open();

public slots:
    void Button140Click();

private:
    std::unique_ptr<Ui::ItemCountFeePage> m_ui;
    FeeBoxes *m_boxes = nullptr;
};

class FeeSettingsPage : public QFrame
{
    Q_OBJECT
public:
    explicit FeeSettingsPage(QWidget *parent = nullptr);
    ~FeeSettingsPage() override;
    Ui::FeeSettingsPage *ui() const { return m_ui.get(); }
    void setItemCountPage(ItemCountFeePage *page) { m_itemPage = page; }

    // "حق فني" of the plan editor: fills empty upper bounds, loads every box, shows the page
    // and puts the cursor in the first box.
    void open();
    // The hours and kind the page shows, as the main window keeps them.
    PharmacyHours shownHours() const;

public slots:
    void Button29Click();  // back
    void Button139Click(); // fee by item count
    void Button112Click(); // working-table wipe
    void Edit304Enter();

signals:
    // The page was left: the main window takes the hours, the working prescription's totals
    // are computed again, and the similar-drug box is placed by the switch.
    void closed(const tarvan::PharmacyHours &hours);
    // Leaving the similar-drug switch, or closing the page: whether line entry shows the box.
    void similarDrugBoxPlaced(bool shown);
    // The working tables were emptied; open views of them read them again.
    void workingTablesWiped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadSwitches();

    std::unique_ptr<Ui::FeeSettingsPage> m_ui;
    FeeBoxes *m_boxes = nullptr;
    ItemCountFeePage *m_itemPage = nullptr;
};

} // namespace tarvan::insurers
