#ifndef QUIBBET_PRINTTAB_H
#define QUIBBET_PRINTTAB_H

#include "settings/printsettpanel.h"

#include <QWidget>

class QEvent;
class QSettings;

// The printing settings panel: the header band and what it shows, the line numbers and the
// annotations of a printed page. The header's three boxes are enabled only while the header
// is printed. Its own texts are translated in the context "PrintTab".
class PrintTab : public QWidget, private Ui::PrintSettPanel
{
    Q_OBJECT
public:
    explicit PrintTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void updateCheckBoxes();

private:
    void retranslate();
};

#endif
