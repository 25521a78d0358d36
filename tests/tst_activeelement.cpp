/*
 * Checks a framed text tag that carries a category icon, an author line and a date line that can
 * be hidden. One group of tests builds tags in memory and compares getters, colours, geometry or
 * rendered pixels. Another sends tags through XML, either by saving and parsing a filled tag or by
 * loading a handwritten element. The last test shows a tag in a graphics view and drives it with
 * mouse events. The edit dialog runner is static and therefore shared by the tests, so it has to
 * be reset between them.
 */
#include "annotations/activeelement.h"
#include "annotationtestutil.h"
#include "testsupport.h"

#include <QGraphicsView>
#include <QTextDocument>

class ActiveElementTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot after each test function and each data row, also when a check has
    // failed. The mouse test installs a lambda that refers to one of its local lists; if a failed
    // check ended that test early, the static runner would keep pointing at a list that is gone.
    void cleanup() { ActiveElement::setEditDialogRunner(nullptr); }

    void startsInItsInitialState();
    // Qt Test pairs a slot with the suffix _data with the test of the same name and runs that test
    // once for each row the slot adds. Renaming one of the two means renaming the other.
    void categoriesGiveIconAndColours_data();
    void categoriesGiveIconAndColours();
    void unknownCategoryGetsColoursOfIdea();
    void backgroundColourSetsFillAndOutline();
    void boundingRectGrowsAroundText();
    void longDescriptionWrapsAndFrameGrows();
    void dateLineOnlyWhenShown();
    void description();
    void cloneCopiesTheWholeTag();
    void elementRoundTrip_data();
    void elementRoundTrip();
    void editedColoursSurviveReload();
    void categoryNamesAndFallback_data();
    void categoryNamesAndFallback();
    void elementDefaults();
    void datesAndTimesReadAsTheToolkitReadsThem_data();
    void datesAndTimesReadAsTheToolkitReadsThem();
    void descriptionIsNeverTakenAsHtml();
    void ctrlClickAndDoubleClickOpenDialog();
};

// A new tag already has the pen and brush of category 0, but no icon: the pixmap arrives only when
// setCategory() is called, even if that call passes 0 again.
void ActiveElementTest::startsInItsInitialState()
{
    ActiveElement tag;
    QCOMPARE(tag.category(), 0);
    QVERIFY(tag.icon().isNull());
    QCOMPARE(tag.iconSize(), QSize(24, 24));
    QVERIFY(tag.author().isEmpty());
    QVERIFY(tag.date().isNull());
    QVERIFY(tag.time().isNull());
    QVERIFY(!tag.showDate());
    QCOMPARE(tag.authorFont().family(), QStringLiteral("Arial"));
    QCOMPARE(tag.authorFont().pointSize(), 8);
    QCOMPARE(tag.authorFont().weight(), QFont::Bold);
    QCOMPARE(tag.dateFont().pointSize(), 7);
    QCOMPARE(tag.dateFont().weight(), QFont::Light);
    QCOMPARE(tag.descFont().pointSize(), 12);
    QCOMPARE(tag.descFont().weight(), QFont::Light);
    // font() is what the text item draws with and descFont() is the tag's own setting for the
    // description. They are separate properties that have to start out equal.
    QCOMPARE(tag.font(), tag.descFont());
    QCOMPARE(tag.textWidth(), 180.0);
    QCOMPARE(tag.textInteractionFlags(), Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    QVERIFY(tag.openExternalLinks());
    // Moving and selecting are off on a new tag. clone() switches them on, and the mouse test
    // below sets them by hand before it clicks.
    QVERIFY(!(tag.flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable)));
    QCOMPARE(tag.pen().color(), QColor(177, 140, 69));
    // A cosmetic pen keeps its width in device pixels, so the outline does not get thicker when
    // the view is zoomed in.
    QVERIFY(tag.pen().isCosmetic());
    QCOMPARE(tag.brush().color(), QColor(255, 214, 102, 120));
    QCOMPARE(tag.brush().style(), Qt::SolidPattern);
    // qgraphicsitem_cast compares type() with the Type constant of the class; if the two differed,
    // such a cast would not find the tag.
    QCOMPARE(tag.type(), int(ActiveElement::Type));
}

