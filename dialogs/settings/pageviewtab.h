#ifndef QUIBBET_PAGEVIEWTAB_H
#define QUIBBET_PAGEVIEWTAB_H

#include "settings/fontfamilyfield.h"
#include "settings/pageviewsettpanel.h"

#include <QString>
#include <QWidget>

class Page;
class QEvent;
class QSettings;
class QtColorPicker;

// The page-view settings panel: the default font family and size of new text pages, the text
// and background colours and the line-number column that the current page takes when the
// settings dialog is accepted. Its lower part shows the current page's font; a font chosen
// there is given to the current page on OK.
class PageViewTab : public QWidget, private Ui::PageViewSettPanel
{
    Q_OBJECT
public:
    explicit PageViewTab(QWidget* parent);

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

    QtColorPicker* textColorPicker() const { return m_textColorPicker; }
    QtColorPicker* backgroundColorPicker() const { return m_bgColorPicker; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // The main window's current page when it is a text page, or null.
    static Page* currentTextPage();

    QtColorPicker* m_textColorPicker = nullptr;
    QtColorPicker* m_bgColorPicker = nullptr;
    FontFamilyField m_defaultFamily;
    // The current page's font as the lower boxes showed it when the dialog opened.
    QString m_shownPageFamily;
    QString m_shownPageSize;
};

#endif
