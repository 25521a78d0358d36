/*
 * Turns a dragged rectangle of a page into a picture and sends it to one destination. The press
 * fixes the page and the start point, each move recomputes the selection and repaints the overlay
 * frame, and the release derives a source and a target rectangle from it. These two travel through
 * the output helpers down to one shared render call, which paints either into a pixmap or onto a
 * printer. The page is held through a guarded pointer, because dialogs run in the middle of the
 * release and the page can be gone when they return.
 */
#include "tools/screenshottool.h"

#include "dontdialog.h"  // reaches up: dialogs, above the engine: the snapshot tool's notice
#include "print/fileprinter.h"  // reaches up into print/
#include "core/logger.h"
#include "pages/page.h"
#include "core/prompt.h"
#include "core/savefile.h"
#include "core/savename.h"
#include "tavrin.h"  // reaches up: main window above the engine: its services and data folders

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSettings>

namespace {
const char* const InfoKey = "ScreenshotTool/InfoViewInClipboard";

// Decides between the printer path and the image writer by the text after the last dot, whatever
// its case: "plan.v2.PDF" has the suffix "PDF" and counts as printed.
bool isPrintedFormat(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("ps"), Qt::CaseInsensitive) == 0;
}

// Writes the picture in the format its name's suffix asks for; the file is replaced only once
// the picture is complete. The reason of a failure goes to error.
bool writeImage(const QPixmap& pixmap, const QString& fileName, QString* error)
{
    // Lower case matches the names Qt lists, so "shot.PNG" is looked up as "png". The check comes
    // before the file is opened, so an unsupported suffix touches nothing on disk.
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        *error = ScreenShotTool::tr("Unsupported image format.");
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = saveFailureReason(file);
        return false;
    }
    QImageWriter writer(&file, format);
    // A failed write has two possible sources: the device, such as a full disk, or the encoder.
    // The file's own error is preferred when it has one, and it is read before the writing is
    // cancelled.
    if (!writer.write(pixmap.toImage())) {
        *error = file.error() != QFileDevice::NoError ? saveFailureReason(file) : writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!commitSaveFile(file)) {
        *error = saveFailureReason(file);
        return false;
    }
    return true;
}
} // namespace

ScreenShotTool::ScreenShotTool(Tavrin* mainWindow)
    : Tool(true)
    , m_mainWindow(mainWindow)
{
}

// Null before the first press, after a finished snapshot and as soon as the page is destroyed,
// since the guarded pointer clears itself.
Page* ScreenShotTool::page() const
{
    return m_page.data();
}

// A cross with a gap around a centre dot.
QCursor ScreenShotTool::cursor()
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QBrush(Qt::black), 1));
    painter.drawLine(2, 7, 4, 7);
    painter.drawLine(10, 7, 12, 7);
    painter.drawLine(7, 2, 7, 4);
    painter.drawLine(7, 10, 7, 12);
    painter.drawPoint(7, 7);
    // The painter has to let go of the pixmap before the cursor is made from it. The hot spot (7,
    // 7) is the centre dot, so the pixel pointed at is the one the drag starts from.
    painter.end();
    return QCursor(pixmap, 7, 7);
}

void ScreenShotTool::updateSettings()
{
    // The tool is chosen (again): a drag whose release went to another tool is over, so moves
    // without a new press no longer change the selection.
    m_selecting = false;
    if (!isConfigurable())
        return;
    QSettings settings;
    // The fallbacks equal the members' initial values. The three destinations are independent
    // flags, so more than one can be on; the release then takes the first in the order clipboard,
    // file, e-mail.
    m_toClipboard = settings.value(QStringLiteral("ScreenshotTool/SaveViewToClipboard"), true).toBool();
    m_toFile = settings.value(QStringLiteral("ScreenshotTool/SaveViewToFile"), false).toBool();
    m_viaEmail = settings.value(QStringLiteral("ScreenshotTool/SendViewViaEmail"), false).toBool();
    m_useOnce = settings.value(QStringLiteral("ScreenshotTool/UseOnce"), true).toBool();
}

void ScreenShotTool::mousePress(QGraphicsSceneMouseEvent* event, Page* page)
{
    (traceLog << "Screenshot tool pressed").endLine();
    // The page of the press stays the page of the whole drag; moves and the release ignore the
    // page they are given.
    m_page = page;
    m_startPoint = event ? event->scenePos() : QPointF();
    m_selecting = true;
}

