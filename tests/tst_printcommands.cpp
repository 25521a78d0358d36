// The main window's Print, Print Preview, Export and Send by E-mail commands: the export
// file's name and format, failed writes, the dialogs answered without blocking, and the
// e-mail client's program and arguments, found through the desktop's mailto handler.
#include "emailclient.h"
#include "pages/page.h"
#include "printdialogs.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QUrl>

#include <poppler-qt6.h>

#include <memory>

namespace {

// Reads at most the given number of bytes from the start of the file. A file that cannot be opened
// gives an empty array, so comparing with a non-empty signature fails cleanly when nothing was
// written.
QByteArray head(const QString& path, int bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

// A file that Poppler cannot load counts as -1 pages, so both "at least 2" and "exactly 1" also
// reject a missing or damaged file.
int pdfPages(const QString& path)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    return document ? document->numPages() : -1;
}

// One recorded call of the launcher that init() installs; the tests compare it instead of starting
// a mail program.
struct Launch
{
    QString program;
    QStringList arguments;
};

// The whole compose argument for a mail without an attachment. Tests with one append
// ",attachment='...'" to it, so the order of the fields and the empty ones are compared exactly.
const QString Compose = QStringLiteral("to=,subject=Annotated file,body=");

} // namespace

// Everything that would wait for a user or leave the process is replaced: prompts by the recorder,
// printing dialogs by runners, the mail program and the handler look-up by lambdas. A test
// therefore queues its answers before it calls the command, and afterwards reads what was
// recorded.
class PrintCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, all on the same object, so
    // the recorded launches and the counter have to be emptied here as well.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        recorder = std::make_unique<PromptRecorder>();
        window = env->makeMainWindow();
        launches.clear();
        handlerQueries = 0;
        handler = QStringLiteral("testmail.desktop");
        // Returning true reports a successful start, so the command goes on as if the client were
        // running.
        EmailClient::setLauncher([this](const QString& program, const QStringList& arguments) {
            launches.append({ program, arguments });
            return true;
        });
        // The lambda reads the member when it is called, so a test can change the handler's id
        // between two look-ups. The counter shows whether a stored client made the look-up
        // unnecessary.
        EmailClient::setHandlerQuery([this] {
            ++handlerQueries;
            return handler;
        });
        desktop = std::make_unique<TestDesktopData>();
    }
    // Also runs after a failed check, which leaves the test function early; that is why the hooks
    // are taken down here and not in the tests. The runners capture local variables of a test by
    // reference and must not outlive it. The window is destroyed while the pages added to it still
    // exist.
    void cleanup()
    {
        PrintDialogs::clearRunners();
        EmailClient::setLauncher(nullptr);
        EmailClient::setHandlerQuery(nullptr);
        window.reset();
        pages.clear();
        recorder.reset();
        env.reset();
        desktop.reset();
    }

    void exportNameAndFormat_data();
    void exportNameAndFormat();
    void cancelledExportWritesNothing();
    void exportAsksBeforeReplacingTheSuffixedFile_data();
    void exportAsksBeforeReplacingTheSuffixedFile();
    void failedExportIsReported_data();
    void failedExportIsReported();
    void printDialogDecides();
    void previewPaintsThePage();
    void emailWithoutAttachment();
    void emailAttachmentCannotAddFields();
    void clientCommandWithItsOwnArguments();
    void attachedCopy_data();
    void attachedCopy();
    void noClientGivesTheWarning();
    void clientThatCannotStartIsNamed();
    void detectedClientIsStoredAndKept();
    void desktopFileCodesAndBadIds();

private:
    // Makes a page from text in memory, without reading a file, and adds it to the window. The
    // pages vector owns it until cleanup(), so the returned pointer is valid for the rest of the
    // test only.
    Page* openText(const QString& name, const QString& text)
    {
        auto* page = new Page(window.get());
        page->setTextContents(name, text, QString());
        window->addPage(page);
        pages.emplace_back(page);
        return page;
    }
    // An entry with an action of another command, which the look-up must not take.
    bool writeDesktopFile(const QString& id, const QByteArray& exec)
    {
        return desktop->writeEntry(id, exec, "[Desktop Action Compose]\nExec=other %u\n");
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<TestDesktopData> desktop;
    std::vector<std::unique_ptr<Page>> pages;
    QList<Launch> launches;
    int handlerQueries = 0;
    QString handler;
};

