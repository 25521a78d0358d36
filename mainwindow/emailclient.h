#ifndef QUIBBET_EMAILCLIENT_H
#define QUIBBET_EMAILCLIENT_H

#include <QString>
#include <QStringList>

#include <functional>

// The desktop's e-mail client: finding the default one and starting it with a compose request.
// The client is always started as a program with a list of arguments, never through a shell,
// so nothing in a path or address can change which program runs.
class EmailClient
{
public:
    // Starts the program detached with the arguments; true when it started.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    // Gives the desktop file id of the mailto handler ("client.desktop"), or an empty text.
    using HandlerQuery = std::function<QString()>;

    // The text meaning "no client".
    static QString noClient() { return QStringLiteral("(empty)"); }

    // The command of the desktop's mailto handler: the Exec line of its desktop file without
    // the field codes; noClient() when there is none.
    static QString detectDefault();

    // The compose request: "to=,subject=Annotated file,body=" and, with an attachment, the
    // attachment as a quoted file URL in which every comma, quote and blank is percent-encoded,
    // so the path cannot add fields of its own.
    static QString composeArgument(const QString& attachment);

    // Splits the client's command (program and any arguments of its own, quoted like a
    // command line) and appends "-compose" with the request; a command that names an existing
    // file as a whole is that program, blanks and all. False for an empty command.
    static bool buildCommand(const QString& client, const QString& attachment, QString* program,
                             QStringList* arguments);

    static bool launch(const QString& program, const QStringList& arguments);

    // Test seams: replace how programs start and how the mailto handler is asked for.
    static void setLauncher(Launcher launcher);
    static void setHandlerQuery(HandlerQuery query);

    // The Exec value of a desktop file with its field codes (%u, %F, ...) taken out.
    static QString execCommand(const QString& desktopFilePath);
};

#endif
