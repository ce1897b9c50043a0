// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/dispensing_window.h"

#include "db/database.h"
#include "db/item_vocabulary.h"
#include "dispensing/windows/dispensing_texts.h"
#include "dispensing/windows/function_keys.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/header/prescriber_part.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/window_handlers.h"
#include "dispensing/windows/window_parts.h"
#include "dispensing/prescription_totals.h"
#include "dispensing/working_lines.h"
#include "shell/options.h"
#include "platform/computer_name.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/main_window.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "dispensing/windows/browser/browser_page.h"
#include "ui_browser_page.h"
#include "ui_dispensing_window.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMetaMethod>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

using tarvan::dispensing::KeyCondition;
using tarvan::dispensing::KeyRoute;
using tarvan::dispensing::setBoxColour;

namespace {

// The design width the scaling rule divides by.
constexpr int DesignWidth = 802;

// Colours the handlers test: focus in a search or header box, and after it left.
using tarvan::windows::FocusColour;
const QColor HeaderLeftColour(0xE4, 0xF1, 0xE0);

std::function<bool()> &cardTerminalVisible()
{
    static std::function<bool()> visible = [] { return false; };
    return visible;
}

} // namespace

TForm29 *Form29()
{
    return tarvan::windows::single<TForm29>();
}

TForm29::TForm29(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::TForm29>())
{
    m_ui->setupUi(this);
    m_pages = std::make_unique<tarvan::dispensing::DispensingPages>();
    m_pages->Panel2 = m_ui->Panel2;
    m_pages->workArea = m_ui->workArea;
    m_pages->Panel17 = m_ui->Panel17;
    m_pages->Panel1 = m_ui->Panel1;
    m_pages->DBGrid1 = m_ui->DBGrid1;
    m_pages->Panel68 = m_ui->Panel68;
    m_pages->Panel3 = m_ui->Panel3;
    m_pages->Panel12 = m_ui->Panel12;
    m_pages->DBGrid2 = m_ui->DBGrid2;
    m_pages->DBGrid9 = m_ui->DBGrid9;
    m_pages->Panel4 = m_ui->Panel4;
    m_pages->Panel5 = m_ui->Panel5;
    m_pages->sideArea = m_ui->sideArea;
    m_pages->Panel73 = m_ui->Panel73;
    m_pages->Panel74 = m_ui->Panel74;
    m_pages->Panel71 = m_ui->Panel71;
    m_pages->Panel62 = m_ui->Panel62;
    m_pages->Button115 = m_ui->Button115;
    m_pages->Panel30 = m_ui->Panel30;
    m_pages->Panel8 = m_ui->Panel8;
    m_pages->Panel16 = m_ui->Panel16;
    m_pages->Panel15 = m_ui->Panel15;
    m_pages->Panel38 = m_ui->Panel38;
    m_pages->DBGrid6 = m_ui->DBGrid6;
    m_pages->Panel22 = m_ui->Panel22;
    m_pages->Panel24 = m_ui->Panel24;
    m_pages->Panel36 = m_ui->Panel36;
    m_pages->Panel49 = m_ui->Panel49;
    m_pages->Panel69 = m_ui->Panel69;
    m_pages->Panel52 = m_ui->Panel52;
    m_pages->Panel54 = m_ui->Panel54;
    m_pages->Panel61 = m_ui->Panel61;
    m_pages->Panel75 = m_ui->Panel75;
    m_pages->Panel51 = m_ui->Panel51;
    m_pages->Panel59 = m_ui->Panel59;
    m_pages->Panel6 = m_ui->Panel6;
    m_pages->Panel7 = m_ui->Panel7;
    m_pages->Panel9 = m_ui->Panel9;
    m_pages->Panel10 = m_ui->Panel10;
    m_pages->Panel11 = m_ui->Panel11;
    m_pages->workAreaLayout = m_ui->workAreaLayout;
    m_pages->itemRowLayout = m_ui->itemRowLayout;
    m_pages->Panel36Layout = m_ui->Panel36Layout;
    setWindowTitle(tarvan::dispensing::texts::entryTitle());
    m_designFont = font();

    m_handlerPart = new tarvan::dispensing::WindowHandlers(this);
    installKeys();
    installFocusColours();
    tarvan::dispensing::installWindowParts(this);
    installCovers();
    // Many strips share the screen: tight margins leave the room to the boxes and grids.
    for (QLayout *l : findChildren<QLayout *>()) {
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(3);
    }
    // The new-doctor row lies inside the doctor strip's grid: margins of its own would add
    // height to the strip even while all its boxes are hidden.
    m_ui->Panel17->NewDoctorRow->setContentsMargins(0, 0, 0, 0);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        fitToScreen(screen->availableGeometry(), screen->geometry().width());

    // An organisation share of nothing leaves the share box empty.
    connect(m_ui->Panel4->DBEdit37, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text == QLatin1String("0"))
            m_ui->Panel4->MaskEdit1->clear();
    });
    connect(&tarvan::Session::instance(), &tarvan::Session::userChanged, this, &TForm29::FormPaint);
    // Whoever writes the payable, its rounding and the display the dispenser reads follow.
    connect(m_ui->Panel4->MaskEdit13, &QLineEdit::textChanged, this, &TForm29::MaskEdit13Change);

    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TForm29::Timer1Timer);
    m_clock.start();
}

