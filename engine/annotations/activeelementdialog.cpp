#include "annotations/activeelementdialog.h"

#include "annotations/activeelement.h"
#include "annotations/annotationsupport.h"
#include "annotations/textitemlimits.h"
#include "pages/page.h"
#include "qtcolorpicker.h"  // reaches up: dialogs, above the engine: the tag dialog's colour button

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr int FrameAlpha = 120;
// Shared by the size box's validator and chosenSize, so typing and saving accept the same range.
constexpr int MaxFontSize = 1000;

QtColorPicker* makeColorPicker(QWidget* parent)
{
    auto* picker = new QtColorPicker(parent, -1, true);
    picker->setFixedSize(22, 22);
    picker->setStandardColors();
    return picker;
}

// What the dialog can change on a tag, to tell whether OK changed anything.
struct TagState
{
    QString text;
    QString author;
    QColor background;
    QColor textColor;
    QFont font;
    bool showDate;
    QDate date;
    QTime time;

    // Copies the values instead of keeping the reference, because the same tag is overwritten
    // before the two states are compared.
    explicit TagState(const ActiveElement& tag)
        : text(tag.text()), author(tag.author()), background(tag.backgroundColor()),
          textColor(tag.defaultTextColor()), font(tag.font()), showDate(tag.showDate()),
          date(tag.date()), time(tag.time())
    {
    }

    // Date and time count as well: with the date shown, OK stamps the current time, so a tag last
    // edited at 10:00 and confirmed at 10:05 differs even if nothing else was touched.
    bool operator==(const TagState& other) const
    {
        return text == other.text && author == other.author && background == other.background
               && textColor == other.textColor && font == other.font && showDate == other.showDate
               && date == other.date && time == other.time;
    }
};

} // namespace

ActiveElementDialog::ActiveElementDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);

    m_fontBox = new QFontComboBox(this);
    m_fontBox->setObjectName(QStringLiteral("fontBox"));
    m_fontBox->setToolTip(tr("Font family"));
    m_fontBox->setCurrentFont(QFont(QStringLiteral("Courier")));

    m_sizeBox = new QComboBox(this);
    m_sizeBox->setObjectName(QStringLiteral("sizeBox"));
    m_sizeBox->setToolTip(tr("Font size"));
    // A size may also be typed; only whole numbers of a sensible size are taken.
    m_sizeBox->setEditable(true);
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_sizeBox->setValidator(new QIntValidator(1, MaxFontSize, m_sizeBox));

    m_textColorPicker = makeColorPicker(this);
    m_textColorPicker->setObjectName(QStringLiteral("textColorPicker"));
    m_textColorPicker->setToolTip(tr("Text color"));
    connect(m_textColorPicker, &QtColorPicker::colorChanged, this, &ActiveElementDialog::setTextColor);

    m_bgColorPicker = makeColorPicker(this);
    m_bgColorPicker->setObjectName(QStringLiteral("bgColorPicker"));
    m_bgColorPicker->setToolTip(tr("Background color"));
    connect(m_bgColorPicker, &QtColorPicker::colorChanged, this, &ActiveElementDialog::setBgColor);

    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_sizeBox->addItem(QString::number(size));

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontBox);
    fontRow->addWidget(m_sizeBox);
    fontRow->addWidget(m_textColorPicker);
    fontRow->addWidget(m_bgColorPicker);

    auto* authorRow = new QHBoxLayout;
    authorRow->addWidget(authorLabel);
    authorRow->addWidget(authorEdit);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(addDateToolButton);
    buttonRow->addStretch(2);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->addLayout(fontRow);
    layout->addWidget(descriptionText);
    layout->addLayout(authorRow);
    layout->addLayout(buttonRow);

    // A run too long to wrap at word boundaries in proportion, typed or pasted, makes the field
    // wrap anywhere, as the tag will; only the paragraphs the change reaches are looked at.
    connect(descriptionText->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) {
                if (descriptionText->wordWrapMode() == QTextOption::WrapAnywhere)
                    return;
                const QTextDocument* doc = descriptionText->document();
                for (QTextBlock block = doc->findBlock(position);
                     block.isValid() && block.position() <= position + added; block = block.next()) {
                    if (AnnotationSupport::wrapModeFor(block.text()) == QTextOption::WrapAnywhere) {
                        descriptionText->setWordWrapMode(QTextOption::WrapAnywhere);
                        return;
                    }
                }
            });
    // The description is held to what the tag can show in the chosen font.
    descriptionText->fitsTag = [this](const QString& description) {
        return LazyTextItem::fits(description, m_font, tagWidth());
    };
    connect(okButton, &QPushButton::clicked, this, &ActiveElementDialog::saveInformation);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_fontBox, &QFontComboBox::currentFontChanged, this, &ActiveElementDialog::updateElementFont);
    connect(m_sizeBox, &QComboBox::editTextChanged, this, &ActiveElementDialog::updateElementFont);
    connect(m_sizeBox, &QComboBox::currentIndexChanged, this, &ActiveElementDialog::updateElementFont);

    resize(240, 160);
}

