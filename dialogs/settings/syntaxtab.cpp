#include "settings/syntaxtab.h"

#include "core/fontsizes.h"
#include "core/prompt.h"
#include "settings/groupdialog.h"
#include "syntax/syntaxfile.h"
#include "tavrin.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSettings>

namespace {

// Four characters long: "cpp.xml" is the file of the extension "cpp".
const QString definitionSuffix = QStringLiteral(".xml");

// Most file systems take names of up to 255 bytes.
constexpr int maximumFileNameBytes = 255;

// A definition keeps one thing of an element's font: whether it is bold, written for a weight
// of Bold or more.
bool isBold(int weight)
{
    return weight >= QFont::Bold;
}

// Whether the family has an upright style of exactly the normal or the bold weight.
bool offersWeight(const QString& family, bool bold)
{
    const int weight = bold ? QFont::Bold : QFont::Normal;
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (!QFontDatabase::italic(family, style) && QFontDatabase::weight(family, style) == weight)
            return true;
    }
    return false;
}

// A family name without the foundry that the font lists add to families of several makers
// ("Nimbus Mono PS [urw]").
QString withoutFoundry(const QString& family)
{
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return (bracket > 0 && family.endsWith(QLatin1Char(']'))) ? family.left(bracket) : family;
}

// The font the font dialog opens on for an element: the family of new text pages (as the
// system matches it, named as the dialog lists it), or the first listed family that has the
// element's weight when that one has not; their default size; the element's weight; upright.
// Opened on a family without the weight, the dialog would answer another weight unasked.
QFont offeredElementFont(bool bold)
{
    QSettings settings;
    const QString asked =
        settings.value(QStringLiteral("PageView/DefaultFontFamily"), QStringLiteral("Courier")).toString();
    const int size = FontSizes::storedPointSize(settings.value(QStringLiteral("PageView/DefaultFontSize"), 10), 10);
    const QString matched = QFontInfo(QFont(asked)).family();

    const QStringList listed = QFontDatabase::families();
    QStringList candidates;
    for (const QString& family : listed) {
        if (family == matched)
            candidates.prepend(family);
        else if (withoutFoundry(family) == matched)
            candidates.append(family);
    }
    QString family = candidates.value(0, matched);
    if (!offersWeight(family, bold)) {
        for (const QString& other : candidates + listed) {
            if (offersWeight(other, bold)) {
                family = other;
                break;
            }
        }
    }
    QFont font(family, size);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

// Whether the chosen font is the offered one in normal or bold weight, which a definition keeps
// exactly; another family, size, slant or effect, or a weight such as Medium or Black, it cannot.
bool keepableChoice(const QFont& offered, const QFont& chosen)
{
    return withoutFoundry(chosen.family()).compare(withoutFoundry(offered.family()), Qt::CaseInsensitive) == 0
        && qFuzzyCompare(chosen.pointSizeF(), offered.pointSizeF()) && chosen.style() == offered.style()
        && chosen.underline() == offered.underline() && chosen.strikeOut() == offered.strikeOut()
        && chosen.overline() == offered.overline()
        && (chosen.weight() == QFont::Normal || chosen.weight() == QFont::Bold);
}

} // namespace

SyntaxTab::SyntaxTab(QWidget* parent)
    : QWidget(parent)
{
    // The form has to exist before the connects below, which use its buttons.
    setupUi(this);
    connect(newButton, &QPushButton::clicked, this, &SyntaxTab::newExtension);
    connect(editButton, &QPushButton::clicked, this, &SyntaxTab::editElement);
    connect(fontToolButton, &QToolButton::clicked, this, &SyntaxTab::elementFont);
    connect(colorToolButton, &QToolButton::clicked, this, &SyntaxTab::elementColor);
    connect(bgColorToolButton, &QToolButton::clicked, this, &SyntaxTab::elementBgColor);
    // The pattern editor belongs to the settings dialog, like the panel itself.
    m_groupDialog = new GroupDialog(parent ? parent : this);
    // Starts with the first element chosen, so the buttons have a group to work on as soon as a
    // definition is listed.
    elementsListWidget->setCurrentRow(0);
}

