// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/form69.h"
#include "reporting/windows/form70.h"
#include "reporting/windows/form95.h"
#include "reporting/windows/form96.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The controls a person sees and uses; frames and layouts around them are not counted.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLabel *>(w)
           || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QPrintPreviewWidget *>(w);
}

// Inside a scroll area a control may lie beyond the visible part: it scrolls into view.
bool insideScrolledContent(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QScrollArea *>(p) || qobject_cast<const QPrintPreviewWidget *>(p))
            return true;
    return false;
}

// Every visible control lies inside the window and no two visible controls overlap.
QStringList geometryFaults(QWidget *window)
{
    QStringList faults;
    QList<QPair<QWidget *, QRect>> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !isControl(w) || insideScrolledContent(w, window))
            continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(r))
            faults << u"%1 outside the window"_s.arg(w->objectName());
        controls.append({w, r});
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i].first, *b = controls[j].first;
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (controls[i].second.intersects(controls[j].second))
                faults << u"%1 overlaps %2"_s.arg(a->objectName(), b->objectName());
        }
    return faults;
}

using Factory = std::function<std::unique_ptr<QWidget>()>;

} // namespace

Q_DECLARE_METATYPE(Factory)

class ReportingWindowFitTest : public QObject
{
    Q_OBJECT
private slots:
    // The work area of a 1366x768 screen and a full-HD one.
    void windowsFitTheScreen_data()
    {
        QTest::addColumn<Factory>("create");
        QTest::addColumn<QSize>("area");
        const QList<QPair<const char *, Factory>> windows{
            {"barcode sheet designer", [] { return std::unique_ptr<QWidget>(new TForm95); }},
            {"label sheet", [] { return std::unique_ptr<QWidget>(new TForm96); }},
            {"prescription viewer", [] { return std::unique_ptr<QWidget>(new TForm69); }},
            {"main viewer", [] { return std::unique_ptr<QWidget>(new TForm70); }},
        };
        for (const auto &[name, create] : windows) {
            QTest::addRow("%s 1366", name) << create << QSize(1366, 740);
            QTest::addRow("%s 1920", name) << create << QSize(1920, 1050);
        }
    }
    void windowsFitTheScreen()
    {
        QFETCH(Factory, create);
        QFETCH(QSize, area);
        std::unique_ptr<QWidget> window = create();
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        QVERIFY2(least.width() <= area.width() && least.height() <= area.height(),
                 qPrintable(u"needs %1x%2"_s.arg(least.width()).arg(least.height())));
        window->resize(area);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->size(), area);
        const QStringList faults = geometryFaults(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
        QVERIFY(!window->windowTitle().isEmpty());
    }

    // On a small screen the designer's sheet scrolls beside its controls; on a large one the
    // whole sheet is in view.
    void designerSheetScrollsOnlyWhenNeeded()
    {
        TForm95 w;
        auto *scroll = w.findChild<QScrollArea *>(u"ScrollBox1"_s);
        QVERIFY(scroll);
        for (const auto &[area, whole] : {std::pair{QSize(1366, 740), false}, std::pair{QSize(1920, 1050), true}}) {
            w.resize(area);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QSize seen = scroll->viewport()->size();
            QCOMPARE(seen.width() >= 1009 && seen.height() >= 849, whole);
            QVERIFY(w.findChild<QWidget *>(u"Panel3"_s)->isVisible());
        }
        // The hiding panel takes the control panel's place and gives it back.
        QTest::mouseClick(w.findChild<QAbstractButton *>(u"Button35"_s), Qt::LeftButton);
        QVERIFY(w.findChild<QWidget *>(u"Panel4"_s)->isVisible());
        QVERIFY(!w.findChild<QWidget *>(u"Panel3"_s)->isVisible());
        QVERIFY(geometryFaults(&w).isEmpty());
        QTest::mouseClick(w.findChild<QAbstractButton *>(u"Button34"_s), Qt::LeftButton);
        QVERIFY(w.findChild<QWidget *>(u"Panel3"_s)->isVisible());
    }
};

TARVAN_TEST(ReportingWindowFitTest)
#include "window_fit_test.moc"
