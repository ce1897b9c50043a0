// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/hospital_window.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/admission_part.h"
#include "hospital/windows/browser_part.h"
#include "hospital/windows/corrections_part.h"
#include "hospital/windows/coverage_part.h"
#include "hospital/windows/item_search_part.h"
#include "hospital/windows/patient_strip_part.h"
#include "hospital/windows/print_part.h"
#include "hospital/windows/reports_part.h"
#include "hospital/windows/settings_part.h"
#include "hospital/windows/sheet_lines_part.h"
#include "hospital/windows/sheet_start_part.h"
#include "hospital/windows/templates_part.h"
#include "hospital/windows/chart_part.h"
#include "hospital/windows/goods_list_part.h"

#include "db/database.h"
#include "hospital/hidden_panel_actions.h"
#include "hospital/sheet_posting.h"
#include "hospital/sheet_rules.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"

#include <QAction>
#include <QInputDialog>
#include <QShowEvent>

using namespace tarvan;
using namespace tarvan::hospital;

namespace {

std::function<std::optional<QString>()> &accessCodePrompt()
{
    static std::function<std::optional<QString>()> prompt;
    return prompt;
}

} // namespace

TForm38::TForm38(QWidget *parent) : QWidget(parent), m_s(std::make_unique<HospitalScreens>())
{
    m_s->setup(this);
    Ui::TForm38 &w = m_s->window;
    // A tool window without border icons; start-up scales it to the screen when it is made.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_layers = {{w.Panel45, w.Layer45}, {w.Panel22, w.Layer22}, {w.Panel18, w.Layer18},
                {w.Panel8, w.Layer8},   {w.Panel15, w.Layer15}, {w.Panel38, w.Layer38},
                {w.Panel30, w.Layer30}, {w.Panel61, w.Layer61}, {w.Panel59, w.Layer59}};
    restack();
    connectPanelButtons();
    m_admission = new AdmissionPart(*m_s, this);
    m_items = new ItemSearchPart(*m_s, this);
    m_strip = new PatientStripPart(*m_s, *m_items, this);
    m_sheet = new SheetStartPart(*m_s, *m_items, *m_strip, this,
                                 [this](const HospitalSettings &read) { m_settings = read; });
    m_settingsPanel = new SettingsPart(*m_s, this);
    m_lines = new SheetLinesPart(*m_s, *m_items, *m_strip, *m_sheet, m_settings, this);
    connect(m_sheet, &SheetStartPart::sheetStarted, this, [this] { m_lines->resetForNewSheet(false); });
    // "F9 انصراف" closes the window once the sheet's lines are given up.
    connect(m_lines, &SheetLinesPart::sheetCancelled, this, &TForm38::Button2Click);
    // The browser shows and hides itself: its buttons first check what may be left.
    m_browser = new BrowserPart(
        *m_s, *m_items, *m_strip, *m_sheet, *m_lines, m_settings, this,
        [this](QWidget *panel, bool show) { switchPanel(panel, show); },
        [this] {
            tellingErrors([&] { m_settings = readHospitalSettings(); });
        });
    m_print = new PrintPart(*m_s, m_browser->list(), *m_strip, this);
    connect(m_lines, &SheetLinesPart::sheetPosted, m_print, &PrintPart::sheetPosted);
    m_reports = new ReportsPart(*m_s, m_browser->list(), this, [this](QWidget *panel, bool show) { switchPanel(panel, show); });
    connect(m_items, &ItemSearchPart::currentItemChanged, this, [this](const QString &code) { Edit109 = code; });
    const auto panelSwitch = [this](QWidget *panel, bool show) { switchPanel(panel, show); };
    m_templates = new TemplatesPart(*m_s, *m_items, *m_lines, this, panelSwitch);
    m_chart = new ChartPart(*m_s, this, panelSwitch);
    m_goods = new GoodsListPart(*m_s, this);
    new CoveragePart(*m_s, this);
    new CorrectionsPart(*m_s, *m_items, *m_lines, this);
    // The admission screen opens with the entry screen reset for a new sheet and the fee and
    // stock settings read again.
    connect(m_s->entry.Button30, &QAbstractButton::clicked, this, [this] {
        Ui::HospitalEntryScreen &entry = m_s->entry;
        m_sheet->resetEntryScreen();
        m_lines->resetForNewSheet(false);
        entry.Edit29->clear();
        entry.Button30->setEnabled(true);
        entry.Button26->setEnabled(true);
        tellingErrors([&] { m_settings = readHospitalSettings(); });
        m_admission->Button30Click();
    });
    // "#" opens the settings panel from the entry screen, as its button does.
    auto *hash = new QAction(this);
    // Typed with Shift on most keyboards, without it on some.
    hash->setShortcuts({QKeySequence(Qt::Key_NumberSign), QKeySequence(Qt::SHIFT | Qt::Key_NumberSign)});
    addAction(hash);
    connect(hash, &QAction::triggered, this, [this] {
        QPushButton *b = m_s->entry.Button26;
        if (b->isEnabled() && b->isVisible() && !keyFlags().isShown(KeyControl::Panel22))
            b->click();
    });

    const std::pair<QAction *, HotKey> keys[] = {
        {w.Action2, HotKey::F1},        {w.Action4, HotKey::F2},       {w.Action3, HotKey::F3},
        {w.Action5, HotKey::F4},        {w.Action6, HotKey::F5},       {w.Action9, HotKey::F6},
        {w.Action8, HotKey::F7},        {w.Action7, HotKey::F8},       {w.Action1, HotKey::F9},
        {w.Action10, HotKey::F10},      {w.Action11, HotKey::F11},     {w.Action23, HotKey::F12},
        {w.Action13, HotKey::Insert},   {w.Action14, HotKey::CtrlInsert}, {w.Action15, HotKey::CtrlDelete},
        {w.Action16, HotKey::ShiftF1},  {w.Action17, HotKey::ShiftF2}, {w.Action18, HotKey::ShiftF3},
        {w.Action19, HotKey::ShiftF4},  {w.Action20, HotKey::ShiftF9}, {w.Action21, HotKey::CtrlF1},
        {w.Action22, HotKey::CtrlF2},
    };
    for (const auto &[action, key] : keys) {
        addAction(action);
        connect(action, &QAction::triggered, this, [this, key = key] { runHotKey(key); });
    }

    Session &session = Session::instance();
    connect(&session, &Session::userChanged, this, &TForm38::showOperator);
    // The sheet date follows the session's change of day at once, shown or not.
    connect(&session, &Session::dateChanged, m_s->entry.Edit12, &QLineEdit::setText);
    connect(m_s->entry.Edit12, &QLineEdit::textChanged, this, &TForm38::Edit12Change);
    connect(m_s->entry.Edit16, &QLineEdit::textChanged, this, &TForm38::Edit16Change);
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &TForm38::Timer1Timer);
    m_timer1.start();
    showOperator();
}

