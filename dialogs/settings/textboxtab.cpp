#include "settings/textboxtab.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSettings>

#include <cstdlib>

namespace {
const char* const FamilyKey = "TextBoxTool/DefaultFontFamily";
const char* const SizeKey = "TextBoxTool/DefaultFontSize";
const char* const DefaultFamily = "Courier";

// The family the desktop actually uses for a requested one ("Courier" is drawn with a
// metric-compatible font of another name here).
QString resolvedFamily(const QString& family)
{
    return QFontInfo(QFont(family)).family();
}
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
    const QString family = settings.value(QLatin1String(FamilyKey), QLatin1String(DefaultFamily)).toString();
    fontFamilyComboBox->setCurrentFont(QFont(family));

    // A size that is not in the list selects the nearest listed one (the smaller of two).
    const int size = settings.value(QLatin1String(SizeKey), 10).toInt();
    int index = fontSizeComboBox->findText(QString::number(size));
    if (index < 0) {
        for (int i = 0; i < fontSizeComboBox->count(); ++i) {
            const int distance = std::abs(fontSizeComboBox->itemText(i).toInt() - size);
            if (index < 0 || distance < std::abs(fontSizeComboBox->itemText(index).toInt() - size))
                index = i;
        }
    }
    if (index >= 0)
        fontSizeComboBox->setCurrentIndex(index);

    useTextBoxOnceCheckBox->setChecked(settings.value(QStringLiteral("TextBoxTool/UseOnce"), false).toBool());
}

void TextBoxTab::saveSettings(QSettings& settings)
{
    // The combo shows a stand-in for a family the system lacks; while it still shows the
    // stand-in of the stored family, that family is kept, so an unchanged panel stores the
    // same name the text box tool asked for ("Courier"), not the stand-in's.
    const QString shown = fontFamilyComboBox->currentFont().family();
    const QString stored = settings.value(QLatin1String(FamilyKey), QLatin1String(DefaultFamily)).toString();
    const bool unchanged = shown == stored || shown == resolvedFamily(stored);
    settings.setValue(QLatin1String(FamilyKey), unchanged ? stored : shown);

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
}
