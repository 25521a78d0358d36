// The text file layer's encodings and line ends: turning a text file's bytes into the text of a
// page and back, and measuring a text against what a page can hold.
#include "pages/iosystem.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The end of the line before a block, in a file whose lines end in more than one way. The
// toolkit keeps the data of a block with the first part when the block is split, and with the
// block that stays when two are joined: so an Enter anywhere leaves the mark on the break it
// belongs to, and removing the break removes its mark.
class LineEndBefore : public QTextBlockUserData
{
public:
    explicit LineEndBefore(TextFileFormat::LineEnd end) : end(end) {}
    const TextFileFormat::LineEnd end;
};

QString lineEndText(TextFileFormat::LineEnd end)
{
    switch (end) {
    case TextFileFormat::CRLF:
        return QStringLiteral("\r\n");
    case TextFileFormat::CR:
        return QStringLiteral("\r");
    case TextFileFormat::LF:
        break;
    }
    return QStringLiteral("\n");
}

// What a strict UTF-8 reading finds in bytes: the characters of more than one byte that are
// valid, and the bytes that belong to no valid character.
struct Utf8Census
{
    qsizetype multiByte = 0;
    qsizetype invalid = 0;
};

Utf8Census utf8Census(QByteArrayView bytes)
{
    Utf8Census census;
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const uchar lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
        int length = 0;
        uchar low = 0x80;
        uchar high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0)
                low = 0xa0;
            else if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f;
        }
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k) {
            const uchar next = data[i + k];
            valid = k == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xbf);
        }
        if (valid) {
            ++census.multiByte;
            i += length;
        } else {
            ++census.invalid;
            ++i;
        }
    }
    return census;
}

// A file that is not valid UTF-8 is still read as UTF-8 when it holds valid characters of more
// than one byte and no more invalid bytes than those: a UTF-8 text with a few damaged bytes. A
// Latin-1 (or Windows-1252) text almost never forms a valid sequence by chance (a letter with an
// accent is followed by a letter without), so its accented letters are nearly all invalid bytes
// and it stays Latin-1, read and written byte for byte.
bool mostlyUtf8(const Utf8Census& census)
{
    return census.multiByte > 0 && census.invalid <= census.multiByte;
}

// How many line ends of each kind a text has.
struct LineEndCount
{
    qsizetype lf = 0;
    qsizetype crlf = 0;
    qsizetype cr = 0;
    int kinds() const { return int(lf > 0) + int(crlf > 0) + int(cr > 0); }
};

LineEndCount countLineEnds(QStringView text)
{
    LineEndCount count;
    const qsizetype crs = text.count(u'\r');
    count.crlf = crs > 0 ? text.count(u"\r\n") : 0;
    count.lf = text.count(u'\n') - count.crlf;
    count.cr = crs - count.crlf;
    return count;
}

} // namespace

QString IoSystem::decodeText(const QByteArray& bytes, TextFileFormat* format, QList<LineEndMark>* marks)
{
    TextFileFormat found;
    QString text;
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        // A byte-order mark names the encoding; the decoder drops the mark itself.
        found.encoding = *marked;
        found.byteOrderMark = true;
        QStringDecoder decoder(*marked, QStringConverter::Flag::Stateless);
        text = decoder.decode(bytes);
        found.invalidBytes = decoder.hasError();
    } else {
        // Stateless: a sequence cut off at the end of the file is an error, not a pending character.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = decoder.decode(bytes);
        if (decoder.hasError()) {
            if (mostlyUtf8(utf8Census(bytes))) {
                // Every invalid byte is shown as U+FFFD; every valid character is written back
                // as the bytes it came from.
                found.invalidBytes = true;
            } else {
                // Not UTF-8: every byte is a Latin-1 character, so nothing is lost and a save
                // gives the same bytes back.
                found.encoding = QStringConverter::Latin1;
                text = QString::fromLatin1(bytes);
            }
        }
    }

    // The document breaks lines at "\r\n", "\n" and a lone "\r" alike; numbering must see the
    // same lines, so every line end becomes "\n". A file whose lines all end alike is written
    // back with that end. In a file of mixed ends (a log whose progress lines end in a lone CR)
    // the most common end is the file's, and every other one is marked to be written back as
    // it was: a save never changes a line end that was not edited.
    const LineEndCount count = countLineEnds(text);
    if (count.kinds() == 1)
        found.lineEnd = count.crlf > 0 ? TextFileFormat::CRLF : count.cr > 0 ? TextFileFormat::CR : TextFileFormat::LF;
    else if (count.kinds() > 1)
        found.lineEnd = (count.lf >= count.crlf && count.lf >= count.cr) ? TextFileFormat::LF
                        : count.crlf >= count.cr                         ? TextFileFormat::CRLF
                                                                         : TextFileFormat::CR;
    found.mixedLineEnds = count.kinds() > 1;

    if (found.mixedLineEnds) {
        QString lines;
        lines.reserve(text.size());
        const QChar* data = text.constData();
        const qsizetype size = text.size();
        qsizetype start = 0;
        int line = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = data[i];
            if (c != u'\n' && c != u'\r')
                continue;
            lines.append(data + start, i - start);
            TextFileFormat::LineEnd end = TextFileFormat::LF;
            if (c == u'\r') {
                end = TextFileFormat::CR;
                if (i + 1 < size && data[i + 1] == u'\n') {
                    end = TextFileFormat::CRLF;
                    ++i;
                }
            }
            if (end != found.lineEnd && marks)
                marks->append({ line, end });
            lines += u'\n';
            ++line;
            start = i + 1;
        }
        lines.append(data + start, size - start);
        text = std::move(lines);
    } else if (count.cr > 0 || count.crlf > 0) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    if (format)
        *format = found;
    return text;
}

