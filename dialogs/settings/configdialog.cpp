#include "settings/configdialog.h"

#include "settings/emailtab.h"
#include "settings/lineandbrackettab.h"
#include "settings/markertab.h"
#include "settings/othertab.h"
#include "settings/pageviewtab.h"
#include "settings/pentab.h"
#include "settings/printtab.h"
#include "settings/screenshottab.h"
#include "settings/shapetab.h"
#include "settings/syntaxtab.h"
#include "settings/textboxtab.h"

#include "fittingsize.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The list's rows in order: the page each shows, its icon and its texts when built and after
// a language change. The last two rows are swapped against the pages: E-mail stands above
// Others.
struct PageRow
{
    // The stack index of the panel, not the row in the list; the two differ for the last two rows.
    int page;
    const char* icon;
    const char* text;
    // Kept apart from text because they can differ: the print row starts as "Printout" and reads
    // "Print" after a language change.
    const char* retranslatedText;
};

// Each page must appear here exactly once, since createIcons() fills m_pageItems from these rows
// and selectPage() reads it by page number. QT_TRANSLATE_NOOP only marks the strings for
// translation; the lookup happens when tr() is called on them.
const PageRow PageRows[ConfigPageCount] = {
    { PenPage, ":/config_icons/pen.png", QT_TRANSLATE_NOOP("ConfigDialog", "Pen Tool"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Pen Tool") },
    { MarkerPage, ":/config_icons/marker.png", QT_TRANSLATE_NOOP("ConfigDialog", "Marker Tool"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Marker Tool") },
    { TextBoxPage, ":/config_icons/textbox.png", QT_TRANSLATE_NOOP("ConfigDialog", "TextBox Tool"),
      QT_TRANSLATE_NOOP("ConfigDialog", "TextBox Tool") },
    { LineAndBracketPage, ":/config_icons/line4.png", QT_TRANSLATE_NOOP("ConfigDialog", "Line Tool"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Line Tool") },
    { ShapePage, ":/config_icons/round_rect.png", QT_TRANSLATE_NOOP("ConfigDialog", "Shape Tool"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Shape Tool") },
    { ScreenshotPage, ":/config_icons/screenshot.png", QT_TRANSLATE_NOOP("ConfigDialog", "Snapshot Tool"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Snapshot Tool") },
    { PageViewPage, ":/trolltech/dialogs/qprintpreviewdialog/images/view-page-one-24.png",
      QT_TRANSLATE_NOOP("ConfigDialog", "Page"), QT_TRANSLATE_NOOP("ConfigDialog", "Page") },
    { SyntaxPage, ":/config_icons/syntax.png", QT_TRANSLATE_NOOP("ConfigDialog", "Syntax"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Syntax") },
    { PrintPage, ":/config_icons/printer.png", QT_TRANSLATE_NOOP("ConfigDialog", "Printout"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Print") },
    { EmailPage, ":/config_icons/mail.png", QT_TRANSLATE_NOOP("ConfigDialog", "E-mail"),
      QT_TRANSLATE_NOOP("ConfigDialog", "E-mail") },
    { OtherPage, ":/config_icons/other.png", QT_TRANSLATE_NOOP("ConfigDialog", "Others"),
      QT_TRANSLATE_NOOP("ConfigDialog", "Others") },
};
} // namespace

ConfigDialog::ConfigDialog(Tavrin* mainWindow, int page)
    : QDialog(nullptr, Qt::WindowFlags())
{
    // The panels reach the main window's services themselves (the e-mail panel's default
    // client); the dialog itself needs nothing of it.
    (void)mainWindow;

    m_pageList = new QListWidget(this);
    m_pageList->setObjectName(QStringLiteral("pageList"));
    m_pageList->setIconSize(QSize(20, 20));
    m_pageList->setMovement(QListView::Static);
    m_pageList->setMinimumWidth(168);
    m_pageList->setMaximumWidth(170);
    m_pageList->setSpacing(1);
    createIcons();

    // Each panel goes into the stack as soon as it exists, so that stack index and page agree.
    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    m_penTab = new PenTab(this);
    m_pageStack->addWidget(m_penTab);
    m_markerTab = new MarkerTab(this);
    m_pageStack->addWidget(m_markerTab);
    m_textBoxTab = new TextBoxTab(this);
    m_pageStack->addWidget(m_textBoxTab);
    m_lineAndBracketTab = new LineAndBracketTab(this);
    m_pageStack->addWidget(m_lineAndBracketTab);
    m_shapeTab = new ShapeTab(this);
    m_pageStack->addWidget(m_shapeTab);
    m_screenshotTab = new ScreenshotTab(this);
    m_pageStack->addWidget(m_screenshotTab);
    m_pageViewTab = new PageViewTab(this);
    m_pageStack->addWidget(m_pageViewTab);
    m_syntaxTab = new SyntaxTab(this);
    m_pageStack->addWidget(m_syntaxTab);
    m_printTab = new PrintTab(this);
    m_pageStack->addWidget(m_printTab);
    m_otherTab = new OtherTab(this);
    m_pageStack->addWidget(m_otherTab);
    m_emailTab = new EmailTab(this);
    m_pageStack->addWidget(m_emailTab);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(m_okButton, &QPushButton::clicked, this, &ConfigDialog::updateAndClose);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->addWidget(m_pageList, 0);
    horizontalLayout->addWidget(m_pageStack, 1);

    auto* buttonsLayout = new QHBoxLayout;
    buttonsLayout->addStretch(1);
    buttonsLayout->addWidget(m_okButton);
    buttonsLayout->addWidget(m_cancelButton);

    // The list and the panels take all the height above the buttons. Left to their own
    // wishes they would follow the shown panel's height for the width, which differs where
    // texts wrap, and the list's bottom edge would move from page to page.
    auto* mainLayout = new QVBoxLayout;
    mainLayout->addLayout(horizontalLayout, 1);
    mainLayout->addStretch(0);
    mainLayout->addSpacing(12);
    mainLayout->addLayout(buttonsLayout);
    setLayout(mainLayout);

    setWindowTitle(tr("Quibbet 7 - Settings"));

    selectPage(page);
    loadSettings();

    connect(m_pageList, &QListWidget::currentItemChanged, this, &ConfigDialog::changePage);

    fitToPanels();
}

ConfigDialog::~ConfigDialog() = default;

void ConfigDialog::createIcons()
{
    for (const PageRow& row : PageRows) {
        auto* item = new QListWidgetItem(m_pageList);
        // A missing resource gives an empty icon.
        item->setIcon(QIcon(QLatin1String(row.icon)));
        item->setText(tr(row.text));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Stored by page rather than by row, so later lookups do not depend on the order of the
        // list.
        m_pageItems[row.page] = item;
    }
}

// Turns a list item back into its page number by searching m_pageItems. The list row cannot be
// used, as its last two entries are swapped against the stack. An item that is not found gives the
// pen page.
int ConfigDialog::pageIndexOf(QListWidgetItem* item) const
{
    for (int page = 0; page < ConfigPageCount; ++page) {
        if (m_pageItems[page] == item)
            return page;
    }
    return PenPage;
}

void ConfigDialog::selectPage(int page)
{
    // The stack ignores an index that holds no panel; so does the list.
    m_pageStack->setCurrentIndex(page);
    // The range check protects the array access. For a valid page, setCurrentItem() may call
    // changePage(), which sets the same stack index again and changes nothing.
    if (page >= 0 && page < ConfigPageCount)
        m_pageList->setCurrentItem(m_pageItems[page]);
}

void ConfigDialog::changePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    // current is null when the list loses its current item; the previous item then keeps its page
    // in view.
    m_pageStack->setCurrentIndex(pageIndexOf(current ? current : previous));
}

// Prepares an existing dialog for another use: it picks the page and reloads every panel, which
// discards edits left from a cancelled visit. It does not make the window visible.
void ConfigDialog::showTab(int page)
{
    selectPage(page);
    loadSettings();
}

void ConfigDialog::loadSettings()
{
    // Without arguments QSettings uses the application's organization and application names, so
    // these must be set before the dialog is built. Saving opens the same store in the same way.
    QSettings settings;
    m_penTab->loadSettings(settings);
    m_markerTab->loadSettings(settings);
    m_textBoxTab->loadSettings(settings);
    m_lineAndBracketTab->loadSettings(settings);
    m_shapeTab->loadSettings(settings);
    m_screenshotTab->loadSettings(settings);
    m_pageViewTab->loadSettings(settings);
    m_syntaxTab->loadSettings(settings);
    m_printTab->loadSettings(settings);
    m_otherTab->loadSettings(settings);
    m_emailTab->loadSettings(settings);
}

void ConfigDialog::updateAndClose()
{
    {
        // All panels are saved, including those never opened, which write back what loadSettings()
        // gave them. The block ends before accept() because QSettings writes its pending changes
        // when destroyed, so whoever reacts to the accepted dialog finds them stored.
        QSettings settings;
        m_penTab->saveSettings(settings);
        m_markerTab->saveSettings(settings);
        m_textBoxTab->saveSettings(settings);
        m_lineAndBracketTab->saveSettings(settings);
        m_shapeTab->saveSettings(settings);
        m_screenshotTab->saveSettings(settings);
        m_pageViewTab->saveSettings(settings);
        m_syntaxTab->saveSettings(settings);
        m_printTab->saveSettings(settings);
        m_otherTab->saveSettings(settings);
        m_emailTab->saveSettings(settings);
    }
    accept();
}

void ConfigDialog::fitToPanels()
{
    // 600 x 400 unless a panel's texts need more room, in this language and with these fonts;
    // the size is the same on every page.
    FittingSize::fixSize(this, QSize(600, 400));
}

bool ConfigDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The panels re-translate themselves while the event goes on to them, after the dialog's
    // own change event: only then are all the new texts in place to be measured.
    if (event->type() == QEvent::LanguageChange)
        fitToPanels();
    return handled;
}

// Qt passes a language change on to child widgets too, so only the dialog's own texts are renewed
// here.
void ConfigDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ConfigDialog::retranslate()
{
    m_okButton->setText(tr("Ok"));
    m_cancelButton->setText(tr("Cancel"));
    setWindowTitle(tr("Quibbet 7 - Settings"));
    for (const PageRow& row : PageRows)
        m_pageItems[row.page]->setText(tr(row.retranslatedText));
}
