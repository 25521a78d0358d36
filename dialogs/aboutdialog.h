#ifndef QUIBBET_ABOUTDIALOG_H
#define QUIBBET_ABOUTDIALOG_H

#include "aboutdialogform.h"

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

// The program's About box: the About and License pages in a browser beside three buttons, the
// About page followed by a short notice of the program's own. It always opens on the About
// page; the HomePage button opens the home page in the desktop's browser.
class AboutDialog : public QDialog, private Ui_AboutDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The home page's address.
    static QUrl homePageUrl();
    // What opens a web address; the desktop's browser unless replaced (tests replace it, so
    // that no browser starts). An empty function puts the desktop's browser back.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);
    // Opens a web address through the opener above; the main window's web commands use it too.
    static bool openUrl(const QUrl& url);
    // The address of the online user guide.
    static QUrl userGuideUrl();
    // The resources of the two pages; other files may stand in for them (an empty name puts
    // the compiled-in page back).
    static void setPageFiles(const QString& aboutFile, const QString& licenseFile);

    QString titleText() const { return m_titleText; }
    QString notice() const { return m_notice; }
    QTextBrowser* browser() const { return textBrowser; }
    QToolButton* aboutPageButton() const { return aboutButton; }
    QToolButton* licensePageButton() const { return licenseButton; }
    QToolButton* homePageLinkButton() const { return homePageButton; }
    QLabel* titleLabel() const { return mainLabel; }
    QLabel* pictureLabel() const { return label; }
    QPushButton* acceptButton() const { return okButton; }

    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void showAboutInfo();
    void showLicense();
    void gotoHomePage();
    bool loadTextInfo(const QString& fileName);

private:
    // The legal notice under the About page, in the current language.
    static QString noticeText();

    QString m_titleText;
    QString m_notice;
};

#endif
