/*
 * Moves the shape tools' options between the settings store and the widgets of the form. The
 * constructor builds the form first and then fills the line style box, because loadSettings can
 * only select an entry that is already there. loadSettings and saveSettings use the same four
 * keys, so a new option needs a line in both.
 */
#include "settings/shapetab.h"

#include "settings/penstyleentries.h"

#include <QEvent>
#include <QSettings>

ShapeTab::ShapeTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    PenStyleEntries::fill(shapeLineStyleComboBox, staticMetaObject.className());
}

void ShapeTab::loadSettings(QSettings& settings)
{
    // The second argument counts only while the key is absent: a fresh store shows width 1,
    // "Solid", 60 % and antialiasing on.
    shapeLineWidthSpinBox->setValue(settings.value(QStringLiteral("ShapeTool/LineWidth"), 1).toInt());
    PenStyleEntries::select(shapeLineStyleComboBox,
                            settings.value(QStringLiteral("ShapeTool/LineStyle"), QStringLiteral("Solid")).toString());
    shapeTransparencySpinBox->setValue(settings.value(QStringLiteral("ShapeTool/Transparency"), 60).toInt());
    shapeAntialiasingCheckBox->setChecked(settings.value(QStringLiteral("ShapeTool/Antialiasing"), true).toBool());
}

void ShapeTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("ShapeTool/LineWidth"), shapeLineWidthSpinBox->value());
    // The style travels as a name, the same form loadSettings hands to select, not as a position
    // in the box.
    settings.setValue(QStringLiteral("ShapeTool/LineStyle"), PenStyleEntries::currentName(shapeLineStyleComboBox));
    settings.setValue(QStringLiteral("ShapeTool/Transparency"), shapeTransparencySpinBox->value());
    settings.setValue(QStringLiteral("ShapeTool/Antialiasing"), shapeAntialiasingCheckBox->isChecked());
}

void ShapeTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ShapeTab::retranslate()
{
    mainLabel->setText(tr("  Rectangle and Ellipse settings:"));
    lineThickLabel->setText(tr("Line thickness:"));
    lineStyleLabel->setText(tr("Line style:"));
    lineTransparentLabel->setText(tr("Transparency [%]:"));
    shapeAntialiasingCheckBox->setText(tr("Switch on antialiasing"));
}
