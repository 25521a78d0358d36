#include "tools/stroketool.h"

#include "annotations/annotationsupport.h"
#include "core/logger.h"
#include "pages/page.h"
#include "annotations/strokeitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QSettings>

#include <algorithm>

namespace {

QRectF squareAround(const QPointF& centre, double halfSize)
{
    return QRectF(centre.x() - halfSize, centre.y() - halfSize, 2 * halfSize, 2 * halfSize);
}

// True when a committed stroke is to be dropped: a release at a squared distance below 3.0 from
// the press with fewer than minimumPoints points, or any stroke of fewer than two points (nothing
// would be drawn of it, wherever the release was).
bool isTooSmall(const QPointF& start, const QPointF& end, int points, int minimumPoints)
{
    if (points < 2)
        return true;
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    return dx * dx + dy * dy < 3.0 && points < minimumPoints;
}

} // namespace

StrokeTool::StrokeTool(const Profile& profile, bool configurable)
    : DrawingTool(configurable)
    , m_profile(profile)
{
}

StrokeItem* StrokeTool::stroke() const
{
    return dynamic_cast<StrokeItem*>(m_annotation);
}

double StrokeTool::repaintHalfSize() const
{
    return std::max(m_profile.minimumRepaintHalfSize, m_pen.widthF() / 2 + 2);
}

void StrokeTool::updateSettings()
{
    if (!isConfigurable())
        return;
    QSettings settings;
    const QString group = QLatin1String(m_profile.settingsGroup);
    const int width = settings.value(group + QStringLiteral("/LineWidth"), m_profile.defaultLineWidth).toInt();
    m_pen.setWidth(std::max(0, width));
    const int transparency = settings.value(group + QStringLiteral("/Transparency"), 60).toInt();
    QColor color = m_pen.color();
    color.setAlpha(transparencyToAlpha(std::clamp(transparency, 0, 100)));
    m_pen.setColor(color);
    setAntialiasing(settings.value(group + QStringLiteral("/Antialiasing"), true).toBool());
    setSmoothing(settings.value(group + QStringLiteral("/Smoothing"), false).toBool());
}

void StrokeTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << m_profile.pressTrace).endLine();
    // A press whose release never came (the grab was lost) leaves no half stroke behind.
    discardAnnotation();
    StrokeItem* line = createStroke();
    line->setPos(event->scenePos());
    line->setPen(m_pen);
    line->setAntialiasing(m_antialiasing);
    AnnotationSupport::makeMovableAndSelectable(line);
    m_annotation = line;
    m_page = page;
    m_startPoint = event->scenePos();
}

void StrokeTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    StrokeItem* line = stroke();
    if (!line)
        return;
    const QVector<QPointF>& points = line->collectedPoints();
    const QPointF previous = points.isEmpty() ? m_startPoint : points.last();
    line->addPoint(event->scenePos());
    if (!m_page)
        return;
    // The square around the pointer, united with the one around the previous point so that a
    // fast move leaves no gap in the stroke in progress.
    const double halfSize = repaintHalfSize();
    m_page->invalidate(squareAround(event->scenePos(), halfSize).united(squareAround(previous, halfSize)),
                       QGraphicsScene::AllLayers);
}

void StrokeTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << m_profile.releaseTrace).endLine();
    Page* strokePage = m_page;
    m_page = nullptr;
    StrokeItem* line = stroke();
    if (!line)
        return;
    line->commitPoints(true);
    if (isTooSmall(m_startPoint, event->scenePos(), int(line->polygon().size()), m_profile.minimumPoints)) {
        // Repaint where the dropped stroke's preview was painted.
        if (strokePage && !line->polygon().isEmpty()) {
            const double halfSize = repaintHalfSize();
            const QRectF area = line->mapRectToScene(line->polygon().boundingRect());
            strokePage->invalidate(area.adjusted(-halfSize, -halfSize, halfSize, halfSize),
                                   QGraphicsScene::AllLayers);
        }
        discardAnnotation();
        return;
    }
    // Pen strokes are simplified; a marker stroke has nothing to simplify.
    if (m_smoothing)
        line->smooth();
}
