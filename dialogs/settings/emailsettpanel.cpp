/*
 * Builds the widgets of the e-mail settings page and gives them their first texts. setupUi creates
 * the rows from top to bottom, greys out the attachment formats, sets the texts through
 * retranslateUi and only then connects the attach box to the format choice. EmailTab runs it once
 * in its constructor, then adds its own button connections and moves values between these widgets
 * and the settings store. No setting is read or written here.
 */
#include "settings/emailsettpanel.h"

#include "settings/settingspanelframe.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSpacerItem>

// The widgets get the panel as parent, so Qt deletes them with it and the form needs no
// destructor. A second call on the same form would overwrite the pointers and leave a second set
// of widgets in the panel.
void Ui_EmailSettPanel::setupUi(QWidget* EmailSettPanel)
{
    using namespace SettingsPanelFrame;
    // A name the caller has already given is kept.
    if (EmailSettPanel->objectName().isEmpty())
        EmailSettPanel->setObjectName(QStringLiteral("EmailSettPanel"));
    EmailSettPanel->resize(396, 362);

    // Constructed with the panel as argument, this becomes the panel's own layout. The rows below
    // are made without a parent and are adopted by addLayout.
    vboxLayout = new QVBoxLayout(EmailSettPanel);
    label_7 = iconLabel(EmailSettPanel, QStringLiteral("label_7"), QStringLiteral(":/config_icons/mail.png"));
    label_7->setFixedSize(22, 22);
    mainLabel = titleLabel(EmailSettPanel, QStringLiteral("mainLabel"));
    mainLabel->setFixedHeight(22);
    mainLabel->setFrameShape(QFrame::StyledPanel);
    titleRow = addTitleRow(vboxLayout, label_7, mainLabel);

    clientRow = new QHBoxLayout();
    clientLabel = new QLabel(EmailSettPanel);
    clientLabel->setObjectName(QStringLiteral("clientLabel"));
    clientRow->addWidget(clientLabel);
    emailClientEdit = new QLineEdit(EmailSettPanel);
    emailClientEdit->setObjectName(QStringLiteral("emailClientEdit"));
    clientRow->addWidget(emailClientEdit);
    browseButton = new QPushButton(EmailSettPanel);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    clientRow->addWidget(browseButton);
    vboxLayout->addLayout(clientRow);

    defaultRow = new QHBoxLayout();
    defaultRow->addStretch();
    defaultButton = new QPushButton(EmailSettPanel);
    defaultButton->setObjectName(QStringLiteral("defaultButton"));
    // Checkable, so the button can stay pressed to show that the default client is in use.
    // EmailTab::useDefault checks it once a client is found, and EmailTab::browse unchecks it once
    // a program is chosen.
    defaultButton->setCheckable(true);
    defaultButton->setFlat(false);
    defaultRow->addWidget(defaultButton);
    vboxLayout->addLayout(defaultRow);

    line = horizontalLine(EmailSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    attachRow = new QHBoxLayout();
    attachFileCheckBox = new QCheckBox(EmailSettPanel);
    attachFileCheckBox->setObjectName(QStringLiteral("attachFileCheckBox"));
    attachRow->addWidget(attachFileCheckBox);
    attachRow->addStretch();
    vboxLayout->addLayout(attachRow);

    attachmentLabel = titleLabel(EmailSettPanel, QStringLiteral("attachmentLabel"));
    attachmentLabel->setFixedHeight(22);
    attachmentLabel->setLineWidth(1);
    vboxLayout->addWidget(attachmentLabel);

    // The four formats share the panel as parent and so exclude each other. They are offered
    // only while the attach box is checked, which it is not when built.
    znlRadio = new QRadioButton(EmailSettPanel);
    znlRadio->setObjectName(QStringLiteral("znlRadio"));
    // One format is thus chosen from the start. A stored name that EmailTab does not know, such as
    // "pdf", leaves ZNL selected in a newly built panel.
    znlRadio->setChecked(true);
    vboxLayout->addWidget(znlRadio);
    pdfRadio = new QRadioButton(EmailSettPanel);
    pdfRadio->setObjectName(QStringLiteral("pdfRadio"));
    vboxLayout->addWidget(pdfRadio);
    pngRadio = new QRadioButton(EmailSettPanel);
    pngRadio->setObjectName(QStringLiteral("pngRadio"));
    vboxLayout->addWidget(pngRadio);
    originalRadio = new QRadioButton(EmailSettPanel);
    originalRadio->setObjectName(QStringLiteral("originalRadio"));
    vboxLayout->addWidget(originalRadio);
    // The casts are needed because a braced list in a range-for must hold a single type, and radio
    // buttons and a label differ.
    for (QWidget* format : { static_cast<QWidget*>(znlRadio), static_cast<QWidget*>(pdfRadio),
                             static_cast<QWidget*>(pngRadio), static_cast<QWidget*>(originalRadio),
                             static_cast<QWidget*>(attachmentLabel) })
        format->setEnabled(false);

    // Takes up the spare height, so the rows stay together at the top when the panel grows.
    vboxLayout->addItem(new QSpacerItem(20, 84, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi(EmailSettPanel);
    // toggled passes the new state straight to setEnabled. It is emitted only on a change: loading
    // false into the unchecked box sends nothing, which is why the formats had to be disabled by
    // hand above.
    QObject::connect(attachFileCheckBox, &QCheckBox::toggled, znlRadio, &QWidget::setEnabled);
    QObject::connect(attachFileCheckBox, &QCheckBox::toggled, pdfRadio, &QWidget::setEnabled);
    QObject::connect(attachFileCheckBox, &QCheckBox::toggled, originalRadio, &QWidget::setEnabled);
    QObject::connect(attachFileCheckBox, &QCheckBox::toggled, pngRadio, &QWidget::setEnabled);
    QObject::connect(attachFileCheckBox, &QCheckBox::toggled, attachmentLabel, &QWidget::setEnabled);
    // Qt looks for slots of the panel named on_<object name>_<signal>, so this has to follow the
    // naming of the widgets. EmailTab's browse and useDefault do not fit that pattern and are
    // connected explicitly.
    QMetaObject::connectSlotsByName(EmailSettPanel);
}

// Needs the widgets from setupUi, since it uses their pointers unchecked. It only replaces texts,
// so it can be repeated without touching the user's entries.
void Ui_EmailSettPanel::retranslateUi(QWidget* EmailSettPanel)
{
    EmailSettPanel->setWindowTitle(QCoreApplication::translate("EmailSettPanel", "Form"));
    // The two leading blanks set the title off from the label's edge and are part of the key by
    // which the translation is found.
    mainLabel->setText(QCoreApplication::translate("EmailSettPanel", "  E-mail settings:"));
    clientLabel->setText(QCoreApplication::translate("EmailSettPanel", "Client:"));
    browseButton->setText(QCoreApplication::translate("EmailSettPanel", "Browse..."));
    defaultButton->setText(QCoreApplication::translate("EmailSettPanel", "Use Default"));
    attachFileCheckBox->setText(QCoreApplication::translate("EmailSettPanel", "Attach current file to e-mail"));
    attachmentLabel->setText(QCoreApplication::translate("EmailSettPanel", "  Format of attachment:"));
    znlRadio->setText(QCoreApplication::translate("EmailSettPanel", "ZNL  (Annotated file)"));
    pdfRadio->setText(QCoreApplication::translate("EmailSettPanel", "PDF  (Portable Document Format)"));
    pngRadio->setText(QCoreApplication::translate("EmailSettPanel", "PNG  (Portable Network Graphics)"));
    originalRadio->setText(QCoreApplication::translate("EmailSettPanel", "Keep original format"));
}
