#ifndef QUIBBET_LINEANN_H
#define QUIBBET_LINEANN_H

#include "annotations/annotation.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QPolygonF>

namespace Znl {
class Attributes;
}

// The end styles of a line annotation; the names are those of the "style" attribute.
enum LineEndStyle {
    PlainLine = 0,            // "s_line"
    EmptyCirclesLine = 1,     // "ec_line": empty circle at both ends
    FilledCirclesLine = 2,    // "fc_line": filled circle at both ends
    EmptyFilledCircleLine = 3,// "fec_line": empty circle at the start, filled at the end
    ArrowLine = 4,            // "s_arrow": arrow head at the end
    TwoArrowsLine = 5,        // "t_arrows": arrow heads at both ends
    EmptyCircleArrowLine = 6, // "ec_arrow": empty circle at the start, arrow head at the end
    FilledCircleArrowLine = 7 // "fc_arrow": filled circle at the start, arrow head at the end
};

// A straight line annotation with one of eight end styles (element "line"). While it is drawn
// its line is in scene coordinates with the item at (0, 0); placeAtStart then moves it to the
// item's origin. End circles have radius 2; arrow heads are 8 long and 3 wide on either side.
class LineAnn : public QGraphicsLineItem, public Annotation
{
public:
    enum { Type = LineAnnItemType };

    static constexpr double CircleRadius = 2.0;
    static constexpr double ArrowLength = 8.0;
    static constexpr double ArrowHalfWidth = 3.0;

    explicit LineAnn(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    // Stores the end style without a range check; a style outside 0 to 7 draws nothing.
    void setStyle(int style);
    int style() const { return m_style; }
    // Sets the line's pen and the brush of filled circles and arrow heads (the pen's colour,
    // opaque). Everything that gives a line its pen goes through here.
    void setPen(const QPen& pen);
    QBrush capBrush() const { return m_capBrush; }
    // The triangle of the arrow head drawn last.
    QPolygonF arrowHead() const { return m_arrowHead; }

    // The line p1 -> p2 becomes (0, 0) -> p2 - p1 and the item moves to p1.
    void placeAtStart();

    // The box of the line grown by 2 (style 0) or 8 (the other styles) on every side, and further
    // by the pen width, so that wide ends, caps and arrow heads lie inside.
    QRectF boundingRect() const override;
    // The line at least a few units wide, so that a hairline is hit too.
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Draws the line with its end style and the item's pen.
    void drawLine(QPainter* painter);
    // Draws an arrow head: at the end (tip p2, the given angle) or at the start (tip p1, the
    // angle + 3.14), outlined with a solid copy of the pen and filled with the cap brush.
    void drawArrowHead(QPainter* painter, double angle, bool atEnd);
    // The arrow head with its tip at the point, pointing in the direction of the angle (radians).
    static QPolygonF arrowHeadPolygon(const QPointF& tip, double angle);

    // The names of the end styles in a ZNL document ("" for a value outside 0 to 7) and back
    // (-1 for a name that is none of the eight; letter case counts).
    static QString styleName(int style);
    static int styleFromName(const QString& name);

    void drawPreview(QPainter* painter) override;
    LineAnn* clone() override;
    QString description() override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    bool writeElement(Znl::ElementOutput& out) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass).
    void loadFromXml(const QDomElement& element, const Znl::Attributes& attributes);

private:
    void drawCircle(QPainter* painter, const QPointF& centre);

    int m_style = PlainLine;
    QBrush m_capBrush;
    QPolygonF m_arrowHead;
};

#endif
