#include "tools/textboxtool.h"

#include "core/fontsizes.h"
#include "core/logger.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "tavrin.h"  // reaches up: main window above the engine: its services and data folders
#include "annotations/textboxann.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPixmap>
#include <QSettings>

TextBoxTool::TextBoxTool(Tavrin* mainWindow, bool configurable)
    : DrawingTool(configurable)
    , m_mainWindow(mainWindow)
    , m_font(QStringLiteral("Courier"), 10)
{
}

TextBoxTool::~TextBoxTool() = default;

QCursor TextBoxTool::cursor()
{
    const QPixmap pixmap(QStringLiteral(":/tool_icons/text_box.png"));
    // Without a cursor image the pointer stays the arrow.
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(pixmap, 1, 1);
}

void TextBoxTool::updateSettings()
{
    m_firstUse = true;
    if (!isConfigurable())
        return;
    QSettings settings;
    m_useOnce = settings.value(QStringLiteral("TextBoxTool/UseOnce"), false).toBool();
    const QString family =
        settings.value(QStringLiteral("TextBoxTool/DefaultFontFamily"), QStringLiteral("Courier")).toString();
    // Within the sizes the settings panel offers: a damaged store keeps the default size.
    const int size = FontSizes::storedPointSize(settings.value(QStringLiteral("TextBoxTool/DefaultFontSize"), 10), 10);
    m_font = FontSizes::fontOf(family, size);
}

void TextBoxTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << "Text box tool pressed").endLine();
    m_page = page;
    m_pressed = true;
    m_pressedOnTextBox = false;
    if (!page)
        return;

    // Only a text box counts: the document's own text is a text item too, and a click on it
    // places a box over it.
    const QTransform transform = page->view() ? page->view()->transform() : QTransform();
    QGraphicsItem* top = page->itemAt(event->scenePos(), transform);
    if (dynamic_cast<TextBoxAnn*>(top)) {
        m_pressedOnTextBox = true;
        return;
    }
    if (m_useOnce && !m_firstUse) {
        // This click places nothing: its release goes to the tool that is current by then.
        m_page = nullptr;
        m_pressed = false;
        returnToPreviousTool();
    }
}

void TextBoxTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(event);
    Q_UNUSED(page);
}

void TextBoxTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    Q_UNUSED(page);
    (traceLog << "Text box tool released").endLine();
    if (m_pressed && !m_pressedOnTextBox) {
        discardAnnotation(); // a box that no page took (none should be left)
        auto* box = new TextBoxAnn;
        box->setDefaultTextColor(m_pen.color());
        box->setFont(m_font);
        box->setPlainText(QCoreApplication::translate("TextBoxTool", "Enter Text Here"));
        box->setTextInteractionFlags(Qt::TextEditorInteraction);
        box->setFlag(QGraphicsItem::ItemIsFocusable, true);
        box->setFlag(QGraphicsItem::ItemIsMovable, true);
        box->setFlag(QGraphicsItem::ItemIsSelectable, true);
        box->setPos(event->scenePos() - QPointF(2, 2));
        // Taken by the scene when the page adds the box, so the user can type at once.
        box->setFocus(Qt::OtherFocusReason);
        m_annotation = box;
        m_firstUse = false;
    }
    m_pressed = false;
    m_pressedOnTextBox = false;
    m_page = nullptr;
}

void TextBoxTool::returnToPreviousTool()
{
    if (m_mainWindow)
        m_mainWindow->restorePreviousTool();
}
