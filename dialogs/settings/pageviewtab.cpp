#include "settings/pageviewtab.h"

#include "core/fontsizes.h"
#include "pages/page.h"
#include "qtcolorpicker.h"
#include "tavrin.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The standard sizes; the default size of new pages is selected until a load selects another,
// so a stored size that is not listed shows (and is stored on OK) as that default.
void fillSizes(QComboBox* box)
{
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        box->addItem(QString::number(size));
    // The first item added has become the current one, so without this step the box would start at
    // the first listed size.
    const int index = box->findText(QStringLiteral("10"), Qt::MatchExactly);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Selects the entry that shows the number; a number that is not listed leaves the selection.
void selectSize(QComboBox* box, int size)
{
    // The whole text has to match, so 1 does not select "10". A font sized in pixels reports the
    // point size -1, which is not listed either, and the selection stays.
    const int index = box->findText(QString::number(size), Qt::MatchExactly);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// A stored colour name as the main window reads it: a name QColor does not know gives the default.
QColor storedColor(const QVariant& value, const QColor& fallback)
{
    const QString name = value.toString();
    // saveSettings writes the form that QColor::name() gives, so black is stored as "#000000";
    // both that and a plain name such as "black" pass this check.
    return QColor::isValidColor(name) ? QColor(name) : fallback;
}

// Gives the first top-level widget that is a Tavrin, or null if there is none, so callers have to
// test the result.
Tavrin* mainWindow()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* tavrin = qobject_cast<Tavrin*>(window))
            return tavrin;
    }
    return nullptr;
}

} // namespace