// Categories 0 to 3 share one yellow pair and differ in name and icon only, while 4 has a red pair
// of its own. The fills are translucent with alpha 120 and the outlines are opaque.
void ActiveElementTest::categoriesGiveIconAndColours_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<QColor>("brush");
    const QColor yellowPen(177, 140, 69);
    const QColor yellowFill(255, 214, 102, 120);
    QTest::newRow("Idea") << 0 << "Idea" << ":/active_tags/idea.png" << yellowPen << yellowFill;
    QTest::newRow("Note") << 1 << "Note" << ":/active_tags/note.png" << yellowPen << yellowFill;
    QTest::newRow("Question") << 2 << "Question" << ":/active_tags/question.png" << yellowPen << yellowFill;
    QTest::newRow("Important") << 3 << "Important" << ":/active_tags/important.png" << yellowPen << yellowFill;
    QTest::newRow("Bug") << 4 << "Bug" << ":/active_tags/bug.png" << QColor(180, 4, 2)
                         << QColor(255, 150, 150, 120);
}

// Tests the lookup functions first and then a tag that uses them. Name and number must lead to
// each other in both directions, because an XML element holds the category by name while the tag
// holds the number.
void ActiveElementTest::categoriesGiveIconAndColours()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(QColor, pen);
    QFETCH(QColor, brush);
    QCOMPARE(activeTagCategoryName(category), name);
    QCOMPARE(activeTagCategoryFromName(name), category);
    QCOMPARE(activeTagIconPath(category), icon);

    ActiveElement tag;
    tag.setCategory(category);
    QCOMPARE(tag.category(), category);
    QCOMPARE(tag.pen().color(), pen);
    QCOMPARE(tag.brush().color(), brush);
    QVERIFY(!tag.icon().isNull());
    QCOMPARE(tag.icon().size(), QSize(24, 24));
    // Compares pixels with the resource itself. Together with the size check above, this also
    // shows that the resource is used unscaled, at 24 by 24.
    QCOMPARE(tag.icon().toImage(), QPixmap(icon).toImage());
}

// A number without a category is stored as it is, not clamped. The colours and the name derived
// from it fall back to those of Idea, so 7 stays 7 but is named Idea. The icon path has no such
// fallback: -1 gives an empty one.
void ActiveElementTest::unknownCategoryGetsColoursOfIdea()
{
    ActiveElement tag;
    // Starting from Bug makes both effects visible: an icon is loaded that can be kept, and the
    // red colours have to give way to the yellow ones.
    tag.setCategory(BugCategory);
    const QImage bugIcon = tag.icon().toImage();
    tag.setCategory(7);
    QCOMPARE(tag.category(), 7);
    QCOMPARE(tag.icon().toImage(), bugIcon); // the icon is left as it was
    QCOMPARE(tag.pen().color(), QColor(177, 140, 69));
    QCOMPARE(tag.brush().color(), QColor(255, 214, 102, 120));
    QCOMPARE(activeTagCategoryName(7), QStringLiteral("Idea"));
    QVERIFY(activeTagIconPath(-1).isEmpty());
}

// The fill ends up with alpha 120, while the outline takes the colour exactly as passed.
// QColor(10, 20, 30) is opaque, so the fill becomes (10, 20, 30, 120) and the outline stays at
// 255. Passing alpha 120 makes the outline translucent as well.
void ActiveElementTest::backgroundColourSetsFillAndOutline()
{
    ActiveElement tag;
    tag.setBackgroundColor(QColor(10, 20, 30));
    QCOMPARE(tag.brush().color(), QColor(10, 20, 30, 120));
    QCOMPARE(tag.backgroundColor(), QColor(10, 20, 30, 120));
    QCOMPARE(tag.pen().color(), QColor(10, 20, 30, 255));
    tag.setBackgroundColor(QColor(1, 2, 3, 120));
    QCOMPARE(tag.pen().color(), QColor(1, 2, 3, 120));
}

