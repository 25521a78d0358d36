#ifndef QUIBBET_PAGETESTITEMS_H
#define QUIBBET_PAGETESTITEMS_H

// Small stand-ins for annotation items and tools, and the painting of a page's lines, for the
// page tests.

#include "annotations/annotation.h"
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/plaintextlayout.h"
#include "tools/drawingtool.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>

#include <cmath>

// Paints the lines first to last (numbers from 0) of the page's text, as a view scrolled there
// would: the lines get their colours as they are painted.
inline void paintLines(Page& page, int first, int last)
{
    DocumentItem* item = page.documentItem();
    const PlainTextLayout* layout = item->textLayout();
    const qreal top = item->textItem()->mapToScene(QPointF(0, layout->lineTop(first))).y();
    const qreal bottom = item->textItem()->mapToScene(QPointF(0, layout->lineTop(last + 1))).y();
    QImage image(800, int(std::ceil(bottom - top)), QImage::Format_RGB32);
    QPainter painter(&image);
    page.render(&painter, QRectF(0, 0, 800, bottom - top), QRectF(0, top, 800, bottom - top), Qt::IgnoreAspectRatio);
}

// A 10 x 10 square annotation.
class TestMark : public QGraphicsRectItem, public Annotation
{
public:
    explicit TestMark(const QPointF& position = QPointF())
        : QGraphicsRectItem(0, 0, 10, 10)
    {
        setPos(position);
        setFlags(ItemIsMovable | ItemIsSelectable);
    }
    void drawPreview(QPainter* painter) override
    {
        ++previews;
        painter->drawRect(rect().translated(pos()));
    }
    Annotation* clone() override { return new TestMark(pos() + QPointF(20, 20)); }
    QString description() override { return QStringLiteral("TestMark"); }
    void saveToXml(QDomDocument&, QDomElement&) override {}
    void loadFromXml(const QDomElement&, const QPointF&) override {}

    int previews = 0;
};

// A drawing tool that makes a TestMark at the press and finishes it at the release; records
// what reached it.
class TestDrawingTool : public DrawingTool
{
public:
    QCursor cursor() override { return Qt::CrossCursor; }
    void updateSettings() override {}
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override
    {
        ++presses;
        pressPage = page;
        delete m_annotation;
        m_annotation = new TestMark(event->scenePos());
    }
    void mouseMove(QGraphicsSceneMouseEvent*, Page*) override { ++moves; }
    void mouseRelease(QGraphicsSceneMouseEvent*, Page* page) override
    {
        ++releases;
        releasePage = page;
    }

    int presses = 0;
    int moves = 0;
    int releases = 0;
    Page* pressPage = nullptr;
    Page* releasePage = reinterpret_cast<Page*>(1);
};

// A tool that is no drawing tool and paints an overlay, like the snapshot tool's frame.
class TestOverlayTool : public Tool
{
public:
    QCursor cursor() override { return Qt::ArrowCursor; }
    void updateSettings() override {}
    void mousePress(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseMove(QGraphicsSceneMouseEvent*, Page*) override {}
    void mouseRelease(QGraphicsSceneMouseEvent*, Page*) override {}
    void paintOverlay(QPainter* painter) override
    {
        ++overlays;
        painter->fillRect(QRectF(0, 0, 4, 4), Qt::red);
    }

    int overlays = 0;
};

#endif