void ScreenShotTool::mouseMove(QGraphicsSceneMouseEvent* event, Page* page)
{
    (void)page;
    if (!m_selecting || !event)
        return;
    const QPointF at = event->scenePos();
    // Taking the smaller corner and absolute differences keeps the rectangle normalized for a drag
    // in any direction: from (100, 80) to (40, 120) gives x 40, y 80, width 60, height 40.
    m_selection = QRectF(qMin(m_startPoint.x(), at.x()), qMin(m_startPoint.y(), at.y()),
                         qAbs(at.x() - m_startPoint.x()), qAbs(at.y() - m_startPoint.y()));
    // A margin around the selection, so the frame of the previous move is repainted too.
    if (m_page)
        m_page->invalidate(m_selection.adjusted(-100, -100, 100, 100), QGraphicsScene::AllLayers);
    if (m_mainWindow && m_mainWindow->statusLabel()) {
        m_mainWindow->statusLabel()->setText(tr("(w: %1, h: %2)")
                                                 .arg(QString::number(m_selection.width(), 'g', 6),
                                                      QString::number(m_selection.height(), 'g', 6)));
    }
}

void ScreenShotTool::mouseRelease(QGraphicsSceneMouseEvent* event, Page* page)
{
    (void)event;
    (void)page;
    (traceLog << "Screenshot tool released").endLine();
    m_selecting = false;
    if (m_mainWindow && m_mainWindow->statusLabel())
        m_mainWindow->statusLabel()->setText(QString());
    if (!m_page) {
        (traceLog << "Screenshot tool, page == NULL").endLine();
        return;
    }
    QRectF source, target;
    if (!grabRects(source, target))
        return;

    // Keeps the page while a dialog runs: a page closed meanwhile is not touched afterwards.
    QPointer<Page> keep = m_page;
    if (m_toClipboard)
        copyToClipboard(source, target);
    else if (m_toFile)
        saveToFile(source, target);
    else if (m_viaEmail)
        sendViaEmail(source, target);

    if (m_useOnce && m_mainWindow)
        m_mainWindow->restorePreviousTool();

    // The selection is emptied before the repaint, so that the overlay no longer draws a frame
    // there. The null rectangle passed to the scene means all of it.
    m_selection = QRectF(0, 0, 0, 0);
    if (keep)
        keep->invalidate(QRectF(), QGraphicsScene::AllLayers);
    m_page = nullptr;
}

void ScreenShotTool::paintOverlay(QPainter* painter)
{
    if (!painter)
        return;
    // The brush and pen are restored afterwards, so whatever the caller paints next with this
    // painter is unaffected.
    painter->save();
    painter->setBrush(QBrush(QColor(110, 110, 250, 50), Qt::SolidPattern));
    painter->setPen(QPen(QBrush(QColor(140, 140, 250, 160)), 1, Qt::SolidLine));
    painter->drawRect(m_selection);
    painter->restore();
}

bool ScreenShotTool::grabRects(QRectF& source, QRectF& target) const
{
    // A selection of 104 by 54 gives a source of 100 by 50. Only a source small in both directions
    // is refused: a selection of 6 by 6 leaves 2 by 2 and fails, while 100 by 6 leaves 96 by 2 and
    // passes.
    source = m_selection.adjusted(2, 2, -2, -2);
    target = QRectF(0, 0, source.width(), source.height());
    return !(source.width() < 3.0 && source.height() < 3.0);
}

void ScreenShotTool::renderSelection(QPainter* painter, const QRectF& source, const QRectF& target)
{
    // The target from grabRects has the size of the source, so the scale is 1. Without a page or
    // an active painter nothing is drawn and the output keeps its background.
    if (m_page && painter && painter->isActive())
        m_page->render(painter, target, source, Qt::KeepAspectRatio);
}

void ScreenShotTool::renderToPixmap(QPixmap& pixmap, const QRectF& source, const QRectF& target)
{
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    renderSelection(&painter, source, target);
}

