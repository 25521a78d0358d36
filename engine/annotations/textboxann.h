#ifndef QUIBBET_TEXTBOXANN_H
#define QUIBBET_TEXTBOXANN_H

#include "annotations/annotation.h"

#include <QGraphicsTextItem>

namespace Znl {
class Attributes;
}

// A text annotation (element "text_box"): editable plain text laid over the page. The toolkit's
// text item paints and edits it; the item's own type tells it apart from any other text item
// (qgraphicsitem_cast<TextBoxAnn*> accepts text boxes only).
class TextBoxAnn : public QGraphicsTextItem, public Annotation
{
public:
    enum { Type = TextBoxAnnItemType };

    // An empty text item without text interaction.
    explicit TextBoxAnn(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    void drawPreview(QPainter* painter) override;
    // A copy with the same plain text, font and colour, 20 units right of and below this item,
    // movable, selectable and (like every text box on a page) focusable and editable.
    TextBoxAnn* clone() override;
    QString description() override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass).
    void loadFromXml(const QDomElement& element, const Znl::Attributes& attributes);
};

#endif
