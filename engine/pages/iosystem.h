#ifndef QUIBBET_IOSYSTEM_H
#define QUIBBET_IOSYSTEM_H

#include "pages/textfileformat.h"

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

class Page;
class QTextDocument;

// The one place where a page meets the file system. It picks the reader or writer by the file
// name's suffix: "znl" in any case is a ZNL document, a suffix of Qt's image formats an image,
// anything else plain text. Readers and writers tell the user about their own failures; the
// caller only learns success or failure.
class IoSystem : public QObject
{
    Q_OBJECT
public:
    static IoSystem* instance();

    bool loadFile(Page* page, const QString& fileName);
    // The writers tell the user why they failed, except the image writer, which leaves that to
    // the caller: its reason goes to unreportedFailure (left empty when the user has been told,
    // or has cancelled).
    bool saveFile(Page* page, const QString& fileName, QString* unreportedFailure = nullptr);

    bool loadTextFile(Page* page, const QString& fileName);
    bool savePureTextFile(Page* page, const QString& fileName);
    bool loadImageFile(Page* page, const QString& fileName);
    // Shows no message; on failure the reason goes to failure when one is given.
    bool saveImageFile(Page* page, const QString& fileName, QString* failure = nullptr);
    bool loadZnlFile(Page* page, const QString& fileName);
    bool saveZnlFile(Page* page, const QString& fileName);

    enum FileKind { ZnlFile, ImageFile, TextFile };
    // The reader (or writer) that a file name goes to.
    static FileKind readerFor(const QString& fileName);
    static FileKind writerFor(const QString& fileName);
    // False for a suffix that Qt reads as an image but cannot write: saving under it would put
    // plain text into an image file.
    static bool canWrite(const QString& fileName);

    // A line end that differs from the most common one of its file: the line it ends (counted
    // from 0) and how it ends.
    struct LineEndMark
    {
        int line;
        TextFileFormat::LineEnd end;
    };
    // The text of a text file's bytes, and how they were stored (encoding, byte-order mark,
    // line ends). Line ends come back as "\n"; for a file whose lines end in more than one way,
    // marks gets the ends that differ from the format's, in the order of their lines.
    static QString decodeText(const QByteArray& bytes, TextFileFormat* format, QList<LineEndMark>* marks = nullptr);
    // Puts the marks of decodeText on the lines of a document that holds the decoded text. An
    // edit that removes a line end removes its mark; a new line end is written as the format's.
    static void markLineEnds(QTextDocument* document, const QList<LineEndMark>& marks);
    // The document's text as a file of the format holds it: every line end in place, as the
    // format and the marks on the document's lines say. No line end follows the last line.
    static QString fileText(const QTextDocument* document, const TextFileFormat& format);
    // The bytes of a file's text (line ends in place) in the format's encoding; false when a
    // character cannot be written in that encoding.
    static bool encodeText(QStringView text, const TextFileFormat& format, QByteArray* bytes);

    // Larger text files are refused rather than read into memory whole.
    static constexpr qint64 MaxTextFileSize = qint64(512) * 1024 * 1024;
    // What a page can show. The text layout keeps its coordinates in fixed point, so a line of a
    // few million characters is already wider than it can measure, and far longer ones crash
    // it; the document counts its characters in int. A text of a file (a text file, or the
    // expanded text of a ZNL document) with a longer line or more characters is refused.
    static constexpr qsizetype MaxLineLength = 1000000;
    static constexpr qsizetype MaxTextLength = qsizetype(MaxTextFileSize);
    // The most lines a page holds. The toolkit's text document spends about 150 bytes on every
    // line besides its characters, so a file of tens of millions of short lines (a few hundred
    // megabytes, well within the size limit) would take tens of gigabytes. A text of more lines
    // is refused before its document is built.
    static constexpr qsizetype MaxLineCount = 5000000;

    // The first of the limits above that a text goes beyond. Lines end at "\n", "\r\n" or a
    // lone "\r", as the text document breaks them; a line end at the very end is followed by
    // one more, empty line.
    enum TextLimit { WithinLimits, TooManyCharacters, TooLongALine, TooManyLines };
    static TextLimit textLimit(QStringView text);
    // The lines a text file's bytes give a page (the line end after the last line starts no
    // line of its own), for a file in an encoding of single bytes for "\n" and "\r": UTF-8 or
    // Latin-1. It is counted on the bytes before any of them is decoded.
    static qsizetype lineCountOf(QByteArrayView bytes);

private:
    IoSystem() = default;
    bool refuseIrregularFile(const QString& fileName);
    // The message for a ZNL document whose text a page cannot show; false.
    bool refuseTooLargeText(const QString& fileName);
    // The message for a text file whose text a page cannot hold; false.
    bool refuseText(const QString& fileName, TextLimit limit);
    // The message for a plain-text save whose text would not open again; false. The old file
    // is left as it was.
    bool refuseUnreadableText(const QString& fileName, TextLimit limit);
    // The same for a ZNL save.
    bool refuseUnreadableZnl(const QString& fileName, TextLimit limit);
    // Why a document over a limit would make a file that does not open again, for the message
    // of a save that is refused.
    static QString unreadableReason(TextLimit limit);
};

#endif
