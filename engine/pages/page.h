#ifndef QUIBBET_PAGE_H
#define QUIBBET_PAGE_H

#include "pages/textfileformat.h"

#include <QFont>
#include <QGraphicsScene>
#include <QPointer>
#include <QString>
#include <QTextCursor>

class ActiveElement;
class DocumentItem;
class PageView;
class Tavrin;
class QPrinter;
class QSyntaxHighlighter;
class QTextDocument;
class QUndoStack;

enum DocumentType { ImageDocument = 0, TextDocument = 1 };

// One open document: the scene that holds its document item (text with line numbers, or an
// image) and the annotations drawn over it. It hands its mouse events out by the main window's
// interaction mode, loads and saves through the IoSystem and keeps its own undo stack in the
// main window's undo group. A page has no Qt parent and lives until the program ends, also
// after its tab is closed.
class Page : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit Page(Tavrin* mainWindow);
    ~Page() override;

    Tavrin* mainWindow() const { return m_mainWindow; }

    // Lifetime and document.
    void newDocument();
    bool loadFile(const QString& fileName);
    void setTextContents(const QString& fileName, const QString& text, const QString& lineNumberText);
    bool setImageContents(const QString& fileName, const QString& imagePath);
    // An annotated document whose picture cannot be shown (missing, unreadable, or no regular
    // file): the page becomes an image page without a picture that keeps the link, so saving it
    // again writes the link back. Nothing is read and nothing is shown to the user.
    void setMissingImage(const QString& fileName, const QString& imagePath);
    // The largest picture the image reader opens, in pixels: its allocation limit at four bytes
    // a pixel (128 MB, 33,554,432 pixels, unless the limit was changed).
    static double largestPictureArea();
    // A picture size no larger than largestPictureArea(): a larger one is scaled down to it,
    // keeping its proportions. The page of a missing picture keeps the size its document gave
    // it only within what a picture could have: printing cuts the page into sheets by its height.
    static QSizeF boundedPictureSize(const QSizeF& size);
    // Saves under fileName, or under the page's own name when it is empty (asking first whether
    // an annotated page should become a ZNL file). keepState writes a copy: name, modified
    // state and title stay as they are.
    bool save(const QString& fileName, bool keepState);

    void setFileName(const QString& fileName);
    QString fileName() const { return m_fileName; }
    QString shortFileName() const { return m_shortFileName; }
    void setFileType(const QString& suffix) { m_fileType = suffix; }
    QString fileType() const { return m_fileType; }
    QString imagePath() const { return m_imagePath; }
    // Whether the picture came from a relative link of a ZNL file: a save then writes the link
    // relative to the saved file again, so the document and its picture can move together.
    bool imageLinkRelative() const { return m_imageLinkRelative; }
    void setImageLinkRelative(bool relative) { m_imageLinkRelative = relative; }
    int documentType() const { return m_documentType; }
    // How the page's text file was stored; a save writes it back the same way.
    TextFileFormat textFileFormat() const { return m_textFileFormat; }
    void setTextFileFormat(const TextFileFormat& format) { m_textFileFormat = format; }

    // The page's own flag (annotations) united with the document's (text).
    bool isModified() const;
    void setModified(bool modified);

    void resetProgress();
    void setProgress(int percent);

    // Document access.
    DocumentItem* documentItem() const { return m_document; }
    QTextDocument* document() const;
    QString selectedText() const;
    QFont documentFont() const;
    void setDocumentFont(const QFont& font);
    void setDocumentTextColor(const QColor& color);
    double documentWidth() const;
    double documentHeight() const;
    void insertTab();
    void setLineNumbersVisible(bool visible);
    void focusDocument();

    // View and main window.
    void setView(PageView* view);
    PageView* view() const;
    void updateMainWindow();
    double lastSceneX() const { return m_lastSceneX; }
    double lastSceneY() const { return m_lastSceneY; }
    double marginX() const { return m_marginX; }
    double marginY() const { return m_marginY; }

    // Annotations.
    void addAnnotation(QGraphicsItem* item);
    // A new tag: added through the undo stack like any annotation, then registered.
    void addActiveElement(ActiveElement* tag);
    // Tells the active-tags list about a tag of this page (tags read from a file come here
    // without an undo command, and only once the whole file has loaded).
    void registerActiveElement(ActiveElement* tag);
    void hideAnnotations(bool hide);
    bool annotationsVisible() const { return m_annotationsVisible; }
    bool hasAnnotations() const;
    bool containsItem(QGraphicsItem* item) const;
    // The selected annotations, bottom of the stacking order first.
    QList<QGraphicsItem*> selectedAnnotations() const;

    // Undo.
    QUndoStack* undoStack() const { return m_undoStack; }
    void activateUndoStack();
    void clearUndoStack();

    // Syntax highlighting; the highlighter is attached once a definition for the suffix exists.
    void highlightSyntax(bool on);
    QString syntaxFilePath() const;
    QSyntaxHighlighter* syntaxHighlighter() const { return m_highlighter; }

    QTextCursor& searchCursor() { return m_searchCursor; }

    // Prints the whole page on a prepared printer: in slices of one printed page each (a text
    // page cut between lines), with the header band, line numbers and annotations as the
    // "Printing" settings say. False when the printer cannot be painted on (an output file that
    // cannot be opened); the page is left as it was.
    bool print(QPrinter* printer);
    // Search and line statistics (pagesearch.cpp).
    // Finds the next (or previous) occurrence of text from the last match, selects it in the
    // document and scrolls it into view. When nothing more is found it says so, starts over
    // from the beginning next time and returns false.
    bool search(const QString& text, bool caseSensitive, bool wholeWords, bool forward);
    // The next search starts at the beginning of the document.
    void resetSearch();
    // Counts the lines of the document text (split at every line feed, so a text that ends
    // with a line feed has a last, empty line): every line is empty, a comment or code.
    void lineStatistics(int& total, int& codeLines, int& commentLines, int& emptyLines) const;
    // A comment line starts with "//" at its very first character.
    static bool isCommentLine(QStringView line);

    // Renders like the scene does, but without the current tool's overlay (a snapshot must not
    // show the snapshot tool's own selection frame).
    void render(QPainter* painter, const QRectF& target = QRectF(), const QRectF& source = QRectF(),
                Qt::AspectRatioMode aspectRatioMode = Qt::KeepAspectRatio);

