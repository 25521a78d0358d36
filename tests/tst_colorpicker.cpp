// The colour picker: its grid, keyboard navigation, custom colours, the colour dialog and the
// popup's place on the desktop.
#include "qtcolorpicker.h"
#include "testsupport.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>

namespace {

// The order matters: it is the insertion order and also the row-by-row order of the grid. The
// fresh picker test compares this list, followed by "more", with a walk over the cells.
const QStringList standardNames = { "Black",      "White",  "Red",          "Dark red", "Green",       "Dark green",
                                    "Blue",       "Dark blue", "Cyan",      "Dark cyan", "Magenta",    "Dark magenta",
                                    "Yellow",     "Dark yellow", "Gray",    "Dark gray", "Light gray" };

// Searches in cell order and returns the first match, so with several "Custom" cells only the
// oldest is found. Gives null for an unknown name; openOn checks for that, while the other callers
// pass names that must exist.
ColorPickerItem* itemNamed(ColorPickerPopup* popup, const QString& name)
{
    for (ColorPickerItem* item : popup->items()) {
        if (item->text() == name)
            return item;
    }
    return nullptr;
}

// The name of a cell: the item's text, or "more" for the more button.
QString cellName(ColorPickerPopup* popup, QWidget* widget)
{
    // The null test on the widget is needed: a popup without a more button has a null
    // moreButton(), and a null widget would otherwise compare equal to it and be called "more".
    if (widget && widget == popup->moreButton())
        return QStringLiteral("more");
    // The cast gives null for a null widget or any other class. Focus on the popup itself
    // therefore yields a null string, which matches no cell name.
    if (auto* item = qobject_cast<ColorPickerItem*>(widget))
        return item->text();
    return QString();
}

// Collects every marked cell in grid order. Comparing the result with a one-element list checks
// two things at once: the right cell is marked and no other one is.
QList<ColorPickerItem*> selectedItems(ColorPickerPopup* popup)
{
    QList<ColorPickerItem*> selected;
    for (ColorPickerItem* item : popup->items()) {
        if (item->isSelected())
            selected.append(item);
    }
    return selected;
}

// Answers the colour dialog while it lives, recording the starting colours it was offered.
struct DialogAnswer
{
    // An invalid colour as the answer plays the part of a cancelled dialog. The hook is static and
    // shared by all popups, so only one DialogAnswer should live at a time: the destructor of
    // either would remove the hook of both.
    explicit DialogAnswer(const QColor& answer)
        : color(answer)
    {
        // The lambda keeps this pointer, so the object must stay where it was built. A copy would
        // not receive the records, and its destructor would clear the hook too early.
        ColorPickerPopup::setColorDialog([this](const QColor& initial, QWidget* parent) {
            offered.append(initial);
            parents.append(parent);
            return color;
        });
    }
    // Puts an empty function back, so that no later dialog calls into a destroyed object. The
    // blocks in colourDialog rely on this when each of them ends.
    ~DialogAnswer() { ColorPickerPopup::setColorDialog({}); }

    QColor color;
    // One entry for each dialog run, in call order; the last entry belongs to the latest run.
    QList<QColor> offered;
    QList<QWidget*> parents;
};

} // namespace

// Every test builds its own picker or popup, so no state passes from one test to the next. Qt Test
// runs the slots in declaration order and calls a test once for each row of the _data slot with
// the same name.
class ColorPickerTest : public QObject
{
    Q_OBJECT

private slots:
    void freshPickerHasTheStandardGrid();
    void columnRule_data();
    void columnRule();
    void setCurrentColor_data();
    void setCurrentColor();
    void customColourIsAddedOnceAndSignalledOnce();
    void onlyTheCurrentColourIsMarked();
    void keyboardNavigation_data();
    void keyboardNavigation();
    void keyboardChoosesAndEscapeCancels();
    void mouseChoosesAColour();
    void colourDialog();
    void popupStaysInsideTheDesktop_data();
    void popupStaysInsideTheDesktop();
    void emptyPopupIgnoresArrowsAndClosesOnEscape();

private:
    // Opens the picker's popup and puts the focus on the named cell.
    static void openOn(QtColorPicker& picker, const QString& name);
};

