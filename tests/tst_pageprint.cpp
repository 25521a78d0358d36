// Printing a page into PDF files: slices between whole lines, the header band and what it
// holds, annotations and line numbers left out or put in and given back afterwards, image
// slices, and a printer that cannot be painted on.
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pagetestitems.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>

#include <poppler-qt6.h>

#include <cmath>
#include <memory>

namespace {

// A filled red square annotation, easy to find in a rendered page.
class RedMark : public TestMark
{
public:
    // The position goes to the base class and the rectangle starts at the item's own origin, so
    // the square covers 40 by 40 units down and right of the given point. Without a pen the whole
    // shape is plain red, with no outline of another colour.
    explicit RedMark(const QPointF& position)
        : TestMark(position)
    {
        setRect(0, 0, 40, 40);
        setBrush(Qt::red);
        setPen(Qt::NoPen);
    }
};

// Shared by the real print and by the probes that only measure, so both work with the same paper
// and the expected slice heights match the printed ones. Full page with zero margins puts the
// origin at the paper's corner, which the colour test of the header band at pixel (2, 2) depends
// on.
void preparePdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    printer.setOutputFileName(path);
}

// Returns null when the file cannot be loaded, so a caller checks the result before using it.
// Antialiasing is turned off to keep flat areas in their exact colour: the band test compares a
// pixel for equality.
std::unique_ptr<Poppler::Document> openPdf(const QString& path)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (document)
        document->setRenderHint(Poppler::Document::Antialiasing, false);
    return document;
}

// An empty rectangle asks Poppler for the text of the whole page. An index without a page gives an
// empty string, which then fails the caller's search for text instead of crashing.
QString pageText(Poppler::Document* document, int index)
{
    std::unique_ptr<Poppler::Page> page = document->page(index);
    return page ? page->text(QRectF()) : QString();
}

// At 72 dpi one pixel is one PDF point, so an A4 sheet comes out about 595 by 842 pixels and pixel
// positions in the tests can be read as points.
QImage pageImage(Poppler::Document* document, int index)
{
    std::unique_ptr<Poppler::Page> page = document->page(index);
    return page ? page->renderToImage(72, 72) : QImage();
}

// The limits let the mark's pure red (255, 0, 0) through and reject what else a sheet shows: white
// fails on green, black text fails on red, and the header blue (60, 157, 255) fails on red as
// well.
bool hasReddish(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("row%1text").arg(i, 4, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Each test writes its printing settings first, fills the page, prints it through printTo() into a
// PDF file of the test environment and then reads that file back with Poppler. The checks
// therefore look at what reached the paper, and in some tests also at the state the page is left
// in.
class PagePrintTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so no page contents carry over. The order is fixed:
    // the environment makes the window, and the page is given a pointer to the window.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = env->makeMainWindow();
        page = std::make_unique<Page>(window.get());
    }
    // The reverse of init(): the page holds a pointer to the window, so it has to go before the
    // window does, and the environment goes last.
    void cleanup()
    {
        page.reset();
        window.reset();
        env.reset();
    }

    void longTextIsCutBetweenWholeLines_data();
    void longTextIsCutBetweenWholeLines();
    void everyLineWholeOnExactlyOneSheet_data();
    void everyLineWholeOnExactlyOneSheet();
    void headerBand_data();
    void headerBand();
    void annotationsAsTheSettingSays_data();
    void annotationsAsTheSettingSays();
    void lineNumbersLeftOutComeBack();
    void imageSlices_data();
    void imageSlices();
    void missingPictureOfAHugeDocumentPrintsFewSheets();
    void printerThatCannotOpenChangesNothing();

private:
    QString printed(const QString& name) const { return env->path(name); }
    // Uses a new printer for each call, so two prints in one test share no printer state. The
    // printer is destroyed on return, before the caller opens the file. The result is what
    // Page::print() reports, false for a file that cannot be written.
    bool printTo(const QString& path)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        preparePdfPrinter(printer, path);
        return page->print(&printer);
    }
    // The height of picture that goes on one sheet without a header band, in device pixels: the
    // page height cut to a whole number, less 5. A page 1123 pixels high would give 1118. It has
    // to agree with the slicing in Page::print(), because the image tests compute their page
    // counts from it.
    int sliceHeightOfImage()
    {
        QPrinter printer(QPrinter::ScreenResolution);
        preparePdfPrinter(printer, printed(QStringLiteral("probe.pdf")));
        return int(printer.pageRect(QPrinter::DevicePixel).height()) - 5;
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<Page> page;
};

