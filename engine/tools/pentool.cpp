#include "tools/pentool.h"

#include "core/logger.h"
#include "annotations/penline.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

PenTool::PenTool(const QColor& color, int width, bool configurable)
    // The square of 100 units around the pointer is repainted, or more for a wider pen.
    : StrokeTool({ "PenTool", 0, 3, 50.0, "PenTool pressed", "PenTool released" }, configurable)
{
    m_pen.setColor(color);
    m_pen.setWidth(std::max(0, width));
}

StrokeItem* PenTool::createStroke() const
{
    return new PenLine;
}

QCursor PenTool::cursor()
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    const QColor color = m_pen.color();
    const int w = m_pen.width();
    {
        QPainter painter(&pixmap);
        // Four arms that fade in from the centre towards their tips.
        for (int i = 0; i < 5; ++i) {
            QColor armColor = color;
            armColor.setAlphaF(i / 5.0);
            painter.setPen(QPen(armColor, 1));
            painter.drawPoint(8 + i, 7);
            painter.drawPoint(6 - i, 7);
            painter.drawPoint(7, 8 + i);
            painter.drawPoint(7, 6 - i);
        }
        QPen onePixel = m_pen;
        onePixel.setWidth(1);
        if (w < 3) {
            painter.setPen(onePixel);
            painter.drawPoint(7, 7);
        } else {
            // An opaque square about as wide as the pen in a faint one-pixel frame.
            const int a = 7 - w / 2 - w % 2;
            const int b = 7 + w - w / 2;
            QColor faint = color;
            faint.setAlphaF(0.1);
            painter.fillRect(QRect(QPoint(a, a), QPoint(b, b)), faint);
            QColor solid = color;
            solid.setAlpha(255);
            painter.fillRect(QRect(QPoint(a + 1, a + 1), QPoint(b - 1, b - 1)), solid);
        }
    }
    return QCursor(pixmap, 7, 7);
}

void PenTool::updateSettings()
{
    if (isConfigurable())
        (traceLog << "Updating PenTool settings").endLine();
    StrokeTool::updateSettings();
}
