#include "linetool.h"

#include "dragtoolsupport.h"
#include "lineann.h"
#include "logger.h"
#include "page.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSettings>

LineTool::LineTool(int style)
    : DrawingTool(true)
    , m_style(style)
{
}

QCursor LineTool::cursor()
{
    QPixmap pixmap = DragToolSupport::crossPixmap(20, 20, m_pen);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(10, 18, 18, 10);
    painter.end();
    return QCursor(pixmap, DragToolSupport::CursorHotSpot, DragToolSupport::CursorHotSpot);
}

void LineTool::updateSettings()
{
    if (!isConfigurable())
        return;
    QSettings settings;
    DragToolSupport::readLineKeys(settings, QStringLiteral("LineTool"), 0, m_pen);
    setAntialiasing(settings.value(QStringLiteral("LineTool/Antialiasing"), true).toBool());
}

void LineTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << "LineTool pressed").endLine();
    m_page = page;
    m_start = event->scenePos();
    // A press without the release of the one before (the release went elsewhere) starts over.
    discardAnnotation();

    auto* line = new LineAnn;
    line->setPen(m_pen);
    line->setAntialiasing(antialiasing());
    line->setFlag(QGraphicsItem::ItemIsMovable, true);
    line->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (m_style >= 0 && m_style <= FilledCircleArrowLine)
        line->setStyle(m_style);
    // Until the first move the line is the press point alone, not a line at the scene's origin.
    line->setLine(QLineF(m_start, m_start));
    m_annotation = line;
}

void LineTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    if (!m_annotation)
        return;
    stretchTo(event->scenePos());
    if (m_page)
        m_page->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void LineTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << "LineTool released").endLine();
    Page* pressPage = m_page;
    m_page = nullptr;
    if (!m_annotation)
        return;

    const QPointF end = event->scenePos();
    const double dx = end.x() - m_start.x();
    const double dy = end.y() - m_start.y();
    if (dx * dx + dy * dy < MinimumSquaredDistance) {
        discardAnnotation();
    } else {
        // The line ends where the button came up, also when no move was reported on the way.
        stretchTo(end);
        static_cast<LineAnn*>(m_annotation)->placeAtStart();
    }
    // The preview painted in the foreground goes away, or gives way to the finished line.
    if (pressPage)
        pressPage->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void LineTool::stretchTo(const QPointF& point)
{
    static_cast<LineAnn*>(m_annotation)->setLine(QLineF(m_start, point));
}