// The checks in here return only from this helper, not from the calling test. A caller that must
// not go on after a failure has to ask QTest::currentTestFailed(), as keyboardNavigation does.
void ColorPickerTest::openOn(QtColorPicker& picker, const QString& name)
{
    // Checking the button is what opens the popup; the picker itself need not be shown or clicked.
    picker.setChecked(true);
    ColorPickerPopup* popup = picker.popup();
    QVERIFY(popup->isVisible());
    // The two branches have different pointer types. The cast gives the conditional a common type,
    // to which the item pointer converts.
    QWidget* start = name == "more" ? static_cast<QWidget*>(popup->moreButton()) : itemNamed(popup, name);
    QVERIFY2(start, qPrintable(name));
    start->setFocus();
    // The tests send their keys to the application's focus widget, so it has to be certain that
    // the focus really arrived.
    QCOMPARE(QApplication::focusWidget(), start);
}

void ColorPickerTest::freshPickerHasTheStandardGrid()
{
    // A column count of -1 leaves the number of columns to the popup, and true asks for the more
    // button.
    QtColorPicker picker(nullptr, -1, true);
    // The spy is set up before the colours are inserted, so a signal sent while the grid is being
    // filled would be counted. Black becomes current without one.
    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
    picker.setStandardColors();

    QCOMPARE(picker.currentColor(), QColor(Qt::black));
    QCOMPARE(changed.count(), 0);
    QVERIFY(picker.isCheckable());
    QCOMPARE(picker.toolButtonStyle(), Qt::ToolButtonIconOnly);

    ColorPickerPopup* popup = picker.popup();
    QCOMPARE(popup->items().size(), 17);
    QCOMPARE(popup->columnCount(), 5);
    // 17 colours and the more button make 18 cells; at 5 per row that is three full rows and a
    // fourth with 3 cells.
    QCOMPARE(popup->rowCount(), 4);
    QStringList rowMajor;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The last row has only three cells, so the two empty places return null and are
            // skipped.
            if (QWidget* cell = popup->widgetAt(row, column))
                rowMajor << cellName(popup, cell);
        }
    }
    QCOMPARE(rowMajor, QStringList(standardNames) << "more");
    // The more button follows the 17 items at index 17: row 17 / 5 = 3, column 17 % 5 = 2. The
    // place after it is empty.
    QCOMPARE(popup->widgetAt(3, 2), popup->moreButton());
    QCOMPARE(popup->widgetAt(3, 3), nullptr);
    QCOMPARE(itemNamed(popup, "Dark yellow")->color(), QColor(Qt::darkYellow));
    QCOMPARE(itemNamed(popup, "Dark yellow")->toolTip(), QString("Dark yellow"));
    QCOMPARE(popup->moreButton()->size(), QSize(24, 21));
    QCOMPARE(popup->items().first()->size(), QSize(22, 20));

    // The icon is a swatch of the current colour, made when the button is painted.
    picker.resize(picker.sizeHint());
    // grab() paints the widget into a pixmap without showing it. The icon is read only after this
    // because painting creates it.
    picker.grab();
    const QImage swatch = picker.icon().pixmap(16, 16).toImage();
    QVERIFY(!swatch.isNull());
    // Only the centre pixel is compared, so the test does not depend on how the edge of the swatch
    // is drawn.
    QCOMPARE(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(Qt::black));

    // The property changes only the flag: the more button stays.
    picker.setProperty("colorDialog", false);
    QCOMPARE(picker.colorDialogEnabled(), false);
    QVERIFY(popup->moreButton());
}