SyntaxTab::~SyntaxTab()
{
    // The vector owns its definitions through plain pointers, so they are freed here. The
    // extension box that clearDefinitions also empties is still alive, since child widgets go only
    // in the base class destructor.
    clearDefinitions();
}

void SyntaxTab::loadSettings(QSettings& settings)
{
    defaultHighlightCheckBox->setChecked(settings.value(QStringLiteral("Syntax/HighlightByDefault"), true).toBool());
    // The definitions are read again at every showing, so edits that were cancelled are gone.
    readDefinitions();
}

void SyntaxTab::saveSettings(QSettings& settings)
{
    settings.setValue(QStringLiteral("Syntax/HighlightByDefault"), defaultHighlightCheckBox->isChecked());

    // File names are appended to this path directly, so it has to end with a separator.
    const QString folder = Tavrin::dataPath(QStringLiteral("syntax"));
    // A file that fails does not stop the others: the reasons are collected and shown in one
    // message after the loop.
    QStringList failures;
    for (int i = 0; i < m_definitions.size(); ++i) {
        if (!m_modified.at(i))
            continue;
        const QString path = folder + m_definitions.at(i)->fileName();
        QString why;
        // The flag falls only after a successful write, so a definition that failed still counts
        // as modified and is tried again by a further save.
        if (m_definitions.at(i)->save(path, &why))
            m_modified[i] = false;
        else
            failures.append(tr("%1: %2").arg(QDir::toNativeSeparators(path), why));
    }
    if (!failures.isEmpty())
        Prompt::warning(this, tr("Warning"),
                        tr("Can't save these syntax files; they keep their old contents:\n%1")
                            .arg(failures.join(QLatin1Char('\n'))));
}

// Both indexes are checked because both can be -1: the box has no current entry while it is empty,
// and the list may have no current row. The row number is cast straight to a group, so the rows of
// the list must keep the order of SyntaxFile's groups. The pointer leads into the definition and
// is valid only until clearDefinitions runs.
QVector<QString>* SyntaxTab::patternsFor(int extensionIndex, int elementRow)
{
    if (extensionIndex < 0 || extensionIndex >= m_definitions.size() || elementRow < 0
        || elementRow >= SyntaxFile::GroupCount)
        return nullptr;
    return &m_definitions.at(extensionIndex)->patterns(SyntaxFile::Group(elementRow));
}

// Follows the same range checks and the same lifetime rule as patternsFor.
QTextCharFormat* SyntaxTab::formatFor(int extensionIndex, int elementRow)
{
    if (extensionIndex < 0 || extensionIndex >= m_definitions.size() || elementRow < 0
        || elementRow >= SyntaxFile::GroupCount)
        return nullptr;
    return &m_definitions.at(extensionIndex)->format(SyntaxFile::Group(elementRow));
}

bool SyntaxTab::isUsableExtension(const QString& extension)
{
    if (extension.trimmed().isEmpty() || extension == QLatin1String(".") || extension.contains(QLatin1String("..")))
        return false;
    // The limit counts UTF-8 bytes with the suffix included, not characters: 251 ASCII letters
    // plus 4 make 255 and pass, 252 do not, and a letter such as "ä" takes two bytes.
    if ((extension + definitionSuffix).toUtf8().size() > maximumFileNameBytes)
        return false;
    static const QString refused = QStringLiteral("/\\<>:\"|?*");
    for (const QChar c : extension) {
        // The two number checks cover the ASCII control characters; the category check adds those
        // from 0x80 to 0x9F.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control || refused.contains(c))
            return false;
    }
    return true;
}