TForm29::~TForm29()
{
    // The tasks filter the controls' events and read the window; they go before the
    // controls and the window's members do.
    const QObjectList children = this->children();
    for (QObject *child : children)
        if (!child->isWidgetType() && !qobject_cast<QLayout *>(child))
            delete child;
}

double TForm29::scaleRatio(int screenWidth, int windowWidth)
{
    if (windowWidth <= 0)
        return 1.0;
    const int m = screenWidth * windowWidth / 800;
    return double(m) / windowWidth;
}

double TForm29::fitToScreen(const QRect &available, int screenWidth)
{
    // The title bar and the frame take some of the work area.
    const QSize room(available.width() - 8, available.height() - 36);
    const double wanted = std::max(1.0, scaleRatio(screenWidth, DesignWidth));
    // Measured with every button of the command bar shown, the widest it gets in any mode,
    // and with the new doctor's row of the header and the coverage strip beside the item
    // list, the tallest it gets while a prescription is typed.
    QList<QWidget *> hiddenButtons;
    QList<QWidget *> measured = m_ui->Panel5->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    measured << m_ui->Panel68 << m_ui->Panel17->DBEdit43 << m_ui->Panel17->DBEdit45 << m_ui->Panel17->Edit210 << m_ui->Panel17->DBEdit47 << m_ui->Panel17->Button48;
    for (QWidget *button : std::as_const(measured))
        if (button->isHidden()) {
            hiddenButtons << button;
            button->show();
        }
    const auto fits = [this, &room] {
        ensurePolished();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (layout()) {
            layout()->invalidate();
            layout()->activate();
        }
        const QSize need = minimumSizeHint();
        return need.width() <= room.width() && need.height() <= room.height();
    };
    double applied = 1.0;
    for (double ratio = wanted; ratio > 1.0; ratio -= 0.05) {
        QFont f = m_designFont;
        f.setPointSizeF(m_designFont.pointSizeF() * ratio);
        setFont(f);
        fitGridsToFont();
        if (fits()) {
            applied = ratio;
            break;
        }
    }
    if (applied == 1.0) {
        setFont(m_designFont);
        fitGridsToFont();
    }
    // Showing a control activates the layouts above it at once, so a mode reached in several
    // steps (the edit load shows boxes before it hides the rows that hold them) passes
    // through states that need more room than the end state. A layout that sized the window
    // would grow it past the screen for that moment, and the window manager would take it
    // out of its maximised state for good. The window keeps the minimum the screen fits.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(minimumSizeHint().boundedTo(room));
    for (QWidget *button : std::as_const(hiddenButtons))
        button->hide();
    resize(room);
    return applied;
}

