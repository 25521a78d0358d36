/*
 * Carries six check boxes between the form and the "Printing/" keys and keeps the header's three
 * detail boxes enabled in step with the header box. The constructor builds the form and then
 * connects the header box, so a click and a load that changes the box both end in
 * updateCheckBoxes. Loading and saving have to name the same keys, or a choice would not come
 * back.
 */
#include "settings/printtab.h"

#include <QEvent>
#include <QSettings>

PrintTab::PrintTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // The signal comes only when the state changes. The form starts with the header checked and
    // the three boxes enabled, which already agree: loading true sends nothing and needs nothing,
    // while loading false runs the slot and disables them.
    connect(printHeaderCheckBox, &QCheckBox::stateChanged, this, &PrintTab::updateCheckBoxes);
}

void PrintTab::loadSettings(QSettings& settings)
{
    // Page printing reads all six with the default true.
    printHeaderCheckBox->setChecked(settings.value(QStringLiteral("Printing/PrintHeader"), true).toBool());
    // A disabled box still takes a check mark from code, so it does not matter that the header was
    // set first.
    printFileNameCheckBox->setChecked(settings.value(QStringLiteral("Printing/PrintFileName"), true).toBool());
    printDateCheckBox->setChecked(settings.value(QStringLiteral("Printing/PrintDate"), true).toBool());
    printPageNumbersCheckBox->setChecked(settings.value(QStringLiteral("Printing/PrintPageNumbers"), true).toBool());
    printAnnotationsCheckBox->setChecked(settings.value(QStringLiteral("Printing/PrintAnnotations"), true).toBool());
    printLineNumbersCheckBox->setChecked(settings.value(QStringLiteral("Printing/PrintLineNumbers"), true).toBool());
}

// With the header off and the file name on, PrintHeader is stored as false and PrintFileName as
// true; the file name choice is thus still there when the header is switched on again.
void PrintTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("Printing/PrintHeader"), printHeaderCheckBox->isChecked());
    settings.setValue(QStringLiteral("Printing/PrintFileName"), printFileNameCheckBox->isChecked());
    settings.setValue(QStringLiteral("Printing/PrintDate"), printDateCheckBox->isChecked());
    settings.setValue(QStringLiteral("Printing/PrintPageNumbers"), printPageNumbersCheckBox->isChecked());
    settings.setValue(QStringLiteral("Printing/PrintAnnotations"), printAnnotationsCheckBox->isChecked());
    settings.setValue(QStringLiteral("Printing/PrintLineNumbers"), printLineNumbersCheckBox->isChecked());
}

void PrintTab::updateCheckBoxes()
{
    // Greyed out boxes keep their check marks, and are stored as they are.
    const bool header = printHeaderCheckBox->isChecked();
    printFileNameCheckBox->setEnabled(header);
    printDateCheckBox->setEnabled(header);
    printPageNumbersCheckBox->setEnabled(header);
}

void PrintTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// tr() looks in the context "PrintTab", while the form's first texts come from "PrintSettPanel",
// so a text changed here has to be changed and translated there as well.
void PrintTab::retranslate()
{
    printMainLabel->setText(tr("  Printout settings:"));
    printHeaderCheckBox->setText(tr("Print header:"));
    printFileNameCheckBox->setText(tr("File name"));
    printDateCheckBox->setText(tr("Date and time"));
    printPageNumbersCheckBox->setText(tr("Page numbers"));
    printAnnotationsCheckBox->setText(tr("Print Annotations"));
    printLineNumbersCheckBox->setText(tr("Print line numbers"));
}