TForm38::~TForm38() = default;

QString TForm38::sheetKind() const
{
    return m_sheet->Edit89;
}

qint64 TForm38::sheetStay() const
{
    return m_strip->chosenStay();
}

void TForm38::setAccessCodePrompt(std::function<std::optional<QString>()> prompt)
{
    accessCodePrompt() = std::move(prompt);
}

void TForm38::openFromMain()
{
    showMaximized();
    tarvan::windows::bringToFront(this);
}

void TForm38::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm38::FormShow()
{
    Session &session = Session::instance();
    if (session.persianDate().isEmpty())
        session.refreshDate();
    m_s->entry.Edit12->setText(session.persianDate());
    Edit12Change();
    showOperator();
    Timer1Timer();
    tellingErrors([&] { m_settings = readHospitalSettings(); });
}

void TForm38::Timer1Timer()
{
    // 24-hour with leading zeros: the technical fee compares times as text.
    const QString clock = Session::instance().now().time().toString(QStringLiteral("HH:mm:ss"));
    m_s->entry.Edit11->setText(clock);
    m_s->admission.Edit75->setText(clock);
    m_s->admission.Edit76->setText(clock);
}

void TForm38::Edit12Change()
{
    const QString date = m_s->entry.Edit12->text();
    m_s->entry.Edit154->setText(dateDigits(date));
    m_s->browser.Edit28->setText(dateYear(date));
}

void TForm38::Edit16Change()
{
    m_s->entry.Edit154->setText(dateDigits(m_s->entry.Edit16->text()));
}

void TForm38::showOperator()
{
    m_s->entry.Edit8->setText(Session::instance().operatorKey());
}

