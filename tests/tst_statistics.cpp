// The statistics window: the table of open documents, the pie of the selected ones (figures
// and painting), sorting, the rubber band and the PDF export.
#include "pages/page.h"
#include "pages/pagestack.h"
#include "statisticschart.h"
#include "statisticsdialog.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSet>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace {
// Two comment lines, six code lines and two empty lines (the last after the final line feed).
const QString TenLines = QStringLiteral("// a\n// b\nc1\nc2\nc3\nc4\nc5\nc6\n\n");

// Both coordinates are cut to whole pixels, so 99.8 reads column 99. The point has to lie inside
// the image, as pixelColor() gives an invalid colour elsewhere.
QColor pixel(const QImage& image, double x, double y)
{
    return image.pixelColor(int(x), int(y));
}
} // namespace

// Each test runs on an environment and a main window of its own. The dialogs are locals of the
// test functions, so they are gone before cleanup() deletes the window they were made with.
class StatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The environment has to come first, as the window is made through it.
        env = std::make_unique<TestEnvironment>();
        window = env->makeMainWindow();
    }
    void cleanup()
    {
        // Reverse order of init(): the window goes while its environment still exists.
        window.reset();
        env.reset();
    }

    void dialogIsBuiltAsDescribed();
    void tableListsEveryTabAndSelectsTheFirst();
    void pieOfOneDocument();
    void percentagesOfThirds();
    void selectedRowsAreSummed();
    void paintingShowsTheSectors();
    void zeroTotalsDrawOnlyTheCircle();
    void noDocumentsShowOnlyTheBackground();
    void reshowFollowsTheTabs();
    void sortingKeepsTheSelectedDocument();
    void rubberBandSelectsNothing();
    void reportHoldsTheTableAndThePie();
    void exportWritesAPdf();
    void exportFailureIsReported();

private:
    // The name is turned into a path inside the test's environment. That full path, not the bare
    // name, is what column 0 of the table shows later.
    Page* addTextPage(const QString& name, const QString& text)
    {
        // Like every page of the program it lives on after its window.
        auto* page = new Page(window.get());
        page->setTextContents(env->path(name), text, QString());
        window->addPage(page);
        return page;
    }

    // Declared before the window, so that even without cleanup() the members would be destroyed
    // window first.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
};

// Up to the show() near the end this checks the state the constructor leaves. The rows for the
// open tabs appear only when the dialog is shown.
void StatisticsTest::dialogIsBuiltAsDescribed()
{
    StatisticsDialog dialog(window.get());
    QCOMPARE(dialog.windowTitle(), QString("Folion - Source Code Statistics"));
    QCOMPARE(dialog.size(), QSize(640, 400));
    QCOMPARE(dialog.printButton()->text(), QString("Print"));
    QCOMPARE(dialog.exportButton()->text(), QString("Export to PDF"));
    QCOMPARE(dialog.okButton()->text(), QString("OK"));

    QStandardItemModel* model = dialog.model();
    // Eight rows without counts stand in the model before the first show. They are not valid rows
    // for the chart, which is why validRows() is 0 further down.
    QCOMPARE(model->rowCount(), 8);
    QCOMPARE(model->columnCount(), 5);
    const QStringList headers = { "File", "Tot Lines", "Cod Lines", "Com Lines", "Emp Lines" };
    for (int column = 0; column < 5; ++column)
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers.at(column));

    QTableView* table = dialog.table();
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(table->isSortingEnabled());
    QVERIFY(!table->isCornerButtonEnabled());
    QVERIFY(!table->isColumnHidden(0));
    QVERIFY(!table->isColumnHidden(1));
    // The code, comment and empty columns are hidden in the table only. They stay in the model,
    // where the tests read them back.
    for (int column = 2; column <= 4; ++column)
        QVERIFY(table->isColumnHidden(column));
    // One model and one selection for both views.
    QCOMPARE(dialog.chart()->model(), model);
    // These compare pointers. With a selection model of its own in each view, a row picked in the
    // table would not change the pie.
    QCOMPARE(table->selectionModel(), dialog.selectionModel());
    QCOMPARE(dialog.chart()->selectionModel(), dialog.selectionModel());
    QCOMPARE(dialog.chart()->validRows(), 0);
    QCOMPARE(dialog.chart()->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(dialog.chart()->verticalScrollBar()->maximum(), 0);

    dialog.show();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void StatisticsTest::tableListsEveryTabAndSelectsTheFirst()
{
    addTextPage("a.cpp", TenLines);
    addTextPage("b.txt", "x\ny");
    addTextPage("c.txt", QString());
    StatisticsDialog dialog(window.get());
    dialog.show();

    QStandardItemModel* model = dialog.model();
    QCOMPARE(model->rowCount(), 3);
    // The order is total, code, comments, empty. "x\ny" has two lines although no line feed ends
    // it, and a document without any text counts as one empty line.
    const QList<QList<int>> counts = { { 10, 6, 2, 2 }, { 2, 2, 0, 0 }, { 1, 0, 0, 1 } };
    const QStringList names = { "a.cpp", "b.txt", "c.txt" };
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(model->data(model->index(row, 0)).toString(), env->path(names.at(row)));
        for (int column = 1; column <= 4; ++column) {
            const QVariant value = model->data(model->index(row, column));
            // The type matters for sorting: as text, "10" would come before "9", as int it comes
            // after.
            QCOMPARE(value.typeId(), int(QMetaType::Int));
            QCOMPARE(value.toInt(), counts.at(row).at(column - 1));
        }
    }
    QVERIFY(dialog.selectionModel()->isRowSelected(0, QModelIndex()));
    // rowIntersectsSelection() is true even if a single cell is selected, so its negation is
    // stricter than saying that row 1 is not selected as a whole.
    QVERIFY(!dialog.selectionModel()->rowIntersectsSelection(1, QModelIndex()));
    QCOMPARE(dialog.chart()->validRows(), 3);
    QCOMPARE(dialog.chart()->figures().total, 10);
}

