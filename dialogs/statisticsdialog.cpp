/*
 * Lists the line counts of the open pages in a table beside a pie, and prints them or exports them
 * as PDF. One item model and one selection model serve both views, so choosing rows in the table
 * changes the pie without code here passing sums along. Showing the window refills the model from
 * the main window's tabs, selects the first row and widens the window if needed. Printing and
 * export both go through paintScaled, which sets up scale and font, to paintReport, which draws
 * the table and lets the chart draw its pie.
 */
#include "statisticsdialog.h"

#include "pages/page.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "core/prompt.h"
#include "core/savefile.h"
#include "core/savename.h"
#include "statisticschart.h"
#include "tavrin.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStyle>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// A parent that is not the main window leaves m_mainWindow null; fillModel then returns without
// touching the model.
StatisticsDialog::StatisticsDialog(QWidget* parent)
    : QDialog(parent)
    , m_mainWindow(qobject_cast<Tavrin*>(parent))
{
    m_printButton = new QPushButton(tr("Print"), this);
    m_exportButton = new QPushButton(tr("Export to PDF"), this);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_printButton, &QPushButton::clicked, this, &StatisticsDialog::printStat);
    connect(m_exportButton, &QPushButton::clicked, this, &StatisticsDialog::exportStat);

    // The order matters: the views need the model, createWidgets lays out the buttons made above,
    // and the connection below needs both views.
    createModel();
    createWidgets();
    connect(m_table, &QTableView::clicked, m_chart, &StatisticsChart::redrawChart);

    setWindowTitle(tr("Folion - Source Code Statistics"));
    resize(640, 400);
}

void StatisticsDialog::createModel()
{
    // The eight blank rows stay until fillModel replaces them; the chart counts none of them, as
    // they have no total.
    m_model = new QStandardItemModel(8, 5, this);
    m_model->setHorizontalHeaderLabels({ tr("File"), tr("Tot Lines"), tr("Cod Lines"), tr("Com Lines"), tr("Emp Lines") });
}

void StatisticsDialog::createWidgets()
{
    m_splitter = new QSplitter(Qt::Horizontal);
    m_table = new QTableView;
    m_chart = new StatisticsChart;
    m_splitter->addWidget(m_table);
    m_splitter->addWidget(m_chart);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 2);

    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSortingEnabled(true);
    m_table->setCornerButtonEnabled(false);

    m_table->setModel(m_model);
    m_chart->setModel(m_model);
    // One selection model for both views; the table's own default one is replaced.
    m_selectionModel = new QItemSelectionModel(m_model, this);
    // Each setModel call has given its view a selection model of its own. setSelectionModel does
    // not delete the one it replaces, so both are fetched first and deleted once no view uses
    // them.
    QItemSelectionModel* tableDefault = m_table->selectionModel();
    QItemSelectionModel* chartDefault = m_chart->selectionModel();
    m_table->setSelectionModel(m_selectionModel);
    m_chart->setSelectionModel(m_selectionModel);
    delete tableDefault;
    delete chartDefault;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_exportButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_splitter);
    layout->addLayout(buttons);
    setLayout(layout);

    // Hidden in the table only: the chart sums these columns and paintReport prints them.
    m_table->hideColumn(2);
    m_table->hideColumn(3);
    m_table->hideColumn(4);
}

void StatisticsDialog::fillModel()
{
    if (!m_mainWindow || !m_mainWindow->pageStack())
        return;
    PageStack* stack = m_mainWindow->pageStack();
    // The rowsRemoved signal makes the chart recount, so a stack without pages leaves an empty
    // chart.
    m_model->removeRows(0, m_model->rowCount());
    // Rows go in by tab order; a table sorted earlier shows them in that order until the user
    // sorts again.
    int row = 0;
    for (int i = 0; i < stack->count(); ++i) {
        auto* view = qobject_cast<PageView*>(stack->widget(i));
        Page* page = view ? qobject_cast<Page*>(view->scene()) : nullptr;
        // Tabs without a page get no row, and row advances apart from i: with pages on tabs 0 and
        // 2 only, rows 0 and 1 are filled.
        if (!page)
            continue;
        int total = 0, code = 0, comments = 0, empty = 0;
        page->lineStatistics(total, code, comments, empty);
        m_model->insertRow(row);
        m_model->setData(m_model->index(row, 0), page->fileName());
        // Stored as numbers, not text, so sorting puts 9 before 10. Setting them also sends
        // dataChanged, from which the chart recounts; it ignores the bare insertion.
        m_model->setData(m_model->index(row, 1), total);
        m_model->setData(m_model->index(row, 2), code);
        m_model->setData(m_model->index(row, 3), comments);
        m_model->setData(m_model->index(row, 4), empty);
        ++row;
    }
}

void StatisticsDialog::showEvent(QShowEvent* event)
{
    fillModel();
    m_table->selectRow(0);
    // Comes after fillModel, as the chart's size hint depends on the listed total and the table's
    // height on the number of rows.
    growToShowAll();
    QDialog::showEvent(event);
}