void ActiveElementDialog::setElement(ActiveElement* tag)
{
    if (!tag)
        return;
    m_element = tag;
    // The field takes the tag's font before its text: a long text is never laid out in the
    // font of the tag this dialog showed before.
    descriptionText->clear();
    authorEdit->setText(tag->author());
    addDateToolButton->setChecked(tag->showDate());

    const QFont font = tag->font();
    m_tagFamily = font.family();
    m_fontBox->setCurrentFont(font);
    m_shownFamily = m_fontBox->currentFont().family();
    QList<int> sizes;
    for (int i = 0; i < m_sizeBox->count(); ++i)
        sizes.append(m_sizeBox->itemText(i).toInt());
    const int size = font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
    m_sizeBox->setCurrentIndex(AnnotationSupport::nearestSizeIndex(sizes, size));
    // The size box may have shown this index already, with a text typed over it since.
    m_sizeBox->setEditText(m_sizeBox->itemText(m_sizeBox->currentIndex()));

    QColor background = tag->backgroundColor();
    background.setAlpha(255);
    m_bgColorPicker->setCurrentColor(background);
    m_textColorPicker->setCurrentColor(tag->defaultTextColor());
    updateElementFont();
    const QString text = tag->text();
    descriptionText->setWordWrapMode(AnnotationSupport::wrapModeFor(text));
    descriptionText->setPlainText(text);
}

// Only records the colour for textColor(); saving reads the picker itself.
void ActiveElementDialog::setTextColor(const QColor& color)
{
    m_textColor = color;
}

void ActiveElementDialog::setBgColor(const QColor& color)
{
    m_bgColor = color;
}

int ActiveElementDialog::chosenSize(int fallback) const
{
    bool ok = false;
    const int size = m_sizeBox->currentText().trimmed().toInt(&ok);
    // "14" gives 14, while an empty field, "0" or "1200" gives the fallback. The check is needed
    // despite the validator, which lets unfinished input stand in the field.
    return (ok && size > 0 && size <= MaxFontSize) ? size : fallback;
}

QString ActiveElementDialog::chosenFamily() const
{
    const QString family = m_fontBox->currentFont().family();
    // If the tag says "Arial" and the box shows it as "Helvetica", the result stays "Arial" until
    // another family is picked. Before any setElement call m_tagFamily is empty and the box's
    // family is used.
    return (!m_tagFamily.isEmpty() && family == m_shownFamily) ? m_tagFamily : family;
}

qreal ActiveElementDialog::tagWidth() const
{
    const ActiveElement* tag = m_element.data();
    return tag ? tag->textWidth() : ActiveElement::DescriptionWidth;
}

void ActiveElementDialog::updateElementFont()
{
    QFont font = m_fontBox->currentFont();
    font.setFamily(chosenFamily());
    font.setPointSize(chosenSize(font.pointSize() > 0 ? font.pointSize() : 12));
    // A size at which the description would be laid out larger than a tag can be is not
    // previewed: the field's own layout could not hold it either. OK then says why.
    if (!LazyTextItem::fits(AnnotationSupport::plainText(descriptionText->document()), font, tagWidth()))
        return;
    m_font = font;
    descriptionText->setFont(m_font);
}

void ActiveElementDialog::saveInformation()
{
    if (ActiveElement* tag = m_element.data()) {
        // The chosen family and size become the description font, the one a saved document
        // keeps; weight and style stay as the tag had them.
        QFont font = tag->font();
        font.setFamily(chosenFamily());
        font.setPointSize(chosenSize(font.pointSize() > 0 ? font.pointSize() : 12));
        const QString text = descriptionText->toPlainText();
        if (!LazyTextItem::fits(text, font, tag->textWidth())) {
            // The dialog stays open with everything as it was entered.
            TextItemLimits::refuseText(this);
            return;
        }
        const TagState before(*tag);

        // Neither the old text in the new font nor the new text in the old one need fit.
        if (font != tag->font())
            tag->setText(QString());
        tag->setDescFont(font);
        tag->setText(text);
        tag->setAuthor(authorEdit->text());
        QColor background = m_bgColorPicker->currentColor();
        background.setAlpha(FrameAlpha);
        tag->setBackgroundColor(background);
        tag->setDefaultTextColor(m_textColorPicker->currentColor());

        if (addDateToolButton->isChecked()) {
            tag->setShowDate(true);
            tag->setDate(QDate::currentDate());
            tag->setTime(QTime::currentTime());
        } else {
            tag->setShowDate(false);
        }

        // A tag already on a page: the page now differs from its file.
        if (!(TagState(*tag) == before)) {
            if (auto* page = qobject_cast<Page*>(tag->scene())) {
                page->setModified(true);
                page->updateMainWindow();
            }
        }
    }
    accept();
}

bool ActiveElementDialog::editElement(ActiveElement* tag, Qt::WindowFlags flags)
{
    if (!tag)
        return false;
    ActiveElementDialog dialog;
    // Replaces the whole set of flags, and does so before exec() because changing them on a
    // visible window hides it.
    if (flags != Qt::WindowFlags())
        dialog.setWindowFlags(flags);
    dialog.setElement(tag);
    return dialog.exec() == QDialog::Accepted;
}

void ActiveElementDialog::showEvent(QShowEvent* event)
{
    // Done on each showing, so a reused dialog also opens with the cursor in the description, not
    // in the widget last used.
    descriptionText->setFocus();
    QDialog::showEvent(event);
}

void ActiveElementDialog::changeEvent(QEvent* event)
{
    // Texts passed through tr() are fixed when set, so they have to be set again once the
    // translation changes.
    if (event->type() == QEvent::LanguageChange) {
        // The dialog kept for new tags is built before the stored language is loaded: without
        // its title here it would stay in English for the whole run.
        setWindowTitle(tr("Active Tag"));
        m_fontBox->setToolTip(tr("Font family"));
        m_sizeBox->setToolTip(tr("Font size"));
        m_textColorPicker->setToolTip(tr("Text color"));
        m_bgColorPicker->setToolTip(tr("Background color"));
        descriptionText->setToolTip(tr("Description of Active Tag"));
        authorLabel->setText(tr("&Author:"));
        cancelButton->setText(tr("Cancel"));
        addDateToolButton->setText(tr("Add date and time"));
        addDateToolButton->setToolTip(tr("Add date and time"));
    }
    QDialog::changeEvent(event);
}
