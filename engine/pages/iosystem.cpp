/*
 * Loads files into a page and writes a page back to files, choosing the handler from the file
 * name's suffix. loadFile first turns away irregular files and then follows readerFor; saveFile
 * first asks canWrite and then follows writerFor. A text load checks size, line count and layout
 * limits before it replaces the page's text, then leaves the format and line-end marks on the page
 * and its document. A text save reads both back to rebuild the bytes. Text and image saves go
 * through QSaveFile, so the target changes only when the commit succeeds.
 */
#include "pages/iosystem.h"

#include "core/logger.h"
#include "pages/page.h"
#include "core/prompt.h"
#include "core/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextDocument>

namespace {
// Takes what follows the last dot with its case kept: "a.tar.gz" gives "gz" and "README" gives an
// empty string. Callers that compare the result have to deal with case themselves.
QString suffixOf(const QString& fileName)
{
    return QFileInfo(fileName).suffix();
}

bool isZnlSuffix(const QString& suffix)
{
    return suffix.compare(QLatin1String("znl"), Qt::CaseInsensitive) == 0;
}

QString encodingName(QStringConverter::Encoding encoding)
{
    const char* name = QStringConverter::nameForEncoding(encoding);
    // nameForEncoding returns null for a value it does not know, and the messages built from this
    // name need some text.
    return name ? QString::fromLatin1(name) : QStringLiteral("?");
}
} // namespace

// The static local is constructed once, even if several threads arrive here first together. The
// caller gets a borrowed pointer and must not delete it.
IoSystem* IoSystem::instance()
{
    // Created on first use, destroyed when the program exits.
    static IoSystem system;
    return &system;
}

IoSystem::FileKind IoSystem::readerFor(const QString& fileName)
{
    const QString suffix = suffixOf(fileName);
    // Tested before Qt's formats, so an image plugin can't claim this suffix.
    if (isZnlSuffix(suffix))
        return ZnlFile;
    // Qt lists its formats in lower case, so "PHOTO.PNG" has to become "png" to match. An empty
    // suffix matches nothing and falls through to text.
    if (QImageReader::supportedImageFormats().contains(suffix.toLower().toLatin1()))
        return ImageFile;
    return TextFile;
}

IoSystem::FileKind IoSystem::writerFor(const QString& fileName)
{
    const QString suffix = suffixOf(fileName);
    if (isZnlSuffix(suffix))
        return ZnlFile;
    // This list can be shorter than the reader's, as it depends on which Qt plugins can encode.
    // That is why one name may get different kinds from readerFor and writerFor.
    if (QImageWriter::supportedImageFormats().contains(suffix.toLower().toLatin1()))
        return ImageFile;
    return TextFile;
}

bool IoSystem::canWrite(const QString& fileName)
{
    // For "a.gif", which Qt can read but not write, the writer falls back to TextFile while the
    // reader says ImageFile, so the answer is false. For "a.txt" both say TextFile and saving is
    // allowed.
    return !(writerFor(fileName) == TextFile && readerFor(fileName) == ImageFile);
}

// True means refused, with the user already told. The other refuse methods here return false
// instead, so their result can be returned directly as a failed load or save.
bool IoSystem::refuseIrregularFile(const QString& fileName)
{
    // A folder, a pipe or a device would block the reader or feed it without end.
    const QFileInfo info(fileName);
    // A name that does not exist passes, which leaves the chosen reader to report the failed open
    // with its own error code. A link to a regular file passes too.
    if (!info.exists() || info.isFile())
        return false;
    Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608004"),
                    tr("Can't open file %1\nIt is not a regular file.").arg(fileName));
    (traceLog << " not a regular file").endLine();
    return true;
}

bool IoSystem::loadFile(Page* page, const QString& fileName)
{
    if (!page)
        return false;
    if (refuseIrregularFile(fileName))
        return false;
    switch (readerFor(fileName)) {
    case ZnlFile:
        return loadZnlFile(page, fileName);
    case ImageFile:
        return loadImageFile(page, fileName);
    case TextFile:
        // Text leaves the switch and is handled after it, so every path returns a value. A new
        // FileKind without a case would also end up in the text reader.
        break;
    }
    return loadTextFile(page, fileName);
}

bool IoSystem::saveFile(Page* page, const QString& fileName, QString* unreportedFailure)
{
    // Cleared before the first return, so a string reused from an earlier save can't show an old
    // reason.
    if (unreportedFailure)
        unreportedFailure->clear();
    if (!page)
        return false;
    if (!canWrite(fileName)) {
        // The plain-text writer would replace the picture with the page's (empty) text.
        Prompt::warning(nullptr, tr("I/O Error"),
                        tr("Cannot save file %1.\nImages of the format %2 can be read but not written: "
                           "save the page under another name.")
                            .arg(fileName, suffixOf(fileName)));
        (traceLog << " cannot write this image format").endLine();
        return false;
    }
    switch (writerFor(fileName)) {
    case ZnlFile:
        return saveZnlFile(page, fileName);
    case ImageFile:
        return saveImageFile(page, fileName, unreportedFailure);
    case TextFile:
        break;
    }
    return savePureTextFile(page, fileName);
}

