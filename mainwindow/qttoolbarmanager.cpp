/*
 * Keeps a list of registered tool bars, each with a snapshot of its first contents, and rebuilds
 * bars from lists of actions in which null stands for a separator. The snapshots together form the
 * pool of actions that a bar may receive, so a bar has to be registered before its contents can be
 * set, reset or restored. Set, reset and restore all end in applyActions(), which empties the bar,
 * fills it again and emits toolBarChanged(). Saving writes object names to a stream, and restoring
 * parses that stream completely before it resolves the names and touches a bar.
 */
#include "qttoolbarmanager.h"

#include <QAction>
#include <QDataStream>
#include <QIODevice>
#include <QMainWindow>
#include <QSet>
#include <QToolBar>

namespace {
// The state starts with this mark, so that a foreign byte array is recognised at once.
const quint32 stateMagic = 0x51544253; // "QTBS"
// The layout of the data after the version; a later layout gets a new number.
const quint32 stateFormat = 1;
// Limits that no real state comes near; a count beyond them means the data is not a state.
const quint32 maxBars = 1000;
const quint32 maxActionsPerBar = 10000;

// One bar as read from a saved state, held by name only. restoreState() collects these first and
// looks for the matching bars and actions after the whole array has proved readable.
struct BarRecord
{
    QString objectName;
    bool visible = true;
    QStringList actions; // empty name: separator
};
} // namespace

QtToolBarManager::QtToolBarManager(QObject* parent)
    : QObject(parent)
{
}

QtToolBarManager::~QtToolBarManager() = default;

void QtToolBarManager::setMainWindow(QMainWindow* window)
{
    m_mainWindow = window;
}

QMainWindow* QtToolBarManager::mainWindow() const
{
    return m_mainWindow;
}

// The snapshot stores a separator as a flag and not as a pointer, because applyActions() deletes
// the bar's own separators when it replaces the contents.
void QtToolBarManager::addToolBar(QToolBar* toolBar, const QString& category)
{
    if (!toolBar || entry(toolBar))
        return;
    Entry added;
    added.toolBar = toolBar;
    added.category = category;
    for (QAction* action : toolBar->actions()) {
        Item item;
        if (action->isSeparator())
            item.separator = true;
        else
            item.action = action;
        added.defaults.append(item);
    }
    m_entries.append(added);

    connect(toolBar, &QObject::destroyed, this, &QtToolBarManager::forgetDestroyedBars);
    // The bar's toggle action is the user's own way to show or hide it (the main window's
    // context menu lists it). A bar that becomes visible again, by whatever means, is no
    // longer hidden by the user.
    QPointer<QToolBar> guard(toolBar);
    // triggered comes only from activating the action, not from the program showing or hiding the
    // bar, so a hide by the program never sets the flag here.
    connect(toolBar->toggleViewAction(), &QAction::triggered, this, [this, guard](bool checked) {
        if (Entry* e = entry(guard))
            e->hiddenByUser = !checked;
    });
    // toggled also follows changes made by the program. Only the change to visible is used;
    // reacting to the other one would record a temporary hide as the user's choice.
    connect(toolBar->toggleViewAction(), &QAction::toggled, this, [this, guard](bool on) {
        if (Entry* e = entry(guard); e && on)
            e->hiddenByUser = false;
    });
}

// Leaves the bar's contents as they are, but its defaults leave the pool, so an action that no
// other registered bar had at registration can no longer be placed. Both senders are disconnected,
// since registering the bar again would otherwise connect a second set of handlers.
void QtToolBarManager::removeToolBar(QToolBar* toolBar)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).toolBar == toolBar) {
            disconnect(toolBar, nullptr, this, nullptr);
            disconnect(toolBar->toggleViewAction(), nullptr, this, nullptr);
            m_entries.removeAt(i);
            return;
        }
    }
}

void QtToolBarManager::setToolBarCategory(QToolBar* toolBar, const QString& category)
{
    if (Entry* e = entry(toolBar))
        e->category = category;
}

// QPointer is already null when destroyed is emitted, so the entry is found by its null pointer
// and the signal's argument is not needed.
void QtToolBarManager::forgetDestroyedBars()
{
    m_entries.removeIf([](const Entry& e) { return e.toolBar.isNull(); });
}

