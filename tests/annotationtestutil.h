#ifndef QUIBBET_ANNOTATIONTESTUTIL_H
#define QUIBBET_ANNOTATIONTESTUTIL_H

// Helpers shared by the annotation tests: ZNL element round trips through real XML text, and
// rendering items to images to see what they paint.

#include "annotations/annotation.h"

#include <QDomDocument>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

struct ParsedElement
{
    QDomDocument document;
    QDomElement element;
    QString xml; // the whole document as it was written
};

// Writes the annotation's element into a fresh document, turns the document into text the way
// a file is written, parses that text again and returns the first element below the root.
inline ParsedElement saveAndParse(Annotation& annotation)
{
    QDomDocument document(QStringLiteral("Folion_2008"));
    QDomElement root = document.createElement(QStringLiteral("Folion-xml"));
    document.appendChild(root);
    annotation.saveToXml(document, root);
    ParsedElement parsed;
    parsed.xml = document.toString(2);
    QString error;
    int line = 0;
    int column = 0;
    if (!parsed.document.setContent(parsed.xml, &error, &line, &column))
        qWarning("written element does not parse: %s at %d:%d", qPrintable(error), line, column);
    parsed.element = parsed.document.documentElement().firstChildElement();
    return parsed;
}

// Saves the annotation, parses the text and loads it into a new item of the given class.
template<typename Item>
std::unique_ptr<Item> reloaded(Annotation& annotation)
{
    const ParsedElement parsed = saveAndParse(annotation);
    auto item = std::make_unique<Item>();
    item->loadFromXml(parsed.element, QPointF());
    return item;
}

// An element from hand-written XML (for defaults and damaged input).
struct HandElement
{
    QDomDocument document;
    QDomElement element;
};

inline HandElement parseElement(const QString& xml)
{
    HandElement hand;
    if (!hand.document.setContent(xml))
        qWarning("test XML does not parse: %s", qPrintable(xml));
    hand.element = hand.document.documentElement();
    return hand;
}

template<typename Item>
std::unique_ptr<Item> loadedFrom(const QString& xml)
{
    const HandElement hand = parseElement(xml);
    auto item = std::make_unique<Item>();
    item->loadFromXml(hand.element, QPointF());
    return item;
}

// Renders the scene area into a white image of the same size (one pixel per unit).
inline QImage renderScene(QGraphicsScene& scene, const QRectF& area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
    return image;
}

// Renders one item on its own, in a scene of its own, and takes it out again.
inline QImage renderItem(QGraphicsItem* item, const QRectF& area)
{
    QGraphicsScene scene;
    scene.setSceneRect(area);
    scene.addItem(item);
    const QImage image = renderScene(scene, area);
    scene.removeItem(item);
    return image;
}

// The smallest rectangle holding every pixel that is not white (null when there is none).
inline QRect paintedPixels(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline bool isPainted(const QImage& image, int x, int y)
{
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// True when some pixel within the given distance of (x, y) is painted.
inline bool paintedNear(const QImage& image, int x, int y, int distance = 1)
{
    for (int dy = -distance; dy <= distance; ++dy) {
        for (int dx = -distance; dx <= distance; ++dx) {
            if (image.valid(x + dx, y + dy) && isPainted(image, x + dx, y + dy))
                return true;
        }
    }
    return false;
}

#endif
