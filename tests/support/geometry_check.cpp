// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry_check.h"

#include "shell/windows/box_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRubberBand>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSplitterHandle>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

namespace tarvan::test {

namespace {

// Height a desktop's task bar takes from a 768-line screen.
constexpr int kTaskBarHeight = 28;
// Controls that touch, or share a border line, do not count as overlapping.
constexpr int kTolerance = 2;

struct Leaf {
    const QWidget *widget;
    QRect visible; // global, clipped by every ancestor
    // The open drop-down panel that holds the control, or nullptr: such a panel lies over the
    // controls of its window by design, so only the controls inside it are held apart.
    const QWidget *dropDown = nullptr;
};

// A panel that drops down over its window while it is open (a list under its button).
bool isDropDown(const QWidget *w)
{
    return w->property("floatsOverWindow").toBool();
}

bool isAtomic(const QWidget *w)
{
    if (qobject_cast<const QScrollArea *>(w))
        return false; // holds real controls, checked against its viewport
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QProgressBar *>(w)
        || w->inherits("QCalendarWidget");
}

bool isIgnored(const QWidget *w)
{
    return w->isWindow() || qobject_cast<const QSizeGrip *>(w) || qobject_cast<const QRubberBand *>(w)
        || qobject_cast<const QFocusFrame *>(w) || qobject_cast<const QSplitterHandle *>(w)
        || w->width() <= 0 || w->height() <= 0;
}

QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString describe(const QWidget *w, const QRect &r)
{
    return QStringLiteral("%1 (%2) [%3,%4 %5x%6]")
        .arg(controlPath(w), QString::fromLatin1(w->metaObject()->className()))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

bool clearlyOutside(const QRect &inner, const QRect &outer)
{
    return inner.left() < outer.left() - kTolerance || inner.top() < outer.top() - kTolerance
        || inner.right() > outer.right() + kTolerance || inner.bottom() > outer.bottom() + kTolerance;
}

// The width a line edit gives its text: inside its frame and the edit's own margins.
int textRoom(const QLineEdit *edit)
{
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    constexpr int EditMargin = 2; // QLineEdit's own space on either side of its text
    return edit->width() - 2 * frame - margins.left() - margins.right() - 2 * EditMargin;
}

// A box cuts a number, a date or a code it shows, or the longest one it may hold; names and
// remarks scroll as a person types them and are not measured.
QString cutText(const QLineEdit *edit)
{
    static const QRegularExpression numeric(QStringLiteral("^[-+0-9\\x{06F0}-\\x{06F9}/.,:\\x{066C} ]+$"));
    QStringList samples;
    if (edit->echoMode() == QLineEdit::Normal && numeric.match(edit->displayText()).hasMatch())
        samples << edit->displayText();
    if (const QString longest = windows::longestText(edit); !longest.isEmpty())
        samples << longest;
    const int room = textRoom(edit);
    for (const QString &sample : std::as_const(samples)) {
        const int needed = edit->fontMetrics().horizontalAdvance(sample);
        if (needed > room + 1)
            return QStringLiteral("\"%1\" needs %2 px, the box gives %3").arg(sample).arg(needed).arg(room);
    }
    return {};
}

// A column title the grid cuts: a column narrower than its title needs. Columns may run past
// the grid's edge only where the grid scrolls sideways to them.
QStringList cutColumnTitles(const QAbstractItemView *view)
{
    const QHeaderView *header = nullptr;
    if (const auto *table = qobject_cast<const QTableView *>(view))
        header = table->horizontalHeader();
    else if (const auto *tree = qobject_cast<const QTreeView *>(view))
        header = tree->header();
    if (!header || !header->isVisible() || !view->model())
        return {};
    QStringList cuts;
    for (int section = 0; section < header->count(); ++section) {
        const QString title = view->model()->headerData(section, Qt::Horizontal).toString();
        if (header->isSectionHidden(section) || title.isEmpty())
            continue;
        const int needed = header->sectionSizeHint(section);
        if (header->sectionSize(section) + 1 < needed)
            cuts << QStringLiteral("\"%1\" needs %2 px, the column gives %3")
                        .arg(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                        .arg(needed)
                        .arg(header->sectionSize(section));
    }
    if (header->length() > header->viewport()->width() + kTolerance
        && view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        cuts << QStringLiteral("its columns run past its edge and it does not scroll to them");
    return cuts;
}

// A box laid out lower than its text needs (squeezed by the rows around it) cuts what it
// shows at the top and bottom. Only boxes a layout places are measured: a box a window
// places itself (a label on a sheet's picture) has the height of what it pictures.
QString squeezed(const QWidget *w)
{
    if (!qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w)
        && !qobject_cast<const QAbstractSpinBox *>(w))
        return {};
    const QWidget *parent = w->parentWidget();
    if (!parent || !parent->layout() || parent->inherits("QAbstractSpinBox") || parent->inherits("QComboBox"))
        return {};
    // The frame's own pixels may go in a compact row; the text's line may not.
    constexpr int FrameRoom = 4;
    const int needed = w->minimumSizeHint().height() - FrameRoom;
    // A box held lower on purpose (a colour swatch) is as high as it was made.
    if (w->height() >= needed || w->maximumHeight() < needed)
        return {};
    return QStringLiteral("%1 px high, its text needs %2").arg(w->height()).arg(needed);
}

class Walker
{
public:
    explicit Walker(const QRect &area) : m_area(area) {}

    void walk(const QWidget *parent, const QRect &clip, bool scrolled, bool offScreenReported,
              const QWidget *dropDown = nullptr)
    {
        for (const QObject *object : parent->children()) {
            const auto *w = qobject_cast<const QWidget *>(object);
            if (!w || !w->isVisible() || isIgnored(w))
                continue;
            const QRect full = globalRect(w);
            const QRect visible = full & clip;
            bool reported = offScreenReported;
            if (!scrolled && !reported && clearlyOutside(full, m_area)) {
                offences << QStringLiteral("off screen: %1").arg(describe(w, full));
                reported = true;
            } else if (!scrolled && !reported && clearlyOutside(full, clip)) {
                offences << QStringLiteral("cut off by its parent: %1").arg(describe(w, full));
                reported = true;
            }
            if (visible.isEmpty())
                continue;
            const QWidget *within = dropDown ? dropDown : (isDropDown(w) ? w : nullptr);
            if (isAtomic(w)) {
                m_leaves.append({w, visible, within});
                if (const QString low = squeezed(w); !low.isEmpty())
                    offences << QStringLiteral("squeezed: %1 %2").arg(describe(w, full), low);
                if (const auto *view = qobject_cast<const QAbstractItemView *>(w))
                    for (const QString &cut : cutColumnTitles(view))
                        offences << QStringLiteral("cuts a column title: %1 %2").arg(describe(w, full), cut);
                if (const auto *edit = qobject_cast<const QLineEdit *>(w); edit && !edit->parentWidget()->inherits("QAbstractSpinBox")
                    && !edit->parentWidget()->inherits("QComboBox")) {
                    if (const QString cut = cutText(edit); !cut.isEmpty())
                        offences << QStringLiteral("cuts its text: %1 %2").arg(describe(w, full), cut);
                }
                continue;
            }
            const qsizetype before = m_leaves.size();
            if (const auto *scroll = qobject_cast<const QScrollArea *>(w)) {
                if (scroll->widget() && scroll->widget()->isVisible())
                    walk(scroll->widget()->parentWidget(), visible & globalRect(scroll->viewport()), true, reported,
                         within);
                // Its scroll bars are controls of their own.
                for (const QObject *child : scroll->children()) {
                    const auto *bar = qobject_cast<const QWidget *>(child);
                    if (bar && bar != scroll->viewport() && bar->isVisible() && !isIgnored(bar))
                        walk(bar, visible, scrolled, reported, within);
                }
            } else {
                walk(w, visible, scrolled, reported, within);
            }
            // A container with nothing visible inside is a control of its own: an empty panel
            // left over others hides them from the mouse.
            if (m_leaves.size() == before)
                m_leaves.append({w, visible, within});
        }
    }

    void findOverlaps()
    {
        for (qsizetype i = 0; i < m_leaves.size(); ++i) {
            for (qsizetype j = i + 1; j < m_leaves.size(); ++j) {
                if (m_leaves[i].dropDown != m_leaves[j].dropDown)
                    continue;
                const QRect shared = m_leaves[i].visible & m_leaves[j].visible;
                if (shared.width() > kTolerance && shared.height() > kTolerance)
                    offences << QStringLiteral("overlap: %1 and %2")
                                    .arg(describe(m_leaves[i].widget, m_leaves[i].visible),
                                         describe(m_leaves[j].widget, m_leaves[j].visible));
            }
        }
    }

    QStringList offences;

private:
    QRect m_area;
    QList<Leaf> m_leaves;
};

} // namespace

QRect usableScreenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, 1366, 768 - kTaskBarHeight);
    QRect area = screen->availableGeometry();
    // A screen without a task bar (the offscreen platform, a bare X server) still leaves
    // room for one, as every desktop the program runs on has.
    if (area == screen->geometry())
        area.setHeight(area.height() - kTaskBarHeight);
    return area;
}

QString controlPath(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            names.prepend(name);
        else if (w == widget)
            names.prepend(QString::fromLatin1(w->metaObject()->className()));
        if (w->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

QStringList geometryOffences(const QWidget *window, const QRect &area)
{
    QStringList offences;
    if (!window->isVisible())
        return {QStringLiteral("not shown: %1").arg(controlPath(window))};
    // A maximised window's decorations are the window manager's: it may report the frame
    // extents of the window before it was maximised for a while (a bottom handle that a
    // maximised window no longer has). What the program decides is the window itself, which
    // still overflows the work area when its layout cannot shrink to it.
    const QRect frame = window->isMaximized() ? window->geometry() : window->frameGeometry();
    if (clearlyOutside(frame, area))
        offences << QStringLiteral("window larger than the screen or off it: %1 frame [%2,%3 %4x%5], screen area [%6,%7 %8x%9]")
                        .arg(controlPath(window))
                        .arg(frame.x())
                        .arg(frame.y())
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height());
    // Blanks before a title (once used to push it to the middle of the title bar) push it
    // off the title bar.
    if (const QString title = window->windowTitle(); !title.isEmpty() && title.at(0).isSpace())
        offences << QStringLiteral("title starts with blanks: %1 \"%2\"").arg(controlPath(window), title.trimmed());
    Walker walker(area);
    walker.walk(window, globalRect(window), false, false);
    walker.findOverlaps();
    return offences + walker.offences;
}

QStringList geometryOffencesOfShownWindows(const QRect &area)
{
    QStringList offences;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMenu") && !w->inherits("QTipLabel"))
            offences << geometryOffences(w, area);
    return offences;
}

} // namespace tarvan::test
