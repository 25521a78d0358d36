#include "settings/screenshottab.h"

#include <QEvent>
#include <QSettings>

ScreenshotTab::ScreenshotTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    connect(saveViewToClipboardRadio, &QRadioButton::toggled, this, &ScreenshotTab::updateInformInClip);
}

void ScreenshotTab::loadSettings(QSettings& settings)
{
    // The tool takes the first output that is on, in this order; so does the panel. With none
    // on the buttons stay as they are.
    if (settings.value(QStringLiteral("ScreenshotTool/SaveViewToClipboard"), true).toBool())
        saveViewToClipboardRadio->setChecked(true);
    else if (settings.value(QStringLiteral("ScreenshotTool/SaveViewToFile"), false).toBool())
        saveViewToFileRadio->setChecked(true);
    else if (settings.value(QStringLiteral("ScreenshotTool/SendViewViaEmail"), false).toBool())
        sendViewViaEmailRadio->setChecked(true);
    useScreenShootOnceCheckBox->setChecked(settings.value(QStringLiteral("ScreenshotTool/UseOnce"), true).toBool());
    // The notice's own key: the notice reads it as text with the default "true".
    informInClipboardCheckBox->setChecked(
        settings.value(QStringLiteral("ScreenshotTool/InfoViewInClipboard"), QStringLiteral("true")).toBool());
}

void ScreenshotTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("ScreenshotTool/SaveViewToClipboard"), saveViewToClipboardRadio->isChecked());
    settings.setValue(QStringLiteral("ScreenshotTool/SaveViewToFile"), saveViewToFileRadio->isChecked());
    settings.setValue(QStringLiteral("ScreenshotTool/SendViewViaEmail"), sendViewViaEmailRadio->isChecked());
    settings.setValue(QStringLiteral("ScreenshotTool/UseOnce"), useScreenShootOnceCheckBox->isChecked());
    // Stored also while the box is disabled: it keeps its check mark for the clipboard.
    settings.setValue(QStringLiteral("ScreenshotTool/InfoViewInClipboard"), informInClipboardCheckBox->isChecked());
}

void ScreenshotTab::updateInformInClip(bool clipboardChosen)
{
    informInClipboardCheckBox->setEnabled(clipboardChosen);
}

void ScreenshotTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ScreenshotTab::retranslate()
{
    mainLabel->setText(tr("  Snapshot tool settings:"));
    saveViewToClipboardRadio->setText(tr("Copy captured view to clipboard"));
    saveViewToFileRadio->setText(tr("Save captured view to file"));
    sendViewViaEmailRadio->setText(tr("Send captured view via e-mail"));
    useScreenShootOnceCheckBox->setText(tr("Use Snapshot tool once (switch to previous tool)"));
    informInClipboardCheckBox->setText(tr("Inform about captured view in clipboard"));
}
