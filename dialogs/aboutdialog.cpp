#include "aboutdialog.h"

#include "fittingsize.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QTextStream>

namespace {
const char* const HomePageAddress = "https://quibbet.example.org/";
const char* const UserGuideAddress = "https://quibbet.example.org/guide/index.html";

// The static is built on first use, so it is ready however early a caller sets it. The reference
// lets the setter assign to it.
AboutDialog::UrlOpener& urlOpener()
{
    static AboutDialog::UrlOpener opener;
    return opener;
}

QString& aboutPageFile()
{
    static QString file;
    return file;
}

QString& licensePageFile()
{
    static QString file;
    return file;
}

QString pageOrDefault(const QString& chosen, const char* resource)
{
    return chosen.isEmpty() ? QString::fromLatin1(resource) : chosen;
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    connect(aboutButton, &QToolButton::clicked, this, &AboutDialog::showAboutInfo);
    connect(licenseButton, &QToolButton::clicked, this, &AboutDialog::showLicense);
    connect(homePageButton, &QToolButton::clicked, this, &AboutDialog::gotoHomePage);

    textBrowser->setOpenLinks(true);
    // 520 x 270, or larger where the picture and the buttons beside the 400-pixel browser
    // need more room (longer texts in another language, wider fonts, the style's margins).
    FittingSize::fixSize(this, QSize(520, 270));

    m_titleText = tr(" About");
    setWindowTitle(m_titleText);
    m_notice = noticeText();
}

QString AboutDialog::noticeText()
{
    return tr("<p style=\"color:#aaaaaa;\">Quibbet 7 is protected by copyright. Copying or passing "
              "on the program, or any part of it, without the permission of its authors is not "
              "allowed.</p>");
}

QUrl AboutDialog::homePageUrl()
{
    return QUrl(QString::fromLatin1(HomePageAddress));
}

void AboutDialog::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

bool AboutDialog::openUrl(const QUrl& url)
{
    // An empty std::function tests false, and the address then goes to the desktop.
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

QUrl AboutDialog::userGuideUrl()
{
    return QUrl(QString::fromLatin1(UserGuideAddress));
}

void AboutDialog::setPageFiles(const QString& aboutFile, const QString& licenseFile)
{
    aboutPageFile() = aboutFile;
    licensePageFile() = licenseFile;
}

// On failure it returns before touching the browser, so the caller must put a text of its own
// there or the previous page stays.
bool AboutDialog::loadTextInfo(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The lines are joined as they are: a page's markup must not rely on its line breaks.
    QString html;
    QTextStream in(&file);
    while (!in.atEnd())
        html += in.readLine();
    file.close();
    textBrowser->setHtml(html);
    return true;
}

void AboutDialog::showAboutInfo()
{
    if (!loadTextInfo(pageOrDefault(aboutPageFile(), ":/txt/text/About.html")))
        textBrowser->setPlainText(tr("'About' information not available!"));
    // Runs after either outcome, so the notice also follows the "not available" text.
    textBrowser->append(m_notice);
}

void AboutDialog::showLicense()
{
    if (!loadTextInfo(pageOrDefault(licensePageFile(), ":/txt/text/License.html")))
        textBrowser->setPlainText(tr("No information about license available!"));
}

void AboutDialog::gotoHomePage()
{
    openUrl(homePageUrl());
}

void AboutDialog::retranslate()
{
    aboutButton->setText(tr("About"));
    licenseButton->setText(tr("License"));
    homePageButton->setText(tr("HomePage"));
    m_titleText = tr(" About");
    setWindowTitle(m_titleText);
    // The page on show keeps its text until the next load, which then appends the notice in
    // the new language.
    m_notice = noticeText();
    // The buttons' new texts may need another width.
    FittingSize::fixSize(this, QSize(520, 270));
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // Every opening starts on the About page, whichever page was showing when it closed.
    showAboutInfo();
    QDialog::showEvent(event);
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
