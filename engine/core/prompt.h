#ifndef QUIBBET_PROMPT_H
#define QUIBBET_PROMPT_H

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every message box and standard file dialog of the program goes through this small layer.
// Normally it shows Qt's own dialogs; a responder installed by a test answers instead and sees
// exactly what the user would have been asked.
struct PromptRequest
{
    enum Kind { Information, Warning, Critical, Question, OpenFileName, OpenFileNames, SaveFileName, ExistingDirectory };

    Kind kind = Information;
    QWidget* parent = nullptr;
    QString title;      // message title or dialog caption
    QString text;       // message text
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString directory;  // file dialogs: starting folder or file
    QString filter;     // file dialogs: the filter list
    QString selectedFilter;
};

struct PromptAnswer
{
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QStringList files;      // chosen files (empty: the dialog was cancelled)
    QString selectedFilter; // the filter the user ended on (empty: keep the one offered)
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