void StatisticsTest::pieOfOneDocument()
{
    addTextPage("a.cpp", TenLines);
    StatisticsDialog dialog(window.get());
    dialog.show();

    const StatisticsChart::Figures figures = dialog.chart()->figures();
    QCOMPARE(figures.total, 10);
    QCOMPARE(figures.sectors.size(), 3);
    // Degrees follow from the share of the total: 2 of 10 lines give 72, 6 of 10 give 216. Each
    // sector starts where the one before ends: 0, 0 + 72 = 72, 72 + 216 = 288, and the last closes
    // the circle at 360. The sectors run comments, code, empty, while the columns of the model
    // have code before comments.
    const QList<double> starts = { 0, 72, 288 };
    const QList<double> spans = { 72, 216, 72 };
    const QList<int> sums = { 2, 6, 2 };
    const QStringList labels = { "20 %", "60 %", "20 %" };
    const QStringList legends = { "comments", "code", "empty lines" };
    for (int i = 0; i < 3; ++i) {
        const StatisticsChart::Sector& sector = figures.sectors.at(i);
        QCOMPARE(sector.sum, sums.at(i));
        QCOMPARE(sector.start, starts.at(i));
        QCOMPARE(sector.span, spans.at(i));
        QCOMPARE(sector.label, labels.at(i));
        QCOMPARE(sector.legend, legends.at(i));
    }
}

void StatisticsTest::percentagesOfThirds()
{
    // The final line feed opens a third, empty line, so comments, code and empty lines have one
    // line each.
    addTextPage("third.cpp", "// c\nx\n");
    StatisticsDialog dialog(window.get());
    dialog.show();
    const StatisticsChart::Figures figures = dialog.chart()->figures();
    QCOMPARE(figures.total, 3);
    // A third is rounded to one decimal, whereas a whole percentage such as "20 %" carries none.
    // The three labels thus add up to 99.9, not 100.
    for (const StatisticsChart::Sector& sector : figures.sectors)
        QCOMPARE(sector.label, QString("33.3 %"));
}

