// Times searching and line counting on long text pages and prints the figures.
//
//   search_bench [lines]
//
// Default: 100000 lines. The page is shown in a view, as in the program, so that scrolling a
// match into view is part of the time.
#include "pages/page.h"
#include "pages/pageview.h"
#include "core/prompt.h"
#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

using Bench::ms;

int main(int argc, char** argv)
{
    const Bench::Setup setup;
    QApplication app(argc, argv);
    Bench::Setup::nameApplication();
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    // The end of a search is told in a message box; here nobody needs to read it.
    Prompt::setResponder([](const PromptRequest&) { PromptAnswer answer; answer.button = QMessageBox::Ok; return answer; });

    QString text;
    for (int n = 1; n <= lines; ++n) {
        if (n % 10 == 0)
            text += QStringLiteral("// comment of line %1\n").arg(n);
        else if (n % 10 == 5)
            text += QLatin1Char('\n');
        else
            text += QStringLiteral("    value_%1 = compute(value_%2, \"text\");\n").arg(n).arg(n - 1);
    }
    text += QStringLiteral("needle at the very end");

    Page page(nullptr);
    page.setTextContents(QStringLiteral("bench.txt"), text, QString());
    PageView view(&page);
    view.resize(1000, 800);
    view.show();
    QCoreApplication::processEvents();
    std::printf("%d lines\n", lines + 1);

    QElapsedTimer timer;
    timer.start();
    const QTextCursor plain = page.document()->find(QStringLiteral("needle"), QTextCursor(page.document()));
    std::printf("  the document's own find       %9.1f ms (%s)\n", ms(timer), plain.isNull() ? "missing" : "found");

    timer.restart();
    const bool last = page.search(QStringLiteral("needle"), false, false, true);
    std::printf("  find the last line            %9.1f ms (%s)\n", ms(timer), last ? "found" : "missing");

    page.resetSearch();
    timer.restart();
    int found = 0;
    double worst = 0;
    for (int i = 0; i < 1000; ++i) {
        QElapsedTimer one;
        one.start();
        found += page.search(QStringLiteral("compute"), true, true, true) ? 1 : 0;
        worst = qMax(worst, ms(one));
    }
    std::printf("  1000 successive matches       %9.1f ms (worst %.2f ms, %d found)\n", ms(timer), worst, found);

    timer.restart();
    page.search(QStringLiteral("absent"), false, false, false);
    std::printf("  backward miss from there      %9.1f ms\n", ms(timer));

    timer.restart();
    int total = 0, code = 0, comments = 0, empty = 0;
    page.lineStatistics(total, code, comments, empty);
    std::printf("  line statistics               %9.1f ms (%d total, %d code, %d comments, %d empty)\n", ms(timer),
                total, code, comments, empty);
    return 0;
}
