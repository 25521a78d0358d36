#ifndef QUIBBET_ANNOTATIONSUPPORT_H
#define QUIBBET_ANNOTATIONSUPPORT_H

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <QTextOption>

class QGraphicsItem;
class QPainter;
class QTextDocument;

// Small pieces that several annotation classes share.
namespace AnnotationSupport {

// Where a clone lies relative to the item it copies.
inline QPointF cloneOffset() { return QPointF(20.0, 20.0); }

// Half the width of the band around a thin line in which a click still hits it, in item units.
// A hairline pen (width 0) is one pixel wide on screen; without this band it could hardly be
// selected or erased.
constexpr double MinimumHitHalfWidth = 2.0;

// The area in which the drawn path is hit: the path stroked with the pen's width, but never
// thinner than twice the given half width; rounded ends and joins.
QPainterPath hitShape(const QPainterPath& path, const QPen& pen,
                      double minimumHalfWidth = MinimumHitHalfWidth);

// The dashed one-pixel frame that marks a selected item when its tool's settings ask for it.
void drawSelectionMark(QPainter* painter, const QRectF& rect, const QColor& color);

// A boolean settings key read on the spot (default false).
bool settingsFlag(const QString& key);

// Sets exactly the flags that every drawn, cloned or loaded annotation has.
void makeMovableAndSelectable(QGraphicsItem* item);

// The plain text of a text item's document with every line and paragraph break as a line feed,
// like QTextDocument::toPlainText, but with no-break spaces kept as they are.
QString plainText(const QTextDocument* document);

// The longest run of characters without a line-break opportunity that a text of a fixed width
// wraps at word boundaries. The toolkit breaks a word wider than the line anywhere, but finds
// each of its lines by measuring the rest of the word again: a description of a few hundred
// thousand letters without a space would take a minute to lay out.
constexpr qsizetype LongestWrappedRun = 1000;

// How a text of a fixed width wraps: at word boundaries (or anywhere in a word wider than the
// line), or anywhere when it holds a run longer than LongestWrappedRun, which the toolkit lays
// out in time proportional to the text only that way. Every stage of a text item, and the
// fields that edit its text, wrap the text the same way.
QTextOption::WrapMode wrapModeFor(QStringView text);

// The index of the size nearest to the given size among the sizes offered (the first of
// equally near ones, so the smaller of two in an ascending list), or -1 when none are offered.
int nearestSizeIndex(const QList<int>& sizes, int size);

} // namespace AnnotationSupport

#endif