// The bounds are the text rectangle plus margins that depend on the author and date fonts. For a
// text rectangle that runs from x 0 to 180, the bounds run from -26 to 181. The date is hidden at
// this point, yet the height of its line is counted below the text all the same.
void ActiveElementTest::boundingRectGrowsAroundText()
{
    ActiveElement tag;
    tag.setText(QStringLiteral("Short note"));
    const QRectF text = tag.textRect();
    const qreal authorLine = QFontMetricsF(tag.authorFont()).height();
    const qreal dateLine = QFontMetricsF(tag.dateFont()).height();
    const QRectF bounds = tag.boundingRect();
    QCOMPARE(bounds.left(), text.left() - 26);
    QCOMPARE(bounds.top(), text.top() - (authorLine + 30));
    QCOMPARE(bounds.right(), text.right() + 1);
    QCOMPARE(bounds.bottom(), text.bottom() + dateLine + 4 + 1);
    // Hit testing uses shape(). Its bounds cover the whole frame, so a press above the text, such
    // as the mouse test makes, can still land on the tag.
    QCOMPARE(tag.shape().boundingRect(), bounds);

    // Everything the tag paints lies inside (icon, frame, author, date line).
    tag.setCategory(ImportantCategory);
    tag.setAuthor(QStringLiteral("A rather long author name"));
    tag.setShowDate(true);
    tag.setDate(QDate(2024, 2, 29));
    tag.setTime(QTime(23, 59));
    // The tag reaches left of and above its own origin. Placed at (0, 0) it would be cut off by
    // the rendered area, and paint outside the bounds could go unseen there.
    tag.setPos(60, 80);
    const QRect painted = paintedPixels(renderItem(&tag, QRectF(0, 0, 400, 300)));
    QVERIFY(!painted.isNull());
    // Qt relies on the bounding rectangle to know what to repaint. Paint outside it would leave
    // traces behind when the tag moves.
    QVERIFY(tag.mapRectToScene(tag.boundingRect()).contains(QRectF(painted)));
}

// The text width is fixed, so more text adds lines and not width. The bounds of the long text must
// be as wide as those of a single short word and more than 20 units higher.
void ActiveElementTest::longDescriptionWrapsAndFrameGrows()
{
    ActiveElement tag;
    tag.setText(QStringLiteral("short"));
    const QRectF small = tag.boundingRect();
    tag.setText(QStringLiteral("a long description that certainly does not fit on one line of "
                               "one hundred and eighty units, so it has to wrap several times"));
    const QRectF large = tag.boundingRect();
    QCOMPARE(large.width(), small.width());
    QVERIFY(large.height() > small.height() + 20);
}

// The date and time are set in both renderings and only showDate() changes, so the test has to
// look at pixels. It searches the strip below the text for anything that is not plain fill:
// nothing may be found while the date is hidden, something must be found once it is shown.
void ActiveElementTest::dateLineOnlyWhenShown()
{
    ActiveElement tag;
    tag.setDate(QDate(2024, 1, 1));
    tag.setTime(QTime(12, 34));
    tag.setText(QStringLiteral("x"));
    tag.setPos(40, 60);
    // Antialiasing would blend edges into in-between colours, and the comparison below accepts
    // only the exact fill colour as empty.
    tag.setAntialiasing(false);
    const QRectF area(0, 0, 300, 200);
    const QRectF text = tag.mapRectToScene(tag.textRect());
    // The separator is expected two units below the text. With the tag at y 60 and a text
    // rectangle that ends at 24 in the tag's own coordinates, that is row 86.
    const int separatorY = int(text.bottom() + 2);
    // Eight pixels are left out on either side, so that what the frame draws at its edges is not
    // mistaken for date text.
    const int left = int(text.left()) + 8;
    const int right = int(text.right()) - 8;
    const QRect dateLine(left, separatorY + 2, right - left, int(QFontMetricsF(tag.dateFont()).height()));

    const QImage hidden = renderItem(&tag, area);
    // The fill is translucent, so its colour on the image depends on what lies under it. It is
    // therefore sampled from the rendering, at a spot to the right of the searched strip, and not
    // computed from the brush.
    const QRgb fill = hidden.pixel(int(text.right()) - 3, separatorY + 4); // frame, nothing on it
    // QRect::right() and bottom() are the last column and row inside the rectangle, hence the <=
    // in both loops. A rectangle that starts at separatorY - 1 with height 3 covers the rows up to
    // separatorY + 1.
    auto differsFromFill = [fill](const QImage& image, const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixel(x, y) != fill)
                    return true;
        return false;
    };
    // The dotted line is drawn even when the date is hidden. That is why dateLine starts at
    // separatorY + 2, just below the three rows searched here.
    QVERIFY(differsFromFill(hidden, QRect(left, separatorY - 1, right - left, 3))); // the dotted line
    QVERIFY(!differsFromFill(hidden, dateLine));
    tag.setShowDate(true);
    QVERIFY(differsFromFill(renderItem(&tag, area), dateLine));
}

