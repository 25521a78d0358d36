// Printing, print preview, PDF and PostScript export, and sending a page by e-mail.
#include "tavrin.h"

#include "emailclient.h"
#include "print/fileprinter.h"
#include "core/logger.h"
#include "pages/page.h"
#include "printdialogs.h"
#include "core/prompt.h"
#include "core/savename.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>

namespace {

// Prints the page into a PDF or PostScript file; tells the user and gives false when the file
// could not be written.
bool printPageToFile(Tavrin* window, Page* page, const QString& fileName, FilePrinter::Format format)
{
    // The page draws on the printer that output hands out. The file counts as written only when
    // both the drawing and finish() succeed, so finish() is not reached after a failed print.
    FilePrinter output(fileName, format);
    QString reason;
    bool written = false;
    if (!page->print(output.printer()))
        reason = Tavrin::tr("The page could not be printed.");
    else if (!output.finish())
        reason = output.errorString();
    else
        written = true;
    if (!written) {
        // The two-argument arg() fills both markers in one pass, so a file name that itself
        // contains "%2" is shown as it is and does not take in the reason.
        Prompt::warning(window, Tavrin::tr("I/O Error"), Tavrin::tr("Cannot save file %1.\n%2").arg(fileName, reason));
        (traceLog << " cannot write the printed file").endLine();
    }
    return written;
}

} // namespace

// Both printFile and the preview end here. A preview may ask for its pages several times, for
// example after a change of orientation, and the current page is looked up again for each request.
void Tavrin::currFileToPrinter(QPrinter* printer)
{
    TVR_TRACE();
    if (Page* page = currentPage())
        page->print(printer);
}

void Tavrin::printFile()
{
    TVR_TRACE();
    (traceLog << "Printing file").endLine();
    QPrinter printer(QPrinter::ScreenResolution);
    // The dialog and the page get the same printer, so what the dialog stores in it holds for the
    // output.
    if (PrintDialogs::execPrintDialog(&printer, this) == QDialog::Accepted)
        currFileToPrinter(&printer);
}

void Tavrin::printPreview()
{
    TVR_TRACE();
    // Built without a printer, the dialog makes its own and passes it to the slot with
    // paintRequested.
    QPrintPreviewDialog dialog(this, Qt::WindowFlags());
    dialog.setWindowFlags(Qt::Window);
    // The dialog draws no page itself, so this connection must stand before execPreview opens it;
    // otherwise the preview stays blank.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &Tavrin::currFileToPrinter);
    PrintDialogs::execPreview(&dialog);
}

void Tavrin::exportToPdf()
{
    TVR_TRACE();
    (traceLog << "Export to Pdf").endLine();
    const bool pdf = QSettings().value(QStringLiteral("Other/ExportToPdfFile"), true).toBool();
    const QString caption = pdf ? tr("Export to PDF") : tr("Export to PS");
    const QString chosen =
        Prompt::getSaveFileName(this, caption, QString(), pdf ? QStringLiteral("*.pdf") : QStringLiteral("*.ps"));
    // A name without a suffix gets the format's; replacing a file of that name is asked first.
    const QString fileName = SaveName::withSuffix(this, caption, chosen, pdf ? QStringLiteral("pdf") : QStringLiteral("ps"));
    if (fileName.isEmpty())
        return;
    Page* page = currentPage();
    if (!page)
        return;
    // A ".pdf" or ".ps" name decides the format; any other name keeps the one of the settings.
    const FilePrinter::Format format =
        FilePrinter::formatFor(fileName, pdf ? FilePrinter::Pdf : FilePrinter::PostScript);
    printPageToFile(this, page, fileName, format);
}

void Tavrin::sendEmail()
{
    TVR_TRACE();
    Page* page = currentPage();
    // Without a page the settings are not read and the message opens with no attachment; the same
    // happens when the key was never stored.
    const bool attach = page && QSettings().value(QStringLiteral("General/AttachFileByDefault"), false).toBool();
    if (!attach) {
        sendFileViaEmail(QString());
        return;
    }
    const QString format = QSettings().value(QStringLiteral("General/AttachmentFormat"), QStringLiteral("ZNL")).toString();
    // baseName() stops at the first dot, so "report.v2.txt" gives "report" and a PDF copy is named
    // "report.pdf".
    const QString base = dataPath(QStringLiteral("temporary")) + QFileInfo(page->fileName()).baseName();
    QString attachment;
    // Whether the copy was written is not checked here: a failure has been reported already,
    // and the client still opens its compose window.
    if (format.compare(QLatin1String("ZNL"), Qt::CaseInsensitive) == 0) {
        attachment = base + QStringLiteral(".znl");
        page->save(attachment, true);
    } else if (format.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0) {
        attachment = base + QStringLiteral(".pdf");
        printPageToFile(this, page, attachment, FilePrinter::Pdf);
    } else if (format.compare(QLatin1String("PNG"), Qt::CaseInsensitive) == 0) {
        attachment = base + QStringLiteral(".png");
        page->save(attachment, true);
    } else {
        // Any other stored format attaches the document's own file and makes no copy, so edits not
        // yet saved are not in it.
        attachment = page->fileName();
    }
    sendFileViaEmail(attachment);
}

void Tavrin::sendFileViaEmail(const QString& attachment)
{
    TVR_TRACE();
    QString client = QSettings().value(QStringLiteral("General/EmailClient"), EmailClient::noClient()).toString();
    if (client.isEmpty() || client == EmailClient::noClient())
        client = detectEmailClient();
    QString program;
    QStringList arguments;
    if (client.isEmpty() || client == EmailClient::noClient()
        || !EmailClient::buildCommand(client, attachment, &program, &arguments)) {
        Prompt::warning(this, tr("Warning"),
                        tr("Quibbet 7 couldn't detect default e-mail client on your system.\n"
                           "          Please, setup path using: Settings -> E-mail"));
        return;
    }
    if (!attachment.isEmpty())
        (traceLog << " attachment is present").endLine();
    (traceLog << " e-mail client cmd: " << client.toUtf8()).endLine();
    // The client runs on its own; the window neither waits for it nor reads what it says. One
    // that does not start at all would leave the user waiting for a window that never comes.
    if (!EmailClient::launch(program, arguments)) {
        Prompt::warning(this, tr("Warning"),
                        tr("The e-mail client %1 could not be started.\n"
                           "Please, check its path in: Settings -> E-mail").arg(QDir::toNativeSeparators(program)));
        (traceLog << " e-mail client could not be started").endLine();
    }
}

// Only a real client is stored, so a failed detection is tried again with the next message. The
// result may still be empty or noClient(), which the caller must check.
QString Tavrin::detectEmailClient()
{
    TVR_TRACE();
    const QString command = EmailClient::detectDefault();
    if (!command.isEmpty() && command != EmailClient::noClient())
        QSettings().setValue(QStringLiteral("General/EmailClient"), command);
    return command;
}
