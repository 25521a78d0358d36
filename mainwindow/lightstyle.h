#ifndef QUIBBET_LIGHTSTYLE_H
#define QUIBBET_LIGHTSTYLE_H

#include <QProxyStyle>

// The application style: Qt's Fusion style with a light standard colour theme, so the program
// looks the same whatever desktop theme it is started under.
class LightStyle : public QProxyStyle
{
public:
    LightStyle();
    QPalette standardPalette() const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
};

#endif