void TForm38::connectPanelButtons()
{
    HospitalScreens &s = *m_s;
    // Which button shows and which hides each panel. The buttons whose work belongs to the
    // sheet, browser, admission and report handlers add it there.
    const struct {
        QAbstractButton *button;
        QWidget *panel;
        bool show;
    } switches[] = {
        {s.entry.Button26, s.window.Panel22, true},    {s.settings.Button27, s.window.Panel22, false},
        {s.entry.Button30, s.window.Panel18, true},    {s.admission.Button39, s.window.Panel18, false},
        {s.browser.Button19, s.window.Panel15, true},  {s.chart.Button20, s.window.Panel15, false},
        {s.browser.Button46, s.window.Panel38, true},  {s.goods.Button54, s.window.Panel38, false},
        {s.entry.Button116, s.window.Panel61, true},   {s.quantity.Button114, s.window.Panel61, false},
        {s.entry.Button112, s.window.Panel59, true},   {s.names.Button109, s.window.Panel59, false},
        {s.browser.Button18, s.browser.Panel14, true}, {s.reports.Button17, s.browser.Panel14, false},
        {s.browser.Button56, s.browser.Panel41, true}, {s.lists.Button63, s.browser.Panel41, false},
        {s.lists.Button62, s.lists.Panel42, true},     {s.listEntry.Button60, s.lists.Panel42, false},
        {s.lists.Button61, s.lists.Panel43, true},     {s.insurers.Button64, s.lists.Panel43, false},
        {s.lists.Button59, s.lists.Panel44, true},     {s.listReview.Button66, s.lists.Panel44, false},
        {s.admission.Button71, s.admission.Panel46, true}, {s.notes.Button72, s.admission.Panel46, false},
        {s.entry.Button5, s.entry.Panel16, true},      {s.entry.Button76, s.entry.Panel16, true},
        {s.printOptions.Button23, s.entry.Panel16, false},
    };
    for (const auto &sw : switches)
        connect(sw.button, &QAbstractButton::clicked, this,
                [this, panel = sw.panel, show = sw.show] { switchPanel(panel, show); });
    connect(s.window.Button42, &QAbstractButton::clicked, this, &TForm38::Button42Click);
    connect(s.window.Button51, &QAbstractButton::clicked, this, &TForm38::Button51Click);
}

void TForm38::switchPanel(QWidget *panel, bool show)
{
    panel->setVisible(show);
    restack();
    if (!show)
        return;
    // The keyboard goes to the panel just shown.
    for (QWidget *child : panel->findChildren<QWidget *>())
        if (child->isVisibleTo(this) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            child->setFocus(Qt::OtherFocusReason);
            break;
        }
}

void TForm38::restack()
{
    QWidget *top = m_layers.first().second;
    for (const auto &[panel, layer] : m_layers)
        if (!panel->isHidden())
            top = layer;
    for (const auto &[panel, layer] : m_layers)
        layer->setVisible(layer == top);
}

ControlFlags TForm38::keyFlags() const
{
    ControlFlags flags;
    for (KeyControl c : allKeyControls()) {
        const QWidget *w = m_s->keyControl(c);
        if (!w->isHidden())
            flags.shown << c;
        if (!w->isEnabled())
            flags.disabled << c;
    }
    return flags;
}

// The entry screen with no sheet begun, nothing picked and no panel over it.
bool TForm38::noSheetBegun() const
{
    for (qsizetype i = 1; i < m_layers.size(); ++i)
        if (!m_layers[i].first->isHidden())
            return false;
    using C = KeyControl;
    const ControlFlags f = keyFlags();
    for (C c : {C::Panel8, C::Panel14, C::Panel16, C::Panel18, C::Panel38, C::Panel41, C::Panel42, C::Panel43,
                C::Panel44, C::Panel46, C::DBGrid6, C::DBGrid13, C::DBGrid16, C::Edit16, C::Button3, C::Button7})
        if (f.isShown(c))
            return false;
    return m_s->entry.Edit29->text().isEmpty();
}

void TForm38::runHotKey(HotKey key)
{
    // The sheet's own keys (save, delete a line, barcode) before any sheet is begun say how
    // one begins, where they would do nothing.
    // F1 there presses "F1 ثبت ويرايش فاکتور" while it is shown, which says what it saves.
    const bool sheetKey = key == HotKey::F3 || key == HotKey::F12
                          || (key == HotKey::F1 && m_s->entry.Button12->isHidden());
    if (sheetKey && noSheetBegun()) {
        Messages::tell(post_texts::NoSheetBegun);
        return;
    }
    dispatchHotKey(key, [this] { return keyFlags(); }, [this](KeyControl c) {
        // The button's handler runs as a click would run it, enabled or not: the rules say
        // where a key waits for an enabled button.
        if (auto *button = qobject_cast<QAbstractButton *>(m_s->keyControl(c)))
            emit button->clicked(false);
    });
}

void TForm38::Button2Click()
{
    if (TForm1 *main = Form1()) {
        main->show();
        tarvan::windows::bringToFront(main);
    }
    hide();
}

void TForm38::Button42Click()
{
    if (m_poolRow < 0) {
        if (!tellingErrors([&] { m_pool = filePoolNumbers(); }))
            return;
        m_poolRow = 0;
    }
    if (m_poolRow + 1 < m_pool.size())
        ++m_poolRow;
}

void TForm38::Button51Click()
{
    const QString job = Session::instance().jobCode();
    std::optional<QString> typed;
    if (job != QLatin1String("1")) {
        if (accessCodePrompt()) {
            typed = accessCodePrompt()();
        } else {
            bool ok = false;
            const QString text = QInputDialog::getText(this, QString(), QString(), QLineEdit::Password, QString(), &ok);
            if (ok)
                typed = text;
        }
    }
    if (!mayClearPostedSheets(job, typed))
        return;
    tellingErrors([&] { clearPostedSheets(); });
}

TForm38 *Form38()
{
    return tarvan::windows::single<TForm38>();
}
