#ifndef QUIBBET_STATISTICSDIALOG_H
#define QUIBBET_STATISTICSDIALOG_H

#include <QDialog>

class StatisticsChart;
class Tavrin;
class QItemSelectionModel;
class QPainter;
class QPushButton;
class QRect;
class QSplitter;
class QStandardItemModel;
class QTableView;

// The window that lists every open document with its number of lines, beside a pie of the
// comment, code and empty lines of the selected documents. It rebuilds its table from the
// main window's tabs each time it is shown and selects the first row.
class StatisticsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StatisticsDialog(QWidget* parent = nullptr);

    QStandardItemModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    StatisticsChart* chart() const { return m_chart; }
    QItemSelectionModel* selectionModel() const { return m_selectionModel; }
    QPushButton* printButton() const { return m_printButton; }
    QPushButton* exportButton() const { return m_exportButton; }
    QPushButton* okButton() const { return m_okButton; }

    void fillModel();
    // Draws the figures of every listed document as a table, and the pie of the selected
    // ones, into the rectangle (used for printing and for the PDF file).
    void paintReport(QPainter* painter, const QRect& rect) const;

public slots:
    void printStat();
    void exportStat();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createModel();
    void createWidgets();
    void growToShowAll();

    Tavrin* m_mainWindow = nullptr;
    QStandardItemModel* m_model = nullptr;
    QSplitter* m_splitter = nullptr;
    QTableView* m_table = nullptr;
    StatisticsChart* m_chart = nullptr;
    QItemSelectionModel* m_selectionModel = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_okButton = nullptr;
};

#endif