bool ScreenShotTool::renderToFile(const QString& fileName, const QRectF& source, const QRectF& target,
                                  QString* error)
{
    FilePrinter output(fileName, FilePrinter::formatFor(fileName, FilePrinter::Pdf));
    QPainter painter;
    if (!painter.begin(output.printer())) {
        if (error)
            *error = tr("The printer cannot be opened.");
        return false;
    }
    renderSelection(&painter, source, target);
    // Painting must end before the output is finished, because the printer's document is completed
    // when its painter ends.
    painter.end();
    const bool written = output.finish();
    if (!written && error)
        *error = output.errorString();
    return written;
}

QPixmap ScreenShotTool::snapshotPixmap(const QRectF& source, const QRectF& target)
{
    // A side below one pixel still gives a picture one pixel across.
    QPixmap pixmap(qMax(1, int(source.width())), qMax(1, int(source.height())));
    // A new pixmap has undefined contents, so it is filled first; white also shows wherever the
    // page paints nothing. A source 120.7 wide gives 120 pixels, and the remaining fraction falls
    // off the edge.
    pixmap.fill(Qt::white);
    renderToPixmap(pixmap, source, target);
    return pixmap;
}

void ScreenShotTool::copyToClipboard(const QRectF& source, const QRectF& target)
{
    QApplication::clipboard()->setPixmap(snapshotPixmap(source, target), QClipboard::Clipboard);
    DontDialog info(tr("Information"), tr("Selected area has been copied to the clipboard!"), ForwardOk,
                    QLatin1String(InfoKey), m_mainWindow);
    info.ask();
}

void ScreenShotTool::saveToFile(const QRectF& source, const QRectF& target)
{
    QStringList patterns;
    // The picture patterns come from the installed Qt image plugins, the same list writeImage
    // checks against. PDF and PostScript get their own entries because they go through the
    // printer.
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const QByteArray& format : formats)
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString filter = tr("Image Files ") + QLatin1Char('(') + patterns.join(QLatin1Char(' '))
        + QStringLiteral(");;") + tr("Portable Document Format (*.pdf);;") + tr("Postscript (*.ps);;");
    const QString caption = tr("Save As File");
    const QString chosen = Prompt::getSaveFileName(m_mainWindow, caption,
                                                   m_mainWindow ? m_mainWindow->lastDirectory() : QString(), filter);
    // An empty name means there is nothing to save to. The page is tested again after each dialog,
    // since it may have been closed while the dialog was open.
    if (chosen.isEmpty() || !m_page)
        return;
    // A name without a suffix becomes a PNG picture; replacing a file of that name is asked first.
    const QString fileName = SaveName::withSuffix(m_mainWindow, caption, chosen, QStringLiteral("png"));
    if (fileName.isEmpty() || !m_page)
        return;
    QString error;
    const bool written = isPrintedFormat(fileName) ? renderToFile(fileName, source, target, &error)
                                                   : writeImage(snapshotPixmap(source, target), fileName, &error);
    if (!written)
        warnNotWritten(fileName, error);
}

void ScreenShotTool::sendViaEmail(const QRectF& source, const QRectF& target)
{
    const QString folder = Tavrin::dataPath(QStringLiteral("temporary"));
    // The temporary folder is made again if something removed it while the program ran.
    QDir().mkpath(folder);
    const QString format = QSettings().value(QStringLiteral("General/AttachmentFormat"), QStringLiteral("PNG")).toString();
    // Any setting other than PDF, in whatever case, produces a PNG. The attachment name is fixed
    // for each format, so a new snapshot takes the place of the previous one.
    const bool pdf = format.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0;
    const QString attachment = QDir::toNativeSeparators(folder + (pdf ? QStringLiteral("Annotated.pdf")
                                                                      : QStringLiteral("Annotated.png")));
    QString error;
    const bool written = pdf ? renderToFile(attachment, source, target, &error)
                             : writeImage(snapshotPixmap(source, target), attachment, &error);
    // A message without its picture would look like a success: the user hears of it instead.
    if (!written) {
        warnNotWritten(attachment, error);
        return;
    }
    if (m_mainWindow)
        m_mainWindow->sendFileViaEmail(attachment);
}

void ScreenShotTool::warnNotWritten(const QString& fileName, const QString& error)
{
    Prompt::warning(m_mainWindow, tr("I/O Error"), tr("Cannot save file %1.\n%2").arg(fileName, error));
    (traceLog << " cannot write the snapshot").endLine();
}
