#ifndef QUIBBET_ZNLFUZZHARNESS_H
#define QUIBBET_ZNLFUZZHARNESS_H

// What the ZNL fuzzers do with one input, shared by the libFuzzer target and the bounded
// mutation loop that runs as an ordinary test: load the bytes as a ZNL file into a fresh page
// and, when that succeeds, save the page and load the saved file again. Loading must never
// crash or hang; a page that loaded must save, and what was saved must load.

#include "iosystem.h"
#include "page.h"
#include "prompt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <memory>

namespace ZnlFuzz {

enum class Outcome {
    Rejected,       // the reader refused the input with its message: fine
    RoundTripped,   // loaded, saved and loaded again: fine
    SaveFailed,     // loaded, but the page could not be saved: a fault
    ReloadFailed    // saved, but the saved file does not load: a fault
};

inline const char* outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Rejected: return "rejected";
    case Outcome::RoundTripped: return "round-tripped";
    case Outcome::SaveFailed: return "loaded but could not be saved";
    case Outcome::ReloadFailed: return "saved but the saved file does not load";
    }
    return "?";
}

// Message boxes are answered with OK while an input runs.
class SilentPrompts
{
public:
    SilentPrompts()
    {
        Prompt::setResponder([](const PromptRequest&) {
            PromptAnswer answer;
            answer.button = QMessageBox::Ok;
            return answer;
        });
    }
    ~SilentPrompts() { Prompt::clearResponder(); }
};

// Runs one input inside the folder (which must exist).
inline Outcome runInput(const QByteArray& bytes, const QString& folder)
{
    SilentPrompts prompts;
    const QString input = QDir(folder).filePath(QStringLiteral("input.znl"));
    const QString output = QDir(folder).filePath(QStringLiteral("output.znl"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return Outcome::Rejected; // nothing to test without the file
    }
    auto page = std::make_unique<Page>(nullptr);
    if (!page->loadFile(input))
        return Outcome::Rejected;
    if (!IoSystem::instance()->saveZnlFile(page.get(), output))
        return Outcome::SaveFailed;
    page.reset();
    auto again = std::make_unique<Page>(nullptr);
    if (!again->loadFile(output))
        return Outcome::ReloadFailed;
    return Outcome::RoundTripped;
}

// Pieces that damaged or hostile files are made of.
inline const QList<QByteArray>& dictionary()
{
    static const QList<QByteArray> words = {
        "<", ">", "/>", "</", "\"", "'", "=", "&", "&amp;", "&#0;", "&#xFFFE;", "&undefined;", "]]>",
        "<![CDATA[", "<!--", "-->", "<?pi x?>", "<!DOCTYPE r [<!ENTITY e \"&e;\">]>",
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>",
        "folion_type=\"v12042008\"", "file_type=\"../x\"", "encoding=\"utf16le-base64\"",
        "<text_contents>", "</text_contents>", "<img_contents img_file_link=\"/dev/zero\"/>",
        "<img_contents/>", "<pen_line>", "</pen_line>", "<marker_line w=\"1000000\">", "<p x=\"1\" y=\"2\"/>",
        "<rectangle width=\"-5\" height=\"1e39\"/>", "<ellipse x=\"nan\"/>", "<line style=\"S_ARROW\"/>",
        "<bracket style=\"Curly\"/>", "<text_box font_size=\"0\"><txt>t</txt></text_box>",
        "<active_tag category=\"Bug\" date=\"31.02.2024\"><desc>d</desc></active_tag>",
        "nan", "inf", "-inf", "1e39", "-3e38", "2147483648", "-2147483649", "0x10", "  ", "\n", "\r",
        "\t", QByteArray("\0", 1), "\xff\xfe", "\xef\xbb\xbf", "\xc3", "\xed\xa0\x80", "yes", "no",
    };
    return words;
}

// One mutation of the bytes, chosen and placed by the generator.
inline void mutateOnce(QByteArray& bytes, QRandomGenerator& random)
{
    const auto position = [&](qsizetype extra = 0) {
        return qsizetype(random.bounded(int(bytes.size() + extra) + 1));
    };
    switch (random.bounded(8)) {
    case 0: // flip a bit
        if (!bytes.isEmpty())
            bytes[position(-1)] ^= char(1 << random.bounded(8));
        break;
    case 1: { // a byte that matters to XML
        static const char special[] = "<>&\"'/![]=-?\n\x00\xff";
        if (!bytes.isEmpty())
            bytes[position(-1)] = special[random.bounded(int(sizeof(special)))];
        break;
    }
    case 2:
    case 3: { // a word of the dictionary
        const QList<QByteArray>& words = dictionary();
        bytes.insert(position(), words.at(random.bounded(int(words.size()))));
        break;
    }
    case 4: { // cut a stretch out
        const qsizetype from = position();
        bytes.remove(from, qsizetype(random.bounded(int(qMin<qsizetype>(bytes.size() - from, 64)) + 1)));
        break;
    }
    case 5: { // repeat a stretch
        const qsizetype from = position();
        const QByteArray stretch = bytes.mid(from, random.bounded(256) + 1);
        for (int n = random.bounded(4) + 1; n > 0; --n)
            bytes.insert(from, stretch);
        break;
    }
    case 6: // cut the end off
        bytes.truncate(position());
        break;
    default: { // a digit run becomes another number
        const qsizetype at = bytes.indexOf('"', position());
        if (at >= 0) {
            static const char* const numbers[] = { "0", "-1", "1e30", "99999999", "0.000001", "-0", "1e-45" };
            bytes.insert(at + 1, numbers[random.bounded(7)]);
        }
        break;
    }
    }
}

// The files of a folder, in name order.
inline QList<QByteArray> filesIn(const QString& folder)
{
    QList<QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
    }
    return files;
}

} // namespace ZnlFuzz

#endif
