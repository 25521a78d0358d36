/*
 * Declares the widget pointers and the two build steps of a form that OtherTab inherits privately.
 * The pointers are null until setupUi runs. The panel passed to it owns the widgets as their Qt
 * parent, so nothing here deletes them.
 */
#ifndef QUIBBET_OTHERSETTPANEL_H
#define QUIBBET_OTHERSETTPANEL_H

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// The form of the general settings panel. Its texts are translated in the context
// "OtherSettPanel", the form's object name.
class Ui_OtherSettPanel
{
public:
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* exportLabel = nullptr;
    QHBoxLayout* exportRow = nullptr;
    QRadioButton* pdfRadioButton = nullptr;
    QRadioButton* psRadioButton = nullptr;
    QLabel* label_5 = nullptr;
    QHBoxLayout* recentFilesRow = nullptr;
    QLabel* recentFilesLabel = nullptr;
    QSpinBox* recentFilesSpinBox = nullptr;
    QHBoxLayout* tabsRow = nullptr;
    QLabel* tabsLabel = nullptr;
    // The item order is fixed as Right, Top, Bottom, Left: OtherTab turns the index into a stored
    // name through its TabPositions array, so index 2 is saved as "Bottom".
    QComboBox* tabsComboBox = nullptr;
    QFrame* line = nullptr;
    QCheckBox* fullscreenAtStartCheckBox = nullptr;
    QCheckBox* keepSynchroCheckBox = nullptr;
    QCheckBox* warnAllRemoveCheckBox = nullptr;

    void setupUi(QWidget* OtherSettPanel);
    void retranslateUi(QWidget* OtherSettPanel);
};

namespace Ui {
class OtherSettPanel : public Ui_OtherSettPanel
{
};
} // namespace Ui

#endif