// ---- Text ------------------------------------------------------------------------------------

// Decoding, encoding, line ends and the limits of a text live in textfilecodec.cpp.

bool IoSystem::refuseText(const QString& fileName, TextLimit limit)
{
    QString text;
    switch (limit) {
    case TooManyLines:
        // %L2 writes the number with the locale's digit grouping, for example 5,000,000.
        text = tr("Can't open file %1\nThe file has more than %L2 lines, too many to be shown.")
                   .arg(fileName)
                   .arg(qlonglong(MaxLineCount));
        break;
    case TooLongALine:
        text = tr("Can't open file %1\nA line of the file is too long to be shown.").arg(fileName);
        break;
    case TooManyCharacters:
    // Listed so that the switch covers the whole enum; the text loader calls this only for a limit
    // that was exceeded.
    case WithinLimits:
        text = tr("Can't open file %1\nThe file is too large to be shown as text.").arg(fileName);
        break;
    }
    Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608004"), text);
    (traceLog << (limit == TooManyLines ? " too many lines for a page" : " text too large for the layout")).endLine();
    return false;
}

bool IoSystem::refuseUnreadableText(const QString& fileName, TextLimit limit)
{
    Prompt::warning(nullptr, tr("I/O Error"), tr("Cannot save file %1.\n%2").arg(fileName, unreadableReason(limit)));
    (traceLog << " cannot save txt file: the text would not open again").endLine();
    return false;
}

QString IoSystem::unreadableReason(TextLimit limit)
{
    switch (limit) {
    case TooLongALine:
        return tr("A line of the document is longer than %L1 characters: the file could not be opened again.")
            .arg(qlonglong(MaxLineLength));
    case TooManyLines:
        return tr("The document has more than %L1 lines: the file could not be opened again.").arg(qlonglong(MaxLineCount));
    case TooManyCharacters:
    case WithinLimits:
        break;
    }
    return tr("The document is too large: the file could not be opened again.");
}

bool IoSystem::loadTextFile(Page* page, const QString& fileName)
{
    (traceLog << "Load text file").endLine();
    // Checked again because this method is public and can be called without loadFile.
    if (!page)
        return false;
    page->resetProgress();

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608004"),
                        tr("Can't open file %1\nError code: %2").arg(fileName).arg(int(file.error())));
        (traceLog << " cannot open text file").endLine();
        return false;
    }
    // Checked before readAll, so an oversized file never reaches memory. The limit is 512 * 1024 *
    // 1024 = 536870912 bytes, and a file of exactly that size is accepted.
    if (file.size() > MaxTextFileSize) {
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608004"),
                        tr("Can't open file %1\nThe file is too large to be shown as text.").arg(fileName));
        (traceLog << " text file too large").endLine();
        return false;
    }
    QByteArray bytes = file.readAll();
    // readAll can't report failure itself: it returns whatever it got. Without this check a partly
    // read file would be shown as if it were complete.
    if (file.error() != QFileDevice::NoError) {
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608004"),
                        tr("Can't read file %1\nError code: %2").arg(fileName).arg(int(file.error())));
        (traceLog << " cannot read text file").endLine();
        return false;
    }
    file.close();

    // Lines cost far more memory than their characters: too many of them are refused before
    // anything is decoded, counted on the bytes where a line end is one byte.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    // No byte-order mark counts as single-byte line ends here. In UTF-16 or UTF-32 a line end
    // takes several bytes, so those files wait for textLimit after decoding.
    if ((!marked || *marked == QStringConverter::Utf8) && lineCountOf(bytes) > MaxLineCount)
        return refuseText(fileName, TooManyLines);

    TextFileFormat format;
    QList<LineEndMark> marks;
    QString text = decodeText(bytes, &format, &marks);
    // Releases the raw bytes before the document is built, so that a large file is not held in
    // both forms during the costliest step.
    bytes = QByteArray();
    // The line end after the last line is not part of the text, so a file loads alike with or
    // without it. No line-number text is made: the document item numbers the lines itself.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Has to follow the chop: textLimit counts an empty line after a final line end, so a file of
    // exactly 5000000 ended lines would otherwise count as 5000001 and be refused.
    if (const TextLimit limit = textLimit(text); limit != WithinLimits)
        return refuseText(fileName, limit);
    page->setProgress(50);

    page->setTextContents(fileName, text, QString());
    // The marks refer to line numbers of the decoded text, so the document must hold that text
    // already.
    markLineEnds(page->document(), marks);
    page->setTextFileFormat(format);
    page->setFileType(suffixOf(fileName));
    page->setProgress(100);
    (traceLog << " <=>").endLine();
    return true;
}

