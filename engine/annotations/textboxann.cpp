/*
 * Copies a text box and carries it to and from its ZNL element, while LazyTextItem does the
 * layout, painting and editing. Both ways of saving meet in writeElement, so they give the same
 * fields in the same order. Both ways of loading meet in the overload that takes attributes
 * already read.
 */
#include "annotations/textboxann.h"

#include "annotations/annotationsupport.h"
#include "znl/znlattributes.h"  // reaches up into znl/

#include <QDomDocument>
#include <QDomElement>

TextBoxAnn::TextBoxAnn(QGraphicsItem* parent)
    : LazyTextItem(parent)
{
}

void TextBoxAnn::drawPreview(QPainter* painter)
{
    Q_UNUSED(painter); // a text box has no unfinished state to paint
}

TextBoxAnn* TextBoxAnn::clone()
{
    auto* copy = new TextBoxAnn;
    copy->setPos(pos() + AnnotationSupport::cloneOffset());
    copy->setDefaultTextColor(defaultTextColor());
    copy->setFont(font());
    // plainText keeps no-break spaces, so the copy holds the same text that writeElement stores.
    copy->setPlainText(plainText());
    copy->setAntialiasing(m_antialiasing);
    // A pasted copy can be moved and selected, not edited.
    AnnotationSupport::makeMovableAndSelectable(copy);
    return copy;
}

QString TextBoxAnn::description()
{
    return QStringLiteral("TextBox annotation");
}

void TextBoxAnn::saveToXml(QDomDocument& document, QDomElement& parent)
{
    Znl::DomElementOutput out(document, parent);
    writeElement(out);
}

bool TextBoxAnn::writeElement(Znl::ElementOutput& out)
{
    out.start(QStringLiteral("text_box"));
    Znl::writePosition(out, pos());
    Znl::writeFont(out, QStringLiteral("font_family"), QStringLiteral("font_size"), font());
    Znl::writeColor(out, QString(), defaultTextColor());
    out.textElement(QStringLiteral("txt"), plainText(), Znl::TextForm::TextNode);
    return true;
}

void TextBoxAnn::loadFromXml(const QDomElement& element, const QPointF& point)
{
    // The position comes from the element's own attributes, so the point has no effect.
    Q_UNUSED(point);
    loadFromXml(element, Znl::Attributes(element));
}

bool TextBoxAnn::loadFromXml(const QDomElement& element, const Znl::Attributes& attributes)
{
    const QFont font = attributes.font(QStringLiteral("font_family"), QStringLiteral("font_size"),
                                       QStringLiteral("Courier"), 10);
    const QString text = Znl::readChildText(element, QStringLiteral("txt"));
    // Tested on local values before any setter runs, so a refused element leaves the item
    // unchanged. A new item has width -1, which measures the text unwrapped.
    if (!fits(text, font, textWidth()))
        return false;
    setFont(font);
    setDefaultTextColor(attributes.color(QString()));
    loadPlainText(text);
    setPos(attributes.position());
    return true;
}
