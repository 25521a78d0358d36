/*
 * Builds the widgets of the page-view settings form at fixed positions on a 475 x 404 panel and
 * gives them their texts. setupUi has to run first, because the other two methods use the widgets
 * it creates without checking for null. It ends with retranslateUi, which in turn ends with
 * fitWidths, so each change of texts made here is followed by new label limits. The fixed
 * positions hold only until a layout takes the widgets over; size limits and object names stay in
 * force after that.
 */
#include "settings/pageviewsettpanel.h"

#include "settings/settingspanelframe.h"

#include "fittingsize.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// Makes one caption of the left column. The label is a child of the panel, which deletes it.
QLabel* fieldLabel(QWidget* panel, const char* objectName, const QRect& geometry)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(geometry);
    // Set in addition to the geometry because a layout replaces the geometry but respects the
    // maximum width. fitWidths may raise this limit later for a longer text.
    label->setMaximumWidth(91);
    return label;
}

} // namespace

void Ui_PageViewSettPanel::setupUi(QWidget* PageViewSettPanel)
{
    // A name the caller has already given the panel is kept.
    if (PageViewSettPanel->objectName().isEmpty())
        PageViewSettPanel->setObjectName(QStringLiteral("PageViewSettPanel"));
    PageViewSettPanel->resize(475, 404);

    imageLabel = SettingsPanelFrame::iconLabel(
        PageViewSettPanel, QStringLiteral("imageLabel"),
        QStringLiteral(":/trolltech/dialogs/qprintpreviewdialog/images/view-page-one-24.png"));
    imageLabel->setGeometry(QRect(10, 10, 22, 22));
    // Keeps the icon from shrinking below 22 x 22 once a layout sets its geometry.
    imageLabel->setMinimumSize(22, 22);
    pageViewLabel = SettingsPanelFrame::titleLabel(PageViewSettPanel, QStringLiteral("pageViewLabel"));
    pageViewLabel->setGeometry(QRect(38, 10, 427, 22));

    fontFamilyLabel = fieldLabel(PageViewSettPanel, "fontFamilyLabel", QRect(10, 44, 91, 22));
    fontFamilyComboBox = new QFontComboBox(PageViewSettPanel);
    fontFamilyComboBox->setObjectName(QStringLiteral("fontFamilyComboBox"));
    // The label column ends at 10 + 91 = 101, and a gap of 6 puts the field at 107. Its width of
    // 358 takes it to 465, which leaves a margin of 10 on the 475 wide panel.
    fontFamilyComboBox->setGeometry(QRect(107, 44, 358, 22));
    fontSizeLabel = fieldLabel(PageViewSettPanel, "fontSizeLabel", QRect(10, 72, 91, 22));
    fontSizeComboBox = new QComboBox(PageViewSettPanel);
    fontSizeComboBox->setObjectName(QStringLiteral("fontSizeComboBox"));
    fontSizeComboBox->setGeometry(QRect(107, 72, 358, 22));

    hLine1 = SettingsPanelFrame::horizontalLine(PageViewSettPanel, QStringLiteral("hLine1"));
    hLine1->setGeometry(QRect(10, 100, 455, 8));

    textColorLabel = fieldLabel(PageViewSettPanel, "textColorLabel", QRect(10, 114, 91, 22));
    // Made without fieldLabel, so it gets 120 pixels and no maximum width; fitWidths leaves it out
    // for the same reason.
    bgColorLabel = new QLabel(PageViewSettPanel);
    bgColorLabel->setObjectName(QStringLiteral("bgColorLabel"));
    bgColorLabel->setGeometry(QRect(10, 142, 120, 22));

    hLine2 = SettingsPanelFrame::horizontalLine(PageViewSettPanel, QStringLiteral("hLine2"));
    hLine2->setGeometry(QRect(10, 170, 455, 8));

    showLinesNumCheckBox = new QCheckBox(PageViewSettPanel);
    showLinesNumCheckBox->setObjectName(QStringLiteral("showLinesNumCheckBox"));
    showLinesNumCheckBox->setGeometry(QRect(10, 184, 455, 22));

    currPageViewLabel = SettingsPanelFrame::titleLabel(PageViewSettPanel, QStringLiteral("currPageViewLabel"));
    currPageViewLabel->setGeometry(QRect(10, 214, 455, 22));

    currFontFamilyLabel = fieldLabel(PageViewSettPanel, "currFontFamilyLabel", QRect(10, 244, 91, 22));
    currFontFamilyComboBox = new QFontComboBox(PageViewSettPanel);
    currFontFamilyComboBox->setObjectName(QStringLiteral("currFontFamilyComboBox"));
    currFontFamilyComboBox->setGeometry(QRect(107, 244, 358, 22));
    currFontSizeLabel = fieldLabel(PageViewSettPanel, "currFontSizeLabel", QRect(10, 272, 91, 22));
    currFontSizeComboBox = new QComboBox(PageViewSettPanel);
    currFontSizeComboBox->setObjectName(QStringLiteral("currFontSizeComboBox"));
    currFontSizeComboBox->setGeometry(QRect(107, 272, 358, 22));

    // Every label must exist by this point, as the call sets text on them directly.
    retranslateUi(PageViewSettPanel);
    // Matches slots of the panel called on_<object name>_<signal> with its children, so it works
    // only after the children are created and named.
    QMetaObject::connectSlotsByName(PageViewSettPanel);
}

void Ui_PageViewSettPanel::retranslateUi(QWidget*)
{
    // The two leading spaces are part of the lookup key; a source text changed here no longer
    // finds its existing translation.
    pageViewLabel->setText(QCoreApplication::translate("PageViewSettPanel", "  Default page settings:"));
    fontFamilyLabel->setText(QCoreApplication::translate("PageViewSettPanel", "Font family:"));
    fontSizeLabel->setText(QCoreApplication::translate("PageViewSettPanel", "Font size:"));
    textColorLabel->setText(QCoreApplication::translate("PageViewSettPanel", "Text color:"));
    bgColorLabel->setText(QCoreApplication::translate("PageViewSettPanel", "Background color:"));
    showLinesNumCheckBox->setText(QCoreApplication::translate("PageViewSettPanel", "Show line numbers"));
    currPageViewLabel->setText(QCoreApplication::translate("PageViewSettPanel", "  Current page font settings:"));
    currFontFamilyLabel->setText(QCoreApplication::translate("PageViewSettPanel", "Font family:"));
    currFontSizeLabel->setText(QCoreApplication::translate("PageViewSettPanel", "Font size:"));
    fitWidths();
}

void Ui_PageViewSettPanel::fitWidths()
{
    // Lists exactly the labels that fieldLabel makes. A new caption made that way belongs here
    // too, or a long translation stays cut off at the first limit.
    for (QLabel* label : { fontFamilyLabel, fontSizeLabel, textColorLabel, currFontFamilyLabel, currFontSizeLabel })
        FittingSize::limitWidth(label, 91);
}
