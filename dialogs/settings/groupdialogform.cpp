/*
 * Lays out the pattern editor: a caption, the list beside its column of buttons, and the closing
 * buttons at the bottom. setupUi creates and names the widgets and finishes with their texts
 * through retranslateUi. What the buttons do is connected by the GroupDialog class after setupUi
 * returns.
 */
#include "settings/groupdialogform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_GroupDialog::setupUi(QDialog* GroupDialog)
{
    if (GroupDialog->objectName().isEmpty())
        GroupDialog->setObjectName(QStringLiteral("GroupDialog"));
    GroupDialog->resize(255, 241);

    // The layouts are kept only in local variables because nothing else in the form uses them; the
    // dialog owns them once they are installed or added.
    auto* dialogBox = new QVBoxLayout(GroupDialog);
    dialogBox->setObjectName(QStringLiteral("vboxLayout"));

    label_2 = new QLabel(GroupDialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    dialogBox->addWidget(label_2);

    auto* listRow = new QHBoxLayout();
    listRow->setObjectName(QStringLiteral("hboxLayout"));
    patternsListWidget = new QListWidget(GroupDialog);
    patternsListWidget->setObjectName(QStringLiteral("patternsListWidget"));
    listRow->addWidget(patternsListWidget);

    auto* buttonColumn = new QVBoxLayout();
    buttonColumn->setObjectName(QStringLiteral("vboxLayout1"));
    newButton = new QPushButton(GroupDialog);
    newButton->setObjectName(QStringLiteral("newButton"));
    buttonColumn->addWidget(newButton);
    editButton = new QPushButton(GroupDialog);
    editButton->setObjectName(QStringLiteral("editButton"));
    buttonColumn->addWidget(editButton);
    deleteButton = new QPushButton(GroupDialog);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    buttonColumn->addWidget(deleteButton);
    // The stretching space below Delete holds the three buttons at the top of the list's right
    // side.
    buttonColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    listRow->addLayout(buttonColumn);
    dialogBox->addLayout(listRow);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("hboxLayout1"));
    // Here the space stretches sideways and comes first, which pushes OK and Cancel to the right
    // edge.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = new QPushButton(GroupDialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    buttonRow->addWidget(okButton);
    cancelButton = new QPushButton(GroupDialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttonRow->addWidget(cancelButton);
    dialogBox->addLayout(buttonRow);

    // Has to follow the creation of the widgets, whose pointers it uses without a check.
    retranslateUi(GroupDialog);
    QMetaObject::connectSlotsByName(GroupDialog);
}

// Sets texts only and leaves the list's rows alone, so patterns being edited would survive another
// call.
void Ui_GroupDialog::retranslateUi(QDialog* GroupDialog)
{
    GroupDialog->setWindowTitle(QCoreApplication::translate("GroupDialog", "Edit Patterns"));
    label_2->setText(QCoreApplication::translate("GroupDialog", "Patterns:"));
    newButton->setText(QCoreApplication::translate("GroupDialog", "New..."));
    editButton->setText(QCoreApplication::translate("GroupDialog", "Edit..."));
    deleteButton->setText(QCoreApplication::translate("GroupDialog", "Delete"));
    okButton->setText(QCoreApplication::translate("GroupDialog", "OK"));
    cancelButton->setText(QCoreApplication::translate("GroupDialog", "Cancel"));
}