void ColorPickerTest::columnRule_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("withMore");
    QTest::addColumn<int>("expectedColumns");
    QTest::addColumn<int>("moreRow");
    QTest::addColumn<int>("moreColumn");

    // The expected columns are the square root of the item count rounded up, and at least 1; the
    // more button is not counted. It takes the next free cell, at row items / columns and column
    // items % columns.
    QTest::newRow("no items, more button") << -1 << 0 << true << 1 << 0 << 0;
    QTest::newRow("1 item") << -1 << 1 << true << 1 << 1 << 0;
    // A square number fills its grid exactly: 4 items give 2 columns and 2 full rows, so the more
    // button starts a third row alone.
    QTest::newRow("4 items") << -1 << 4 << true << 2 << 2 << 0;
    QTest::newRow("5 items") << -1 << 5 << true << 3 << 1 << 2;
    QTest::newRow("17 items") << -1 << 17 << true << 5 << 3 << 2;
    QTest::newRow("25 items") << -1 << 25 << true << 5 << 5 << 0;
    // One item above 25 forces a sixth column. The more button then sits at 26 / 6 = 4 and 26 % 6
    // = 2.
    QTest::newRow("26 items") << -1 << 26 << true << 6 << 4 << 2;
    // A given column count overrides the rule: 10 items would get 4 columns by themselves but stay
    // in 3, with the more button at row 3, column 1.
    QTest::newRow("fixed 3 columns") << 3 << 10 << true << 3 << 3 << 1;
    // Without a more button the position is not looked at, so the two -1 values are never used as
    // indexes.
    QTest::newRow("26 items, no more button") << -1 << 26 << false << 6 << -1 << -1;
}

void ColorPickerTest::columnRule()
{
    QFETCH(int, columns);
    QFETCH(int, items);
    QFETCH(bool, withMore);
    QFETCH(int, expectedColumns);
    QFETCH(int, moreRow);
    QFETCH(int, moreColumn);

    QtColorPicker picker(nullptr, columns, withMore);
    // The index goes into the red and green parts, so all colours differ and each insertion has to
    // give a cell of its own.
    for (int i = 0; i < items; ++i)
        picker.insertColor(QColor(i, 255 - i, 7), QString::number(i));

    ColorPickerPopup* popup = picker.popup();
    QCOMPARE(popup->items().size(), items);
    QCOMPARE(popup->columnCount(), expectedColumns);
    QCOMPARE(bool(popup->moreButton()), withMore);
    if (withMore)
        QCOMPARE(popup->widgetAt(moreRow, moreColumn), popup->moreButton());
    // Items fill the grid row by row in insertion order.
    for (int i = 0; i < items; ++i)
        QCOMPARE(popup->widgetAt(i / expectedColumns, i % expectedColumns), popup->items().at(i));
}

void ColorPickerTest::setCurrentColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("text");

    // A fresh picker is already black but has no text yet. Setting black again is no change, so
    // the text stays empty instead of becoming "Black".
    QTest::newRow("current colour") << QColor(Qt::black) << 0 << 17 << QString();
    // An invalid colour is ignored: black stays current and no cell is added.
    QTest::newRow("invalid colour") << QColor() << 0 << 17 << QString();
    QTest::newRow("standard colour") << QColor(Qt::red) << 1 << 17 << QString("Red");
    QTest::newRow("standard colour from numbers") << QColor(255, 0, 0) << 1 << 17 << QString("Red");
    QTest::newRow("new colour") << QColor(12, 34, 56) << 1 << 18 << QString("Custom");
    // QColor compares alpha too, so half-transparent red is not the "Red" cell. It gets a new
    // cell, the eighteenth, named "Custom".
    QTest::newRow("standard colour with alpha") << QColor(255, 0, 0, 128) << 1 << 18 << QString("Custom");
}

