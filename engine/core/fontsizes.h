#ifndef QUIBBET_FONTSIZES_H
#define QUIBBET_FONTSIZES_H

class QFont;
class QString;
class QVariant;

// The default font sizes of new pages and text boxes, as the settings store holds them. The
// settings panels offer the toolkit's standard sizes; a size read from the store is taken
// within their range, so a damaged or hand-edited value never gives a font the toolkit cannot
// lay out (a size of 100000 points shows nothing at all).
namespace FontSizes {

// The smallest and the largest size the panels offer.
int smallestOffered();
int largestOffered();

// A stored point size as every reader takes it: a value that is not a whole number, or one of
// zero or less, gives defaultSize; a number below or above the offered sizes gives the nearest
// end of their range; any other number is taken as it is.
int storedPointSize(const QVariant& value, int defaultSize);

// A font of the named family at the given size. The family is taken whole: the toolkit's
// constructor would cut a name at its first comma and take the parts for a list of families.
QFont fontOf(const QString& family, int pointSize);

} // namespace FontSizes

#endif
