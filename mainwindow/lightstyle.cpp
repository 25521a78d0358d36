/*
 * Wraps Qt's Fusion style and replaces its palette with fixed light colours; standardPalette() is
 * the one source of them, and polish() forces them on the application's palette.
 */
#include "lightstyle.h"

#include <QStyleFactory>

LightStyle::LightStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette LightStyle::standardPalette() const
{
    QPalette palette(QColor(0xee, 0xee, 0xf2));
    palette.setColor(QPalette::Window, QColor(0xee, 0xee, 0xf2));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf8));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, QColor(0xe6, 0xe8, 0xee));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, QColor(0x31, 0x6a, 0xc5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x00, 0x4e, 0xa8));
    // A colour set without a group applies to all groups, so these greys must come after the
    // general ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x90, 0x90));
    return palette;
}

void LightStyle::polish(QPalette& palette)
{
    // The incoming palette is discarded, not merged, so desktop colours do not get through.
    palette = standardPalette();
}
