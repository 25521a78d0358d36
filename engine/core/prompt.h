#ifndef QUIBBET_PROMPT_H
#define QUIBBET_PROMPT_H

#include <QColor>
#include <QColorDialog>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Every message box, standard file, input, font and colour dialog of the program, and every
// modal run of one of its own dialogs, goes through this small layer. Normally it shows Qt's
// own dialogs (or runs the dialog); a responder installed by a test answers instead and sees
// exactly what the user would have been asked.
struct PromptRequest
{
    enum Kind {
        Information, Warning, Critical, Question,
        OpenFileName, OpenFileNames, SaveFileName, ExistingDirectory,
        TextInput,   // QInputDialog::getText: title, label (in text), textValue
        FontChoice,  // QFontDialog::getFont: title, font
        ColorChoice, // QColorDialog::getColor: title, color, colorOptions
        DialogRun    // a modal run of one of the program's own dialogs: dialog, title
    };

    Kind kind = Information;
    QWidget* parent = nullptr;
    QString title;      // message title or dialog caption
    QString text;       // message text
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString directory;  // file dialogs: starting folder or file
    QString filter;     // file dialogs: the filter list
    QString selectedFilter;
    QString textValue;  // text input: the text offered
    QFont font;         // font choice: the font offered
    QColor color;       // colour choice: the colour offered
    QColorDialog::ColorDialogOptions colorOptions;
    QDialog* dialog = nullptr; // dialog run: the dialog, built and ready to be shown
};

struct PromptAnswer
{
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QStringList files;      // chosen files (empty: the dialog was cancelled)
    QString selectedFilter; // the filter the user ended on (empty: keep the one offered)
    bool accepted = false;  // text, font and colour choices: OK was pressed
    QString text;           // text input: the text entered
    QFont font;             // font choice: the font chosen
    QColor color;           // colour choice: the colour chosen (invalid: cancelled)
    int result = 0;         // dialog run: what exec() returns (QDialog::Accepted or Rejected)
};

class Prompt
{
public:
    using Responder = std::function<PromptAnswer(const PromptRequest&)>;

    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter, QString* selectedFilter = nullptr);
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
                                        const QString& filter, QString* selectedFilter = nullptr);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter, QString* selectedFilter = nullptr);
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory);

    // Like QInputDialog::getText with a normal line edit; *ok tells whether OK was pressed.
    static QString getText(QWidget* parent, const QString& title, const QString& label,
                           const QString& text = QString(), bool* ok = nullptr);
    // Like QFontDialog::getFont; *ok tells whether OK was pressed (else the initial font returns).
    static QFont getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title = QString());
    // Like QColorDialog::getColor: an invalid colour means the dialog was cancelled.
    static QColor getColor(const QColor& initial, QWidget* parent, const QString& title = QString(),
                           QColorDialog::ColorDialogOptions options = {});
    // Runs one of the program's own dialogs modally and returns what its exec() returns. A
    // responder gets the dialog itself, may fill it in and press its buttons, and answers with
    // the result; the dialog is never shown then.
    static int exec(QDialog* dialog);

    static void setResponder(Responder responder);
    static void clearResponder();
    // Removes the responder and hands it back, so a test can drive a real dialog for a while
    // and then put the responder back.
    static Responder takeResponder();
    static bool hasResponder();

private:
    static QMessageBox::StandardButton message(PromptRequest::Kind kind, QWidget* parent, const QString& title,
                                               const QString& text, QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton);
    static QStringList files(PromptRequest::Kind kind, QWidget* parent, const QString& caption,
                             const QString& directory, const QString& filter, QString* selectedFilter);
};

#endif
