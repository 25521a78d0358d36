/*
 * Builds the general settings form and sets its texts. setupUi creates the widgets as children of
 * the panel and appends them to vboxLayout, so the order of the calls is the order on screen from
 * top to bottom. Near its end it calls retranslateUi, which needs the widgets and the combo items
 * to exist already. The checked states set here are starting values that OtherTab::loadSettings
 * replaces.
 */
#include "settings/othersettpanel.h"

#include "settings/settingspanelframe.h"

#include <QCoreApplication>
#include <QMetaObject>

void Ui_OtherSettPanel::setupUi(QWidget* OtherSettPanel)
{
    using namespace SettingsPanelFrame;
    // A name the caller has already given the panel is kept.
    if (OtherSettPanel->objectName().isEmpty())
        OtherSettPanel->setObjectName(QStringLiteral("OtherSettPanel"));
    OtherSettPanel->resize(499, 417);

    // Passing the panel installs this as its layout. A widget takes only one, so a class using the
    // form must not install another.
    vboxLayout = new QVBoxLayout(OtherSettPanel);
    label_6 = iconLabel(OtherSettPanel, QStringLiteral("label_6"),
                        QStringLiteral(":/images/qttoolbardialog/forward.png"));
    exportLabel = titleLabel(OtherSettPanel, QStringLiteral("exportLabel"));
    titleRow = addTitleRow(vboxLayout, label_6, exportLabel);

    // The two export formats share the panel as parent and so exclude each other.
    exportRow = new QHBoxLayout();
    pdfRadioButton = new QRadioButton(OtherSettPanel);
    pdfRadioButton->setObjectName(QStringLiteral("pdfRadioButton"));
    // Checking psRadioButton later clears this button, which is why OtherTab can store the choice
    // as the state of pdfRadioButton alone.
    pdfRadioButton->setChecked(true);
    exportRow->addWidget(pdfRadioButton);
    psRadioButton = new QRadioButton(OtherSettPanel);
    psRadioButton->setObjectName(QStringLiteral("psRadioButton"));
    exportRow->addWidget(psRadioButton);
    // The row was created without a parent; from here on vboxLayout owns it.
    vboxLayout->addLayout(exportRow);

    // A second title band, without an icon.
    label_5 = titleLabel(OtherSettPanel, QStringLiteral("label_5"));
    vboxLayout->addWidget(label_5);

    recentFilesRow = new QHBoxLayout();
    recentFilesLabel = new QLabel(OtherSettPanel);
    recentFilesLabel->setObjectName(QStringLiteral("recentFilesLabel"));
    recentFilesRow->addWidget(recentFilesLabel);
    recentFilesSpinBox = new QSpinBox(OtherSettPanel);
    recentFilesSpinBox->setObjectName(QStringLiteral("recentFilesSpinBox"));
    // A stored count outside the range is clamped on loading: 150 shows as 99, and the next save
    // stores 99.
    recentFilesSpinBox->setRange(0, 99);
    recentFilesRow->addWidget(recentFilesSpinBox);
    vboxLayout->addLayout(recentFilesRow);

    tabsRow = new QHBoxLayout();
    tabsLabel = new QLabel(OtherSettPanel);
    tabsLabel->setObjectName(QStringLiteral("tabsLabel"));
    tabsRow->addWidget(tabsLabel);
    tabsComboBox = new QComboBox(OtherSettPanel);
    tabsComboBox->setObjectName(QStringLiteral("tabsComboBox"));
    // The items are added empty because retranslateUi sets their texts by index, and setItemText
    // ignores an index that does not exist. The first item added becomes the current one, so the
    // box starts at index 0.
    for (int i = 0; i < 4; ++i)
        tabsComboBox->addItem(QString());
    tabsRow->addWidget(tabsComboBox);
    vboxLayout->addLayout(tabsRow);

    line = horizontalLine(OtherSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    fullscreenAtStartCheckBox = new QCheckBox(OtherSettPanel);
    fullscreenAtStartCheckBox->setObjectName(QStringLiteral("fullscreenAtStartCheckBox"));
    vboxLayout->addWidget(fullscreenAtStartCheckBox);

    keepSynchroCheckBox = new QCheckBox(OtherSettPanel);
    keepSynchroCheckBox->setObjectName(QStringLiteral("keepSynchroCheckBox"));
    keepSynchroCheckBox->setChecked(true);
    vboxLayout->addWidget(keepSynchroCheckBox);

    warnAllRemoveCheckBox = new QCheckBox(OtherSettPanel);
    warnAllRemoveCheckBox->setObjectName(QStringLiteral("warnAllRemoveCheckBox"));
    warnAllRemoveCheckBox->setChecked(true);
    vboxLayout->addWidget(warnAllRemoveCheckBox);

    addBottomSpacer(vboxLayout);

    retranslateUi(OtherSettPanel);
    // Searches the panel's children by object name for slots named like on_pdfRadioButton_toggled,
    // so it has to follow the creation and naming of the widgets.
    QMetaObject::connectSlotsByName(OtherSettPanel);
}

// Overwrites texts in place and adds nothing, so a repeated call keeps the combo's selection and
// the checked states.
void Ui_OtherSettPanel::retranslateUi(QWidget* OtherSettPanel)
{
    OtherSettPanel->setWindowTitle(QCoreApplication::translate("OtherSettPanel", "Form"));
    exportLabel->setText(QCoreApplication::translate("OtherSettPanel", "  Export to:"));
    pdfRadioButton->setText(QCoreApplication::translate("OtherSettPanel", "PDF (Portable Document Format)"));
    psRadioButton->setText(QCoreApplication::translate("OtherSettPanel", "PS (PostScript)"));
    label_5->setText(QCoreApplication::translate("OtherSettPanel", "  Other settings:"));
    recentFilesLabel->setText(QCoreApplication::translate("OtherSettPanel", "Number of recent files:"));
    tabsLabel->setText(QCoreApplication::translate("OtherSettPanel", "Tabs position:"));
    tabsComboBox->setItemText(0, QCoreApplication::translate("OtherSettPanel", "Right"));
    tabsComboBox->setItemText(1, QCoreApplication::translate("OtherSettPanel", "Top"));
    tabsComboBox->setItemText(2, QCoreApplication::translate("OtherSettPanel", "Bottom"));
    tabsComboBox->setItemText(3, QCoreApplication::translate("OtherSettPanel", "Left"));
    fullscreenAtStartCheckBox->setText(
        QCoreApplication::translate("OtherSettPanel", "Switch to fullscreen mode at startup"));
    keepSynchroCheckBox->setText(QCoreApplication::translate("OtherSettPanel", "Synchronize Annotations with text"));
    warnAllRemoveCheckBox->setText(
        QCoreApplication::translate("OtherSettPanel", "Warn before all Annotations removal"));
}