void StatisticsTest::selectedRowsAreSummed()
{
    addTextPage("a.cpp", TenLines);      // 10: 6 code, 2 comments, 2 empty
    addTextPage("b.cpp", "// x\n// y"); // 2: 2 comments
    addTextPage("c.cpp", "z");           // 1: 1 code
    StatisticsDialog dialog(window.get());
    dialog.show();
    // Showing the dialog has already selected row 0. Select without Clear adds row 1 to it, so
    // a.cpp and b.cpp are summed: 10 + 2 = 12. With c.cpp it would be 13.
    dialog.selectionModel()->select(dialog.model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const StatisticsChart::Figures figures = dialog.chart()->figures();
    QCOMPARE(figures.total, 12);
    QCOMPARE(figures.sectors.at(0).sum, 4);
    QCOMPARE(figures.sectors.at(1).sum, 6);
    QCOMPARE(figures.sectors.at(2).sum, 2);
    // Comments are 2 + 2 = 4 of 12 lines, and 4 / 12 * 360 = 120 degrees, which is also where the
    // code sector starts.
    QCOMPARE(figures.sectors.at(0).span, 120.0);
    QCOMPARE(figures.sectors.at(1).start, 120.0);
}

void StatisticsTest::paintingShowsTheSectors()
{
    addTextPage("a.cpp", TenLines);
    StatisticsDialog dialog(window.get());
    dialog.show();
    StatisticsChart* chart = dialog.chart();
    chart->resize(600, 400);
    const QImage image = chart->viewport()->grab().toImage();
    // The pie's centre, and points 100 pixels out in the middle of each sector.
    const double centre = chart->margin() + chart->pieSize() / 2;
    // Angles run counterclockwise from the three o'clock position. The sine is subtracted because
    // y grows downwards in an image. For 180 degrees the point is 100 pixels left of the centre,
    // at the same height.
    auto at = [&](double degrees) {
        const double rad = degrees * 3.14159265 / 180;
        return pixel(image, centre + 100 * std::cos(rad), centre - 100 * std::sin(rad));
    };
    // The angles are the middles of the sectors: 0 + 72 / 2 = 36, 72 + 216 / 2 = 180 and 288 + 72
    // / 2 = 324.
    const QColor comments = at(36);
    const QColor code = at(180);
    const QColor empty = at(324);
    // For the sectors only the strongest channel is compared, so their exact shade may change. The
    // legend square below is compared with its exact colour.
    QVERIFY2(comments.red() > comments.green() && comments.red() > comments.blue(), qPrintable(comments.name()));
    QVERIFY2(code.green() > code.red() && code.green() > code.blue(), qPrintable(code.name()));
    QVERIFY2(empty.blue() > empty.red() && empty.blue() > empty.green(), qPrintable(empty.name()));
    // The legend square of the comments, right of the pie near its bottom.
    const int S = chart->pieSize();
    QCOMPARE(pixel(image, chart->margin() + S + 15, chart->margin() + S - 35), QColor(255, 68, 94));
}

void StatisticsTest::zeroTotalsDrawOnlyTheCircle()
{
    // The model is declared before the chart and so outlives it; a view does not own the model it
    // is given.
    QStandardItemModel model(2, 5);
    StatisticsChart chart;
    chart.setModel(&model);
    for (int column = 1; column <= 4; ++column) {
        model.setData(model.index(0, column), 0);
        // Row 0 is all zeros. Row 1 has no code lines, 4 comment and 4 empty lines; the 4 this
        // loop puts into its total is replaced by 8 below.
        model.setData(model.index(1, column), column == 2 ? 0 : 4);
    }
    model.setData(model.index(1, 1), 8);
    // Only the row with a total above zero counts as valid, although the model has two.
    QCOMPARE(chart.validRows(), 1);
    chart.selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // With a total of 0 no share can be computed, so the list of sectors stays empty instead of
    // holding three of zero width.
    QCOMPARE(chart.figures().total, 0);
    QVERIFY(chart.figures().sectors.isEmpty());

    chart.resize(600, 400);
    const QImage image = chart.viewport()->grab().toImage();
    const QColor base = chart.palette().color(QPalette::Base);
    const double centre = chart.margin() + chart.pieSize() / 2;
    QCOMPARE(pixel(image, centre, centre), base);
    // The same spot where the sector test finds the legend square of the comments: without sectors
    // there is no legend either.
    QCOMPARE(pixel(image, chart.margin() + chart.pieSize() + 15, chart.margin() + chart.pieSize() - 35), base);
    // The outline is there.
    bool outline = false;
    // At the height of the centre the circle's leftmost point lies about at the margin, so a walk
    // from the left edge to just past it has to cross the line.
    for (int x = 0; x < chart.margin() + 3; ++x)
        outline = outline || pixel(image, x, centre) != base;
    QVERIFY(outline);

    // Selecting the row with lines brings the sectors.
    chart.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(chart.figures().total, 8);
    // Code has no lines in either row, yet it keeps its entry, so the list has three sectors
    // whenever the total is above zero here.
    QCOMPARE(chart.figures().sectors.size(), 3);
}

void StatisticsTest::noDocumentsShowOnlyTheBackground()
{
    StatisticsDialog dialog(window.get());
    dialog.show();
    // The rows the constructor put in are gone after the show, even with no tab open.
    QCOMPARE(dialog.model()->rowCount(), 0);
    StatisticsChart* chart = dialog.chart();
    QCOMPARE(chart->validRows(), 0);
    chart->resize(600, 400);
    const QImage image = chart->viewport()->grab().toImage();
    const QColor base = chart->palette().color(QPalette::Base);
    // Samples every seventh pixel at the height where the pie's centre would be; a filled sector
    // there would cover many of these points.
    for (int x = 0; x < 400; x += 7)
        QCOMPARE(pixel(image, x, chart->margin() + chart->pieSize() / 2), base);
}

void StatisticsTest::reshowFollowsTheTabs()
{
    addTextPage("a.cpp", "a");
    addTextPage("b.cpp", "b\nb");
    StatisticsDialog dialog(window.get());
    dialog.show();
    QCOMPARE(dialog.model()->rowCount(), 2);
    dialog.hide();

    // The tab is closed while the dialog is hidden, so the change can be seen only if the next
    // show reads the tabs again.
    window->pageStack()->removeTab(0);
    dialog.show();
    QCOMPARE(dialog.model()->rowCount(), 1);
    // Two lines identify b.cpp, which has moved up to row 0. The selection is then expected on
    // that row, as on a first show.
    QCOMPARE(dialog.model()->data(dialog.model()->index(0, 1)).toInt(), 2);
    QVERIFY(dialog.selectionModel()->isRowSelected(0, QModelIndex()));
    dialog.hide();

    // With every tab gone the pie is gone too, not only its sectors.
    window->pageStack()->removeTab(0);
    dialog.show();
    QCOMPARE(dialog.model()->rowCount(), 0);
    QCOMPARE(dialog.chart()->validRows(), 0);
}

void StatisticsTest::sortingKeepsTheSelectedDocument()
{
    addTextPage("five.cpp", "1\n2\n3\n4\n5");
    addTextPage("two.cpp", "1\n2");
    addTextPage("nine.cpp", "1\n2\n3\n4\n5\n6\n7\n8\n9");
    StatisticsDialog dialog(window.get());
    dialog.show();
    // The first document added is selected, and its total is neither the smallest nor the largest.
    // Sorted either way it ends in row 1, so a selection that stuck to row 0 would show 2 or 9
    // instead of 5.
    QCOMPARE(dialog.chart()->figures().total, 5);

    // A click on the header of the totals sorts by them.
    QHeaderView* header = dialog.table()->horizontalHeader();
    // The event goes to the header's viewport, since a header is a scroll area and gets its mouse
    // events there. The position is five pixels inside section 1, the totals.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QStandardItemModel* model = dialog.model();
    QList<int> totals;
    for (int row = 0; row < 3; ++row)
        totals << model->data(model->index(row, 1)).toInt();
    // Either direction is accepted; what matters is that the numbers are in order.
    QVERIFY2(totals == QList<int>({ 2, 5, 9 }) || totals == QList<int>({ 9, 5, 2 }), qPrintable(QString::number(totals[0])));
    QCOMPARE(dialog.chart()->figures().total, 5);
}

void StatisticsTest::rubberBandSelectsNothing()
{
    addTextPage("a.cpp", TenLines);
    addTextPage("b.cpp", "b");
    StatisticsDialog dialog(window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* viewport = dialog.chart()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(10, 10));
    auto* band = dialog.chart()->findChild<QRubberBand*>();
    QVERIFY(band);
    QVERIFY(band->isVisible());
    // Built by hand to look like a drag: no button caused the event, but the left one is held
    // down. sendEvent() returns after delivery, so the geometry can be checked at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), viewport->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // A rectangle made from two points includes both, so this one is 51 by 31 pixels.
    QCOMPARE(band->geometry(), QRect(QPoint(10, 10), QPoint(60, 40)).normalized());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(60, 40));
    QVERIFY(!band->isVisible());
    // The band is hidden on release but kept, and there is just one.
    QCOMPARE(dialog.chart()->findChildren<QRubberBand*>().size(), 1);
    // Still a.cpp alone: both rows would give 11, an emptied selection 0.
    QCOMPARE(dialog.chart()->figures().total, 10);
}

