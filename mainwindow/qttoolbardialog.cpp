/*
 * Lets the user edit toolbars on a working copy and writes it back on request. Choosing a manager
 * fills the tree and takes a pending state (rows plus visibility) from each bar; the list and the
 * check box show the state of the bar selected in the tree. Edits go into that pending state, and
 * the real bars change only in apply(), which OK also runs. While the widgets are being filled,
 * m_filling is set so that their change signals are not taken for user edits.
 */
#include "qttoolbardialog.h"

#include "qttoolbarmanager.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// An action's text as a list shows it: without the mnemonic marks.
QString plainText(const QAction* action)
{
    // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single marks
    // are removed. "Save && E&xit" becomes "Save & Exit".
    QString text = action->text();
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}
} // namespace

QtToolBarDialog::QtToolBarDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("QtToolBarDialog"));

    m_barsLabel = new QLabel(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("toolBarTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(true);

    m_actionsLabel = new QLabel(this);
    m_actionList = new QListWidget(this);
    m_actionList->setObjectName(QStringLiteral("actionList"));
    m_visibleCheckBox = new QCheckBox(this);
    m_visibleCheckBox->setObjectName(QStringLiteral("visibleCheckBox"));

    m_upButton = new QPushButton(this);
    m_upButton->setObjectName(QStringLiteral("upButton"));
    m_downButton = new QPushButton(this);
    m_downButton->setObjectName(QStringLiteral("downButton"));
    m_defaultsButton = new QPushButton(this);
    m_defaultsButton->setObjectName(QStringLiteral("defaultsButton"));

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);

    auto* left = new QVBoxLayout;
    left->addWidget(m_barsLabel);
    left->addWidget(m_tree);

    auto* moveButtons = new QVBoxLayout;
    moveButtons->addWidget(m_upButton);
    moveButtons->addWidget(m_downButton);
    moveButtons->addStretch(1);
    moveButtons->addWidget(m_defaultsButton);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_actionList, 1);
    listRow->addLayout(moveButtons);

    auto* right = new QVBoxLayout;
    right->addWidget(m_actionsLabel);
    right->addLayout(listRow);
    right->addWidget(m_visibleCheckBox);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);

    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addWidget(m_buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &QtToolBarDialog::currentBarChanged);
    connect(m_actionList, &QListWidget::itemChanged, this, &QtToolBarDialog::actionItemChanged);
    connect(m_actionList, &QListWidget::currentRowChanged, this, &QtToolBarDialog::updateMoveButtons);
    connect(m_visibleCheckBox, &QCheckBox::toggled, this, &QtToolBarDialog::visibleToggled);
    connect(m_upButton, &QPushButton::clicked, this, &QtToolBarDialog::moveUp);
    connect(m_downButton, &QPushButton::clicked, this, &QtToolBarDialog::moveDown);
    connect(m_defaultsButton, &QPushButton::clicked, this, &QtToolBarDialog::restoreDefaults);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QtToolBarDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QtToolBarDialog::reject);
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &QtToolBarDialog::apply);

    // Needs all the widgets above to exist, since it sets their texts.
    retranslateUi();
    resize(560, 420);
    updateMoveButtons();
}

QtToolBarDialog::~QtToolBarDialog() = default;

void QtToolBarDialog::retranslateUi()
{
    setWindowTitle(tr("Customize Toolbars"));
    m_barsLabel->setText(tr("Toolbars:"));
    m_actionsLabel->setText(tr("Actions:"));
    m_visibleCheckBox->setText(tr("Show this toolbar"));
    m_upButton->setText(tr("Move Up"));
    m_downButton->setText(tr("Move Down"));
    m_defaultsButton->setText(tr("Restore Defaults"));
    // Separator rows carry a null action and hold a translated text of their own. Setting it emits
    // itemChanged, but actionItemChanged() then just stores the check state the row already has.
    for (int row = 0; row < m_actionList->count(); ++row) {
        QListWidgetItem* item = m_actionList->item(row);
        if (!item->data(Qt::UserRole).value<QObject*>())
            item->setText(tr("Separator"));
    }
}

void QtToolBarDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void QtToolBarDialog::setToolBarManager(QtToolBarManager* manager)
{
    m_manager = manager;
    // Edits not yet applied are dropped here; a null manager leaves the tree empty and the list
    // disabled.
    m_pending.clear();
    fillTree();
}

// Builds the working copy for one bar: its present actions in order, checked, then the missing
// default actions, unchecked. With defaults A, separator, B and a bar now holding B, C, the rows
// are B and C checked and A unchecked. With defaults set, the rows are exactly the default list,
// all checked, and the bar counts as visible.
QtToolBarDialog::Pending QtToolBarDialog::pendingFromBar(QToolBar* toolBar, bool defaults) const
{
    Pending pending;
    // isHidden() reports the bar's own hidden state, so a bar whose window is not on screen yet
    // still counts as shown.
    pending.visible = defaults || !toolBar->isHidden();
    const QList<QAction*> defaultActions = m_manager->defaultToolBarActions(toolBar);
    const QList<QAction*> present = defaults ? defaultActions : m_manager->toolBarActions(toolBar);
    for (QAction* action : present)
        pending.rows.append({ action, true });
    // What the bar held at first but does not show now can be checked back in.
    for (QAction* action : defaultActions) {
        // A null action is a separator; missing separators are not offered again.
        if (action && !present.contains(action))
            pending.rows.append({ action, false });
    }
    return pending;
}

void QtToolBarDialog::fillTree()
{
    // Clearing the tree can change the current item while m_barOfItem still holds the old items,
    // so currentBarChanged() must stay idle until the map is rebuilt.
    m_filling = true;
    m_tree->clear();
    m_barOfItem.clear();
    QTreeWidgetItem* first = nullptr;
    if (m_manager) {
        for (const QString& category : m_manager->categories()) {
            auto* categoryItem = new QTreeWidgetItem(m_tree, { category });
            QFont bold = categoryItem->font(0);
            bold.setBold(true);
            categoryItem->setFont(0, bold);
            // Category rows are headings: enabled, but not selectable.
            categoryItem->setFlags(Qt::ItemIsEnabled);
            for (QToolBar* bar : m_manager->toolBars(category)) {
                auto* barItem = new QTreeWidgetItem(categoryItem, { bar->windowTitle() });
                m_barOfItem.insert(barItem, bar);
                m_pending.insert(bar, pendingFromBar(bar, false));
                if (!first)
                    first = barItem;
            }
            categoryItem->setExpanded(true);
        }
    }
    m_filling = false;
    // Must come after m_filling is reset: selecting the first bar fills the action list through
    // currentBarChanged(). Without a bar no such signal is certain, so the list is emptied
    // directly.
    if (first)
        m_tree->setCurrentItem(first);
    else
        fillActionList();
}

QToolBar* QtToolBarDialog::currentToolBar() const
{
    // Null for a category row or when nothing is current; callers treat that as no bar selected.
    return m_barOfItem.value(m_tree->currentItem(), nullptr);
}

void QtToolBarDialog::setCurrentToolBar(QToolBar* toolBar)
{
    for (auto it = m_barOfItem.cbegin(); it != m_barOfItem.cend(); ++it) {
        if (it.value() == toolBar) {
            m_tree->setCurrentItem(it.key());
            return;
        }
    }
}

void QtToolBarDialog::currentBarChanged()
{
    if (!m_filling)
        fillActionList();
}

// Rebuilds the list from the pending state of the current bar. List row n always matches
// pending.rows[n], which actionItemChanged() and moveRow() rely on.
void QtToolBarDialog::fillActionList()
{
    m_filling = true;
    // Read before clear(), which resets the current row; it is restored below if the new list is
    // long enough.
    const int keepRow = m_actionList->currentRow();
    m_actionList->clear();
    QToolBar* bar = currentToolBar();
    m_actionList->setEnabled(bar);
    m_visibleCheckBox->setEnabled(bar);
    m_defaultsButton->setEnabled(bar);
    if (bar) {
        const Pending& pending = m_pending[bar];
        for (const Row& row : pending.rows) {
            auto* item = new QListWidgetItem(m_actionList);
            if (row.action) {
                item->setText(plainText(row.action));
                item->setIcon(row.action->icon());
            } else {
                item->setText(tr("Separator"));
            }
            item->setData(Qt::UserRole, QVariant::fromValue<QObject*>(row.action));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(row.shown ? Qt::Checked : Qt::Unchecked);
        }
        m_visibleCheckBox->setChecked(pending.visible);
        if (keepRow >= 0 && keepRow < m_actionList->count())
            m_actionList->setCurrentRow(keepRow);
    } else {
        m_visibleCheckBox->setChecked(false);
    }
    m_filling = false;
    // Called once more at the end because row signals during the fill saw a partly built list.
    updateMoveButtons();
}

