#ifndef QUIBBET_TEXTBOXTAB_H
#define QUIBBET_TEXTBOXTAB_H

#include "settings/fontfamilyfield.h"
#include "settings/textboxsettpanel.h"

#include <QString>
#include <QWidget>

class QEvent;
class QSettings;

// The settings panel of the text box tool: the font of new text boxes and whether the tool is
// used once. Its own texts are translated in the context "TextBoxTab".
class TextBoxTab : public QWidget, private Ui::TextBoxSettPanel
{
    Q_OBJECT
public:
    explicit TextBoxTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    FontFamilyField m_family;
};

#endif
