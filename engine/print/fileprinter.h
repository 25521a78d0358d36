#ifndef QUIBBET_FILEPRINTER_H
#define QUIBBET_FILEPRINTER_H

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

// A printer whose output becomes a PDF or PostScript file on A4 paper, in screen resolution
// and full-page mode. The toolkit only writes PDF, so whatever is printed goes into a PDF in a
// private temporary folder first; finish() then writes the file: the PDF as it is, or converted
// to PostScript. The file is replaced only once it is complete, so a failed export leaves an
// older file of that name whole.
class FilePrinter
{
public:
    enum Format { Pdf, PostScript };

    FilePrinter(const QString& fileName, Format format);

    // The format a file name asks for: ".pdf" or ".ps" in any letter case, otherwise fallback.
    static Format formatFor(const QString& fileName, Format fallback);

    QPrinter* printer() { return &m_printer; }
    QString fileName() const { return m_fileName; }
    Format format() const { return m_format; }

    // Writes the printed document to the file. False, with errorString() saying why, when
    // nothing was printed or the file cannot be written.
    bool finish();
    QString errorString() const { return m_error; }

private:
    // Write the file from the printed PDF, which finish() found complete.
    bool writePdf(const QString& printed);
    bool writePostScript(const QString& printed);

    QString m_fileName;
    Format m_format;
    QTemporaryDir m_work;
    QPrinter m_printer;
    QString m_error;
};

#endif
