/*
 * Builds the shape tools' panel into one vertical box: the title row, a width row, a style row, a
 * transparency row and two check boxes, parted by lines. The numeric rows get their ranges and
 * their slider and spin box connections from addNumericRow, so this code only creates and names
 * their widgets. The style list is left empty for the panel to fill. The panel passed in owns the
 * widgets, and setupUi is meant to run once on it, before the pointers are used.
 */
#include "settings/shapesettpanel.h"

#include "settings/settingspanelframe.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSizePolicy>

void Ui_ShapeSettPanel::setupUi(QWidget* ShapeSettPanel)
{
    using namespace SettingsPanelFrame;
    if (ShapeSettPanel->objectName().isEmpty())
        ShapeSettPanel->setObjectName(QStringLiteral("ShapeSettPanel"));
    ShapeSettPanel->resize(405, 350);

    vboxLayout = new QVBoxLayout(ShapeSettPanel);
    label_4 = iconLabel(ShapeSettPanel, QStringLiteral("label_4"), QStringLiteral(":/config_icons/round_rect.png"));
    mainLabel = titleLabel(ShapeSettPanel, QStringLiteral("mainLabel"));
    titleRow = addTitleRow(vboxLayout, label_4, mainLabel);

    // Made without a range or a place in the layout; addNumericRow supplies both for the slider
    // and spin box and places all three.
    lineThickLabel = new QLabel(ShapeSettPanel);
    lineThickLabel->setObjectName(QStringLiteral("lineThickLabel"));
    horizontalSlider = new QSlider(ShapeSettPanel);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    shapeLineWidthSpinBox = new QSpinBox(ShapeSettPanel);
    shapeLineWidthSpinBox->setObjectName(QStringLiteral("shapeLineWidthSpinBox"));
    // The limits hold for values set by code too: 0 becomes 1 and 15 becomes 10, and the slider
    // shows the same.
    widthRow = addNumericRow(vboxLayout, lineThickLabel, horizontalSlider, shapeLineWidthSpinBox, 1, 10);

    // Has no parent until addLayout below. Its label and list are children of the panel from the
    // start, so they are owned either way.
    styleRow = new QHBoxLayout();
    lineStyleLabel = new QLabel(ShapeSettPanel);
    lineStyleLabel->setObjectName(QStringLiteral("lineStyleLabel"));
    styleRow->addWidget(lineStyleLabel);
    shapeLineStyleComboBox = new QComboBox(ShapeSettPanel);
    shapeLineStyleComboBox->setObjectName(QStringLiteral("shapeLineStyleComboBox"));
    // The size of the pictures that PenStyleEntries::preview draws; a smaller one would shrink the
    // sample lines.
    shapeLineStyleComboBox->setIconSize(QSize(50, 16));
    // The list takes the width that the label leaves and keeps its own height.
    shapeLineStyleComboBox->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    styleRow->addWidget(shapeLineStyleComboBox);
    vboxLayout->addLayout(styleRow);

    lineTransparentLabel = new QLabel(ShapeSettPanel);
    lineTransparentLabel->setObjectName(QStringLiteral("lineTransparentLabel"));
    horizontalSlider_2 = new QSlider(ShapeSettPanel);
    horizontalSlider_2->setObjectName(QStringLiteral("horizontalSlider_2"));
    shapeTransparencySpinBox = new QSpinBox(ShapeSettPanel);
    shapeTransparencySpinBox->setObjectName(QStringLiteral("shapeTransparencySpinBox"));
    // Starts at 0, which is also the initial value of a slider and a spin box, so both stand at 0
    // until a value is set.
    transparencyRow =
        addNumericRow(vboxLayout, lineTransparentLabel, horizontalSlider_2, shapeTransparencySpinBox, 0, 100);

    line = horizontalLine(ShapeSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    shapeAntialiasingCheckBox = new QCheckBox(ShapeSettPanel);
    shapeAntialiasingCheckBox->setObjectName(QStringLiteral("shapeAntialiasingCheckBox"));
    // On until a value is loaded, whereas the selection box below starts off.
    shapeAntialiasingCheckBox->setChecked(true);
    vboxLayout->addWidget(shapeAntialiasingCheckBox);

    line_2 = horizontalLine(ShapeSettPanel, QStringLiteral("line_2"));
    vboxLayout->addWidget(line_2);

    showSelectionCheckBox = new QCheckBox(ShapeSettPanel);
    showSelectionCheckBox->setObjectName(QStringLiteral("showSelectionCheckBox"));
    vboxLayout->addWidget(showSelectionCheckBox);

    // Keeps the rows at the top when the panel is higher than they need.
    addBottomSpacer(vboxLayout);

    retranslateUi(ShapeSettPanel);
    // Relies on the object names given above to find slots of the panel that are named after a
    // widget.
    QMetaObject::connectSlotsByName(ShapeSettPanel);
}

// Leaves the entries of the style list alone; they keep the language in which they were filled in.
void Ui_ShapeSettPanel::retranslateUi(QWidget* ShapeSettPanel)
{
    ShapeSettPanel->setWindowTitle(QCoreApplication::translate("ShapeSettPanel", "Form"));
    mainLabel->setText(QCoreApplication::translate("ShapeSettPanel", "  Rectangle / Ellipse settings:"));
    lineThickLabel->setText(QCoreApplication::translate("ShapeSettPanel", "Line width:"));
    lineStyleLabel->setText(QCoreApplication::translate("ShapeSettPanel", "Line style:"));
    lineTransparentLabel->setText(QCoreApplication::translate("ShapeSettPanel", "Transparency [%]:"));
    shapeAntialiasingCheckBox->setText(QCoreApplication::translate("ShapeSettPanel", "Switch on antialiasing"));
    showSelectionCheckBox->setText(QCoreApplication::translate("ShapeSettPanel", "Show selection"));
}