void StatisticsTest::reportHoldsTheTableAndThePie()
{
    addTextPage("a.cpp", TenLines);
    addTextPage("b.cpp", "b");
    StatisticsDialog dialog(window.get());
    dialog.show();
    QImage image(700, 900, QImage::Format_RGB32);
    // A new QImage has undefined contents, which could pass for dark text or legend colours.
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = dialog.font();
    // A size in pixels keeps the text height independent of the resolution of the paint device.
    font.setPixelSize(12);
    painter.setFont(font);
    dialog.paintReport(&painter, image.rect());
    painter.end();
    // Set this variable to a file name to keep the picture for a look; its suffix decides the
    // image format.
    if (qEnvironmentVariableIsSet("QUIBBET_KEEP_REPORT"))
        image.save(qEnvironmentVariable("QUIBBET_KEEP_REPORT"));

    // The legend squares of the pie appear below the table, in their own colours.
    QSet<QRgb> colours;
    // The whole picture is searched, so the test does not depend on where the pie is placed below
    // the table.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    for (const QColor& legend : { QColor(255, 68, 94), QColor(44, 171, 53), QColor(77, 63, 255) })
        QVERIFY2(colours.contains(legend.rgb()), qPrintable(legend.name()));
    // Dark text in the rows of the table (title, header, two documents).
    int darkRows = 0;
    // Counts the pixel rows among the top 120 that hold at least one dark pixel. The inner loop
    // stops at the first one, so a row counts once however much text it has.
    for (int y = 0; y < 120; ++y) {
        bool dark = false;
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 100;
        darkRows += dark ? 1 : 0;
    }
    QVERIFY(darkRows > 20);
}

