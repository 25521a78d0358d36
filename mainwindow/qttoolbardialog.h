#ifndef QUIBBET_QTTOOLBARDIALOG_H
#define QUIBBET_QTTOOLBARDIALOG_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>

class QtToolBarManager;
class QAction;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// Lets the user customise the bars of a tool-bar manager: the bars stand by category; for the
// chosen bar every action it may hold is listed, checked when the bar shows it, and can be
// moved up or down. Changes stay in the dialog until OK or Apply hands them to the manager.
class QtToolBarDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QtToolBarDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QtToolBarDialog() override;

    void setToolBarManager(QtToolBarManager* manager);
    QtToolBarManager* toolBarManager() const { return m_manager; }

    // The widgets, for the program's tests.
    QTreeWidget* toolBarTree() const { return m_tree; }
    QListWidget* actionList() const { return m_actionList; }
    QCheckBox* visibleCheckBox() const { return m_visibleCheckBox; }

    // The bar whose actions the list shows, or null.
    QToolBar* currentToolBar() const;
    // Chooses the bar whose actions the list shows.
    void setCurrentToolBar(QToolBar* toolBar);

public slots:
    void apply();
    void accept() override;
    // Puts the chosen bar back to the contents it was registered with.
    void restoreDefaults();
    void moveUp();
    void moveDown();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void currentBarChanged();
    void actionItemChanged(QListWidgetItem* item);
    void visibleToggled(bool visible);
    void updateMoveButtons();

private:
    // What the dialog will give a bar: every action it may hold in the order shown, each with
    // its check state (a separator as a null action), and the bar's visibility.
    struct Row
    {
        QAction* action = nullptr;
        bool shown = true;
    };
    struct Pending
    {
        QList<Row> rows;
        bool visible = true;
    };

    void retranslateUi();
    void fillTree();
    void fillActionList();
    Pending pendingFromBar(QToolBar* toolBar, bool defaults) const;
    void moveRow(int from, int to);

    QPointer<QtToolBarManager> m_manager;
    QHash<QToolBar*, Pending> m_pending;
    QHash<QTreeWidgetItem*, QToolBar*> m_barOfItem;
    bool m_filling = false;

    QLabel* m_barsLabel = nullptr;
    QLabel* m_actionsLabel = nullptr;
    QTreeWidget* m_tree = nullptr;
    QListWidget* m_actionList = nullptr;
    QCheckBox* m_visibleCheckBox = nullptr;
    QPushButton* m_upButton = nullptr;
    QPushButton* m_downButton = nullptr;
    QPushButton* m_defaultsButton = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

#endif
