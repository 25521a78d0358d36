#include "settings/othertab.h"

#include <QEvent>
#include <QSettings>

namespace {
// The stored names of the tab combo's items 0 to 3, whatever language their texts are in.
// The main window places the tabs by exactly these names.
const char* const TabPositions[] = { QT_TRANSLATE_NOOP("OtherTab", "Right"), QT_TRANSLATE_NOOP("OtherTab", "Top"),
                                     QT_TRANSLATE_NOOP("OtherTab", "Bottom"), QT_TRANSLATE_NOOP("OtherTab", "Left") };
constexpr int TabPositionCount = 4;
} // namespace

OtherTab::OtherTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
}

void OtherTab::loadSettings(QSettings& settings)
{
    if (settings.value(QStringLiteral("Other/ExportToPdfFile"), true).toBool())
        pdfRadioButton->setChecked(true);
    else
        psRadioButton->setChecked(true);
    recentFilesSpinBox->setValue(settings.value(QStringLiteral("Other/MaxRecentFiles"), 5).toInt());

    // Exact names only; "right" or a damaged value leaves the selection as it is.
    const QString tabs = settings.value(QStringLiteral("Other/TabsPosition"), QStringLiteral("Right")).toString();
    for (int i = 0; i < TabPositionCount; ++i) {
        if (tabs == QLatin1String(TabPositions[i]))
            tabsComboBox->setCurrentIndex(i);
    }

    fullscreenAtStartCheckBox->setChecked(settings.value(QStringLiteral("Other/FullscreenAtStart"), false).toBool());
    keepSynchroCheckBox->setChecked(settings.value(QStringLiteral("Other/SynchAnnotations"), true).toBool());
    // The question's own key, which the question reads as text with the default "true".
    warnAllRemoveCheckBox->setChecked(
        settings.value(QStringLiteral("General/WarnRemoveAllAnnotations"), QStringLiteral("true")).toBool());
}

void OtherTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("Other/ExportToPdfFile"), pdfRadioButton->isChecked());
    settings.setValue(QStringLiteral("Other/MaxRecentFiles"), recentFilesSpinBox->value());
    const int tabs = tabsComboBox->currentIndex();
    settings.setValue(QStringLiteral("Other/TabsPosition"),
                      QLatin1String(TabPositions[tabs >= 0 && tabs < TabPositionCount ? tabs : 0]));
    settings.setValue(QStringLiteral("Other/FullscreenAtStart"), fullscreenAtStartCheckBox->isChecked());
    settings.setValue(QStringLiteral("Other/SynchAnnotations"), keepSynchroCheckBox->isChecked());
    settings.setValue(QStringLiteral("General/WarnRemoveAllAnnotations"), warnAllRemoveCheckBox->isChecked());
}

void OtherTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void OtherTab::retranslate()
{
    exportLabel->setText(tr("  Export to:"));
    recentFilesLabel->setText(tr("Number of recent files to remember:"));
    tabsLabel->setText(tr("Tabs position:"));
    // Filled again, so the first item shows until the next load.
    tabsComboBox->clear();
    for (const char* position : TabPositions)
        tabsComboBox->addItem(tr(position));
    fullscreenAtStartCheckBox->setText(tr("Switch to fullscreen mode at startup"));
    keepSynchroCheckBox->setText(tr("Keep annotations in synchro with text"));
    warnAllRemoveCheckBox->setText(tr("Warn before all Annotations removal"));
}
