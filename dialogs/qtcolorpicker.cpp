/*
 * Implements a tool button that opens a popup grid of colour cells, with an optional last cell
 * that asks a colour dialog. Checking the button places and shows the popup. Choosing a cell makes
 * the popup emit selected, setCurrentColor takes the colour over, and hiding the popup unchecks
 * the button again. The popup keeps the cells and their grid positions, while the picker keeps the
 * current colour. selectOnly brings the cell marks and the popup's m_lastSelected in line with
 * that colour, so it has to run before the popup is shown.
 */
#include "qtcolorpicker.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace {

// One function shared by all popups of the process. As a local static it is built on first use, so
// it can be set or read at any time during start-up.
ColorPickerPopup::ColorDialog& colorDialogOverride()
{
    static ColorPickerPopup::ColorDialog dialog;
    return dialog;
}

bool isActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// A hairline pen: one device pixel wide whatever the painter's transformation.
QPen hairline(const QColor& color)
{
    QPen pen(color, 0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ColorPickerItem

ColorPickerItem::ColorPickerItem(const QColor& color, const QString& text, QWidget* parent)
    : QFrame(parent)
    , m_color(color)
    , m_text(text)
{
    setToolTip(m_text);
    setFixedSize(22, 20);
    setFocusPolicy(Qt::StrongFocus);
    // Hovering moves the focus, so the item needs move events without a pressed button.
    setMouseTracking(true);
}

void ColorPickerItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void ColorPickerItem::setColor(const QColor& color, const QString& text)
{
    m_color = color;
    m_text = text;
    setToolTip(m_text);
    update();
}

// Drops the old text as well, so the cell is left without a tool tip.
void ColorPickerItem::setColor(const QColor& color)
{
    setColor(color, QString());
}

void ColorPickerItem::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    update();
    event->accept();
}

void ColorPickerItem::mouseMoveEvent(QMouseEvent* event)
{
    setFocus();
    update();
    event->accept();
}

// The mark is set before the signal goes out, because the slots connected to selected() may hide
// the popup and read the cell's state.
void ColorPickerItem::mouseReleaseEvent(QMouseEvent* event)
{
    m_selected = true;
    update();
    event->accept();
    emit selected();
}

// The outlines are nested so that they never cover each other. In a 22 x 20 cell the focus frame
// takes the outermost pixels, the grey selection frame starts at 1, the black border at 3, and the
// colour fills the 14 x 12 pixels from 4, 4. drawRect with a one-pixel pen covers one pixel more
// than the given width and height, hence w - 1 for the full width.
void ColorPickerItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();

    if (m_selected) {
        painter.setPen(hairline(Qt::gray));
        painter.drawRect(1, 1, w - 3, h - 3);
    }
    painter.setPen(hairline(Qt::black));
    painter.drawRect(3, 3, w - 7, h - 7);
    painter.fillRect(4, 4, w - 8, h - 8, m_color);

    if (hasFocus()) {
        painter.setPen(hairline(Qt::black));
        painter.drawRect(0, 0, w - 1, h - 1);
    }
}

// ---------------------------------------------------------------------------------------------
// ColorPickerButton

ColorPickerButton::ColorPickerButton(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void ColorPickerButton::raiseAndRepaint()
{
    setFrameShadow(QFrame::Raised);
    update();
}

void ColorPickerButton::mousePressEvent(QMouseEvent* event)
{
    setFrameShadow(QFrame::Sunken);
    update();
    event->accept();
}

void ColorPickerButton::mouseMoveEvent(QMouseEvent* event)
{
    setFocus();
    update();
    event->accept();
}

void ColorPickerButton::mouseReleaseEvent(QMouseEvent* event)
{
    raiseAndRepaint();
    event->accept();
    emit clicked();
}

void ColorPickerButton::keyPressEvent(QKeyEvent* event)
{
    if (isArrowKey(event->key())) {
        // The popup moves the focus between the cells.
        if (parentWidget())
            QCoreApplication::sendEvent(parentWidget(), event);
        else
            event->ignore();
    } else if (isActivationKey(event->key())) {
        setFrameShadow(QFrame::Sunken);
        update();
        event->accept();
    } else {
        // An ignored key travels on to the parent, which is how Escape pressed on this button
        // still reaches the popup and closes it.
        event->ignore();
    }
}

void ColorPickerButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!isActivationKey(event->key())) {
        event->ignore();
        return;
    }
    event->accept();
    // A held key repeats press and release; only the real release counts as a click.
    if (event->isAutoRepeat())
        return;
    raiseAndRepaint();
    emit clicked();
}

