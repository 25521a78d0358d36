// The page-view settings panel: what it shows when nothing is stored, that every key it writes
// is read back by the key's own reader (the document item for the font, the main window for
// colours and line numbers), and the current page's font boxes.
#include "pages/documentitem.h"
#include "pages/page.h"
#include "qtcolorpicker.h"
#include "settings/pageviewtab.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QSettings>
#include <QTranslator>

namespace {

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class PageViewTabTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        tab = std::make_unique<PageViewTab>(nullptr);
    }
    void cleanup()
    {
        tab.reset();
        window.reset();
        env.reset();
    }

    void nothingStored();
    void everyKeyIsReadBackByItsReader();
    void unchangedFamilyIsStoredAsItWasRead_data();
    void unchangedFamilyIsStoredAsItWasRead();
    void storedValuesShowAsTheReadersTakeThem_data();
    void storedValuesShowAsTheReadersTakeThem();
    void currentPageFontBoxes();
    void languageChange();

private:
    template <typename T> T* child(const char* name) const
    {
        T* widget = tab->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    void load()
    {
        QSettings settings;
        tab->loadSettings(settings);
    }
    void save()
    {
        QSettings settings;
        tab->saveSettings(settings);
    }
    Page* openTextPage()
    {
        env->writeFile(QStringLiteral("notes.txt"), "first line\nsecond line\n");
        window = env->makeMainWindow({ env->path(QStringLiteral("notes.txt")) });
        return window->currentPage();
    }
    // A family of the font box other than the one it shows.
    QString otherFamily(QFontComboBox* box) const
    {
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i) != box->currentFont().family())
                return box->itemText(i);
        }
        return QString();
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<PageViewTab> tab;
};

void PageViewTabTest::nothingStored()
{
    load();
    QCOMPARE(tab->objectName(), QStringLiteral("PageViewSettPanel"));
    QCOMPARE(child<QLabel>("pageViewLabel")->text(), QStringLiteral("  Default page settings:"));
    QCOMPARE(child<QLabel>("currPageViewLabel")->text(), QStringLiteral("  Current page font settings:"));
    QCOMPARE(child<QCheckBox>("showLinesNumCheckBox")->text(), QStringLiteral("Show line numbers"));
    QCOMPARE(child<QLabel>("fontFamilyLabel")->maximumWidth(), 91);
    // The family box matches "Courier" as the document item's font does.
    QCOMPARE(child<QFontComboBox>("fontFamilyComboBox")->currentFont().family(), QFontInfo(QFont("Courier")).family());
    QCOMPARE(child<QComboBox>("fontSizeComboBox")->currentText(), QStringLiteral("10"));
    QCOMPARE(tab->textColorPicker()->currentColor(), QColor(Qt::black));
    QCOMPARE(tab->backgroundColorPicker()->currentColor(), QColor(Qt::white));
    QCOMPARE(tab->textColorPicker()->toolTip(), QStringLiteral("Font Color"));
    QCOMPARE(tab->backgroundColorPicker()->toolTip(), QStringLiteral("Background Color"));
    QVERIFY(child<QCheckBox>("showLinesNumCheckBox")->isChecked());

    QStringList sizes;
    for (int size : QFontDatabase::standardSizes())
        sizes << QString::number(size);
    QCOMPARE(itemTexts(child<QComboBox>("fontSizeComboBox")), sizes);
    QCOMPARE(itemTexts(child<QComboBox>("currFontSizeComboBox")), sizes);
    // Without a current page the lower boxes have nothing to act on.
    QVERIFY(!child<QFontComboBox>("currFontFamilyComboBox")->isEnabled());

    // No Windows-only family anywhere: every text uses the desktop's family.
    for (QWidget* widget : tab->findChildren<QWidget*>()) {
        if (!qobject_cast<QFontComboBox*>(widget->parentWidget()))
            QVERIFY2(widget->font().family() == QApplication::font().family(), qPrintable(widget->objectName()));
    }
    // The titles use the desktop's family, at 9 points bold.
    for (const char* name : { "pageViewLabel", "currPageViewLabel" }) {
        const QFont font = child<QLabel>(name)->font();
        QCOMPARE(font.family(), QApplication::font().family());
        QCOMPARE(font.pointSize(), 9);
        QCOMPARE(font.weight(), QFont::Bold);
    }
}

