/*
 * Carries the line and bracket tool options between the settings store and the form's widgets. The
 * constructor builds the form and then fills the style list, so that a later loadSettings has
 * entries to select from. saveSettings writes the widgets' state back under the same four keys
 * that loading reads. A language change renews the label and check box texts but leaves the chosen
 * values alone.
 */
#include "settings/lineandbrackettab.h"

#include "settings/penstyleentries.h"

#include <QEvent>
#include <QSettings>

LineAndBracketTab::LineAndBracketTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // Has to follow setupUi, which creates the combo box. The class name serves as the translation
    // context, the same one tr() uses in this class.
    PenStyleEntries::fill(lineStyleComboBox, staticMetaObject.className());
}

void LineAndBracketTab::loadSettings(QSettings& settings)
{
    // The tools' default width 0 shows as 1, where the range starts.
    lineWidthSpinBox->setValue(settings.value(QStringLiteral("LineTool/LineWidth"), 0).toInt());
    // A name that is none of the five (another letter case included) leaves the list as it is.
    PenStyleEntries::select(lineStyleComboBox,
                            settings.value(QStringLiteral("LineTool/LineStyle"), QStringLiteral("Solid")).toString());
    lineAntialiasingCheckBox->setChecked(settings.value(QStringLiteral("LineTool/Antialiasing"), true).toBool());
    showSelectionCheckBox->setChecked(settings.value(QStringLiteral("LineTool/ShowSelection"), false).toBool());
}

void LineAndBracketTab::saveSettings(QSettings& settings)
{
    // A stored width of 0 that was loaded and left untouched is written back as 1, because the
    // spin box cannot hold 0.
    settings.setValue(QStringLiteral("LineTool/LineWidth"), lineWidthSpinBox->value());
    settings.setValue(QStringLiteral("LineTool/LineStyle"), PenStyleEntries::currentName(lineStyleComboBox));
    settings.setValue(QStringLiteral("LineTool/Antialiasing"), lineAntialiasingCheckBox->isChecked());
    settings.setValue(QStringLiteral("LineTool/ShowSelection"), showSelectionCheckBox->isChecked());
}

void LineAndBracketTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LineAndBracketTab::retranslate()
{
    mainLabel->setText(tr("  Line / bracket settings:"));
    lineThickLabel->setText(tr("Line width:"));
    lineStyleLabel->setText(tr("Line style:"));
    lineAntialiasingCheckBox->setText(tr("Switch on antialiasing"));
    showSelectionCheckBox->setText(tr("Show selection"));
    // Comes after the new style text is set, since the label's width limit depends on that text.
    fitWidths();
}
