/*
 * Makes the parts from which the forms assemble their panels. The functions that take a panel
 * create a widget as its child and leave it to the caller to put it into a layout; those that take
 * a box add their row or spacer to it themselves. Ownership follows: the panel deletes the
 * widgets, the box its rows and spacer.
 */
#include "settings/settingspanelframe.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace SettingsPanelFrame {

QLabel* iconLabel(QWidget* panel, const QString& objectName, const QString& resource, bool scaled)
{
    auto* label = new QLabel(panel);
    label->setObjectName(objectName);
    label->setMaximumSize(22, 22);
    // A resource that cannot be loaded gives a null pixmap, and the label then stays empty.
    label->setPixmap(QPixmap(resource));
    label->setScaledContents(scaled);
    return label;
}

QLabel* titleLabel(QWidget* panel, const QString& objectName)
{
    auto* label = new QLabel(panel);
    label->setObjectName(objectName);
    label->setMinimumHeight(22);
    // font() hands out a copy, so the changes count only once setFont is called.
    QFont font = label->font();
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    label->setAutoFillBackground(false);
    label->setStyleSheet(QStringLiteral("background-color: rgb(0, 85, 127);\ncolor: rgb(240, 240, 255);"));
    return label;
}

QHBoxLayout* addTitleRow(QVBoxLayout* panelBox, QLabel* icon, QLabel* title)
{
    auto* row = new QHBoxLayout();
    row->addWidget(icon);
    row->addWidget(title);
    panelBox->addLayout(row);
    return row;
}

QHBoxLayout* addNumericRow(QVBoxLayout* panelBox, QLabel* label, QSlider* slider, QSpinBox* spinBox,
                           int minimum, int maximum, int labelMinimumWidth)
{
    label->setMinimumWidth(labelMinimumWidth);
    slider->setOrientation(Qt::Horizontal);
    // Both ranges must be equal. If the spin box ended at 5, moving the slider to 8 would set the
    // box to 5, and the box would pull the slider back to 5.
    slider->setRange(minimum, maximum);
    spinBox->setMinimumWidth(60);
    spinBox->setRange(minimum, maximum);
    // The two connections do not run in circles, since valueChanged is sent only on a change: the
    // slider goes to 7, the box follows to 7 and sets the slider to 7, which it already has.
    QObject::connect(slider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
    QObject::connect(spinBox, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    auto* row = new QHBoxLayout();
    row->addWidget(label);
    row->addWidget(slider);
    row->addWidget(spinBox);
    panelBox->addLayout(row);
    return row;
}

QFrame* horizontalLine(QWidget* panel, const QString& objectName)
{
    auto* line = new QFrame(panel);
    line->setObjectName(objectName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void addBottomSpacer(QBoxLayout* panelBox)
{
    // Has to be added last, or rows added later would be pushed to the bottom.
    panelBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

} // namespace SettingsPanelFrame
