#ifndef QUIBBET_SHAPETAB_H
#define QUIBBET_SHAPETAB_H

#include "settings/shapesettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The settings panel of the rectangle, rounded rectangle and ellipse tools: outline width and
// style, fill transparency and antialiasing. Its "Show selection" box has no key: shapes draw
// their selection the same way whatever it shows. Its own texts are translated in the context
// "ShapeTab".
class ShapeTab : public QWidget, private Ui::ShapeSettPanel
{
    Q_OBJECT
public:
    explicit ShapeTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

#endif
