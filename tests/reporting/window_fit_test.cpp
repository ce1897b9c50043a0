// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/form69.h"
#include "reporting/windows/form70.h"
#include "reporting/windows/form95.h"
#include "reporting/windows/form96.h"
#include "shell/windows/window_fit.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvan;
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

QString screenConfig(const QString &folder, int width, int height)
{
    const QString path = folder + u"/screen.json"_s;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(uR"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,"dpi":96,"dpr":1}]})"_s
                    .arg(width)
                    .arg(height)
                    .toUtf8());
    return path;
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
    if (!area.contains(window->geometry()))
        faults << u"%1 leaves the screen"_s.arg(window->objectName());
    for (const QString &f : geometryFaults(window))
        faults << window->objectName() + u": "_s + f;
    if (window->windowTitle().isEmpty())
        faults << window->objectName() + u" has no title"_s;
    return faults;
}

} // namespace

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
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + screenConfig(dir.path(), width, height));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"-class"_s, u"ReportingWindowFitTest"_s, u"windowsFitTheScreen:%1x%2"_s.arg(width).arg(height)});
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitCode(), 0);
    }
};

TARVAN_TEST(ReportingWindowFitTest)
#include "window_fit_test.moc"
