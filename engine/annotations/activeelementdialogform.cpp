/*
 * Builds the widgets of the active-tag dialog and fills in their texts. setupUi creates the
 * children under the given dialog, which owns them, keeps pointers to them in the class, chains
 * their tab order and then calls retranslateUi. retranslateUi needs those pointers set; it changes
 * texts alone, so it can run again after a language change without rebuilding anything.
 */
#include "annotations/activeelementdialogform.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMetaObject>

void Ui_ActiveElementDialog::setupUi(QDialog* ActiveElementDialog)
{
    // A name the dialog already carries is kept.
    if (ActiveElementDialog->objectName().isEmpty())
        ActiveElementDialog->setObjectName(QStringLiteral("ActiveElementDialog"));
    ActiveElementDialog->resize(240, 160);
    ActiveElementDialog->setContextMenuPolicy(Qt::NoContextMenu);

    descriptionText = new QTextEdit(ActiveElementDialog);
    descriptionText->setObjectName(QStringLiteral("descriptionText"));
    descriptionText->setAcceptRichText(false);

    authorLabel = new QLabel(ActiveElementDialog);
    authorLabel->setObjectName(QStringLiteral("authorLabel"));

    authorEdit = new QLineEdit(ActiveElementDialog);
    authorEdit->setObjectName(QStringLiteral("authorEdit"));
    // The buddy gives the ampersand in the label's text its effect: the shortcut moves the focus
    // to authorEdit.
    authorLabel->setBuddy(authorEdit);

    addDateToolButton = new QToolButton(ActiveElementDialog);
    addDateToolButton->setObjectName(QStringLiteral("addDateToolButton"));
    addDateToolButton->setCheckable(true);
    addDateToolButton->setAutoRaise(true);
    addDateToolButton->setIcon(QIcon(QStringLiteral(":/images/c/reminder_32x32.png")));
    addDateToolButton->setIconSize(QSize(24, 24));

    okButton = new QPushButton(ActiveElementDialog);
    okButton->setObjectName(QStringLiteral("okButton"));

    cancelButton = new QPushButton(ActiveElementDialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));

    // Each call puts its second widget right after its first, so the calls form one chain and
    // their order matters.
    QWidget::setTabOrder(descriptionText, authorEdit);
    QWidget::setTabOrder(authorEdit, addDateToolButton);
    QWidget::setTabOrder(addDateToolButton, okButton);
    QWidget::setTabOrder(okButton, cancelButton);

    retranslateUi(ActiveElementDialog);
    // Connects slots of the dialog named like on_okButton_clicked by the children's object names,
    // so the names have to be set before this.
    QMetaObject::connectSlotsByName(ActiveElementDialog);
}

void Ui_ActiveElementDialog::retranslateUi(QDialog* ActiveElementDialog)
{
    ActiveElementDialog->setWindowTitle(QCoreApplication::translate("ActiveElementDialog", "Active Tag"));
    descriptionText->setToolTip(QCoreApplication::translate("ActiveElementDialog", "Description of Active Tag"));
    authorLabel->setText(QCoreApplication::translate("ActiveElementDialog", "&Author:"));
    addDateToolButton->setToolTip(QCoreApplication::translate("ActiveElementDialog", "Add date and time"));
    okButton->setText(QCoreApplication::translate("ActiveElementDialog", "OK"));
    cancelButton->setText(QCoreApplication::translate("ActiveElementDialog", "Cancel"));
}