void PagePrintTest::longTextIsCutBetweenWholeLines_data()
{
    QTest::addColumn<bool>("header");
    QTest::newRow("with header") << true;
    QTest::newRow("without header") << false;
}

// Every line is printed exactly once, on consecutive pages, and the header counts the pages.
void PagePrintTest::longTextIsCutBetweenWholeLines()
{
    // Only the band itself is switched here. The test also expects the page count and the file
    // name inside it, so it relies on those two being printed without being asked for.
    QFETCH(bool, header);
    QSettings().setValue(QStringLiteral("Printing/PrintHeader"), header);
    const int lineCount = 300;
    page->setTextContents(QStringLiteral("long.txt"), numberedLines(lineCount), QString());
    const QString path = printed(QStringLiteral("long.pdf"));
    QVERIFY(printTo(path));

    std::unique_ptr<Poppler::Document> pdf = openPdf(path);
    QVERIFY(pdf);
    const int pages = pdf->numPages();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    int next = 1;
    for (int k = 0; k < pages; ++k) {
        const QString text = pageText(pdf.get(), k);
        const QString band = QStringLiteral("Page %1/%2").arg(k + 1).arg(pages);
        QCOMPARE(text.contains(band), header);
        QCOMPARE(text.contains(QStringLiteral("long.txt")), header);
        int onPage = 0;
        while (next <= lineCount && text.contains(QStringLiteral("row%1text").arg(next, 4, 10, QLatin1Char('0')))) {
            ++next;
            ++onPage;
        }
        // A sheet that does not begin with the next expected line adds nothing and fails here. A
        // sheet without lines is accepted just when all 300 have been found.
        QVERIFY2(onPage > 0 || next > lineCount, qPrintable(QStringLiteral("page %1 starts a gap").arg(k + 1)));
        // The line after the page's last one is not on it, not even in part.
        if (next <= lineCount)
            QVERIFY(!text.contains(QStringLiteral("row%1").arg(next, 4, 10, QLatin1Char('0'))));
    }
    // The counter has moved one past the last line, to 301, exactly when no line was missed.
    QCOMPARE(next, lineCount + 1);

    // Without the band more lines fit: the same text never needs more pages without it.
    if (header) {
        // The page keeps its text and only the setting changes, so this also shows that the
        // setting is read at the time of printing and not when the text is loaded.
        QSettings().setValue(QStringLiteral("Printing/PrintHeader"), false);
        const QString plain = printed(QStringLiteral("plain.pdf"));
        QVERIFY(printTo(plain));
        QVERIFY(openPdf(plain)->numPages() <= pages);
    }
}

void PagePrintTest::everyLineWholeOnExactlyOneSheet_data()
{
    // The larger font changes the line height and with it the space left over below the last whole
    // line, so the cut is tried at a different remainder.
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("with header") << true << 10;
    QTest::newRow("without header") << false << 10;
    QTest::newRow("larger font") << true << 17;
}

