#ifndef QUIBBET_GROUPDIALOGFORM_H
#define QUIBBET_GROUPDIALOGFORM_H

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The form of the pattern editor: the pattern list with New, Edit and Delete at its right and
// OK and Cancel below. Its texts are translated in the context "GroupDialog", the form's
// object name.
class Ui_GroupDialog
{
public:
    QLabel* label_2 = nullptr;
    QListWidget* patternsListWidget = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* GroupDialog);
    void retranslateUi(QDialog* GroupDialog);
};

namespace Ui {
class GroupDialog : public Ui_GroupDialog
{
};
} // namespace Ui

#endif
