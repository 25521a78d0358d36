/*
 * Builds the settings form for lines and brackets as one vertical column: title, width row, style
 * row, then two check boxes set off by horizontal lines. setupUi creates and names the widgets,
 * then calls retranslateUi, which sets the texts and ends in fitWidths. That order matters,
 * because the texts go into widgets that must already exist and the width is measured from the
 * finished text. After a language change retranslateUi alone is enough, since it measures again.
 */
#include "settings/lineandbracketsettpanel.h"

#include "settings/settingspanelframe.h"

#include "fittingsize.h"

#include <QCoreApplication>
#include <QMetaObject>

void Ui_LineAndBracketSettPanel::setupUi(QWidget* LineAndBracketSettPanel)
{
    using namespace SettingsPanelFrame;
    // A name the panel already carries is kept; only an unnamed panel gets the form's own.
    if (LineAndBracketSettPanel->objectName().isEmpty())
        LineAndBracketSettPanel->setObjectName(QStringLiteral("LineAndBracketSettPanel"));
    LineAndBracketSettPanel->resize(400, 300);

    vboxLayout = new QVBoxLayout(LineAndBracketSettPanel);
    label = iconLabel(LineAndBracketSettPanel, QStringLiteral("label"), QStringLiteral(":/config_icons/line4.png"));
    label->setMinimumSize(22, 22);
    mainLabel = titleLabel(LineAndBracketSettPanel, QStringLiteral("mainLabel"));
    titleRow = addTitleRow(vboxLayout, label, mainLabel);

    lineThickLabel = new QLabel(LineAndBracketSettPanel);
    lineThickLabel->setObjectName(QStringLiteral("lineThickLabel"));
    horizontalSlider_3 = new QSlider(LineAndBracketSettPanel);
    horizontalSlider_3->setObjectName(QStringLiteral("horizontalSlider_3"));
    lineWidthSpinBox = new QSpinBox(LineAndBracketSettPanel);
    lineWidthSpinBox->setObjectName(QStringLiteral("lineWidthSpinBox"));
    widthRow = addNumericRow(vboxLayout, lineThickLabel, horizontalSlider_3, lineWidthSpinBox, 1, 5, 70);
    lineWidthSpinBox->setValue(1);

    styleRow = new QHBoxLayout();
    lineStyleLabel = new QLabel(LineAndBracketSettPanel);
    lineStyleLabel->setObjectName(QStringLiteral("lineStyleLabel"));
    lineStyleLabel->setMaximumWidth(70);
    styleRow->addWidget(lineStyleLabel);
    lineStyleComboBox = new QComboBox(LineAndBracketSettPanel);
    lineStyleComboBox->setObjectName(QStringLiteral("lineStyleComboBox"));
    // No entries are added here; icons of entries added later are drawn at up to 50 x 16 pixels.
    lineStyleComboBox->setIconSize(QSize(50, 16));
    styleRow->addWidget(lineStyleComboBox);
    vboxLayout->addLayout(styleRow);

    line = horizontalLine(LineAndBracketSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    lineAntialiasingCheckBox = new QCheckBox(LineAndBracketSettPanel);
    lineAntialiasingCheckBox->setObjectName(QStringLiteral("lineAntialiasingCheckBox"));
    lineAntialiasingCheckBox->setChecked(true);
    vboxLayout->addWidget(lineAntialiasingCheckBox);

    line_2 = horizontalLine(LineAndBracketSettPanel, QStringLiteral("line_2"));
    vboxLayout->addWidget(line_2);

    showSelectionCheckBox = new QCheckBox(LineAndBracketSettPanel);
    showSelectionCheckBox->setObjectName(QStringLiteral("showSelectionCheckBox"));
    vboxLayout->addWidget(showSelectionCheckBox);

    addBottomSpacer(vboxLayout);

    retranslateUi(LineAndBracketSettPanel);
    // Matches slots to child widgets by object name, so it must follow every setObjectName above.
    QMetaObject::connectSlotsByName(LineAndBracketSettPanel);
}

void Ui_LineAndBracketSettPanel::retranslateUi(QWidget* LineAndBracketSettPanel)
{
    LineAndBracketSettPanel->setWindowTitle(QCoreApplication::translate("LineAndBracketSettPanel", "Form"));
    mainLabel->setText(QCoreApplication::translate("LineAndBracketSettPanel", "  Line / Bracket settings:"));
    lineThickLabel->setText(QCoreApplication::translate("LineAndBracketSettPanel", "Line width:"));
    lineStyleLabel->setText(QCoreApplication::translate("LineAndBracketSettPanel", "Line style:"));
    lineAntialiasingCheckBox->setText(QCoreApplication::translate("LineAndBracketSettPanel", "Switch on antialiasing"));
    showSelectionCheckBox->setText(QCoreApplication::translate("LineAndBracketSettPanel", "Show selection"));
    fitWidths();
}

void Ui_LineAndBracketSettPanel::fitWidths()
{
    // The 70 set in setupUi is only the starting limit. A translation needing 90 pixels raises it
    // to 90, while one needing 50 leaves it at 70.
    FittingSize::limitWidth(lineStyleLabel, 70);
}