// The contents part stays empty although the tag has text. The author contains %1 on purpose: if
// another arg() call followed the one that inserts the name, it would replace that marker and
// change the name.
void ActiveElementTest::description()
{
    ActiveElement tag;
    tag.setText(QStringLiteral("not part of it"));
    tag.setAuthor(QStringLiteral("Ann %1"));
    QCOMPARE(tag.description(), QStringLiteral("Active element, contents:  ,\n author Ann %1"));
}

// Fills a tag with values that differ from those of a new one, so that a property forgotten by
// clone() or by the XML code shows up as a mismatch.
static void fillTag(ActiveElement& tag)
{
    tag.setCategory(QuestionCategory);
    tag.setText(QStringLiteral("Why?\nBecause."));
    tag.setAuthor(QStringLiteral("Zoë"));
    tag.setDate(QDate(2023, 12, 31));
    tag.setTime(QTime(8, 9, 10));
    tag.setShowDate(true);
    tag.setAuthorFont(QFont(QStringLiteral("Courier"), 9, QFont::Bold));
    tag.setDateFont(QFont(QStringLiteral("Courier"), 6, QFont::Light));
    tag.setDescFont(QFont(QStringLiteral("Courier"), 14));
    // Has to come after setCategory(), which sets the pen and brush to the category's colours and
    // would overwrite this one.
    tag.setBackgroundColor(QColor(0, 128, 255));
    tag.setDefaultTextColor(QColor(20, 30, 40, 250));
    tag.setPos(100, 200);
}

// The copy matches its source in content and looks, but not in placement and behaviour. It lies 20
// units further right and down, from (100, 200) to (120, 220), and it can be moved, selected and
// focused although the source has none of these flags.
void ActiveElementTest::cloneCopiesTheWholeTag()
{
    ActiveElement tag;
    fillTag(tag);
    std::unique_ptr<ActiveElement> copy(tag.clone());
    QCOMPARE(copy->category(), int(QuestionCategory));
    QCOMPARE(copy->icon().toImage(), tag.icon().toImage());
    QCOMPARE(copy->text(), tag.text());
    QCOMPARE(copy->author(), tag.author());
    QCOMPARE(copy->date(), tag.date());
    QCOMPARE(copy->time(), tag.time());
    QVERIFY(copy->showDate());
    QCOMPARE(copy->authorFont(), tag.authorFont());
    QCOMPARE(copy->dateFont(), tag.dateFont());
    QCOMPARE(copy->descFont(), tag.descFont());
    QCOMPARE(copy->font(), tag.font());
    QCOMPARE(copy->pen(), tag.pen());
    QCOMPARE(copy->brush(), tag.brush());
    QCOMPARE(copy->defaultTextColor(), tag.defaultTextColor());
    QCOMPARE(copy->textWidth(), tag.textWidth());
    QCOMPARE(copy->boundingRect(), tag.boundingRect());
    QCOMPARE(copy->pos(), QPointF(120, 220));
    QCOMPARE(copy->flags(), QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                                | QGraphicsItem::ItemIsFocusable);
    // Outside a scene the unique_ptr is the only owner. A scene deletes the items it holds, so
    // with both as owners the copy would be deleted twice.
    QVERIFY(!copy->scene());

    // The copy is independent of its source.
    copy->setText(QStringLiteral("changed"));
    QCOMPARE(tag.text(), QStringLiteral("Why?\nBecause."));
}