void TForm29::fitGridsToFont()
{
    // The working lines show two rows at the least whatever the font, so that an insured
    // prescription's full header with a new doctor's row still leaves every header row its
    // height, the totals and the command bar on a laptop's screen; the lines take any room
    // left over and scroll.
    QTableView *lines = m_ui->DBGrid2;
    lines->setMinimumHeight(lines->horizontalHeader()->sizeHint().height()
                            + 2 * lines->verticalHeader()->defaultSectionSize() + 2 * lines->frameWidth());
    if (auto *strip = part<tarvan::dispensing::ItemSearchStrip>())
        strip->setGridHeight(strip->gridHeight());
}

void TForm29::setCardTerminalVisible(std::function<bool()> visible)
{
    cardTerminalVisible() = visible ? std::move(visible) : [] { return false; };
}

void TForm29::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
    FormPaint();
}

void TForm29::FormShow()
{
    const QDate today = tarvan::Session::instance().now().date();
    const QString date = tarvan::GregorianToPersianDate(today.year(), today.month(), today.day());
    m_ui->Panel2->Edit12->setText(date);
    m_ui->Panel2->Edit146->setText(date.mid(0, 4) + date.mid(5, 2) + date.mid(8, 2));
    m_ui->Panel8->ui()->Edit28->setText(date.left(4));

    // The pictures of a clinic admission belong to sites with digital prescriptions.
    const bool digital = tarvan::dispensing::digitalPrescriptionSite();
    m_ui->Button115->setVisible(digital);
    m_ui->Panel62->setVisible(digital);

    runPart(&tarvan::dispensing::PrescriberPart::resetTokenClockOnShow);
    m_ui->Panel10->Edit338->setText(tarvan::ComputerNameOf());
}

void TForm29::FormPaint()
{
    const QString id = tarvan::Session::instance().userId();
    tarvan::tellingErrors([&] {
        m_ui->Panel2->Edit8->setText(id.isEmpty() ? tarvan::Session::instance().operatorKey()
                                          : tarvan::dispensing::operatorKeyOfUser(id));
    });
}

void TForm29::MaskEdit13Change()
{
    const QString text = m_ui->Panel4->MaskEdit13->text();
    if (text.isEmpty())
        return;
    const bool rounding = tarvan::Options::instance().isSet(QStringLiteral("AP"), QStringLiteral("NUMEPE"));
    const QString rounded = tarvan::dispensing::roundPayableText(text, rounding);
    if (rounded != text) {
        m_ui->Panel4->MaskEdit13->setText(rounded); // runs this handler again for the display
        return;
    }
    if (const auto display = tarvan::dispensing::payableDisplayText(text))
        m_ui->Panel4->Edit325->setText(*display);
}

void TForm29::Timer1Timer()
{
    m_ui->Panel2->Edit11->setText(tarvan::Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));
}

// --- function keys --------------------------------------------------------------------

void TForm29::installKeys()
{
    QStringList keys;
    for (const KeyRoute &row : tarvan::dispensing::functionKeyRoutes()) {
        if (keys.contains(row.key))
            continue;
        keys << row.key;
        auto *action = new QAction(this);
        action->setObjectName(row.action);
        action->setShortcut(QKeySequence(row.key));
        action->setShortcutContext(Qt::WindowShortcut);
        const QString key = row.key;
        connect(action, &QAction::triggered, this, [this, key] { pressKey(key); });
        addAction(action);
    }
}

bool TForm29::shown(KeyControl control) const
{
    return control && isOnScreen(control(*m_pages));
}

bool TForm29::isOnScreen(const QWidget *control) const
{
    const QWidget *w = control;
    for (; w && w != this; w = w->parentWidget())
        if (w->isHidden() && !m_coveredNow.contains(w))
            return false;
    return w == this;
}

void TForm29::showSaveButtonOfMode()
{
    const bool editing = !m_ui->Panel5->Button12->isHidden();
    if (editing)
        m_ui->Panel5->Button12->setEnabled(true);
    m_ui->Panel5->Button3->setVisible(!editing);
    m_ui->Panel5->Button3->setEnabled(!editing);
    m_ui->Panel5->Button6->show();
    m_ui->Panel5->Button6->setEnabled(true);
    m_ui->Panel3->Button4->setEnabled(false);
}

