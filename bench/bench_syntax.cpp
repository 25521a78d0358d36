// Syntax highlighting with the shipped C++ definition, in three parts, each compared with a
// baseline measured in the same run:
//
//  1. a long C++ file (default 1,000,000 lines) opened in a page and shown, highlighted against
//     plain; then, highlighted, a jump to its end and single screens scrolled there;
//  2. a 3,000-line file in the main window: colouring all of it again after the first and after
//     the tenth use of a tool that returns to the previous one (each return colours the current
//     page anew), with the number of rules each time;
//  3. the toolkit's own whole-document highlighting of 100,000 lines, for comparison;
//  4. files of one long line (10,000 and 100,000 characters) under each shipped definition,
//     of the kinds where a start of a pattern that fails reads on to the end of the line: the
//     first paint highlighted, against the same paint plain, and the longer line against the
//     shorter.
//
//   bench_syntax [LINES] [ROUNDS]      (defaults: 1000000 lines, 3 rounds; medians are printed)

#include "pages/documentitem.h"
#include "pages/linecolouring.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "pages/plaintextlayout.h"
#include "syntax/syntaxhighlight.h"
#include "tavrin.h"
#include "core/logger.h"
#include "core/prompt.h"
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace Bench;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

struct Opening
{
    double load = 0;       // read the file into the page
    double firstPaint = 0; // show the view and paint it
    double jump = 0;       // scroll bar to the end, painted
    std::vector<double> screens; // one screen up at a time from the end, each painted
    double switchOn = 0;   // highlighting switched on for a page opened plain, painted
    double statesDone = 0; // then until the block-comment state of every line is known
    double jumpAfterIdle = 0; // scroll bar to the end once every state is known, painted
};

Opening openPage(const QString& path, bool highlighted)
{
    QSettings().setValue(QStringLiteral("Syntax/HighlightByDefault"), highlighted);
    Opening result;
    // The view is shown first, so that the file's opening and its first paint are measured
    // without the idle work that follows an opening.
    Page page(nullptr);
    PageView view(&page);
    view.resize(1000, 800);
    view.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    page.loadFile(path);
    result.load = ms(timer);
    timer.restart();
    view.viewport()->repaint();
    result.firstPaint = ms(timer);

    QScrollBar* bar = view.verticalScrollBar();
    timer.restart();
    bar->setValue(bar->maximum());
    view.viewport()->repaint();
    result.jump = ms(timer);
    for (int i = 1; i <= 10; ++i) {
        timer.restart();
        bar->setValue(bar->maximum() - i * bar->pageStep());
        view.viewport()->repaint();
        result.screens.push_back(ms(timer));
    }

    // A page opened plain and then switched to highlighting has to read its lines back from the
    // document to know their states: how long the idle work takes for that, and what a jump to
    // the end costs then.
    if (highlighted) {
        QSettings().setValue(QStringLiteral("Syntax/HighlightByDefault"), false);
        Page fresh(nullptr);
        PageView freshView(&fresh);
        freshView.resize(1000, 800);
        freshView.show();
        QCoreApplication::processEvents();
        fresh.loadFile(path);
        freshView.viewport()->repaint();
        timer.restart();
        fresh.highlightSyntax(true);
        freshView.viewport()->repaint();
        result.switchOn = ms(timer);
        LineColouring* colouring = fresh.documentItem()->textLayout()->colouring();
        timer.restart();
        while (colouring && colouring->knownStates() < fresh.document()->blockCount())
            QCoreApplication::processEvents();
        result.statesDone = ms(timer);
        QScrollBar* freshBar = freshView.verticalScrollBar();
        timer.restart();
        freshBar->setValue(freshBar->maximum());
        freshView.viewport()->repaint();
        result.jumpAfterIdle = ms(timer);
    }
    return result;
}

