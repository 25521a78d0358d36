// Active tags in the main window: the "Add Active Tag" menu, the tag dialog and the list.
#include "tavrin.h"

#include "annotations/activeelement.h"
#include "annotations/activeelementdialog.h"
#include "annotations/activeelementslist.h"
#include "core/logger.h"
#include "pages/page.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSignalMapper>

namespace {
// The menu's entry texts, in category order.
const char* const CategoryTexts[ActiveTagCategoryCount] = {
    QT_TRANSLATE_NOOP("Tavrin", "Idea"),      QT_TRANSLATE_NOOP("Tavrin", "Note"),
    QT_TRANSLATE_NOOP("Tavrin", "Question"),  QT_TRANSLATE_NOOP("Tavrin", "Important"),
    QT_TRANSLATE_NOOP("Tavrin", "Bug"),
};
} // namespace

void Tavrin::createActiveTagsMenu()
{
    TVR_STARTUP_TRACE();
    // The list of every tag registered during the run, a tool window of this one.
    m_activeElementsList = new ActiveElementsList(this);
    m_activeElementsList->setWindowFlags(Qt::Tool);
    // Closing the list by its own title bar unchecks the action that shows it.
    connect(m_activeElementsList, &ActiveElementsList::visibilityChanged, this, [this](bool visible) {
        const QSignalBlocker blocker(actionShowActiveElementsList);
        actionShowActiveElementsList->setChecked(visible);
    });

    // The dialog for new tags, kept for the window's life and filled again for every tag.
    activeTagDialog = new ActiveElementDialog(this);
    activeTagDialog->setWindowFlags(Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    // A Ctrl+click or double-click on a tag edits it in a dialog of its own.
    ActiveElement::setEditDialogRunner(
        [](ActiveElement* tag, Qt::WindowFlags flags) { ActiveElementDialog::editElement(tag, flags); });

    // The menu has no parent; it goes when the window goes.
    addActiveTagMenu = new QMenu;
    addActiveTagMenu->setObjectName(QStringLiteral("menuAddActiveTag"));
    addActiveTagMenu->setTitle(tr("Add Active Tag"));
    QMenu* menu = addActiveTagMenu;
    connect(this, &QObject::destroyed, menu, [menu] { delete menu; });

    activeTagSignalMapper = new QSignalMapper(this);
    connect(activeTagSignalMapper, &QSignalMapper::mappedInt, this, &Tavrin::addActiveElement);
    for (int category = 0; category < ActiveTagCategoryCount; ++category) {
        auto* action = new QAction(QIcon(activeTagIconPath(category)), tr(CategoryTexts[category]), this);
        action->setObjectName(QStringLiteral("actionAddActiveTag%1").arg(activeTagCategoryName(category)));
        addActiveTagMenu->addAction(action);
        m_activeTagActions.append(action);
        connect(action, &QAction::triggered, activeTagSignalMapper, qOverload<>(&QSignalMapper::map));
        activeTagSignalMapper->setMapping(action, category);
    }

    // Where the user finds them: the Extras menu, after the snapshot entry. The statistics
    // window of the open documents stands beside the list of tags.
    menuBonus->addSeparator();
    menuBonus->addMenu(addActiveTagMenu);
    menuBonus->addAction(actionShowActiveElementsList);
    menuBonus->addAction(actionShowStatistics);
}

void Tavrin::retranslateActiveTagsMenu()
{
    if (!addActiveTagMenu)
        return;
    addActiveTagMenu->setTitle(tr("Add Active Tag"));
    for (int category = 0; category < m_activeTagActions.size(); ++category)
        m_activeTagActions.at(category)->setText(tr(CategoryTexts[category]));
}

void Tavrin::addActiveElement(int category)
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page)
        return;
    auto* tag = new ActiveElement;
    // Beside and below the last mouse position, so that the icon and the author line do not
    // cover the point itself.
    tag->setPos(page->lastSceneX() + tag->iconSize().width(), page->lastSceneY() + tag->iconSize().height() + 12);
    tag->setFont(QFont(QStringLiteral("Arial"), 12));

    activeTagDialog->setElement(tag);
    page->clearFocus();
    if (activeTagDialog->exec() != QDialog::Accepted) {
        // The dialog lets go of a tag that is about to be deleted.
        delete tag;
        return;
    }
    if (category >= 0 && category < ActiveTagCategoryCount) {
        tag->setIcon(QPixmap(activeTagIconPath(category)));
        tag->setCategory(category);
    } else {
        (traceLog << " Unknown type of active element!").endLine();
    }
    tag->setFlag(QGraphicsItem::ItemIsMovable);
    tag->setFlag(QGraphicsItem::ItemIsSelectable);
    tag->setFlag(QGraphicsItem::ItemIsFocusable);
    page->addActiveElement(tag);
}