void QtToolBarDialog::actionItemChanged(QListWidgetItem* item)
{
    QToolBar* bar = currentToolBar();
    if (m_filling || !bar)
        return;
    const int row = m_actionList->row(item);
    Pending& pending = m_pending[bar];
    if (row >= 0 && row < pending.rows.size())
        pending.rows[row].shown = item->checkState() == Qt::Checked;
}

void QtToolBarDialog::visibleToggled(bool visible)
{
    QToolBar* bar = currentToolBar();
    if (m_filling || !bar)
        return;
    m_pending[bar].visible = visible;
}

// Reorders the pending rows and rebuilds the list. The range check covers the ends: moving row 0
// up asks for -1 and does nothing.
void QtToolBarDialog::moveRow(int from, int to)
{
    QToolBar* bar = currentToolBar();
    if (!bar)
        return;
    Pending& pending = m_pending[bar];
    if (from < 0 || to < 0 || from >= pending.rows.size() || to >= pending.rows.size())
        return;
    pending.rows.move(from, to);
    fillActionList();
    // The rebuild kept the old row number, so the selection has to follow the moved row.
    m_actionList->setCurrentRow(to);
}

void QtToolBarDialog::moveUp()
{
    const int row = m_actionList->currentRow();
    moveRow(row, row - 1);
}

void QtToolBarDialog::moveDown()
{
    const int row = m_actionList->currentRow();
    moveRow(row, row + 1);
}

void QtToolBarDialog::updateMoveButtons()
{
    const int row = m_actionList->currentRow();
    m_upButton->setEnabled(currentToolBar() && row > 0);
    m_downButton->setEnabled(currentToolBar() && row >= 0 && row + 1 < m_actionList->count());
}

void QtToolBarDialog::restoreDefaults()
{
    QToolBar* bar = currentToolBar();
    if (!bar || !m_manager)
        return;
    // Replaces the rows and visibility in the working copy alone; the bar itself changes on
    // apply(). Actions outside the default list drop out of the rows.
    m_pending[bar] = pendingFromBar(bar, true);
    fillActionList();
}

void QtToolBarDialog::apply()
{
    if (!m_manager)
        return;
    // Walks the manager's present bars, not the keys of m_pending, so a pending entry for a bar it
    // no longer lists is not written.
    for (QToolBar* bar : m_manager->toolBars()) {
        auto it = m_pending.constFind(bar);
        if (it == m_pending.constEnd())
            continue;
        QList<QAction*> actions;
        for (const Row& row : it->rows) {
            if (row.shown)
                actions.append(row.action);
        }
        // The comparison includes order, so a mere move counts as a change, while a bar with equal
        // actions is left alone.
        if (actions != m_manager->toolBarActions(bar))
            m_manager->setToolBarActions(bar, actions);
        // Equal values mean a mismatch: wanted visible is true and hidden is true, or both are
        // false.
        if (it->visible == bar->isHidden())
            m_manager->setToolBarVisible(bar, it->visible);
    }
    // The bars now are what the dialog shows; unchecked rows stay offered.
    const QList<QToolBar*> bars = m_pending.keys();
    // Runs over a copy of the keys, as the entries are modified inside the loop.
    for (QToolBar* bar : bars) {
        Pending& pending = m_pending[bar];
        // Separators that were left out are gone from the bar; so they are from the list.
        pending.rows.removeIf([](const Row& row) { return !row.action && !row.shown; });
    }
    // Removing rows shifts the later ones, so the list is rebuilt to match the indexes again.
    fillActionList();
}

void QtToolBarDialog::accept()
{
    // Write the changes before the dialog closes with the accepted result.
    apply();
    QDialog::accept();
}