PageViewTab::PageViewTab(QWidget* parent)
    : QWidget(parent)
{
    // Has to come first, because the layouts below arrange the widgets it creates.
    setupUi(this);

    auto* currentFontGrid = new QGridLayout();
    currentFontGrid->addWidget(currFontFamilyLabel, 0, 0);
    currentFontGrid->addWidget(currFontFamilyComboBox, 0, 1);
    currentFontGrid->addWidget(currFontSizeLabel, 1, 0);
    currentFontGrid->addWidget(currFontSizeComboBox, 1, 1);
    fillSizes(currFontSizeComboBox);

    auto* defaultFontGrid = new QGridLayout();
    defaultFontGrid->addWidget(fontFamilyLabel, 0, 0);
    defaultFontGrid->addWidget(fontFamilyComboBox, 0, 1);
    defaultFontGrid->addWidget(fontSizeLabel, 1, 0);
    defaultFontGrid->addWidget(fontSizeComboBox, 1, 1);
    fillSizes(fontSizeComboBox);

    // The pickers are no part of the form. As children of this panel they are deleted with it.
    m_textColorPicker = new QtColorPicker(this, -1, true);
    m_textColorPicker->setStandardColors();
    m_textColorPicker->setToolTip(tr("Font Color"));
    m_bgColorPicker = new QtColorPicker(this, -1, true);
    m_bgColorPicker->setStandardColors();
    m_bgColorPicker->setToolTip(tr("Background Color"));

    auto* colorGrid = new QGridLayout();
    colorGrid->addWidget(textColorLabel, 0, 0);
    // The alignment keeps the picker at its preferred width instead of stretching it across the
    // column.
    colorGrid->addWidget(m_textColorPicker, 0, 1, Qt::AlignLeft);
    colorGrid->addWidget(bgColorLabel, 1, 0);
    colorGrid->addWidget(m_bgColorPicker, 1, 1, Qt::AlignLeft);

    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(imageLabel);
    titleRow->addWidget(pageViewLabel);

    // Becomes the panel's own layout, which the form left open. The layouts built above have no
    // owner until addLayout hands them over, and the order of these calls is the order on screen.
    auto* panelBox = new QVBoxLayout(this);
    panelBox->addLayout(titleRow);
    panelBox->addLayout(defaultFontGrid);
    panelBox->addWidget(hLine1);
    panelBox->addLayout(colorGrid);
    panelBox->addWidget(hLine2);
    panelBox->addWidget(showLinesNumCheckBox);
    panelBox->addWidget(currPageViewLabel);
    panelBox->addLayout(currentFontGrid);
    // Takes up spare height below the last row, so the rows stay together at the top.
    panelBox->addItem(new QSpacerItem(20, 100, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void PageViewTab::loadSettings(QSettings& settings)
{
    const QVariant family = settings.value(QStringLiteral("PageView/DefaultFontFamily"), QStringLiteral("Courier"));
    m_defaultFamily.load(fontFamilyComboBox, family.toString());
    // The size as new pages take it, so a size beyond the list shows as the end it is taken at.
    selectSize(fontSizeComboBox,
               FontSizes::storedPointSize(settings.value(QStringLiteral("PageView/DefaultFontSize"), 10), 10));
    m_textColorPicker->setCurrentColor(
        storedColor(settings.value(QStringLiteral("PageView/DefaultTextColor"), QStringLiteral("black")), Qt::black));
    m_bgColorPicker->setCurrentColor(
        storedColor(settings.value(QStringLiteral("PageView/DefaultBgColor"), QStringLiteral("white")), Qt::white));
    showLinesNumCheckBox->setChecked(settings.value(QStringLiteral("PageView/ShowLineNumbers"), true).toBool());

    // The lower boxes show the font of the current text page; without one they have nothing
    // to act on.
    Page* page = currentTextPage();
    currFontFamilyComboBox->setEnabled(page != nullptr);
    currFontSizeComboBox->setEnabled(page != nullptr);
    if (page) {
        const QFont font = page->documentFont();
        currFontFamilyComboBox->setCurrentFont(font);
        selectSize(currFontSizeComboBox, font.pointSize());
    }
    m_shownPageFamily = currFontFamilyComboBox->currentFont().family();
    m_shownPageSize = currFontSizeComboBox->currentText();
}

void PageViewTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("PageView/DefaultFontFamily"), m_defaultFamily.value(fontFamilyComboBox));
    settings.setValue(QStringLiteral("PageView/DefaultFontSize"), fontSizeComboBox->currentText().toInt());
    settings.setValue(QStringLiteral("PageView/DefaultTextColor"), m_textColorPicker->currentColor().name());
    settings.setValue(QStringLiteral("PageView/DefaultBgColor"), m_bgColorPicker->currentColor().name());
    settings.setValue(QStringLiteral("PageView/ShowLineNumbers"), showLinesNumCheckBox->isChecked());

    // Only a font the user changed in the lower boxes reaches the current page.
    const QString family = currFontFamilyComboBox->currentFont().family();
    const QString size = currFontSizeComboBox->currentText();
    if (family == m_shownPageFamily && size == m_shownPageSize)
        return;
    if (currentTextPage()) {
        if (Tavrin* window = mainWindow())
            window->updateDocFont(family, size.toInt());
    }
    m_shownPageFamily = family;
    m_shownPageSize = size;
}

Page* PageViewTab::currentTextPage()
{
    Tavrin* window = mainWindow();
    Page* page = window ? window->currentPage() : nullptr;
    // The page is tested before its type is asked for, so a missing window or page ends as null
    // here.
    return page && page->documentType() == TextDocument ? page : nullptr;
}

void PageViewTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PageViewTab::retranslate()
{
    pageViewLabel->setText(tr("  Default page settings:"));
    fontFamilyLabel->setText(tr("Font family:"));
    fontSizeLabel->setText(tr("Font size:"));
    textColorLabel->setText(tr("Text color:"));
    bgColorLabel->setText(tr("Background color:"));
    showLinesNumCheckBox->setText(tr("Show line numbers"));
    currPageViewLabel->setText(tr("  Current page font settings:"));
    currFontFamilyLabel->setText(tr("Font family:"));
    currFontSizeLabel->setText(tr("Font size:"));
    fitWidths();
}
