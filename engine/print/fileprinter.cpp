/*
 * Collects printed pages in a PDF inside a temporary folder and turns that PDF into the target
 * file. The constructor points the printer at the folder, the caller paints, and finish() checks
 * the PDF before one of two writers opens the target. Painting must have ended before finish(),
 * because the PDF's end marker is written only then. Both writers go through a QSaveFile and leave
 * the reason for a failure in m_error.
 */
#include "print/fileprinter.h"

#include "core/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QSaveFile>

#include <poppler-qt6.h>

#include <algorithm>
#include <memory>

namespace {
const char* const PrintedPdf = "printed.pdf";
// A4 in PostScript points.
const int A4WidthPoints = 595;
// A point is 1/72 inch: 297 mm / 25.4 * 72 is 841.9, rounded to 842; 210 mm gives 595 likewise.
const int A4HeightPoints = 842;
// Whether the PDF at the path is one the printer finished: it starts with the PDF header and
// its last 32 bytes hold the end-of-file marker (perhaps followed by a line end). One cut short
// by a full disk does not. Only the head and the tail are read.
bool isCompletePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(4).startsWith("%PDF"))
        return false;
    const qint64 tail = 32;
    // The clamp keeps the offset valid for short files: 1000 bytes seek to 968, but 20 bytes would
    // seek to -12 and fail.
    return file.seek(std::max<qint64>(0, file.size() - tail)) && file.read(tail).contains("%%EOF");
}
} // namespace

FilePrinter::FilePrinter(const QString& fileName, Format format)
    : m_fileName(fileName)
    , m_format(format)
    , m_printer(QPrinter::ScreenResolution)
{
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setFullPage(true);
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setDocName(QFileInfo(fileName).fileName());
    // Without a folder no output name is set; finish() then reports the folder's error.
    if (m_work.isValid())
        m_printer.setOutputFileName(m_work.filePath(QLatin1String(PrintedPdf)));
}

FilePrinter::Format FilePrinter::formatFor(const QString& fileName, Format fallback)
{
    // Only the part after the last dot counts: "a.ps.pdf" is Pdf, and a name without a dot gets
    // the fallback.
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return Pdf;
    if (suffix.compare(QLatin1String("ps"), Qt::CaseInsensitive) == 0)
        return PostScript;
    return fallback;
}

bool FilePrinter::finish()
{
    m_error.clear();
    if (!m_work.isValid()) {
        m_error = m_work.errorString();
        return false;
    }
    const QString printed = m_work.filePath(QLatin1String(PrintedPdf));
    // A missing file also has size 0, so this covers a printer that was never painted on.
    if (QFileInfo(printed).size() <= 0) {
        m_error = QStringLiteral("Nothing was printed.");
        return false;
    }
    bool written = false;
    if (!isCompletePdf(printed)) {
        // The private folder ran out of room while the page was printed into it.
        m_error = QStringLiteral("The printed document is incomplete.");
    } else {
        written = m_format == Pdf ? writePdf(printed) : writePostScript(printed);
    }
    // Removed after success and failure alike, so a second finish() without new printing reports
    // that nothing was printed.
    QFile::remove(printed);
    return written;
}

bool FilePrinter::writePdf(const QString& printed)
{
    QFile source(printed);
    if (!source.open(QIODevice::ReadOnly)) {
        m_error = source.errorString();
        return false;
    }
    QSaveFile target(m_fileName);
    if (!target.open(QIODevice::WriteOnly)) {
        m_error = saveFailureReason(target);
        return false;
    }
    const QByteArray contents = source.readAll();
    // A short write skips the commit, so the target keeps its former contents.
    if (target.write(contents) != contents.size() || !commitSaveFile(target)) {
        m_error = saveFailureReason(target);
        target.cancelWriting();
        return false;
    }
    return true;
}

bool FilePrinter::writePostScript(const QString& printed)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(printed);
    if (!document || document->isLocked() || document->numPages() < 1) {
        m_error = QStringLiteral("The printed document cannot be read for conversion.");
        return false;
    }
    QSaveFile target(m_fileName);
    if (!target.open(QIODevice::WriteOnly)) {
        m_error = saveFailureReason(target);
        return false;
    }
    std::unique_ptr<Poppler::PSConverter> converter = document->psConverter();
    QList<int> pages;
    // Poppler's converter counts pages from 1: three pages give 1, 2, 3.
    for (int page = 1; page <= document->numPages(); ++page)
        pages << page;
    converter->setOutputDevice(&target);
    converter->setPageList(pages);
    converter->setPaperWidth(A4WidthPoints);
    converter->setPaperHeight(A4HeightPoints);
    converter->setTitle(QFileInfo(m_fileName).fileName());
    converter->setPSOptions(Poppler::PSConverter::Printing);
    if (!converter->convert() || !commitSaveFile(target)) {
        // A device error, such as a full disk, explains more than the converter's bare false, so
        // it takes precedence.
        m_error = target.error() != QFileDevice::NoError ? saveFailureReason(target)
                                                          : QStringLiteral("The conversion to PostScript failed.");
        target.cancelWriting();
        return false;
    }
    return true;
}
