#ifndef QUIBBET_OTHERTAB_H
#define QUIBBET_OTHERTAB_H

#include "settings/othersettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The general settings panel: the export format, the length of the recent-file list, the side
// of the tabs, full screen at start-up, annotations that follow the text, and the question
// before all annotations are removed. Its own texts are translated in the context "OtherTab".
class OtherTab : public QWidget, private Ui::OtherSettPanel
{
    Q_OBJECT
public:
    explicit OtherTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

#endif
