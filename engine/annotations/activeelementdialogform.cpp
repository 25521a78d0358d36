#include "annotations/activeelementdialogform.h"

#include "annotations/textitemlimits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>

void TagDescriptionEdit::keyPressEvent(QKeyEvent* event)
{
    QString typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QStringLiteral("\n");
    else if (!event->text().isEmpty() && (event->text().at(0).isPrint() || event->text().at(0) == u'\t'))
        typed = event->text();
    if (!typed.isEmpty() && !isReadOnly() && !event->matches(QKeySequence::Paste)
        && !TextItemLimits::typingFits(*document(), font(), true, typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event); // a paste comes to insertFromMimeData
}

void TagDescriptionEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !TextItemLimits::typingFits(*document(), font(), true, event->commitString())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

void TagDescriptionEdit::insertFromMimeData(const QMimeData* source)
{
    // Every paste (keys, context menu, middle button) and every drop comes here.
    const QString inserted = TextItemLimits::insertedText(source);
    const QString description = TextItemLimits::textWithInsertion(*document(), textCursor(), inserted);
    const bool fits = fitsTag ? fitsTag(description) : TextItemLimits::tallyOf(description).withinItem();
    if (!fits) {
        TextItemLimits::refuseText(window());
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

void Ui_ActiveElementDialog::setupUi(QDialog* ActiveElementDialog)
{
    if (ActiveElementDialog->objectName().isEmpty())
        ActiveElementDialog->setObjectName(QStringLiteral("ActiveElementDialog"));
    ActiveElementDialog->resize(240, 160);
    ActiveElementDialog->setContextMenuPolicy(Qt::NoContextMenu);

    descriptionText = new TagDescriptionEdit(ActiveElementDialog);
    descriptionText->setObjectName(QStringLiteral("descriptionText"));
    descriptionText->setAcceptRichText(false);

    authorLabel = new QLabel(ActiveElementDialog);
    authorLabel->setObjectName(QStringLiteral("authorLabel"));

    authorEdit = new QLineEdit(ActiveElementDialog);
    authorEdit->setObjectName(QStringLiteral("authorEdit"));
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

    QWidget::setTabOrder(descriptionText, authorEdit);
    QWidget::setTabOrder(authorEdit, addDateToolButton);
    QWidget::setTabOrder(addDateToolButton, okButton);
    QWidget::setTabOrder(okButton, cancelButton);

    retranslateUi(ActiveElementDialog);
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
