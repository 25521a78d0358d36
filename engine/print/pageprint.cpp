// Printing a page: the page is cut into horizontal slices of one printed page each and every
// slice is rendered 1:1 below an optional header band.
#include "pages/page.h"

#include "pages/documentitem.h"
#include "core/logger.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDate>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTime>

#include <cmath>

namespace {

// Shows the wait cursor for as long as it lives, so every way out of a print restores it.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

struct PrintOptions
{
    bool header = true;
    bool fileName = true;
    bool date = true;
    bool pageNumbers = true;
    bool lineNumbers = true;
    bool annotations = true;

    static PrintOptions read()
    {
        QSettings settings;
        PrintOptions options;
        options.header = settings.value(QStringLiteral("Printing/PrintHeader"), true).toBool();
        options.fileName = settings.value(QStringLiteral("Printing/PrintFileName"), true).toBool();
        options.date = settings.value(QStringLiteral("Printing/PrintDate"), true).toBool();
        options.pageNumbers = settings.value(QStringLiteral("Printing/PrintPageNumbers"), true).toBool();
        options.lineNumbers = settings.value(QStringLiteral("Printing/PrintLineNumbers"), true).toBool();
        options.annotations = settings.value(QStringLiteral("Printing/PrintAnnotations"), true).toBool();
        return options;
    }
};

} // namespace

bool Page::print(QPrinter* printer)
{
    (traceLog << "Print page").endLine();
    if (!printer)
        return false;
    WaitCursor waitCursor;

    const PrintOptions options = PrintOptions::read();

    // Geometry in the printer's device pixels.
    const QMarginsF margins = printer->pageLayout().marginsPixels(printer->resolution());
    const QRectF pageRect = printer->pageRect(QPrinter::DevicePixel);
    qreal usableHeight = pageRect.height() - margins.top() - margins.bottom();

    QPainter painter;
    if (!painter.begin(printer)) {
        (traceLog << " cannot paint on the printer").endLine();
        return false;
    }

    qreal headerHeight = 0;
    if (options.header) {
        headerHeight = painter.fontMetrics().height() + 10;
        usableHeight -= headerHeight;
    }

    // A text page is cut between whole lines; an image page anywhere. Each slice holds at least
    // one line (or pixel row), so a printer too small for one line still gets an end.
    qreal sliceHeight = 0;
    // Where the first slice starts in the scene. A text page's slices start at a line top: the
    // text item stands at the page's margin and its first line lies the text's own document
    // margin below that, so slices counted from the margin alone would end inside a line and
    // cut it between two sheets.
    qreal firstSliceTop = m_marginY;
    if (m_documentType == TextDocument) {
        QTextDocument* text = document();
        qreal lineHeight = text->documentLayout()->blockBoundingRect(text->firstBlock()).height();
        if (!(lineHeight > 0))
            lineHeight = m_document->lineHeight();
        if (!(lineHeight > 0))
            lineHeight = 1;
        const qreal lines = qMax<qreal>(1, std::floor(usableHeight / lineHeight));
        sliceHeight = lines * lineHeight;
        firstSliceTop = m_document->textItem()->mapToScene(QPointF(0, text->documentMargin())).y();
    } else {
        sliceHeight = qMax<qreal>(1, usableHeight - m_marginY);
    }

    const qreal sceneHeight = sceneRect().height();
    int pageCount = int(sceneHeight / sliceHeight);
    if (sceneHeight - pageCount * sliceHeight > 1e-6)
        ++pageCount;
    pageCount = qMax(1, pageCount);

    const QBrush headerBrush(QColor(60, 157, 255), Qt::SolidPattern);
    const QPen headerPen(QColor(245, 245, 245));
    const QString dateText = QDate::currentDate().toString(Qt::TextDate) + QStringLiteral(", ")
        + QTime::currentTime().toString(Qt::TextDate);

    const bool annotationsWereVisible = m_annotationsVisible;
    QGraphicsItem* lineNumbers = m_document->lineNumbersItem();
    const bool lineNumbersWereVisible = lineNumbers && lineNumbers->isVisible();
    hideAnnotations(!options.annotations);
    setLineNumbersVisible(options.lineNumbers);

    const qreal pageWidth = pageRect.width();
    const qreal imageOffset = m_documentType == TextDocument ? 0 : m_marginY;
    for (int k = 0; k < pageCount; ++k) {
        if (options.header) {
            painter.save();
            painter.fillRect(QRectF(0, 0, pageWidth, headerHeight), headerBrush);
            painter.setPen(headerPen);
            const QRectF sides(5, 0, pageWidth - 10, headerHeight);
            if (options.date)
                painter.drawText(sides, Qt::AlignLeft | Qt::AlignVCenter, dateText);
            if (options.fileName)
                painter.drawText(QRectF(0, 0, pageWidth, headerHeight), Qt::AlignCenter, shortFileName());
            if (options.pageNumbers)
                painter.drawText(sides, Qt::AlignRight | Qt::AlignVCenter,
                                 tr("Page %1/%2").arg(k + 1).arg(pageCount));
            painter.restore();
        }
        // The scene's own rendering, so the page's foreground painting takes part.
        const QRectF source(0, firstSliceTop + k * sliceHeight, pageWidth, sliceHeight);
        const QRectF target(0, headerHeight + imageOffset, pageWidth, sliceHeight);
        QGraphicsScene::render(&painter, target, source, Qt::IgnoreAspectRatio);
        if (k + 1 < pageCount)
            printer->newPage();
    }

    hideAnnotations(!annotationsWereVisible);
    if (lineNumbers)
        lineNumbers->setVisible(lineNumbersWereVisible);
    painter.end();
    return true;
}
