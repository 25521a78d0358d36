#include "core/pasteguard.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace {

// A widget that pastes the selection on a middle click: a line edit, or the viewport of a text
// edit or of a graphics view (whose text items paste the same way).
bool pastesOnMiddleClick(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (qobject_cast<QLineEdit*>(widget))
        return true;
    auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

} // namespace

void PasteGuard::install()
{
    static QPointer<PasteGuard> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = new PasteGuard(application);
    application->installEventFilter(installed);
}

bool PasteGuard::holdsNothing(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return !data || data->formats().isEmpty();
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // The text control has claimed the key by now (its shortcut override): only the paste
        // itself is left out, so the main window's Paste does not run in its place either.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && holdsNothing(QClipboard::Clipboard))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && pastesOnMiddleClick(watched)
            && QGuiApplication::clipboard()->supportsSelection() && holdsNothing(QClipboard::Selection))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
