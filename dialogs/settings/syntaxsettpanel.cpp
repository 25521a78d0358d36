/*
 * Builds the widgets of the syntax highlighting panel, stacks them from top to bottom and sets
 * their translated texts. setupUi ends by calling retranslateUi, which in turn calls fitWidths,
 * because the widths depend on the texts. No setting or definition is read here: SyntaxTab
 * inherits the form, connects the buttons, fills the extension box and runs fitWidths again after
 * a language change.
 */
#include "settings/syntaxsettpanel.h"

#include "settings/settingspanelframe.h"

#include "fittingsize.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QVBoxLayout>

// Each widget is created as a child of the panel, which deletes it in the end; the row layouts
// start without an owner and get one when they are added to panelBox. Run it once per panel, since
// a second run would overwrite the pointers while the first widgets still exist.
void Ui_SyntaxSettPanel::setupUi(QWidget* SyntaxSettPanel)
{
    // A name the caller has already given the panel is kept.
    if (SyntaxSettPanel->objectName().isEmpty())
        SyntaxSettPanel->setObjectName(QStringLiteral("SyntaxSettPanel"));
    SyntaxSettPanel->resize(400, 350);
    SyntaxSettPanel->setMaximumWidth(400);

    auto* panelBox = new QVBoxLayout(SyntaxSettPanel);
    panelBox->setObjectName(QStringLiteral("vboxLayout"));

    label_3 = SettingsPanelFrame::iconLabel(SyntaxSettPanel, QStringLiteral("label_3"),
                                            QStringLiteral(":/main_window/highsyntax.png"));
    // The helper caps the icon at 22 x 22, so this minimum pins it to exactly that size and the
    // layout cannot squeeze it.
    label_3->setMinimumSize(22, 22);
    mainLabel = SettingsPanelFrame::titleLabel(SyntaxSettPanel, QStringLiteral("mainLabel"));
    mainLabel->setMinimumSize(22, 22);
    SettingsPanelFrame::addTitleRow(panelBox, label_3, mainLabel);

    auto* extensionRow = new QHBoxLayout();
    extensionRow->setObjectName(QStringLiteral("hboxLayout"));
    fileExtensionLabel = new QLabel(SyntaxSettPanel);
    fileExtensionLabel->setObjectName(QStringLiteral("fileExtensionLabel"));
    extensionRow->addWidget(fileExtensionLabel);
    // Stays empty here. SyntaxTab adds one entry per definition and uses the entry's index to find
    // the definition.
    extensionComboBox = new QComboBox(SyntaxSettPanel);
    extensionComboBox->setObjectName(QStringLiteral("extensionComboBox"));
    extensionRow->addWidget(extensionComboBox);
    newButton = new QPushButton(SyntaxSettPanel);
    newButton->setObjectName(QStringLiteral("newButton"));
    newButton->setMaximumWidth(75);
    extensionRow->addWidget(newButton);
    panelBox->addLayout(extensionRow);

    auto* elementsTitleRow = new QHBoxLayout();
    elementsTitleRow->setObjectName(QStringLiteral("hboxLayout1"));
    highElementsLabel = new QLabel(SyntaxSettPanel);
    highElementsLabel->setObjectName(QStringLiteral("highElementsLabel"));
    elementsTitleRow->addWidget(highElementsLabel);
    // The spacer takes the spare width of the row, which keeps the heading at its left edge.
    elementsTitleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    panelBox->addLayout(elementsTitleRow);

    auto* elementsRow = new QHBoxLayout();
    elementsRow->setObjectName(QStringLiteral("hboxLayout2"));
    elementsListWidget = new QListWidget(SyntaxSettPanel);
    elementsListWidget->setObjectName(QStringLiteral("elementsListWidget"));
    elementsListWidget->setMaximumHeight(100);
    // An item constructed with the list as its parent appends itself and belongs to the list. The
    // four rows must exist before retranslateUi, which fetches items 0 to 3 without a null check.
    for (int row = 0; row < 4; ++row)
        new QListWidgetItem(elementsListWidget);
    elementsRow->addWidget(elementsListWidget);

    auto* buttonColumn = new QVBoxLayout();
    buttonColumn->setObjectName(QStringLiteral("vboxLayout1"));
    editButton = new QPushButton(SyntaxSettPanel);
    editButton->setObjectName(QStringLiteral("editButton"));
    buttonColumn->addWidget(editButton);
    // A tool button keeps its own width by default; expanding horizontally, the three below fill
    // the button column and line up under the Edit button.
    const QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fontToolButton = new QToolButton(SyntaxSettPanel);
    fontToolButton->setObjectName(QStringLiteral("fontToolButton"));
    fontToolButton->setSizePolicy(expanding);
    buttonColumn->addWidget(fontToolButton);
    colorToolButton = new QToolButton(SyntaxSettPanel);
    colorToolButton->setObjectName(QStringLiteral("colorToolButton"));
    colorToolButton->setSizePolicy(expanding);
    buttonColumn->addWidget(colorToolButton);
    bgColorToolButton = new QToolButton(SyntaxSettPanel);
    bgColorToolButton->setObjectName(QStringLiteral("bgColorToolButton"));
    bgColorToolButton->setSizePolicy(expanding);
    buttonColumn->addWidget(bgColorToolButton);
    elementsRow->addLayout(buttonColumn);
    panelBox->addLayout(elementsRow);

    line = SettingsPanelFrame::horizontalLine(SyntaxSettPanel, QStringLiteral("line"));
    panelBox->addWidget(line);

    defaultHighlightCheckBox = new QCheckBox(SyntaxSettPanel);
    defaultHighlightCheckBox->setObjectName(QStringLiteral("defaultHighlightCheckBox"));
    panelBox->addWidget(defaultHighlightCheckBox);

    SettingsPanelFrame::addBottomSpacer(panelBox);

    // Has to follow the creation of every widget, since it dereferences them all.
    retranslateUi(SyntaxSettPanel);
    // Looks for slots of the panel named on_<object name>_<signal>, so it needs the object names
    // set above. SyntaxTab's slots are not named that way and are connected in its constructor.
    QMetaObject::connectSlotsByName(SyntaxSettPanel);
}

