/*
 * Moves five marker options between QSettings and the widgets of the inherited form. The
 * constructor builds the form, loadSettings fills it and saveSettings writes it back under the
 * same keys, so a key renamed in one has to be renamed in the other. A language change goes
 * through changeEvent to retranslate, which replaces texts and leaves the values alone.
 */
#include "settings/markertab.h"

#include <QEvent>
#include <QSettings>

MarkerTab::MarkerTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
}

void MarkerTab::loadSettings(QSettings& settings)
{
    // The default 14 applies only when the key is absent; stored text that is no number becomes 0
    // through toInt. The spin box then pulls the value into its own range.
    markerWidthSpinBox->setValue(settings.value(QStringLiteral("MarkerTool/LineWidth"), 14).toInt());
    markerTransparencySpinBox->setValue(settings.value(QStringLiteral("MarkerTool/Transparency"), 60).toInt());
    markerAntCheckBox->setChecked(settings.value(QStringLiteral("MarkerTool/Antialiasing"), true).toBool());
    markerSmoothCheckBox->setChecked(settings.value(QStringLiteral("MarkerTool/Smoothing"), false).toBool());
    showSelectionCheckBox->setChecked(settings.value(QStringLiteral("MarkerTool/ShowSelection"), false).toBool());
}

void MarkerTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("MarkerTool/LineWidth"), markerWidthSpinBox->value());
    settings.setValue(QStringLiteral("MarkerTool/Transparency"), markerTransparencySpinBox->value());
    settings.setValue(QStringLiteral("MarkerTool/Antialiasing"), markerAntCheckBox->isChecked());
    settings.setValue(QStringLiteral("MarkerTool/Smoothing"), markerSmoothCheckBox->isChecked());
    settings.setValue(QStringLiteral("MarkerTool/ShowSelection"), showSelectionCheckBox->isChecked());
}

void MarkerTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MarkerTab::retranslate()
{
    mainLabel->setText(tr("  Marker settings:"));
    widthLabel->setText(tr("Line width:"));
    transparencyLabel->setText(tr("Transparency [%]:"));
    markerAntCheckBox->setText(tr("Switch on antialiasing"));
    markerSmoothCheckBox->setText(tr("Switch on line smoothing (reduces size of output file)"));
    showSelectionCheckBox->setText(tr("Show selection"));
}
