/*
 * Builds the marker page: line width and transparency as numeric rows, then boxes for
 * antialiasing, smoothing and the selection frame. setupUi creates the widgets in the order in
 * which they appear, using SettingsPanelFrame for the parts shared with other panels, and calls
 * retranslateUi near the end. Reading and storing the values is not done here.
 */
#include "settings/markersettpanel.h"

#include "settings/settingspanelframe.h"

#include <QCoreApplication>
#include <QMetaObject>

// The panel becomes the parent of the widgets and deletes them with itself; the form merely keeps
// pointers to them. Call it once per form.
void Ui_MarkerSettPanel::setupUi(QWidget* MarkerSettPanel)
{
    using namespace SettingsPanelFrame;
    if (MarkerSettPanel->objectName().isEmpty())
        MarkerSettPanel->setObjectName(QStringLiteral("MarkerSettPanel"));
    // Only a starting size: a layout that later holds the panel decides its real one.
    MarkerSettPanel->resize(400, 300);

    vboxLayout = new QVBoxLayout(MarkerSettPanel);
    label_3 = iconLabel(MarkerSettPanel, QStringLiteral("label_3"), QStringLiteral(":/config_icons/marker.png"));
    mainLabel = titleLabel(MarkerSettPanel, QStringLiteral("mainLabel"));
    titleRow = addTitleRow(vboxLayout, label_3, mainLabel);

    widthLabel = new QLabel(MarkerSettPanel);
    widthLabel->setObjectName(QStringLiteral("widthLabel"));
    horizontalSlider = new QSlider(MarkerSettPanel);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    markerWidthSpinBox = new QSpinBox(MarkerSettPanel);
    markerWidthSpinBox->setObjectName(QStringLiteral("markerWidthSpinBox"));
    // The label, slider and spin box are made first because the row takes finished widgets. Its
    // limits are 1 and 50, against 5 as the upper limit for lines.
    widthRow = addNumericRow(vboxLayout, widthLabel, horizontalSlider, markerWidthSpinBox, 1, 50);

    transparencyLabel = new QLabel(MarkerSettPanel);
    transparencyLabel->setObjectName(QStringLiteral("transparencyLabel"));
    horizontalSlider_2 = new QSlider(MarkerSettPanel);
    horizontalSlider_2->setObjectName(QStringLiteral("horizontalSlider_2"));
    markerTransparencySpinBox = new QSpinBox(MarkerSettPanel);
    markerTransparencySpinBox->setObjectName(QStringLiteral("markerTransparencySpinBox"));
    // The limits 0 and 100 fit the percent sign in the label's text, so both ends of the scale can
    // be chosen.
    transparencyRow =
        addNumericRow(vboxLayout, transparencyLabel, horizontalSlider_2, markerTransparencySpinBox, 0, 100);

    line = horizontalLine(MarkerSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    markerAntCheckBox = new QCheckBox(MarkerSettPanel);
    markerAntCheckBox->setObjectName(QStringLiteral("markerAntCheckBox"));
    // Antialiasing starts switched on, while the two boxes below keep Qt's unchecked state until
    // something sets them.
    markerAntCheckBox->setChecked(true);
    vboxLayout->addWidget(markerAntCheckBox);

    markerSmoothCheckBox = new QCheckBox(MarkerSettPanel);
    markerSmoothCheckBox->setObjectName(QStringLiteral("markerSmoothCheckBox"));
    vboxLayout->addWidget(markerSmoothCheckBox);

    line_2 = horizontalLine(MarkerSettPanel, QStringLiteral("line_2"));
    vboxLayout->addWidget(line_2);

    showSelectionCheckBox = new QCheckBox(MarkerSettPanel);
    showSelectionCheckBox->setObjectName(QStringLiteral("showSelectionCheckBox"));
    vboxLayout->addWidget(showSelectionCheckBox);

    addBottomSpacer(vboxLayout);

    retranslateUi(MarkerSettPanel);
    // Matches slots to widgets by object name, so a widget renamed after this point would not be
    // found.
    QMetaObject::connectSlotsByName(MarkerSettPanel);
}

// Can be run again at any time after setupUi; numbers and check marks are not affected.
void Ui_MarkerSettPanel::retranslateUi(QWidget* MarkerSettPanel)
{
    MarkerSettPanel->setWindowTitle(QCoreApplication::translate("MarkerSettPanel", "Form"));
    mainLabel->setText(QCoreApplication::translate("MarkerSettPanel", "  Marker settings:"));
    widthLabel->setText(QCoreApplication::translate("MarkerSettPanel", "Line width:"));
    transparencyLabel->setText(QCoreApplication::translate("MarkerSettPanel", "Transparency [%]:"));
    markerAntCheckBox->setText(QCoreApplication::translate("MarkerSettPanel", "Switch on antialiasing"));
    markerSmoothCheckBox->setText(
        QCoreApplication::translate("MarkerSettPanel", "Switch on line smoothing (reduces size of output file)"));
    showSelectionCheckBox->setText(QCoreApplication::translate("MarkerSettPanel", "Show selection"));
}
