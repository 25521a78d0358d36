#ifndef QUIBBET_IOSYSTEM_H
#define QUIBBET_IOSYSTEM_H

#include "pages/textfileformat.h"

#include <QObject>
#include <QString>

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
    bool saveFile(Page* page, const QString& fileName);

    bool loadTextFile(Page* page, const QString& fileName);
    bool savePureTextFile(Page* page, const QString& fileName);
    bool loadImageFile(Page* page, const QString& fileName);
    bool saveImageFile(Page* page, const QString& fileName);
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

private:
    IoSystem() = default;
    bool refuseIrregularFile(const QString& fileName);
};

#endif