// The rule behind the rows: a .pdf or .ps suffix in any case decides the format, whatever the
// setting says. Without a suffix the setting supplies both, so "doc" becomes "doc.ps" when the
// setting is false. Any other suffix, as in "report.out", is kept and the setting decides the
// format alone.
void PrintCommandsTest::exportNameAndFormat_data()
{
    QTest::addColumn<bool>("pdfSetting");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("pdf, no suffix") << true << "doc" << "doc.pdf" << QByteArray("%PDF");
    QTest::newRow("ps, no suffix") << false << "doc" << "doc.ps" << QByteArray("%!PS");
    QTest::newRow("ps setting, .pdf name") << false << "given.pdf" << "given.pdf" << QByteArray("%PDF");
    QTest::newRow("pdf setting, .PS name") << true << "upper.PS" << "upper.PS" << QByteArray("%!PS");
    QTest::newRow("ps setting, other suffix") << false << "report.out" << "report.out" << QByteArray("%!PS");
    QTest::newRow("pdf setting, other suffix") << true << "report.out" << "report.out" << QByteArray("%PDF");
}

void PrintCommandsTest::exportNameAndFormat()
{
    QFETCH(bool, pdfSetting);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    QSettings().setValue(QStringLiteral("Other/ExportToPdfFile"), pdfSetting);
    QStringList lines;
    // Enough lines to run past one page, which the page check at the end relies on.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("line %1").arg(i);
    openText(QStringLiteral("export.txt"), lines.join(QLatin1Char('\n')));

    // The answer has to be queued first, because the command asks for the file name and writes the
    // file within the one call.
    recorder->answerFiles({ env->path(chosen) });
    window->exportToPdf();
    QCOMPARE(recorder->count(), 1);
    const PromptRequest dialog = recorder->last();
    QCOMPARE(dialog.kind, PromptRequest::SaveFileName);
    QCOMPARE(dialog.title, pdfSetting ? QStringLiteral("Export to PDF") : QStringLiteral("Export to PS"));
    QCOMPARE(dialog.filter, pdfSetting ? QStringLiteral("*.pdf") : QStringLiteral("*.ps"));
    QCOMPARE(dialog.directory, QString());

    const QString path = env->path(written);
    QCOMPARE(head(path, magic.size()), magic);
    // Where a suffix was added, nothing may be left under the bare name either.
    if (written != chosen)
        QVERIFY(!QFile::exists(env->path(chosen)));
    // A PDF is opened and its pages counted; for PostScript it is enough that the page-count
    // comment stands in the first 4000 bytes.
    if (magic == "%PDF")
        QVERIFY(pdfPages(path) >= 2);
    else
        QVERIFY(head(path, 4000).contains("%%Pages: "));
}

void PrintCommandsTest::cancelledExportWritesNothing()
{
    openText(QStringLiteral("a.txt"), QStringLiteral("text"));
    // An empty list is the answer of a cancelled file dialog. The count of 1 below then shows that
    // no error message follows it.
    recorder->answerFiles({});
    window->exportToPdf();
    QCOMPARE(recorder->count(), 1);
    QCOMPARE(QDir(env->root()).entryList({ QStringLiteral("*.pdf"), QStringLiteral("*.ps") }, QDir::Files),
             QStringList());
}

void PrintCommandsTest::exportAsksBeforeReplacingTheSuffixedFile_data()
{
    QTest::addColumn<bool>("pdfSetting");
    QTest::addColumn<int>("replace");
    QTest::newRow("pdf, No") << true << int(QMessageBox::No);
    QTest::newRow("pdf, Yes") << true << int(QMessageBox::Yes);
    QTest::newRow("ps, No") << false << int(QMessageBox::No);
    QTest::newRow("ps, Yes") << false << int(QMessageBox::Yes);
}

