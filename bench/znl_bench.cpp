// Saves and loads a ZNL document of a page with many annotations of mixed kinds and prints the
// times (save, load, and the two together) and the file size.
//
//   znl_bench [annotations] [rounds] [copy.znl]
//
// Defaults: 10000 annotations, 5 rounds. With a third argument the document is also kept
// under that name.
#include "annotations/activeelement.h"
#include "annotations/bracketann.h"
#include "annotations/ellipseann.h"
#include "pages/iosystem.h"
#include "annotations/lineann.h"
#include "annotations/markerline.h"
#include "pages/page.h"
#include "annotations/penline.h"
#include "core/prompt.h"
#include "annotations/rectangleann.h"
#include "annotations/textboxann.h"
#include "znl/znlstream.h"
#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace Bench;

// Shared by pen and marker strokes, and printed in the report so that results with another value
// are not compared by mistake.
constexpr int StrokePoints = 50;

QPolygonF stroke(QRandomGenerator& random)
{
    QPolygonF points;
    QPointF at(0, 0);
    for (int i = 0; i < StrokePoints; ++i) {
        at += QPointF(random.bounded(-40, 41) / 8.0, random.bounded(-40, 41) / 8.0);
        // The point is added after the step, so the polygon starts one step away from the origin,
        // not on it.
        points.append(at);
    }
    return points;
}

// Alpha runs from 64 to 255, so no item is ever fully transparent.
QColor color(QRandomGenerator& random)
{
    return QColor(random.bounded(256), random.bounded(256), random.bounded(256), random.bounded(64, 256));
}

