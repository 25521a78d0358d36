#ifndef QUIBBET_SYNTAXSETTPANEL_H
#define QUIBBET_SYNTAXSETTPANEL_H

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

// The form of the syntax settings panel: the title row, the extension row with "New...", the
// list of the four highlighted elements with their buttons at its right, and the switch for
// highlighting by default. Its texts are translated in the context "SyntaxSettPanel".
class Ui_SyntaxSettPanel
{
public:
    QLabel* label_3 = nullptr;
    QLabel* mainLabel = nullptr;
    QLabel* fileExtensionLabel = nullptr;
    QComboBox* extensionComboBox = nullptr;
    QPushButton* newButton = nullptr;
    QLabel* highElementsLabel = nullptr;
    QListWidget* elementsListWidget = nullptr;
    QPushButton* editButton = nullptr;
    QToolButton* fontToolButton = nullptr;
    QToolButton* colorToolButton = nullptr;
    QToolButton* bgColorToolButton = nullptr;
    QFrame* line = nullptr;
    QCheckBox* defaultHighlightCheckBox = nullptr;

    void setupUi(QWidget* SyntaxSettPanel);
    void retranslateUi(QWidget* SyntaxSettPanel);
    // The new-extension button is at most 75 pixels wide and the panel at most 400, or as wide
    // as a longer text needs; run again whenever the texts change.
    void fitWidths(QWidget* SyntaxSettPanel);
};

namespace Ui {
class SyntaxSettPanel : public Ui_SyntaxSettPanel
{
};
} // namespace Ui

#endif