void SyntaxTab::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. The base class still gets it
    // afterwards, like every other change event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SyntaxTab::retranslate()
{
    mainLabel->setText(tr("  Syntax highlighting:"));
    fileExtensionLabel->setText(tr("File extension:"));
    newButton->setText(tr("New..."));
    highElementsLabel->setText(tr("Highlighted elements:"));
    editButton->setText(tr("Edit..."));
    fontToolButton->setText(tr("Font..."));
    colorToolButton->setText(tr("Color..."));
    bgColorToolButton->setText(tr("Background Color..."));
    defaultHighlightCheckBox->setText(tr("Highlight syntax by default"));
    fitWidths(this);
}

// Empties the definitions, flags and box entries together, so that no index can refer to different
// things in them. Pointers obtained from patternsFor or formatFor are dangling afterwards.
void SyntaxTab::clearDefinitions()
{
    qDeleteAll(m_definitions);
    m_definitions.clear();
    m_modified.clear();
    extensionComboBox->clear();
}

// Takes ownership of the definition. modified is true only for one that has no file yet; one read
// from disk starts unmodified.
void SyntaxTab::addDefinition(SyntaxFile* definition, const QString& extension, bool modified)
{
    // The i-th definition belongs to the i-th entry of the box: both grow together.
    m_definitions.append(definition);
    m_modified.append(modified);
    extensionComboBox->addItem(extension);
}

void SyntaxTab::readDefinitions()
{
    // The choice has to be read before clearDefinitions empties the box.
    const QString chosen = extensionComboBox->currentText();
    clearDefinitions();

    QDir folder(Tavrin::dataPath(QStringLiteral("syntax")));
    const QFileInfoList files = folder.entryInfoList({ QStringLiteral("*") + definitionSuffix },
                                                     QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // A file called just ".xml" would give an empty extension and is passed over.
        if (!name.endsWith(definitionSuffix) || name.size() == definitionSuffix.size())
            continue;
        const QString extension = name.chopped(definitionSuffix.size());
        // A definition that cannot be read is not offered, so it is never written over.
        auto* definition = new SyntaxFile(name);
        if (!definition->readFile(file.absoluteFilePath())) {
            delete definition;
            continue;
        }
        addDefinition(definition, extension, false);
    }
    // If the chosen extension is gone the index is -1, and the box stays on its first entry, which
    // became current when it was added to the empty box.
    const int index = extensionComboBox->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        extensionComboBox->setCurrentIndex(index);
}

