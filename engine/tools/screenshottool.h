#ifndef QUIBBET_SCREENSHOTTOOL_H
#define QUIBBET_SCREENSHOTTOOL_H

#include "tools/tool.h"

#include <QCoreApplication>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

class Page;
class QPixmap;
class Tavrin;

// The snapshot tool: the user drags a rectangle over a page and that part of the page, the
// document with its annotations, becomes a picture on the clipboard, in a file chosen in a
// dialog or attached to a new e-mail. It creates no annotation; its selection frame is painted
// as the page's overlay, which the page keeps out of the picture.
class ScreenShotTool : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ScreenShotTool)

public:
    explicit ScreenShotTool(Tavrin* mainWindow);

    QCursor cursor() override;
    void updateSettings() override;
    void mousePress(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseMove(QGraphicsSceneMouseEvent* event, Page* page) override;
    void mouseRelease(QGraphicsSceneMouseEvent* event, Page* page) override;
    void paintOverlay(QPainter* painter) override;

    // The part of the page a snapshot shows (the selection with an inset of 2 on every side)
    // and where it lands in the picture. False when the source is below 3 units both ways.
    bool grabRects(QRectF& source, QRectF& target) const;
    void renderSelection(QPainter* painter, const QRectF& source, const QRectF& target);
    void renderToPixmap(QPixmap& pixmap, const QRectF& source, const QRectF& target);
    // Writes one A4 page, PDF or PostScript by the name's suffix, with the snapshot at its own
    // size in the top-left corner. False, with the reason in error, when the file could not be
    // written.
    bool renderToFile(const QString& fileName, const QRectF& source, const QRectF& target,
                      QString* error = nullptr);

    QRectF selection() const { return m_selection; }
    bool isSelecting() const { return m_selecting; }
    Page* page() const;
    bool toClipboard() const { return m_toClipboard; }
    bool toFile() const { return m_toFile; }
    bool viaEmail() const { return m_viaEmail; }
    bool useOnce() const { return m_useOnce; }

private:
    // A white picture of the source size (truncated to whole pixels) with the snapshot in it.
    QPixmap snapshotPixmap(const QRectF& source, const QRectF& target);
    void copyToClipboard(const QRectF& source, const QRectF& target);
    void saveToFile(const QRectF& source, const QRectF& target);
    void sendViaEmail(const QRectF& source, const QRectF& target);
    void warnNotWritten(const QString& fileName, const QString& error);

    Tavrin* m_mainWindow;
    QPointer<Page> m_page;
    QRectF m_selection;
    QPointF m_startPoint;
    bool m_selecting = false;
    bool m_toClipboard = true;
    bool m_toFile = false;
    bool m_viaEmail = false;
    bool m_useOnce = true;
};

#endif
