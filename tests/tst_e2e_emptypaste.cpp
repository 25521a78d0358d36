// Pasting when nothing owns the clipboard, on a real X display: the state a desktop session
// starts in. The toolkit's text controls crash when asked to paste then; every editable text of
// the program must take the paste as nothing to paste, and still paste when there is something.
#include "annotations/activeelementdialog.h"
#include "annotations/textboxann.h"
#include "core/pasteguard.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "pages/page.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

// The editable texts under test. They are data values for the rows, and prepare() turns each into
// a live widget.
enum Place { DocumentText, TextBox, TagDescription, TagAuthor };

} // namespace

// Lets the enum travel through the test's data columns and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Place)

class EmptyPasteTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pasteFromNothingChangesNothing_data();
    void pasteFromNothingChangesNothing();
    void pasteWithTextStillPastes();

private:
    void emptyClipboards();
    // Sets the place up with the text "abc" and gives it the keyboard; returns a reader of its
    // text and the widget that takes the keys.
    std::function<QString()> prepare(Place place, QWidget** keys);

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<Tavrin> window;
    std::unique_ptr<ActiveElementDialog> dialog;
    std::unique_ptr<ActiveElement> tag;
};

// Runs before each data row, so every row gets a fresh window. The new project supplies the page
// that the document and text box cases need.
void EmptyPasteTest::init()
{
    env = std::make_unique<TestEnvironment>();
    recorder = std::make_unique<PromptRecorder>();
    window = env->makeMainWindow();
    window->resize(900, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->newProject();
    QVERIFY(window->currentPage());
}

// Takes things down in the reverse of the order they were made. The dialog was given a plain
// pointer to the tag and so goes before it, and the recorder and environment outlast the window.
void EmptyPasteTest::cleanup()
{
    dialog.reset();
    tag.reset();
    window.reset();
    recorder.reset();
    env.reset();
}

void EmptyPasteTest::emptyClipboards()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    // The selection is a second clipboard that only some platforms have, and the middle button
    // pastes from it.
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
    QCoreApplication::processEvents();
}

// On failure the returned function is empty, so callers test it before use. The readers hold plain
// pointers to the page, box or dialog and may be called only while those live.
std::function<QString()> EmptyPasteTest::prepare(Place place, QWidget** keys)
{
    Page* page = window->currentPage();
    PageView* view = window->pageStack()->viewAt(window->pageStack()->currentIndex());
    switch (place) {
    case DocumentText:
        page->setTextContents(QStringLiteral("noname"), QStringLiteral("abc"), QString());
        page->focusDocument();
        *keys = view->viewport();
        return [page] { return page->document()->toPlainText(); };
    case TextBox: {
        // Placed as the text box tool places one, then clicked into.
        auto* box = new TextBoxAnn;
        box->setPlainText(QStringLiteral("abc"));
        box->setTextInteractionFlags(Qt::TextEditorInteraction);
        box->setFlags(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        box->setPos(200, 200);
        page->addItem(box);
        // The centre is taken in the box's own coordinates, then mapped to the scene and on to the
        // view, because the click is sent to the viewport. It is this click that gives the box the
        // keyboard.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->mapFromScene(box->mapToScene(box->boundingRect().center())));
        *keys = view->viewport();
        return [box] { return box->toPlainText(); };
    }
    case TagDescription:
    case TagAuthor: {
        tag = std::make_unique<ActiveElement>();
        tag->setText(QStringLiteral("abc"));
        tag->setAuthor(QStringLiteral("abc"));
        dialog = std::make_unique<ActiveElementDialog>();
        dialog->setElement(tag.get());
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return {};
        if (place == TagDescription) {
            dialog->descriptionText->setFocus();
            *keys = dialog->descriptionText;
            return [this] { return dialog->descriptionText->toPlainText(); };
        }
        dialog->authorEdit->setFocus();
        dialog->authorEdit->selectAll(); // an empty paste would replace the selection with nothing
        *keys = dialog->authorEdit;
        return [this] { return dialog->authorEdit->text(); };
    }
    }
    return {};
}

void EmptyPasteTest::pasteFromNothingChangesNothing_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("middleButton"); // pastes the selection instead
    QTest::newRow("document text") << DocumentText << false;
    QTest::newRow("text box") << TextBox << false;
    QTest::newRow("active tag's description") << TagDescription << false;
    QTest::newRow("active tag's description, middle button") << TagDescription << true;
    QTest::newRow("active tag's author") << TagAuthor << false;
}

void EmptyPasteTest::pasteFromNothingChangesNothing()
{
    QFETCH(Place, place);
    QFETCH(bool, middleButton);
    QWidget* keys = nullptr;
    const std::function<QString()> text = prepare(place, &keys);
    QVERIFY(text && keys);
    QCOMPARE(text(), QStringLiteral("abc"));
    emptyClipboards();
    // Makes sure the clipboard really is empty; otherwise an unchanged text would prove nothing
    // about pasting from nothing.
    QVERIFY(PasteGuard::holdsNothing(QClipboard::Clipboard));

    if (middleButton) {
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no selection clipboard on this display");
        QVERIFY(PasteGuard::holdsNothing(QClipboard::Selection));
        auto* edit = qobject_cast<QTextEdit*>(keys);
        QVERIFY(edit);
        // Mouse events of a text edit arrive at its viewport, while the key events below go to the
        // widget itself.
        QTest::mouseClick(edit->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    } else {
        // Both usual paste shortcuts are tried, and neither may change the text.
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCoreApplication::processEvents();
    QCOMPARE(text(), QStringLiteral("abc"));
}

void EmptyPasteTest::pasteWithTextStillPastes()
{
    for (Place place : { DocumentText, TextBox, TagDescription }) {
        QWidget* keys = nullptr;
        const std::function<QString()> text = prepare(place, &keys);
        QVERIFY(text && keys);
        // The text is put on the clipboard only after prepare(), so the setup cannot disturb it.
        QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        // Only the presence of the pasted text is checked, since where it lands depends on the
        // cursor.
        QVERIFY2(text().contains(QLatin1String("XY")), qPrintable(text()));
        // The window is kept for all rounds but the dialog is not: prepare() replaces the tag, and
        // a dialog left from an earlier round would still point to the old one.
        dialog.reset();
    }
}

QUIBBET_TEST_MAIN(EmptyPasteTest)
#include "tst_e2e_emptypaste.moc"
