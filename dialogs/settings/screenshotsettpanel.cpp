/*
 * Builds the snapshot tool's panel into one vertical box: the title row, three output buttons, a
 * line, two check boxes and a spacer. The widgets are children of the panel passed in, which
 * deletes them. The check marks set here are what the form shows until ScreenshotTab loads the
 * stored values. Texts come last, from retranslateUi, once the widgets exist.
 */
#include "settings/screenshotsettpanel.h"

#include "settings/settingspanelframe.h"

#include <QCoreApplication>
#include <QMetaObject>

void Ui_ScreenshotSettPanel::setupUi(QWidget* ScreenshotSettPanel)
{
    using namespace SettingsPanelFrame;
    if (ScreenshotSettPanel->objectName().isEmpty())
        ScreenshotSettPanel->setObjectName(QStringLiteral("ScreenshotSettPanel"));
    // Only a starting size; a layout around the panel may give it another.
    ScreenshotSettPanel->resize(495, 294);

    vboxLayout = new QVBoxLayout(ScreenshotSettPanel);
    // The icon is drawn at the label's size, so it is shown as it is, not scaled.
    label = iconLabel(ScreenshotSettPanel, QStringLiteral("label"), QStringLiteral(":/main_window/terminal.png"),
                      false);
    // Together with the maximum of 22 x 22 set by iconLabel, this fixes the label's size, so the
    // layout cannot squeeze the unscaled icon.
    label->setMinimumSize(22, 22);
    mainLabel = titleLabel(ScreenshotSettPanel, QStringLiteral("mainLabel"));
    titleRow = addTitleRow(vboxLayout, label, mainLabel);

    // The three outputs share the panel as parent and so exclude each other.
    saveViewToClipboardRadio = new QRadioButton(ScreenshotSettPanel);
    saveViewToClipboardRadio->setObjectName(QStringLiteral("saveViewToClipboardRadio"));
    // One button is on from the start. As a click on the checked button of an exclusive group does
    // not switch it off, the user cannot reach a state with no output chosen.
    saveViewToClipboardRadio->setChecked(true);
    vboxLayout->addWidget(saveViewToClipboardRadio);

    saveViewToFileRadio = new QRadioButton(ScreenshotSettPanel);
    saveViewToFileRadio->setObjectName(QStringLiteral("saveViewToFileRadio"));
    vboxLayout->addWidget(saveViewToFileRadio);

    sendViewViaEmailRadio = new QRadioButton(ScreenshotSettPanel);
    sendViewViaEmailRadio->setObjectName(QStringLiteral("sendViewViaEmailRadio"));
    vboxLayout->addWidget(sendViewViaEmailRadio);

    line = horizontalLine(ScreenshotSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    useScreenShootOnceCheckBox = new QCheckBox(ScreenshotSettPanel);
    useScreenShootOnceCheckBox->setObjectName(QStringLiteral("useScreenShootOnceCheckBox"));
    useScreenShootOnceCheckBox->setChecked(true);
    vboxLayout->addWidget(useScreenShootOnceCheckBox);

    // Created enabled, which fits the clipboard button being on: ScreenshotTab changes this only
    // when that button toggles.
    informInClipboardCheckBox = new QCheckBox(ScreenshotSettPanel);
    informInClipboardCheckBox->setObjectName(QStringLiteral("informInClipboardCheckBox"));
    vboxLayout->addWidget(informInClipboardCheckBox);

    // Takes the spare height, so the rows above stay together at the top.
    addBottomSpacer(vboxLayout);

    retranslateUi(ScreenshotSettPanel);
    // Matches the panel's slots to child widgets by object name, hence after the names are set.
    QMetaObject::connectSlotsByName(ScreenshotSettPanel);
}

// Sets texts only, so a repeated call leaves the chosen output and the check marks as they are.
// The texts are looked up in the form's own context, not in the one that ScreenshotTab uses.
void Ui_ScreenshotSettPanel::retranslateUi(QWidget* ScreenshotSettPanel)
{
    ScreenshotSettPanel->setWindowTitle(QCoreApplication::translate("ScreenshotSettPanel", "Form"));
    mainLabel->setText(QCoreApplication::translate("ScreenshotSettPanel", "  Snapshot tool settings:"));
    saveViewToClipboardRadio->setText(
        QCoreApplication::translate("ScreenshotSettPanel", "Copy captured view to clipboard"));
    saveViewToFileRadio->setText(QCoreApplication::translate("ScreenshotSettPanel", "Save captured view to file"));
    sendViewViaEmailRadio->setText(
        QCoreApplication::translate("ScreenshotSettPanel", "Send captured view via e-mail"));
    useScreenShootOnceCheckBox->setText(
        QCoreApplication::translate("ScreenshotSettPanel", "Use Snapshot tool once (switch to previous tool)"));
    informInClipboardCheckBox->setText(
        QCoreApplication::translate("ScreenshotSettPanel", "Inform about captured view in clipboard"));
}
