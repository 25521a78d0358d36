/*
 * Empties the tab widget from the front; removed page widgets are not deleted.
 */
#include "pagestack.h"

PageStack::PageStack(QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageStack"));
}

bool PageStack::closeAllTabs()
{
    while (count() > 0)
        removeTab(0);
    return true;
}
