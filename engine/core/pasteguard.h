#ifndef QUIBBET_PASTEGUARD_H
#define QUIBBET_PASTEGUARD_H

#include <QClipboard>
#include <QObject>

// Keeps every editable text of the program from pasting out of a clipboard that holds nothing.
// On a desktop where nothing owns the clipboard (the normal state when a session starts) the
// toolkit's text controls of this version crash when asked to paste. Installed once on the
// application, this swallows the paste key (Ctrl+V, Shift+Insert) and the middle-button paste of
// the selection while the clipboard concerned has no data; with data the paste goes on as usual.
class PasteGuard : public QObject
{
    Q_OBJECT
public:
    // Installs the guard on the application (once; later calls do nothing).
    static void install();
    // True when the clipboard offers no data at all in that mode.
    static bool holdsNothing(QClipboard::Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PasteGuard(QObject* parent) : QObject(parent) {}
};

#endif
