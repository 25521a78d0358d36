// The main window's search bar and its statistics window.
#include "tavrin.h"

#include "core/logger.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "statisticsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolBar>

void Tavrin::showSearchToolBar()
{
    if (!m_pageStack || m_pageStack->currentIndex() < 0)
        return;
    TVR_TRACE();
    if (m_searchToolBar->isHidden())
        m_searchToolBar->show();
    m_searchComboBox->setFocus();
}

namespace {
// The page that a search command acts on: the current page, when it shows text.
Page* textPage(Page* page)
{
    return page && page->documentType() == TextDocument ? page : nullptr;
}

// Previous and Next: a text other than the last one searched is searched from the beginning
// of the document; the same text goes on from the page's last match.
void searchFromBar(Page* page, QString& lastText, const QString& text, bool caseSensitive, bool wholeWords,
                   bool forward)
{
    if (text != lastText) {
        lastText = text;
        page->resetSearch();
    }
    page->search(text, caseSensitive, wholeWords, forward);
}
} // namespace

void Tavrin::search(const QString& text)
{
    Page* page = textPage(currentPage());
    if (!page)
        return;
    TVR_TRACE();
    page->search(text, m_caseSensitiveCheckBox->isChecked(), m_wholeWordsCheckBox->isChecked(), true);
}

void Tavrin::searchPrev()
{
    Page* page = textPage(currentPage());
    if (!page)
        return;
    TVR_TRACE();
    searchFromBar(page, m_searchText, m_searchComboBox->currentText(), m_caseSensitiveCheckBox->isChecked(),
                  m_wholeWordsCheckBox->isChecked(), false);
}

void Tavrin::searchNext()
{
    Page* page = textPage(currentPage());
    if (!page)
        return;
    TVR_TRACE();
    searchFromBar(page, m_searchText, m_searchComboBox->currentText(), m_caseSensitiveCheckBox->isChecked(),
                  m_wholeWordsCheckBox->isChecked(), true);
}

void Tavrin::showStatistics()
{
    TVR_TRACE();
    (traceLog << "Show text statistics").endLine();
    if (!m_statisticsDialog) {
        m_statisticsDialog = new StatisticsDialog(this);
        m_statisticsDialog->setWindowFlags(Qt::Drawer | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                           | Qt::CustomizeWindowHint);
    }
    m_statisticsDialog->exec();
}
