// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue's stock panel: the current item's location counters, totals and order count
// over the item list, the access code that unlocks the counters for a manager, and the steps
// through the list with the counters saved on the way.
#include <QObject>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class QFrame;
class QLineEdit;
class TForm2;
namespace Ui {
class StockCounterPanel;
}

namespace tarvan::catalogue {

class StockCounterPart : public QObject
{
    Q_OBJECT
public:
    explicit StockCounterPart(TForm2 *window);
    ~StockCounterPart() override;

    bool shown() const;
    // The lock state of the panel's writable boxes.
    bool unlocked() const { return m_unlocked; }
    // The list's cursor moved: the panel, when shown, shows the new item.
    void itemChanged();

public slots:
    void Button11Click(); // open the stock panel
    void Button13Click(); // close it (pending counters are saved first)
    void stockStep(int delta); // F10 / F11 on the stock panel

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct StockBox {
        QString column;
        QLineEdit *box = nullptr;
        bool writable = false; // location counters and the order count; totals never
    };

    void fillStockPanel();
    void setLocked(bool locked);
    void accessCodeChanged(const QString &text);
    void accessCodeEntered();
    void stockBoxLeft(const StockBox &box);
    bool savePendingStockFields();

    TForm2 *m_window;
    std::unique_ptr<Ui::StockCounterPanel> m_ui;
    QFrame *m_stock = nullptr;
    QList<StockBox> m_stockBoxes;
    QList<QPair<QString, QLineEdit *>> m_infoBoxes;
    bool m_unlocked = false;
};

} // namespace tarvan::catalogue
