#ifndef QUIBBET_STATISTICSCHART_H
#define QUIBBET_STATISTICSCHART_H

#include <QAbstractItemView>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QVector>

class QPainter;
class QRubberBand;

// A pie of the line kinds of the selected documents. It shares the statistics table's model
// (column 1 total, 2 code, 3 comment and 4 empty lines per row) and selection model, sums the
// selected rows and draws the comment, code and empty-line sectors with their percentages and
// a legend. It never edits and never selects: the table does that.
class StatisticsChart : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit StatisticsChart(QWidget* parent = nullptr);

    // One sector of the pie as it is painted: angles in degrees, counter-clockwise from
    // three o'clock.
    struct Sector
    {
        int sum = 0;
        double start = 0;
        double span = 0;
        QString label;    // the percentage, "20 %"
        QString legend;   // "comments", "code", "empty lines"
    };
    // What the pie shows for the current selection: no sectors when nothing selected has lines.
    struct Figures
    {
        int total = 0;
        QVector<Sector> sectors; // comments, code, empty lines
    };
    Figures figures() const;

    // Draws the pie and its legend with the painter's origin at the pie's top-left corner.
    // Nothing is drawn when the selected rows hold no lines.
    void paintPie(QPainter* painter) const;

    // Room for the pie and for its legend and total, in the chart's font and language, with
    // the total of every listed document (no selection can show more): the chart is never
    // laid out narrower, so no text is cut off at its right.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    int validRows() const { return m_validRows; }
    int margin() const { return m_margin; }
    int pieSize() const { return m_pieSize; }

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex& index) const override;
    void setModel(QAbstractItemModel* model) override;

public slots:
    void redrawChart();

protected slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void recountValidRows();

private:
    int m_validRows = 0;
    int m_listedTotal = 0;
    int m_margin = 8;
    int m_pieSize = 284;
    QRubberBand* m_rubberBand = nullptr;
    QPoint m_origin;
};

#endif
