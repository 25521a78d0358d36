#ifndef QUIBBET_IOSYSTEM_H
#define QUIBBET_IOSYSTEM_H

#include "pages/textfileformat.h"

#include <QObject>
#include <QString>
#include <QStringView>

class Page;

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

    // The text of a text file's bytes, and how they were stored (encoding, byte-order mark,
    // line ends). Line ends come back as "\n".
    static QString decodeText(const QByteArray& bytes, TextFileFormat* format);
    // The bytes of a text for the given format; false when a character cannot be written in the
    // format's encoding.
    static bool encodeText(const QString& text, const TextFileFormat& format, QByteArray* bytes);

    // Larger text files are refused rather than read into memory whole.
    static constexpr qint64 MaxTextFileSize = qint64(512) * 1024 * 1024;
    // What a page can show. The text layout keeps its coordinates in fixed point, so a line of a
    // few million characters is already wider than it can measure, and far longer ones crash
    // it; the document counts its characters in int. A text of a file (a text file, or the
    // expanded text of a ZNL document) with a longer line or more characters is refused.
    static constexpr qsizetype MaxLineLength = 1000000;
    static constexpr qsizetype MaxTextLength = qsizetype(MaxTextFileSize);
    // The length of the longest line ("\n" ends a line), counting stops past MaxLineLength.
    static qsizetype longestLine(QStringView text);

private:
    IoSystem() = default;
    bool refuseIrregularFile(const QString& fileName);
    // The message for a ZNL document whose text a page cannot show; false.
    bool refuseTooLargeText(const QString& fileName);
};

#endif
