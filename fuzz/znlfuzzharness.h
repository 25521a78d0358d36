#ifndef QUIBBET_ZNLFUZZHARNESS_H
#define QUIBBET_ZNLFUZZHARNESS_H

// What the ZNL fuzzers do with one input, shared by the libFuzzer target and the bounded
// mutation loop that runs as an ordinary test: load the bytes as a ZNL file into a fresh page
// and, when that succeeds, save the page and load the saved file again. Loading must never
// crash or hang; a page that loaded must save, and what was saved must load.

#include "pages/iosystem.h"
#include "pages/page.h"
#include "core/prompt.h"
#include "znl/znlstream.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>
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

// A parsed document as text that two parses of one input must agree on: the elements with their
// attributes in name order (the order of a DOM's attribute map is not stable), the attribute
// lists of the root's children in document order, texts and CDATA sections, strokes with their
// points, and the places of other nodes.
inline void describeNode(const QDomNode& node, QString& out)
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        out += QLatin1Char('<') + element.tagName();
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList pairs;
        for (int i = 0; i < attributes.length(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            pairs.append(attribute.name() + QLatin1String("=[") + attribute.value() + QLatin1Char(']'));
        }
        std::sort(pairs.begin(), pairs.end());
        out += QLatin1Char(' ') + pairs.join(QLatin1Char(' ')) + QLatin1Char('>');
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            describeNode(child, out);
        out += QLatin1String("</>");
    } else if (node.isCDATASection()) {
        out += QLatin1String("{C:") + node.toCDATASection().data() + QLatin1Char('}');
    } else if (node.isText()) {
        out += QLatin1String("{T:") + node.toText().data() + QLatin1Char('}');
    } else {
        out += QLatin1String("{?}");
    }
}

inline QString describe(const Znl::ParsedDocument& parsed)
{
    QString out;
    describeNode(parsed.root, out);
    for (const Znl::ParsedDocument::Child& child : parsed.children) {
        out += QLatin1Char('\n');
        if (child.element.isNull()) {
            out += QLatin1String("{other}");
            continue;
        }
        describeNode(child.element, out);
        // A child's own attributes are read into its list, in document order.
        out += QLatin1String(" attributes:");
        for (const auto& [name, value] : child.attributes)
            out += QLatin1Char(' ') + name + QLatin1String("=[") + value + QLatin1Char(']');
        if (child.isStroke) {
            out += QLatin1String(" points:");
            for (const QPointF& point : child.points)
                out += QStringLiteral(" %1,%2").arg(point.x(), 0, 'g', 17).arg(point.y(), 0, 'g', 17);
        }
    }
    return out;
}

// The fast reader must either give up on an input or read it exactly as the toolkit's reader
// does. False, with the difference described, when it reads something the toolkit's reader
// rejects or reads differently.
// fastReaderRead, when given, tells whether the fast reader read the input.
inline bool readersAgree(const QByteArray& bytes, QString* why, bool* fastReaderRead = nullptr)
{
    Znl::ParsedDocument plain;
    const bool read = Znl::parseDocument(bytes, &plain, Znl::XmlReaderChoice::Plain);
    if (fastReaderRead)
        *fastReaderRead = read;
    if (!read)
        return true;
    Znl::ParsedDocument toolkit;
    if (!Znl::parseDocument(bytes, &toolkit, Znl::XmlReaderChoice::Toolkit)) {
        *why = QStringLiteral("the fast reader accepts what the toolkit's reader rejects: ") + toolkit.error;
        return false;
    }
    const QString fast = describe(plain);
    const QString full = describe(toolkit);
    if (fast != full) {
        qsizetype at = 0;
        while (at < fast.size() && at < full.size() && fast.at(at) == full.at(at))
            ++at;
        *why = QStringLiteral("the readers differ at %1: fast reader \"%2\", toolkit's reader \"%3\"")
                   .arg(at)
                   .arg(fast.mid(qMax<qsizetype>(0, at - 20), 60), full.mid(qMax<qsizetype>(0, at - 20), 60));
        return false;
    }
    return true;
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
        "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "&#xd;", "&#13;",
        "&#x10FFFF;", "&#x110000;", "&lt;", "&gt;", "&quot;", "&apos;", "\xc3\xa9", "\xef\xbf\xbe", "<a:b/>",
        "x='1'", " x=\"1\"", "<!---->", "<!-- - -->", "</p >", "<p/>", "<p></p>", "\xf0\x9f\x98\x80",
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
