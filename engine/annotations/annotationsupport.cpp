/*
 * Holds stateless helpers for annotation items: the hit area and selection frame of drawn ones,
 * the plain text and wrap mode of text ones, a settings lookup, the item flags and the choice of a
 * size. Each works from its arguments, apart from settingsFlag, which reads the application's
 * settings.
 */
#include "annotations/annotationsupport.h"

#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSettings>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

namespace AnnotationSupport {

QPainterPath hitShape(const QPainterPath& path, const QPen& pen, double minimumHalfWidth)
{
    // An empty path has nothing to stroke and stays empty, so it is never hit.
    if (path.isEmpty())
        return path;
    QPainterPathStroker stroker;
    // With the default half width of 2, a pen of width 0 gives a band of 4, while a pen of width
    // 10 keeps its 10.
    stroker.setWidth(std::max(pen.widthF(), 2.0 * minimumHalfWidth));
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

void drawSelectionMark(QPainter* painter, const QRectF& rect, const QColor& color)
{
    painter->save();
    // Width 0 makes the pen cosmetic: the frame stays one pixel wide at any zoom.
    painter->setPen(QPen(color, 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
}

bool settingsFlag(const QString& key)
{
    return QSettings().value(key, false).toBool();
}

void makeMovableAndSelectable(QGraphicsItem* item)
{
    // setFlags replaces the whole set, so any other flag turned on earlier is cleared.
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
}

QString plainText(const QTextDocument* document)
{
    QString text = document->toRawText();
    // Characters are replaced one for one, so the length and all positions stay those of the raw
    // text.
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xFDD0: // beginning of a frame
        case 0xFDD1: // end of a frame
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

QTextOption::WrapMode wrapModeFor(QStringView text)
{
    if (text.size() > LongestWrappedRun) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype previous = 0;
        for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
            // A text of 1500 letters without a space has its first boundary at 1500, and 1500 - 0
            // exceeds 1000; a run of exactly 1000 still wraps at words.
            if (at - previous > LongestWrappedRun)
                return QTextOption::WrapAnywhere;
            previous = at;
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

int nearestSizeIndex(const QList<int>& sizes, int size)
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const int distance = std::abs(sizes.at(i) - size);
        // The strict comparison keeps the first of equals: for 11 among 8, 10, 12 the distances
        // are 3, 1, 1 and the result is index 1.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace AnnotationSupport