// --- panels over panels ---------------------------------------------------------------

void TForm29::installCovers()
{
    // Every task panel shares the cell of the work area and hides it while it is open, so
    // that clicks and the focus never reach the controls underneath.
    if (auto *root = qobject_cast<QGridLayout *>(layout())) {
        for (int i = 0; i < root->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            root->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QWidget *panel = root->itemAt(i)->widget();
            if (panel && row == 1 && column == 0 && panel != m_ui->workArea)
                addCover(panel, m_ui->workArea);
        }
    }
    // The fee page opens from the plan page and the item-count fee page from the fee page;
    // each shares the cell of the page it came from.
    addCover(m_ui->Panel24, m_ui->Panel22);
    addCover(m_ui->Panel69, m_ui->Panel24);
    // The monthly chart opens from the browser page, in the same cell.
    addCover(m_ui->Panel15, m_ui->Panel8);
    // Counter sales cover the serial and doctor rows of the header.
    addCover(m_ui->Panel17->Panel33, m_ui->Panel17->Panel18);
    addCover(m_ui->Panel17->Panel42, m_ui->Panel17->Panel19);
    updateCovers();
}

void TForm29::addCover(QWidget *cover, QWidget *covered)
{
    m_covers.insert(cover, covered);
    cover->installEventFilter(this);
}

// A new prescription starts on the work area: a task page left open when the window was
// last left (the plan page of "#", a report, a chart) would otherwise hide it again.
void TForm29::closeTaskPages()
{
    for (auto it = m_covers.cbegin(); it != m_covers.cend(); ++it)
        if (it.value() == m_ui->workArea) {
            // Closed, not covered: nothing brings it back when the page over it goes.
            m_coveredNow.remove(it.key());
            it.key()->hide();
        }
    updateCovers();
}

void TForm29::updateCovers()
{
    // A page hidden only because a page over it is open still covers what lies under it.
    const auto open = [this](const QWidget *cover) { return !cover->isHidden() || m_coveredNow.contains(cover); };
    QHash<QWidget *, bool> coveredNow;
    for (auto it = m_covers.cbegin(); it != m_covers.cend(); ++it)
        coveredNow[it.value()] = coveredNow.value(it.value()) || open(it.key());
    for (auto it = coveredNow.cbegin(); it != coveredNow.cend(); ++it) {
        if (it.value()) {
            // A page that was closed is not covered: it stays closed when the cover goes.
            if (!it.key()->isHidden()) {
                m_coveredNow.insert(it.key());
                it.key()->hide();
            }
        } else if (m_coveredNow.remove(it.key())) {
            // Only what a cover hid comes back; a page closed meanwhile stays closed.
            it.key()->show();
        }
    }
}

bool TForm29::enabled(KeyControl control) const
{
    return control && control(*m_pages)->isEnabled();
}

bool TForm29::coverageStripCovered() const
{
    for (const QWidget *page : {static_cast<const QWidget *>(m_ui->Panel24), static_cast<const QWidget *>(m_ui->Panel30),
                                static_cast<const QWidget *>(m_ui->Panel49)})
        if (page->isVisibleTo(this))
            return true;
    return false;
}

