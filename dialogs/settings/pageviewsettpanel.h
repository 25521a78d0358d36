#ifndef QUIBBET_PAGEVIEWSETTPANEL_H
#define QUIBBET_PAGEVIEWSETTPANEL_H

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QWidget>

// The form of the page-view settings panel: the default font, colours and line-number column
// of text pages, and the font of the current page. The form only places its widgets; the
// panel lays them out. Its texts are translated in the context "PageViewSettPanel".
class Ui_PageViewSettPanel
{
public:
    QLabel* imageLabel = nullptr;
    QLabel* pageViewLabel = nullptr;
    QLabel* fontFamilyLabel = nullptr;
    QFontComboBox* fontFamilyComboBox = nullptr;
    QLabel* fontSizeLabel = nullptr;
    QComboBox* fontSizeComboBox = nullptr;
    QFrame* hLine1 = nullptr;
    QLabel* textColorLabel = nullptr;
    QLabel* bgColorLabel = nullptr;
    QFrame* hLine2 = nullptr;
    QCheckBox* showLinesNumCheckBox = nullptr;
    QLabel* currPageViewLabel = nullptr;
    QLabel* currFontFamilyLabel = nullptr;
    QFontComboBox* currFontFamilyComboBox = nullptr;
    QLabel* currFontSizeLabel = nullptr;
    QComboBox* currFontSizeComboBox = nullptr;

    void setupUi(QWidget* PageViewSettPanel);
    void retranslateUi(QWidget* PageViewSettPanel);
    // The field labels are at most 91 pixels wide, or as wide as a longer text needs on one
    // line; run again whenever their texts change.
    void fitWidths();
};

namespace Ui {
class PageViewSettPanel : public Ui_PageViewSettPanel
{
};
} // namespace Ui

#endif