// The result points into m_entries and is valid only until an entry is added or removed. Null and
// unregistered bars both give null, which the callers use as their registration check.
QtToolBarManager::Entry* QtToolBarManager::entry(QToolBar* toolBar)
{
    if (!toolBar)
        return nullptr;
    for (Entry& e : m_entries) {
        if (e.toolBar == toolBar)
            return &e;
    }
    return nullptr;
}

const QtToolBarManager::Entry* QtToolBarManager::entry(QToolBar* toolBar) const
{
    return const_cast<QtToolBarManager*>(this)->entry(toolBar);
}

// Derived from the entries at each call: bars filed under File, Edit, File give File, Edit. A
// category disappears with its last bar.
QStringList QtToolBarManager::categories() const
{
    QStringList names;
    for (const Entry& e : m_entries) {
        if (e.toolBar && !names.contains(e.category))
            names.append(e.category);
    }
    return names;
}

QList<QToolBar*> QtToolBarManager::toolBars(const QString& category) const
{
    QList<QToolBar*> bars;
    for (const Entry& e : m_entries) {
        if (e.toolBar && e.category == category)
            bars.append(e.toolBar);
    }
    return bars;
}

QList<QToolBar*> QtToolBarManager::toolBars() const
{
    QList<QToolBar*> bars;
    for (const Entry& e : m_entries) {
        if (e.toolBar)
            bars.append(e.toolBar);
    }
    return bars;
}

QString QtToolBarManager::category(QToolBar* toolBar) const
{
    const Entry* e = entry(toolBar);
    return e ? e->category : QString();
}

QList<QAction*> QtToolBarManager::toolBarActions(QToolBar* toolBar) const
{
    QList<QAction*> actions;
    if (!entry(toolBar))
        return actions;
    for (QAction* action : toolBar->actions())
        actions.append(action->isSeparator() ? nullptr : action);
    return actions;
}

// An action destroyed since registration is dropped while the separators stay: A, separator, B
// gives A, null once B is gone.
QList<QAction*> QtToolBarManager::defaultToolBarActions(QToolBar* toolBar) const
{
    QList<QAction*> actions;
    if (const Entry* e = entry(toolBar)) {
        for (const Item& item : e->defaults) {
            if (item.separator)
                actions.append(nullptr);
            else if (item.action)
                actions.append(item.action);
        }
    }
    return actions;
}

// Built from the defaults and not from the present contents, so an action taken off every bar can
// still be put back.
QList<QAction*> QtToolBarManager::availableActions() const
{
    QList<QAction*> actions;
    for (const Entry& e : m_entries) {
        if (!e.toolBar)
            continue;
        for (const Item& item : e.defaults) {
            if (item.action && !actions.contains(item.action))
                actions.append(item.action);
        }
    }
    return actions;
}

// The null check matters because separators and destroyed actions have a null pointer in their
// item and would match a null argument.
bool QtToolBarManager::isAvailable(QAction* action) const
{
    if (!action)
        return false;
    for (const Entry& e : m_entries) {
        if (!e.toolBar)
            continue;
        for (const Item& item : e.defaults) {
            if (item.action == action)
                return true;
        }
    }
    return false;
}

// An empty name marks a separator in the saved state, so it never finds an action. With equal
// names the first in registration order wins.
QAction* QtToolBarManager::findAction(const QString& objectName) const
{
    if (objectName.isEmpty())
        return nullptr;
    for (QAction* action : availableActions()) {
        if (action->objectName() == objectName)
            return action;
    }
    return nullptr;
}

void QtToolBarManager::applyActions(Entry& e, const QList<QAction*>& actions)
{
    QToolBar* bar = e.toolBar;
    // Separators are the bar's own actions: they go with the contents they divided.
    for (QAction* action : bar->actions()) {
        // Actions are only detached, as they belong to others and may return below; a separator is
        // deleted only when the bar is its parent.
        bar->removeAction(action);
        if (action->isSeparator() && action->parent() == bar)
            delete action;
    }
    // Tracks what was placed, so with B unregistered the list A, null, A, B leaves A and a
    // separator. The signal carries this filtered result, not the list asked for.
    QSet<QAction*> placed;
    QList<QAction*> result;
    for (QAction* action : actions) {
        if (!action) {
            bar->addSeparator();
            result.append(nullptr);
        } else if (!placed.contains(action) && isAvailable(action)) {
            bar->addAction(action);
            placed.insert(action);
            result.append(action);
        }
    }
    emit toolBarChanged(bar, result);
}

