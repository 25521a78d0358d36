#ifndef QUIBBET_TEXTFILEFORMAT_H
#define QUIBBET_TEXTFILEFORMAT_H

#include <QStringConverter>

// How a text file was stored on disk, so that saving writes it back the same way: a file that
// is not UTF-8 is read as Latin-1 and written as Latin-1 again, a byte-order mark stays, and so
// do the line ends.
struct TextFileFormat
{
    enum LineEnd { LF, CRLF, CR };

    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    bool byteOrderMark = false;
    // How every line ends in a file whose lines all end alike, and how new lines end. In a file
    // whose lines end in more than one way it is the most common end.
    LineEnd lineEnd = LF;
    // The file's lines end in more than one way. The lines that end otherwise than lineEnd carry
    // their end in the document (IoSystem::markLineEnds), so that a save writes every end as it
    // was read.
    bool mixedLineEnds = false;
    // The file held bytes that are not valid in its encoding (a UTF-8 file with a few damaged
    // bytes, say); they are shown as U+FFFD, and a save asks before it writes those characters
    // in their place.
    bool invalidBytes = false;

    bool operator==(const TextFileFormat& other) const
    {
        return encoding == other.encoding && byteOrderMark == other.byteOrderMark && lineEnd == other.lineEnd
            && mixedLineEnds == other.mixedLineEnds && invalidBytes == other.invalidBytes;
    }
};

#endif