public slots:
    // The Edit menu's clipboard commands, by the main window's interaction mode: in text mode they
    // act on the document text and the system clipboard, in the transformation and drawing modes
    // on the selected annotations and the main window's annotation clipboard of copies.
    void copyCommand();
    void cutCommand();
    void removeCommand();
    // Each paste of annotations lands one clone step (20 units right and down) further than the
    // previous paste of the same clipboard, the first one step from where the copied items were.
    void pasteCommand();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // Puts copies of the annotations into the main window's annotation clipboard in place of
    // what it held.
    void fillClipboard(const QList<QGraphicsItem*>& items);
    // Takes the annotations (of this page) out with one undoable cut and puts copies of them
    // into the annotation clipboard. Nothing happens for an empty list.
    void cutAnnotations(const QList<QGraphicsItem*>& items);
    int mode() const;
    // text, when given, is the document's whole text just set.
    bool attachSyntaxHighlighter(const QString& syntaxFile, QStringView text = {});
    void removeSyntaxHighlighter();
    // Keeps the cells of the scene's index no smaller than a few thousand square units.
    void limitIndexDepth(const QRectF& area);
    QString znlTargetFor(const QString& fileName) const;

    Tavrin* m_mainWindow;
    QPointer<PageView> m_view; // cleared when the view goes first
    DocumentItem* m_document = nullptr;
    QString m_fileType;
    QSyntaxHighlighter* m_highlighter = nullptr;
    bool m_toolOverlay = true;
    QString m_fileName = QStringLiteral("noname");
    QString m_shortFileName;
    QString m_imagePath;
    bool m_imageLinkRelative = false;
    bool m_annotationsModified = false;
    QTextCursor m_searchCursor;
    double m_marginX = 50.0;
    double m_marginY = 5.0;
    double m_lastSceneX = 0.0;
    double m_lastSceneY = 0.0;
    bool m_annotationsVisible = true;
    int m_documentType = TextDocument;
    QUndoStack* m_undoStack = nullptr;
    TextFileFormat m_textFileFormat;
};

#endif