void SyntaxTab::newExtension()
{
    bool ok = false;
    const QString typed = Prompt::getText(this, tr("Register extension"), tr("New file extension: "), QString(), &ok);
    // Nothing typed registers nothing, without a word, as a cancel does.
    if (!ok || typed.isEmpty())
        return;
    QString extension = typed;
    // ".cpp" means the extension "cpp": a name starting with a dot would make a hidden file that
    // neither this list nor the pages ever look for.
    if (extension.startsWith(QLatin1Char('.')) && !extension.startsWith(QLatin1String("..")))
        extension.remove(0, 1);
    // The extension becomes a file name in the syntax folder: nothing typed may reach outside it.
    if (!isUsableExtension(extension)) {
        Prompt::warning(this, tr("Warning"),
                        tr("\"%1\" cannot be used as a file extension. It becomes the name of a syntax file, so it "
                           "must not be empty or too long and must not contain \"/\", \"\\\", \"..\", control "
                           "characters or any of < > : \" | ? *")
                            .arg(typed));
        return;
    }
    if (extensionComboBox->findText(extension, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        Prompt::warning(this, tr("Warning"), tr("This file extension is already registered!"));
        return;
    }

    const QString fileName = extension + definitionSuffix;
    const QString path = Tavrin::dataPath(QStringLiteral("syntax")) + fileName;
    auto* definition = new SyntaxFile(fileName);
    if (QFileInfo::exists(path)) {
        // A file that came after the list was read is taken as it is; one that cannot be read
        // stays untouched rather than being replaced by an empty definition.
        QString why;
        if (!definition->readFile(path, &why)) {
            delete definition;
            Prompt::warning(this, tr("Warning"),
                            tr("The syntax file %1 exists but cannot be read (%2); it is left as it is.")
                                .arg(QDir::toNativeSeparators(path), why));
            return;
        }
        addDefinition(definition, extension, false);
        return;
    }
    addDefinition(definition, extension, true);
}

int SyntaxTab::currentElementRow() const
{
    QListWidgetItem* item = elementsListWidget->currentItem();
    // The -1 for no current element is turned into a null result by patternsFor and formatFor,
    // which makes the element buttons do nothing.
    return item ? elementsListWidget->row(item) : -1;
}

void SyntaxTab::editElement()
{
    const int extensionIndex = extensionComboBox->currentIndex();
    QVector<QString>* patterns = patternsFor(extensionIndex, currentElementRow());
    if (!patterns)
        return;
    // The dialog is given the live list, so a copy is needed to tell whether anything changed.
    // Comparing contents marks the definition only for a real difference, however the dialog was
    // closed.
    const QVector<QString> before = *patterns;
    if (m_groupDialog->setPatterns(patterns))
        Prompt::exec(m_groupDialog);
    if (*patterns != before)
        m_modified[extensionIndex] = true;
}

// Also hands back the index of the definition, which the callers need to set its modified flag.
// They may use it only when the returned format is not null, as it is -1 for an empty box.
QTextCharFormat* SyntaxTab::currentFormat(int* extensionIndex)
{
    *extensionIndex = extensionComboBox->currentIndex();
    return formatFor(*extensionIndex, currentElementRow());
}

void SyntaxTab::elementFont()
{
    int extensionIndex = -1;
    QTextCharFormat* format = currentFormat(&extensionIndex);
    if (!format)
        return;
    const bool bold = isBold(format->fontWeight());
    const QFont offered = offeredElementFont(bold);
    bool ok = false;
    const QFont chosen = Prompt::getFont(&ok, offered, this);
    if (!ok)
        return;
    const bool chosenBold = isBold(chosen.weight());

    // Only bold or normal reaches the definition. A choice of anything else is not taken as a
    // change of weight unasked: a family without a bold style, say, answers a normal weight.
    if (!keepableChoice(offered, chosen)) {
        const QString element = elementsListWidget->currentItem()->text();
        const QString kept = tr("A syntax file keeps only whether an element is bold or normal. The family, size, "
                                "slant and effects of the font you chose, and a weight other than these two, are "
                                "not kept.");
        if (chosenBold == bold) {
            Prompt::information(this, tr("Font"), kept + QLatin1Char(' ') + tr("\"%1\" stays as it was.").arg(element));
            return;
        }
        const QString question = chosenBold ? tr("Show \"%1\" in bold?") : tr("Show \"%1\" without bold?");
        if (Prompt::question(this, tr("Font"), kept + QLatin1String("\n\n") + question.arg(element),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    if (chosenBold == bold)
        return;
    // The weight alone, as a definition file gives it: a family or size held in the format
    // would never reach the file.
    format->setFontWeight(chosenBold ? QFont::Bold : QFont::Normal);
    m_modified[extensionIndex] = true;
}

void SyntaxTab::elementColor()
{
    chooseElementColor(false);
}

void SyntaxTab::elementBgColor()
{
    chooseElementColor(true);
}

// Serves both colour buttons; background decides which brush gives the starting colour and which
// one is replaced.
void SyntaxTab::chooseElementColor(bool background)
{
    int extensionIndex = -1;
    QTextCharFormat* format = currentFormat(&extensionIndex);
    if (!format)
        return;
    const QColor color = Prompt::getColor(background ? format->background().color() : format->foreground().color(), this);
    // An invalid colour means that nothing was chosen, so the old brush stays.
    if (!color.isValid())
        return;
    if (background)
        format->setBackground(QBrush(color, Qt::SolidPattern));
    else
        format->setForeground(QBrush(color, Qt::SolidPattern));
    m_modified[extensionIndex] = true;
}