void ActiveElementTest::elementRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Why?\nBecause.");
    // The sequence ]]> ends a CDATA section, so text that contains it cannot be put into a single
    // section as it stands. It occurs twice here, once in the middle and once at the very end.
    QTest::newRow("cdata terminator") << QStringLiteral("end]]>more]]>");
    // XML 1.0 does not allow a form feed or a NUL character, and a parser turns a carriage return
    // with line feed into a line feed alone. Written raw, this text would not come back as it was.
    QTest::newRow("control characters") << (QStringLiteral("a\fb") + QChar(0) + QStringLiteral("c\r\nd"));
    // An XML reader may drop text that consists of white space only, as QDomDocument does by
    // default.
    QTest::newRow("white space only") << QStringLiteral(" \n ");
    // The last character lies outside the Basic Multilingual Plane and takes two QChars, which
    // must stay together.
    QTest::newRow("outside ASCII") << QStringLiteral("Gdańsk — 東京 \U0001F41B");
}

// Saves a filled tag, looks at the stored attributes and then loads them into a new tag. The look
// in between pins the stored form of date, time and flag; comparing the two tags alone would also
// pass if saving and loading agreed on a different form.
void ActiveElementTest::elementRoundTrip()
{
    QFETCH(QString, text);
    ActiveElement tag;
    fillTag(tag);
    tag.setText(text);
    // In an attribute the markup characters and the quotes need escaping, and a parser turns a raw
    // tab into a space, so the tab survives only as a character reference.
    tag.setAuthor(QStringLiteral("Ann <&> \"B\"\tC"));

    const ParsedElement parsed = saveAndParse(tag);
    QCOMPARE(parsed.element.tagName(), QStringLiteral("active_tag"));
    QCOMPARE(parsed.element.attribute(QStringLiteral("date")), QStringLiteral("31.12.2023"));
    QCOMPARE(parsed.element.attribute(QStringLiteral("time")), QStringLiteral("08:09:10"));
    QCOMPARE(parsed.element.attribute(QStringLiteral("show_date")), QStringLiteral("yes"));

    ActiveElement loaded;
    // The point passed here is not where the tag was saved. The position check below expects (100,
    // 200), so a position stored in the element takes precedence over the argument.
    loaded.loadFromXml(parsed.element, QPointF(50, 50));
    // toPlainText() replaces some special characters with ordinary ones and could hide a
    // difference; toRawText() returns the characters as the document holds them.
    QCOMPARE(loaded.document()->toRawText(), tag.document()->toRawText());
    QCOMPARE(loaded.category(), int(QuestionCategory));
    QCOMPARE(loaded.icon().toImage(), tag.icon().toImage());
    QCOMPARE(loaded.author(), QStringLiteral("Ann <&> \"B\"\tC"));
    QCOMPARE(loaded.date(), tag.date());
    QCOMPARE(loaded.time(), tag.time());
    QVERIFY(loaded.showDate());
    QCOMPARE(loaded.pos(), tag.pos());
    QCOMPARE(loaded.brush().color(), QColor(0, 128, 255, 120));
    // The outline was opaque before saving. It comes back with the alpha of the fill, just as
    // setBackgroundColor() does when it is given a translucent colour.
    QCOMPARE(loaded.pen().color(), QColor(0, 128, 255, 120));
    QCOMPARE(loaded.defaultTextColor(), QColor(20, 30, 40, 250));
    QCOMPARE(loaded.descFont().family(), QStringLiteral("Courier"));
    QCOMPARE(loaded.descFont().pointSize(), 14);
    QCOMPARE(loaded.font().family(), QStringLiteral("Courier"));
    QCOMPARE(loaded.font().pointSize(), 14);
    QCOMPARE(loaded.authorFont().family(), QStringLiteral("Courier"));
    QCOMPARE(loaded.authorFont().pointSize(), 9);
    QCOMPARE(loaded.authorFont().weight(), QFont::Bold);
    QCOMPARE(loaded.dateFont().family(), QStringLiteral("Courier"));
    QCOMPARE(loaded.dateFont().pointSize(), 6);
}

// Loading has to tell a category's own fill from one the user chose. The fill here is Bug's (255,
// 150, 150, 120); taken for a custom colour, it would also become the outline and replace (180, 4,
// 2).
void ActiveElementTest::editedColoursSurviveReload()
{
    // A tag in its category's colours keeps the category's outline after a reload.
    ActiveElement bug;
    bug.setCategory(BugCategory);
    auto loaded = reloaded<ActiveElement>(bug);
    QCOMPARE(loaded->category(), int(BugCategory));
    QCOMPARE(loaded->pen().color(), QColor(180, 4, 2));
    QCOMPARE(loaded->brush().color(), QColor(255, 150, 150, 120));
}