// The file dialog is answered with "doc", which does not exist, while the file to be written is
// "doc.pdf" or "doc.ps", which does. The file dialog cannot have asked about that name, so the
// command has to ask itself.
void PrintCommandsTest::exportAsksBeforeReplacingTheSuffixedFile()
{
    QFETCH(bool, pdfSetting);
    QFETCH(int, replace);
    QSettings().setValue(QStringLiteral("Other/ExportToPdfFile"), pdfSetting);
    openText(QStringLiteral("a.txt"), QStringLiteral("text"));
    const QString suffix = pdfSetting ? QStringLiteral("pdf") : QStringLiteral("ps");
    const QByteArray old = "an older export that must not go unasked";
    env->writeFile(QStringLiteral("doc.") + suffix, old);

    // The answers are used up in the order of the prompts: first the file name, then the button
    // for the question.
    recorder->answerFiles({ env->path(QStringLiteral("doc")) });
    recorder->answer(QMessageBox::StandardButton(replace));
    window->exportToPdf();
    QCOMPARE(recorder->count(), 2);
    const PromptRequest question = recorder->last();
    QCOMPARE(question.kind, PromptRequest::Warning);
    QCOMPARE(question.parent, window.get());
    QCOMPARE(question.title, pdfSetting ? QStringLiteral("Export to PDF") : QStringLiteral("Export to PS"));
    QCOMPARE(question.text, QStringLiteral("doc.%1 already exists.\nDo you want to replace it?").arg(suffix));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    // The limit of 1 << 20, or 1048576 bytes, is far above the length of the old text, so the
    // comparison for No covers the whole file and would notice appended bytes too.
    const QByteArray now = head(env->path(QStringLiteral("doc.") + suffix), 1 << 20);
    if (replace == QMessageBox::No)
        QCOMPARE(now, old);
    else
        QVERIFY(now.startsWith(pdfSetting ? "%PDF" : "%!PS"));
}

void PrintCommandsTest::failedExportIsReported_data()
{
    QTest::addColumn<bool>("pdfSetting");
    QTest::newRow("pdf") << true;
    QTest::newRow("ps") << false;
}

void PrintCommandsTest::failedExportIsReported()
{
    QFETCH(bool, pdfSetting);
    QSettings().setValue(QStringLiteral("Other/ExportToPdfFile"), pdfSetting);
    openText(QStringLiteral("a.txt"), QStringLiteral("text"));
    // The parent folders are never created, so the file cannot be opened for writing. The name
    // already has its suffix and no such file exists, so the second prompt can only be the error.
    const QString target = env->path(QStringLiteral("missing/folder/out"))
        + (pdfSetting ? QStringLiteral(".pdf") : QStringLiteral(".ps"));
    recorder->answerFiles({ target });
    window->exportToPdf();
    QCOMPARE(recorder->count(), 2);
    const PromptRequest message = recorder->last();
    QCOMPARE(message.kind, PromptRequest::Warning);
    QCOMPARE(message.parent, window.get());
    QCOMPARE(message.title, QStringLiteral("I/O Error"));
    // Only the start of the message is fixed here; what follows the first line is left open, and
    // the full text is printed if the check fails.
    QVERIFY2(message.text.startsWith(QStringLiteral("Cannot save file %1.\n").arg(target)), qPrintable(message.text));
    QVERIFY(!QFile::exists(target));
}

void PrintCommandsTest::printDialogDecides()
{
    openText(QStringLiteral("printed.txt"), QStringLiteral("one\ntwo"));
    const QString path = env->path(QStringLiteral("printer.pdf"));
    QWidget* parentSeen = nullptr;
    // Captured by reference, so changing it later turns the same runner from Cancel to OK.
    int answer = QDialog::Rejected;
    PrintDialogs::setPrintDialogRunner([&](QPrinter* printer, QWidget* parent) {
        parentSeen = parent;
        // What the user would choose in the dialog: a file printer.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return answer;
    });
    // The runner has already set the printer to a PDF file when it returns Rejected, so a file at
    // that path would mean that the command printed despite the refusal.
    window->printFile();
    QCOMPARE(parentSeen, window.get());
    QVERIFY(!QFile::exists(path));

    answer = QDialog::Accepted;
    window->printFile();
    QCOMPARE(pdfPages(path), 1);
}

void PrintCommandsTest::previewPaintsThePage()
{
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QStringLiteral("preview %1").arg(i);
    openText(QStringLiteral("preview.txt"), lines.join(QLatin1Char('\n')));
    const QString path = env->path(QStringLiteral("preview.pdf"));
    bool ran = false;
    PrintDialogs::setPreviewRunner([&](QPrintPreviewDialog* dialog) {
        ran = true;
        // On failure the check macros return without a value, which does not fit a runner that
        // returns an int. The inner lambda returns nothing, so they can be used in it; a failure
        // there ends only the inner lambda, but still marks the test as failed.
        [&] {
            QCOMPARE(dialog->parentWidget(), window.get());
            QVERIFY(dialog->windowFlags() & Qt::Window);
        }();
        // Each repaint of the preview asks for the pages again.
        for (int pass = 0; pass < 2; ++pass) {
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            emit dialog->paintRequested(&printer);
        }
        return int(QDialog::Accepted);
    });
    window->printPreview();
    QVERIFY(ran);
    QVERIFY(pdfPages(path) >= 2);
}