void ColorPickerTest::setCurrentColor()
{
    QFETCH(QColor, color);
    QFETCH(int, emitted);
    QFETCH(int, cells);
    QFETCH(QString, text);

    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    // Created after the standard colours are in, so that only the call under test can be counted.
    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);

    picker.setCurrentColor(color);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(picker.popup()->items().size(), cells);
    QCOMPARE(picker.text(), text);
    if (emitted) {
        QCOMPARE(picker.currentColor(), color);
        // The first recorded signal, and its first argument: the new colour travels with the
        // signal.
        QCOMPARE(changed.first().first().value<QColor>(), color);
    } else {
        QCOMPARE(picker.currentColor(), QColor(Qt::black));
    }
}

void ColorPickerTest::customColourIsAddedOnceAndSignalledOnce()
{
    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
    ColorPickerPopup* popup = picker.popup();

    const QColor custom(12, 34, 56);
    picker.setCurrentColor(custom);
    // The second call sets what is already current, so it must neither add a cell nor signal.
    picker.setCurrentColor(custom);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(popup->items().size(), 18);
    ColorPickerItem* cell = popup->items().last();
    QCOMPARE(cell->color(), custom);
    QCOMPARE(cell->toolTip(), QString("Custom"));
    // The new cell comes before the more button, which moves on by one.
    QCOMPARE(popup->widgetAt(3, 2), cell);
    // With 18 items the button has index 18, which is row 3, column 3 in the five-column grid.
    QCOMPARE(popup->widgetAt(3, 3), popup->moreButton());

    // Going away and back selects the existing cell; nothing is added.
    picker.setCurrentColor(Qt::blue);
    picker.setCurrentColor(custom);
    // Three changes so far: to the custom colour, to blue and back to the custom colour.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(popup->items().size(), 18);
    QCOMPARE(picker.text(), QString("Custom"));

    // Nine custom colours in all make 26 cells, and the grid grows to six columns.
    for (int i = 1; i < 9; ++i)
        picker.setCurrentColor(QColor(i, 2 * i, 3 * i));
    QCOMPARE(popup->items().size(), 26);
    QCOMPARE(popup->columnCount(), 6);
    // The button is now at index 26 in a six-column grid: row 26 / 6 = 4, column 26 % 6 = 2.
    QCOMPARE(popup->widgetAt(4, 2), popup->moreButton());
    // The 3 signals from before and one for each of the 8 colours added in the loop.
    QCOMPARE(changed.count(), 11);
}

void ColorPickerTest::onlyTheCurrentColourIsMarked()
{
    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    ColorPickerPopup* popup = picker.popup();

    // The detour through red matters: a mark left behind on "Red" would show up in the list of
    // selected cells.
    picker.setCurrentColor(Qt::red);
    picker.setCurrentColor(Qt::black);
    QCOMPARE(selectedItems(popup), QList<ColorPickerItem*>({ itemNamed(popup, "Black") }));

    // The popup opens with the focus on the current colour, not on an earlier one.
    picker.setChecked(true);
    QVERIFY(popup->isVisible());
    QCOMPARE(QApplication::focusWidget(), itemNamed(popup, "Black"));
    // The key goes to the popup itself here, not to the focused cell; Escape has to close it
    // either way.
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());

    // The colour changes while the popup is closed, so the focus at the next opening must come
    // from the current colour, not from the cell that had it last.
    picker.setCurrentColor(Qt::darkCyan);
    picker.setChecked(true);
    QCOMPARE(QApplication::focusWidget(), itemNamed(popup, "Dark cyan"));
    QCOMPARE(selectedItems(popup).size(), 1);
    QTest::keyClick(popup, Qt::Key_Escape);
}

