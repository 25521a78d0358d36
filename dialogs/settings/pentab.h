#ifndef QUIBBET_PENTAB_H
#define QUIBBET_PENTAB_H

#include "settings/pensettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The settings panel of the user's own pen: width, transparency, antialiasing, smoothing and
// the selection frame of pen strokes. Its own texts are translated in the context "PenTab".
class PenTab : public QWidget, private Ui::PenSettPanel
{
    Q_OBJECT
public:
    explicit PenTab(QWidget* parent);

    // Shows the stored values, each read with the default of the key's reader.
    void loadSettings(QSettings& settings);
    // Stores every shown value under its key.
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

#endif
