#ifndef QUIBBET_QTCOLORPICKER_H
#define QUIBBET_QTCOLORPICKER_H

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QString>
#include <QToolButton>

#include <functional>

class QGridLayout;

// One colour cell of the popup grid: a 22 x 20 swatch whose text is also its tool tip.
class ColorPickerItem : public QFrame
{
    Q_OBJECT
public:
    explicit ColorPickerItem(const QColor& color = Qt::white, const QString& text = QString(),
                             QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    QString text() const { return m_text; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

signals:
    void selected();

public slots:
    void setColor(const QColor& color, const QString& text);
    void setColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QString m_text;
    bool m_selected = false;
};

// The "more colours" cell at the end of the grid; it shows three dots and is sunken while
// pressed by the mouse or by Space, Return or Enter.
class ColorPickerButton : public QFrame
{
    Q_OBJECT
public:
    explicit ColorPickerButton(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void raiseAndRepaint();
};

// The popup grid of colour cells, optionally followed by the more button that opens the
// standard colour dialog.
class ColorPickerPopup : public QFrame
{
    Q_OBJECT
public:
    // Asks the user for a colour, starting from initial; an invalid colour means cancelled.
    using ColorDialog = std::function<QColor(const QColor& initial, QWidget* parent)>;

    ColorPickerPopup(int columns, bool withColorDialog, QWidget* parent = nullptr);

    // Adds a cell, or only selects the cell that already holds the colour. index -1 appends.
    void insertColor(const QColor& color, const QString& text, int index);
    // The first cell in list order that holds the colour, or null.
    ColorPickerItem* find(const QColor& color) const;

    QList<ColorPickerItem*> items() const { return m_items; }
    ColorPickerButton* moreButton() const { return m_moreButton; }
    // The widget at a grid cell, or null for an empty cell.
    QWidget* widgetAt(int row, int column) const;
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_cells.size(); }
    QColor lastSelected() const { return m_lastSelected; }

    // Marks the item as the only selected one and remembers its colour.
    void selectOnly(ColorPickerItem* item);

    // Replaces the standard colour dialog (tests answer it without showing anything);
    // an empty function restores the standard dialog.
    static void setColorDialog(ColorDialog dialog);

signals:
    void selected(const QColor& color);
    void hid();

public slots:
    void getColorFromDialog();

protected slots:
    void updateSelected();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void regenerateGrid();
    void chooseItem(ColorPickerItem* item);

    QList<ColorPickerItem*> m_items;
    QMap<int, QMap<int, QWidget*>> m_cells;
    QGridLayout* m_grid = nullptr;
    ColorPickerButton* m_moreButton = nullptr;
    int m_columns;
    int m_columnCount = 0;
    QColor m_lastSelected;
};

// A checkable tool button showing a swatch of the current colour; pressing it opens the
// popup grid. Emits colorChanged once for every real change of the current colour.
class QtColorPicker : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool colorDialog READ colorDialogEnabled WRITE setColorDialogEnabled)
public:
    explicit QtColorPicker(QWidget* parent = nullptr, int columns = -1, bool enableColorDialog = true);

    void insertColor(const QColor& color, const QString& text = QString(), int index = -1);
    void setStandardColors();
    QColor currentColor() const { return m_currentColor; }

    bool colorDialogEnabled() const { return m_colorDialogEnabled; }
    void setColorDialogEnabled(bool enabled) { m_colorDialogEnabled = enabled; }

    ColorPickerPopup* popup() const { return m_popup; }

public slots:
    void setCurrentColor(const QColor& color);

signals:
    void colorChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonPressed(bool toggled);
    void popupClosed();

private:
    ColorPickerPopup* m_popup = nullptr;
    QColor m_currentColor = Qt::black;
    bool m_colorDialogEnabled;
    bool m_iconDirty = true;
    bool m_firstInserted = false;
};

#endif
