// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/waiting_room_monitor.h"

#include "db/database.h"
#include "insurers/windows/page_style.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/window_registry.h"
#include "ui_waiting_room_monitor.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::clinic;

namespace {

// Colours as the platform's numbers (blue in the high byte).
constexpr int WindowBgr = 14798762;  // RGB 170,207,225
constexpr int GridBgr = 2101248;     // RGB 0,16,32
constexpr int TextBgr = 1904293;     // RGB 165,14,29
constexpr int TitleBgr = 12170590;   // RGB 94,181,185
constexpr int CallingBgr = 8556047;  // RGB 15,142,130

// The monitor's fonts where the workstation has them, else the program's own.
QFont monitorFont(const QString &family, int pixels, const QFont &fallback)
{
    QFont font = QFontDatabase::families().contains(family) ? QFont(family) : fallback;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

} // namespace

TForm111::TForm111(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm111>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm111"));
    setWindowFlag(Qt::Tool);
    QPalette window = palette();
    window.setColor(QPalette::Window, fromBgr(WindowBgr));
    setPalette(window);

    const QFont base = font();
    const QString nazanin = QStringLiteral("B Nazanin"), titr = QStringLiteral("B Titr");
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("رديف"), QStringLiteral("نام پزشک  "), QStringLiteral("تخصص"),
                                        QStringLiteral("پذيرش پزشک"), QStringLiteral("شماره")});
    QTableView *grid = m_ui->DBGrid1;
    grid->setModel(m_model);
    grid->verticalHeader()->setVisible(false);
    grid->setFont(monitorFont(nazanin, 29, base));
    grid->horizontalHeader()->setFont(monitorFont(titr, 33, base));
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; }").arg(fromBgr(TitleBgr).name()));
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Base, fromBgr(GridBgr));
    colours.setColor(QPalette::Text, fromBgr(TextBgr));
    grid->setPalette(colours);
    // The columns share the grid's width in fixed parts (resizeEvent), so that neither the
    // queue number nor the doctor's state ("پزشک درحال معاينه ...") is cut off.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setMinimumSectionSize(QFontMetrics(grid->horizontalHeader()->font()).horizontalAdvance(
        QStringLiteral("رديف")) + 16);
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 8);

    m_ui->Edit2->setFont(monitorFont(titr, 21, base));
    m_ui->Edit1->setFont(monitorFont(nazanin, 16, base));
    m_ui->MaskEdit1->setFont(monitorFont(titr, 21, base));

    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm111::Button1Click);
    // Emptying waits for a list with rows in it (the next reading brings the desks' rows).
    m_ui->Button1->setEnabled(false);
    connect(&Session::instance(), &Session::clockTicked, this, [this](const QString &clock) {
        m_ui->MaskEdit1->setText(clock);
        m_ui->Edit1->setText(clock);
        Edit1Change(clock);
    });
    windows::leaveOnEscape(this, [this] { windows::returnToMainWindow(this); });
}

TForm111::~TForm111() = default;

TForm111 *Form111()
{
    return windows::single<TForm111>();
}

void TForm111::openFromMain()
{
    showMaximized();
    windows::bringToFront(this);
}

void TForm111::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Row, doctor, specialty, the doctor's state, queue number: the state is the longest text.
    static constexpr int Parts[] = {7, 26, 17, 38, 12};
    QTableView *grid = m_ui->DBGrid1;
    const int width = grid->viewport()->width();
    for (int c = 0; c < 4; ++c)
        grid->setColumnWidth(c, width * Parts[c] / 100);
}

void TForm111::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ui->Edit2->setText(Session::instance().persianDate());
}

void TForm111::Edit1Change(const QString &clock)
{
    if (isVisible() && desk::isMonitorTick(clock))
        reload();
}

void TForm111::reload()
{
    ++m_readings;
    try {
        showRows(desk::monitorRows());
    } catch (const db::DbError &e) {
        showRows({});
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
}

void TForm111::Button1Click()
{
    tellingErrors([] { desk::resetMonitor(); });
    reload();
}

void TForm111::showRows(const QList<desk::MonitorRow> &rows)
{
    m_model->setRowCount(0);
    for (const desk::MonitorRow &row : rows) {
        QList<QStandardItem *> cells;
        for (const QString &text :
             {QString::number(row.number), row.doctor, row.specialty, row.status, row.queueNumber}) {
            auto *cell = new QStandardItem(text);
            cell->setTextAlignment(Qt::AlignCenter);
            // A doctor calling a patient stands out in the calling colour.
            if (row.calling)
                cell->setForeground(fromBgr(CallingBgr));
            cells << cell;
        }
        m_model->appendRow(cells);
    }
    m_ui->Button1->setEnabled(!rows.isEmpty());
}