void PrintCommandsTest::emailWithoutAttachment()
{
    QSettings().setValue(QStringLiteral("General/EmailClient"), QStringLiteral("/usr/bin/mailer"));
    openText(QStringLiteral("a.txt"), QStringLiteral("text"));
    window->sendEmail();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches.first().program, QStringLiteral("/usr/bin/mailer"));
    QCOMPARE(launches.first().arguments, QStringList({ QStringLiteral("-compose"), Compose }));
    // A stored client is used as it is, without asking the desktop for its handler.
    QCOMPARE(handlerQueries, 0);
    QCOMPARE(recorder->count(), 0);
}

// A path is outside input: its commas, quotes and blanks stay inside the one attachment value.
void PrintCommandsTest::emailAttachmentCannotAddFields()
{
    QSettings().setValue(QStringLiteral("General/EmailClient"), QStringLiteral("mailer"));
    // Traced through the encoding: each blank becomes %20, the commas %2C, the apostrophe %27, the
    // equals sign %3D and the at sign %40. Only the slashes stay, so the two quotes around the
    // address are the only ones in the argument.
    window->sendFileViaEmail(QStringLiteral("/tmp/my notes, final/it's,to=x@y.z.png"));
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches.first().program, QStringLiteral("mailer"));
    QCOMPARE(launches.first().arguments,
             QStringList({ QStringLiteral("-compose"),
                           Compose + QStringLiteral(",attachment='file:///tmp/my%20notes%2C%20final/"
                                                    "it%27s%2Cto%3Dx%40y.z.png'") }));
}

// The stored value is a command line, not just a path. The quotes keep the blank in "Mail Client"
// inside the program name, and the client's own arguments come before -compose.
void PrintCommandsTest::clientCommandWithItsOwnArguments()
{
    QSettings().setValue(QStringLiteral("General/EmailClient"),
                         QStringLiteral("\"/opt/Mail Client/bin/mail\" -profile work"));
    window->sendFileViaEmail(QString());
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches.first().program, QStringLiteral("/opt/Mail Client/bin/mail"));
    QCOMPARE(launches.first().arguments,
             QStringList({ QStringLiteral("-profile"), QStringLiteral("work"), QStringLiteral("-compose"), Compose }));
}

void PrintCommandsTest::attachedCopy_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("znl") << "znl" << ".znl" << QByteArray("<!DOCTYPE");
    QTest::newRow("pdf") << "Pdf" << ".pdf" << QByteArray("%PDF");
    // The hex escape ends before the P, which is no hex digit, so this is the byte 0x89 followed
    // by the three letters.
    QTest::newRow("png") << "PNG" << ".png" << QByteArray("\x89PNG");
    // The empty suffix tells the test that the file itself is attached and no copy is made.
    QTest::newRow("original") << "Original" << "" << QByteArray("on disk");
}

void PrintCommandsTest::attachedCopy()
{
    QFETCH(QString, format);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, magic);
    QSettings settings;
    settings.setValue(QStringLiteral("General/EmailClient"), QStringLiteral("mailer"));
    settings.setValue(QStringLiteral("General/AttachFileByDefault"), true);
    settings.setValue(QStringLiteral("General/AttachmentFormat"), format);
    const QString original = env->path(QStringLiteral("my.notes.v2.txt"));
    env->writeFile(QStringLiteral("my.notes.v2.txt"), "on disk");
    auto* page = new Page(window.get());
    QVERIFY(page->loadFile(original));
    window->addPage(page);
    pages.emplace_back(page);
    // Marked as modified so that the later check can tell whether making the copy cleared the
    // mark.
    page->setModified(true);

    window->sendEmail();
    // The copy is named after the part before the first dot: "my.notes.v2.txt" as a PDF gives
    // "my.pdf" in the temporary folder.
    const QString attachment =
        suffix.isEmpty() ? original : Tavrin::dataPath(QStringLiteral("temporary")) + QStringLiteral("my") + suffix;
    QCOMPARE(head(attachment, magic.size()), magic);
    // The page keeps its own name and state.
    QCOMPARE(page->fileName(), original);
    QVERIFY(page->isModified());
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches.first().arguments.size(), 2);
    const QString expected = Compose + QStringLiteral(",attachment='file://")
        + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(attachment).absoluteFilePath(), "/")) + QLatin1Char('\'');
    QCOMPARE(launches.first().arguments.at(1), expected);
}

