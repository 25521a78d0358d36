/*
 * Turns the tools' table of named pen styles into the entries of a combo box and maps between the
 * current entry and its stored name. List and table are matched by index alone, so fill expects an
 * empty list, whose order must then stay as it is.
 */
#include "settings/penstyleentries.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRect>

namespace PenStyleEntries {

QIcon preview(Qt::PenStyle style)
{
    QPixmap pixmap(50, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Width 0: a one-pixel cosmetic line, whatever the painter's scale.
    painter.setPen(QPen(QColor(Qt::black), 0, style));
    // Leaves three pixels free at either end: columns 0 to 2 and 47 to 49.
    painter.drawLine(3, 8, 46, 8);
    painter.setPen(QPen(QColor(120, 120, 255, 102), 0));
    painter.drawRect(QRect(0, 1, 49, 14));
    painter.end();
    return QIcon(pixmap);
}

// A second call would append the entries again.
void fill(QComboBox* list, const char* context)
{
    for (int i = 0; i < Count; ++i)
        list->addItem(preview(entry(i).style), QCoreApplication::translate(context, entry(i).name));
}

void select(QComboBox* list, const QString& name)
{
    const int index = DragToolSupport::penStyleIndex(name);
    if (index >= 0)
        list->setCurrentIndex(index);
}

QString currentName(const QComboBox* list)
{
    return QLatin1String(entry(list->currentIndex()).name);
}

} // namespace PenStyleEntries
