#ifndef QUIBBET_SAVENAME_H
#define QUIBBET_SAVENAME_H

#include <QCoreApplication>
#include <QString>

class QWidget;

// The name a save writes to, once the program has made it from what the user chose. A save
// dialog asks whether to replace the file it returns, but when a suffix is added afterwards
// ("report" becomes "report.znl") the file that is replaced is another one, which nobody was
// asked about. Every such place goes through here, so that the user is asked about that file
// in the same words the dialog uses.
class SaveName
{
    Q_DECLARE_TR_FUNCTIONS(SaveName)

public:
    // The chosen name, with "." and the suffix appended when it has no suffix of its own.
    // When that makes the name of an existing file, the user is asked whether to replace it;
    // an empty name comes back when the answer is No (nothing may be written then). A name
    // that keeps its own suffix comes back unchanged and unasked: its dialog has asked.
    static QString withSuffix(QWidget* parent, const QString& title, const QString& chosen, const QString& suffix);

    // Asks whether the existing file may be replaced (a warning with Yes and No, No the
    // default); true for Yes. The question names the file without its folder, as the file
    // dialog's own question does.
    static bool confirmReplace(QWidget* parent, const QString& title, const QString& fileName);
};

#endif
