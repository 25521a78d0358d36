// Peak memory of opening a long C++ file (default 1,000,000 lines) in a page and showing it,
// plain and highlighted, against a QPlainTextEdit that shows the same file. Every measurement
// runs in a process of its own (this program started again), so that no peak hides another.
//
//   memory_bench [LINES] [ROUNDS]      (defaults: 1000000 lines, 3 rounds; medians are printed)

#include "pages/page.h"
#include "pages/pageview.h"
#include "tavrin.h"
#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace Bench;

// One measurement, in the child process: what it takes to show the file, then the peak.
int measure(const QString& mode, const QString& path, const QString& root)
{
    // The root is the parent's temporary folder, which holds the copied syntax definition; it is
    // set before a page exists.
    QDir::setCurrent(root);
    Tavrin::setDataRoot(root);
    if (mode == QLatin1String("plaintextedit")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        QPlainTextEdit edit;
        // The bytes and the converted string both live until this statement ends, so they count
        // towards the peak along with the document: 40 MB of ASCII text makes an 80 MB UTF-16
        // string.
        edit.setPlainText(QString::fromUtf8(file.readAll()));
        file.close();
        edit.resize(1000, 800);
        edit.show();
        QCoreApplication::processEvents();
        edit.viewport()->repaint();
        // The parent reads the child's whole standard output as one number. Anything else printed
        // there would turn it into 0 and fail the measurement.
        std::printf("%ld\n", peakMemoryKb());
        return 0;
    }
    // Reached after the application object is built, so this figure is the floor that the other
    // modes stand on.
    if (mode == QLatin1String("nothing")) {
        std::printf("%ld\n", peakMemoryKb());
        return 0;
    }
    // Written before the page is made and loaded. The store is shared by all children, so each run
    // sets the value afresh instead of relying on what the previous one left.
    QSettings().setValue(QStringLiteral("Syntax/HighlightByDefault"), mode == QLatin1String("highlighted"));
    Page page(nullptr);
    if (!page.loadFile(path))
        return 1;
    PageView view(&page);
    view.resize(1000, 800);
    view.show();
    QCoreApplication::processEvents();
    view.viewport()->repaint();
    std::printf("%ld\n", peakMemoryKb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A child keeps the XDG_CONFIG_HOME it was given; without the variable it would switch to a
    // throw-away store of its own.
    const Setup setup(!qEnvironmentVariableIsEmpty("QUIBBET_BENCH_CHILD"));
    QApplication application(argc, argv);
    Setup::nameApplication();

    const QStringList arguments = QCoreApplication::arguments();
    // The five are the program, the switch, mode, file and root. This has to come before the line
    // count is parsed, or a child would start measuring as a parent.
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--measure"))
        return measure(arguments.at(2), arguments.at(3), arguments.at(4));

    // Text that is not a number parses as 0 and is raised to 10 lines, or to 1 round below.
    const int lines = argc > 1 ? qMax(10, QByteArray(argv[1]).toInt()) : 1000000;
    const int rounds = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;

    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("sys/sysr/sn"));
    QDir(root.path()).mkpath(QStringLiteral("sys/logs"));
    QFile::copy(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/cpp.xml"), root.filePath("sys/sysr/sn/cpp.xml"));
    const QString path = root.filePath(QStringLiteral("generated.cpp"));
    {
        // The inner scope closes the file, which flushes it before its size is read and the
        // children open it.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(cppText(lines));
    }
    std::printf("Peak memory, %d-line C++ file (%.1f MB) shown in a 1000 x 800 view, median of %d\n", lines,
                QFile(path).size() / 1e6, rounds);

    // These names are also the strings measure() compares and the keys of the results, so a change
    // must be made in all three places.
    const QStringList modes = { QStringLiteral("nothing"), QStringLiteral("plaintextedit"), QStringLiteral("plain"),
                                QStringLiteral("highlighted") };
    QMap<QString, double> peaks;
    for (const QString& mode : modes) {
        std::vector<double> values;
        for (int r = 0; r < rounds; ++r) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QUIBBET_BENCH_CHILD"), QStringLiteral("1"));
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), setup.configPath());
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(),
                        { QStringLiteral("--measure"), mode, path, root.path() });
            // Waits without the default limit of 30 seconds, and keeps the children from running
            // side by side.
            child.waitForFinished(-1);
            const long kb = child.readAllStandardOutput().trimmed().toLong();
            // A child that could not start leaves no output, which parses as 0 and is caught here
            // too.
            if (child.exitCode() != 0 || kb <= 0) {
                std::printf("  %s: the measurement failed\n", qPrintable(mode));
                return 1;
            }
            values.push_back(kb / 1024.0);
        }
        // With an even number of rounds the upper middle value is taken: 200 and 210 give 210.
        peaks[mode] = median(values);
    }
    // The library floor is not subtracted before dividing. With 50 MB for the libraries, 250 for
    // the reference and 150 for a page, the ratio printed is 0.60, not 0.50.
    const double reference = peaks.value(QStringLiteral("plaintextedit"));
    std::printf("  %-34s %8.1f MB\n", "the program's libraries alone", peaks.value(QStringLiteral("nothing")));
    std::printf("  %-34s %8.1f MB\n", "QPlainTextEdit", reference);
    std::printf("  %-34s %8.1f MB  %.2f times QPlainTextEdit\n", "page, plain", peaks.value(QStringLiteral("plain")),
                peaks.value(QStringLiteral("plain")) / reference);
    std::printf("  %-34s %8.1f MB  %.2f times QPlainTextEdit\n", "page, highlighted",
                peaks.value(QStringLiteral("highlighted")), peaks.value(QStringLiteral("highlighted")) / reference);
    return 0;
}
