#ifndef QUIBBET_SCREENSHOTSETTPANEL_H
#define QUIBBET_SCREENSHOTSETTPANEL_H

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

// The form of the snapshot tool's settings panel. Its texts are translated in the context
// "ScreenshotSettPanel", the form's object name.
class Ui_ScreenshotSettPanel
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label = nullptr;
    QLabel* mainLabel = nullptr;
    QRadioButton* saveViewToClipboardRadio = nullptr;
    QRadioButton* saveViewToFileRadio = nullptr;
    QRadioButton* sendViewViaEmailRadio = nullptr;
    QFrame* line = nullptr;
    QCheckBox* useScreenShootOnceCheckBox = nullptr;
    QCheckBox* informInClipboardCheckBox = nullptr;

    void setupUi(QWidget* ScreenshotSettPanel);
    void retranslateUi(QWidget* ScreenshotSettPanel);
};

namespace Ui {
class ScreenshotSettPanel : public Ui_ScreenshotSettPanel
{
};
} // namespace Ui

#endif