void StatisticsDialog::growToShowAll()
{
    // The chart never gets less than its drawing needs (its minimum size); the window opens
    // wide enough to show the table's columns whole beside it as well. It only grows: a
    // window that is wide enough keeps its size.
    int table = 2 * m_table->frameWidth() + m_table->verticalHeader()->sizeHint().width()
                + m_table->horizontalHeader()->length();
    if (m_table->verticalHeader()->length() > m_table->viewport()->height())
        table += m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    const QMargins margins = layout()->contentsMargins();
    const int wanted = margins.left() + table + m_splitter->handleWidth() + m_chart->sizeHint().width() + margins.right();
    if (width() < wanted)
        resize(wanted, height());
}

void StatisticsDialog::paintReport(QPainter* painter, const QRect& rect) const
{
    // save and restore keep the changes to clip, origin, pen and render hint from the caller. The
    // report is one page: whatever reaches beyond rect is clipped.
    painter->save();
    painter->setClipRect(rect);
    painter->translate(rect.topLeft());
    const QFontMetrics metrics(painter->font());
    const int lineHeight = metrics.height() + 4;
    int y = metrics.ascent();

    painter->setPen(Qt::black);
    painter->drawText(QPoint(0, y), windowTitle());
    y += 2 * lineHeight;

    // The table of every listed document, in the order the table shows them.
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("0000000000"));
    // At a width of 700 and a number width of 70 the file column gets 420, and the numbers end at
    // 490, 560, 630 and 700. The qMax keeps the file column from vanishing in a narrow rectangle.
    const int fileWidth = qMax(rect.width() - 4 * numberWidth, numberWidth);
    auto drawRow = [&](const QStringList& cells) {
        // y is the baseline of the current row, so cells start one ascent higher. File names are
        // shortened in the middle, which keeps their start and end readable.
        painter->drawText(QRect(0, y - metrics.ascent(), fileWidth - 8, lineHeight),
                          Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(cells.value(0), Qt::ElideMiddle, fileWidth - 8));
        for (int column = 1; column < cells.size(); ++column)
            painter->drawText(QRect(fileWidth + (column - 1) * numberWidth, y - metrics.ascent(), numberWidth, lineHeight),
                              Qt::AlignRight | Qt::AlignTop, cells.at(column));
        y += lineHeight;
    };
    QStringList header;
    for (int column = 0; column < m_model->columnCount(); ++column)
        header << m_model->headerData(column, Qt::Horizontal).toString();
    drawRow(header);
    painter->drawLine(0, y - metrics.ascent() - 2, rect.width(), y - metrics.ascent() - 2);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_model->columnCount(); ++column)
            cells << m_model->data(m_model->index(row, column)).toString();
        drawRow(cells);
    }

    // The pie of the selected documents below the table.
    y += lineHeight;
    painter->translate(0, y);
    painter->setRenderHint(QPainter::Antialiasing);
    m_chart->paintPie(painter);
    painter->restore();
}

namespace {
// The report is laid out in screen-sized units and scaled to the page.
void paintScaled(const StatisticsDialog* dialog, QPainter* painter, const QRect& page)
{
    const int logicalWidth = 700;
    // A page 2100 wide and 2800 high gives a scale of 3 and a layout of 700 by 933, with the 12
    // pixel font covering 36 device pixels. The translation comes first so that it is not scaled.
    const double scale = double(page.width()) / logicalWidth;
    painter->save();
    painter->translate(page.topLeft());
    painter->scale(scale, scale);
    // A font sized in pixels keeps its size against the layout, whatever the device's resolution.
    QFont font = dialog->font();
    font.setPixelSize(12);
    painter->setFont(font);
    dialog->paintReport(painter, QRect(0, 0, logicalWidth, int(page.height() / scale)));
    painter->restore();
}
} // namespace

void StatisticsDialog::printStat()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        Prompt::warning(this, tr("Print"), tr("The statistics could not be printed."));
        return;
    }
    // The painter's origin is the printable area's top-left corner.
    paintScaled(this, &painter, QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
    painter.end();
}

void StatisticsDialog::exportStat()
{
    const QString chosen = Prompt::getSaveFileName(this, tr("Export to PDF"),
                                                   m_mainWindow ? m_mainWindow->lastDirectory() : QString(),
                                                   tr("PDF Files (*.pdf)"));
    // A name without a suffix gets ".pdf"; replacing a file of that name is asked first.
    const QString fileName = SaveName::withSuffix(this, tr("Export to PDF"), chosen, QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;
    // The file is written aside and replaces the old one only when it is complete.
    QSaveFile file(fileName);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QPdfWriter writer(&file);
        // The page size must be set before begin() to hold for the first page.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(windowTitle());
        QPainter painter;
        ok = painter.begin(&writer);
        if (ok) {
            paintScaled(this, &painter, QRect(0, 0, writer.width(), writer.height()));
            // end() completes the PDF, and leaving the block destroys the writer, before the file
            // is committed.
            painter.end();
        }
    }
    // After a failure the commit is skipped, and a QSaveFile that goes out of scope uncommitted
    // leaves an existing file as it was.
    ok = ok && commitSaveFile(file);
    if (!ok)
        Prompt::warning(this, tr("Export to PDF"), tr("Cannot write file %1.").arg(fileName));
}
