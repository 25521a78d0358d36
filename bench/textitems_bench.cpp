// Opens ZNL documents holding large text boxes and active tags, shows them and prints the times:
// loading, the first screen, a repaint, the first click (which gives the item its editing
// control) and, in a text box, a key typed at the top and at the end of the text, each as a ratio to a box of 10,000 lines measured in the same run.
// Documents past the limits of text items are refused; the time to refuse them is printed too.
// Then documents of many short text boxes or tags that all lie in the first screen, one on
// another or spread over it: opening and showing the first screen, a repaint and the peak
// memory above the start of each, as ratios to 10,000 boxes.
//
//   textitems_bench [rounds]
//
// Default: 3 rounds; each figure is the median of the rounds.
#include "annotations/lazytextitem.h"
#include "core/prompt.h"
#include "pages/page.h"
#include "benchsupport.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdio>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace Bench;

QByteArray repeated(const QByteArray& piece, int count, const QByteArray& separator)
{
    QByteArray text;
    text.reserve(qsizetype(count) * (piece.size() + separator.size()));
    for (int i = 0; i < count; ++i) {
        if (i)
            text += separator;
        text += piece;
    }
    return text;
}

QByteArray boxes(int count, int lines, int fontSize)
{
    const QByteArray box = "<text_box pos_x=\"10\" pos_y=\"10\" font_size=\"" + QByteArray::number(fontSize)
                           + "\"><txt>" + repeated("ab", lines, "\n") + "</txt></text_box>\n";
    return box.repeated(count);
}

QByteArray tag(int words, int fontSize)
{
    return "<active_tag pos_x=\"60\" pos_y=\"80\" desc_font_size=\"" + QByteArray::number(fontSize)
           + "\"><desc><![CDATA[" + repeated("word", words, " ") + "]]></desc></active_tag>\n";
}

struct Case
{
    const char* name;
    QByteArray children;
};

struct Figures
{
    bool loaded = false;
    double sizeMb = 0;
    double load = 0;
    double firstScreen = 0;
    double repaint = 0;
    double firstClick = 0;
    double keyAtTop = 0;
    double keyAtEnd = 0;
};

Figures measure(const QString& path)
{
    Figures figures;
    figures.sizeMb = QFileInfo(path).size() / 1e6;
    QElapsedTimer clock;
    clock.start();
    auto page = std::make_unique<Page>(nullptr);
    figures.loaded = page->loadFile(path);
    figures.load = ms(clock);
    if (!figures.loaded)
        return figures;

    QGraphicsView view(page.get());
    view.resize(1000, 700);
    view.show();
    clock.restart();
    view.viewport()->repaint();
    QCoreApplication::processEvents();
    figures.firstScreen = ms(clock);

    std::vector<double> repaints;
    for (int i = 0; i < 10; ++i) {
        clock.restart();
        view.viewport()->repaint();
        repaints.push_back(ms(clock));
    }
    figures.repaint = median(repaints);

    // A click into the topmost text item, then keys typed into it.
    LazyTextItem* item = nullptr;
    for (QGraphicsItem* candidate : page->items()) {
        if ((item = dynamic_cast<LazyTextItem*>(candidate)))
            break;
    }
    if (!item)
        return figures;
    const QPoint at = view.mapFromScene(item->mapToScene(QPointF(6, 6)));
    clock.restart();
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent click(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &click);
    }
    view.viewport()->repaint();
    QCoreApplication::processEvents();
    figures.firstClick = ms(clock);
    const auto typeKeys = [&view, &clock] {
        std::vector<double> keys;
        for (int i = 0; i < 20; ++i) {
            clock.restart();
            for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
                QKeyEvent key(type, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QCoreApplication::sendEvent(view.viewport(), &key);
            }
            view.viewport()->repaint();
            keys.push_back(ms(clock));
        }
        return median(keys);
    };
    // The click puts the text cursor at the top, where the toolkit's layout of the text moves
    // every line below at each key; at the end it moves none.
    // A tag's description is edited in its dialog only.
    if (!(item->textInteractionFlags() & Qt::TextEditable))
        return figures;
    figures.keyAtTop = typeKeys();
    for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        QKeyEvent end(type, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(view.viewport(), &end);
    }
    figures.keyAtEnd = typeKeys();
    return figures;
}