// The cells are given by name. The key travels as an int because the table column has that type,
// and the test casts it back.
void ColorPickerTest::keyboardNavigation_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    // The standard grid:
    //   Black      White         Red        Dark red     Green
    //   Dark green Blue          Dark blue  Cyan         Dark cyan
    //   Magenta    Dark magenta  Yellow     Dark yellow  Gray
    //   Dark gray  Light gray    more
    QTest::newRow("down from Gray to the more button") << "Gray" << int(Qt::Key_Down) << "more";
    QTest::newRow("right from Light gray to the more button") << "Light gray" << int(Qt::Key_Right) << "more";
    QTest::newRow("left from Black stays") << "Black" << int(Qt::Key_Left) << "Black";
    // In the top row there is nothing above, and Up goes to the very first cell instead of staying
    // on Red.
    QTest::newRow("up from Red to Black") << "Red" << int(Qt::Key_Up) << "Black";
    // The place below Dark yellow, row 3 column 3, is empty. Down then goes to the last cell, the
    // more button; Gray in column 4 does the same.
    QTest::newRow("down from Dark yellow to the more button") << "Dark yellow" << int(Qt::Key_Down) << "more";
    QTest::newRow("down from Black") << "Black" << int(Qt::Key_Down) << "Dark green";
    QTest::newRow("down from Magenta") << "Magenta" << int(Qt::Key_Down) << "Dark gray";
    // Already in the last row, Down does not move, although the more button lies further right in
    // that row.
    QTest::newRow("down in the last row stays") << "Dark gray" << int(Qt::Key_Down) << "Dark gray";
    QTest::newRow("up from Blue") << "Blue" << int(Qt::Key_Up) << "White";
    // Left and Right follow the cells in reading order, so the end of one row leads to the start
    // of the next. They stop at the first and last cell and do not go round.
    QTest::newRow("right wraps to the next row") << "Green" << int(Qt::Key_Right) << "Dark green";
    QTest::newRow("left wraps to the row above") << "Dark green" << int(Qt::Key_Left) << "Green";
    QTest::newRow("right from the more button stays") << "more" << int(Qt::Key_Right) << "more";
    QTest::newRow("left from the more button") << "more" << int(Qt::Key_Left) << "Light gray";
    QTest::newRow("up from the more button") << "more" << int(Qt::Key_Up) << "Yellow";
}

// Each row of the table gets a fresh picker, so black is current at the start whatever cell the
// focus is put on.
void ColorPickerTest::keyboardNavigation()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    openOn(picker, from);
    // openOn can only return from itself when a check fails. Without this test the key would go to
    // the wrong widget or to none.
    if (QTest::currentTestFailed())
        return;

    // The key goes where the user's key would go: to the cell with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(cellName(picker.popup(), QApplication::focusWidget()), to);
    QVERIFY(picker.popup()->isVisible());
    // Moving the focus is not choosing: the popup stays open and the colour is unchanged until a
    // cell is activated.
    QCOMPARE(picker.currentColor(), QColor(Qt::black));
    QTest::keyClick(picker.popup(), Qt::Key_Escape);
}

void ColorPickerTest::keyboardChoosesAndEscapeCancels()
{
    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
    ColorPickerPopup* popup = picker.popup();

    openOn(picker, "Cyan");
    // Escape leaves everything as it was although the focus had moved to Cyan: no signal, and the
    // button is released again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QVERIFY(!picker.isChecked());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(picker.currentColor(), QColor(Qt::black));

    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter }) {
        // Each key gets a colour that is not current at that moment. Choosing the current colour
        // would send no signal, and the final count of 3 would be missed.
        const QString name = key == Qt::Key_Return ? "Cyan" : key == Qt::Key_Space ? "Dark red" : "Yellow";
        openOn(picker, name);
        QTest::keyClick(QApplication::focusWidget(), key);
        QVERIFY(!popup->isVisible());
        QVERIFY(!picker.isChecked());
        QCOMPARE(picker.currentColor(), itemNamed(popup, name)->color());
        QCOMPARE(picker.text(), name);
        QCOMPARE(popup->lastSelected(), itemNamed(popup, name)->color());
        QCOMPARE(selectedItems(popup), QList<ColorPickerItem*>({ itemNamed(popup, name) }));
    }
    QCOMPARE(changed.count(), 3);
}