// The column holds the whole attribute and not just its value, so that the last row can leave it
// out altogether. Blanks around a name are ignored but case counts: " Bug " gives 4, while "bug"
// is unknown and gives 0.
void ActiveElementTest::categoryNamesAndFallback_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<int>("category");
    QTest::newRow("Idea") << QStringLiteral("category=\"Idea\"") << 0;
    QTest::newRow("Note") << QStringLiteral("category=\"Note\"") << 1;
    QTest::newRow("Question") << QStringLiteral("category=\"Question\"") << 2;
    QTest::newRow("Important") << QStringLiteral("category=\"Important\"") << 3;
    QTest::newRow("Bug") << QStringLiteral("category=\" Bug \"") << 4;
    QTest::newRow("lower case") << QStringLiteral("category=\"bug\"") << 0;
    QTest::newRow("missing") << QString() << 0;
}

void ActiveElementTest::categoryNamesAndFallback()
{
    QFETCH(QString, attribute);
    QFETCH(int, category);
    auto tag = loadedFrom<ActiveElement>(QStringLiteral("<active_tag %1/>").arg(attribute));
    QCOMPARE(tag->category(), category);
    // A new tag has category 0 and no icon, so for the fallback rows the number alone would not
    // show that loading has applied the category. The icon does.
    QCOMPARE(tag->icon().toImage(), QPixmap(activeTagIconPath(category)).toImage());
}

// An element without attributes does not give the values of a new tag: the author is NoName
// instead of empty, the date is shown, and the author and date fonts have 12 points instead of 8
// and 7. A stored font size of 0 is no usable size and also gives 12.
void ActiveElementTest::elementDefaults()
{
    auto tag = loadedFrom<ActiveElement>(QStringLiteral("<active_tag desc_font_size=\"0\"/>"));
    QVERIFY(tag->text().isEmpty());
    QCOMPARE(tag->author(), QStringLiteral("NoName"));
    QVERIFY(tag->showDate());
    QVERIFY(!tag->date().isValid());
    QVERIFY(!tag->time().isValid());
    QCOMPARE(tag->descFont().family(), QStringLiteral("Arial"));
    QCOMPARE(tag->descFont().pointSize(), 12);
    QCOMPARE(tag->authorFont().pointSize(), 12);
    QCOMPARE(tag->dateFont().pointSize(), 12);
    QCOMPARE(tag->defaultTextColor(), QColor(0, 0, 0, 255));
    // No background stored: black, which is not the category's fill, so the outline follows it.
    QCOMPARE(tag->brush().color(), QColor(0, 0, 0, 120));
}

// The rows sit at the edges of what the formats accept: 29 February exists in 2024 but not in
// 2023, and 23:59:59 is the last time of a day. There is no column for the expected result,
// because the test asks the toolkit for it.
void ActiveElementTest::datesAndTimesReadAsTheToolkitReadsThem_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("as written") << "01.05.2024" << "12:00:00";
    QTest::newRow("ends of the ranges") << "31.12.9999" << "23:59:59";
    QTest::newRow("leap day") << "29.02.2024" << "00:00:00";
    QTest::newRow("no such day") << "29.02.2023" << "24:00:00";
    QTest::newRow("day and month too large") << "32.13.2024" << "12:60:00";
    QTest::newRow("zeros") << "00.00.0000" << "12:00:60";
    QTest::newRow("year before 1000") << "05.06.0999" << "07:08:09";
    QTest::newRow("single digits") << "1.5.2024" << "1:2:3";
    QTest::newRow("surrounded by blanks") << " 01.05.2024 " << " 12:00:00 ";
    QTest::newRow("other separators") << "01/05/2024" << "12.00.00";
    QTest::newRow("signs and letters") << "+1.05.2024" << "ab:cd:ef";
    QTest::newRow("empty") << "" << "";
}