// Kinds 0 to 7 in turn: strokes, marker strokes, rectangles, ellipses, lines, brackets, text
// boxes and active tags; with textsOnly, text boxes and tags alone.
QGraphicsItem* makeAnnotation(int index, QRandomGenerator& random, bool textsOnly = false)
{
    // Drawn before the kind is chosen, so each item takes its position from the sequence first.
    // Positions cover 0 to 1999 across and 0 to 19999 down.
    const QPointF pos(random.bounded(2000), random.bounded(20000));
    QGraphicsItem* item = nullptr;
    // In the full mix index 10 gives 10 % 8 = 2, a rectangle, and 10000 items give 1250 of each
    // kind. With textsOnly, 6 + index % 2 is 6 or 7, and 7 falls to the default branch, so boxes
    // and tags alternate.
    switch (textsOnly ? 6 + index % 2 : index % 8) {
    case 0: {
        auto* pen = new PenLine;
        pen->setPen(QPen(color(random), random.bounded(1, 6)));
        pen->setPolygon(stroke(random));
        item = pen;
        break;
    }
    case 1: {
        auto* marker = new MarkerLine;
        // Widths of 8 to 19 keep markers broader than the pen strokes, which are 1 to 5 wide.
        marker->setPen(QPen(color(random), random.bounded(8, 20)));
        marker->setPolygon(stroke(random));
        item = marker;
        break;
    }
    case 2: {
        auto* rect = new RectangleAnn;
        // bounded(2) yields 0 or 1, so about half of the rectangles are rounded.
        rect->setRounded(random.bounded(2) == 1);
        rect->setPen(QPen(QBrush(color(random)), 2, Qt::DashLine));
        rect->setBrush(QBrush(color(random)));
        rect->setRect(QRectF(0, 0, random.bounded(10, 300), random.bounded(10, 200)));
        item = rect;
        break;
    }
    case 3: {
        auto* ellipse = new EllipseAnn;
        ellipse->setPen(QPen(QBrush(color(random)), 3, Qt::DotLine));
        ellipse->setBrush(QBrush(color(random)));
        ellipse->setRect(QRectF(0, 0, random.bounded(10, 300), random.bounded(10, 200)));
        item = ellipse;
        break;
    }
    case 4: {
        auto* line = new LineAnn;
        line->setStyle(random.bounded(8));
        line->setPen(QPen(QBrush(color(random)), 2));
        line->setLine(QLineF(0, 0, random.bounded(-300, 300), random.bounded(-300, 300)));
        item = line;
        break;
    }
    case 5: {
        auto* bracket = new BracketAnn;
        bracket->setStyle(random.bounded(2));
        bracket->setPen(QPen(QBrush(color(random)), 2));
        // Both ends have x = 0, so the bracket's line is always vertical, 20 to 399 long.
        bracket->setLine(QLineF(0, 0, 0, random.bounded(20, 400)));
        item = bracket;
        break;
    }
    case 6: {
        auto* box = new TextBoxAnn;
        box->setFont(QFont(QStringLiteral("Arial"), 12));
        box->setDefaultTextColor(color(random));
        // The index makes each text different, so no two boxes carry the same string.
        box->setPlainText(QStringLiteral("Note %1: check the bounds of this loop").arg(index));
        item = box;
        break;
    }
    default: {
        auto* tag = new ActiveElement;
        tag->setCategory(random.bounded(5));
        tag->setAuthor(QStringLiteral("Bench"));
        tag->setText(QStringLiteral("Tag %1: a remark about this line, long enough to wrap once or twice.").arg(index));
        tag->setShowDate(true);
        // A fixed date and time keep the clock out of the tags, so runs can be compared.
        tag->setDate(QDate(2024, 5, 1));
        tag->setTime(QTime(12, 0, 0));
        item = tag;
        break;
    }
    }
    // The shapes above are built around their own origin; this one call moves any kind to its
    // place. The item is returned without an owner, and main hands it to a page at once.
    item->setPos(pos);
    return item;
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object, so it is built first and, as locals go in reverse
    // order, destroyed last.
    const Setup setup;
    QApplication app(argc, argv);
    Setup::nameApplication();

    const QStringList args = QCoreApplication::arguments();
    // toInt gives 0 for text that is not a number, and max raises that to 1. So "abc" or "-5"
    // means one annotation, not the default of 10000.
    const int count = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 10000;
    // At least one round is also what keeps the time lists filled: the report dereferences
    // min_element, which needs a non-empty list.
    const int rounds = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 5;

    int prompts = 0;
    // Answers each message with Ok in code and counts it. The count decides the exit code, so a
    // run that raised messages does not pass as a good one.
    Prompt::setResponder([&prompts](const PromptRequest& request) {
        ++prompts;
        std::fprintf(stderr, "message: %s: %s\n", qPrintable(request.title), qPrintable(request.text));
        PromptAnswer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });

    // The folder and its files are deleted when main returns, which is why keeping the document
    // takes a separate copy.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.znl"));

    // The fixed seed gives the same sequence in every run. The page of texts further down draws
    // from the same generator, so its contents depend on how many annotations were made here.
    QRandomGenerator random(20240501);
    Page page(nullptr);
    QString text;
    for (int line = 1; line <= 2000; ++line)
        text += QStringLiteral("line %1 of the annotated source file\n").arg(line);
    // Drops the last newline, so the text is 2000 lines without an empty one after them.
    text.chop(1);
    page.setTextContents(folder.filePath(QStringLiteral("bench.cpp")), text, QString());
    page.setFileType(QStringLiteral("cpp"));
    for (int i = 0; i < count; ++i)
        page.addItem(makeAnnotation(i, random));

    std::vector<double> saves;
    std::vector<double> loads;
    std::vector<double> both;
    int loaded = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Each round writes the same path again, and the load below reads what this round has just
        // saved.
        if (!IoSystem::instance()->saveZnlFile(&page, path)) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        // Nanoseconds to milliseconds with the fraction kept: 12345678 ns becomes 12.345678.
        saves.push_back(timer.nsecsElapsed() / 1e6);

        // The empty page is made before the timer restarts, so its construction is not counted as
        // loading.
        auto reloaded = std::make_unique<Page>(nullptr);
        timer.restart();
        if (!IoSystem::instance()->loadZnlFile(reloaded.get(), path)) {
            std::fprintf(stderr, "load failed\n");
            return 1;
        }
        loads.push_back(timer.nsecsElapsed() / 1e6);
        // Summed round by round, because medians do not add up. Saves of 10, 20, 30 and loads of
        // 9, 1, 2 have medians 20 and 2, but the sums 19, 21, 32 have the median 21.
        both.push_back(saves.back() + loads.back());
        // Overwritten each round, so the report shows the count of the last load.
        loaded = int(reloaded->items().size());
    }

    // The XML alone, without building anything, by each reader (a load reads it on a worker
    // thread while the annotations are made).
    std::vector<double> plainParses;
    std::vector<double> toolkitParses;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the saved file\n");
            return 1;
        }
        // Read once, ahead of the timers, so the parse times hold no disk access.
        const QByteArray bytes = file.readAll();
        for (int round = 0; round < rounds; ++round) {
            // Both readers run in every round, one after the other, so a slow spell of the machine
            // does not fall on one of them alone.
            for (auto [choice, times] : {std::pair(Znl::XmlReaderChoice::Plain, &plainParses),
                                         std::pair(Znl::XmlReaderChoice::Toolkit, &toolkitParses)}) {
                Znl::ParsedDocument parsed;
                QElapsedTimer timer;
                timer.start();
                if (!Znl::parseDocument(bytes, &parsed, choice)) {
                    std::fprintf(stderr, "parse failed: %s\n", qPrintable(parsed.error));
                    return 1;
                }
                times->push_back(timer.nsecsElapsed() / 1e6);
            }
        }
    }

    if (args.size() > 3) {
        // QFile::copy refuses to overwrite, so an older copy has to go first. If the copy fails,
        // the run prints a message and carries on with the measurements.
        QFile::remove(args.at(3));
        if (!QFile::copy(path, args.at(3)))
            std::fprintf(stderr, "cannot keep a copy as %s\n", qPrintable(args.at(3)));
    }

    // Text boxes and tags alone: what a load spends on them, and what their first showing
    // costs (the scene's index and a paint of one screen at the top of the page).
    std::vector<double> textLoads;
    std::vector<double> textShows;
    {
        Page textPage(nullptr);
        textPage.setTextContents(folder.filePath(QStringLiteral("texts.cpp")), text, QString());
        // The third argument leaves only text boxes and tags. The save that follows is not timed.
        for (int i = 0; i < count; ++i)
            textPage.addItem(makeAnnotation(i, random, true));
        const QString textPath = folder.filePath(QStringLiteral("texts.znl"));
        if (!IoSystem::instance()->saveZnlFile(&textPage, textPath)) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        for (int round = 0; round < rounds; ++round) {
            auto reloaded = std::make_unique<Page>(nullptr);
            QElapsedTimer timer;
            timer.start();
            if (!IoSystem::instance()->loadZnlFile(reloaded.get(), textPath)) {
                std::fprintf(stderr, "load failed\n");
                return 1;
            }
            textLoads.push_back(timer.nsecsElapsed() / 1e6);
            // From here the time takes in creating and filling the image as well as the painting.
            timer.restart();
            QImage screen(1000, 800, QImage::Format_ARGB32_Premultiplied);
            screen.fill(Qt::white);
            QPainter painter(&screen);
            // Source and target are the same size, so nothing is scaled. The area covers half of
            // the range across and 1/25 of it down, about 2% of the positions: some 200 of 10000
            // items.
            reloaded->render(&painter, QRectF(0, 0, 1000, 800), QRectF(0, 0, 1000, 800));
            // Ends the painting before the time is read, so that all of it is counted.
            painter.end();
            textShows.push_back(timer.nsecsElapsed() / 1e6);
        }
    }

    std::printf("annotations: %d (strokes of %d points among them)\n", count, StrokePoints);
    std::printf("file size:   %.1f KiB\n", QFileInfo(path).size() / 1024.0);
    std::printf("save:        median %.1f ms, best %.1f ms over %d rounds\n", median(saves),
                *std::min_element(saves.begin(), saves.end()), rounds);
    std::printf("load:        median %.1f ms, best %.1f ms over %d rounds\n", median(loads),
                *std::min_element(loads.begin(), loads.end()), rounds);
    std::printf("save + load: median %.1f ms, best %.1f ms\n", median(both),
                *std::min_element(both.begin(), both.end()));
    std::printf("XML alone, our reader:        median %.1f ms, best %.1f ms\n",
                median(plainParses), *std::min_element(plainParses.begin(), plainParses.end()));
    std::printf("XML alone, toolkit's reader:  median %.1f ms, best %.1f ms\n",
                median(toolkitParses), *std::min_element(toolkitParses.begin(), toolkitParses.end()));
    std::printf("text boxes and tags alone (%d): load median %.1f ms, best %.1f ms; first screen median %.1f ms\n",
                count, median(textLoads), *std::min_element(textLoads.begin(), textLoads.end()), median(textShows));
    // Read at the very end, so the page of texts and the parses count towards the peak too.
    std::printf("peak memory: %.0f MB\n", (Bench::peakMemoryKb() / 1024.0));
    std::printf("items after load: %d, messages: %d\n", loaded, prompts);
    return prompts == 0 ? 0 : 1;
}
