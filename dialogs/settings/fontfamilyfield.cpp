/*
 * Reads the shown family back right after the box is set, so value can tell a later choice from
 * the box's substitution.
 */
#include "settings/fontfamilyfield.h"

#include <QFont>
#include <QFontComboBox>

void FontFamilyField::load(QFontComboBox* box, const QString& storedFamily)
{
    m_storedFamily = storedFamily;
    box->setCurrentFont(QFont(storedFamily));
    m_shownFamily = box->currentFont().family();
}

QString FontFamilyField::value(const QFontComboBox* box) const
{
    const QString shown = box->currentFont().family();
    return shown == m_shownFamily ? m_storedFamily : shown;
}
