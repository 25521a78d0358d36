/*
 * Carries the pen's settings between the form's widgets and the "PenTool/" keys. The constructor
 * builds the form first, because the other methods work on its widgets; edits stay in the widgets
 * until saveSettings is called. A language change passes through changeEvent to retranslate, which
 * renews texts and leaves the values alone.
 */
#include "settings/pentab.h"

#include <QEvent>
#include <QSettings>

PenTab::PenTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
}

void PenTab::loadSettings(QSettings& settings)
{
    // The spin boxes keep a value outside their range at its nearest end: the reader's
    // default width 0 shows as 1.
    penWidthSpinBox->setValue(settings.value(QStringLiteral("PenTool/LineWidth"), 0).toInt());
    // The default stands in only for a missing key; a stored text that is not a number reads as 0.
    penTransparencySpinBox->setValue(settings.value(QStringLiteral("PenTool/Transparency"), 60).toInt());
    penAntCheckBox->setChecked(settings.value(QStringLiteral("PenTool/Antialiasing"), true).toBool());
    penSmoothCheckBox->setChecked(settings.value(QStringLiteral("PenTool/Smoothing"), false).toBool());
    showSelectionCheckBox->setChecked(settings.value(QStringLiteral("PenTool/DrawSelection"), false).toBool());
}

void PenTab::saveSettings(QSettings& settings)
{
    // Stores the value as shown: with no stored width, a load followed by a save writes 1, not 0.
    settings.setValue(QStringLiteral("PenTool/LineWidth"), penWidthSpinBox->value());
    settings.setValue(QStringLiteral("PenTool/Transparency"), penTransparencySpinBox->value());
    settings.setValue(QStringLiteral("PenTool/Antialiasing"), penAntCheckBox->isChecked());
    settings.setValue(QStringLiteral("PenTool/Smoothing"), penSmoothCheckBox->isChecked());
    settings.setValue(QStringLiteral("PenTool/DrawSelection"), showSelectionCheckBox->isChecked());
}

void PenTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class gets the event too, whatever its type.
    QWidget::changeEvent(event);
}

void PenTab::retranslate()
{
    mainLabel->setText(tr("  Pen settings:"));
    widthLabel->setText(tr("Line width:"));
    transparencyLabel->setText(tr("Transparency [%]:"));
    penAntCheckBox->setText(tr("Switch on antialiasing"));
    penSmoothCheckBox->setText(tr("Switch on line smoothing (reduces size of output file)"));
    showSelectionCheckBox->setText(tr("Show selection"));
}
