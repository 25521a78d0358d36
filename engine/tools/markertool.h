#ifndef QUIBBET_MARKERTOOL_H
#define QUIBBET_MARKERTOOL_H

#include "tools/stroketool.h"

// Draws wide, translucent freehand marker strokes (MarkerLine). Every marker starts with the
// alpha 120 and the width 17; the user's marker then reads its width, transparency,
// antialiasing and smoothing from the "MarkerTool" settings, a predefined marker keeps them.
// A stroke released near its press is dropped with fewer than two points.
class MarkerTool : public StrokeTool
{
public:
    explicit MarkerTool(const QColor& color, bool configurable = true);

    QCursor cursor() override;

protected:
    StrokeItem* createStroke() const override;
};

#endif
