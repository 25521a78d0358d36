#include "brackettool.h"

#include "bracketann.h"
#include "dragtoolsupport.h"
#include "logger.h"
#include "page.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSettings>

BracketTool::BracketTool(int kind)
    : DrawingTool(true)
    , m_kind(kind)
{
}

QCursor BracketTool::cursor()
{
    QPixmap pixmap = DragToolSupport::crossPixmap(20, 20, m_pen);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    // A closing square bracket, whichever kind the tool draws.
    painter.drawLine(10, 10, 13, 10);
    painter.drawLine(13, 10, 13, 18);
    painter.drawLine(10, 18, 13, 18);
    painter.end();
    return QCursor(pixmap, DragToolSupport::CursorHotSpot, DragToolSupport::CursorHotSpot);
}

void BracketTool::updateSettings()
{
    if (!isConfigurable())
        return;
    QSettings settings;
    DragToolSupport::readLineKeys(settings, QStringLiteral("LineTool"), 0, m_pen);
    setAntialiasing(settings.value(QStringLiteral("LineTool/Antialiasing"), true).toBool());
}

void BracketTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << "BracketTool pressed").endLine();
    m_page = page;
    m_start = event->scenePos();
    // A press without the release of the one before (the release went elsewhere) starts over.
    discardAnnotation();

    auto* bracket = new BracketAnn;
    bracket->setPen(m_pen);
    bracket->setAntialiasing(antialiasing());
    bracket->setFlag(QGraphicsItem::ItemIsMovable, true);
    bracket->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (m_kind == CurlyBracket || m_kind == SquareBracket)
        bracket->setStyle(m_kind);
    // Until the first move the spine is the press point alone, not a line at the origin.
    bracket->setLine(QLineF(m_start, m_start));
    m_annotation = bracket;
}

void BracketTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    if (!m_annotation)
        return;
    stretchTo(event->scenePos());
    if (m_page)
        m_page->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void BracketTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << "Bracket tool released").endLine();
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
        // The bracket ends where the button came up, also when no move was reported on the way.
        stretchTo(end);
        static_cast<BracketAnn*>(m_annotation)->placeAtStart();
    }
    // The preview painted in the foreground goes away, or gives way to the finished bracket.
    if (pressPage)
        pressPage->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void BracketTool::stretchTo(const QPointF& point)
{
    static_cast<BracketAnn*>(m_annotation)->setLine(QLineF(m_start, point));
}