void QtToolBarManager::setToolBarActions(QToolBar* toolBar, const QList<QAction*>& actions)
{
    if (Entry* e = entry(toolBar))
        applyActions(*e, actions);
}

void QtToolBarManager::resetToolBar(QToolBar* toolBar)
{
    if (Entry* e = entry(toolBar))
        applyActions(*e, defaultToolBarActions(toolBar));
}

void QtToolBarManager::resetAllToolBars()
{
    // toolBars() returns a copy and each bar is looked up again, so a bar unregistered by a
    // toolBarChanged() slot is skipped.
    for (QToolBar* bar : toolBars())
        resetToolBar(bar);
}

void QtToolBarManager::setToolBarVisible(QToolBar* toolBar, bool visible)
{
    Entry* e = entry(toolBar);
    if (!e)
        return;
    toolBar->setVisible(visible);
    // Set explicitly because the toggled handler ignores hiding, and a bar in a window not yet
    // shown may change without a toggle.
    e->hiddenByUser = !visible;
}

bool QtToolBarManager::isHiddenByUser(QToolBar* toolBar) const
{
    const Entry* e = entry(toolBar);
    // isHidden() is true only for a bar that is hidden itself, not for one whose window is merely
    // not shown.
    return e && e->hiddenByUser && toolBar->isHidden();
}

QByteArray QtToolBarManager::saveState(int version) const
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // A fixed stream version keeps the encoding the same under later Qt releases; restoreState()
    // must use the same one.
    stream.setVersion(QDataStream::Qt_5_15);

    // Collected beforehand because the count is written ahead of the bars. Bars without an object
    // name could not be matched on restoring.
    QList<const Entry*> named;
    for (const Entry& e : m_entries) {
        if (e.toolBar && !e.toolBar->objectName().isEmpty())
            named.append(&e);
    }
    stream << stateMagic << qint32(version) << stateFormat << quint32(named.size());
    for (const Entry* e : named) {
        QStringList names;
        for (QAction* action : e->toolBar->actions()) {
            if (action->isSeparator())
                names.append(QString());
            else if (!action->objectName().isEmpty())
                names.append(action->objectName());
            // An action without a name cannot be found again; it is left out.
        }
        // The count is that of the names kept, so open, separator, an unnamed action and save are
        // written as 3 followed by "open", "" and "save".
        stream << e->toolBar->objectName() << !isHiddenByUser(e->toolBar) << quint32(names.size());
        for (const QString& name : names)
            stream << name;
    }
    return data;
}

bool QtToolBarManager::restoreState(const QByteArray& state, int version)
{
    if (state.isEmpty())
        return false;
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_15);

    quint32 magic = 0;
    qint32 storedVersion = 0;
    quint32 format = 0;
    quint32 barCount = 0;
    stream >> magic >> storedVersion >> format >> barCount;
    if (stream.status() != QDataStream::Ok || magic != stateMagic || storedVersion != version
        || format != stateFormat || barCount > maxBars)
        return false;

    // The whole state is read before anything changes, so that a damaged one leaves the bars
    // as they are.
    QList<BarRecord> records;
    for (quint32 i = 0; i < barCount; ++i) {
        BarRecord record;
        quint32 actionCount = 0;
        stream >> record.objectName >> record.visible >> actionCount;
        if (stream.status() != QDataStream::Ok || actionCount > maxActionsPerBar)
            return false;
        for (quint32 j = 0; j < actionCount; ++j) {
            QString name;
            stream >> name;
            if (stream.status() != QDataStream::Ok)
                return false;
            record.actions.append(name);
        }
        records.append(record);
    }
    // Bytes left over mean that the data does not have this layout, so it is refused like a
    // truncated state.
    if (!stream.atEnd())
        return false;

    // From here on the bars change. Registered bars without a record keep their contents and
    // visibility.
    for (const BarRecord& record : qAsConst(records)) {
        Entry* e = nullptr;
        for (Entry& candidate : m_entries) {
            if (candidate.toolBar && candidate.toolBar->objectName() == record.objectName) {
                e = &candidate;
                break;
            }
        }
        if (!e)
            continue;
        QList<QAction*> actions;
        for (const QString& name : record.actions) {
            if (name.isEmpty())
                actions.append(nullptr);
            else if (QAction* action = findAction(name))
                actions.append(action);
        }
        applyActions(*e, actions);
        setToolBarVisible(e->toolBar, record.visible);
    }
    return true;
}
