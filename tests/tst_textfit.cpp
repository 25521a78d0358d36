// Every text of the settings dialog, the About box and the statistics window shows whole in
// English, Polish and French, with the program's real translation files: in windows made in
// that language and in windows that switch to it at run time. The widths are measured with the
// fonts of the machine the test runs on, so the check holds whatever fonts are installed.
#include "aboutdialog.h"
#include "pages/pagestack.h"
#include "settings/configdialog.h"
#include "statisticschart.h"
#include "statisticsdialog.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QHeaderView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {
QString builtTranslations()
{
    return QFileInfo(QStringLiteral(QUIBBET_PROGRAM)).absolutePath() + QStringLiteral("/sys/sysr/lg/");
}

void deliverLanguageChange()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QString describe(const QWidget* widget)
{
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                               widget->objectName(), text);
}

// The width a button's text takes as the style draws it (mnemonics shown as underlines).
int textWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The room the style leaves a push button's text: its contents rectangle, less the icon.
int pushButtonTextRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// The room a label's text takes on one line, margins and indent included.
QSize oneLineSize(QLabel* label)
{
    if (!label->wordWrap())
        return label->minimumSizeHint();
    label->setWordWrap(false);
    const QSize size = label->minimumSizeHint();
    label->setWordWrap(true);
    return size;
}

// What keeps a widget's text from showing whole, or nothing when it does.
QString textFault(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return QString();
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            return QStringLiteral("needs %1 high at width %2, has %3")
                .arg(label->heightForWidth(label->width()))
                .arg(label->width())
                .arg(label->height());
        // No label of these windows is meant to wrap: each holds its text on one line, also
        // one that would break its text into lines rather than cut it.
        const QSize need = oneLineSize(label);
        if (label->width() < need.width() || label->height() < need.height())
            return QStringLiteral("needs %1 x %2, has %3 x %4")
                .arg(need.width())
                .arg(need.height())
                .arg(label->width())
                .arg(label->height());
        return QString();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const int need = textWidth(button, button->text());
        const int room = pushButtonTextRoom(button);
        if (room < need)
            return QStringLiteral("text needs %1, the button leaves it %2").arg(need).arg(room);
        return QString();
    }
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) || qobject_cast<QToolButton*>(widget)) {
        // The indicator (if any), its spacing and the text, as the style sizes them.
        const auto* button = static_cast<QAbstractButton*>(widget);
        if (button->text().isEmpty())
            return QString();
        const QSize need = button->sizeHint();
        if (button->width() < need.width())
            return QStringLiteral("needs %1 wide, has %2").arg(need.width()).arg(button->width());
        return QString();
    }
    return QString();
}

// Every fault of the window's shown widgets: texts that do not fit their widget, and widgets
// that stand out of the window, where they are cut off.
QStringList faults(QWidget* window)
{
    QStringList found;
    const QRect inside = window->rect();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const QString fault = textFault(widget);
        if (!fault.isEmpty())
            found << describe(widget) + QStringLiteral(": ") + fault;
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(area))
            found << describe(widget)
                         + QStringLiteral(": stands out of the window (%1, %2, %3 x %4 in %5 x %6)")
                               .arg(area.x())
                               .arg(area.y())
                               .arg(area.width())
                               .arg(area.height())
                               .arg(inside.width())
                               .arg(inside.height());
    }
    return found;
}

// Lets every posted layout request through, as the event loop does before the user sees the
// window: a request can post the next one up the tree.
void settle(QWidget* window)
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (window->layout())
            window->layout()->activate();
    }
}

void showLaidOut(QWidget* window)
{
    window->show();
    settle(window);
}

// Runs a modal dialog of the window once and hands it to check while it is up.
void whileShown(const std::function<void()>& open, const std::function<void(QDialog*)>& check)
{
    bool checked = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            settle(dialog);
            check(dialog);
            checked = true;
            dialog->accept();
        }
    });
    open();
    QVERIFY2(checked, "the dialog was not shown");
}

