// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing canvas's rules, on its pixels.
#include "clinic/windows/doctor_desk_canvas.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace doctor_desk_canvas_test {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// A stroke: press at the first point, move through the others, release.
void stroke(DrawingCanvas &canvas, const QList<QPoint> &points)
{
    canvas.press(points.front());
    for (qsizetype i = 1; i < points.size(); ++i)
        canvas.move(points[i]);
    canvas.release();
}

int blackPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == Black;
    return n;
}

class DrawingCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void penLines()
    {
        DrawingCanvas canvas(QSize(60, 50));
        QCOMPARE(blackPixels(canvas.image()), 0);

        // A press and release draws nothing.
        stroke(canvas, {QPoint(5, 5)});
        QCOMPARE(blackPixels(canvas.image()), 0);

        // A press at (9,19) starts at (10,20); the line to (30,20) leaves its end point white.
        stroke(canvas, {QPoint(9, 19), QPoint(30, 20)});
        QCOMPARE(canvas.image().pixel(10, 20), Black);
        QCOMPARE(canvas.image().pixel(29, 20), Black);
        QCOMPARE(canvas.image().pixel(30, 20), White);
        QCOMPARE(canvas.image().pixel(9, 19), White);
        QCOMPARE(blackPixels(canvas.image()), 20);

        // A crossing line inverts the crossing pixel back to white.
        stroke(canvas, {QPoint(19, 9), QPoint(20, 35)});
        QCOMPARE(canvas.image().pixel(20, 20), White);
        QCOMPARE(canvas.image().pixel(20, 19), Black);
        QCOMPARE(canvas.image().pixel(20, 21), Black);
        QCOMPARE(canvas.image().pixel(20, 35), White);

        // A polyline's joints are drawn once: the segments meet without a white gap.
        DrawingCanvas joints(QSize(40, 40));
        stroke(joints, {QPoint(4, 4), QPoint(20, 5), QPoint(20, 25)});
        QCOMPARE(joints.image().pixel(20, 5), Black);
        QCOMPARE(joints.image().pixel(20, 24), Black);
        QCOMPARE(joints.image().pixel(20, 25), White);

        // Strokes off the canvas are clipped, not fatal.
        stroke(joints, {QPoint(-30, -30), QPoint(100, 100)});
    }

    void eraserAndNewPrescription()
    {
        DrawingCanvas canvas(QSize(60, 50));
        for (int y = 5; y < 40; y += 3)
            stroke(canvas, {QPoint(1, y), QPoint(55, y)});
        QVERIFY(blackPixels(canvas.image()) > 300);

        // The eraser whitens the rectangle from the start point to the pointer.
        canvas.selectEraser();
        stroke(canvas, {QPoint(9, 9), QPoint(25, 30), QPoint(40, 30)});
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 40; ++x)
                QCOMPARE(canvas.image().pixel(x, y), White);
        QCOMPARE(canvas.image().pixel(45, 11), Black);
        QCOMPARE(canvas.penColour(), White);

        // "نسخه جديد": a white canvas of the same size with the pen, which draws black again.
        canvas.clear();
        QCOMPARE(canvas.image().size(), QSize(60, 50));
        QCOMPARE(blackPixels(canvas.image()), 0);
        QCOMPARE(canvas.tool(), DrawingCanvas::Tool::Pen);
        stroke(canvas, {QPoint(0, 0), QPoint(10, 1)});
        QCOMPARE(canvas.image().pixel(1, 1), Black);
    }

    void loadedPictureGivesItsSize()
    {
        DrawingCanvas canvas(QSize(60, 50));
        QImage picture(30, 20, QImage::Format_RGB888);
        picture.fill(Qt::black);
        canvas.load(picture);
        QCOMPARE(canvas.image().size(), QSize(30, 20));
        stroke(canvas, {QPoint(0, 0), QPoint(10, 1)});
        QCOMPARE(canvas.image().pixel(1, 1), White); // black inverted
        QCOMPARE(canvas.rgbImage().format(), QImage::Format_RGB888);
    }
};

TARVAN_TEST(DrawingCanvasTest)

} // namespace doctor_desk_canvas_test
} // namespace

#include "doctor_desk_canvas_test.moc"
