// The user-interface language: the language menu, the system's locale changes and the stored
// choice at start-up all end in loadLanguage. Also the Help menu's two web pages.
#include "tavrin.h"

#include "aboutdialog.h"
#include "core/logger.h"

#include <QAction>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QUrl>

namespace {
QString& systemLocaleOverride()
{
    static QString name;
    return name;
}
} // namespace

QString Tavrin::systemLocaleName()
{
    const QString& name = systemLocaleOverride();
    return name.isEmpty() ? QLocale::system().name() : name;
}

void Tavrin::setSystemLocaleNameForTests(const QString& name)
{
    systemLocaleOverride() = name;
}

void Tavrin::loadTranslations(const QString& code)
{
    // Both files come from the program's translations folder. Qt's own file is looked for in
    // Qt's installed translations when the program's folder has none. A missing file leaves
    // its translator empty and the texts in English. QTranslator::load finds a file for "pl"
    // when it is asked for "pl_PL".
    const QString folder = dataPath(QStringLiteral("translations"));
    if (!m_appTranslator.load(QStringLiteral("tavrin_") + code, folder))
        (traceLog << "No program translation for: " << code.toLatin1()).endLine();
    const QString qtFile = QStringLiteral("qt_") + code;
    if (!m_qtTranslator.load(qtFile, folder)
        && !m_qtTranslator.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        (traceLog << "No Qt translation for: " << code.toLatin1()).endLine();
}

void Tavrin::loadLanguage(const QString& code)
{
    loadTranslations(code);
    retranslate();
}

void Tavrin::switchLanguage(QAction* action)
{
    TVR_TRACE();
    if (!action)
        return;
    QString code = action->data().toString();
    (traceLog << "Switch language: " << code.toLatin1()).endLine();
    // The default entry follows the system; its locale's name is what is stored at close.
    if (code == QLatin1String("default"))
        code = systemLocaleName();
    m_language = code;
    loadLanguage(code);
}

void Tavrin::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LocaleChange) {
        TVR_TRACE();
        // The system's language wins over an earlier choice from the menu.
        m_language = systemLocaleName();
        loadLanguage(m_language);
    }
    QMainWindow::changeEvent(event);
}

void Tavrin::showUserGuide()
{
    TVR_TRACE();
    AboutDialog::openUrl(AboutDialog::userGuideUrl());
}

void Tavrin::gotoHomePage()
{
    TVR_TRACE();
    // The site has Polish and English pages; every other language gets the English ones.
    const QString language = systemLocaleName().section(QLatin1Char('_'), 0, 0);
    const QString code = language == QLatin1String("pl") ? QStringLiteral("pl") : QStringLiteral("en");
    AboutDialog::openUrl(QUrl(AboutDialog::homePageUrl().toString() + code + QStringLiteral("/index.html")));
}
