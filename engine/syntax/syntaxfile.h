#ifndef QUIBBET_SYNTAXFILE_H
#define QUIBBET_SYNTAXFILE_H

#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QVector>

class QDomElement;

// One syntax definition in memory: four groups of regular-expression patterns, each group with
// one text format. The definition for a file extension lives in the syntax folder as
// "<extension>.xml". Block comments are entries of the Comments group written as
// "MULTI_START=<expression>" and "MULTI_END=<expression>".
class SyntaxFile : public QObject
{
    Q_OBJECT

public:
    enum Group { Keywords, Types, Comments, Quotation };
    static constexpr int GroupCount = 4;

    explicit SyntaxFile(const QString& fileName);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // Reads the definition named like the path's file name from the syntax folder and adds its
    // patterns to the ones already held. Shows a warning and returns false when the file is
    // missing, cannot be opened or is not well-formed XML.
    bool load(const QString& path);
    // Applies one "element" of a definition to the group it names; other names are skipped.
    void readElement(const QDomElement& element);

    // Writes the definition to the given path in the form load() reads. The old file stays
    // whole when writing fails; then *errorText (when given) says why.
    bool save(const QString& path, QString* errorText = nullptr) const;
    // The definition as save() writes it.
    QByteArray toXml() const;
    // Reads the definition file at the full path into this object, which starts empty again
    // (patterns cleared, formats back to the start state). Unlike load() it shows nothing: a
    // missing, unreadable or malformed file gives false and *errorText (when given) says why,
    // and the object is left in its start state.
    bool readFile(const QString& fullPath, QString* errorText = nullptr);

    // The group names as they appear in a definition file, in group order.
    static QString groupName(Group group);

    QVector<QString>& patterns(Group group);
    const QVector<QString>& patterns(Group group) const;
    QTextCharFormat& format(Group group);
    const QTextCharFormat& format(Group group) const;

    // Read and changed directly by the settings panel and the pattern editor.
    QVector<QString> keywordPatterns;
    QVector<QString> typePatterns;
    QVector<QString> commentPatterns;
    QVector<QString> quotationPatterns;
    QTextCharFormat keywordFormat;
    QTextCharFormat typeFormat;
    QTextCharFormat commentFormat;
    QTextCharFormat quotationFormat;

    static const QString blockStartPrefix; // "MULTI_START="
    static const QString blockEndPrefix;   // "MULTI_END="

private:
    enum class ReadResult { Read, NotOpened, Malformed };
    // Opens and parses the definition file and applies each of its elements to what is held.
    // On failure *why (when given) says what went wrong.
    ReadResult readDefinition(const QString& fullPath, QString* why);
    // The four groups' formats as a new definition has them.
    void resetFormats();

    QString m_fileName;
};

#endif
