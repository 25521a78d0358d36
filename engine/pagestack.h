#ifndef QUIBBET_PAGESTACK_H
#define QUIBBET_PAGESTACK_H

#include <QTabWidget>

class Page;

// The tab widget of open pages: one view per open document.
class PageStack : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageStack(QWidget* parent = nullptr);

    // Closes every tab in turn; a modified page asks Save, Discard or Cancel.
    // False when the user cancelled: the tabs not yet closed stay open.
    bool closeAllTabs();
};

#endif
