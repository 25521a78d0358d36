#include "settings/textboxtab.h"

#include "annotations/annotationsupport.h"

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
    for (int size : QFontDatabase::standardSizes())
        fontSizeComboBox->addItem(QString::number(size));
}

void TextBoxTab::loadSettings(QSettings& settings)
{
    // The combo matches a family the system lacks to the one that stands in for it.
    m_storedFamily = settings.value(QLatin1String(FamilyKey), QLatin1String(DefaultFamily)).toString();
    fontFamilyComboBox->setCurrentFont(QFont(m_storedFamily));
    m_shownFamily = fontFamilyComboBox->currentFont().family();

    // A size that is not in the list selects the nearest listed one (the smaller of two).
    const int size = settings.value(QLatin1String(SizeKey), 10).toInt();
    QList<int> sizes;
    for (int i = 0; i < fontSizeComboBox->count(); ++i)
        sizes.append(fontSizeComboBox->itemText(i).toInt());
    const int index = AnnotationSupport::nearestSizeIndex(sizes, size);
    if (index >= 0)
        fontSizeComboBox->setCurrentIndex(index);

    useTextBoxOnceCheckBox->setChecked(settings.value(QStringLiteral("TextBoxTool/UseOnce"), false).toBool());
}

void TextBoxTab::saveSettings(QSettings& settings)
{
    // The combo shows a stand-in for a family the system lacks; while it still shows what it
    // made of the loaded family, that family is kept, so an unchanged panel stores the same
    // name the text box tool asked for ("Courier"), not the stand-in's.
    const QString shown = fontFamilyComboBox->currentFont().family();
    const bool unchanged = shown == m_shownFamily;
    settings.setValue(QLatin1String(FamilyKey), unchanged ? m_storedFamily : shown);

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
    fitWidths();
}
