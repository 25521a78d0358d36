// The default font sizes of new pages and new text boxes as the settings store holds them:
// every reader (the document item, the text box tool) and both settings panels take a stored
// size within the sizes the panels offer, so a damaged or hand-edited store never gives a page
// or a box a font the toolkit cannot show, and the panels show what the readers take.
#include "pages/documentitem.h"
#include "pages/page.h"
#include "settings/pageviewtab.h"
#include "settings/textboxtab.h"
#include "testsupport.h"
#include "tools/textboxtool.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGraphicsTextItem>
#include <QSettings>

#include <memory>

class StoredFontSizesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void readersAndPanelsTakeSizesWithinTheOfferedRange_data();
    void readersAndPanelsTakeSizesWithinTheOfferedRange();
    void storedFamiliesAreTakenWhole();

private:
    std::unique_ptr<TestEnvironment> env;
};

void StoredFontSizesTest::readersAndPanelsTakeSizesWithinTheOfferedRange_data()
{
    QTest::addColumn<QVariant>("stored"); // an invalid value: nothing stored
    QTest::addColumn<int>("taken");       // the size of a new page and of a new text box
    QTest::addColumn<QString>("textBoxShown");
    QTest::addColumn<QString>("pageViewShown");

    const QList<int> offered = QFontDatabase::standardSizes();
    QVERIFY(offered.size() > 2);
    const QString smallest = QString::number(offered.first());
    const QString largest = QString::number(offered.last());

    QTest::newRow("nothing stored") << QVariant() << 10 << "10" << "10";
    QTest::newRow("offered size") << QVariant(14) << 14 << "14" << "14";
    QTest::newRow("offered size as text, as the store file gives it") << QVariant("16") << 16 << "16" << "16";
    // The text box panel shows the nearest offered size, the page panel keeps its selection.
    QTest::newRow("size between two offered ones") << QVariant(13) << 13 << "12" << "10";
    QTest::newRow("below the smallest offered") << QVariant(offered.first() - 1) << offered.first() << smallest
                                                << smallest;
    QTest::newRow("largest offered") << QVariant(offered.last()) << offered.last() << largest << largest;
    QTest::newRow("far above the largest") << QVariant(100000) << offered.last() << largest << largest;
    QTest::newRow("beyond what an int holds, as text") << QVariant("99999999999") << offered.last() << largest
                                                       << largest;
    QTest::newRow("zero") << QVariant(0) << 10 << "10" << "10";
    QTest::newRow("negative") << QVariant(-12) << 10 << "10" << "10";
    QTest::newRow("not a number") << QVariant("huge") << 10 << "10" << "10";
    QTest::newRow("empty text") << QVariant("") << 10 << "10" << "10";
}

void StoredFontSizesTest::readersAndPanelsTakeSizesWithinTheOfferedRange()
{
    QFETCH(QVariant, stored);
    QFETCH(int, taken);
    QFETCH(QString, textBoxShown);
    QFETCH(QString, pageViewShown);
    {
        QSettings settings;
        if (stored.isValid()) {
            settings.setValue(QStringLiteral("PageView/DefaultFontSize"), stored);
            settings.setValue(QStringLiteral("TextBoxTool/DefaultFontSize"), stored);
        }
    }

    // The readers.
    Page page(nullptr);
    QCOMPARE(page.documentFont().pointSize(), taken);
    QCOMPARE(page.documentItem()->textItem()->font().pointSize(), taken);
    TextBoxTool tool(nullptr);
    tool.updateSettings();
    QCOMPARE(tool.font().pointSize(), taken);

    // The panels, loaded from the store and then stored again unchanged: what they store is an
    // offered size, which the readers take as it is.
    TextBoxTab textBoxTab(nullptr);
    PageViewTab pageViewTab(nullptr);
    {
        QSettings settings;
        textBoxTab.loadSettings(settings);
        pageViewTab.loadSettings(settings);
    }
    QCOMPARE(textBoxTab.findChild<QComboBox*>(QStringLiteral("fontSizeComboBox"))->currentText(), textBoxShown);
    QCOMPARE(pageViewTab.findChild<QComboBox*>(QStringLiteral("fontSizeComboBox"))->currentText(), pageViewShown);
    {
        QSettings settings;
        textBoxTab.saveSettings(settings);
        pageViewTab.saveSettings(settings);
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("TextBoxTool/DefaultFontSize")), QVariant(textBoxShown.toInt()));
    QCOMPARE(settings.value(QStringLiteral("PageView/DefaultFontSize")), QVariant(pageViewShown.toInt()));
    tool.updateSettings();
    QCOMPARE(tool.font().pointSize(), textBoxShown.toInt());
    Page later(nullptr);
    QCOMPARE(later.documentFont().pointSize(), pageViewShown.toInt());
}

void StoredFontSizesTest::storedFamiliesAreTakenWhole()
{
    // A family whose name holds a comma is one family, not a list to be cut at the comma.
    const QString family = QStringLiteral("Fam, with comma");
    {
        QSettings settings;
        settings.setValue(QStringLiteral("PageView/DefaultFontFamily"), family);
        settings.setValue(QStringLiteral("TextBoxTool/DefaultFontFamily"), family);
    }
    Page page(nullptr);
    QCOMPARE(page.documentItem()->textItem()->font().family(), family);
    TextBoxTool tool(nullptr);
    tool.updateSettings();
    QCOMPARE(tool.font().family(), family);
}

QUIBBET_TEST_MAIN(StoredFontSizesTest)

#include "tst_storedfontsizes.moc"
