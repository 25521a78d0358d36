#include "fittingsize.h"

#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

// Texts set while a widget was hidden leave stale sizes in the layouts above it, which only
// a shown widget refreshes: every cached size under the root is dropped before measuring.
void dropCachedSizes(QWidget* root)
{
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->updateGeometry();
    const QList<QLayout*> layouts = root->findChildren<QLayout*>();
    for (QLayout* layout : layouts)
        layout->invalidate();
}

} // namespace

namespace FittingSize {

void fixSize(QWidget* window, const QSize& formSize)
{
    QSize need;
    if (QLayout* layout = window->layout()) {
        dropCachedSizes(window);
        need = layout->totalMinimumSize();
    }
    window->setFixedSize(formSize.expandedTo(need));
}

void limitWidth(QWidget* widget, int formMaximum)
{
    if (widget->layout())
        dropCachedSizes(widget);
    widget->setMaximumWidth(qMax(formMaximum, widget->minimumSizeHint().width()));
}

void limitButtonWidth(QPushButton* button, int formMaximum)
{
    QStyleOptionButton option;
    option.initFrom(button);
    // Any width well above the frame's: only the difference to the contents counts.
    option.rect = QRect(0, 0, 1000, qMax(button->height(), 100));
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    // What the style keeps around the contents (bevel, frame, margins) at any width.
    const int frame = option.rect.width()
                      - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    int need = frame + button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    button->setMaximumWidth(qMax(formMaximum, need));
}

} // namespace FittingSize
