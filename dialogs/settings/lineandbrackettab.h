#ifndef QUIBBET_LINEANDBRACKETTAB_H
#define QUIBBET_LINEANDBRACKETTAB_H

#include "settings/lineandbracketsettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The settings panel of the eight line tools and the two bracket tools, which share one set of
// keys: width, pen style, antialiasing and the selection frame. Its own texts are translated
// in the context "LineAndBracketTab".
class LineAndBracketTab : public QWidget, private Ui::LineAndBracketSettPanel
{
    Q_OBJECT
public:
    explicit LineAndBracketTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

#endif
