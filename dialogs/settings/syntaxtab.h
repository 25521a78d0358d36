#ifndef QUIBBET_SYNTAXTAB_H
#define QUIBBET_SYNTAXTAB_H

#include "settings/syntaxsettpanel.h"

#include <QString>
#include <QTextCharFormat>
#include <QVector>
#include <QWidget>

class GroupDialog;
class QEvent;
class QSettings;
class SyntaxFile;

// The syntax settings panel: the switch for highlighting text pages by default, and an editor
// for the syntax definitions of the syntax folder. Each showing of the settings dialog lists
// the definitions found there ("<extension>.xml"), one entry of the extension box each; the
// element buttons edit the patterns, font and colours of one group of the chosen definition,
// and OK writes every definition that was added or changed back into the folder, so pages
// highlighted from then on use it. Cancel leaves the folder as it was.
class SyntaxTab : public QWidget, private Ui::SyntaxSettPanel
{
    Q_OBJECT
public:
    explicit SyntaxTab(QWidget* parent);
    ~SyntaxTab() override;

    void loadSettings(QSettings& settings);
    void saveSettings(QSettings& settings);

    // The pattern list and the text format of one group of a definition: the definition is the
    // entry of the extension box at extensionIndex, the group the row of the element list
    // (Keywords, Types, Comments, Text). Null when either is out of range.
    QVector<QString>* patternsFor(int extensionIndex, int elementRow);
    QTextCharFormat* formatFor(int extensionIndex, int elementRow);

    // The definitions in the order of the extension box.
    const QVector<SyntaxFile*>& definitions() const { return m_definitions; }
    // Whether a definition was added or changed since it was read or last written.
    bool isModified(int extensionIndex) const { return m_modified.value(extensionIndex, false); }
    GroupDialog* groupDialog() const { return m_groupDialog; }

    // Whether a typed extension can become the name of a definition file "<extension>.xml":
    // not empty, not too long, no path separator, no "..", no control character and none of
    // the characters that some systems refuse in file names.
    static bool isUsableExtension(const QString& extension);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void newExtension();
    void editElement();
    void elementFont();
    void elementColor();
    void elementBgColor();

private:
    void retranslate();
    // Replaces the definitions and the extension box with the definitions of the syntax folder,
    // keeping the chosen extension when it is still there.
    void readDefinitions();
    void clearDefinitions();
    void addDefinition(SyntaxFile* definition, const QString& extension, bool modified);
    int currentElementRow() const;
    // The format of the chosen element of the chosen extension, or null.
    QTextCharFormat* currentFormat(int* extensionIndex);
    void chooseElementColor(bool background);

    QVector<SyntaxFile*> m_definitions;
    QVector<bool> m_modified;
    GroupDialog* m_groupDialog = nullptr;
};

#endif
