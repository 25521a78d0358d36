/*
 * Keeps the pointers to the widgets and layouts of the pen panel, so that a panel class can
 * inherit them and use them as its own members. PenTab does so and calls setupUi in its
 * constructor, ahead of everything that reads a pointer.
 */
#ifndef QUIBBET_PENSETTPANEL_H
#define QUIBBET_PENSETTPANEL_H

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The form of the pen's settings panel. Its texts are translated in the context
// "PenSettPanel", the form's object name.
class Ui_PenSettPanel
{
public:
    // Null at first, like the pointers below, so none may be followed before setupUi has run.
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label = nullptr;
    QLabel* mainLabel = nullptr;
    QHBoxLayout* widthRow = nullptr;
    QLabel* widthLabel = nullptr;
    QSlider* horizontalSlider_3 = nullptr;
    QSpinBox* penWidthSpinBox = nullptr;
    QHBoxLayout* transparencyRow = nullptr;
    QLabel* transparencyLabel = nullptr;
    QSlider* horizontalSlider_4 = nullptr;
    QSpinBox* penTransparencySpinBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* penAntCheckBox = nullptr;
    QCheckBox* penSmoothCheckBox = nullptr;
    QFrame* line_2 = nullptr;
    QCheckBox* showSelectionCheckBox = nullptr;

    void setupUi(QWidget* PenSettPanel);
    void retranslateUi(QWidget* PenSettPanel);
};

namespace Ui {
// Adds nothing to the form but the name Ui::PenSettPanel, under which PenTab inherits it.
class PenSettPanel : public Ui_PenSettPanel
{
};
} // namespace Ui

#endif
