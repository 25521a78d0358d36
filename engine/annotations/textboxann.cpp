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
    QDomElement element = document.createElement(QStringLiteral("text_box"));
    Znl::writePosition(element, pos());
    Znl::writeFont(element, QStringLiteral("font_family"), QStringLiteral("font_size"), font());
    Znl::writeColor(element, QString(), defaultTextColor());
    Znl::appendTextElement(document, element, QStringLiteral("txt"), plainText(), Znl::TextForm::TextNode);
    parent.appendChild(element);
}

void TextBoxAnn::loadFromXml(const QDomElement& element, const QPointF& point)
{
    Q_UNUSED(point);
    loadFromXml(element, Znl::Attributes(element));
}

void TextBoxAnn::loadFromXml(const QDomElement& element, const Znl::Attributes& attributes)
{
    setFont(attributes.font(QStringLiteral("font_family"), QStringLiteral("font_size"), QStringLiteral("Courier"), 10));
    setDefaultTextColor(attributes.color(QString()));
    loadPlainText(Znl::readChildText(element, QStringLiteral("txt")));
    setPos(attributes.position());
}
