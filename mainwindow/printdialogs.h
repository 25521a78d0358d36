#ifndef QUIBBET_PRINTDIALOGS_H
#define QUIBBET_PRINTDIALOGS_H

#include <functional>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Runs the print dialog and the print preview. Normally these are the toolkit's modal
// dialogs; a runner installed by a test answers instead, so that nothing blocks.
class PrintDialogs
{
public:
    // Gets the printer to set up and the dialog's parent; returns the dialog's result
    // (QDialog::Accepted to print).
    using PrintDialogRunner = std::function<int(QPrinter* printer, QWidget* parent)>;
    // Gets the prepared preview window; returns its result.
    using PreviewRunner = std::function<int(QPrintPreviewDialog* dialog)>;

    static int execPrintDialog(QPrinter* printer, QWidget* parent);
    static int execPreview(QPrintPreviewDialog* dialog);

    static void setPrintDialogRunner(PrintDialogRunner runner);
    static void setPreviewRunner(PreviewRunner runner);
    static void clearRunners();
};

#endif