void compareOpening(const QString& folder, int lines, int rounds)
{
    const QString path = folder + QStringLiteral("/generated.cpp");
    writeFile(path, cppText(lines));
    std::printf("1. %d-line C++ file opened and shown in a 1000 x 800 view (median of %d)\n", lines, rounds);
    std::vector<double> plainLoad, plainPaint, plainTotal, load, paint, total, jump, screen, screenWorst, states,
        warmJump, switchOn;
    for (int r = 0; r < rounds; ++r) {
        const Opening plain = openPage(path, false);
        plainLoad.push_back(plain.load);
        plainPaint.push_back(plain.firstPaint);
        plainTotal.push_back(plain.load + plain.firstPaint);
        const Opening coloured = openPage(path, true);
        load.push_back(coloured.load);
        paint.push_back(coloured.firstPaint);
        total.push_back(coloured.load + coloured.firstPaint);
        jump.push_back(coloured.jump);
        screen.push_back(median(coloured.screens));
        screenWorst.push_back(worst(coloured.screens));
        states.push_back(coloured.statesDone);
        warmJump.push_back(coloured.jumpAfterIdle);
        switchOn.push_back(coloured.switchOn);
    }
    std::printf("   plain:       open %8.1f ms, first paint %6.1f ms, together %8.1f ms\n", median(plainLoad),
                median(plainPaint), median(plainTotal));
    std::printf("   highlighted: open %8.1f ms, first paint %6.1f ms, together %8.1f ms\n", median(load), median(paint),
                median(total));
    std::printf("   highlighted against plain: %.2f times\n", median(total) / median(plainTotal));
    std::printf("   highlighted, jump to the end right after opening: %.1f ms\n", median(jump));
    std::printf("   highlighted, one screen scrolled at the end: median %.2f ms, worst %.2f ms\n", median(screen),
                median(screenWorst));
    std::printf("   opened plain, then switched on: %.1f ms with its paint; the block-comment states of\n"
                "   every line then worked out while idle in %.0f ms (slices of 4 ms); a jump to the end\n"
                "   after that: %.1f ms\n",
                median(switchOn), median(states), median(warmJump));
}

// Colours every line of the current page by painting all of it, as a print would.
double colourAll(Page* page)
{
    const QRectF area = page->sceneRect();
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    // Painting through a clip as tall as the page touches every line but writes one pixel.
    QElapsedTimer timer;
    timer.start();
    page->render(&painter, QRectF(0, 0, 1, 1), area, Qt::IgnoreAspectRatio);
    return ms(timer);
}

void compareToolReturns(const QString& folder, int rounds)
{
    const QString path = folder + QStringLiteral("/tools.cpp");
    writeFile(path, cppText(3000));
    std::printf("2. 3,000-line file in the main window, coloured again after tool returns (median of %d)\n", rounds);
    std::vector<double> first, tenth;
    qsizetype rulesFirst = 0;
    qsizetype rulesTenth = 0;
    for (int r = 0; r < rounds; ++r) {
        QSettings().setValue(QStringLiteral("Syntax/HighlightByDefault"), true);
        Tavrin window({ path });
        Page* page = window.currentPage();
        if (!page || !page->syntaxHighlighter()) {
            std::printf("   the file did not open highlighted\n");
            return;
        }
        colourAll(page); // every line laid out once, so that only colouring is measured below
        window.restorePreviousTool();
        first.push_back(colourAll(page));
        rulesFirst = qobject_cast<SyntaxHighlight*>(page->syntaxHighlighter())->rules().size();
        for (int i = 2; i <= 10; ++i)
            window.restorePreviousTool();
        tenth.push_back(colourAll(page));
        rulesTenth = qobject_cast<SyntaxHighlight*>(page->syntaxHighlighter())->rules().size();
    }
    std::printf("   after the first return: %6.1f ms, %lld rules\n", median(first), qlonglong(rulesFirst));
    std::printf("   after the tenth return: %6.1f ms, %lld rules\n", median(tenth), qlonglong(rulesTenth));
    std::printf("   tenth against first: %.2f times\n", median(tenth) / median(first));
}

void wholeDocument()
{
    const int lines = 100000;
    QTextDocument doc;
    // The page lays its text out with its own plain-text layout, one line box per block.
    doc.setDocumentLayout(new PlainTextLayout(&doc));
    doc.setPlainText(QString::fromUtf8(cppText(lines)));

    SyntaxHighlight highlighter(nullptr);
    QElapsedTimer timer;
    timer.start();
    highlighter.loadRules(QStringLiteral("cpp.xml"));
    const double loadMs = ms(timer);
    timer.restart();
    highlighter.setDocument(&doc);
    QCoreApplication::processEvents();
    const double fullMs = ms(timer);
    timer.restart();
    QTextCursor cursor(doc.findBlockByNumber(10));
    cursor.insertText(QStringLiteral("x"));
    const double editMs = ms(timer);
    timer.restart();
    QTextCursor opener(doc.findBlockByNumber(11));
    opener.insertText(QStringLiteral("/*"));
    const double openMs = ms(timer);
    highlighter.setDocument(nullptr);

    std::printf("3. the toolkit's whole-document highlighting, %d lines\n", lines);
    std::printf("   load rules: %.2f ms\n   full highlight: %.1f ms (%.2f us per line)\n"
                "   one-line edit: %.3f ms\n   edit that opens a comment: %.3f ms\n",
                loadMs, fullMs, fullMs * 1000.0 / lines, editMs, openMs);
}

