#include "annotations/activeelementslist.h"

#include "annotations/activeelement.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "tavrin.h"  // reaches up: main window above the engine: its services and data folders

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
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

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(0);
    connect(m_refreshTimer, &QTimer::timeout, this, &ActiveElementsList::refreshRows);

    // A closed tab takes its page's tags out of the rows; an opened one brings them in.
    if (m_mainWindow && m_mainWindow->pageStack())
        connect(m_mainWindow->pageStack(), &PageStack::tabsChanged, this, &ActiveElementsList::refreshRows);
}

void ActiveElementsList::addElement(ActiveElement* element, Page* page)
{
    if (!element || !page)
        return;
    m_entries.append({ element, page });
    // A tag deleted with its page's annotations leaves the rows soon after; until then its
    // guarded pointer has already let go of it and its row leads nowhere.
    connect(element, &QObject::destroyed, m_refreshTimer, qOverload<>(&QTimer::start));
    watchPage(page);
    // The rows are in registration order, so the new tag's row, if it has one, is the last:
    // a file with thousands of tags registers them in linear time.
    const ActiveElementEntry& entry = m_entries.last();
    Page* current = m_currentPageBox->isChecked() && m_mainWindow ? m_mainWindow->currentPage() : nullptr;
    // Rows made for another current page are made again from the start.
    if (m_currentPageBox->isChecked() && current != m_rowsPage) {
        updateListWidget();
        return;
    }
    if (m_currentPageBox->isChecked() && !current)
        return;
    if (passes(entry, openPages(), current, m_filterBox->currentIndex())) {
        addListItem(element);
        m_rowMap.append(m_entries.size() - 1);
    }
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
        connect(stack, &QUndoStack::indexChanged, this, &ActiveElementsList::refreshRows);
    connect(page, &QObject::destroyed, m_refreshTimer, qOverload<>(&QTimer::start));
}

QSet<const Page*> ActiveElementsList::openPages() const
{
    QSet<const Page*> open;
    if (!m_mainWindow || !m_mainWindow->pageStack())
        return open;
    PageStack* stack = m_mainWindow->pageStack();
    for (int index = 0; index < stack->count(); ++index) {
        if (const Page* page = stack->pageAt(index))
            open.insert(page);
    }
    return open;
}

bool ActiveElementsList::isListable(const ActiveElementEntry& entry) const
{
    ActiveElement* element = entry.element.data();
    Page* page = entry.page.data();
    if (!element || !page || element->scene() != page)
        return false;
    // Without a main window (a list on its own) every page counts as open.
    return !m_mainWindow || !m_mainWindow->pageStack() || openPages().contains(page);
}

bool ActiveElementsList::passes(const ActiveElementEntry& entry, const QSet<const Page*>& open, Page* current,
                                int filter) const
{
    ActiveElement* element = entry.element.data();
    Page* page = entry.page.data();
    if (!element || !page || element->scene() != page)
        return false;
    if (m_mainWindow && m_mainWindow->pageStack() && !open.contains(page))
        return false;
    if (current && page != current)
        return false;
    return filter == 0 || element->category() == filter - 1;
}

QList<int> ActiveElementsList::wantedRows() const
{
    QList<int> rows;
    Page* current = nullptr;
    if (m_currentPageBox->isChecked()) {
        current = m_mainWindow ? m_mainWindow->currentPage() : nullptr;
        m_rowsPage = current;
        if (!current)
            return rows;
    }
    const QSet<const Page*> open = openPages();
    const int filter = m_filterBox->currentIndex();
    for (int index = 0; index < m_entries.size(); ++index) {
        if (passes(m_entries.at(index), open, current, filter))
            rows.append(index);
    }
    return rows;
}

void ActiveElementsList::fillRows(const QList<int>& rows)
{
    m_refreshTimer->stop();
    // Clearing reports row -1 and filling may report new current rows: neither is a choice of
    // the user, so neither may bring a tag into view.
    const QSignalBlocker blocker(m_listWidget);
    m_listWidget->clear();
    m_rowMap = rows;
    for (int index : rows)
        addListItem(m_entries.at(index).element);
}

void ActiveElementsList::updateListWidget()
{
    fillRows(wantedRows());
}

void ActiveElementsList::refreshRows()
{
    const QList<int> rows = wantedRows();
    if (rows != m_rowMap)
        fillRows(rows);
    else
        m_refreshTimer->stop();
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