void ColorPickerButton::focusInEvent(QFocusEvent* event)
{
    raiseAndRepaint();
    QFrame::focusInEvent(event);
}

// Raising the button here keeps it from staying sunken when the focus leaves while a key is held,
// since the release then goes to another widget.
void ColorPickerButton::focusOutEvent(QFocusEvent* event)
{
    raiseAndRepaint();
    QFrame::focusOutEvent(event);
}

void ColorPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect(), palette().button());

    const int w = width();
    const int h = height();
    // The middle of the three dots. At 24 x 21 this is 11, 10, which puts the dots at x 7, 11 and
    // 15; a sunken button shifts them by one pixel right and down.
    int cx = (w - 1) / 2;
    int cy = (h - 1) / 2;
    if (frameShadow() == QFrame::Sunken) {
        ++cx;
        ++cy;
    }
    QPen dots(palette().buttonText().color(), 1);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cx - 4, cy, 1, 1);
    painter.drawRect(cx, cy, 1, 1);
    painter.drawRect(cx + 4, cy, 1, 1);

    if (hasFocus()) {
        painter.setPen(hairline(Qt::black));
        painter.drawRect(0, 0, w - 1, h - 1);
    }
}

// ---------------------------------------------------------------------------------------------
// ColorPickerPopup