void IoSystem::markLineEnds(QTextDocument* document, const QList<LineEndMark>& marks)
{
    // The marks come in the order of their lines: one walk over the blocks places them all.
    QTextBlock block = document->begin();
    int number = 0;
    for (const LineEndMark& mark : marks) {
        while (block.isValid() && number < mark.line + 1) {
            block = block.next();
            ++number;
        }
        if (!block.isValid())
            break; // the end of the last line, which is not kept
        block.setUserData(new LineEndBefore(mark.end));
    }
}

QString IoSystem::fileText(const QTextDocument* document, const TextFileFormat& format)
{
    const QString fileEnd = lineEndText(format.lineEnd);
    if (!format.mixedLineEnds) {
        // The raw text keeps what the plain-text export would change (a no-break space would
        // turn into a blank); only the separators between lines become line ends.
        QString text = document->toRawText();
        text.replace(QChar::ParagraphSeparator, fileEnd);
        return text;
    }
    QString text;
    text.reserve(document->characterCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin()) {
            const auto* mark = dynamic_cast<const LineEndBefore*>(block.userData());
            const QString end = mark ? lineEndText(mark->end) : fileEnd;
            // A lone CR, an empty line and an LF would read back as one CR LF, and the empty
            // line would be lost (an edit can bring them together: a file never has them so).
            // The CR then becomes a CR LF; an LF never becomes a CR.
            if (text.endsWith(u'\r') && end.startsWith(u'\n'))
                text += u'\n';
            text += end;
        }
        text += block.text();
    }
    return text;
}

bool IoSystem::encodeText(QStringView text, const TextFileFormat& format, QByteArray* bytes)
{
    QStringEncoder encoder(format.encoding,
                           format.byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    *bytes = encoder.encode(text);
    return !encoder.hasError();
}

IoSystem::TextLimit IoSystem::textLimit(QStringView text)
{
    if (text.size() > MaxTextLength)
        return TooManyCharacters;
    qsizetype lines = 1;
    const qsizetype size = text.size();
    if (!text.contains(u'\r')) {
        // The common case: the lines are found by the toolkit's fast search.
        qsizetype from = 0;
        for (;;) {
            const qsizetype end = text.indexOf(u'\n', from);
            if ((end < 0 ? size : end) - from > MaxLineLength)
                return TooLongALine;
            if (end < 0)
                break;
            if (++lines > MaxLineCount)
                return TooManyLines;
            from = end + 1;
        }
        return WithinLimits;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        const bool atEnd = i == size;
        const QChar c = atEnd ? QChar() : text.at(i);
        if (!atEnd && c != u'\n' && c != u'\r')
            continue;
        if (i - start > MaxLineLength)
            return TooLongALine;
        if (atEnd)
            break;
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        if (++lines > MaxLineCount)
            return TooManyLines;
        start = i + 1;
    }
    return WithinLimits;
}

qsizetype IoSystem::lineCountOf(QByteArrayView bytes)
{
    const qsizetype crs = bytes.count('\r');
    const qsizetype crlf = crs > 0 ? bytes.count("\r\n") : 0;
    const qsizetype ends = bytes.count('\n') + crs - crlf;
    const bool endsWithLineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    return ends + 1 - (endsWithLineEnd ? 1 : 0);
}