// Each printed line lies whole inside the slice of exactly one sheet: no line is cut at a
// sheet's lower edge with its rest at the top of the next one.
void PagePrintTest::everyLineWholeOnExactlyOneSheet()
{
    QFETCH(bool, header);
    QFETCH(int, pointSize);
    QSettings().setValue(QStringLiteral("Printing/PrintHeader"), header);
    // Line numbers are left out so that the text boxes found on a sheet come from the rows
    // themselves.
    QSettings().setValue(QStringLiteral("Printing/PrintLineNumbers"), false);
    const int lineCount = 200;
    page->setDocumentFont(QFont(QStringLiteral("Courier"), pointSize));
    page->setTextContents(QStringLiteral("rows.txt"), numberedLines(lineCount), QString());
    const QString path = printed(QStringLiteral("rows.pdf"));
    QVERIFY(printTo(path));

    // The geometry the print works with: the band, and slices of whole lines below it.
    QPrinter probe(QPrinter::ScreenResolution);
    preparePdfPrinter(probe, printed(QStringLiteral("probe.pdf")));
    // The band is as high as the painter's font plus 10 pixels: a font height of 15 gives 25. The
    // metrics must come from a painter on the printer, since font sizes in pixels depend on the
    // device. The inner block ends that painter before the probe is measured further.
    qreal band = 0;
    {
        QPainter painter(&probe);
        if (header)
            band = painter.fontMetrics().height() + 10;
    }
    QTextDocument* text = page->document();
    // One block stands for all of them: the rows have the same length and font, and each is a
    // block of its own.
    const qreal lineHeight = text->documentLayout()->blockBoundingRect(text->firstBlock()).height();
    const qreal usable = probe.pageRect(QPrinter::DevicePixel).height() - band;
    // Rounding down keeps whole lines only. With a band of 25, a page height of 1123 and lines of
    // 16, the usable 1098 pixels hold 68.6 lines, so 68 are printed and the slice ends at 25 +
    // 1088 = 1113.
    const qreal sliceBottom = band + std::floor(usable / lineHeight) * lineHeight;
    // Poppler gives boxes in points and the printer measures in pixels. At 96 dpi the factor is
    // 1.33, so a box at 72 points lies at pixel 96.
    const qreal pixelsPerPoint = probe.resolution() / 72.0;

    std::unique_ptr<Poppler::Document> pdf = openPdf(path);
    QVERIFY(pdf);
    // Indexed by line number, so entry 0 stays unused; -1 means not seen yet.
    QVector<int> sheetOf(lineCount + 1, -1);
    // Anchored at both ends, so a box counts only when it holds one complete row. A row has no
    // spaces and therefore arrives as a single text box.
    const QRegularExpression row(QStringLiteral("^row(\\d{4})text$"));
    for (int k = 0; k < pdf->numPages(); ++k) {
        std::unique_ptr<Poppler::Page> sheet = pdf->page(k);
        for (const std::unique_ptr<Poppler::TextBox>& box : sheet->textList()) {
            const QRegularExpressionMatch match = row.match(box->text());
            if (!match.hasMatch())
                continue;
            const int number = match.captured(1).toInt();
            const QRectF at(box->boundingBox().topLeft() * pixelsPerPoint, box->boundingBox().size() * pixelsPerPoint);
            // A line cut at a sheet's edge would be drawn on both sheets, each time with its full
            // text, so its second appearance gives the cut away.
            QVERIFY2(sheetOf[number] < 0,
                     qPrintable(QStringLiteral("line %1 on sheets %2 and %3").arg(number).arg(sheetOf[number] + 1).arg(k + 1)));
            sheetOf[number] = k;
            // Half a pixel of tolerance allows for rounding between points and pixels. It is far
            // less than a line height, so a line that is really cut still fails.
            QVERIFY2(at.top() >= band - 0.5 && at.bottom() <= sliceBottom + 0.5,
                     qPrintable(QStringLiteral("line %1 on sheet %2 runs from %3 to %4 outside %5 to %6")
                                    .arg(number).arg(k + 1).arg(at.top()).arg(at.bottom()).arg(band).arg(sliceBottom)));
        }
    }
    // Every line is there, and the sheets follow the text's order.
    for (int number = 1; number <= lineCount; ++number) {
        QVERIFY2(sheetOf[number] >= 0, qPrintable(QStringLiteral("line %1 is missing").arg(number)));
        if (number > 1)
            QVERIFY(sheetOf[number] - sheetOf[number - 1] == 0 || sheetOf[number] - sheetOf[number - 1] == 1);
    }
    // Sheets count from 0, so this asks for at least three of them and makes sure that no fewer
    // than two cuts were tested.
    QVERIFY(sheetOf[lineCount] >= 2);
}

void PagePrintTest::headerBand_data()
{
    // The last row shows that the three detail settings have no effect of their own: without the
    // band there is nowhere to print them.
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("details");
    QTest::newRow("band with everything") << true << true;
    QTest::newRow("band alone") << true << false;
    QTest::newRow("no band, details on") << false << true;
}

