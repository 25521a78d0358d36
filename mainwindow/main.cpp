/*
 * Starts the program: logging first, then the application with its style, then the main window
 * with the files from the command line, and last the event loop.
 */
#include "lightstyle.h"
#include "core/logger.h"
#include "startup.h"
#include "tavrin.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Both handlers are in place before QApplication is built, so Qt messages from its
    // construction already reach messageHandler.
    installCrashHandler();
    qInstallMessageHandler(messageHandler);
    openLogFilesWherePossible();
    writeLogHeader();
    (startupLog << "Quibbet 7 start-up phase").endLine();

    QApplication application(argc, argv);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    LightStyle* style = new LightStyle;
    // QApplication takes ownership of the style.
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());

    // Taken from the application's own list, which has dropped the toolkit's options and
    // decoded the names in the locale's encoding.
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList files = inputFilesFromArguments(arguments);
    if (arguments.size() > 1)
        (startupLog << "List of the input files processed").endLine();

    (startupLog << "Main window creation").endLine();
    Tavrin window(files);
    window.showWithSavedGeometry();

    (startupLog << "Start the main event loop").endLine();
    return application.exec();
}
