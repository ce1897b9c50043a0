// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/coverage_cap_dialog.h"

#include "db/database.h"
#include "db/money.h"
#include "db/typed_number.h"
#include "insurers/coverage_decision.h"
#include "dispensing/doctor_caps.h"
#include "dispensing/row_edits.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/line_entry.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/lines/working_line_edits.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_coverage_cap_dialog.h"

#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

using namespace tarvan;
using namespace tarvan::dispensing;

TForm36::TForm36(QWidget *parent)
    : LineMessageWindow(parent)
    , m_ui(std::make_unique<Ui::TForm36>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TForm36"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm36::BitBtn1Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm36::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm36::Button2Click);
}

TForm36::~TForm36() = default;

void TForm36::checkAfterLine(TForm29 *window, qint64 line)
{
    tarvan::dispensing::DispensingPages *w = window->pages();
    // The item query is closed and the cap boxes are filled afresh from the plan.
    window->setCurrentItem(0);
    for (QLineEdit *mirror : {w->Panel4->MaskEdit25, w->Panel4->MaskEdit26, w->Panel4->MaskEdit27, w->Panel4->MaskEdit28})
        mirror->clear();

    DoctorCapInput in;
    in.doctorGroup = w->Panel17->Edit44->text();
    in.saleType = w->Panel2->Edit47->text();
    in.coveredTotal = w->Panel4->MaskEdit24->text();
    in.handOffShown = window->isOnScreen(w->Panel73);
    in.excessSplitFlag = w->Panel7->Edit376->text();
    std::optional<CapLine> written;
    if (!tellingErrors([&] {
        written = readCapLine(line);
        in.plan = readDoctorCaps(in.saleType);
    }))
        return;
    if (written) {
        m_ui->Edit1->setText(QString::number(written->itemKey));
        m_ui->Edit2->setText(written->quantity.toDisplayString());
        m_ui->Edit3->setText(written->unitPrice.toString());
    }
    const DoctorCapResult r = checkDoctorCap(in);
    w->Panel4->MaskEdit25->setText(r.mirrors.dentist);
    w->Panel4->MaskEdit26->setText(r.mirrors.midwife);
    w->Panel4->MaskEdit27->setText(r.mirrors.specialist);
    w->Panel4->MaskEdit28->setText(r.mirrors.generalPractitioner);
    if (!r.error.isEmpty())
        Messages::tell(r.error, Messages::Icon::Error);
    if (r.passedCap && written) {
        m_window = window;
        m_line = line;
        m_ui->Edit6->setText(r.passedCap->toString());
        openFor(window, m_ui->BitBtn1, m_ui->BitBtn1);
    }
    m_ui->Edit4->setText(in.coveredTotal);
}

void TForm36::showEvent(QShowEvent *event)
{
    LineMessageWindow::showEvent(event);
    if (TForm29 *window = m_window) {
        tarvan::dispensing::DispensingPages *w = window->pages();
        m_ui->MaskEdit1->setText(w->Panel17->Edit45->text());
        const QString saleType = w->Panel2->Edit47->text();
        tellingErrors([&] {
            if (const auto caps = readDoctorCaps(saleType)) {
                m_ui->MaskEdit2->setText(caps->dentist);
                m_ui->MaskEdit3->setText(caps->midwife);
                m_ui->MaskEdit4->setText(caps->generalPractitioner);
                m_ui->MaskEdit5->setText(caps->specialist);
            }
        });
        m_ui->MaskEdit6->setText(saleType);
    }
    // Centred on the dispensing window and kept inside the screen's work area, placed
    // once the window manager has framed it so that the frame's size is known.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        TForm29 *window = m_window;
        const QRect frame = window && window->isVisible() ? window->frameGeometry() : screen()->availableGeometry();
        const QSize outer = frameGeometry().size();
        QPoint topLeft = frame.center() - QPoint(outer.width() / 2, outer.height() / 2);
        const QRect area = screen()->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
        move(topLeft);
    });
    m_ui->BitBtn1->setFocus();
}

void TForm36::hideEvent(QHideEvent *event)
{
    for (QLineEdit *box : {m_ui->MaskEdit1, m_ui->MaskEdit2, m_ui->MaskEdit3, m_ui->MaskEdit4, m_ui->MaskEdit5, m_ui->MaskEdit6})
        box->clear();
    LineMessageWindow::hideEvent(event);
}

void TForm36::BitBtn1Click()
{
    finish([this] {
        if (m_window)
            FocusWinControl(m_window->pages()->Panel1->Edit2);
    });
}

void TForm36::Button1Click()
{
    finish([this] { removeLine(); });
}

// The line the warning is about goes as by the row deletion, whatever line stands last.
void TForm36::removeLine()
{
    TForm29 *window = m_window;
    if (!window)
        return;
    tarvan::dispensing::DispensingPages *w = window->pages();
    w->Panel68->hide();
    tellingErrors([&] { deleteWorkingLine(w->Panel2->Edit8->text(), m_line); });
    if (auto *rows = window->part<WorkingLineEdits>()) {
        rows->recomputeTotals(TotalsCaller::DeleteRow);
        rows->leaveDeletionMode();
    }
}

void TForm36::Button2Click()
{
    TForm29 *window = m_window;
    if (!window) {
        finish({});
        return;
    }
    tarvan::dispensing::DispensingPages *w = window->pages();
    // The room and the units that fit are known before anything is deleted, so that a
    // line that cannot be split stays as it was.
    std::optional<CapLine> line;
    Rials without;
    if (!tellingErrors([&] {
        line = readCapLine(m_line);
        if (line)
            without = coveredTotalWithout(w->Panel2->Edit8->text(), m_line);
    })) {
        finish({});
        return;
    }
    if (!line) {
        finish({});
        return;
    }
    m_ui->Edit5->setText(without.toString());
    if (m_ui->Edit6->text().isEmpty())
        m_ui->Edit6->setText(QStringLiteral("0"));
    const QString priceText = m_ui->Edit3->text();
    const std::optional<Rials> price = parseTypedRials(priceText);
    const CapRoom room = price ? capRoom(m_ui->Edit6->text(), without, *price) : CapRoom{Rials(), 0, notAnIntegerMessage(box_captions::Price, priceText)};
    if (!room.error.isEmpty()) {
        finish({});
        Messages::tell(room.error, Messages::Icon::Error);
        return;
    }
    m_ui->Edit7->setText(room.room.toString());
    m_ui->Edit8->setText(QString::number(room.units));
    const QString item = m_ui->Edit1->text();
    const QString quantity = m_ui->Edit2->text();

    w->Panel7->Edit376->setText(QStringLiteral("1"));
    finish({});
    removeLine();

    auto *entry = window->part<LineEntry>();
    if (!entry)
        return;
    // The item is looked up again by its key and charged afresh.
    w->Panel1->Edit1->setText(item);
    if (window->currentItem() != line->itemKey)
        window->setCurrentItem(line->itemKey);
    entry->MaskEdit3Enter();
    w->Panel3->MaskEdit3->setText(quantity);
    if (room.units <= 0) {
        // Not one unit fits: the whole line is free.
        entry->Button73Click();
        return;
    }
    w->Panel7->Edit218->setText(QString::number(room.units));
    entry->registerInsuredPart();
    FocusWinControl(w->Panel1->Edit2);
}

TForm36 *Form36()
{
    return tarvan::windows::single<TForm36>();
}
