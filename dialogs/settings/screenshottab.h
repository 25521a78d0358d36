#ifndef QUIBBET_SCREENSHOTTAB_H
#define QUIBBET_SCREENSHOTTAB_H

#include "settings/screenshotsettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The settings panel of the snapshot tool: one output of three (clipboard, file, e-mail),
// whether the tool is used once, and whether the clipboard notice is shown; the notice box is
// enabled only while the clipboard output is chosen. Its own texts are translated in the
// context "ScreenshotTab".
class ScreenshotTab : public QWidget, private Ui::ScreenshotSettPanel
{
    Q_OBJECT
public:
    explicit ScreenshotTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void updateInformInClip(bool clipboardChosen);

private:
    void retranslate();
};

#endif
