/*
 * Creates the widgets of the message dialog at fixed positions and sets their texts, without any
 * layout. The constructor of the dialog class then moves them into layouts and hides the buttons
 * its type does not need, so the rectangles here are only starting values.
 */
#include "dontdialogform.h"

#include <QCoreApplication>
#include <QFont>
#include <QSizePolicy>

void Ui_DontDialog::setupUi(QDialog* DontDialog)
{
    if (DontDialog->objectName().isEmpty())
        DontDialog->setObjectName(QStringLiteral("DontDialog"));
    DontDialog->resize(533, 112);
    QSizePolicy dialogPolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    DontDialog->setSizePolicy(dialogPolicy);
    // Only 8 pixels above the starting height of 112, so the dialog stays a low strip however long
    // its message is.
    DontDialog->setMaximumHeight(120);

    dontCheckBox = new QCheckBox(DontDialog);
    dontCheckBox->setObjectName(QStringLiteral("dontCheckBox"));
    dontCheckBox->setGeometry(QRect(10, 80, 261, 22));
    dontCheckBox->setChecked(false);

    mainTextEdit = new QTextEdit(DontDialog);
    mainTextEdit->setObjectName(QStringLiteral("mainTextEdit"));
    mainTextEdit->setGeometry(QRect(60, 10, 461, 50));
    QSizePolicy textPolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    mainTextEdit->setSizePolicy(textPolicy);
    // Still holds once a layout places the widget, unlike the rectangle above.
    mainTextEdit->setMaximumHeight(50);
    QFont textFont = mainTextEdit->font();
    textFont.setPointSize(9);
    mainTextEdit->setFont(textFont);
    mainTextEdit->setAcceptDrops(false);
    mainTextEdit->setFrameShape(QFrame::NoFrame);
    mainTextEdit->setStyleSheet(QStringLiteral("background-color: rgb(235, 233, 237);\ncolor: rgb(26, 26, 26);"));
    mainTextEdit->setUndoRedoEnabled(false);
    // Stops the user's typing only; the program can still set the message with setPlainText.
    mainTextEdit->setReadOnly(true);
    mainTextEdit->setTextInteractionFlags(Qt::NoTextInteraction);

    yesButton = new QPushButton(DontDialog);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    yesButton->setGeometry(QRect(280, 78, 75, 25));

    noButton = new QPushButton(DontDialog);
    noButton->setObjectName(QStringLiteral("noButton"));
    noButton->setGeometry(QRect(362, 78, 75, 25));

    okButton = new QPushButton(DontDialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    // The buttons stand 82 pixels apart and are 75 wide, which leaves gaps of 7: the one before
    // starts at 362 and ends at 437.
    okButton->setGeometry(QRect(444, 78, 75, 25));

    line = new QFrame(DontDialog);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(QRect(10, 66, 511, 8));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // Comes last because it needs the check box and all three buttons to exist.
    retranslateUi(DontDialog);
}

void Ui_DontDialog::retranslateUi(QDialog* DontDialog)
{
    DontDialog->setWindowTitle(QCoreApplication::translate("DontDialog", "Dialog"));
    dontCheckBox->setText(QCoreApplication::translate("DontDialog", "never show this message again"));
    yesButton->setText(QCoreApplication::translate("DontDialog", "Yes"));
    noButton->setText(QCoreApplication::translate("DontDialog", "No"));
    okButton->setText(QCoreApplication::translate("DontDialog", "Ok"));
}
