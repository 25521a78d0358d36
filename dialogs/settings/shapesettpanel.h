/*
 * Keeps the pointers to the widgets and layouts of the shape panel for a class that inherits the
 * form. They are null until setupUi creates the objects, and the form never deletes them, as they
 * belong to the panel given to setupUi.
 */
#ifndef QUIBBET_SHAPESETTPANEL_H
#define QUIBBET_SHAPESETTPANEL_H

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The form of the shape tools' settings panel. Its texts are translated in the context
// "ShapeSettPanel", the form's object name.
class Ui_ShapeSettPanel
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* mainLabel = nullptr;
    QHBoxLayout* widthRow = nullptr;
    QLabel* lineThickLabel = nullptr;
    // Tied to shapeLineWidthSpinBox in setupUi, so setting one of the two is enough.
    QSlider* horizontalSlider = nullptr;
    QSpinBox* shapeLineWidthSpinBox = nullptr;
    QHBoxLayout* styleRow = nullptr;
    QLabel* lineStyleLabel = nullptr;
    // Has no entries after setupUi; a style can be selected only once the list is filled.
    QComboBox* shapeLineStyleComboBox = nullptr;
    QHBoxLayout* transparencyRow = nullptr;
    QLabel* lineTransparentLabel = nullptr;
    QSlider* horizontalSlider_2 = nullptr;
    QSpinBox* shapeTransparencySpinBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* shapeAntialiasingCheckBox = nullptr;
    QFrame* line_2 = nullptr;
    QCheckBox* showSelectionCheckBox = nullptr;

    void setupUi(QWidget* ShapeSettPanel);
    // Needs the widgets that setupUi creates, which itself calls this at its end.
    void retranslateUi(QWidget* ShapeSettPanel);
};

namespace Ui {
class ShapeSettPanel : public Ui_ShapeSettPanel
{
};
} // namespace Ui

#endif
