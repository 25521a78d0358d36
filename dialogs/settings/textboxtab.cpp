/*
 * Fills the text box tool's settings form from QSettings and writes the choices back under the
 * same keys. The constructor builds the form and then the list of font sizes, which loadSettings
 * later searches; between loading and saving the widgets hold the state. A language change runs
 * retranslate, which sets the texts in this class's context and refits the labels.
 */
#include "settings/textboxtab.h"

#include "annotations/annotationsupport.h"
#include "core/fontsizes.h"

#include <QEvent>
#include <QFontDatabase>
#include <QSettings>

namespace {
const char* const FamilyKey = "TextBoxTool/DefaultFontFamily";
const char* const SizeKey = "TextBoxTool/DefaultFontSize";
const char* const DefaultFamily = "Courier";
} // namespace

TextBoxTab::TextBoxTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // The combo box exists only after setupUi, so the sizes go in here.
    for (int size : QFontDatabase::standardSizes())
        fontSizeComboBox->addItem(QString::number(size));
}

void TextBoxTab::loadSettings(QSettings& settings)
{
    const QVariant family = settings.value(QLatin1String(FamilyKey), QLatin1String(DefaultFamily));
    m_family.load(fontFamilyComboBox, family.toString());

    // The size as the text box tool takes it; one that is not in the list selects the nearest
    // listed one (the smaller of two).
    const int size = FontSizes::storedPointSize(settings.value(QLatin1String(SizeKey), 10), 10);
    QList<int> sizes;
    for (int i = 0; i < fontSizeComboBox->count(); ++i)
        sizes.append(fontSizeComboBox->itemText(i).toInt());
    // With 12 and 14 listed, a stored 13 selects 12, and saveSettings would then write 12. A
    // negative index keeps the current selection.
    const int index = AnnotationSupport::nearestSizeIndex(sizes, size);
    if (index >= 0)
        fontSizeComboBox->setCurrentIndex(index);

    useTextBoxOnceCheckBox->setChecked(settings.value(QStringLiteral("TextBoxTool/UseOnce"), false).toBool());
}

void TextBoxTab::saveSettings(QSettings& settings)
{
    settings.setValue(QLatin1String(FamilyKey), m_family.value(fontFamilyComboBox));

    settings.setValue(QLatin1String(SizeKey), fontSizeComboBox->currentText().toInt());
    settings.setValue(QStringLiteral("TextBoxTool/UseOnce"), useTextBoxOnceCheckBox->isChecked());
}

void TextBoxTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TextBoxTab::retranslate()
{
    mainLabel->setText(tr("  TextBox settings:"));
    fontFamilyLabel->setText(tr("Default font family:"));
    fontSizeLabel->setText(tr("Default font size:"));
    useTextBoxOnceCheckBox->setText(tr("Use TextBox tool once (switch to previous tool)"));
    // Comes last because the label widths depend on the texts just set.
    fitWidths();
}