void ColorPickerTest::mouseChoosesAColour()
{
    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    picker.resize(picker.sizeHint());
    picker.show();
    // The click below goes to a real window, so the test waits until it is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);

    QTest::mouseClick(&picker, Qt::LeftButton);
    ColorPickerPopup* popup = picker.popup();
    QVERIFY(picker.isChecked());
    QVERIFY(popup->isVisible());

    QTest::mouseClick(itemNamed(popup, "Blue"), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QVERIFY(!picker.isChecked());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QColor>(), QColor(Qt::blue));
    QCOMPARE(picker.text(), QString("Blue"));

    // Choosing the current colour again changes nothing and says nothing.
    QTest::mouseClick(&picker, Qt::LeftButton);
    QTest::mouseClick(itemNamed(popup, "Blue"), Qt::LeftButton);
    // The popup closes even when the choice changes nothing; the signal count stays at 1.
    QVERIFY(!popup->isVisible());
    QCOMPARE(changed.count(), 1);
}

// The blocks build on one another. The picker keeps its colour and cells between them: 17 cells
// and no signal after the first, 18 and one after the second, 18 and two after the third.
void ColorPickerTest::colourDialog()
{
    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    QSignalSpy changed(&picker, &QtColorPicker::colorChanged);
    ColorPickerPopup* popup = picker.popup();

    {
        // Cancel: no cell, no signal.
        DialogAnswer cancel{ QColor() };
        picker.setChecked(true);
        QTest::mouseClick(popup->moreButton(), Qt::LeftButton);
        QCOMPARE(cancel.offered, QList<QColor>({ QColor(Qt::black) }));
        // The popup is handed over as the dialog's parent.
        QCOMPARE(cancel.parents, QList<QWidget*>({ popup }));
        QCOMPARE(popup->items().size(), 17);
        QCOMPARE(changed.count(), 0);
        // Cancelling the colour dialog closes the popup as well and releases the button.
        QVERIFY(!popup->isVisible());
        QVERIFY(!picker.isChecked());
    }
    {
        // A new colour with alpha becomes a "Custom" cell and the current colour.
        const QColor translucent(200, 100, 50, 77);
        DialogAnswer answer{ translucent };
        picker.setChecked(true);
        popup->moreButton()->setFocus();
        // Return on the focused more button has to start the dialog just as a mouse click does.
        QTest::keyClick(popup->moreButton(), Qt::Key_Return);
        QCOMPARE(popup->items().size(), 18);
        QCOMPARE(popup->items().last()->color(), translucent);
        QCOMPARE(popup->items().last()->text(), QString("Custom"));
        QCOMPARE(picker.currentColor(), translucent);
        QCOMPARE(picker.text(), QString("Custom"));
        QCOMPARE(popup->lastSelected(), translucent);
        QCOMPARE(changed.count(), 1);

        // The same colour again: nothing is added and nothing signalled.
        picker.setChecked(true);
        QTest::mouseClick(popup->moreButton(), Qt::LeftButton);
        // The dialog is offered the current colour complete with its alpha of 77.
        QCOMPARE(answer.offered.last(), translucent);
        QCOMPARE(popup->items().size(), 18);
        QCOMPARE(changed.count(), 1);
    }
    {
        // A colour that is already a cell: that cell is chosen and named.
        DialogAnswer answer{ QColor(Qt::darkGreen) };
        picker.setChecked(true);
        QTest::mouseClick(popup->moreButton(), Qt::LeftButton);
        QCOMPARE(popup->items().size(), 18);
        QCOMPARE(picker.currentColor(), QColor(Qt::darkGreen));
        QCOMPARE(picker.text(), QString("Dark green"));
        QCOMPARE(selectedItems(popup), QList<ColorPickerItem*>({ itemNamed(popup, "Dark green") }));
        // Only the change to dark green is new; the repeated custom colour before it did not
        // count.
        QCOMPARE(changed.count(), 2);
    }
    {
        // The dialog starts from the current colour, also after a change made by the program.
        picker.setCurrentColor(Qt::magenta);
        DialogAnswer cancel{ QColor() };
        picker.setChecked(true);
        QTest::mouseClick(popup->moreButton(), Qt::LeftButton);
        QCOMPARE(cancel.offered, QList<QColor>({ QColor(Qt::magenta) }));
    }
}

