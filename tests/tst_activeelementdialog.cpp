// The active-tag dialog: its form, filling it from a tag, OK writing back and Cancel leaving the
// tag alone, and the dialog a tag opens for itself on a page of the main window.
#include "annotations/activeelement.h"
#include "annotations/activeelementdialog.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "qtcolorpicker.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTimer>
#include <QUndoStack>

#include <functional>

namespace {

// Returns a tag that belongs to nobody yet: tests without a page put it in a unique_ptr, the
// others hand it to Page::addItem(). Its date is set but hidden, so a test can tell whether saving
// changed the stored date or only its visibility.
ActiveElement* makeTag()
{
    auto* tag = new ActiveElement;
    tag->setCategory(NoteCategory);
    tag->setText(QStringLiteral("First line\nsecond <i>line</i>"));
    tag->setAuthor(QStringLiteral("Jan"));
    tag->setFont(QFont(QStringLiteral("Arial"), 12));
    tag->setDefaultTextColor(QColor(0, 0, 128));
    tag->setShowDate(false);
    tag->setDate(QDate(2001, 2, 3));
    tag->setTime(QTime(4, 5, 6));
    return tag;
}

// Runs a function on the modal dialog as soon as it is up.
void whenModal(std::function<void(ActiveElementDialog*)> action)
{
    // A modal dialog holds up the code that opened it until it is closed. The action therefore has
    // to be queued before the click, and the zero timer then fires inside the dialog's own event
    // loop. The action must close the dialog, or the click never returns. It is captured by value
    // because this function has ended by the time the timer fires.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<ActiveElementDialog*>(QApplication::activeModalWidget());
        // Without a dialog the action is skipped with a warning only. The callers find out through
        // a flag that the action sets.
        if (!dialog) {
            qWarning("no active-tag dialog is up");
            return;
        }
        action(dialog);
    });
}

} // namespace

class ActiveElementDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and data row, so that a runner in the static slot does not
    // carry over into the next one.
    void cleanup() { ActiveElement::setEditDialogRunner(nullptr); }

    void formTextsAndWidgets();
    void nearestFontSize_data();
    void nearestFontSize();
    void setElementFillsTheWidgets();
    void okWritesEverythingBack();
    void cancelLeavesTheTagUntouched();
    void dateButtonStampsNow();
    void tagOnAPageOpensItsOwnDialog();
    void hugeWordOpensAndPastesQuickly();
};