// Short items at the top left of the page, all at one place or spread over 1,000 by 600 units.
QByteArray shortItems(int count, bool tags, bool spread)
{
    QByteArray children;
    children.reserve(qsizetype(count) * 80);
    for (int i = 0; i < count; ++i) {
        const QByteArray x = QByteArray::number(spread ? (i % 50) * 20 : 10);
        const QByteArray y = QByteArray::number(spread ? (i / 50) * 20 % 600 : 10);
        const QByteArray n = QByteArray::number(i);
        if (tags)
            children += "<active_tag pos_x=\"" + x + "\" pos_y=\"" + y + "\"><desc>tag number " + n + "</desc></active_tag>\n";
        else
            children += "<text_box pos_x=\"" + x + "\" pos_y=\"" + y + "\"><txt>box number " + n + "</txt></text_box>\n";
    }
    return children;
}

// Kilobytes of a line of /proc/self/status ("VmHWM:"); -1 where there is none.
qint64 statusKb(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Frees what earlier cases left and starts the peak resident size again from the current one.
void resetPeak()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

struct ScreenFigures
{
    double opened = 0;  // load and first screen
    double repaint = 0;
    double peakMb = 0;  // above the start of the case
};

ScreenFigures measureScreen(const QString& path)
{
    ScreenFigures figures;
    resetPeak();
    const qint64 startKb = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    {
        auto page = std::make_unique<Page>(nullptr);
        if (!page->loadFile(path))
            return figures;
        QGraphicsView view(page.get());
        view.resize(1000, 700);
        view.show();
        view.viewport()->repaint();
        QCoreApplication::processEvents();
        figures.opened = ms(clock);
        std::vector<double> repaints;
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            clock.restart();
            view.viewport()->repaint();
            repaints.push_back(ms(clock));
        }
        figures.repaint = median(repaints);
        figures.peakMb = (statusKb("VmHWM:") - startKb) / 1024.0;
    }
    QCoreApplication::processEvents(); // the deferred deletions of the page
    return figures;
}

