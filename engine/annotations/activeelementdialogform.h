#ifndef QUIBBET_ACTIVEELEMENTDIALOGFORM_H
#define QUIBBET_ACTIVEELEMENTDIALOGFORM_H

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

// The form of the active-tag dialog. Its texts are translated in the context
// "ActiveElementDialog", the form's object name. The dialog lays the widgets out itself.
class Ui_ActiveElementDialog
{
public:
    QTextEdit* descriptionText = nullptr;
    QLabel* authorLabel = nullptr;
    QLineEdit* authorEdit = nullptr;
    QToolButton* addDateToolButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* ActiveElementDialog);
    void retranslateUi(QDialog* ActiveElementDialog);
};

namespace Ui {
class ActiveElementDialog : public Ui_ActiveElementDialog
{
};
} // namespace Ui

#endif