void Ui_SyntaxSettPanel::retranslateUi(QWidget* SyntaxSettPanel)
{
    // The four elements are the groups of a definition in its order; "Text" is its Quotation group.
    elementsListWidget->item(0)->setText(QCoreApplication::translate("SyntaxSettPanel", "Keywords"));
    // The row number is what counts, not the text: SyntaxTab casts it to SyntaxFile::Group, so
    // choosing row 2 edits group 2. Moving a text to another row would label the wrong group.
    elementsListWidget->item(1)->setText(QCoreApplication::translate("SyntaxSettPanel", "Types"));
    elementsListWidget->item(2)->setText(QCoreApplication::translate("SyntaxSettPanel", "Comments"));
    elementsListWidget->item(3)->setText(QCoreApplication::translate("SyntaxSettPanel", "Text"));
    mainLabel->setText(QCoreApplication::translate("SyntaxSettPanel", "  Syntax highlighting:"));
    fileExtensionLabel->setText(QCoreApplication::translate("SyntaxSettPanel", "File extension:"));
    newButton->setText(QCoreApplication::translate("SyntaxSettPanel", "New..."));
    highElementsLabel->setText(QCoreApplication::translate("SyntaxSettPanel", "Highlighted elements:"));
    editButton->setText(QCoreApplication::translate("SyntaxSettPanel", "Edit..."));
    fontToolButton->setText(QCoreApplication::translate("SyntaxSettPanel", "Font..."));
    colorToolButton->setText(QCoreApplication::translate("SyntaxSettPanel", "Color..."));
    bgColorToolButton->setText(QCoreApplication::translate("SyntaxSettPanel", "Background Color..."));
    defaultHighlightCheckBox->setText(QCoreApplication::translate("SyntaxSettPanel", "Highlight syntax by default"));
    fitWidths(SyntaxSettPanel);
}

void Ui_SyntaxSettPanel::fitWidths(QWidget* SyntaxSettPanel)
{
    // The button's maximum bounds its share of the extension row, and that row counts towards the
    // width the panel's layout asks for, so the button is settled before the panel.
    FittingSize::limitButtonWidth(newButton, 75);
    FittingSize::limitWidth(SyntaxSettPanel, 400);
}