void PrintCommandsTest::noClientGivesTheWarning()
{
    // An empty id stands for a desktop without a mail handler.
    handler.clear();
    window->sendFileViaEmail(QString());
    QCOMPARE(handlerQueries, 1);
    QVERIFY(launches.isEmpty());
    QCOMPARE(recorder->count(), 1);
    QCOMPARE(recorder->last().kind, PromptRequest::Warning);
    QCOMPARE(recorder->last().parent, window.get());
    QCOMPARE(recorder->last().title, QStringLiteral("Warning"));
    QCOMPARE(recorder->last().text,
             QStringLiteral("Quibbet 7 couldn't detect default e-mail client on your system.\n"
                            "          Please, setup path using: Settings -> E-mail"));
    // Reading with "(empty)" as the default makes a missing key and a stored "(empty)" look alike;
    // what must not be there is any other command.
    QCOMPARE(QSettings().value(QStringLiteral("General/EmailClient"), QStringLiteral("(empty)")).toString(),
             QStringLiteral("(empty)"));
}

void PrintCommandsTest::clientThatCannotStartIsNamed()
{
    // The program is really started, and fails to start.
    EmailClient::setLauncher(nullptr);
    QSettings().setValue(QStringLiteral("General/EmailClient"), QStringLiteral("/nonexistent/mailer"));
    window->sendFileViaEmail(QString());
    QCOMPARE(recorder->count(), 1);
    QCOMPARE(recorder->last().kind, PromptRequest::Warning);
    QCOMPARE(recorder->last().parent, window.get());
    QCOMPARE(recorder->last().title, QStringLiteral("Warning"));
    QCOMPARE(recorder->last().text, QStringLiteral("The e-mail client /nonexistent/mailer could not be started.\n"
                                                   "Please, check its path in: Settings -> E-mail"));
}

void PrintCommandsTest::detectedClientIsStoredAndKept()
{
    QVERIFY(writeDesktopFile(QStringLiteral("testmail.desktop"), "\"/opt/Test Mail/mail\" -compose %u"));
    // A key that is present but blank counts as no client, so the first send has to look one up.
    QSettings().setValue(QStringLiteral("General/EmailClient"), QString());
    window->sendFileViaEmail(QString());
    // The %u code is dropped together with the blank before it. The quotes are kept, since the
    // stored command is split again at each send and the path contains a blank.
    const QString command = QStringLiteral("\"/opt/Test Mail/mail\" -compose");
    QCOMPARE(QSettings().value(QStringLiteral("General/EmailClient")).toString(), command);
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches.first().program, QStringLiteral("/opt/Test Mail/mail"));

    window->sendFileViaEmail(QString());
    // Still 1 after two sends: the second one took the client from the settings.
    QCOMPARE(handlerQueries, 1);
    QCOMPARE(launches.size(), 2);
    QCOMPARE(Tavrin::detectEmailClient(), command);
}

void PrintCommandsTest::desktopFileCodesAndBadIds()
{
    QVERIFY(writeDesktopFile(QStringLiteral("vendor-mail.desktop"), "mail --new %U %f 100%%"));
    // The handler is still the id set in init(), for which this test wrote no entry, so nothing is
    // found.
    QCOMPARE(EmailClient::detectDefault(), QStringLiteral("(empty)"));
    handler = QStringLiteral("vendor-mail.desktop");
    // %U and %f are removed with their blanks and %% becomes a single percent sign, so "mail --new
    // %U %f 100%%" ends as "mail --new 100%".
    QCOMPARE(EmailClient::detectDefault(), QStringLiteral("mail --new 100%"));

    // An id nested as "vendor/mail.desktop".
    QDir(desktop->root()).mkpath(QStringLiteral("applications/nested"));
    // Moved, not copied, so the entry can now be found only in the subfolder, where the hyphen in
    // "nested-mail.desktop" stands for the folder separator.
    QFile::rename(desktop->path(QStringLiteral("applications/vendor-mail.desktop")),
                  desktop->path(QStringLiteral("applications/nested/mail.desktop")));
    handler = QStringLiteral("nested-mail.desktop");
    QCOMPARE(EmailClient::detectDefault(), QStringLiteral("mail --new 100%"));

    // This path leads to the entry that was just found, yet it is refused: an id is a name to look
    // up, not a path to follow.
    handler = QStringLiteral("../applications/nested/mail.desktop");
    QCOMPARE(EmailClient::detectDefault(), QStringLiteral("(empty)"));
    // Detection on its own stores nothing, although it found a client twice above; storing the
    // command is left to the sending.
    QCOMPARE(QSettings().value(QStringLiteral("General/EmailClient"), QStringLiteral("(empty)")).toString(),
             QStringLiteral("(empty)"));
}

QUIBBET_TEST_MAIN(PrintCommandsTest)
#include "tst_printcommands.moc"
