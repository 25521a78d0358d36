#ifndef QUIBBET_BRACKETTOOL_H
#define QUIBBET_BRACKETTOOL_H

#include "tools/dragtool.h"

// Draws a curly or square bracket (BracketAnn) along the line dragged from its start to its
// end. Always configurable; shares the "LineTool/..." keys with the line tools.
class BracketTool : public DragTool
{
public:
    // A squared drag distance below this makes no bracket.
    static constexpr double MinimumSquaredDistance = 10.0;

    explicit BracketTool(int kind);

    int kind() const { return m_kind; }

    QCursor cursor() override;

protected:
    Annotation* createItem() override;
    // The bracket's spine runs from the start to the point, in scene coordinates.
    void stretchItem(const QPointF& start, const QPointF& point) override;
    void placeItem(const QPointF& start, const QPointF& end) override;

private:
    int m_kind;
};

#endif
