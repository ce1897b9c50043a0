// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/prescription_report_window.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/barcode_sheet_window.h"
#include "reporting/windows/barcode_labels_window.h"
#include "shell/windows/window_fit.h"
#include "geometry_check.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_fit_test {

using namespace tarvan;
using namespace Qt::StringLiterals;

// What the shared check finds wrong, but for the designer's label cells: neighbouring cells
// are wider than the column pitch and overlap on the printed sheet by design.
QStringList geometryFaults(const QWidget *window)
{
    QStringList kept;
    for (const QString &offence : test::geometryOffences(window, window->screen()->availableGeometry()))
        if (!(offence.startsWith(u"overlap:"_s) && offence.count(u"Panel2/Edit"_s) == 2))
            kept << offence;
    return kept;
}

// Places a window as start-up and its opener do: scaled to the screen, then maximised.
QStringList placedFaults(QWidget *window)
{
    windows::scaleToScreen(window);
    window->showMaximized();
    if (!QTest::qWaitForWindowExposed(window))
        return {u"%1 not shown"_s.arg(window->objectName())};
    QTest::qWait(0);
    QStringList faults;
    const QRect area = window->screen()->availableGeometry();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.width() > area.width() || least.height() > area.height() - windows::FrameAllowance)
        faults << u"%1 needs %2x%3"_s.arg(window->objectName()).arg(least.width()).arg(least.height());
    for (const QString &f : geometryFaults(window))
        faults << window->objectName() + u": "_s + f;
    if (window->windowTitle().isEmpty())
        faults << window->objectName() + u" has no title"_s;
    return faults;
}

class ReportingWindowFitTest : public QObject
{
    Q_OBJECT

    void checkOnThisScreen(bool large)
    {
        QStringList faults;
        TForm95 designer;
        faults << placedFaults(&designer);
        // On a small screen the designer's sheet scrolls beside its controls; on a large one
        // the whole sheet is in view.
        const QSize seen = designer.findChild<QScrollArea *>(u"ScrollBox1"_s)->viewport()->size();
        QCOMPARE(seen.width() >= 1009 && seen.height() >= 849, large);
        // The hiding panel takes the control panel's place and gives it back.
        QTest::mouseClick(designer.findChild<QAbstractButton *>(u"Button35"_s), Qt::LeftButton);
        QVERIFY(designer.findChild<QWidget *>(u"Panel4"_s)->isVisible());
        QVERIFY(!designer.findChild<QWidget *>(u"Panel3"_s)->isVisible());
        faults << geometryFaults(&designer);
        QTest::mouseClick(designer.findChild<QAbstractButton *>(u"Button34"_s), Qt::LeftButton);
        QVERIFY(designer.findChild<QWidget *>(u"Panel3"_s)->isVisible());
        designer.hide();

        TForm96 labels;
        faults << placedFaults(&labels);
        labels.hide();
        TForm69 prescriptionViewer;
        faults << placedFaults(&prescriptionViewer);
        prescriptionViewer.hide();
        TForm70 mainViewer;
        faults << placedFaults(&mainViewer);
        mainViewer.hide();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private slots:
    // Every reporting window on the screens pharmacies use: all visible controls inside the
    // window and the window inside the work area, no two controls over each other.
    void windowsFitTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1366x768") << 1366 << 768;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void windowsFitTheScreen()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        if (QGuiApplication::primaryScreen()->size() == QSize(width, height)) {
            checkOnThisScreen(width >= 1920);
            return;
        }
        // The screen is fixed when the program starts: run this case again on a screen of
        // that size.
        QCOMPARE(test::rerunOnScreen(u"ReportingWindowFitTest"_s, u"windowsFitTheScreen:%1x%2"_s.arg(width).arg(height),
                                     width, height),
                 0);
    }
};

TARVAN_TEST(ReportingWindowFitTest)

} // namespace window_fit_test
} // namespace

#include "window_fit_test.moc"
