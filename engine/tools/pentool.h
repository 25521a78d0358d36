#ifndef QUIBBET_PENTOOL_H
#define QUIBBET_PENTOOL_H

#include "tools/stroketool.h"

// Draws freehand pen strokes (PenLine). The user's pen reads its width, transparency,
// antialiasing and smoothing from the "PenTool" settings; a predefined pen keeps what it was
// built with. A stroke released near its press is dropped with fewer than three points.
class PenTool : public StrokeTool
{
public:
    PenTool(const QColor& color, int width, bool configurable = true);

    QCursor cursor() override;
    void updateSettings() override;

protected:
    StrokeItem* createStroke() const override;
};

#endif