// A line of the given length made of the piece repeated.
QByteArray repeated(const QByteArray& piece, int size)
{
    QByteArray line;
    line.reserve(size + piece.size());
    while (line.size() < size)
        line += piece;
    line.truncate(size);
    return line;
}

// The first paint of a page that opens the file, in a 1000 x 800 view.
double firstPaint(const QString& path, bool highlighted)
{
    QSettings().setValue(QStringLiteral("Syntax/HighlightByDefault"), highlighted);
    Page page(nullptr);
    PageView view(&page);
    view.resize(1000, 800);
    view.show();
    QCoreApplication::processEvents();
    page.loadFile(path);
    QElapsedTimer timer;
    timer.start();
    view.viewport()->repaint();
    return ms(timer);
}

void longLines(const QString& folder, int rounds)
{
    struct Kind
    {
        const char* suffix;
        const char* piece;
        const char* what;
    };
    const Kind kinds[] = {
        { "cpp", "\"\\", "\"\\ repeated" },
        { "cpp", "'\\", "'\\ repeated" },
        { "py", "\"\\", "\"\\ repeated" },
        { "java", "\"\\", "\"\\ repeated" },
        { "cpp", "int v = f(\"s\", 'c'); /* c */ if (x) return nullptr; std::vector<QString> items; ", "code on one line" },
        { "xml", "a.", "a.a.a..." },
        { "xml", "<a b=\"c\">&amp;</a>", "markup" },
    };
    const int sizes[] = { 10000, 100000 };
    std::printf("4. one line of 10,000 and of 100,000 characters, first paint (median of %d)\n", rounds);
    std::printf("   %-6s %-22s %12s %12s %12s %10s\n", "file", "line", "10,000 plain", "highlighted", "100,000 hl.",
                "ratio");
    std::vector<double> ratios;
    for (const Kind& kind : kinds) {
        double paint[2] = { 0, 0 };
        double plain = 0;
        for (int s = 0; s < 2; ++s) {
            const QString path = folder + QStringLiteral("/long%1.").arg(sizes[s]) + QLatin1String(kind.suffix);
            writeFile(path, repeated(kind.piece, sizes[s]) + '\n');
            std::vector<double> coloured, uncoloured;
            for (int r = 0; r < rounds; ++r) {
                coloured.push_back(firstPaint(path, true));
                if (s == 0)
                    uncoloured.push_back(firstPaint(path, false));
            }
            paint[s] = median(coloured);
            if (s == 0)
                plain = median(uncoloured);
        }
        ratios.push_back(paint[1] / paint[0]);
        std::printf("   .%-5s %-22s %9.1f ms %9.1f ms %9.1f ms %9.1fx\n", kind.suffix, kind.what, plain, paint[0],
                    paint[1], paint[1] / paint[0]);
    }
    std::printf("   100,000 against 10,000 characters: %.1f to %.1f times (10 is linear)\n",
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
}

} // namespace

int main(int argc, char** argv)
{
    const Setup setup;
    QApplication app(argc, argv);
    Setup::nameApplication();

    const int lines = argc > 1 ? qMax(10, QByteArray(argv[1]).toInt()) : 1000000;
    const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;

    // A program folder of its own, as the program expects it.
    QTemporaryDir root;
    QDir folder(root.path());
    for (const char* sub : { "sys/sysr/lg", "sys/sysr/sn", "sys/ltmp", "sys/logs" })
        folder.mkpath(QString::fromLatin1(sub));
    QDir::setCurrent(root.path());
    Tavrin::setDataRoot(root.path());
    openLogFiles("sys/logs/log.dat", "sys/logs/dumped.dat");
    for (const char* name : { "cpp.xml", "py.xml", "java.xml", "xml.xml" })
        QFile::copy(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/") + QLatin1String(name),
                    root.filePath(QStringLiteral("sys/sysr/sn/") + QLatin1String(name)));
    // Nothing here may wait for an answer.
    Prompt::setResponder([](const PromptRequest&) {
        PromptAnswer answer;
        answer.button = QMessageBox::Cancel;
        return answer;
    });

    compareOpening(root.path(), lines, rounds);
    compareToolReturns(root.path(), rounds);
    wholeDocument();
    longLines(root.path(), rounds);
    Prompt::clearResponder();
    closeLogFiles();
    return 0;
}