// Dates and times in the form a file holds are read without the toolkit's format parser; every
// text must still give what the toolkit gives for the format.
void ActiveElementTest::datesAndTimesReadAsTheToolkitReadsThem()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    auto tag = loadedFrom<ActiveElement>(
        QStringLiteral("<active_tag date=\"%1\" time=\"%2\"/>").arg(date, time));
    // The expected value is trimmed first, since the loader accepts blanks around a value while
    // the format has none. Where the toolkit rejects a text it returns an invalid date, and
    // invalid dates compare equal, so the bad rows are checked as well.
    QCOMPARE(tag->date(), QDate::fromString(date.trimmed(), QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(tag->time(), QTime::fromString(time.trimmed(), QStringLiteral("hh:mm:ss")));
}

// Read as HTML, the text would lose its tags, and the img element would make the document look for
// an image named x. The CDATA section only spares the test from escaping the angle brackets.
void ActiveElementTest::descriptionIsNeverTakenAsHtml()
{
    auto tag = loadedFrom<ActiveElement>(
        QStringLiteral("<active_tag><desc><![CDATA[<b>bold</b> <img src=\"x\">]]></desc></active_tag>"));
    QCOMPARE(tag->text(), QStringLiteral("<b>bold</b> <img src=\"x\">"));
}

// A runner that records its arguments stands in for the dialog, so no modal loop starts and the
// calls can be counted. A plain click and Ctrl+Shift must not reach it; Ctrl alone and a
// double-click must, each with different window flags.
void ActiveElementTest::ctrlClickAndDoubleClickOpenDialog()
{
    struct Call
    {
        ActiveElement* tag;
        Qt::WindowFlags flags;
    };
    QList<Call> calls;
    ActiveElement::setEditDialogRunner(
        [&calls](ActiveElement* tag, Qt::WindowFlags flags) { calls.append({ tag, flags }); });

    QGraphicsScene scene(0, 0, 400, 300);
    auto* tag = new ActiveElement;
    tag->setCategory(NoteCategory);
    tag->setText(QStringLiteral("Click me"));
    tag->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                  | QGraphicsItem::ItemIsFocusable);
    tag->setPos(100, 100);
    // From here on the scene owns the tag, which is why it is held by a plain pointer.
    scene.addItem(tag);
    QGraphicsView view(&scene);
    view.resize(420, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The author line above the text: a press there selects and moves the tag (a press on the
    // text itself places the text cursor).
    const QPoint onFrame = view.mapFromScene(tag->mapToScene(QPointF(20, -8)));

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onFrame);
    QVERIFY(calls.isEmpty());
    QVERIFY(tag->isSelected());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, onFrame);
    QVERIFY(calls.isEmpty());

    // The plain click has already selected the tag. Without an empty selection, the check after
    // the Ctrl+click could not be credited to that click.
    scene.clearSelection();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, onFrame);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).tag, tag);
    QCOMPARE(calls.at(0).flags, Qt::WindowFlags());
    QVERIFY(tag->isSelected()); // the press still reached the item

    // A drag on the frame moves the tag; a drag on the text selects text and leaves it in place.
    const QPointF before = tag->pos();
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, onFrame);
    // The release happens at (30, 20), yet the tag is expected to move by (15, 10) only: an item
    // follows move events, and the release brings no further move. The view is not scaled, so one
    // pixel equals one scene unit.
    QTest::mouseMove(view.viewport(), onFrame + QPoint(15, 10));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, onFrame + QPoint(30, 20));
    QCOMPARE(tag->pos(), before + QPointF(15, 10));
    const QPoint inText = view.mapFromScene(tag->mapToScene(QPointF(10, 8)));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, inText);
    QTest::mouseMove(view.viewport(), inText + QPoint(15, 0));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, inText + QPoint(30, 0));
    QCOMPARE(tag->pos(), before + QPointF(15, 10));

    calls.clear();
    // The drag has moved the tag, so the point on its frame is worked out again from the new
    // position.
    const QPoint moved = view.mapFromScene(tag->mapToScene(QPointF(20, -8)));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, moved);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).flags, Qt::Drawer | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    // Without a dialog nothing opens and nothing breaks.
    ActiveElement::setEditDialogRunner(nullptr);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, moved);
    QCOMPARE(calls.size(), 1);
}

QUIBBET_TEST_MAIN(ActiveElementTest)
#include "tst_activeelement.moc"