ColorPickerPopup::ColorPickerPopup(int columns, bool withColorDialog, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_columns(columns)
{
    setFrameStyle(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    // The button must exist before regenerateGrid() runs, which places it after the last colour.
    // Its frame rectangle leaves two pixels free on each side of the 24 x 21 cell, so the focus
    // outline does not touch the frame.
    if (withColorDialog) {
        m_moreButton = new ColorPickerButton(this);
        m_moreButton->setFixedSize(24, 21);
        m_moreButton->setFrameRect(QRect(2, 2, 20, 17));
        connect(m_moreButton, &ColorPickerButton::clicked, this, &ColorPickerPopup::getColorFromDialog);
    }
    regenerateGrid();
}

void ColorPickerPopup::setColorDialog(ColorDialog dialog)
{
    colorDialogOverride() = std::move(dialog);
}

ColorPickerItem* ColorPickerPopup::find(const QColor& color) const
{
    for (ColorPickerItem* item : m_items) {
        // QColor compares the alpha value too, so a half-transparent red gets a cell of its own
        // beside the opaque one.
        if (item->color() == color)
            return item;
    }
    return nullptr;
}

QWidget* ColorPickerPopup::widgetAt(int row, int column) const
{
    const auto cellRow = m_cells.constFind(row);
    if (cellRow == m_cells.constEnd())
        return nullptr;
    return cellRow->value(column, nullptr);
}

// With null this clears every mark but leaves m_lastSelected alone, so the colour dialog still
// starts from the last choice.
void ColorPickerPopup::selectOnly(ColorPickerItem* item)
{
    for (ColorPickerItem* other : m_items) {
        if (other != item)
            other->setSelected(false);
    }
    if (item) {
        item->setSelected(true);
        item->update();
        m_lastSelected = item->color();
    }
}

void ColorPickerPopup::insertColor(const QColor& color, const QString& text, int index)
{
    ColorPickerItem* existing = find(color);
    ColorPickerItem* lastSelectedItem = find(m_lastSelected);

    // A colour that is already present keeps its cell, position and text; the new text and index
    // are ignored.
    if (existing) {
        if (lastSelectedItem && lastSelectedItem != existing)
            lastSelectedItem->setSelected(false);
        existing->setFocus();
        existing->setSelected(true);
        m_lastSelected = color;
        return;
    }

    auto* item = new ColorPickerItem(color, text, this);
    // The new cell is marked only if no cell holds m_lastSelected. After adding black and then
    // white to an empty popup, neither is marked and m_lastSelected is still black. The picker
    // marks the current colour again before it shows the popup.
    if (lastSelectedItem) {
        lastSelectedItem->setSelected(false);
    } else {
        item->setSelected(true);
        m_lastSelected = color;
    }
    item->setFocus();

    connect(item, &ColorPickerItem::selected, this, &ColorPickerPopup::updateSelected);
    if (index < 0 || index > m_items.size())
        m_items.append(item);
    else
        m_items.insert(index, item);
    regenerateGrid();
    update();
}

// Lays all cells out again from m_items, row by row and without gaps. Rows and columns in m_cells
// therefore count up from 0 with no holes, and only the last row can be shorter; the arrow keys
// rely on this. Without a fixed column count the grid is kept roughly square: 17 colours give
// ceil(4.12) = 5 columns, and with the more button 18 cells in rows of 5, 5, 5 and 3.
void ColorPickerPopup::regenerateGrid()
{
    m_cells.clear();
    int columns = m_columns;
    if (columns < 1)
        columns = int(std::ceil(std::sqrt(float(m_items.size()))));
    // An empty grid still needs one column to place the more button in.
    m_columnCount = qMax(1, columns);

    // A widget takes a new layout only once the old one is gone. Deleting a layout leaves its
    // widgets alive, so the cells can be placed again.
    delete m_grid;
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(1, 1, 1, 1);
    m_grid->setSpacing(0);

    int row = 0;
    int column = 0;
    auto place = [&](QWidget* widget) {
        if (column == m_columnCount) {
            ++row;
            column = 0;
        }
        m_grid->addWidget(widget, row, column);
        m_cells[row][column] = widget;
        ++column;
    };
    for (ColorPickerItem* item : qAsConst(m_items))
        place(item);
    if (m_moreButton)
        place(m_moreButton);

    updateGeometry();
}

void ColorPickerPopup::chooseItem(ColorPickerItem* item)
{
    selectOnly(item);
    emit selected(item->color());
    // The picker's slot hides the popup itself when the colour changes, but returns early when the
    // current colour is chosen again. This call closes the popup in that case.
    if (isVisible())
        hide();
}

void ColorPickerPopup::updateSelected()
{
    if (auto* item = qobject_cast<ColorPickerItem*>(sender()))
        chooseItem(item);
}

void ColorPickerPopup::getColorFromDialog()
{
    // A visible popup takes every key and mouse event of the application, so it goes away
    // before the modal colour dialog opens.
    if (isVisible())
        hide();

    const ColorDialog& dialog = colorDialogOverride();
    const QColor color = dialog ? dialog(m_lastSelected, this)
                                : QColorDialog::getColor(m_lastSelected, this, QString(),
                                                         QColorDialog::ShowAlphaChannel);
    // An invalid colour means the user cancelled, and nothing has changed up to here except that
    // the popup is closed.
    if (!color.isValid())
        return;

    insertColor(color, tr("Custom"), -1);
    // insertColor() may leave m_lastSelected on the previous colour, so it is set here, and the
    // next dialog starts from this one.
    m_lastSelected = color;
    emit selected(color);
}

// Moves the focus through the grid or chooses the focused cell. Keys pressed on a colour cell
// arrive here because the cell does not handle them, and the more button sends its arrow keys on.
// If no cell has the focus, the movement starts from 0, 0.
void ColorPickerPopup::keyPressEvent(QKeyEvent* event)
{
    // The current cell: the first one, row by row, whose widget has the focus.
    int curRow = 0;
    int curCol = 0;
    bool found = false;
    for (auto r = m_cells.constBegin(); r != m_cells.constEnd() && !found; ++r) {
        for (auto c = r->constBegin(); c != r->constEnd(); ++c) {
            if (c.value() && c.value()->hasFocus()) {
                curRow = r.key();
                curCol = c.key();
                found = true;
                break;
            }
        }
    }

    const bool hasNextRow = m_cells.contains(curRow + 1);
    switch (event->key()) {
    case Qt::Key_Left:
        if (curCol > 0) {
            --curCol;
        } else if (curRow > 0) {
            --curRow;
            curCol = m_cells.value(curRow).isEmpty() ? 0 : m_cells.value(curRow).lastKey();
        }
        break;
    case Qt::Key_Right:
        // Past the end of a row the focus goes on to the start of the next one; on the very last
        // cell it stays.
        if (widgetAt(curRow, curCol + 1)) {
            ++curCol;
        } else if (hasNextRow) {
            ++curRow;
            curCol = 0;
        }
        break;
    case Qt::Key_Up:
        if (curRow > 0)
            --curRow;
        else
            curCol = 0;
        break;
    case Qt::Key_Down:
        if (hasNextRow && widgetAt(curRow + 1, curCol)) {
            ++curRow;
        } else if (hasNextRow) {
            // The last occupied cell of the (shorter) next row.
            int i = 1;
            // Column 0 of an existing row is always filled, so the count starts at 1. With rows of
            // 5, 5, 5 and 3, Down from row 2, column 4 stops at i = 3 and lands on row 3, column
            // 2.
            while (widgetAt(curRow + 1, i))
                ++i;
            ++curRow;
            curCol = i - 1;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The cast gives null for the more button, which handles these keys itself, and for an
        // empty grid.
        if (auto* item = qobject_cast<ColorPickerItem*>(widgetAt(curRow, curCol))) {
            chooseItem(item);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        hide();
        event->accept();
        return;
    default:
        event->ignore();
        return;
    }
    event->accept();

    if (QWidget* target = widgetAt(curRow, curCol))
        target->setFocus();
}

void ColorPickerPopup::showEvent(QShowEvent* event)
{
    // The focus goes to a selected item, searched column by column; the last one found wins.
    ColorPickerItem* focusItem = nullptr;
    for (int column = 0; column < m_columnCount; ++column) {
        for (auto r = m_cells.constBegin(); r != m_cells.constEnd(); ++r) {
            auto* item = qobject_cast<ColorPickerItem*>(r->value(column, nullptr));
            if (item && item->isSelected()) {
                focusItem = item;
                break;
            }
        }
    }
    // With no colours the popup itself takes the focus, even if the more button fills cell 0, 0;
    // the first arrow key then moves to that button.
    if (focusItem)
        focusItem->setFocus();
    else if (m_items.isEmpty())
        setFocus();
    else if (QWidget* first = widgetAt(0, 0))
        first->setFocus();

    QFrame::showEvent(event);
}

// However the popup gets closed, it passes through here, so the picker learns of it and can
// uncheck itself.
void ColorPickerPopup::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit hid();
}

void ColorPickerPopup::mousePressEvent(QMouseEvent* event)
{
    // A press on the picker that opened us only closes the popup; replaying it would toggle
    // the picker and open the popup again at once.
    if (QWidget* picker = parentWidget()) {
        // The event's position is relative to the popup, so it goes through global coordinates to
        // be compared with the picker's rectangle.
        const QPoint onPicker = picker->mapFromGlobal(event->globalPosition().toPoint());
        if (picker->rect().contains(onPicker))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(event);
}

void ColorPickerPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint()))
        hide();
}

// ---------------------------------------------------------------------------------------------
// QtColorPicker

QtColorPicker::QtColorPicker(QWidget* parent, int columns, bool enableColorDialog)
    : QToolButton(parent)
    , m_colorDialogEnabled(enableColorDialog)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    m_popup = new ColorPickerPopup(columns, enableColorDialog, this);
    connect(m_popup, &ColorPickerPopup::selected, this, &QtColorPicker::setCurrentColor);
    connect(m_popup, &ColorPickerPopup::hid, this, &QtColorPicker::popupClosed);
    connect(this, &QToolButton::toggled, this, &QtColorPicker::buttonPressed);
}

