#include "tools/dragtool.h"

#include "annotations/annotation.h"
#include "annotations/annotationsupport.h"
#include "tools/dragtoolsupport.h"
#include "core/logger.h"
#include "pages/page.h"

#include <QGraphicsSceneMouseEvent>
#include <QSettings>

DragTool::DragTool(const Profile& profile, bool configurable)
    : DrawingTool(configurable)
    , m_profile(profile)
{
}

void DragTool::updateSettings()
{
    if (!isConfigurable())
        return;
    QSettings settings;
    const QString group = QLatin1String(m_profile.settingsGroup);
    DragToolSupport::readLineKeys(settings, group, m_profile.defaultLineWidth, m_pen);
    readToolKeys(settings);
    setAntialiasing(settings.value(group + QStringLiteral("/Antialiasing"), true).toBool());
}

void DragTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << m_profile.pressTrace).endLine();
    m_page = page;
    m_start = event->scenePos();
    // A press without the release of the one before (the release went elsewhere) starts over.
    discardAnnotation();

    m_annotation = createItem();
    m_annotation->setAntialiasing(antialiasing());
    AnnotationSupport::makeMovableAndSelectable(m_annotation->graphicsItem());
    // Until the first move the item is the press point alone, not a shape at the scene's origin.
    stretchItem(m_start, m_start);
}

void DragTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    if (!m_annotation)
        return;
    stretchItem(m_start, event->scenePos());
    if (m_page)
        m_page->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void DragTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << m_profile.releaseTrace).endLine();
    Page* pressPage = m_page;
    m_page = nullptr;
    if (!m_annotation)
        return;

    const QPointF end = event->scenePos();
    const double dx = end.x() - m_start.x();
    const double dy = end.y() - m_start.y();
    if (dx * dx + dy * dy < m_profile.minimumSquaredDistance) {
        discardAnnotation();
    } else {
        // The item reaches to where the button came up, also when no move was reported on the
        // way.
        stretchItem(m_start, end);
        placeItem(m_start, end);
    }
    // The preview painted in the foreground goes away, or gives way to the finished item.
    if (pressPage)
        pressPage->invalidate(QRectF(), QGraphicsScene::AllLayers);
}
