#ifndef QUIBBET_TEXTBOXANN_H
#define QUIBBET_TEXTBOXANN_H

#include "annotations/annotation.h"
#include "annotations/lazytextitem.h"

namespace Znl {
class Attributes;
}

// A text annotation (element "text_box"): editable plain text laid over the page. It is a text
// item that builds the toolkit's editing control only when the user edits it; the item's own
// type tells it apart from any other text item (qgraphicsitem_cast<TextBoxAnn*> accepts text
// boxes only).
class TextBoxAnn : public LazyTextItem, public Annotation
{
public:
    enum { Type = TextBoxAnnItemType };

    // An empty text item without text interaction.
    explicit TextBoxAnn(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    void drawPreview(QPainter* painter) override;
    // A copy with the same plain text, font and colour, 20 units right of and below this item,
    // movable and selectable; it is neither focusable nor editable.
    TextBoxAnn* clone() override;
    QString description() override;
    void saveToXml(QDomDocument& document, QDomElement& parent) override;
    bool writeElement(Znl::ElementOutput& out) override;
    void loadFromXml(const QDomElement& element, const QPointF& point) override;
    // The same, with the element's attributes already read (a document's reader reads them in
    // one pass). False, with nothing read, when the text is more than a text box may hold
    // (TextItemLimits): the document is then refused.
    bool loadFromXml(const QDomElement& element, const Znl::Attributes& attributes);
};

#endif
