#include "settings/penstyleentries.h"

#include <QColor>
#include <QComboBox>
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
    painter.drawLine(3, 8, 46, 8);
    painter.setPen(QPen(QColor(120, 120, 255, 102), 0));
    painter.drawRect(QRect(0, 1, 49, 14));
    painter.end();
    return QIcon(pixmap);
}

int indexOfName(const QString& name)
{
    for (int i = 0; i < Count; ++i) {
        if (name == QLatin1String(entry(i).name))
            return i;
    }
    return -1;
}

QString currentName(const QComboBox* list)
{
    return QLatin1String(entry(list->currentIndex()).name);
}

} // namespace PenStyleEntries
