#ifndef QUIBBET_FONTFAMILYFIELD_H
#define QUIBBET_FONTFAMILYFIELD_H

#include <QString>

class QFontComboBox;

// A font family box paired with a settings key. The box matches a family the system lacks
// (such as "Courier") to the family that stands in for it and shows that one; while the box
// still shows what it made of the loaded family, the value is the loaded family itself, so an
// unchanged panel stores the same name its reader asked for, never the stand-in's.
class FontFamilyField
{
public:
    // Shows the stored family in the box and remembers both names.
    void load(QFontComboBox* box, const QString& storedFamily);
    // The family to store: the loaded one while the box shows what it showed after the load,
    // else the family of the box's current font.
    QString value(const QFontComboBox* box) const;

private:
    QString m_storedFamily;
    QString m_shownFamily;
};

#endif
