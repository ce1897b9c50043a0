// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The health-record window: the dispensing desk's view of the national electronic health
// record. Its single questions are handled by HealthRecordLookupPart, the fetch of a
// prescription by HealthRecordFetchPart; the window itself places its panels: the inquiry
// buttons on the right, and beside them either the fetched items and work rows or, while
// any is open, the panels that open over them (in a side area that scrolls when they are
// taller than the screen).
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class TForm143;
}

class HealthRecordLookupPart;
class HealthRecordFetchPart;
class HealthRecordWorkPart;
class HealthRecordHeadPart;

class TForm143 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm143(QWidget *parent = nullptr);
    ~TForm143() override;

    Ui::TForm143 *ui() const { return m_ui.get(); }
    HealthRecordFetchPart *fetchPart() const { return m_fetch; }
    HealthRecordWorkPart *workPart() const { return m_work; }
    HealthRecordHeadPart *headPart() const { return m_head; }

    // The hand-off flag: after an item was handed to the dispensing window, each line it
    // stores registers a work row here. A new prescription there puts it back.
    bool handOffActive() const;
    void resetHandOff();
    // "ثبت دارو" for the dispensing window's line in hand; the row's key, none when refused.
    std::optional<qint64> registerDispensedLine();
    void removeWorkRow(qint64 primar);

    // Shown from the dispensing window: takes its operator key and prescription date.
    void FormShow(const QString &operatorKey, const QString &dispensingDate);

    // Panels open and close only through these, so that the side area shows while one of
    // its panels is open and gives its room back when none is.
    void setPanelShown(QWidget *panel, bool shown);
    void togglePanel(QWidget *panel);

public slots:
    void Button3Click();  // identity panel
    void Button4Click();  // coverage panel
    void Button34Click(); // head panel
    void Button38Click(); // head and received panels
    void Button37Click(); // received panel closed
    void Button40Click(); // head panel closed
    void Button57Click(); // ingredient lines closed
    void Button58Click(); // active prescription list closed

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeOnScreen();
    // Esc and F9: close the open panels, or, when none is open, leave for the window it was
    // opened from (the main window when that is gone).
    void leave();
    QList<QWidget *> sidePanels() const;

    QPointer<QWidget> m_openedFrom;

    std::unique_ptr<Ui::TForm143> m_ui;
    HealthRecordLookupPart *m_lookups = nullptr;
    HealthRecordFetchPart *m_fetch = nullptr;
    HealthRecordWorkPart *m_work = nullptr;
    HealthRecordHeadPart *m_head = nullptr;
};

TForm143 *Form143();