void QtColorPicker::insertColor(const QColor& color, const QString& text, int index)
{
    m_popup->insertColor(color, text, index);
    // The first colour added becomes the current one without a colorChanged signal. Later ones
    // only add cells, so on a new picker setStandardColors() leaves black as the current colour.
    if (!m_firstInserted) {
        m_currentColor = color;
        m_firstInserted = true;
    }
}

void QtColorPicker::setStandardColors()
{
    insertColor(Qt::black, tr("Black"));
    insertColor(Qt::white, tr("White"));
    insertColor(Qt::red, tr("Red"));
    insertColor(Qt::darkRed, tr("Dark red"));
    insertColor(Qt::green, tr("Green"));
    insertColor(Qt::darkGreen, tr("Dark green"));
    insertColor(Qt::blue, tr("Blue"));
    insertColor(Qt::darkBlue, tr("Dark blue"));
    insertColor(Qt::cyan, tr("Cyan"));
    insertColor(Qt::darkCyan, tr("Dark cyan"));
    insertColor(Qt::magenta, tr("Magenta"));
    insertColor(Qt::darkMagenta, tr("Dark magenta"));
    insertColor(Qt::yellow, tr("Yellow"));
    insertColor(Qt::darkYellow, tr("Dark yellow"));
    insertColor(Qt::gray, tr("Gray"));
    insertColor(Qt::darkGray, tr("Dark gray"));
    insertColor(Qt::lightGray, tr("Light gray"));
}

