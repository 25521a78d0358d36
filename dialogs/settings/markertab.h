#ifndef QUIBBET_MARKERTAB_H
#define QUIBBET_MARKERTAB_H

#include "settings/markersettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The settings panel of the user's own marker: width, transparency, antialiasing, smoothing
// and the selection frame of marker strokes. Its own texts are translated in the context
// "MarkerTab".
class MarkerTab : public QWidget, private Ui::MarkerSettPanel
{
    Q_OBJECT
public:
    explicit MarkerTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

#endif
