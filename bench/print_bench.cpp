// Exports text pages of growing length to PDF through the page's own printing, as
// File > Export as PDF does, and prints the times, the file sizes and how the time grows
// against the shortest text measured in the same run.
//
//   print_bench [rounds] [LINES ...]      (defaults: 3 rounds; 1000 4000 10000 lines)
//
// Each size is exported the given number of times and the median is reported, so that a busy
// machine disturbs the figures less.

#include "pages/page.h"
#include "print/fileprinter.h"
#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace Bench;

QString generatedText(int lines)
{
    QString text;
    text.reserve(lines * 64);
    for (int n = 1; n <= lines; ++n)
        text += QStringLiteral("    value_%1 = compute(value_%2, \"some text of the line\");\t// comment\n")
                    .arg(n)
                    .arg(n - 1);
    return text;
}

struct Export
{
    double ms = 0;
    qint64 bytes = 0;
};

Export exportOnce(const QString& text, const QString& folder)
{
    Page page(nullptr);
    page.setTextContents(folder + QStringLiteral("/generated.txt"), text, QString());
    const QString target = folder + QStringLiteral("/generated.pdf");
    QElapsedTimer timer;
    timer.start();
    FilePrinter printer(target, FilePrinter::Pdf);
    page.print(printer.printer());
    printer.finish();
    Export result;
    result.ms = timer.nsecsElapsed() / 1e6;
    result.bytes = QFileInfo(target).size();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const Setup setup;
    QApplication application(argc, argv);
    Setup::nameApplication();

    int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = { 1000, 4000, 10000 };

    QTemporaryDir folder;
    double baseline = 0;
    int baselineLines = 0;
    std::printf("PDF export, median of %d rounds\n", rounds);
    std::printf("%10s %12s %10s %14s\n", "lines", "time (ms)", "PDF (KB)", "time ratio");
    for (int lines : sizes) {
        const QString text = generatedText(lines);
        std::vector<double> times;
        qint64 bytes = 0;
        for (int r = 0; r < rounds; ++r) {
            const Export result = exportOnce(text, folder.path());
            times.push_back(result.ms);
            bytes = result.bytes;
        }
        const double took = median(times);
        if (baselineLines == 0) {
            baseline = took;
            baselineLines = lines;
        }
        std::printf("%10d %12.1f %10.1f %8.2f (x%.1f lines)\n", lines, took, bytes / 1024.0,
                    baseline > 0 ? took / baseline : 0.0, double(lines) / baselineLines);
    }
    return 0;
}
