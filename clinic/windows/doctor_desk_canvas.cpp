// SPDX-License-Identifier: GPL-3.0-or-later
#include "clinic/windows/doctor_desk_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace {
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
} // namespace

DrawingCanvas::DrawingCanvas(QSize size) : m_image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32)
{
    m_image.fill(White);
}

void DrawingCanvas::selectPen()
{
    m_tool = Tool::Pen;
    m_penColour = Black;
}

void DrawingCanvas::selectEraser()
{
    m_tool = Tool::Eraser;
}

void DrawingCanvas::clear()
{
    m_image.fill(White);
    m_stroking = false;
    selectPen();
}

void DrawingCanvas::load(const QImage &picture)
{
    m_image = picture.convertToFormat(QImage::Format_RGB32);
    m_stroking = false;
}

void DrawingCanvas::press(QPoint at)
{
    // The stroke starts one pixel right of and below the press.
    m_stroking = true;
    m_start = at + QPoint(1, 1);
    m_last = m_start;
}

void DrawingCanvas::move(QPoint to)
{
    if (!m_stroking)
        return;
    if (m_tool == Tool::Pen)
        invertLine(m_last, to);
    else
        eraseRectangle(m_start, to);
    m_last = to;
}

void DrawingCanvas::release()
{
    if (!m_stroking)
        return;
    if (m_tool == Tool::Eraser)
        eraseRectangle(m_start, m_last);
    m_stroking = false;
}

void DrawingCanvas::invertPixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    const QRgb pixel = m_image.pixel(x, y);
    m_image.setPixel(x, y, 0xFF000000 | (~(m_penColour ^ pixel) & 0x00FFFFFF));
}

void DrawingCanvas::invertLine(QPoint from, QPoint to)
{
    // Bresenham's line, stopping before the end point: the next segment starts there, so
    // a joint is inverted once.
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        invertPixel(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void DrawingCanvas::eraseRectangle(QPoint a, QPoint b)
{
    m_penColour = White;
    const QRect area(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
    if (area.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.fillRect(area, QColor(White));
}

DeskCanvas::DeskCanvas(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void DeskCanvas::resetToSize(QSize size)
{
    m_canvas = DrawingCanvas(size);
    update();
}

void DeskCanvas::clear()
{
    m_canvas.clear();
    update();
}

void DeskCanvas::load(const QImage &picture)
{
    m_canvas.load(picture);
    update();
}

void DeskCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(QPoint(0, 0), m_canvas.image());
}

void DeskCanvas::mousePressEvent(QMouseEvent *event)
{
    m_canvas.press(event->position().toPoint());
    update();
}

void DeskCanvas::mouseMoveEvent(QMouseEvent *event)
{
    m_canvas.move(event->position().toPoint());
    update();
}

void DeskCanvas::mouseReleaseEvent(QMouseEvent *)
{
    m_canvas.release();
    update();
}
