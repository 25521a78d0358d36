#ifndef QUIBBET_QTTOOLBARMANAGER_H
#define QUIBBET_QTTOOLBARMANAGER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QMainWindow;
class QToolBar;

// Keeps the tool bars that the user may customise, grouped by category, and remembers the
// contents each bar had when it was registered (its defaults). A bar's contents can be
// replaced by any of the registered actions, reset to its defaults, and the whole
// customisation saved and restored as a versioned byte array that refers to bars and actions
// by their object names.
//
// Visibility: a bar counts as hidden in the saved state only while the user hid it (through
// its toggle action, the customise dialog or setToolBarVisible) and it is still hidden. Bars
// that the program hides for a while (view modes, full-screen mode) are saved as visible, so
// that such a state does not outlive the mode.
class QtToolBarManager : public QObject
{
    Q_OBJECT
public:
    explicit QtToolBarManager(QObject* parent = nullptr);
    ~QtToolBarManager() override;

    // The main window whose bars this manager serves.
    void setMainWindow(QMainWindow* window);
    QMainWindow* mainWindow() const;

    // Registers a bar under a category (categories keep the order of their first use). The
    // bar's present contents become its defaults. A bar registered already, or null, is
    // ignored.
    void addToolBar(QToolBar* toolBar, const QString& category);
    void removeToolBar(QToolBar* toolBar);
    // Files a registered bar under another category name (a language switch renames them).
    void setToolBarCategory(QToolBar* toolBar, const QString& category);

    QStringList categories() const;
    QList<QToolBar*> toolBars(const QString& category) const;
    QList<QToolBar*> toolBars() const;
    QString category(QToolBar* toolBar) const;

    // A bar's contents as the manager sees them: its actions in order, a separator as null.
    QList<QAction*> toolBarActions(QToolBar* toolBar) const;
    QList<QAction*> defaultToolBarActions(QToolBar* toolBar) const;
    // Every action that registered bars held at registration, without separators, in order.
    QList<QAction*> availableActions() const;

    // Replaces a registered bar's contents; null stands for a separator. Actions that no
    // registered bar held at registration are skipped, and so is a second copy of an action.
    void setToolBarActions(QToolBar* toolBar, const QList<QAction*>& actions);
    void resetToolBar(QToolBar* toolBar);
    void resetAllToolBars();

    // Shows or hides a registered bar as the user's own choice.
    void setToolBarVisible(QToolBar* toolBar, bool visible);
    bool isHiddenByUser(QToolBar* toolBar) const;

    QByteArray saveState(int version = 0) const;
    // Applies a state that saveState() made with the same version. A state of another version,
    // or one that cannot be read completely, changes nothing and gives false. Bars and actions
    // that the state names but that are not registered are skipped.
    bool restoreState(const QByteArray& state, int version = 0);

signals:
    // A bar's contents were replaced (set, reset or restored).
    void toolBarChanged(QToolBar* toolBar, const QList<QAction*>& actions);

private:
    // One place of a bar's defaults: an action or a separator. An action that has gone
    // leaves a null pointer that is skipped.
    struct Item
    {
        QPointer<QAction> action;
        bool separator = false;
    };
    struct Entry
    {
        QPointer<QToolBar> toolBar;
        QString category;
        QList<Item> defaults;
        bool hiddenByUser = false;
    };

    Entry* entry(QToolBar* toolBar);
    const Entry* entry(QToolBar* toolBar) const;
    bool isAvailable(QAction* action) const;
    QAction* findAction(const QString& objectName) const;
    void forgetDestroyedBars();
    void applyActions(Entry& entry, const QList<QAction*>& actions);

    QPointer<QMainWindow> m_mainWindow;
    QList<Entry> m_entries;
};

#endif
