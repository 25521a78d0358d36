#ifndef QUIBBET_TEXTBOXSETTPANEL_H
#define QUIBBET_TEXTBOXSETTPANEL_H

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The form of the text box tool's settings panel. Its texts are translated in the context
// "TextBoxSettPanel", the form's object name.
class Ui_TextBoxSettPanel
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* mainLabel = nullptr;
    QHBoxLayout* familyRow = nullptr;
    QLabel* fontFamilyLabel = nullptr;
    QFontComboBox* fontFamilyComboBox = nullptr;
    QHBoxLayout* sizeRow = nullptr;
    QLabel* fontSizeLabel = nullptr;
    QComboBox* fontSizeComboBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* useTextBoxOnceCheckBox = nullptr;

    void setupUi(QWidget* TextBoxSettPanel);
    void retranslateUi(QWidget* TextBoxSettPanel);
    // The field labels are at most 100 pixels wide, or as wide as a longer text needs on one
    // line; run again whenever their texts change.
    void fitWidths();
};

namespace Ui {
class TextBoxSettPanel : public Ui_TextBoxSettPanel
{
};
} // namespace Ui

#endif