void PagePrintTest::headerBand()
{
    QFETCH(bool, header);
    QFETCH(bool, details);
    QSettings settings;
    settings.setValue(QStringLiteral("Printing/PrintHeader"), header);
    settings.setValue(QStringLiteral("Printing/PrintFileName"), details);
    settings.setValue(QStringLiteral("Printing/PrintDate"), details);
    settings.setValue(QStringLiteral("Printing/PrintPageNumbers"), details);
    // The contents are handed over directly, so no file has to exist under this path. The line of
    // text contains no digits, which keeps it from matching the year or the page count looked for
    // below.
    page->setTextContents(QStringLiteral("/somewhere/notes.txt"), QStringLiteral("just one line"), QString());
    const QString path = printed(QStringLiteral("band.pdf"));
    QVERIFY(printTo(path));

    std::unique_ptr<Poppler::Document> pdf = openPdf(path);
    QVERIFY(pdf);
    QCOMPARE(pdf->numPages(), 1);
    const QImage image = pageImage(pdf.get(), 0);
    // Two pixels in from the corner is inside the band if it starts at the very edge of the paper.
    // A margin on the printer would leave this spot white.
    const QColor corner = image.pixelColor(2, 2);
    if (header)
        QCOMPARE(corner, QColor(60, 157, 255));
    else
        QCOMPARE(corner, QColor(Qt::white));

    const QString text = pageText(pdf.get(), 0);
    QVERIFY(text.contains(QStringLiteral("just one line")));
    // The details need both switches: with the band alone the corner is blue, but none of the
    // three texts may be found.
    const bool shown = header && details;
    QCOMPARE(text.contains(QStringLiteral("Page 1/1")), shown);
    QCOMPARE(text.contains(QStringLiteral("notes.txt")), shown);
    QCOMPARE(text.contains(QString::number(QDate::currentDate().year())), shown);
}

void PagePrintTest::annotationsAsTheSettingSays_data()
{
    // The second row is the demanding one: the mark has to be shown for the print and hidden again
    // afterwards, so the PDF and the screen must differ.
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("hiddenOnScreen");
    QTest::newRow("printed, visible") << true << false;
    QTest::newRow("printed although hidden") << true << true;
    QTest::newRow("left out, visible") << false << false;
}

void PagePrintTest::annotationsAsTheSettingSays()
{
    QFETCH(bool, print);
    QFETCH(bool, hiddenOnScreen);
    QSettings().setValue(QStringLiteral("Printing/PrintAnnotations"), print);
    page->setTextContents(QStringLiteral("marks.txt"), numberedLines(5), QString());
    auto* mark = new RedMark(QPointF(300, 200));
    page->addItem(mark);
    // Called after the mark is added, so that the mark is there to be hidden or shown.
    page->hideAnnotations(hiddenOnScreen);

    const QString path = printed(QStringLiteral("marks.pdf"));
    QVERIFY(printTo(path));
    std::unique_ptr<Poppler::Document> pdf = openPdf(path);
    QVERIFY(pdf);
    QCOMPARE(hasReddish(pageImage(pdf.get(), 0)), print);

    // The screen is as it was.
    QCOMPARE(mark->isVisible(), !hiddenOnScreen);
    QCOMPARE(page->annotationsVisible(), !hiddenOnScreen);
    // A busy cursor set during the print must have been taken back; one left on the stack would
    // stay over the whole application.
    QVERIFY(!QApplication::overrideCursor());
}

void PagePrintTest::lineNumbersLeftOutComeBack()
{
    // With the header off and no digits in the four words, a "3" in the PDF can only be the number
    // of the third line. A date or page count in the band could otherwise supply one.
    QSettings().setValue(QStringLiteral("Printing/PrintLineNumbers"), false);
    QSettings().setValue(QStringLiteral("Printing/PrintHeader"), false);
    page->setTextContents(QStringLiteral("numbers.txt"), QStringLiteral("alpha\nbeta\ngamma\ndelta"), QString());
    QVERIFY(page->documentItem()->lineNumbersItem()->isVisible());

    const QString without = printed(QStringLiteral("without.pdf"));
    QVERIFY(printTo(without));
    // The numbers were hidden for the print only; on the screen they are back once it returns.
    QVERIFY(page->documentItem()->lineNumbersItem()->isVisible());
    QSettings().setValue(QStringLiteral("Printing/PrintLineNumbers"), true);
    const QString with = printed(QStringLiteral("with.pdf"));
    QVERIFY(printTo(with));

    // The temporary document lives until the end of the whole statement, so the raw pointer is
    // valid while pageText() runs. Storing just the pointer in a variable would leave it dangling.
    const QString textWithout = pageText(openPdf(without).get(), 0);
    const QString textWith = pageText(openPdf(with).get(), 0);
    QVERIFY(textWithout.contains(QStringLiteral("gamma")));
    QVERIFY(!textWithout.contains(QLatin1Char('3')));
    QVERIFY(textWith.contains(QLatin1Char('3')));
}

