#ifndef QUIBBET_ACTIVEELEMENTDIALOG_H
#define QUIBBET_ACTIVEELEMENTDIALOG_H

#include "annotations/activeelement.h"
#include "annotations/activeelementdialogform.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>

class QComboBox;
class QFontComboBox;
class QtColorPicker;

// Edits one active tag: its description, author, text and background colours, font and size,
// and whether the date and time of the edit are shown. The caller fills it from a tag with
// setElement and runs it modally; OK writes every field into the tag, Cancel leaves it as it
// was. The dialog does not own the tag.
class ActiveElementDialog : public QDialog, public Ui::ActiveElementDialog
{
    Q_OBJECT
public:
    explicit ActiveElementDialog(QWidget* parent = nullptr);

    // Fills the widgets from the tag and remembers it; a null tag changes nothing.
    void setElement(ActiveElement* tag);
    ActiveElement* element() const { return m_element; }

    QFontComboBox* fontBox() const { return m_fontBox; }
    QComboBox* sizeBox() const { return m_sizeBox; }
    QtColorPicker* textColorPicker() const { return m_textColorPicker; }
    QtColorPicker* bgColorPicker() const { return m_bgColorPicker; }
    QColor textColor() const { return m_textColor; }
    QColor bgColor() const { return m_bgColor; }
    // The font the description is previewed in.
    QFont previewFont() const { return m_font; }

    // Opens a dialog of its own for the tag (a Ctrl+click or double-click on it): without parent,
    // with the given window flags (none keeps the dialog's own), modal, destroyed afterwards.
    // Returns whether the user pressed OK.
    static bool editElement(ActiveElement* tag, Qt::WindowFlags flags);

public slots:
    void setTextColor(const QColor& color);
    void setBgColor(const QColor& color);
    void updateElementFont();
    void saveInformation();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The size the size box shows, or fallback when its text is no usable size.
    int chosenSize(int fallback) const;
    // The family chosen in the font box. The box names installed families only ("Arial" shows
    // as the family it resolves to); while the user leaves it alone, the tag keeps the family
    // it has, so a document does not change its fonts by being opened and closed.
    QString chosenFamily() const;
    // The width at which the tag wraps its description.
    qreal tagWidth() const;

    // Guarded: a tag deleted while the dialog is filled from it is not written to.
    QPointer<ActiveElement> m_element;
    QFontComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QtColorPicker* m_textColorPicker = nullptr;
    QtColorPicker* m_bgColorPicker = nullptr;
    QColor m_textColor;
    QColor m_bgColor;
    QFont m_font;
    QString m_tagFamily;   // the tag's own family when it was filled in
    QString m_shownFamily; // what the font box made of it
};

#endif
