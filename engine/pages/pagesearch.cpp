// Searching a page's text and counting its lines.
#include "pages/page.h"

#include "pages/documentitem.h"
#include "core/prompt.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextDocument>

bool Page::search(const QString& text, bool caseSensitive, bool wholeWords, bool forward)
{
    QTextDocument::FindFlags options;
    if (caseSensitive)
        options |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        options |= QTextDocument::FindWholeWords;
    if (!forward)
        options |= QTextDocument::FindBackward;

    QTextDocument* doc = m_document->document();
    // An image page has no text to search, whatever its text document may hold.
    QTextCursor found;
    if (!text.isEmpty() && m_documentType == TextDocument) {
        // The document searches from the cursor itself: a forward search starts at the end of
        // the last match, a backward one at its start. Nothing of the text is copied.
        if (m_searchCursor.isNull() || m_searchCursor.document() != doc)
            resetSearch();
        found = doc->find(text, m_searchCursor, options);
    }

    if (!found.isNull()) {
        m_searchCursor = found;
        QGraphicsTextItem* textItem = m_document->textItem();
        textItem->setTextCursor(m_searchCursor);
        const QRectF blockRect = doc->documentLayout()->blockBoundingRect(m_searchCursor.block());
        textItem->ensureVisible(blockRect, 50, 50);
        return true;
    }

    Prompt::information(nullptr, tr("Search Text"), tr("Document searching finished."), QMessageBox::Ok);
    // The next search starts again from the beginning.
    resetSearch();
    return false;
}

void Page::resetSearch()
{
    m_searchCursor = QTextCursor(m_document->document());
}

bool Page::isCommentLine(QStringView line)
{
    return line.startsWith(QLatin1String("//"));
}

void Page::lineStatistics(int& total, int& codeLines, int& commentLines, int& emptyLines) const
{
    total = codeLines = commentLines = emptyLines = 0;
    // The text of an image page is empty: one empty line.
    const QString text = m_documentType == TextDocument ? m_document->document()->toPlainText() : QString();
    // Walk the lines as views into the one plain-text copy; no string is made per line.
    qsizetype start = 0;
    while (true) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const QStringView line = QStringView(text).mid(start, (end < 0 ? text.size() : end) - start);
        ++total;
        if (line.isEmpty())
            ++emptyLines;
        else if (isCommentLine(line))
            ++commentLines;
        else
            ++codeLines;
        if (end < 0)
            break;
        start = end + 1;
    }
}
