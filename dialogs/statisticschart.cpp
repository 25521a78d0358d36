/*
 * Paints a pie of line counts from a model and selection model that it shares with a table, using
 * none of the item geometry a view normally has. Model signals lead to recountValidRows, which
 * keeps the row count and the listed total; these decide whether anything is painted and how wide
 * the view must be. Selection changes merely ask for a repaint. While painting, figures sums the
 * selected rows afresh and paintPie draws the result, so no sums are cached. paintPie takes
 * origin, outline pen and font from its painter, so it serves other devices too.
 */
#include "statisticschart.h"

#include <QConicalGradient>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

#include <cmath>

namespace {

struct SectorStyle
{
    // Positions are fractions of a full turn of the circle, not of the sector, so a small sector
    // shows just the part of the gradient it covers.
    QGradientStops stops;
    QColor label;
    QColor legendSquare;
    const char* legend;
};

// Comments, code and empty lines, in the order the pie draws them.
const SectorStyle& sectorStyle(int i)
{
    // The words are only marked for translation here; tr() looks them up at each use, so a
    // language change needs no rebuild of this table. The index is not checked and must be 0 to 2.
    static const SectorStyle styles[3] = {
        { { { 0.0, QColor(255, 140, 140) }, { 0.2, QColor(Qt::red) } },
          QColor(255, 220, 220), QColor(255, 68, 94), QT_TRANSLATE_NOOP("StatisticsChart", "comments") },
        { { { 0.0, QColor(140, 255, 140) }, { 0.8, QColor(44, 171, 53) } },
          QColor(230, 255, 230), QColor(44, 171, 53), QT_TRANSLATE_NOOP("StatisticsChart", "code") },
        { { { 0.6, QColor(170, 170, 255) }, { 1.0, QColor(Qt::blue) } },
          QColor(230, 230, 255), QColor(77, 63, 255), QT_TRANSLATE_NOOP("StatisticsChart", "empty lines") },
    };
    return styles[i];
}

// Where the legend's texts start (their baselines), relative to the pie's top-left corner:
// sector i's word, and the total above the three.
QPoint legendTextAt(int pieSize, int i)
{
    return QPoint(pieSize + 30, pieSize - 30 + 15 * i);
}

QPoint totalTextAt(int pieSize)
{
    return QPoint(pieSize + 10, pieSize - 55);
}

} // namespace

StatisticsChart::StatisticsChart(QWidget* parent)
    : QAbstractItemView(parent)
{
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    // The selection is the table's: a click or a drag on the pie must not clear it (the view
    // has no items to select, so every click would land on "nothing").
    setSelectionMode(QAbstractItemView::NoSelection);
}

void StatisticsChart::setModel(QAbstractItemModel* model)
{
    if (this->model())
        disconnect(this->model(), nullptr, this, SLOT(recountValidRows()));
    QAbstractItemView::setModel(model);
    // Rows that go away take their lines with them: without a recount an emptied table
    // would still draw the circle of documents that are gone.
    if (model) {
        connect(model, &QAbstractItemModel::rowsRemoved, this, &StatisticsChart::recountValidRows);
        connect(model, &QAbstractItemModel::modelReset, this, &StatisticsChart::recountValidRows);
    }
    // Also runs for a null model, which sets the count and the total back to zero.
    recountValidRows();
}

void StatisticsChart::redrawChart()
{
    viewport()->update();
}

void StatisticsChart::recountValidRows()
{
    // Rows without a positive total, such as blank ones, are not counted, and with none left
    // paintEvent draws not even the circle. The layout is asked again only when the total differs,
    // because dataChanged leads here often while a table is being filled.
    m_validRows = 0;
    int listedTotal = 0;
    if (QAbstractItemModel* m = model()) {
        for (int row = 0; row < m->rowCount(rootIndex()); ++row) {
            const int total = m->data(m->index(row, 1, rootIndex())).toInt();
            if (total > 0) {
                ++m_validRows;
                listedTotal += total;
            }
        }
    }
    // Another total may need another width.
    if (listedTotal != m_listedTotal) {
        m_listedTotal = listedTotal;
        updateGeometry();
    }
    viewport()->update();
}