// Examines a dialog that has not been given a tag: its texts, its tab order, a language change and
// finally OK with nothing to write to.
void ActiveElementDialogTest::formTextsAndWidgets()
{
    ActiveElementDialog dialog;
    QCOMPARE(dialog.objectName(), QString("ActiveElementDialog"));
    QCOMPARE(dialog.windowTitle(), QString("Active Tag"));
    QCOMPARE(dialog.contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(dialog.size(), QSize(240, 160));
    QCOMPARE(dialog.descriptionText->toolTip(), QString("Description of Active Tag"));
    QCOMPARE(dialog.authorLabel->text(), QString("&Author:"));
    QCOMPARE(dialog.authorLabel->buddy(), dialog.authorEdit);
    QVERIFY(dialog.addDateToolButton->isCheckable());
    QVERIFY(dialog.addDateToolButton->autoRaise());
    QCOMPARE(dialog.addDateToolButton->toolTip(), QString("Add date and time"));
    QCOMPARE(dialog.addDateToolButton->iconSize(), QSize(24, 24));
    QCOMPARE(dialog.okButton->text(), QString("OK"));
    QCOMPARE(dialog.cancelButton->text(), QString("Cancel"));
    QCOMPARE(dialog.fontBox()->toolTip(), QString("Font family"));
    QCOMPARE(dialog.sizeBox()->toolTip(), QString("Font size"));
    QCOMPARE(dialog.textColorPicker()->toolTip(), QString("Text color"));
    QCOMPARE(dialog.bgColorPicker()->toolTip(), QString("Background color"));
    QCOMPARE(dialog.textColorPicker()->size(), QSize(22, 22));
    QVERIFY(dialog.textColorPicker()->colorDialogEnabled());
    QVERIFY(!dialog.textColorPicker()->popup()->items().isEmpty());
    // QFontInfo gives the family the system really uses for Courier. Comparing with that name
    // keeps the check valid where another font takes its place.
    QCOMPARE(dialog.fontBox()->currentFont().family(), QFontInfo(QFont(QStringLiteral("Courier"))).family());
    QStringList sizes;
    for (int size : QFontDatabase::standardSizes())
        sizes.append(QString::number(size));
    QStringList offered;
    for (int i = 0; i < dialog.sizeBox()->count(); ++i)
        offered.append(dialog.sizeBox()->itemText(i));
    QCOMPARE(offered, sizes);
    QVERIFY(!dialog.element());

    // Tab order: description, author, date button, OK, Cancel.
    const QList<QWidget*> tabbed = { dialog.descriptionText, dialog.authorEdit, dialog.addDateToolButton,
                                     dialog.okButton, dialog.cancelButton };
    QList<QWidget*> order;
    QWidget* widget = dialog.descriptionText;
    // The focus chain is a ring that also passes through other widgets of the form. The loop
    // therefore notes only the first appearance of each expected widget, and the limit of 200
    // steps ends it if one of them is missing.
    for (int steps = 0; steps < 200 && order.size() < tabbed.size(); ++steps, widget = widget->nextInFocusChain()) {
        if (tabbed.contains(widget) && !order.contains(widget))
            order.append(widget);
    }
    QCOMPARE(order, tabbed);

    // A language change sets the texts the dialog makes itself again.
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the texts can be read straight away
    // without an event loop.
    QCoreApplication::sendEvent(&dialog, &languageChange);
    QCOMPARE(dialog.fontBox()->toolTip(), QString("Font family"));
    QCOMPARE(dialog.authorLabel->text(), QString("&Author:"));
    QCOMPARE(dialog.addDateToolButton->text(), QString("Add date and time"));
    QCOMPARE(dialog.windowTitle(), QString("Active Tag"));

    // A null tag changes nothing; OK without a tag only closes the dialog.
    dialog.setElement(nullptr);
    QVERIFY(!dialog.element());
    dialog.okButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// On a tie the smaller size wins: 13 lies 1 away from both 12 and 14 and shows 12, and 32 lies 4
// away from both 28 and 36 and shows 28. Sizes beyond the ends of the list give its first or last
// entry.
void ActiveElementDialogTest::nearestFontSize_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("pixelSize"); // used when no point size is set
    QTest::addColumn<QString>("shown");
    QTest::newRow("13 gives 12") << 13 << 0 << "12";
    QTest::newRow("15 gives 14") << 15 << 0 << "14";
    QTest::newRow("exact") << 16 << 0 << "16";
    QTest::newRow("32 is nearer 28 than 36") << 32 << 0 << "28";
    QTest::newRow("33 is nearer 36") << 33 << 0 << "36";
    QTest::newRow("below the smallest") << 1 << 0 << "6";
    QTest::newRow("above the largest") << 200 << 0 << "72";
    // The pixel size is looked up as a plain number, without conversion to points: 21 lies between
    // 20 and 22, and the tie again goes to the smaller.
    QTest::newRow("pixel size 21") << 0 << 21 << "20";
}

// The chosen size has to agree in three places: the size box, the preview font and the font of the
// description field.
void ActiveElementDialogTest::nearestFontSize()
{
    QFETCH(int, pointSize);
    QFETCH(int, pixelSize);
    QFETCH(QString, shown);
    const std::unique_ptr<ActiveElement> tag(makeTag());
    QFont font(QStringLiteral("Arial"));
    // QFont keeps either a point size or a pixel size. After setPixelSize() its pointSize() is -1,
    // which is the case the last row is there for.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    else
        font.setPixelSize(pixelSize);
    tag->setFont(font);
    ActiveElementDialog dialog;
    dialog.setElement(tag.get());
    QCOMPARE(dialog.sizeBox()->currentText(), shown);
    QCOMPARE(dialog.previewFont().pointSize(), shown.toInt());
    QCOMPARE(dialog.descriptionText->font().pointSize(), shown.toInt());
}

// Fills one dialog twice, from a tag with a custom colour and from a new one. The second round
// shows that each field is overwritten even when the new value is empty.
void ActiveElementDialogTest::setElementFillsTheWidgets()
{
    const std::unique_ptr<ActiveElement> tag(makeTag());
    tag->setShowDate(true);
    tag->setBackgroundColor(QColor(10, 20, 30, 120));
    ActiveElementDialog dialog;
    dialog.setElement(tag.get());
    QCOMPARE(dialog.element(), tag.get());
    QCOMPARE(dialog.descriptionText->toPlainText(), tag->text());
    QCOMPARE(dialog.authorEdit->text(), QString("Jan"));
    QVERIFY(dialog.addDateToolButton->isChecked());
    // The font box shows a family the system has, so it is compared with the resolved name,
    // whereas previewFont() keeps the name the tag uses.
    QCOMPARE(dialog.fontBox()->currentFont().family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    QCOMPARE(dialog.previewFont().family(), QString("Arial"));
    QCOMPARE(dialog.sizeBox()->currentText(), QString("12"));
    // The background shows opaque, though the tag keeps it with alpha 120.
    QCOMPARE(dialog.bgColorPicker()->currentColor(), QColor(10, 20, 30, 255));
    QCOMPARE(dialog.textColorPicker()->currentColor(), QColor(0, 0, 128));

    // Filling it from another tag shows nothing of the first.
    const std::unique_ptr<ActiveElement> other(new ActiveElement);
    dialog.setElement(other.get());
    QCOMPARE(dialog.descriptionText->toPlainText(), QString());
    QCOMPARE(dialog.authorEdit->text(), QString());
    QVERIFY(!dialog.addDateToolButton->isChecked());
    // The fill of a new tag is (255, 214, 102, 120), and the picker shows it without the
    // transparency.
    QCOMPARE(dialog.bgColorPicker()->currentColor(), QColor(255, 214, 102));
}

// Takes one dialog through several rounds of setElement() and OK on the same tag: a full edit, no
// edit, a font left alone, a typed size and an empty size. Each later round starts from what the
// previous ones left in the tag.
void ActiveElementDialogTest::okWritesEverythingBack()
{
    const std::unique_ptr<TestEnvironment> env = std::make_unique<TestEnvironment>();
    Page page(nullptr);
    ActiveElement* tag = makeTag();
    page.addItem(tag);
    // Cleared after the tag has been added, so that a set flag further down can only come from OK.
    page.setModified(false);

    ActiveElementDialog dialog;
    dialog.setElement(tag);
    dialog.descriptionText->setPlainText(QStringLiteral("<b>new</b> text\nline two"));
    dialog.authorEdit->setText(QStringLiteral("Ola"));
    dialog.fontBox()->setCurrentFont(QFont(QStringLiteral("Courier")));
    // The box may resolve Courier to another family, so the result is read back and not assumed.
    // The next check makes sure that it differs from what Arial resolves to; otherwise the change
    // of font could not be seen.
    const QString chosen = dialog.fontBox()->currentFont().family();
    QVERIFY(chosen != QFontInfo(QFont(QStringLiteral("Arial"))).family());
    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findText(QStringLiteral("18")));
    dialog.bgColorPicker()->setCurrentColor(QColor(0, 128, 0));
    dialog.textColorPicker()->setCurrentColor(QColor(200, 0, 0));
    QCOMPARE(dialog.bgColor(), QColor(0, 128, 0));
    QCOMPARE(dialog.textColor(), QColor(200, 0, 0));
    QCOMPARE(dialog.previewFont().pointSize(), 18);
    dialog.okButton->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(tag->text(), QString("<b>new</b> text\nline two")); // plain text, never HTML
    QCOMPARE(tag->author(), QString("Ola"));
    // The picked colour is opaque, but fill and outline both end up with alpha 120. Passed
    // unchanged to setBackgroundColor(), an opaque colour would have given an opaque outline.
    QCOMPARE(tag->brush().color(), QColor(0, 128, 0, 120));
    QCOMPARE(tag->pen().color(), QColor(0, 128, 0, 120));
    QCOMPARE(tag->defaultTextColor(), QColor(200, 0, 0));
    QCOMPARE(tag->font().family(), chosen);
    QCOMPARE(tag->font().pointSize(), 18);
    // The description font is the one a saved document keeps.
    QCOMPARE(tag->descFont().family(), chosen);
    QCOMPARE(tag->descFont().pointSize(), 18);
    QVERIFY(!tag->showDate());
    QCOMPARE(tag->date(), QDate(2001, 2, 3)); // the stored date stays
    QVERIFY(page.isModified());
    // The edit marks the page as modified but puts no command on the undo stack, so Undo does not
    // take it back.
    QCOMPARE(page.undoStack()->count(), 0);

    // Reopened, the background shows opaque again and the typed size is kept.
    dialog.setElement(tag);
    QCOMPARE(dialog.bgColorPicker()->currentColor(), QColor(0, 128, 0, 255));
    QCOMPARE(dialog.sizeBox()->currentText(), QString("18"));

    // OK without a change leaves the page as it is.
    page.setModified(false);
    // The picker holds (0, 128, 0, 255) while the tag holds (0, 128, 0, 120). Comparing these two
    // directly would report a change where the user has made none.
    dialog.okButton->click();
    QVERIFY(!page.isModified());

    // A family the user leaves alone stays the tag's own, not what the font box resolved it to.
    tag->setDescFont(QFont(QStringLiteral("Arial"), 12));
    dialog.setElement(tag);
    dialog.okButton->click();
    QCOMPARE(tag->descFont().family(), QString("Arial"));

    // A size typed over the list is taken; one that is no size keeps the tag's.
    dialog.setElement(tag);
    // 13 is not in the list, and setEditText() changes the text without selecting an entry. The
    // size therefore has to be read from the text of the box and not from its current index.
    dialog.sizeBox()->setEditText(QStringLiteral("13"));
    dialog.okButton->click();
    QCOMPARE(tag->font().pointSize(), 13);
    dialog.setElement(tag);
    // For a tag of 13 points the box shows 12, the nearest entry. The tag must still have 13
    // afterwards, so what counts when the text is no size is the tag's own value and not the one
    // that was shown.
    dialog.sizeBox()->setEditText(QString());
    dialog.okButton->click();
    QCOMPARE(tag->font().pointSize(), 13);
}

// The fields of the form are changed first and then the dialog is left, once by the button and
// once by reject(). Edits may live only in the widgets until OK, so text, fonts, colours, date and
// the page's modified flag must be as they were before.
void ActiveElementDialogTest::cancelLeavesTheTagUntouched()
{
    const std::unique_ptr<TestEnvironment> env = std::make_unique<TestEnvironment>();
    Page page(nullptr);
    ActiveElement* tag = makeTag();
    page.addItem(tag);
    page.setModified(false);
    const QString text = tag->text();
    const QFont font = tag->font();
    const QBrush brush = tag->brush();
    const QPen pen = tag->pen();

    for (int way = 0; way < 2; ++way) {
        ActiveElementDialog dialog;
        dialog.setElement(tag);
        dialog.descriptionText->setPlainText(QStringLiteral("changed"));
        dialog.authorEdit->setText(QStringLiteral("someone"));
        dialog.addDateToolButton->setChecked(true);
        dialog.fontBox()->setCurrentFont(QFont(QStringLiteral("Courier")));
        // The first entry is the smallest size, 6, and so differs from the tag's 12.
        dialog.sizeBox()->setCurrentIndex(0);
        dialog.bgColorPicker()->setCurrentColor(Qt::red);
        dialog.textColorPicker()->setCurrentColor(Qt::green);
        if (way == 0)
            dialog.cancelButton->click();
        else
            dialog.reject(); // Escape or the window's close button
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(tag->text(), text);
    QCOMPARE(tag->author(), QString("Jan"));
    QVERIFY(!tag->showDate());
    QCOMPARE(tag->date(), QDate(2001, 2, 3));
    QCOMPARE(tag->font(), font);
    QCOMPARE(tag->brush(), brush);
    QCOMPARE(tag->pen(), pen);
    QCOMPARE(tag->defaultTextColor(), QColor(0, 0, 128));
    QVERIFY(!page.isModified());
}

// The stamp has to lie in the short span around the click on OK. The tag's stored date of 2001
// lies far outside it, so the check fails if the old date is merely made visible.
void ActiveElementDialogTest::dateButtonStampsNow()
{
    const std::unique_ptr<ActiveElement> tag(makeTag());
    ActiveElementDialog dialog;
    dialog.setElement(tag.get());
    dialog.addDateToolButton->setChecked(true);
    // One second of slack on either side allows for a stamp without fractions: a click at
    // 12:00:00.700 stored as 12:00:00 would otherwise lie before the start of the span.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    dialog.okButton->click();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QVERIFY(tag->showDate());
    const QDateTime stamped(tag->date(), tag->time());
    QVERIFY(stamped >= before && stamped <= after);
}

// Follows the whole way from a mouse event on a page view to the tag's dialog and back, without
// installing a runner of its own. In both halves whenModal() has to come before the mouse event,
// because that event does not return while the dialog is open.
void ActiveElementDialogTest::tagOnAPageOpensItsOwnDialog()
{
    TestEnvironment env;
    const std::unique_ptr<Tavrin> window = env.makeMainWindow();
    // The window keeps one dialog of its own for new tags: a title bar without buttons.
    auto* kept = window->findChild<ActiveElementDialog*>();
    QVERIFY(kept);
    QCOMPARE(kept->parentWidget(), window.get());
    // The flags are masked because a window can carry others besides these. The result is compared
    // with the full set, since Qt::Drawer itself consists of several bits and a single common bit
    // would not prove it.
    QCOMPARE(kept->windowFlags() & (Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
             Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    // Locals are destroyed in reverse order: the view goes before the page it shows, and the page
    // before the window it was created with.
    auto page = std::make_unique<Page>(window.get());
    ActiveElement* tag = makeTag();
    tag->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
    tag->setPos(100, 100);
    page->addItem(tag);
    page->setModified(false);
    PageView view(page.get());
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Eight units above the text, on the author line, where a press acts on the tag and not on the
    // text cursor.
    const QPoint onFrame = view.mapFromScene(tag->mapToScene(QPointF(20, -8)));

    // Double-click: a fresh dialog without parent, filled from the tag; OK writes it back.
    bool seen = false;
    // Capturing by reference works here because the action runs during the double-click below,
    // while these locals still exist.
    whenModal([&](ActiveElementDialog* dialog) {
        seen = true;
        QVERIFY(dialog != kept);
        QVERIFY(!dialog->parentWidget());
        QCOMPARE(dialog->element(), tag);
        QVERIFY(dialog->windowFlags().testFlag(Qt::CustomizeWindowHint));
        dialog->authorEdit->setText(QStringLiteral("Piotr"));
        dialog->okButton->click();
    });
    // Returns only after the action has closed the dialog, so the outcome can be checked on the
    // next line.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onFrame);
    QVERIFY(seen);
    QCOMPARE(tag->author(), QString("Piotr"));
    QVERIFY(page->isModified());
    QVERIFY(!kept->isVisible());

    // Ctrl+click, then Cancel: nothing changes.
    page->setModified(false);
    seen = false;
    whenModal([&](ActiveElementDialog* dialog) {
        seen = true;
        dialog->authorEdit->setText(QStringLiteral("nobody"));
        dialog->cancelButton->click();
    });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, onFrame);
    QVERIFY(seen);
    QCOMPARE(tag->author(), QString("Piotr"));
    QVERIFY(!page->isModified());
    // A modal dialog left open would keep blocking input to the other windows.
    QVERIFY(!QApplication::activeModalWidget());
}

// Times two ways for the word to reach the field: from a tag that already contains it, and by
// insertion into a dialog that is open. The text is compared both times, since shortening it would
// also be fast but would lose what the user wrote.
void ActiveElementDialogTest::hugeWordOpensAndPastesQuickly()
{
    // The field wraps at word boundaries, which takes the toolkit a time that grows with the
    // square of a word wider than the field: one word of 300,000 letters froze the dialog.
    const QString word(300000, u'x');
    ActiveElement tag;
    tag.setText(word);
    QElapsedTimer timer;
    timer.start();
    {
        // The inner block destroys this dialog before the time is read, so closing it is part of
        // the measurement.
        ActiveElementDialog dialog;
        dialog.setElement(&tag);
        dialog.show();
        // Wrapping is worked out when the field is laid out and painted. Waiting for the window
        // and processing its events brings that work into the measured time.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        QCOMPARE(dialog.descriptionText->toPlainText(), word);
    }
    const qint64 openedMs = timer.elapsed();

    // Pasted into the field of an ordinary tag, the word makes it wrap anywhere too, and OK
    // writes it back letter for letter.
    ActiveElement plain;
    plain.setText(QStringLiteral("a short note"));
    ActiveElementDialog dialog;
    dialog.setElement(&plain);
    // Ordinary text still breaks at word boundaries where it can. Checking this before the
    // insertion shows that the later switch to WrapAnywhere is caused by the long word.
    QCOMPARE(dialog.descriptionText->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    timer.restart();
    // With the cursor at the end, the word follows the existing text and a space, which makes 13 +
    // 300,000 = 300,013 characters.
    dialog.descriptionText->moveCursor(QTextCursor::End);
    dialog.descriptionText->insertPlainText(QStringLiteral(" ") + word);
    QCoreApplication::processEvents();
    const qint64 pastedMs = timer.elapsed();
    QCOMPARE(dialog.descriptionText->wordWrapMode(), QTextOption::WrapAnywhere);
    // The wrap mode affects only the layout, so no line breaks may have entered the text that is
    // written to the tag.
    dialog.saveInformation();
    QCOMPARE(plain.text(), QStringLiteral("a short note ") + word);

    qInfo("300,000-letter word: dialog opened in %lld ms, pasted in %lld ms", openedMs, pastedMs);
    // On failure the message gives the measured milliseconds, which a bare comparison would not
    // show.
    QVERIFY2(openedMs < 5000, qPrintable(QString::number(openedMs)));
    QVERIFY2(pastedMs < 5000, qPrintable(QString::number(pastedMs)));
}

QUIBBET_TEST_MAIN(ActiveElementDialogTest)
#include "tst_activeelementdialog.moc"