void PageViewTabTest::everyKeyIsReadBackByItsReader()
{
    Page* page = openTextPage();
    QVERIFY(page);
    load();
    auto* family = child<QFontComboBox>("fontFamilyComboBox");
    const QString chosenFamily = otherFamily(family);
    QVERIFY(!chosenFamily.isEmpty());
    family->setCurrentFont(QFont(chosenFamily));
    child<QComboBox>("fontSizeComboBox")->setCurrentText(QStringLiteral("14"));
    tab->textColorPicker()->setCurrentColor(QColor("#123456"));
    tab->backgroundColorPicker()->setCurrentColor(QColor(Qt::yellow));
    child<QCheckBox>("showLinesNumCheckBox")->setChecked(false);
    save();

    // The main window's readers give the current page the colours and the line-number choice.
    window->updateCurrentState();
    QCOMPARE(page->documentItem()->textItem()->defaultTextColor(), QColor("#123456"));
    QCOMPARE(page->backgroundBrush().color(), QColor(Qt::yellow));
    QVERIFY(!window->showLineNumbers());
    QVERIFY(!page->documentItem()->lineNumbersItem()->isVisible());

    // The document item of a page made afterwards reads the font.
    Page later(window.get());
    QCOMPARE(later.documentFont().family(), family->currentFont().family());
    QCOMPARE(later.documentFont().pointSize(), 14);

    // Shown again from the store, every widget holds what was saved.
    auto again = std::make_unique<PageViewTab>(nullptr);
    QSettings settings;
    again->loadSettings(settings);
    QCOMPARE(again->findChild<QFontComboBox*>("fontFamilyComboBox")->currentFont().family(),
             family->currentFont().family());
    QCOMPARE(again->findChild<QComboBox*>("fontSizeComboBox")->currentText(), QStringLiteral("14"));
    QCOMPARE(again->textColorPicker()->currentColor(), QColor("#123456"));
    QCOMPARE(again->backgroundColorPicker()->currentColor(), QColor(Qt::yellow));
    QVERIFY(!again->findChild<QCheckBox*>("showLinesNumCheckBox")->isChecked());
}

void PageViewTabTest::unchangedFamilyIsStoredAsItWasRead_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<QString>("storedAgain");
    QTest::newRow("nothing stored: the name new pages ask for") << QVariant() << "Courier";
    QTest::newRow("a family the box shows a stand-in for") << QVariant("Courier") << "Courier";
    QTest::newRow("a family the system lacks") << QVariant("No Such Family Seven") << "No Such Family Seven";
    const QString installed = QFontDatabase::families().value(0);
    QTest::newRow("an installed family") << QVariant(installed) << installed;
}

void PageViewTabTest::unchangedFamilyIsStoredAsItWasRead()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, storedAgain);
    if (stored.isValid())
        QSettings().setValue("PageView/DefaultFontFamily", stored);
    // The box shows whatever the system matches the name to; OK without a change keeps the name.
    load();
    save();
    QCOMPARE(QSettings().value("PageView/DefaultFontFamily").toString(), storedAgain);
    load();
    save();
    QCOMPARE(QSettings().value("PageView/DefaultFontFamily").toString(), storedAgain);

    // A family chosen in the box is stored by its own name.
    auto* family = child<QFontComboBox>("fontFamilyComboBox");
    const QString chosen = otherFamily(family);
    QVERIFY(!chosen.isEmpty());
    family->setCurrentFont(QFont(chosen));
    save();
    QCOMPARE(QSettings().value("PageView/DefaultFontFamily").toString(), family->currentFont().family());
}

void PageViewTabTest::storedValuesShowAsTheReadersTakeThem_data()
{
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QVariant>("textColor");
    QTest::addColumn<QString>("shownSize");
    QTest::addColumn<QColor>("shownText");
    QTest::addColumn<QString>("storedText");
    QTest::newRow("listed size, named colour") << QVariant(18) << QVariant("red") << "18" << QColor(Qt::red) << "#ff0000";
    QTest::newRow("unlisted size keeps the selection") << QVariant(13) << QVariant("#00ff00") << "10"
                                                       << QColor(Qt::green) << "#00ff00";
    QTest::newRow("damaged values") << QVariant("big") << QVariant("not a colour") << "10" << QColor(Qt::black)
                                    << "#000000";
}

