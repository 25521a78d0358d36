#ifndef QUIBBET_BRACKETANN_H
#define QUIBBET_BRACKETANN_H

#include "annotations/annotation.h"

#include <QGraphicsLineItem>

namespace Znl {
class Attributes;
}

// The kinds of bracket; the names are those of the "style" attribute.
enum BracketKind {
    CurlyBracket = 0,      // "curly"
    SquareBracket = 1      // "rectangular"
};

// A curly or square bracket drawn along its line, the spine (element "bracket"). For a bracket
// dragged from left to right the legs and curls point down the screen; dragging the other way
// turns it over. Outlined with the item's pen, never filled.
class BracketAnn : public QGraphicsLineItem, public Annotation
{
public:
    enum { Type = BracketAnnItemType };

    explicit BracketAnn(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    // Stores the kind without a range check; a kind other than 0 and 1 draws nothing.
    void setStyle(int style);
    int style() const { return m_style; }
    // Half of the bounding margin (always 8): legs and curls reach this far from the spine.
    double size() const { return m_size; }

    // The line p1 -> p2 becomes (0, 0) -> p2 - p1 and the item moves to p1.
    void placeAtStart();

    // The box of the line grown by 2 x size on every side, and further by the pen width.
    QRectF boundingRect() const override;
    // The bracket's outline at least a few units wide, so that a hairline is hit too.
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Draws the bracket with the painter's current pen.
    void drawBracket(QPainter* painter);
    // The same outline as a path (the arcs at the same angles).
    QPainterPath bracketPath() const;

    // "curly" for 0 and "rectangular" for any other kind; and back (-1 for any other name;
    // letter case counts).
    static QString styleName(int style);
    static int styleFromName(const QString& name);

    void drawPreview(QPainter* painter) override;
    BracketAnn* clone() override;
    QString description() override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    bool writeElement(Znl::ElementOutput& out) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass).
    void loadFromXml(const QDomElement& element, const Znl::Attributes& attributes);

private:
    int m_style = SquareBracket;
    double m_size = 8.0;
};

#endif
