#ifndef QUIBBET_SETTINGSPANELFRAME_H
#define QUIBBET_SETTINGSPANELFRAME_H

#include <QString>

class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSlider;
class QSpinBox;
class QVBoxLayout;
class QWidget;

// The frame that every settings panel's form shares: one vertical box whose first row is the
// title row (an icon and a light-on-dark-blue title band), numeric settings as label, slider
// and spin box tied together, groups parted by sunken horizontal lines and a spacer at the
// bottom. The forms build their widgets with these helpers so the panels look alike.
namespace SettingsPanelFrame {

// The icon label: no text, the pixmap of a compiled-in resource, at most 22 x 22 pixels,
// scaled to the label unless told otherwise.
QLabel* iconLabel(QWidget* panel, const QString& objectName, const QString& resource, bool scaled = true);

// The title band: at least 22 pixels high, 9-point bold, light text on dark blue.
QLabel* titleLabel(QWidget* panel, const QString& objectName);

// The title row (icon, then title) as a horizontal box added to the panel's box.
QHBoxLayout* addTitleRow(QVBoxLayout* panelBox, QLabel* icon, QLabel* title);

// A numeric row: the label (at least labelMinimumWidth wide), a horizontal slider and a spin
// box at least 60 pixels wide, both with the range minimum to maximum and tied together so
// they always show the same value. The row is added to the panel's box and returned.
QHBoxLayout* addNumericRow(QVBoxLayout* panelBox, QLabel* label, QSlider* slider, QSpinBox* spinBox,
                           int minimum, int maximum, int labelMinimumWidth = 100);

// A horizontal sunken line that parts two groups.
QFrame* horizontalLine(QWidget* panel, const QString& objectName);

// The spacer at the bottom (Minimum horizontally, Expanding vertically).
void addBottomSpacer(QBoxLayout* panelBox);

} // namespace SettingsPanelFrame

#endif