void ColorPickerTest::popupStaysInsideTheDesktop_data()
{
    QTest::addColumn<QPoint>("offset"); // from the desktop's top-left, or from its bottom-right when negative
    QTest::addColumn<bool>("atBottomLeft");

    QTest::newRow("middle") << QPoint(100, 100) << true;
    // The button is 28 wide and starts 30 before the right edge, so it is fully visible while the
    // wider popup has to move left.
    QTest::newRow("right edge") << QPoint(-30, 100) << false;
    QTest::newRow("bottom edge") << QPoint(100, -35) << false;
    QTest::newRow("bottom-right corner") << QPoint(-30, -35) << false;
    // The value -100000 is a marker, not a distance: the test turns it into 20 pixels left of the
    // desktop.
    QTest::newRow("left of the desktop") << QPoint(-100000, 100) << false;
}

void ColorPickerTest::popupStaysInsideTheDesktop()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, atBottomLeft);

    QtColorPicker picker(nullptr, -1, true);
    picker.setStandardColors();
    // A fixed size makes the offsets in the table meaningful: at -35 from the bottom, the 26 pixel
    // high button leaves 9 pixels below it.
    picker.resize(28, 26);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // On a desktop from 0 to 800, an offset of 100 gives 100, -30 gives 770 and the marker gives
    // -20.
    auto place = [&](int value, int low, int high) { return value == -100000 ? low - 20 : value < 0 ? high + value : low + value; };
    // The upper limit is x() + width() because QRect::right() is one less than the true edge; the
    // same holds for bottom().
    picker.move(place(offset.x(), desktop.left(), desktop.x() + desktop.width()),
                place(offset.y(), desktop.top(), desktop.y() + desktop.height()));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    ColorPickerPopup* popup = picker.popup();
    // The offscreen platform shifts a window that is created by its first show by its frame
    // margins; a window that exists already lands where it is moved to.
    popup->winId();
    picker.setChecked(true);
    QVERIFY(popup->isVisible());
    const QRect shown = popup->frameGeometry();
    QVERIFY2(desktop.contains(shown), qPrintable(QString("popup at %1,%2 %3x%4")
                                                     .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    // The popup must be moved into the desktop, not squeezed to fit.
    QCOMPARE(shown.size(), popup->sizeHint());
    // Only the middle row has room on all sides, so only there must the popup hang exactly at the
    // button's lower left corner.
    if (atBottomLeft)
        QCOMPARE(shown.topLeft(), picker.mapToGlobal(picker.rect().bottomLeft()));
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!picker.isChecked());
}

void ColorPickerTest::emptyPopupIgnoresArrowsAndClosesOnEscape()
{
    // A popup without picker, items or more button, so it has no cell that could take the focus.
    ColorPickerPopup popup(-1, false);
    QSignalSpy hid(&popup, &ColorPickerPopup::hid);
    QCOMPARE(popup.rowCount(), 0);
    popup.show();
    QVERIFY(popup.isVisible());
    // With no cell to go to, the focus rests on the popup itself, which therefore receives the
    // keys directly.
    QCOMPARE(QApplication::focusWidget(), &popup);
    // Return is among the keys because there is nothing to choose: it must not close the popup
    // either.
    for (Qt::Key key : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return }) {
        QTest::keyClick(&popup, key);
        QCOMPARE(QApplication::focusWidget(), &popup);
        QVERIFY(popup.isVisible());
    }
    QTest::keyClick(&popup, Qt::Key_Escape);
    QVERIFY(!popup.isVisible());
    // Exactly one hid signal for the whole run, so the ignored keys sent none.
    QCOMPARE(hid.count(), 1);
}

QUIBBET_TEST_MAIN(ColorPickerTest)
#include "tst_colorpicker.moc"
