#include "settings/shapetab.h"

#include "settings/penstyleentries.h"

#include <QEvent>
#include <QSettings>

ShapeTab::ShapeTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // Drawn once; a language change neither redraws nor renames the entries.
    for (int i = 0; i < PenStyleEntries::Count; ++i) {
        const PenStyleEntries::Entry& entry = PenStyleEntries::entry(i);
        shapeLineStyleComboBox->addItem(PenStyleEntries::preview(entry.style), tr(entry.name));
    }
}

void ShapeTab::loadSettings(QSettings& settings)
{
    shapeLineWidthSpinBox->setValue(settings.value(QStringLiteral("ShapeTool/LineWidth"), 1).toInt());
    const int style = PenStyleEntries::indexOfName(
        settings.value(QStringLiteral("ShapeTool/LineStyle"), QStringLiteral("Solid")).toString());
    if (style >= 0)
        shapeLineStyleComboBox->setCurrentIndex(style);
    shapeTransparencySpinBox->setValue(settings.value(QStringLiteral("ShapeTool/Transparency"), 60).toInt());
    shapeAntialiasingCheckBox->setChecked(settings.value(QStringLiteral("ShapeTool/Antialiasing"), true).toBool());
}

void ShapeTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("ShapeTool/LineWidth"), shapeLineWidthSpinBox->value());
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
