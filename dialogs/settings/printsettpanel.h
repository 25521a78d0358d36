#ifndef QUIBBET_PRINTSETTPANEL_H
#define QUIBBET_PRINTSETTPANEL_H

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The form of the printing settings panel. Its texts are translated in the context
// "PrintSettPanel", the form's object name.
class Ui_PrintSettPanel
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label = nullptr;
    QLabel* printMainLabel = nullptr;
    QCheckBox* printHeaderCheckBox = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QCheckBox* printFileNameCheckBox = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QCheckBox* printDateCheckBox = nullptr;
    QHBoxLayout* hboxLayout2 = nullptr;
    QCheckBox* printPageNumbersCheckBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* printAnnotationsCheckBox = nullptr;
    QCheckBox* printLineNumbersCheckBox = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;

    void setupUi(QWidget* PrintSettPanel);
    void retranslateUi(QWidget* PrintSettPanel);
};

namespace Ui {
class PrintSettPanel : public Ui_PrintSettPanel
{
};
} // namespace Ui

#endif
