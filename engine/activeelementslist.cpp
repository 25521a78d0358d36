#include "activeelementslist.h"

#include "activeelement.h"
#include "page.h"
#include "pagestack.h"
#include "tavrin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {
constexpr int MaxRowTextLength = 40;
}

ActiveElementsList::ActiveElementsList(QWidget* parent)
    : QDialog(parent)
    , m_mainWindow(qobject_cast<Tavrin*>(parent))
{
    m_listWidget = new QListWidget;
    m_listWidget->setMinimumWidth(180);

    m_filterBox = new QComboBox(this);
    m_filterBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_filterBox->addItems({ tr("All"), tr("Ideas"), tr("Notes"), tr("Questions"), tr("Important"), tr("Bugs") });

    m_showLabel = new QLabel(tr("Show: "));
    m_showLabel->setMaximumSize(m_showLabel->size());

    m_currentPageBox = new QCheckBox(tr("only current page"));
    m_currentPageBox->setChecked(false);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(m_showLabel);
    filterRow->addWidget(m_filterBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(m_listWidget);
    layout->addWidget(m_currentPageBox);

    setWindowTitle(tr("Active Elements List"));

    connect(m_listWidget, &QListWidget::currentRowChanged, this, &ActiveElementsList::gotoElement);
    connect(m_filterBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ActiveElementsList::updateListWidget);
    connect(m_currentPageBox, &QCheckBox::stateChanged, this, &ActiveElementsList::updateListWidget);

    // A closed tab takes its page's tags out of the rows.
    if (m_mainWindow && m_mainWindow->pageStack())
        connect(m_mainWindow->pageStack(), &PageStack::tabsChanged, this, &ActiveElementsList::updateListWidget);
}

void ActiveElementsList::addElement(ActiveElement* element, Page* page)
{
    if (!element || !page)
        return;
    m_entries.append({ element, page });
    // A tag deleted with its page's annotations leaves the rows at once; until then the
    // guarded pointer has already let go of it.
    connect(element, &QObject::destroyed, this, &ActiveElementsList::updateListWidget, Qt::UniqueConnection);
    watchPage(page);
    updateListWidget();
}

void ActiveElementsList::watchPage(Page* page)
{
    for (const QPointer<Page>& watched : std::as_const(m_watchedPages)) {
        if (watched == page)
            return;
    }
    m_watchedPages.append(page);
    // Cuts, removals and their undo and redo all go through the page's undo stack.
    if (QUndoStack* stack = page->undoStack())
        connect(stack, &QUndoStack::indexChanged, this, &ActiveElementsList::updateListWidget);
    connect(page, &QObject::destroyed, this, &ActiveElementsList::updateListWidget);
}

bool ActiveElementsList::isListable(const ActiveElementEntry& entry) const
{
    ActiveElement* element = entry.element.data();
    Page* page = entry.page.data();
    if (!element || !page || element->scene() != page)
        return false;
    // Without a main window (a list on its own) every page counts as open.
    if (!m_mainWindow || !m_mainWindow->pageStack())
        return true;
    const QList<QGraphicsView*> views = page->views();
    for (QGraphicsView* view : views) {
        if (m_mainWindow->pageStack()->indexOf(view) >= 0)
            return true;
    }
    return false;
}

void ActiveElementsList::updateListWidget()
{
    // Clearing reports row -1 and filling may report new current rows: neither is a choice of
    // the user, so neither may bring a tag into view.
    const QSignalBlocker blocker(m_listWidget);
    m_listWidget->clear();
    m_rowMap.clear();

    const int filter = m_filterBox->currentIndex();
    const bool onlyCurrentPage = m_currentPageBox->isChecked();
    Page* current = nullptr;
    if (onlyCurrentPage) {
        current = m_mainWindow ? m_mainWindow->currentPage() : nullptr;
        if (!current)
            return;
    }
    for (int index = 0; index < m_entries.size(); ++index) {
        const ActiveElementEntry& entry = m_entries.at(index);
        if (!isListable(entry))
            continue;
        if (onlyCurrentPage && entry.page != current)
            continue;
        if (filter != 0 && entry.element->category() != filter - 1)
            continue;
        addListItem(entry.element);
        m_rowMap.append(index);
    }
}

void ActiveElementsList::gotoElement(int row)
{
    if (row < 0 || row >= m_rowMap.size())
        return;
    const ActiveElementEntry& entry = m_entries.at(m_rowMap.at(row));
    // A row can outlive its tag only until the next rebuild; never hand on a stale one.
    if (!isListable(entry) || !m_mainWindow)
        return;
    m_mainWindow->showAnnotation(entry.element.data(), entry.page.data());
}

QString ActiveElementsList::rowText(const QString& description)
{
    QString text = description.simplified();
    if (text.size() > MaxRowTextLength)
        text = text.left(MaxRowTextLength) + QLatin1String("...");
    return text;
}

void ActiveElementsList::addListItem(ActiveElement* element)
{
    m_listWidget->addItem(new QListWidgetItem(QIcon(element->icon()), rowText(element->text())));
}

void ActiveElementsList::showEvent(QShowEvent* event)
{
    updateListWidget();
    QDialog::showEvent(event);
    emit visibilityChanged(true);
}

void ActiveElementsList::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    emit visibilityChanged(false);
}
