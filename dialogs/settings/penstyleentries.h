#ifndef QUIBBET_PENSTYLEENTRIES_H
#define QUIBBET_PENSTYLEENTRIES_H

#include "tools/dragtoolsupport.h"

#include <QIcon>
#include <QString>
#include <Qt>

class QComboBox;

// The five pen styles that the line, bracket and shape tools know by name, as the entries of
// a settings panel's style list: each with a small drawn preview of its line. The stored value
// is always the untranslated name, whatever language the entries are shown in.
namespace PenStyleEntries {

// The tools' own list of named styles: what a panel shows and stores is what the tools read.
using Entry = DragToolSupport::PenStyleName;
constexpr int Count = DragToolSupport::PenStyleCount;
inline const Entry& entry(int index)
{
    return DragToolSupport::penStyleAt(index);
}

// The preview of a style: a 50 x 16 white picture with a one-pixel black line in the style and
// a light frame.
QIcon preview(Qt::PenStyle style);

// Fills the list with the five entries, their names translated in the given context (the
// panel's own). Drawn once: a language change neither redraws nor renames the entries.
void fill(QComboBox* list, const char* context);

// Makes the entry named exactly so (case included) the current one; any other name leaves the
// list as it is.
void select(QComboBox* list, const QString& name);

// The untranslated name of the list's current entry; "Solid" when none is current.
QString currentName(const QComboBox* list);

} // namespace PenStyleEntries

#endif