QStringList TForm29::pressKey(const QString &key)
{
    QStringList pressed;
    for (const KeyRoute &row : tarvan::dispensing::functionKeyRoutes()) {
        if (row.key != key)
            continue;
        bool holds = false;
        switch (row.condition) {
        case KeyCondition::Always: holds = true; break;
        case KeyCondition::Shown: holds = shown(row.controls.value(0)); break;
        case KeyCondition::Hidden: holds = !shown(row.controls.value(0)); break;
        case KeyCondition::Enabled: holds = enabled(row.controls.value(0)); break;
        case KeyCondition::ShownWhileEnabled: holds = shown(row.controls.value(0)) && enabled(row.guard); break;
        case KeyCondition::AnyShown:
            for (const KeyControl control : row.controls)
                holds = holds || shown(control);
            break;
        case KeyCondition::BrowserSearch:
            holds = !isOnScreen(m_ui->Panel16) && m_ui->Panel5->Button9->isEnabled()
                    && isOnScreen(m_ui->Panel8) == isOnScreen(m_ui->Panel5->Button8);
            break;
        case KeyCondition::CardTerminalClosed: holds = !cardTerminalVisible()(); break;
        }
        if (!holds)
            continue;
        if (!row.press.isEmpty() && (!row.enabledToPress || enabled(row.enabledToPress))) {
            pressed << row.press;
            if (QObject *answerer = row.answerer(*this))
                row.run(*answerer);
        }
        if (!row.goesOn)
            break;
    }
    return pressed;
}

// --- display rules --------------------------------------------------------------------

void TForm29::installFocusColours()
{
    for (QLineEdit *box : {m_ui->Panel1->Edit1, m_ui->Panel1->Edit2, m_ui->Panel1->Edit3, m_ui->Panel1->Edit4, m_ui->Panel1->Edit5, m_ui->Panel1->Edit6, m_ui->Panel1->Edit7,
                           m_ui->Panel3->Edit19})
        box->installEventFilter(this);
    for (QWidget *row : {static_cast<QWidget *>(m_ui->Panel17->Panel20), static_cast<QWidget *>(m_ui->Panel17->Panel18),
                         static_cast<QWidget *>(m_ui->Panel17->Panel19)}) {
        for (QLineEdit *box : row->findChildren<QLineEdit *>())
            box->installEventFilter(this);
    }
}

bool TForm29::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        && m_covers.contains(qobject_cast<QWidget *>(watched)))
        updateCovers();
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        setBoxColour(box, in ? FocusColour : HeaderLeftColour);
        if (in && box == m_ui->Panel3->Edit19) {
            QPalette p = box->palette();
            p.setColor(QPalette::Text, palette().color(QPalette::WindowText));
            box->setPalette(p);
        }
        // Persian names are typed in the Persian layout.
        if (box == m_ui->Panel1->Edit6)
            tarvan::KeyboardLayout::instance().switchTo(in ? tarvan::KeyboardLayout::Persian
                                                           : tarvan::KeyboardLayout::English);
        if (box == m_ui->Panel17->Edit9 && in)
            tarvan::KeyboardLayout::instance().switchTo(tarvan::KeyboardLayout::Persian);
    }
    return QWidget::eventFilter(watched, event);
}

// --- the opener's reset -----------------------------------------------------------------

