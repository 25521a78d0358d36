#ifndef QUIBBET_STARTUP_H
#define QUIBBET_STARTUP_H

#include <QStringList>
#include <QtGlobal>

// The process around the main window: crash handler, toolkit-message handler, log header and
// the command-line file list. main() calls these in its fixed order.

// Installs handlers for the fatal signals (segmentation fault, bus error, arithmetic fault,
// illegal instruction). On such a signal the trace is dumped to "sys/logs/dumped.dat" first,
// then the crash message is tried, then the signal is raised again so that the system's own
// handling (core dump, exit status) goes on.
void installCrashHandler();

// Writes the toolkit's own diagnostic messages to "sys/logs/syslog.dat" (opened once per run,
// at the first message). A fatal message is written, flushed and ends the process.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

// Opens the start-up log and the dump file: "sys/logs/log.dat" and "sys/logs/dumped.dat" below
// the working folder, or, when those cannot be written (no sys/logs there), "log.dat" and
// "dumped.dat" in the user's own state folder (quibbet7/logs below $XDG_STATE_HOME or
// ~/.local/state), and where that cannot be made either, in a private folder of the system's
// temporary folder; so a crash still leaves its report and the crash message can say where.
// The toolkit's messages go to "syslog.dat" in the same folder. False when no place takes them.
bool openLogFilesWherePossible();
// The folder of the log files: "sys/logs", one of the other two, or empty when none was opened.
QString logFolder();

// The eleven-line block at the top of the start-up log.
void writeLogHeader();

// The files named on the command line: arguments 1 to 20, later ones are ignored.
QStringList inputFilesFromArguments(const QStringList& arguments);

constexpr int MaxInputFiles = 20;

#endif
