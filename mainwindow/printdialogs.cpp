/*
 * Runs the print dialog and the print preview through replaceable runners: each exec function
 * calls its installed runner if there is one, and otherwise opens the Qt dialog modally and
 * returns its result.
 */
#include "printdialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace {
PrintDialogs::PrintDialogRunner& printRunner()
{
    // Created on first use; setter, check and call share this one object, and empty means no
    // override.
    static PrintDialogs::PrintDialogRunner runner;
    return runner;
}

PrintDialogs::PreviewRunner& previewRunner()
{
    static PrintDialogs::PreviewRunner runner;
    return runner;
}
} // namespace

int PrintDialogs::execPrintDialog(QPrinter* printer, QWidget* parent)
{
    if (printRunner())
        return printRunner()(printer, parent);
    QPrintDialog dialog(printer, parent);
    return dialog.exec();
}

int PrintDialogs::execPreview(QPrintPreviewDialog* dialog)
{
    if (previewRunner())
        return previewRunner()(dialog);
    return dialog->exec();
}

void PrintDialogs::setPrintDialogRunner(PrintDialogRunner runner)
{
    printRunner() = std::move(runner);
}

void PrintDialogs::setPreviewRunner(PreviewRunner runner)
{
    previewRunner() = std::move(runner);
}

void PrintDialogs::clearRunners()
{
    printRunner() = nullptr;
    previewRunner() = nullptr;
}
