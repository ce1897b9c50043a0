// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/goods_list_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"

#include "db/database.h"
#include "hospital/dispensed_goods.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/telling_errors.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

namespace tarvan::hospital {

namespace {

const QColor ReturnText(176, 19, 74);

const struct {
    const char16_t *title;
    int width; // in characters
} Columns[] = {
    {u"نام ژنريک کالا", 28}, {u"شکل کالا", 6}, {u"دوز کالا", 5}, {u"تعداد", 9}, {u"انتقال", 8},     {u"نام", 6},
    {u"نام خانوادگي", 12},  {u"شماره پرونده", 11}, {u"نام بخش", 15}, {u"فايل", 6}, {u"نسخه", 7},
};

} // namespace

GoodsListPart::GoodsListPart(HospitalScreens &s, QWidget *window) : QObject(window), m_s(s)
{
    Ui::HospitalGoodsList &g = m_s.goods;
    QTableWidget *grid = g.DBGrid18;
    grid->setColumnCount(int(std::size(Columns)));
    QStringList titles;
    const int charWidth = QFontMetrics(grid->font()).averageCharWidth();
    const QFontMetrics titleMetrics(grid->horizontalHeader()->font());
    for (int i = 0; i < int(std::size(Columns)); ++i) {
        titles << QString::fromUtf16(Columns[i].title);
        // At least as wide as its title.
        grid->setColumnWidth(i, std::max((Columns[i].width + 2) * charWidth,
                                         titleMetrics.horizontalAdvance(titles.last()) + 3 * charWidth));
    }
    grid->setHorizontalHeaderLabels(titles);
    grid->horizontalHeader()->setStretchLastSection(true);
    const auto move = [grid](int to) {
        if (grid->rowCount() > 0)
            grid->setCurrentCell(std::clamp(to, 0, grid->rowCount() - 1), 0);
        grid->setFocus();
    };
    connect(g.GoodsNavigatorFirst, &QToolButton::clicked, this, [move] { move(0); });
    connect(g.GoodsNavigatorPrior, &QToolButton::clicked, this, [grid, move] { move(grid->currentRow() - 1); });
    connect(g.GoodsNavigatorNext, &QToolButton::clicked, this, [grid, move] { move(grid->currentRow() + 1); });
    connect(g.GoodsNavigatorLast, &QToolButton::clicked, this, [grid, move] { move(grid->rowCount() - 1); });

    for (QLineEdit *box : boxes()) {
        paintBox(box, GreenLeftColour);
        const bool persian = box == g.Edit90 || box == g.Edit91;
        windows::installEntryFocus(box, persian ? KeyboardLayout::Persian : QString(),
                                   persian ? KeyboardLayout::English : QString());
        connect(box, &QLineEdit::textChanged, this, &GoodsListPart::filterChanged);
        box->installEventFilter(this);
    }
    // After the window's switch, which shows or hides the panel.
    connect(m_s.browser.Button46, &QPushButton::clicked, this, &GoodsListPart::Button46Click);
    connect(g.Button54, &QPushButton::clicked, this, &GoodsListPart::Button54Click);
}

GoodsListPart::~GoodsListPart() = default;

QList<QLineEdit *> GoodsListPart::boxes() const
{
    const Ui::HospitalGoodsList &g = m_s.goods;
    // The order Enter walks them in.
    return {g.Edit94, g.Edit93, g.Edit92, g.Edit90, g.MaskEdit4, g.Edit91};
}

void GoodsListPart::Button46Click()
{
    tellingErrors([&] { show(dispensedGoods()); });
    m_s.goods.Edit94->setFocus();
}

void GoodsListPart::Button54Click()
{
    m_clearing = true;
    for (QLineEdit *box : boxes())
        box->clear();
    m_clearing = false;
    m_s.goods.DBGrid18->setRowCount(0);
}

void GoodsListPart::filterChanged()
{
    if (m_clearing)
        return;
    const Ui::HospitalGoodsList &g = m_s.goods;
    GoodsFilter f;
    f.name1 = g.Edit94->text();
    f.form = g.Edit93->text();
    f.doz = g.Edit92->text();
    f.name3 = g.Edit90->text();
    f.date = g.MaskEdit4->text();
    f.ward = g.Edit91->text();
    try {
        show(dispensedGoods(f));
    } catch (const db::DbError &e) {
        m_s.goods.DBGrid18->setRowCount(0);
        Messages::tell(e.persianMessage(), Messages::Icon::Error);
    }
}

void GoodsListPart::show(const QList<GoodsLine> &lines)
{
    QTableWidget *grid = m_s.goods.DBGrid18;
    grid->setRowCount(0);
    grid->setRowCount(int(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        const GoodsLine &l = lines.at(row);
        const QString texts[] = {l.name1, l.form, l.doz, l.quantity.toDisplayString(), l.antgal, l.n,
                                 l.nk,    l.p,    l.nbkhsh, l.r,                  l.marjoo};
        for (int column = 0; column < int(std::size(texts)); ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (l.isReturn())
                item->setForeground(ReturnText);
            grid->setItem(row, column, item);
        }
    }
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
}

bool GoodsListPart::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QList<QLineEdit *> chain = boxes();
    const qsizetype at = chain.indexOf(static_cast<QLineEdit *>(watched));
    if (at < 0)
        return false;
    if (windows::isEnter(key->key())) {
        chain.at((at + 1) % chain.size())->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        m_s.goods.Button54->setFocus();
        return true;
    }
    return false;
}

} // namespace tarvan::hospital
