#ifndef QUIBBET_TEXTFILEFORMAT_H
#define QUIBBET_TEXTFILEFORMAT_H

#include <QStringConverter>

// How a text file was stored on disk, so that saving writes it back the same way: a file that
// is not valid UTF-8 is read as Latin-1 and written as Latin-1 again, a byte-order mark stays,
// and so do CR LF (or lone CR) line ends.
struct TextFileFormat
{
    enum LineEnd { LF, CRLF, CR };

    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    bool byteOrderMark = false;
    LineEnd lineEnd = LF;

    bool operator==(const TextFileFormat& other) const
    {
        return encoding == other.encoding && byteOrderMark == other.byteOrderMark && lineEnd == other.lineEnd;
    }
};

#endif
