/*
 * Holds the widget pointers of a form that MarkerTab inherits privately and uses by name. They
 * start out null. setupUi has to fill them before MarkerTab loads, saves or retranslates, because
 * it follows them without a check.
 */
#ifndef QUIBBET_MARKERSETTPANEL_H
#define QUIBBET_MARKERSETTPANEL_H

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The form of the marker's settings panel. Its texts are translated in the context
// "MarkerSettPanel", the form's object name.
class Ui_MarkerSettPanel
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* mainLabel = nullptr;
    QHBoxLayout* widthRow = nullptr;
    QLabel* widthLabel = nullptr;
    // MarkerTab neither reads nor sets this slider; the width it stores is the value of
    // markerWidthSpinBox.
    QSlider* horizontalSlider = nullptr;
    QSpinBox* markerWidthSpinBox = nullptr;
    QHBoxLayout* transparencyRow = nullptr;
    QLabel* transparencyLabel = nullptr;
    QSlider* horizontalSlider_2 = nullptr;
    QSpinBox* markerTransparencySpinBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* markerAntCheckBox = nullptr;
    QCheckBox* markerSmoothCheckBox = nullptr;
    QFrame* line_2 = nullptr;
    QCheckBox* showSelectionCheckBox = nullptr;

    void setupUi(QWidget* MarkerSettPanel);
    void retranslateUi(QWidget* MarkerSettPanel);
};

namespace Ui {
class MarkerSettPanel : public Ui_MarkerSettPanel
{
};
} // namespace Ui

#endif