// The rightmost and lowest pixel the chart paints for its figures, in its viewport.
QPoint paintedExtent(StatisticsChart* chart)
{
    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(chart->viewport()->font());
        painter.translate(chart->margin(), chart->margin());
        painter.drawEllipse(QRect(0, 0, chart->pieSize(), chart->pieSize()));
        chart->paintPie(&painter);
    }
    QPoint extent(-1, -1);
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != white) {
                extent.setX(qMax(extent.x(), x));
                extent.setY(y);
            }
        }
    }
    return extent;
}
} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textsShowWhole_data();
    void textsShowWhole();

private:
    void makeWindow(const QString& language);
    void switchTo(const QString& language);
    void checkSettingsDialog();
    void checkAboutBox();
    void checkStatistics();

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> prompts;
    std::unique_ptr<Tavrin> window;
    QFont m_desktopFont;
};

void TextFitTest::init()
{
    m_desktopFont = QApplication::font();
    QSettings().clear();
    Tavrin::setSystemLocaleNameForTests(QString());
    AboutDialog::setUrlOpener([](const QUrl&) { return true; });
}

void TextFitTest::cleanup()
{
    window.reset();
    prompts.reset();
    env.reset();
    AboutDialog::setUrlOpener({});
    QSettings().clear();
    QApplication::setFont(m_desktopFont);
}

void TextFitTest::makeWindow(const QString& language)
{
    env = std::make_unique<TestEnvironment>();
    const QDir built(builtTranslations());
    const QString translations = Tavrin::dataPath(QStringLiteral("translations"));
    for (const QString& name : built.entryList({ QStringLiteral("tavrin_*.qm") }, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(name), translations + name));
    QVERIFY(QFile::exists(translations + QStringLiteral("tavrin_pl.qm")));
    QVERIFY(QFile::exists(translations + QStringLiteral("tavrin_fr.qm")));
    QSettings().setValue(QStringLiteral("Other/AppLanguage"), language);
    prompts = std::make_unique<PromptRecorder>(QMessageBox::Cancel);
    window = env->makeMainWindow();
    QVERIFY(window);
    deliverLanguageChange();

    // A page with comments, code and empty lines, long enough for a total of five digits.
    QByteArray text;
    for (int i = 0; i < 4000; ++i)
        text += "// a comment\nint value = 1;\n\n";
    env->writeFile(QStringLiteral("source.cpp"), text);
    prompts->answerFiles({ env->path(QStringLiteral("source.cpp")) });
    window->openFile();
    QCOMPARE(window->pageStack()->count(), 1);
}

void TextFitTest::switchTo(const QString& language)
{
    for (QAction* action : { window->actionEnglish, window->actionPolski, window->actionFrancais }) {
        if (action->data().toString() == language)
            action->trigger();
    }
    deliverLanguageChange();
}