bool IoSystem::savePureTextFile(Page* page, const QString& fileName)
{
    (traceLog << "Save pure text file").endLine();
    if (!page)
        return false;

    // A working copy: a switch to UTF-8 below reaches the page only after the file has been
    // written, so a failed or declined save leaves the page's format alone.
    TextFileFormat format = page->textFileFormat();
    const QString text = fileText(page->document(), format);
    // What is written must open again: a text over the reader's limits is not written at all.
    if (const TextLimit limit = textLimit(text); limit != WithinLimits)
        return refuseUnreadableText(fileName, limit);
    // Both conditions are needed. If the user has since removed every replacement character,
    // nothing would be lost and no question is asked.
    if (format.invalidBytes && text.contains(QChar::ReplacementCharacter)) {
        const QMessageBox::StandardButton answer = Prompt::warning(
            nullptr, tr("I/O Warning"),
            tr("The document %1 holds bytes that are not valid %2, shown as %3.\nDo you want to save it with "
               "replacement characters in their place?")
                .arg(fileName, encodingName(format.encoding), QString(QChar::ReplacementCharacter)),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            (traceLog << " cannot save txt file").endLine();
            return false;
        }
    }

    QByteArray bytes;
    // Fails, for instance, when a euro sign was typed into a Latin-1 file, since that encoding has
    // no such character.
    if (!encodeText(text, format, &bytes)) {
        const QMessageBox::StandardButton answer = Prompt::warning(
            nullptr, tr("I/O Warning"),
            tr("The document %1 contains characters that cannot be written in %2.\nDo you want to save it in UTF-8 instead?")
                .arg(fileName, encodingName(format.encoding)),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            (traceLog << " cannot save txt file").endLine();
            return false;
        }
        format.encoding = QStringConverter::Utf8;
        format.byteOrderMark = false;
        encodeText(text, format, &bytes);
    }
    // The character limit does not bound the bytes: 300 million characters of three UTF-8 bytes
    // each pass textLimit but make 900 million bytes, which loadTextFile would refuse.
    if (bytes.size() > MaxTextFileSize)
        return refuseUnreadableText(fileName, TooManyCharacters);

    // Written beside the old file and renamed over it, so a failed write leaves the old file whole.
    QSaveFile file(fileName);
    // The steps stop at the first failure, and a short write counts as one, so an incomplete file
    // is never committed.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitSaveFile(file);
    if (!written) {
        // The code and reason are taken before cancelWriting, which records an error of its own.
        Prompt::warning(nullptr, tr("I/O Error"),
                        tr("Cannot save file %1.\nError code: ").arg(fileName) + QString::number(saveErrorCode(file))
                            + QLatin1Char('\n') + saveFailureReason(file));
        file.cancelWriting();
        (traceLog << " cannot save txt file").endLine();
        return false;
    }
    // The file now holds what the page shows: replacement characters are characters like any other.
    format.invalidBytes = false;
    page->setTextFileFormat(format);
    (traceLog << " <=>").endLine();
    return true;
}

// ---- Images ----------------------------------------------------------------------------------

bool IoSystem::loadImageFile(Page* page, const QString& fileName)
{
    (traceLog << "Load image file").endLine();
    if (!page)
        return false;
    page->resetProgress();
    page->setProgress(50);
    // The page reads the picture itself, and its answer becomes the result of the load.
    const bool loaded = page->setImageContents(fileName, QString());
    page->setProgress(100);
    page->setFileType(suffixOf(fileName));
    (traceLog << " <=>").endLine();
    return loaded;
}

bool IoSystem::saveImageFile(Page* page, const QString& fileName, QString* failure)
{
    (traceLog << "Save image file").endLine();
    if (!page || fileName.isEmpty()) {
        (traceLog << " page or file name is empty").endLine();
        return false;
    }
    const QRectF area = page->sceneRect();
    // Fractions are cut off: 800.9 by 600.2 becomes 800 by 600. A side below 1 becomes 0 and gives
    // a null pixmap, caught below.
    QPixmap pixmap(int(area.width()), int(area.height()));
    QString reason;
    if (pixmap.isNull()) {
        reason = tr("The page is too small or too large to be made into a picture.");
    } else {
        // Where the scene paints nothing the image is white, not whatever the memory held.
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The empty rectangles mean the whole scene drawn onto the whole pixmap. The qualified
        // name calls the base class's render, whatever Page declares under that name.
        page->QGraphicsScene::render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
        // Painting must be finished before the pixmap is encoded.
        painter.end();

        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly)) {
            reason = saveFailureReason(file);
        } else if (!pixmap.save(&file, suffixOf(fileName).toLower().toLatin1().constData())) {
            // The encoder writes nothing it could not finish; the device may know why.
            reason = file.error() != QFileDevice::NoError ? saveFailureReason(file)
                                                          : tr("The picture could not be encoded as %1.").arg(suffixOf(fileName));
            // Drops the temporary file, so an earlier picture under this name stays as it was.
            file.cancelWriting();
        } else if (!commitSaveFile(file)) {
            reason = saveFailureReason(file);
        }
    }
    // An empty reason stands for success, so a new failing branch above must set one.
    if (!reason.isEmpty()) {
        if (failure)
            *failure = reason;
        (traceLog << " cannot save pixmap").endLine();
        return false;
    }
    (traceLog << " <=>").endLine();
    return true;
}

// The ZNL reader and writer live in znlfile.cpp.
