// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hospital dispensing window: one screen of full-window panels (sheet entry, browser,
// admission, settings, chart, dispensed goods) with their overlays, the hot keys that press
// the shown panel's button, and the session's operator, date and clock.
#include "hospital/hospital_settings.h"
#include "hospital/hot_keys.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;

namespace tarvan::hospital {
struct HospitalScreens;
class AdmissionPart;
class BrowserPart;
class ItemSearchPart;
class PatientStripPart;
class PrintPart;
class ReportsPart;
class SheetStartPart;
class SettingsPart;
class SheetLinesPart;
class TemplatesPart;
class ChartPart;
class GoodsListPart;
}

class TForm38 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm38(QWidget *parent = nullptr);
    ~TForm38() override;

    // Shows the window maximised in front; showing runs FormShow.
    void openFromMain();

    // The management access code is asked through this; tests script it. Without one the
    // window asks in a small password box.
    static void setAccessCodePrompt(std::function<std::optional<QString>()> prompt);

    // The file-number pool list as Button42 moves it: the current row, -1 before the list
    // is read.
    int filePoolRow() const { return m_poolRow; }
    // What FormShow read of the fee and stock settings.
    const tarvan::hospital::HospitalSettings &settings() const { return m_settings; }
    // The sheet kind of the sheet being entered (Edit89): "A", "B", "C" or empty.
    QString sheetKind() const;
    // The stay the sheet being entered carries, 0 without one.
    qint64 sheetStay() const;

    // Work boxes of the hidden panels that follow the current rows: the current item's code
    // (Edit109) and the browser sheet's case-record number, stay and admission date
    // (Edit118, Edit143, Edit144).
    QString Edit109, Edit118, Edit143, Edit144;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Timer1Timer();
    void Edit12Change();
    void Edit16Change();
    void showOperator();
    void Button2Click();
    void Button42Click();
    void Button51Click();

    void connectPanelButtons();
    void switchPanel(QWidget *panel, bool show);
    // Shows the layer of the topmost shown full-window panel, so that it covers the others
    // without changing their own shown flags, which the hot keys read.
    void restack();
    void runHotKey(tarvan::hospital::HotKey key);
    bool noSheetBegun() const;
    tarvan::hospital::ControlFlags keyFlags() const;

    std::unique_ptr<tarvan::hospital::HospitalScreens> m_s;
    tarvan::hospital::AdmissionPart *m_admission = nullptr; // a child of the window
    tarvan::hospital::ItemSearchPart *m_items = nullptr;
    tarvan::hospital::PatientStripPart *m_strip = nullptr;
    tarvan::hospital::SheetStartPart *m_sheet = nullptr;
    tarvan::hospital::SettingsPart *m_settingsPanel = nullptr;
    tarvan::hospital::SheetLinesPart *m_lines = nullptr;
    tarvan::hospital::BrowserPart *m_browser = nullptr;
    tarvan::hospital::TemplatesPart *m_templates = nullptr;
    tarvan::hospital::ChartPart *m_chart = nullptr;
    tarvan::hospital::GoodsListPart *m_goods = nullptr;
    tarvan::hospital::PrintPart *m_print = nullptr;
    tarvan::hospital::ReportsPart *m_reports = nullptr;
    QList<std::pair<QWidget *, QWidget *>> m_layers; // full-window panel and its layer, bottom first
    QTimer m_timer1;
    QStringList m_pool;
    int m_poolRow = -1;
    tarvan::hospital::HospitalSettings m_settings;
};

TForm38 *Form38();
