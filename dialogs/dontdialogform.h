#ifndef QUIBBET_DONTDIALOGFORM_H
#define QUIBBET_DONTDIALOGFORM_H

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QTextEdit>

// The form of the "never show this message again" dialog. Its texts are translated in the
// context "DontDialog", the form's object name.
class Ui_DontDialog
{
public:
    QCheckBox* dontCheckBox = nullptr;
    QTextEdit* mainTextEdit = nullptr;
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;
    QPushButton* okButton = nullptr;
    QFrame* line = nullptr;

    void setupUi(QDialog* DontDialog);
    void retranslateUi(QDialog* DontDialog);
};

namespace Ui {
class DontDialog : public Ui_DontDialog
{
};
} // namespace Ui

#endif
