#include "core/fontsizes.h"

#include <QFont>
#include <QFontDatabase>
#include <QVariant>

#include <algorithm>

namespace {
// The standard sizes come in ascending order; the fallbacks hold should the list be empty.
int offeredEnd(bool largest)
{
    const QList<int> sizes = QFontDatabase::standardSizes();
    if (sizes.isEmpty())
        return largest ? 72 : 6;
    return largest ? *std::max_element(sizes.begin(), sizes.end()) : *std::min_element(sizes.begin(), sizes.end());
}
} // namespace

namespace FontSizes {

int smallestOffered()
{
    return offeredEnd(false);
}

int largestOffered()
{
    return offeredEnd(true);
}

int storedPointSize(const QVariant& value, int defaultSize)
{
    // Read wider than an int, so that a number too large for one still counts as large.
    bool ok = false;
    const qlonglong size = value.toLongLong(&ok);
    if (!ok || size <= 0)
        return defaultSize;
    return int(std::clamp<qlonglong>(size, smallestOffered(), largestOffered()));
}

QFont fontOf(const QString& family, int pointSize)
{
    QFont font;
    font.setFamily(family);
    font.setPointSize(pointSize);
    return font;
}

} // namespace FontSizes
