#ifndef QUIBBET_CONFIGDIALOG_H
#define QUIBBET_CONFIGDIALOG_H

#include <QDialog>

class EmailTab;
class LineAndBracketTab;
class MarkerTab;
class OtherTab;
class PageViewTab;
class PenTab;
class PrintTab;
class QEvent;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class ScreenshotTab;
class ShapeTab;
class SyntaxTab;
class Tavrin;
class TextBoxTab;

// The pages of the settings dialog, one per panel, in the order of the panel stack.
enum ConfigPage {
    PenPage = 0,
    MarkerPage,
    TextBoxPage,
    LineAndBracketPage,
    ShapePage,
    ScreenshotPage,
    PageViewPage,
    SyntaxPage,
    PrintPage,
    OtherPage,
    EmailPage,
    ConfigPageCount
};

// The settings dialog: a list of the eleven pages on the left, the stack of their settings
// panels on the right (panel n at index n), OK and Cancel below. Every opening loads each
// panel from the settings store; OK stores each panel and accepts; anything else stores
// nothing. A top-level window, made once by the main window and reused. Its texts are
// translated in the context "ConfigDialog".
class ConfigDialog : public QDialog
{
    Q_OBJECT
public:
    ConfigDialog(Tavrin* mainWindow, int page);
    ~ConfigDialog() override;

    // Selects the page and loads every panel from the store; run before every opening.
    void showTab(int page);

public slots:
    // OK: stores every panel, then accepts.
    void updateAndClose();
    // Shows the page of the list's new current item (or of the previous one when there is no
    // new one).
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createIcons();
    int pageIndexOf(QListWidgetItem* item) const;
    void selectPage(int page);
    void loadSettings();
    void retranslate();
    void fitToPanels();

    QListWidget* m_pageList = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    PenTab* m_penTab = nullptr;
    MarkerTab* m_markerTab = nullptr;
    TextBoxTab* m_textBoxTab = nullptr;
    LineAndBracketTab* m_lineAndBracketTab = nullptr;
    ShapeTab* m_shapeTab = nullptr;
    ScreenshotTab* m_screenshotTab = nullptr;
    PageViewTab* m_pageViewTab = nullptr;
    SyntaxTab* m_syntaxTab = nullptr;
    PrintTab* m_printTab = nullptr;
    OtherTab* m_otherTab = nullptr;
    EmailTab* m_emailTab = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    // The list item of each page; the list widget owns them.
    QListWidgetItem* m_pageItems[ConfigPageCount] = {};
};

#endif
