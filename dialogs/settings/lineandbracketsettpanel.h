#ifndef QUIBBET_LINEANDBRACKETSETTPANEL_H
#define QUIBBET_LINEANDBRACKETSETTPANEL_H

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The form of the settings panel shared by the line and bracket tools. Its texts are
// translated in the context "LineAndBracketSettPanel", the form's object name.
class Ui_LineAndBracketSettPanel
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label = nullptr;
    QLabel* mainLabel = nullptr;
    QHBoxLayout* widthRow = nullptr;
    QLabel* lineThickLabel = nullptr;
    QSlider* horizontalSlider_3 = nullptr;
    QSpinBox* lineWidthSpinBox = nullptr;
    QHBoxLayout* styleRow = nullptr;
    QLabel* lineStyleLabel = nullptr;
    QComboBox* lineStyleComboBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* lineAntialiasingCheckBox = nullptr;
    QFrame* line_2 = nullptr;
    QCheckBox* showSelectionCheckBox = nullptr;

    void setupUi(QWidget* LineAndBracketSettPanel);
    void retranslateUi(QWidget* LineAndBracketSettPanel);
    // The style label is at most 70 pixels wide, or as wide as a longer text needs on one line;
    // run again whenever its text changes.
    void fitWidths();
};

namespace Ui {
class LineAndBracketSettPanel : public Ui_LineAndBracketSettPanel
{
};
} // namespace Ui

#endif