void QtColorPicker::setCurrentColor(const QColor& color)
{
    if (!color.isValid() || color == m_currentColor)
        return;

    ColorPickerItem* item = m_popup->find(color);
    // A colour without a cell gets one at the end, so item is not null from here on and the
    // current colour can be marked in the grid.
    if (!item) {
        insertColor(color, tr("Custom"), -1);
        item = m_popup->find(color);
    }

    // The new colour is stored before the popup closes and before colorChanged goes out, so slots
    // run by either already read it from currentColor().
    m_currentColor = color;
    setText(item->text());
    m_iconDirty = true;
    if (m_popup->isVisible())
        m_popup->hide();
    update();

    // Only the current colour's cell shows as selected, so the popup opens on it.
    m_popup->selectOnly(item);

    emit colorChanged(color);
}

void QtColorPicker::paintEvent(QPaintEvent* event)
{
    if (m_iconDirty) {
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        QPixmap swatch(side, side);
        // The button's own colour goes underneath, so a translucent colour shows blended with it.
        swatch.fill(palette().button().color());
        QPainter painter(&swatch);
        painter.fillRect(swatch.rect(), m_currentColor);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        // The flag is cleared before setIcon(), which asks for another repaint; that one then
        // finds the icon ready and does not build it again.
        m_iconDirty = false;
        setIcon(QIcon(swatch));
    }
    QToolButton::paintEvent(event);
}

// Runs on both changes of the checked state; the change back to unchecked comes from popupClosed()
// and needs no work.
void QtColorPicker::buttonPressed(bool toggled)
{
    if (!toggled)
        return;

    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();

    const QSize popupSize = m_popup->sizeHint();
    QPoint pos = mapToGlobal(rect().bottomLeft());
    // Keeps the popup on the desktop, which may span several screens. The right and bottom edges
    // are checked last and so win. On a desktop from 0 to 1920, a popup 120 wide below a button at
    // 1850 would end at 1970 and is moved to 1800.
    if (desktop.isValid()) {
        if (pos.x() < desktop.left())
            pos.setX(desktop.left());
        if (pos.y() < desktop.top())
            pos.setY(desktop.top());
        if (pos.x() + popupSize.width() > desktop.x() + desktop.width())
            pos.setX(desktop.x() + desktop.width() - popupSize.width());
        if (pos.y() + popupSize.height() > desktop.y() + desktop.height())
            pos.setY(desktop.y() + desktop.height() - popupSize.height());
    }

    m_popup->resize(popupSize);
    m_popup->move(pos);
    // This has to come before show(), because showEvent() gives the focus to the marked cell.
    if (ColorPickerItem* item = m_popup->find(m_currentColor))
        m_popup->selectOnly(item);

    clearFocus();
    update();
    m_popup->setFocus();
    m_popup->show();
}

void QtColorPicker::popupClosed()
{
    setChecked(false);
    setFocus();
}