void PageViewTabTest::storedValuesShowAsTheReadersTakeThem()
{
    QFETCH(QVariant, size);
    QFETCH(QVariant, textColor);
    QFETCH(QString, shownSize);
    QFETCH(QColor, shownText);
    QFETCH(QString, storedText);
    QSettings().setValue("PageView/DefaultFontSize", size);
    QSettings().setValue("PageView/DefaultTextColor", textColor);
    load();
    QCOMPARE(child<QComboBox>("fontSizeComboBox")->currentText(), shownSize);
    QCOMPARE(tab->textColorPicker()->currentColor(), shownText);
    // OK stores what is shown, in the forms the readers take.
    save();
    QCOMPARE(QSettings().value("PageView/DefaultFontSize").toInt(), shownSize.toInt());
    QCOMPARE(QSettings().value("PageView/DefaultTextColor").toString(), storedText);
    QVERIFY(QColor::isValidColor(QSettings().value("PageView/DefaultBgColor").toString()));
    QCOMPARE(QSettings().value("PageView/DefaultBgColor").toString(), QStringLiteral("#ffffff"));
    QCOMPARE(QSettings().value("PageView/ShowLineNumbers").toBool(), true);

    // Shown again with a size that is not listed, the box keeps what it showed.
    QSettings().setValue("PageView/DefaultFontSize", 13);
    load();
    QCOMPARE(child<QComboBox>("fontSizeComboBox")->currentText(), shownSize);
}

void PageViewTabTest::currentPageFontBoxes()
{
    Page* page = openTextPage();
    page->setDocumentFont(QFont(QApplication::font().family(), 12));
    load();
    auto* family = child<QFontComboBox>("currFontFamilyComboBox");
    auto* size = child<QComboBox>("currFontSizeComboBox");
    QVERIFY(family->isEnabled());
    QCOMPARE(size->currentText(), QStringLiteral("12"));
    QCOMPARE(family->currentFont().family(), page->documentFont().family());

    // OK without touching the boxes leaves the page's font alone.
    page->setDocumentFont(QFont(QApplication::font().family(), 20));
    save();
    QCOMPARE(page->documentFont().pointSize(), 20);

    // A size chosen in the boxes reaches the current page on OK, and no key is written for it.
    load();
    size->setCurrentText(QStringLiteral("16"));
    save();
    QCOMPARE(page->documentFont().pointSize(), 16);
    QCOMPARE(page->documentFont().family(), family->currentFont().family());
    QCOMPARE(QSettings().value("PageView/DefaultFontSize").toInt(), 10);
}

void PageViewTabTest::languageChange()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral("tavrin_pl"),
                        QFileInfo(QStringLiteral(QUIBBET_PROGRAM)).absolutePath() + QStringLiteral("/sys/sysr/lg")));
    QCoreApplication::installTranslator(&polish);
    QCoreApplication::processEvents(); // the change reaches the widgets as a posted event
    QCOMPARE(child<QLabel>("pageViewLabel")->text(), QString::fromUtf8("  Domyślne ustawienia strony:"));
    QCOMPARE(child<QLabel>("bgColorLabel")->text(), QString::fromUtf8("Kolor tła:"));
    QCOMPARE(child<QCheckBox>("showLinesNumCheckBox")->text(), QString::fromUtf8("Pokaż numery wierszy"));
    // The pickers keep the tool tips they were built with.
    QCOMPARE(tab->textColorPicker()->toolTip(), QStringLiteral("Font Color"));

    // A panel built in Polish has Polish tool tips.
    PageViewTab built(nullptr);
    QCOMPARE(built.backgroundColorPicker()->toolTip(), QString::fromUtf8("Kolor tła"));
    QCOMPARE(built.findChild<QLabel*>("currFontSizeLabel")->text(), QString::fromUtf8("Rozmiar czcionki:"));
    QCoreApplication::removeTranslator(&polish);
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>("pageViewLabel")->text(), QStringLiteral("  Default page settings:"));
}

QUIBBET_TEST_MAIN(PageViewTabTest)
#include "tst_pageviewtab.moc"