void PagePrintTest::imageSlices_data()
{
    // The height of the picture is slices times the slice height plus extraRows. Two exact slices
    // must not give an empty third sheet, one row more must give a third, and 0 slices with 100
    // rows still need one sheet.
    QTest::addColumn<int>("slices");
    QTest::addColumn<int>("extraRows");
    QTest::addColumn<int>("pages");
    QTest::newRow("exactly two slices") << 2 << 0 << 2;
    QTest::newRow("one row more") << 2 << 1 << 3;
    QTest::newRow("shorter than a page") << 0 << 100 << 1;
}

void PagePrintTest::imageSlices()
{
    QFETCH(int, slices);
    QFETCH(int, extraRows);
    QFETCH(int, pages);
    // The slice height used here has no band taken off, so the counts are right only with the
    // header switched off.
    QSettings().setValue(QStringLiteral("Printing/PrintHeader"), false);
    // Wider than the sheet, too: what lies right of the page is cut, not squeezed in.
    QImage picture(2000, slices * sliceHeightOfImage() + extraRows, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString picturePath = env->path(QStringLiteral("tall.png"));
    QVERIFY(picture.save(picturePath));
    QVERIFY(page->setImageContents(picturePath, QString()));

    const QString path = printed(QStringLiteral("image.pdf"));
    QVERIFY(printTo(path));
    std::unique_ptr<Poppler::Document> pdf = openPdf(path);
    QVERIFY(pdf);
    QCOMPARE(pdf->numPages(), pages);
    const QImage first = pageImage(pdf.get(), 0);
    // 1:1 scale: the picture fills the first sheet to its right edge.
    const QColor edge = first.pixelColor(first.width() - 3, 20);
    // Qt's dark green is (0, 128, 0). The tolerance of 10 for each channel allows for small colour
    // changes on the way through the PDF, while white paper fails clearly.
    QVERIFY2(edge.red() < 10 && qAbs(edge.green() - 128) < 10 && edge.blue() < 10, qPrintable(edge.name()));
}

void PagePrintTest::missingPictureOfAHugeDocumentPrintsFewSheets()
{
    // A document of a few bytes whose picture is gone and whose page claims 1e8 by 1e8 units
    // prints no more than the largest picture the program opens would.
    QSettings().setValue(QStringLiteral("Printing/PrintHeader"), false);
    env->writeFile(QStringLiteral("huge.znl"),
                   "<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\" width=\"1e8\" height=\"1e8\" "
                   "file_type=\"png\">\n<img_contents img_file_link=\"gone.png\"/>\n</Folion-xml>\n");
    // Set up before loading, so that a message about the lost picture is recorded and does not
    // hold up the test.
    PromptRecorder prompts;
    QVERIFY(page->loadFile(env->path(QStringLiteral("huge.znl"))));
    // The claimed area of 1e16 must have been brought down to the limit by the time loading is
    // done. The factor just above 1 absorbs rounding in the product.
    const qreal height = page->sceneRect().height();
    QVERIFY2(height * page->sceneRect().width() <= Page::largestPictureArea() * (1 + 1e-9), qPrintable(QString::number(height)));

    const QString path = printed(QStringLiteral("huge.pdf"));
    QVERIFY(printTo(path));
    std::unique_ptr<Poppler::Document> pdf = openPdf(path);
    QVERIFY(pdf);
    // A part of a slice still takes a sheet: with slices of 1118, a height of 2500 gives 2.24 and
    // so 3 sheets. The fixed limit of 10 below catches a page height that is itself far too large,
    // which this comparison would follow.
    QCOMPARE(pdf->numPages(), int(std::ceil(height / sliceHeightOfImage())));
    QVERIFY(pdf->numPages() <= 10);
}

void PagePrintTest::printerThatCannotOpenChangesNothing()
{
    page->setTextContents(QStringLiteral("kept.txt"), numberedLines(3), QString());
    auto* mark = new RedMark(QPointF(100, 10));
    page->addItem(mark);
    // Hidden beforehand on purpose: a print that shows the annotations first and then gives up
    // without putting them back would leave the mark visible.
    page->hideAnnotations(true);
    QVERIFY(!printTo(env->path(QStringLiteral("no/such/folder/out.pdf"))));
    QVERIFY(!QFile::exists(env->path(QStringLiteral("no/such/folder/out.pdf"))));
    QVERIFY(!mark->isVisible());
    QVERIFY(page->documentItem()->lineNumbersItem()->isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

QUIBBET_TEST_MAIN(PagePrintTest)
#include "tst_pageprint.moc"
