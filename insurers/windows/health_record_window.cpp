// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_record_window.h"

#include "insurers/windows/health_record_fetch_part.h"
#include "insurers/windows/health_record_head_panel.h"
#include "insurers/windows/health_record_head_part.h"
#include "insurers/windows/health_record_work_part.h"
#include "insurers/windows/health_record_lookup_part.h"
#include "insurers/windows/health_record_received_panel.h"
#include "platform/health_record_library.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_health_record_head_panel.h"
#include "ui_health_record_received_panel.h"
#include "ui_health_record_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QScreen>

TForm143::TForm143(QWidget *parent) : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::TForm143>())
{
    m_ui->setupUi(this);
    m_lookups = new HealthRecordLookupPart(this);
    m_fetch = new HealthRecordFetchPart(this);
    m_work = new HealthRecordWorkPart(this);
    m_head = new HealthRecordHeadPart(this);

    const std::pair<QAbstractButton *, void (TForm143::*)()> buttons[] = {
        {m_ui->Button3, &TForm143::Button3Click},
        {m_ui->Button4, &TForm143::Button4Click},
        {m_ui->Button34, &TForm143::Button34Click},
        {m_ui->Button38, &TForm143::Button38Click},
        {m_ui->Panel8->ui()->Button37, &TForm143::Button37Click},
        {m_ui->Panel7->ui()->Button40, &TForm143::Button40Click},
        {m_ui->Button57, &TForm143::Button57Click},
        {m_ui->Button58, &TForm143::Button58Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, handler);
    tarvan::windows::leaveOnEscape(this, [this] { leave(); });
    m_ui->StandInNotice->setText(tarvan::health::StandInNotice);
    m_ui->StandInNotice->setVisible(tarvan::health::healthRecordLibrary()->isStandIn());
    // Placed before it is first shown, so that the window manager frames it there.
    placeOnScreen();
}

TForm143::~TForm143() = default;

void TForm143::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ui->StandInNotice->setVisible(tarvan::health::healthRecordLibrary()->isStandIn());
}

void TForm143::keyPressEvent(QKeyEvent *event)
{
    // F9 is "بازگشت" as in every other window: a person leaves with it as with Esc.
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

QList<QWidget *> TForm143::sidePanels() const
{
    return {m_ui->Panel1, m_ui->Panel2,  m_ui->Panel13, m_ui->Panel12, m_ui->Panel8,
            m_ui->Panel7, m_ui->Panel10, m_ui->Panel6,  m_ui->Panel11};
}

void TForm143::leave()
{
    bool closed = false;
    for (QWidget *panel : sidePanels())
        if (!panel->isHidden()) {
            setPanelShown(panel, false);
            closed = true;
        }
    if (closed)
        return;
    if (m_openedFrom && m_openedFrom->isVisible()) {
        hide();
        m_openedFrom->raise();
        m_openedFrom->activateWindow();
    } else {
        tarvan::windows::returnToMainWindow(this);
    }
}

void TForm143::FormShow(const QString &operatorKey, const QString &dispensingDate)
{
    m_ui->Edit29->setText(operatorKey);
    m_ui->Panel7->ui()->Edit91->setText(dispensingDate);
    m_fetch->reloadList();
    m_work->refresh();
    if (QWidget *active = QApplication::activeWindow(); active && active != this)
        m_openedFrom = active;
    show();
    tarvan::windows::bringToFront(this);
}

bool TForm143::handOffActive() const
{
    return m_ui->Edit51->text() == QLatin1String("1");
}

void TForm143::resetHandOff()
{
    m_ui->Edit51->setText(QStringLiteral("0"));
}

std::optional<qint64> TForm143::registerDispensedLine()
{
    return m_work->registerDispensedLine();
}

void TForm143::removeWorkRow(qint64 primar)
{
    m_work->removeWorkRow(primar);
}

void TForm143::placeOnScreen()
{
    // The window keeps to the screen's work area, with room for a title bar and a task bar.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    constexpr int TaskBar = 28;
    const int height = area.height() - tarvan::windows::FrameAllowance - (area == s->geometry() ? TaskBar : 0);
    const int width = area.width() - 16;
    resize(width, height);
    move(area.x() + (area.width() - width) / 2, area.y());
}

void TForm143::setPanelShown(QWidget *panel, bool shown)
{
    panel->setVisible(shown);
    bool any = false;
    for (const QWidget *p : sidePanels())
        any = any || !p->isHidden();
    // An open panel takes the lists' place: the work area shows either.
    m_ui->SideArea->setVisible(any);
    m_ui->MainColumn->setVisible(!any);
    if (shown && panel->parentWidget() == m_ui->SideContents) {
        m_ui->SideContents->adjustSize();
        // A panel taller than the area opens at its top, where its buttons are, rather
        // than centred with them scrolled away.
        if (panel->height() > m_ui->SideArea->viewport()->height())
            m_ui->SideArea->verticalScrollBar()->setValue(panel->y());
        else
            m_ui->SideArea->ensureWidgetVisible(panel, 0, 0);
    }
}

void TForm143::togglePanel(QWidget *panel)
{
    setPanelShown(panel, panel->isHidden());
}

void TForm143::Button3Click()
{
    togglePanel(m_ui->Panel1);
    setPanelShown(m_ui->Panel2, false);
}

void TForm143::Button4Click()
{
    togglePanel(m_ui->Panel2);
    setPanelShown(m_ui->Panel1, false);
}

void TForm143::Button34Click()
{
    togglePanel(m_ui->Panel7);
}

void TForm143::Button38Click()
{
    // The received panel last, so that the side area scrolls to it.
    setPanelShown(m_ui->Panel7, true);
    setPanelShown(m_ui->Panel8, true);
}

void TForm143::Button37Click()
{
    setPanelShown(m_ui->Panel8, false);
}

void TForm143::Button40Click()
{
    setPanelShown(m_ui->Panel7, false);
}

void TForm143::Button57Click()
{
    setPanelShown(m_ui->Panel12, false);
}

void TForm143::Button58Click()
{
    setPanelShown(m_ui->Panel13, false);
}

TForm143 *Form143()
{
    return tarvan::windows::single<TForm143>();
}