bool writeDocument(const QString& path, const QByteArray& children)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    file.write("<!DOCTYPE Folion_2008>\n<Folion-xml folion_type=\"v12042008\" file_type=\"txt\">\n"
               "<text_contents><![CDATA[one line]]></text_contents>\n"
               + children + "</Folion-xml>\n");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Setup setup;
    QApplication app(argc, argv);
    Setup::nameApplication();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    int messages = 0;
    Prompt::setResponder([&messages](const PromptRequest&) {
        ++messages;
        PromptAnswer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });

    const std::vector<Case> cases = {
        { "box of 10,000 lines", boxes(1, 10000, 10) },
        { "box of 100,000 lines", boxes(1, 100000, 10) },
        { "two boxes of 100,000 lines, stacked", boxes(2, 100000, 10) },
        { "tag of 20,000 words", tag(20000, 12) },
        { "tag of 150,000 words", tag(150000, 12) },
        { "box of 2,000 lines at 1,000 points", boxes(1, 2000, 1000) },
        { "refused: tag of 6,000 words at 1,000 points", tag(6000, 1000) },
        { "refused: box of 20,000 lines at 1,000 points", boxes(1, 20000, 1000) },
        { "refused: box of 2,000,000 lines", boxes(1, 2000000, 10) },
        { "refused: 20 boxes of 100,000 lines, stacked", boxes(20, 100000, 10) },
    };

    QTemporaryDir dir;
    std::vector<Figures> results;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("items.znl"));
        if (!writeDocument(path, c.children))
            return 1;
        std::vector<Figures> runs;
        for (int round = 0; round < rounds; ++round)
            runs.push_back(measure(path));
        const auto med = [&runs](double Figures::*field) {
            std::vector<double> values;
            for (const Figures& run : runs)
                values.push_back(run.*field);
            return median(values);
        };
        Figures figures = runs.front();
        figures.load = med(&Figures::load);
        figures.firstScreen = med(&Figures::firstScreen);
        figures.repaint = med(&Figures::repaint);
        figures.firstClick = med(&Figures::firstClick);
        figures.keyAtTop = med(&Figures::keyAtTop);
        figures.keyAtEnd = med(&Figures::keyAtEnd);
        results.push_back(figures);
    }

    const Figures& base = results.front();
    const auto ratio = [](double value, double baseline) { return baseline > 0 ? value / baseline : 0.0; };
    std::printf("%-40s %6s %9s %13s %9s %12s %11s %11s\n", "document", "MB", "load", "first screen", "repaint",
                "first click", "key at top", "key at end");
    for (size_t i = 0; i < cases.size(); ++i) {
        const Figures& f = results[i];
        if (!f.loaded) {
            std::printf("%-40s %6.2f %6.1f ms   refused\n", cases[i].name, f.sizeMb, f.load);
            continue;
        }
        std::printf("%-40s %6.2f %6.1f ms %10.1f ms %6.2f ms %9.1f ms", cases[i].name, f.sizeMb, f.load,
                    f.firstScreen, f.repaint, f.firstClick);
        if (f.keyAtTop > 0)
            std::printf(" %8.2f ms %8.2f ms", f.keyAtTop, f.keyAtEnd);
        std::printf("\n");
        if (i == 0)
            continue;
        std::printf("%-40s %6s %8.1fx %12.1fx %8.1fx %11.1fx", "  against the box of 10,000 lines", "",
                    ratio(f.load, base.load), ratio(f.firstScreen, base.firstScreen), ratio(f.repaint, base.repaint),
                    ratio(f.firstClick, base.firstClick));
        if (f.keyAtTop > 0)
            std::printf(" %10.1fx %10.1fx", ratio(f.keyAtTop, base.keyAtTop), ratio(f.keyAtEnd, base.keyAtEnd));
        std::printf("\n");
    }
    std::printf("messages: %d, peak memory %ld MB\n", messages, peakMemoryKb() / 1024);

    struct ScreenCase
    {
        const char* name;
        int count;
        bool tags;
        bool spread;
    };
    const std::vector<ScreenCase> screens = {
        { "10,000 short boxes, stacked", 10000, false, false },
        { "60,000 short boxes, stacked", 60000, false, false },
        { "120,000 short boxes, stacked", 120000, false, false },
        { "120,000 short boxes, spread", 120000, false, true },
        { "10,000 short tags, stacked", 10000, true, false },
        { "60,000 short tags, stacked", 60000, true, false },
    };
    std::printf("\n%-40s %6s %20s %9s %12s\n", "document", "MB", "open + first screen", "repaint", "peak memory");
    std::vector<ScreenFigures> screenResults;
    for (const ScreenCase& c : screens) {
        const QString path = dir.filePath(QStringLiteral("screen.znl"));
        if (!writeDocument(path, shortItems(c.count, c.tags, c.spread)))
            return 1;
        std::vector<ScreenFigures> runs;
        for (int round = 0; round < rounds; ++round)
            runs.push_back(measureScreen(path));
        const auto med = [&runs](double ScreenFigures::*field) {
            std::vector<double> values;
            for (const ScreenFigures& run : runs)
                values.push_back(run.*field);
            return median(values);
        };
        ScreenFigures f;
        f.opened = med(&ScreenFigures::opened);
        f.repaint = med(&ScreenFigures::repaint);
        f.peakMb = med(&ScreenFigures::peakMb);
        screenResults.push_back(f);
        std::printf("%-40s %6.2f %17.0f ms %6.1f ms %9.0f MB\n", c.name, QFileInfo(path).size() / 1e6, f.opened,
                    f.repaint, f.peakMb);
        const ScreenFigures& b = screenResults.front();
        if (screenResults.size() > 1)
            std::printf("%-40s %6s %19.1fx %8.1fx %11.1fx\n", "  against 10,000 short boxes", "",
                        ratio(f.opened, b.opened), ratio(f.repaint, b.repaint), ratio(f.peakMb, b.peakMb));
    }
    return 0;
}
