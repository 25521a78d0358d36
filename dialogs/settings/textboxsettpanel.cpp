/*
 * Builds the text box settings panel: a title row, a font family row, a font size row and, below a
 * line, the switch for using the tool once. setupUi creates the widgets, then retranslateUi fills
 * in the texts and finishes with fitWidths, so the label widths are set for the language in use.
 */
#include "settings/textboxsettpanel.h"

#include "settings/settingspanelframe.h"

#include "fittingsize.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMetaObject>

// The panel owns the widgets as their parent, and vboxLayout takes over each row when it is added.
// The pointers are overwritten without a check, so run this once per panel.
void Ui_TextBoxSettPanel::setupUi(QWidget* TextBoxSettPanel)
{
    using namespace SettingsPanelFrame;
    if (TextBoxSettPanel->objectName().isEmpty())
        TextBoxSettPanel->setObjectName(QStringLiteral("TextBoxSettPanel"));
    TextBoxSettPanel->resize(400, 300);

    vboxLayout = new QVBoxLayout(TextBoxSettPanel);
    label_3 = iconLabel(TextBoxSettPanel, QStringLiteral("label_3"), QStringLiteral(":/config_icons/textbox.png"));
    mainLabel = titleLabel(TextBoxSettPanel, QStringLiteral("mainLabel"));
    // This title was drawn in a family that only Windows has; the desktop's own family at
    // the same size and weight looks the same as every other panel's title here.
    QFont titleFont = QGuiApplication::font();
    // setFont below replaces the font that titleLabel gave the band, so the 9 points and the bold
    // weight have to be stated again.
    titleFont.setPointSize(9);
    titleFont.setBold(true);
    titleFont.setKerning(true);
    mainLabel->setFont(titleFont);
    titleRow = addTitleRow(vboxLayout, label_3, mainLabel);

    familyRow = new QHBoxLayout();
    fontFamilyLabel = new QLabel(TextBoxSettPanel);
    fontFamilyLabel->setObjectName(QStringLiteral("fontFamilyLabel"));
    fontFamilyLabel->setMaximumWidth(100);
    // Changes only the weight in a copy of the label's font. Once set explicitly, the normal
    // weight stays even if the panel gets a bold font.
    QFont labelFont = fontFamilyLabel->font();
    labelFont.setWeight(QFont::Normal);
    fontFamilyLabel->setFont(labelFont);
    familyRow->addWidget(fontFamilyLabel);
    fontFamilyComboBox = new QFontComboBox(TextBoxSettPanel);
    fontFamilyComboBox->setObjectName(QStringLiteral("fontFamilyComboBox"));
    fontFamilyComboBox->setFontFilters(QFontComboBox::AllFonts);
    familyRow->addWidget(fontFamilyComboBox);
    vboxLayout->addLayout(familyRow);

    sizeRow = new QHBoxLayout();
    fontSizeLabel = new QLabel(TextBoxSettPanel);
    fontSizeLabel->setObjectName(QStringLiteral("fontSizeLabel"));
    fontSizeLabel->setMaximumWidth(100);
    sizeRow->addWidget(fontSizeLabel);
    fontSizeComboBox = new QComboBox(TextBoxSettPanel);
    fontSizeComboBox->setObjectName(QStringLiteral("fontSizeComboBox"));
    // With editing off, a size can only be picked from the box's entries. The form adds none, so
    // whoever uses it must fill the box.
    fontSizeComboBox->setEditable(false);
    sizeRow->addWidget(fontSizeComboBox);
    vboxLayout->addLayout(sizeRow);

    line = horizontalLine(TextBoxSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    useTextBoxOnceCheckBox = new QCheckBox(TextBoxSettPanel);
    useTextBoxOnceCheckBox->setObjectName(QStringLiteral("useTextBoxOnceCheckBox"));
    vboxLayout->addWidget(useTextBoxOnceCheckBox);

    addBottomSpacer(vboxLayout);

    // Comes after the last widget is made, because it writes to the labels and the check box
    // through their pointers.
    retranslateUi(TextBoxSettPanel);
    QMetaObject::connectSlotsByName(TextBoxSettPanel);
}

void Ui_TextBoxSettPanel::retranslateUi(QWidget* TextBoxSettPanel)
{
    TextBoxSettPanel->setWindowTitle(QCoreApplication::translate("TextBoxSettPanel", "TextBox Settings"));
    mainLabel->setText(QCoreApplication::translate("TextBoxSettPanel", "  TextBox settings:"));
    fontFamilyLabel->setText(QCoreApplication::translate("TextBoxSettPanel", "Font family:"));
    fontSizeLabel->setText(QCoreApplication::translate("TextBoxSettPanel", "Font size:"));
    useTextBoxOnceCheckBox->setText(
        QCoreApplication::translate("TextBoxSettPanel", "Use TextBox tool once (switch to previous tool)"));
    // Runs after the texts are set, so the limits are worked out for the new ones; the 100 pixels
    // given in setupUi are only a starting value.
    fitWidths();
}

void Ui_TextBoxSettPanel::fitWidths()
{
    FittingSize::limitWidth(fontFamilyLabel, 100);
    FittingSize::limitWidth(fontSizeLabel, 100);
}
