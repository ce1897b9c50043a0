// SPDX-License-Identifier: GPL-3.0-or-later
// A window scaled to the screen keeps room for its frame: a window drawn as wide as the
// design screen would otherwise get the whole work area for its client area alone and its
// frame would stand past both edges.
#include "shell/windows/window_fit.h"
#include "test_registry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace window_frame_room_test {

using namespace tarvan;

class WindowFrameRoomTest : public QObject
{
    Q_OBJECT

private slots:
    void fullWidthWindowLeavesRoomForItsFrame_data()
    {
        QTest::addColumn<int>("designWidth");
        QTest::newRow("the design screen's width") << 800;
        QTest::newRow("wider than the design screen") << 1200;
    }
    void fullWidthWindowLeavesRoomForItsFrame()
    {
        QFETCH(int, designWidth);
        QWidget window;
        window.resize(designWidth, 400);
        windows::scaleToScreen(&window);
        const QRect area = window.screen()->availableGeometry();
        QCOMPARE(window.width(), area.width() - windows::FrameSidesAllowance);
        // Placed from the frame's corner: the frame starts inside the work area and the
        // client area with its frame ends inside it.
        QVERIFY(window.x() >= area.x());
        QVERIFY(window.x() + window.width() + windows::FrameSidesAllowance <= area.x() + area.width());
        QVERIFY(window.y() >= area.y());
        QVERIFY(window.y() + window.height() + windows::FrameAllowance <= area.y() + area.height());
    }
};

TARVAN_TEST(WindowFrameRoomTest)

} // namespace window_frame_room_test
} // namespace

#include "window_frame_room_test.moc"