void TForm29::resetForNewPrescription()
{
    const QString date = m_ui->Panel2->Edit12->text();
    m_ui->Panel2->Edit146->setText(date.mid(0, 4) + date.mid(5, 2) + date.mid(8, 2));
    m_ui->Panel2->Edit21->setText(tarvan::items::inUse());

    for (QWidget *w : {static_cast<QWidget *>(m_ui->Panel1), static_cast<QWidget *>(m_ui->Panel3),
                       static_cast<QWidget *>(m_ui->Panel4), static_cast<QWidget *>(m_ui->Panel17->Panel18),
                       static_cast<QWidget *>(m_ui->Panel17->Panel19), static_cast<QWidget *>(m_ui->Panel17->Panel20)})
        w->setEnabled(false);
    m_ui->Panel2->setEnabled(true);

    for (QWidget *w : {static_cast<QWidget *>(m_ui->Panel5->Button3), static_cast<QWidget *>(m_ui->Panel5->Button6),
                       static_cast<QWidget *>(m_ui->Panel5->Button12), static_cast<QWidget *>(m_ui->Panel5->Button14)})
        w->hide();
    m_ui->Panel5->Button9->show();
    m_ui->Panel5->Button1->show();
    m_ui->Panel5->Button40->show();
    m_ui->Panel3->Button4->setEnabled(false);
    m_ui->Panel2->Button26->setEnabled(true);
    closeTaskPages();

    for (QLineEdit *box : {
             m_ui->Panel1->Edit1, m_ui->Panel1->Edit2, m_ui->Panel1->Edit3, m_ui->Panel1->Edit4, m_ui->Panel1->Edit5, m_ui->Panel1->Edit6, m_ui->Panel1->Edit7, m_ui->Panel4->Edit17,
             m_ui->Panel2->Edit18, m_ui->Panel3->Edit19, m_ui->Panel3->Edit20, m_ui->Panel17->Edit43, m_ui->Panel17->Edit44, m_ui->Panel17->Edit45, m_ui->Panel9->Edit254,
             m_ui->Panel9->Edit255, m_ui->Panel9->Edit256, m_ui->Panel3->DBEdit1, m_ui->Panel3->DBEdit2, m_ui->Panel3->DBEdit3, m_ui->Panel3->DBEdit4,
             m_ui->Panel4->MaskEdit1, m_ui->Panel4->MaskEdit2, m_ui->Panel3->MaskEdit3, m_ui->Panel17->MaskEdit18, m_ui->Panel17->MaskEdit19, m_ui->Panel17->MaskEdit20,
             m_ui->Panel17->MaskEdit21, m_ui->Panel4->MaskEdit24, m_ui->Panel4->MaskEdit25, m_ui->Panel4->MaskEdit26, m_ui->Panel4->MaskEdit27,
             m_ui->Panel4->MaskEdit28, m_ui->Panel17->Edit9, m_ui->Panel3->Edit26, m_ui->Panel2->Edit47, m_ui->Panel17->Edit54, m_ui->Panel4->Edit68, m_ui->Panel4->Edit69,
             m_ui->Panel2->Edit214, m_ui->Panel7->Edit217, m_ui->Panel7->Edit218, m_ui->Panel17->Edit241, m_ui->Panel4->Edit266, m_ui->Panel1->Edit307, m_ui->Panel1->Edit310,
             m_ui->Panel1->DBEdit9, m_ui->Panel1->DBEdit10, m_ui->Panel6->DBEdit20, m_ui->Panel6->DBEdit30, m_ui->Panel4->MaskEdit6, m_ui->Panel4->MaskEdit7,
             m_ui->Panel4->MaskEdit12, m_ui->Panel4->MaskEdit13})
        box->clear();
    for (QLineEdit *box : {m_ui->Panel17->DBEdit42, m_ui->Panel17->DBEdit43, m_ui->Panel17->DBEdit45, m_ui->Panel17->DBEdit47, m_ui->Panel17->Edit210, m_ui->Panel2->Edit16,
                           m_ui->Panel2->Edit22, m_ui->Panel2->Edit25})
        box->hide();
    m_ui->Panel2->CheckBox19->setChecked(false);
    m_ui->Panel7->Edit29->setText(QStringLiteral("0"));
    m_ui->Panel7->Edit30->setText(QStringLiteral("0"));

    m_ui->Panel2->setFocusPolicy(Qt::TabFocus);
    m_ui->Panel5->Button9->setEnabled(true);
    m_ui->Panel5->Button30->setEnabled(false);
    m_ui->Panel2->Button22->setEnabled(true);
    m_ui->Panel17->Panel33->hide();

    // The opener also closes the item list of the last search.
    if (auto *strip = part<tarvan::dispensing::ItemSearchStrip>())
        strip->closeList();
}

int TForm29::tokenElapsed() const
{
    auto *clock = part<tarvan::dispensing::PrescriberPart>();
    return clock ? int(clock->tokenCount()) : 1;
}

void TForm29::startTokenClock()
{
    runPart(&tarvan::dispensing::PrescriberPart::startTokenClock);
}

bool TForm29::tokenFresh()
{
    auto *clock = part<tarvan::dispensing::PrescriberPart>();
    return clock && clock->tokenFresh();
}

void TForm29::setCurrentItem(qint64 code)
{
    if (code == m_currentItem)
        return;
    m_currentItem = code;
    emit currentItemChanged(code);
}
