/*
 * Sends each dialog request either to an installed responder or to the matching Qt dialog. Each
 * entry point that asks something tests for a responder first; if there is one, the arguments are
 * packed into a PromptRequest and the fields of its PromptAnswer become the result, so no dialog
 * appears. Message boxes share message() and file dialogs share files(), while text, font, colour
 * and dialog runs each do their own packing. The responder is a single slot for the whole process:
 * setting one replaces the one before, and it stays until it is cleared or taken.
 */
#include "core/prompt.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>

namespace {
// The slot is built on first use. An empty function in it means that Qt's real dialogs are shown.
Prompt::Responder& responder()
{
    static Prompt::Responder current;
    return current;
}
} // namespace

// Passing an empty function has the same effect as clearResponder().
void Prompt::setResponder(Responder r)
{
    responder() = std::move(r);
}

void Prompt::clearResponder()
{
    responder() = nullptr;
}

Prompt::Responder Prompt::takeResponder()
{
    Responder taken = std::move(responder());
    // A moved-from std::function may hold anything, so the slot is emptied explicitly; otherwise
    // hasResponder() could still say true.
    responder() = nullptr;
    return taken;
}

bool Prompt::hasResponder()
{
    return bool(responder());
}

// The responder's button is returned as it is, without a check that it is among the buttons
// offered. An answer left at its defaults gives NoButton.
QMessageBox::StandardButton Prompt::message(PromptRequest::Kind kind, QWidget* parent, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    if (responder()) {
        PromptRequest request;
        request.kind = kind;
        request.parent = parent;
        request.title = title;
        request.text = text;
        request.buttons = buttons;
        request.defaultButton = defaultButton;
        return responder()(request).button;
    }
    switch (kind) {
    case PromptRequest::Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case PromptRequest::Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case PromptRequest::Question:
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    // Information lands here, and so would any kind that is not a message box.
    default:
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    }
}

QMessageBox::StandardButton Prompt::information(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return message(PromptRequest::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::warning(QWidget* parent, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    return message(PromptRequest::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::critical(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return message(PromptRequest::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::question(QWidget* parent, const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return message(PromptRequest::Question, parent, title, text, buttons, defaultButton);
}

// Gives every file dialog the same result form: a list of the chosen names, empty when the user
// cancelled. The single-name callers unpack it again.
QStringList Prompt::files(PromptRequest::Kind kind, QWidget* parent, const QString& caption,
                          const QString& directory, const QString& filter, QString* selectedFilter)
{
    if (responder()) {
        PromptRequest request;
        request.kind = kind;
        request.parent = parent;
        request.title = caption;
        request.directory = directory;
        request.filter = filter;
        // The request carries a copy of the filter, so a responder can change the caller's filter
        // only through its answer. Without a pointer it sees an empty string.
        request.selectedFilter = selectedFilter ? *selectedFilter : QString();
        const PromptAnswer answer = responder()(request);
        // The caller's filter is overwritten only when the answer names one, whether or not files
        // were chosen.
        if (selectedFilter && !answer.selectedFilter.isEmpty())
            *selectedFilter = answer.selectedFilter;
        return answer.files;
    }
    switch (kind) {
    case PromptRequest::OpenFileName: {
        const QString file = QFileDialog::getOpenFileName(parent, caption, directory, filter, selectedFilter);
        // Qt reports a cancel as an empty name. Wrapping that would make a list of one empty
        // string, which a caller could take for a chosen file.
        return file.isEmpty() ? QStringList() : QStringList(file);
    }
    case PromptRequest::OpenFileNames:
        return QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter);
    case PromptRequest::SaveFileName: {
        const QString file = QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter);
        return file.isEmpty() ? QStringList() : QStringList(file);
    }
    // A folder choice has no filters, so filter and selectedFilter are not used here;
    // getExistingDirectory() passes an empty string and null for them.
    case PromptRequest::ExistingDirectory: {
        const QString dir = QFileDialog::getExistingDirectory(parent, caption, directory);
        return dir.isEmpty() ? QStringList() : QStringList(dir);
    }
    default:
        return {};
    }
}

QString Prompt::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter, QString* selectedFilter)
{
    // value(0) gives an empty string for an empty list, so a cancel needs no test of its own.
    // Should a responder answer with several files, only the first counts.
    return files(PromptRequest::OpenFileName, parent, caption, directory, filter, selectedFilter).value(0);
}

QStringList Prompt::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter, QString* selectedFilter)
{
    return files(PromptRequest::OpenFileNames, parent, caption, directory, filter, selectedFilter);
}

QString Prompt::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                const QString& filter, QString* selectedFilter)
{
    return files(PromptRequest::SaveFileName, parent, caption, directory, filter, selectedFilter).value(0);
}

QString Prompt::getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory)
{
    return files(PromptRequest::ExistingDirectory, parent, caption, directory, QString(), nullptr).value(0);
}

// A refused input returns an empty string even if the answer holds text. Since a user may also
// accept an empty text, only *ok tells the two apart.
QString Prompt::getText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok)
{
    if (responder()) {
        PromptRequest request;
        request.kind = PromptRequest::TextInput;
        request.parent = parent;
        request.title = title;
        request.text = label;
        request.textValue = text;
        const PromptAnswer answer = responder()(request);
        if (ok)
            *ok = answer.accepted;
        return answer.accepted ? answer.text : QString();
    }
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
}

QFont Prompt::getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title)
{
    if (responder()) {
        PromptRequest request;
        request.kind = PromptRequest::FontChoice;
        request.parent = parent;
        request.title = title;
        request.font = initial;
        const PromptAnswer answer = responder()(request);
        if (ok)
            *ok = answer.accepted;
        // On a cancel the font offered comes back, as with the real dialog, so the result can be
        // used without looking at *ok.
        return answer.accepted ? answer.font : initial;
    }
    // The call without a title leaves the caption to Qt, where passing the empty string on would
    // set it as the title.
    return title.isEmpty() ? QFontDialog::getFont(ok, initial, parent)
                           : QFontDialog::getFont(ok, initial, parent, title);
}

// There is no ok flag here: a refused choice becomes an invalid colour, whatever colour the answer
// holds, so callers test isValid().
QColor Prompt::getColor(const QColor& initial, QWidget* parent, const QString& title,
                        QColorDialog::ColorDialogOptions options)
{
    if (responder()) {
        PromptRequest request;
        request.kind = PromptRequest::ColorChoice;
        request.parent = parent;
        request.title = title;
        request.color = initial;
        request.colorOptions = options;
        const PromptAnswer answer = responder()(request);
        return answer.accepted ? answer.color : QColor();
    }
    return QColorDialog::getColor(initial, parent, title, options);
}

int Prompt::exec(QDialog* dialog)
{
    // A null dialog counts as rejected, and the responder is not asked about it.
    if (!dialog)
        return QDialog::Rejected;
    if (responder()) {
        PromptRequest request;
        request.kind = PromptRequest::DialogRun;
        request.parent = dialog->parentWidget();
        request.title = dialog->windowTitle();
        // This is the dialog itself, not a copy, so what a responder enters in it is there for the
        // caller to read afterwards. An answer left at its defaults has result 0, which equals
        // QDialog::Rejected.
        request.dialog = dialog;
        return responder()(request).result;
    }
    return dialog->exec();
}
