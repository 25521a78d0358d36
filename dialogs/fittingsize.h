#ifndef QUIBBET_FITTINGSIZE_H
#define QUIBBET_FITTINGSIZE_H

#include <QSize>

class QPushButton;
class QWidget;

// Sizes that the forms give in pixels, kept where the texts fit and grown where they do not:
// translations and the desktop's fonts make texts wider than the forms were drawn for. The
// need is measured with the fonts at run time, so nothing depends on one machine's fonts.
namespace FittingSize {

// Fixes the window at the form's size, or larger in either direction where its layout needs
// more room to show every widget whole; hidden widgets (the settings dialog's other pages)
// count as well, so the size stays the same whichever of them is shown. Run it again once
// the texts change (a language switch).
void fixSize(QWidget* window, const QSize& formSize);

// Keeps a widget at most the form's width unless it needs more: a label that does not wrap
// as much as its text takes on one line, a widget with a layout as much as its layout needs.
// Run it again whenever the texts change.
void limitWidth(QWidget* widget, int formMaximum);

// The same for a push button: as wide as its text and icon need inside the style's frame,
// whatever wider minimum the style would prefer for buttons.
void limitButtonWidth(QPushButton* button, int formMaximum);

} // namespace FittingSize

#endif