void TextFitTest::checkSettingsDialog()
{
    if (!window->configDialog()) {
        prompts->answerDialog([](QDialog*) { return int(QDialog::Rejected); });
        window->showConfigDialog(PenPage);
    }
    // Shown as a window of its own on each page in turn, as the user sees it.
    ConfigDialog* dialog = window->configDialog();
    QVERIFY(dialog);
    // The size does not change with the page: it is the same on all of them.
    QSize size;
    QStringList found;
    for (int page = 0; page < ConfigPageCount; ++page) {
        dialog->showTab(page);
        showLaidOut(dialog);
        if (page == 0)
            size = dialog->size();
        QCOMPARE(dialog->size(), size);
        QVERIFY(dialog->width() >= 600 && dialog->height() >= 400);
        for (const QString& fault : faults(dialog))
            found << QStringLiteral("page %1: ").arg(page) + fault;
    }
    dialog->hide();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

void TextFitTest::checkAboutBox()
{
    whileShown([this] { window->showAboutBox(); },
               [](QDialog* dialog) {
                   QVERIFY(dialog->width() >= 520 && dialog->height() >= 270);
                   const QStringList found = faults(dialog);
                   QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
               });
}

void TextFitTest::checkStatistics()
{
    whileShown([this] { window->showStatistics(); },
               [](QDialog* dialog) {
                   QVERIFY(dialog->width() >= 640 && dialog->height() >= 400);
                   const QStringList found = faults(dialog);
                   QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));

                   // The table shows its columns, file and total, whole.
                   auto* table = dialog->findChild<QTableView*>();
                   QVERIFY(table);
                   QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                            qPrintable(QStringLiteral("columns %1 wide in a table %2 wide")
                                           .arg(table->horizontalHeader()->length())
                                           .arg(table->viewport()->width())));

                   // The legend and the total are drawn, not widgets: what the chart paints
                   // must lie inside its viewport.
                   auto* chart = dialog->findChild<StatisticsChart*>();
                   QVERIFY(chart);
                   QCOMPARE(chart->figures().sectors.size(), 3);
                   const QPoint extent = paintedExtent(chart);
                   QVERIFY2(extent.x() < chart->viewport()->width(),
                            qPrintable(QStringLiteral("painted up to x = %1 in a viewport %2 wide")
                                           .arg(extent.x())
                                           .arg(chart->viewport()->width())));
                   QVERIFY2(extent.y() < chart->viewport()->height(),
                            qPrintable(QStringLiteral("painted down to y = %1 in a viewport %2 high")
                                           .arg(extent.y())
                                           .arg(chart->viewport()->height())));
               });
}

void TextFitTest::textsShowWhole_data()
{
    QTest::addColumn<QString>("startLanguage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("largerFont"); // points added to the desktop's font

    for (const char* language : { "en", "pl", "fr" })
        QTest::newRow(qPrintable(QStringLiteral("made in %1").arg(QLatin1String(language))))
            << QString::fromLatin1(language) << QString::fromLatin1(language) << 0;
    // The English row matters too: after a switch some panels show longer texts than their
    // forms ("Default font family:").
    QTest::newRow("switched from fr to en") << QStringLiteral("fr") << QStringLiteral("en") << 0;
    QTest::newRow("switched from en to pl") << QStringLiteral("en") << QStringLiteral("pl") << 0;
    QTest::newRow("switched from pl to fr") << QStringLiteral("pl") << QStringLiteral("fr") << 0;
    // A desktop with a larger font: the room grows with what the texts need.
    QTest::newRow("larger font, made in pl") << QStringLiteral("pl") << QStringLiteral("pl") << 3;
    QTest::newRow("larger font, switched from en to fr") << QStringLiteral("en") << QStringLiteral("fr") << 3;
}

void TextFitTest::textsShowWhole()
{
    QFETCH(QString, startLanguage);
    QFETCH(QString, language);
    QFETCH(int, largerFont);
    if (largerFont) {
        QFont font = m_desktopFont;
        font.setPointSize(font.pointSize() + largerFont);
        QApplication::setFont(font);
    }
    makeWindow(startLanguage);
    if (QTest::currentTestFailed())
        return;
    if (startLanguage != language) {
        // The windows are made in the first language and follow the switch.
        prompts->answerDialog([](QDialog*) { return int(QDialog::Rejected); });
        window->showConfigDialog(PenPage);
        whileShown([this] { window->showAboutBox(); }, [](QDialog*) {});
        whileShown([this] { window->showStatistics(); }, [](QDialog*) {});
        QVERIFY(window->configDialog() && window->aboutDialog() && window->statisticsDialog());
        switchTo(language);
    }
    checkSettingsDialog();
    if (QTest::currentTestFailed())
        return;
    checkAboutBox();
    if (QTest::currentTestFailed())
        return;
    checkStatistics();
}

QUIBBET_TEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