void StatisticsTest::exportWritesAPdf()
{
    addTextPage("a.cpp", TenLines);
    StatisticsDialog dialog(window.get());
    dialog.show();
    PromptRecorder prompts;
    // The answer is set before the click, because the export asks for the name and writes the file
    // before mouseClick() returns.
    prompts.answerFiles({ env->path("report") });
    QTest::mouseClick(dialog.exportButton(), Qt::LeftButton);
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::SaveFileName);
    // A name without a suffix gets ".pdf".
    const QString written = env->path("report.pdf");
    QVERIFY(QFileInfo::exists(written));
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // The signature alone would pass for a nearly empty file, hence the size check as well.
    QVERIFY(file.size() > 1000);
    file.close();

    // The same name again: the file the suffix makes exists, so replacing it is asked, and No
    // leaves it as it was.
    env->writeFile("report.pdf", "an older export");
    prompts.answerFiles({ env->path("report") });
    prompts.answer(QMessageBox::No);
    // The chosen name is "report", which does not exist. Only after the suffix is added does it
    // meet the existing report.pdf, so the export has to ask by itself.
    dialog.exportStat();
    // One prompt from the first export, then the file name and the question about replacing.
    QCOMPARE(prompts.count(), 3);
    QCOMPARE(prompts.last().title, QString("Export to PDF"));
    QCOMPARE(prompts.last().text, QString("report.pdf already exists.\nDo you want to replace it?"));
    QCOMPARE(env->readFile("report.pdf"), QString("an older export"));

    // A cancelled dialog writes nothing.
    prompts.answerFiles({});
    dialog.exportStat();
    // Only the file dialog was added: neither a question nor a warning follows a cancel.
    QCOMPARE(prompts.count(), 4);
}

void StatisticsTest::exportFailureIsReported()
{
    StatisticsDialog dialog(window.get());
    dialog.show();
    PromptRecorder prompts(QMessageBox::Ok);
    // The folder does not exist, so the file cannot be opened for writing. The name already ends
    // in ".pdf" and is expected unchanged in the warning.
    const QString target = env->path("missing/folder/report.pdf");
    prompts.answerFiles({ target });
    dialog.exportStat();
    // The file name dialog and the warning.
    QCOMPARE(prompts.count(), 2);
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    QVERIFY(prompts.last().text.contains(target));
    QVERIFY(!QFileInfo::exists(target));
}

QUIBBET_TEST_MAIN(StatisticsTest)
#include "tst_statistics.moc"
