/*
 * Builds the pen's settings form and sets its texts. setupUi creates the widgets as children of
 * the panel and stacks them in vboxLayout in the order of the calls: title, two numeric rows, then
 * check boxes parted by lines. The title, rows, lines and closing spacer come from
 * SettingsPanelFrame helpers. retranslateUi runs once the widgets exist, because it follows their
 * pointers without a check.
 */
#include "settings/pensettpanel.h"

#include "settings/settingspanelframe.h"

#include <QCoreApplication>
#include <QMetaObject>

// Meant for one call on a panel without a layout: a second call would create a second set of
// widgets and redirect the pointers to it, while Qt keeps the first layout.
void Ui_PenSettPanel::setupUi(QWidget* PenSettPanel)
{
    using namespace SettingsPanelFrame;
    if (PenSettPanel->objectName().isEmpty())
        PenSettPanel->setObjectName(QStringLiteral("PenSettPanel"));
    PenSettPanel->resize(428, 296);

    vboxLayout = new QVBoxLayout(PenSettPanel);
    label = iconLabel(PenSettPanel, QStringLiteral("label"), QStringLiteral(":/config_icons/pen.png"));
    mainLabel = titleLabel(PenSettPanel, QStringLiteral("mainLabel"));
    titleRow = addTitleRow(vboxLayout, label, mainLabel);

    widthLabel = new QLabel(PenSettPanel);
    widthLabel->setObjectName(QStringLiteral("widthLabel"));
    horizontalSlider_3 = new QSlider(PenSettPanel);
    horizontalSlider_3->setObjectName(QStringLiteral("horizontalSlider_3"));
    penWidthSpinBox = new QSpinBox(PenSettPanel);
    penWidthSpinBox->setObjectName(QStringLiteral("penWidthSpinBox"));
    // The range is not set on the slider or the spin box here; both go to addNumericRow together
    // with the bounds 1 and 10.
    widthRow = addNumericRow(vboxLayout, widthLabel, horizontalSlider_3, penWidthSpinBox, 1, 10);

    transparencyLabel = new QLabel(PenSettPanel);
    transparencyLabel->setObjectName(QStringLiteral("transparencyLabel"));
    horizontalSlider_4 = new QSlider(PenSettPanel);
    horizontalSlider_4->setObjectName(QStringLiteral("horizontalSlider_4"));
    penTransparencySpinBox = new QSpinBox(PenSettPanel);
    penTransparencySpinBox->setObjectName(QStringLiteral("penTransparencySpinBox"));
    // The bounds are 0 and 100 because the value is a percentage, as the caption says.
    transparencyRow = addNumericRow(vboxLayout, transparencyLabel, horizontalSlider_4, penTransparencySpinBox, 0, 100);

    line = horizontalLine(PenSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    penAntCheckBox = new QCheckBox(PenSettPanel);
    penAntCheckBox->setObjectName(QStringLiteral("penAntCheckBox"));
    // Set explicitly because a QCheckBox starts unchecked, as the other two check boxes of this
    // form do.
    penAntCheckBox->setChecked(true);
    vboxLayout->addWidget(penAntCheckBox);

    penSmoothCheckBox = new QCheckBox(PenSettPanel);
    penSmoothCheckBox->setObjectName(QStringLiteral("penSmoothCheckBox"));
    vboxLayout->addWidget(penSmoothCheckBox);

    line_2 = horizontalLine(PenSettPanel, QStringLiteral("line_2"));
    vboxLayout->addWidget(line_2);

    showSelectionCheckBox = new QCheckBox(PenSettPanel);
    showSelectionCheckBox->setObjectName(QStringLiteral("showSelectionCheckBox"));
    vboxLayout->addWidget(showSelectionCheckBox);

    // Stays after the last widget: the layout appends, so a widget added later would land below
    // the spacer.
    addBottomSpacer(vboxLayout);

    retranslateUi(PenSettPanel);
    // Depends on the object names given above, by which it matches children to slots named like
    // on_penAntCheckBox_toggled.
    QMetaObject::connectSlotsByName(PenSettPanel);
}

// Sets texts and the window title only, so values and checked states survive a repeated call.
void Ui_PenSettPanel::retranslateUi(QWidget* PenSettPanel)
{
    PenSettPanel->setWindowTitle(QCoreApplication::translate("PenSettPanel", "Pen Settings"));
    mainLabel->setText(QCoreApplication::translate("PenSettPanel", "  Pen settings:"));
    widthLabel->setText(QCoreApplication::translate("PenSettPanel", "Line width:"));
    transparencyLabel->setText(QCoreApplication::translate("PenSettPanel", "Transparency [%]:"));
    penAntCheckBox->setText(QCoreApplication::translate("PenSettPanel", "Switch on antialiasing"));
    penSmoothCheckBox->setText(
        QCoreApplication::translate("PenSettPanel", "Switch on line smoothing (reduces size of output file)"));
    showSelectionCheckBox->setText(QCoreApplication::translate("PenSettPanel", "Show selection"));
}
