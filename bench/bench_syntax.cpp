// Prints how long highlighting a 100,000-line C++ text takes with the shipped definition,
// and how long re-highlighting after a one-line edit near the top takes.
#include "pages/plaintextlayout.h"
#include "syntax/syntaxhighlight.h"
#include "tavrin.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir root;
    QDir(root.path()).mkpath("sys/sysr/sn");
    Tavrin::setDataRoot(root.path());
    QFile::copy(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/cpp.xml"), root.filePath("sys/sysr/sn/cpp.xml"));

    QString text;
    const int lines = 100000;
    text.reserve(lines * 48);
    for (int i = 0; i < lines; ++i) {
        switch (i % 5) {
        case 0: text += QStringLiteral("    int value%1 = compute(\"text %1\", 'c'); // note\n").arg(i); break;
        case 1: text += QStringLiteral("    /* a comment that opens here\n"); break;
        case 2: text += QStringLiteral("       and closes here */ if (value) return nullptr;\n"); break;
        case 3: text += QStringLiteral("    std::vector<QString> items; unsigned long n = %1;\n").arg(i); break;
        default: text += QStringLiteral("#include <cstdio>\n"); break;
        }
    }
    QTextDocument doc;
    // The page lays its text out with its own plain-text layout, one line box per block.
    doc.setDocumentLayout(new PlainTextLayout(&doc));
    doc.setPlainText(text);

    SyntaxHighlight highlighter(nullptr);
    QElapsedTimer timer;
    timer.start();
    highlighter.loadRules(QStringLiteral("cpp.xml"));
    const double loadMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    highlighter.setDocument(&doc);
    QCoreApplication::processEvents();
    const double fullMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    QTextCursor cursor(doc.findBlockByNumber(10));
    cursor.insertText(QStringLiteral("x"));
    const double editMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    QTextCursor opener(doc.findBlockByNumber(11));
    opener.insertText(QStringLiteral("/*"));
    const double openMs = timer.nsecsElapsed() / 1e6;

    std::printf("lines: %d\nload rules: %.2f ms\nfull highlight: %.1f ms (%.2f us per line)\n"
                "one-line edit: %.3f ms\nedit that opens a comment: %.3f ms\n",
                lines, loadMs, fullMs, fullMs * 1000.0 / lines, editMs, openMs);
    return 0;
}
