// How long a page takes to open a text of many lines, and how long it takes to refuse one of more
// lines than a page holds. Each size runs in a child process of its own, so that the peak memory
// printed is that of the one file.
//
//   textlimits_bench [LINES ...]     (default: 1000000 and the line limit, empty lines; then
//                                     the limit plus one and ten times the limit, refused)
//   textlimits_bench --full [LINES ...]   lines of about 60 characters instead of empty ones

#include "benchsupport.h"
#include "pages/iosystem.h"
#include "pages/page.h"
#include "core/prompt.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

namespace {

using namespace Bench;

void writeFile(const QString& path, qint64 lines, bool full)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QByteArray line = full ? QByteArray("    value = compute(value, \"some text of the line\"); // note\n")
                                 : QByteArray("\n");
    const QByteArray chunk = line.repeated(4096);
    qint64 left = lines;
    while (left >= 4096) {
        file.write(chunk);
        left -= 4096;
    }
    file.write(line.repeated(left));
}

// In the child: opens the file and prints one line of figures.
int open(const QString& path)
{
    // A refusal shows its message; the bench answers it at once.
    Prompt::setResponder([](const PromptRequest&) {
        PromptAnswer answer;
        answer.button = QMessageBox::Ok;
        return answer;
    });
    Page page(nullptr);
    QElapsedTimer timer;
    timer.start();
    const bool loaded = page.loadFile(path);
    const double took = ms(timer);
    std::printf("%s %.1f %.1f %d\n", loaded ? "opened" : "refused", took, peakMemoryKb() / 1024.0,
                loaded ? page.document()->blockCount() : 0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Setup setup;
    QApplication application(argc, argv);
    Setup::nameApplication();
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("--open"))
        return open(arguments.at(1));

    const bool full = arguments.removeAll(QStringLiteral("--full")) > 0;
    QList<qint64> sizes;
    for (const QString& argument : std::as_const(arguments))
        sizes.append(argument.toLongLong());
    if (sizes.isEmpty())
        sizes = { 1000000, IoSystem::MaxLineCount, IoSystem::MaxLineCount + 1, 10 * qint64(IoSystem::MaxLineCount) };

    QTemporaryDir folder;
    std::printf("line limit %lld; %s lines\n", qlonglong(IoSystem::MaxLineCount), full ? "60-character" : "empty");
    std::printf("%12s %10s %10s %12s %12s\n", "lines", "file MB", "result", "time ms", "peak MB");
    double openedTime = 0;
    double refusedTime = 0;
    for (qint64 lines : std::as_const(sizes)) {
        const QString path = folder.filePath(QStringLiteral("lines-%1.txt").arg(lines));
        writeFile(path, lines, full);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--open"), path });
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() < 3) {
            std::printf("%12lld   the child ended without figures (exit %d)\n", qlonglong(lines), child.exitCode());
            continue;
        }
        const double took = fields.at(1).toDouble();
        std::printf("%12lld %10.1f %10s %12.1f %12.1f\n", qlonglong(lines), QFile(path).size() / 1e6,
                    fields.at(0).constData(), took, fields.at(2).toDouble());
        if (fields.at(0) == "opened")
            openedTime = took;
        else if (refusedTime == 0)
            refusedTime = took;
        QFile::remove(path);
    }
    if (openedTime > 0 && refusedTime > 0)
        std::printf("refusing the first file past the limit took %.4f times the opening of the last one opened\n",
                    refusedTime / openedTime);
    return 0;
}
