#include "annotations/activeelementslist.h"

#include "annotations/activeelement.h"
#include "pages/page.h"
#include "tavrin.h"  // reaches up: main window above the engine: its services and data folders

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int MaxRowTextLength = 40;

// The filter box's entries, in index order: all tags, then one per category.
const char* const FilterTexts[] = {
    QT_TRANSLATE_NOOP("ActiveElementsList", "All"),       QT_TRANSLATE_NOOP("ActiveElementsList", "Ideas"),
    QT_TRANSLATE_NOOP("ActiveElementsList", "Notes"),     QT_TRANSLATE_NOOP("ActiveElementsList", "Questions"),
    QT_TRANSLATE_NOOP("ActiveElementsList", "Important"), QT_TRANSLATE_NOOP("ActiveElementsList", "Bugs"),
};
constexpr int FilterCount = int(sizeof(FilterTexts) / sizeof(FilterTexts[0]));
} // namespace

ActiveElementsList::ActiveElementsList(QWidget* parent)
    : QDialog(parent)
    , m_mainWindow(qobject_cast<Tavrin*>(parent))
{
    m_listWidget = new QListWidget;
    m_listWidget->setMinimumWidth(180);

    m_filterBox = new QComboBox(this);
    m_filterBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    for (int index = 0; index < FilterCount; ++index)
        m_filterBox->addItem(tr(FilterTexts[index]));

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
}

void ActiveElementsList::retranslate()
{
    setWindowTitle(tr("Active Elements List"));
    m_showLabel->setText(tr("Show: "));
    // Only the texts change: the chosen filter and the rows stay.
    const QSignalBlocker blocker(m_filterBox);
    for (int index = 0; index < FilterCount && index < m_filterBox->count(); ++index)
        m_filterBox->setItemText(index, tr(FilterTexts[index]));
    m_currentPageBox->setText(tr("only current page"));
}

void ActiveElementsList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ActiveElementsList::addElement(ActiveElement* element, Page* page)
{
    if (!element || !page)
        return;
    m_entries.append({ element, page });
    // A tag deleted with its page's annotations, or a page deleted with its tags, leaves the
    // rows at the next turn of the event loop; until then its guarded pointer has let go of it
    // and its row leads nowhere.
    connect(element, &QObject::destroyed, m_refreshTimer, qOverload<>(&QTimer::start));
    connect(page, &QObject::destroyed, m_refreshTimer, qOverload<>(&QTimer::start), Qt::UniqueConnection);
    // A registration rebuilds the rows. Within a burst of registrations in one turn of the
    // event loop (a file load registers all its tags at once) the rows of the first rebuild stay
    // right and the new tag's row, if it has one, is the last: it is appended, so thousands of
    // tags register in linear time. Once the burst is over the rows are checked against a full
    // rebuild, which they then match.
    const bool inBurst = m_refreshTimer->isActive();
    Page* current = m_currentPageBox->isChecked() && m_mainWindow ? m_mainWindow->currentPage() : nullptr;
    if (!inBurst || (m_currentPageBox->isChecked() && current != m_rowsPage)) {
        updateListWidget();
    } else if (!m_currentPageBox->isChecked() || current) {
        if (passes(m_entries.last(), current, m_filterBox->currentIndex())) {
            addListItem(element);
            m_rowMap.append(m_entries.size() - 1);
        }
    }
    m_refreshTimer->start();
}

bool ActiveElementsList::isAlive(const ActiveElementEntry& entry)
{
    return entry.element && entry.page;
}

bool ActiveElementsList::passes(const ActiveElementEntry& entry, Page* current, int filter) const
{
    if (!isAlive(entry))
        return false;
    if (current && entry.page.data() != current)
        return false;
    return filter == 0 || entry.element->category() == filter - 1;
}

QList<int> ActiveElementsList::rowsFor(Page* current) const
{
    QList<int> rows;
    const int filter = m_filterBox->currentIndex();
    for (int index = 0; index < m_entries.size(); ++index) {
        if (passes(m_entries.at(index), current, filter))
            rows.append(index);
    }
    return rows;
}

QList<int> ActiveElementsList::wantedRows() const
{
    if (!m_currentPageBox->isChecked())
        return rowsFor(nullptr);
    Page* current = m_mainWindow ? m_mainWindow->currentPage() : nullptr;
    m_rowsPage = current;
    return current ? rowsFor(current) : QList<int>();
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
    // The rows stay made for the current page they were made for: a switch of tabs alone does
    // not change them until the next rebuild.
    QList<int> rows;
    if (!m_currentPageBox->isChecked())
        rows = rowsFor(nullptr);
    else if (m_rowsPage)
        rows = rowsFor(m_rowsPage.data());
    bool same = rows == m_rowMap && m_listWidget->count() == rows.size();
    for (int row = 0; same && row < rows.size(); ++row)
        same = m_listWidget->item(row)->text() == rowText(m_entries.at(rows.at(row)).element->text());
    if (!same)
        fillRows(rows);
}

void ActiveElementsList::gotoElement(int row)
{
    if (row < 0 || row >= m_rowMap.size() || !m_mainWindow)
        return;
    const ActiveElementEntry& entry = m_entries.at(m_rowMap.at(row));
    // A row can outlive its tag only until the rows are checked again; never hand on a
    // deleted one.
    if (!isAlive(entry))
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