QSize StatisticsChart::minimumSizeHint() const
{
    const QFontMetrics metrics(viewport()->font());
    const int S = m_pieSize;
    // One pixel more than the pie, as the outline of an ellipse in a rectangle S wide also covers
    // pixel S.
    QRect drawn(0, 0, S + 1, S + 1);
    auto addText = [&](const QPoint& baseline, const QString& text) {
        // The ink may reach past the advance (overhanging glyphs) or fall short of it.
        const QRect ink = metrics.boundingRect(text).translated(baseline);
        drawn |= ink;
        drawn |= QRect(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                       metrics.height());
    };
    for (int i = 0; i < 3; ++i)
        addText(legendTextAt(S, i), tr(sectorStyle(i).legend));
    addText(totalTextAt(S), tr("Total # of lines: %1").arg(m_listedTotal));
    const int frame = 2 * frameWidth();
    // drawn starts at 0, so right() + 1 is its width: if right() is 399, the hint is 8 + 400 + 8
    // plus the frame.
    return QSize(m_margin + drawn.right() + 1 + m_margin + frame, m_margin + drawn.bottom() + 1 + m_margin + frame);
}

QSize StatisticsChart::sizeHint() const
{
    return QAbstractItemView::sizeHint().expandedTo(minimumSizeHint());
}

void StatisticsChart::changeEvent(QEvent* event)
{
    // The legend's words are translated at every paint, in the chart's font.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        updateGeometry();
    QAbstractItemView::changeEvent(event);
}

void StatisticsChart::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    recountValidRows();
}

void StatisticsChart::rowsInserted(const QModelIndex&, int, int)
{
    // The new rows count once their data arrives.
}

void StatisticsChart::rowsAboutToBeRemoved(const QModelIndex&, int, int)
{
    // The count follows once the rows are gone (recountValidRows).
}

void StatisticsChart::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    // Rows chosen in the table by keyboard change the sums as much as clicked ones.
    viewport()->update();
}

bool StatisticsChart::edit(const QModelIndex&, EditTrigger, QEvent*)
{
    return false;
}

QModelIndex StatisticsChart::indexAt(const QPoint&) const
{
    return QModelIndex();
}

bool StatisticsChart::isIndexHidden(const QModelIndex&) const
{
    return false;
}

int StatisticsChart::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int StatisticsChart::verticalOffset() const
{
    return verticalScrollBar()->value();
}

QRect StatisticsChart::visualRect(const QModelIndex&) const
{
    return QRect();
}

// The selection has no area of its own here; selectionChanged therefore repaints the whole
// viewport instead of relying on this region.
QRegion StatisticsChart::visualRegionForSelection(const QItemSelection&) const
{
    return QRegion();
}

void StatisticsChart::scrollTo(const QModelIndex&, ScrollHint)
{
    update();
}

void StatisticsChart::setSelection(const QRect&, QItemSelectionModel::SelectionFlags)
{
    update();
}

void StatisticsChart::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

// Does nothing, so the scroll bar ranges set in the constructor, 0 to 0, stay in force.
void StatisticsChart::updateGeometries()
{
}

// Left and up go back one row, right and down go forward one. At either end, for other actions and
// without a valid current index, the index comes back unchanged.
QModelIndex StatisticsChart::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QModelIndex current = currentIndex();
    if (QAbstractItemModel* m = model(); m && current.isValid()) {
        switch (cursorAction) {
        case MoveLeft:
        case MoveUp:
            if (current.row() > 0)
                current = m->index(current.row() - 1, current.column(), rootIndex());
            break;
        case MoveRight:
        case MoveDown:
            if (current.row() < m->rowCount(current.parent()) - 1)
                current = m->index(current.row() + 1, current.column(), rootIndex());
            break;
        default:
            break;
        }
    }
    viewport()->update();
    return current;
}

void StatisticsChart::resizeEvent(QResizeEvent*)
{
    updateGeometries();
}

void StatisticsChart::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    m_origin = event->position().toPoint();
    // Made on the first press, then reused; the view owns it as its child. It chooses no rows,
    // since setSelection ignores the rectangle.
    if (!m_rubberBand)
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_rubberBand->setGeometry(QRect(m_origin, QSize()));
    m_rubberBand->show();
}

void StatisticsChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_rubberBand)
        m_rubberBand->setGeometry(QRect(m_origin, event->position().toPoint()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void StatisticsChart::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (m_rubberBand)
        m_rubberBand->hide();
    viewport()->update();
}

// Recomputes everything from the model and the selection on each call. Without a model, a
// selection model, rows or selected lines the result holds no sectors, which paintPie takes as
// nothing to draw.
StatisticsChart::Figures StatisticsChart::figures() const
{
    Figures result;
    QAbstractItemModel* m = model();
    QItemSelectionModel* selection = selectionModel();
    if (!m || !selection || m->rowCount(rootIndex()) <= 0)
        return result;

    int sums[4] = { 0, 0, 0, 0 }; // total, code, comments, empty
    for (int row = 0; row < m->rowCount(rootIndex()); ++row) {
        // One selected cell is enough for a row to count, whatever columns the selection covers.
        if (!selection->rowIntersectsSelection(row, rootIndex()))
            continue;
        for (int column = 1; column <= 4; ++column) {
            const int value = m->data(m->index(row, column, rootIndex())).toInt();
            if (value > 0)
                sums[column - 1] += value;
        }
    }
    result.total = sums[0];
    if (result.total <= 0)
        return result;

    // Reorders from column order (code, comments, empty) to drawing order, which must match
    // sectorStyle.
    const int sectorSums[3] = { sums[2], sums[1], sums[3] };
    double start = 0;
    for (int i = 0; i < 3; ++i) {
        Sector sector;
        sector.sum = sectorSums[i];
        sector.start = start;
        // Shares are of the total column, so the sectors close the circle only if the three kinds
        // add up to it. With 200 lines, of which 50 are comments, 120 code and 30 empty, the spans
        // are 90, 216 and 54 degrees, starting at 0, 90 and 306 and labelled 25, 60 and 15
        // percent.
        sector.span = 360.0 * sector.sum / result.total;
        sector.label = tr("%1 %").arg(100.0 * sector.span / 360.0, 0, 'g', 3);
        sector.legend = tr(sectorStyle(i).legend);
        start += sector.span;
        result.sectors.append(sector);
    }
    return result;
}

void StatisticsChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), palette().base());
    painter.setPen(palette().color(QPalette::WindowText));

    if (m_validRows <= 0)
        return;

    const int S = m_pieSize;
    painter.save();
    painter.translate(m_margin - horizontalScrollBar()->value(), m_margin - verticalScrollBar()->value());
    painter.setBrush(Qt::NoBrush);
    // The bare circle stays visible when listed documents have lines but none of those is
    // selected.
    painter.drawEllipse(QRect(0, 0, S, S));

    paintPie(&painter);
    painter.restore();
}

void StatisticsChart::paintPie(QPainter* painter) const
{
    const int S = m_pieSize;
    const int c = S / 2;
    const Figures figs = figures();
    for (int i = 0; i < figs.sectors.size(); ++i) {
        const Sector& sector = figs.sectors.at(i);
        const SectorStyle& style = sectorStyle(i);

        QConicalGradient gradient(c, c, 0);
        gradient.setStops(style.stops);
        painter->setBrush(gradient);
        // The outline is the pen that is set: the text colour for the first sector, the
        // legend's black for the others.
        painter->drawPie(QRect(0, 0, S, S), int(16 * sector.start), int(16 * sector.span));

        // Negated because the sector angles run counter-clockwise while y grows downwards. A
        // sector from 0 to 90 degrees has its middle at 45, so its label starts at (192, 91),
        // above and right of the centre (142, 142) and half a radius out.
        const double theta = -(sector.start + sector.span / 2) * 3.1415927 / 180;
        painter->setPen(style.label);
        painter->drawText(QPoint(int(c + 0.25 * S * std::cos(theta)), int(c + 0.25 * S * std::sin(theta))),
                          sector.label);

        painter->fillRect(QRect(S + 10, S - 40 + 15 * i, 10, 10), style.legendSquare);
        painter->setPen(Qt::black);
        painter->drawText(legendTextAt(S, i), sector.legend);
    }

    if (!figs.sectors.isEmpty()) {
        painter->setPen(Qt::darkGray);
        painter->drawText(totalTextAt(S), tr("Total # of lines: %1").arg(figs.total));
    }
}
