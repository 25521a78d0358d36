// Opens a generated text file of many lines in a page, shows it, edits near the top (so every
// line number and annotation below has to follow) and scrolls through it; then clicks into the
// text (text mode) and moves through it with keys, each painted; prints the times and the peak
// memory, and how the keys' times on the longest file compare with those on the shortest.
//
//   bench_pages [LINES ...]      (default: 10000 100000 1000000)

#include "annotations/annotation.h"
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

using namespace Bench;

// The smallest annotation a page accepts: a fixed 30 by 8 rectangle with empty preview and XML
// methods, so the timings carry little cost of its own. A clone takes over the vertical position
// alone; x is 400 for each mark.
class Mark : public QGraphicsRectItem, public Annotation
{
public:
    explicit Mark(qreal y) : QGraphicsRectItem(0, 0, 30, 8) { setPos(400, y); }
    void drawPreview(QPainter*) override {}
    Annotation* clone() override { return new Mark(pos().y()); }
    QString description() override { return QStringLiteral("Mark"); }
    void saveToXml(QDomDocument&, QDomElement&) override {}
    void loadFromXml(const QDomElement&, const QPointF&) override {}
};

// Writes whenever the buffer passes 1 MiB, so the generator's own memory stays small however many
// lines are asked for and hardly shows in the peak printed at the end of a run.
void writeFile(const QString& path, int lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (int n = 1; n <= lines; ++n) {
        chunk += "    value_" + QByteArray::number(n) + " = compute(value_" + QByteArray::number(n - 1)
            + ", \"some text of the line\");\t// comment\n";
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
}

// What a key costs in text mode once the text is clicked: the mean time of a press (with the
// repaint that follows) of Page Down, Page Up, Ctrl+End and Ctrl+Home.
struct Keys
{
    double pageDown = 0;
    double pageUp = 0;
    double end = 0;
    double home = 0;
};

void click(PageView& view, const QPoint& at, QEvent::Type type)
{
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

// The mean time of count presses of the key, each followed by a repaint.
double pressKey(PageView& view, int key, Qt::KeyboardModifiers modifiers, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(&view, &release);
        view.viewport()->repaint();
    }
    return ms(timer) / count;
}

Keys keysInText(Page& page, PageView& view)
{
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(0);
    view.viewport()->repaint();
    // A click into the second line of the text: the text item takes the cursor and is selected.
    const QPointF inText = page.documentItem()->textItem()->mapToScene(QPointF(40, 20));
    const QPoint at = view.mapFromScene(inText);
    QElapsedTimer timer;
    timer.start();
    click(view, at, QEvent::MouseButtonPress);
    click(view, at, QEvent::MouseButtonRelease);
    const double clickMs = ms(timer);
    QCoreApplication::processEvents();
    Keys keys;
    keys.pageDown = pressKey(view, Qt::Key_PageDown, Qt::NoModifier, 20);
    keys.pageUp = pressKey(view, Qt::Key_PageUp, Qt::NoModifier, 20);
    std::vector<double> ends, homes;
    for (int i = 0; i < 5; ++i) {
        ends.push_back(pressKey(view, Qt::Key_End, Qt::ControlModifier, 1));
        homes.push_back(pressKey(view, Qt::Key_Home, Qt::ControlModifier, 1));
    }
    keys.end = median(ends);
    keys.home = median(homes);
    std::printf("  text mode: click into the text %.2f ms; then a key with its repaint: Page Down %.2f ms,\n"
                "    Page Up %.2f ms, Ctrl+End %.2f ms, Ctrl+Home %.2f ms\n",
                clickMs, keys.pageDown, keys.pageUp, keys.end, keys.home);
    return keys;
}

Keys run(int lines, const QString& folder)
{
    const QString path = folder + QStringLiteral("/generated-%1.txt").arg(lines);
    writeFile(path, lines);
    std::printf("%d lines (%.1f MB)\n", lines, QFile(path).size() / 1e6);

    Page page(nullptr);
    QElapsedTimer timer;
    timer.start();
    if (!page.loadFile(path)) {
        std::printf("  load failed\n");
        return {};
    }
    std::printf("  open (read, numbers, layout)  %9.1f ms\n", ms(timer));

    PageView view(&page);
    view.resize(1000, 800);
    timer.restart();
    view.show();
    view.viewport()->repaint();
    QCoreApplication::processEvents();
    std::printf("  first show and paint          %9.1f ms\n", ms(timer));

    // A thousand annotations spread over the text, all below the edited line.
    DocumentItem* item = page.documentItem();
    const qreal height = page.sceneRect().height();
    for (int i = 0; i < 1000; ++i)
        page.addItem(new Mark(100 + (height - 200) * i / 1000.0));

    QTextDocument* document = page.document();
    QTextCursor cursor(document);
    cursor.setPosition(document->findBlockByNumber(2).position() + 4);
    double worst = 0;
    double total = 0;
    int edits = 0;
    auto timed = [&](auto&& edit) {
        QElapsedTimer one;
        one.start();
        edit();
        view.viewport()->repaint();
        const double took = ms(one);
        worst = std::max(worst, took);
        total += took;
        ++edits;
    };
    for (int i = 0; i < 5; ++i)
        timed([&] { cursor.insertText(QStringLiteral("\n")); });   // split a line
    for (int i = 0; i < 5; ++i)
        timed([&] { cursor.insertText(QStringLiteral("x")); });    // type within a line
    for (int i = 0; i < 5; ++i)
        timed([&] { cursor.deletePreviousChar(); cursor.deletePreviousChar(); });  // join lines
    timed([&] { cursor.insertText(QStringLiteral("a\nb\nc\nd\n")); });  // paste four lines
    const bool numbersRight = item->lineCount() == document->blockCount();
    std::printf("  %2d edits near the top          mean %6.2f ms, worst %6.2f ms (numbers %s)\n", edits,
                total / edits, worst, numbersRight ? "right" : "WRONG");

    timer.restart();
    QScrollBar* bar = view.verticalScrollBar();
    double worstScroll = 0;
    for (int i = 0; i <= 20; ++i) {
        QElapsedTimer one;
        one.start();
        bar->setValue(bar->maximum() * i / 20);
        view.viewport()->repaint();
        worstScroll = std::max(worstScroll, ms(one));
    }
    std::printf("  21 scroll jumps with repaint  %9.1f ms (worst %.2f ms)\n", ms(timer), worstScroll);

    // Page by page through the first 500 screens, as a user holding Page Down would.
    timer.restart();
    int pages = 0;
    for (int value = 0; value <= bar->maximum() && pages < 500; value += bar->pageStep()) {
        bar->setValue(value);
        view.viewport()->repaint();
        ++pages;
    }
    std::printf("  %3d pages scrolled through     %9.1f ms (%.2f ms a page)\n", pages, ms(timer), ms(timer) / pages);
    std::printf("  peak memory so far            %9.1f MB\n", peakMemoryKb() / 1024.0);
    return keysInText(page, view);
}
} // namespace

int main(int argc, char** argv)
{
    const Setup setup;
    QApplication application(argc, argv);
    Setup::nameApplication();

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = { 10000, 100000, 1000000 };

    QTemporaryDir folder;
    std::vector<Keys> keys;
    for (int lines : sizes)
        keys.push_back(run(lines, folder.path()));
    if (sizes.size() > 1) {
        const Keys& first = keys.front();
        const Keys& last = keys.back();
        std::printf("keys in text mode, %d lines against %d: Page Down %.2f, Page Up %.2f, Ctrl+End %.2f, "
                    "Ctrl+Home %.2f times\n",
                    sizes.last(), sizes.first(), last.pageDown / first.pageDown, last.pageUp / first.pageUp,
                    last.end / first.end, last.home / first.home);
    }
    return 0;
}
