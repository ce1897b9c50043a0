// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The doctor's drawing canvas: a white bitmap drawn on with a one-pixel pen that inverts
// what it covers, or cleared in rectangles with an eraser. DrawingCanvas holds the drawing
// rules and the bitmap; DeskCanvas is the control that shows it and feeds it the pointer.
#include <QImage>
#include <QPoint>
#include <QWidget>

class DrawingCanvas
{
public:
    enum class Tool { Pen, Eraser };

    explicit DrawingCanvas(QSize size = QSize(1, 1));

    const QImage &image() const { return m_image; }
    Tool tool() const { return m_tool; }
    QRgb penColour() const { return m_penColour; }
    bool stroking() const { return m_stroking; }

    // The pen draws black.
    void selectPen();
    // The eraser takes its white while it paints; the pen keeps that white until selected.
    void selectEraser();
    // The whole bitmap white, its size kept, and the pen selected.
    void clear();
    // A picture loaded onto the canvas: the bitmap takes its size.
    void load(const QImage &picture);

    // The pointer, in canvas pixels.
    void press(QPoint at);
    void move(QPoint to);
    void release();

    // The canvas as rows of red, green and blue bytes.
    QImage rgbImage() const { return m_image.convertToFormat(QImage::Format_RGB888); }

private:
    // The pixels of the line from `from` to `to`, the end point left out, each turned
    // into NOT (pen XOR pixel): with the black pen its inverse.
    void invertLine(QPoint from, QPoint to);
    // A white rectangle between the two corners (the far edges left out).
    void eraseRectangle(QPoint a, QPoint b);
    void invertPixel(int x, int y);

    QImage m_image;
    Tool m_tool = Tool::Pen;
    QRgb m_penColour = 0xFF000000;
    bool m_stroking = false;
    QPoint m_start;
    QPoint m_last;
};

// The control: shows the bitmap unscaled at its top left corner and draws with any mouse
// button. Pen tablets arrive as mouse events.
class DeskCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit DeskCanvas(QWidget *parent = nullptr);

    DrawingCanvas &canvas() { return m_canvas; }
    const DrawingCanvas &canvas() const { return m_canvas; }
    // Makes a new white bitmap of the control's size (when the window has its size).
    void resetToSize(QSize size);
    void clear();
    void load(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DrawingCanvas m_canvas;
};
