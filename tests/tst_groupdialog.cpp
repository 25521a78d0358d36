// The pattern editor: a list of texts bound to one group of a syntax definition, written back
// only on OK.
#include "settings/groupdialog.h"
#include "testsupport.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// Reads the rows of the list widget, not the vector the dialog is bound to, so that what the user
// sees can be compared apart from what is stored.
QStringList shown(const GroupDialog& dialog)
{
    QStringList texts;
    for (int row = 0; row < dialog.patternList()->count(); ++row)
        texts << dialog.patternList()->item(row)->text();
    return texts;
}

} // namespace

class GroupDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // what an earlier one left.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void formAndBinding();
    // Qt Test finds the table by its name, the test's own name with _data added, and runs the test
    // once for each row.
    void editsReachTheListOnlyOnOk_data();
    void editsReachTheListOnlyOnOk();
    void cancelKeepsTheList();

private:
    std::unique_ptr<TestEnvironment> env;
};

void GroupDialogTest::formAndBinding()
{
    GroupDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("GroupDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Patterns"));
    QCOMPARE(dialog.size(), QSize(255, 241));
    const QList<QPair<const char*, const char*>> buttons = {
        { "newButton", "New..." }, { "editButton", "Edit..." }, { "deleteButton", "Delete" },
        { "okButton", "OK" }, { "cancelButton", "Cancel" } };
    // The buttons are looked up by object name, so renaming one in the form fails here. The
    // pointer is checked before its text is read.
    for (const auto& button : buttons) {
        auto* widget = dialog.findChild<QPushButton*>(QLatin1String(button.first));
        QVERIFY2(widget, button.first);
        QCOMPARE(widget->text(), QLatin1String(button.second));
    }
    QCOMPARE(dialog.findChild<QLabel*>("label_2")->text(), QStringLiteral("Patterns:"));

    QVector<QString> list{ "a", "b" };
    QVERIFY(dialog.setPatterns(&list));
    QCOMPARE(shown(dialog), QStringList({ "a", "b" }));
    // A null list is refused and leaves the dialog bound to the old one, showing it still.
    QVERIFY(!dialog.setPatterns(nullptr));
    // The address is compared, not the contents: the dialog works on the caller's own vector,
    // which therefore has to live as long as the dialog may write to it.
    QCOMPARE(dialog.patterns(), &list);
    QCOMPARE(shown(dialog), QStringList({ "a", "b" }));
}

// Each row: the steps on a list of "one", "two", "three", pressed in order before OK.
// n:TEXT answers New with TEXT, e:ROW:TEXT selects ROW and answers Edit with TEXT,
// d:ROW selects ROW and deletes, x:new and x:edit cancel the input dialog.
void GroupDialogTest::editsReachTheListOnlyOnOk_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    const QStringList three{ "one", "two", "three" };
    QTest::newRow("new goes last") << three << QStringList{ "n:\\bfour\\b" } << QStringList{ "one", "two", "three", "\\bfour\\b" };
    QTest::newRow("same text twice") << three << QStringList{ "n:one" } << QStringList{ "one", "two", "three", "one" };
    QTest::newRow("empty new adds nothing") << three << QStringList{ "n:" } << three;
    QTest::newRow("cancelled new") << three << QStringList{ "x:new" } << three;
    QTest::newRow("edit in place") << three << QStringList{ "e:1:2b" } << QStringList{ "one", "2b", "three" };
    QTest::newRow("edit to empty keeps old") << three << QStringList{ "e:1:" } << three;
    QTest::newRow("cancelled edit") << three << QStringList{ "x:edit" } << three;
    QTest::newRow("delete") << three << QStringList{ "d:0" } << QStringList{ "two", "three" };
    // A row number counts in the list as it stands at that step, so deleting row 0 three times
    // removes "one", then "two", then "three".
    QTest::newRow("delete all") << three << QStringList{ "d:0", "d:0", "d:0" } << QStringList{};
    // Row -1 means no current row; the delete button must then do nothing.
    QTest::newRow("delete without rows") << QStringList{} << QStringList{ "d:-1" } << QStringList{};
    QTest::newRow("empty stays empty") << QStringList{} << QStringList{} << QStringList{};
    // After "n:four" the list is one, two, three, four; "d:0" leaves two, three, four; row 2 is
    // then "four", which becomes "FOUR".
    QTest::newRow("mixed order") << three << QStringList{ "n:four", "d:0", "e:2:FOUR" } << QStringList{ "two", "three", "FOUR" };
}

void GroupDialogTest::editsReachTheListOnlyOnOk()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QVector<QString> list(start.begin(), start.end());
    GroupDialog dialog(nullptr);
    QVERIFY(dialog.setPatterns(&list));
    PromptRecorder prompts;
    for (const QString& step : steps) {
        const QStringList parts = step.split(QLatin1Char(':'));
        if (parts[0] == "n") {
            // The answer is queued before the click, because the click runs the input dialog to
            // its end before it returns. Cutting off two characters instead of taking parts[1]
            // keeps a pattern with colons whole, and "n:" gives an empty answer.
            prompts.answerText(step.mid(2));
            dialog.newPatternButton()->click();
            QCOMPARE(prompts.last().kind, PromptRequest::TextInput);
            QCOMPARE(prompts.last().title, QStringLiteral("New pattern"));
            QCOMPARE(prompts.last().text, QStringLiteral("New element's pattern: "));
            QCOMPARE(prompts.last().textValue, QString());
        } else if (parts[0] == "e") {
            dialog.patternList()->setCurrentRow(parts[1].toInt());
            // Taken before the click, since the edit replaces the text and the input dialog must
            // have offered the old one.
            const QString before = dialog.patternList()->currentItem()->text();
            // The parts after the row are joined again, so colons in the text survive: "e:1:2b"
            // gives "2b", and "e:1:" gives an empty text.
            prompts.answerText(parts.mid(2).join(QLatin1Char(':')));
            dialog.editPatternButton()->click();
            QCOMPARE(prompts.last().title, QStringLiteral("Edit pattern"));
            QCOMPARE(prompts.last().text, QStringLiteral("Edit element's pattern: "));
            QCOMPARE(prompts.last().textValue, before);
        } else if (parts[0] == "d") {
            dialog.patternList()->setCurrentRow(parts[1].toInt());
            dialog.deletePatternButton()->click();
        } else {
            // Edit asks nothing without a current row, so one is chosen here; otherwise the queued
            // cancel would never be used.
            dialog.patternList()->setCurrentRow(0);
            prompts.answerCancel();
            (parts[1] == "new" ? dialog.newPatternButton() : dialog.editPatternButton())->click();
        }
        // Nothing reaches the bound list before OK.
        QCOMPARE(QStringList(list.begin(), list.end()), start);
    }
    dialog.okPatternButton()->click();
    QCOMPARE(QStringList(list.begin(), list.end()), expected);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void GroupDialogTest::cancelKeepsTheList()
{
    QVector<QString> list{ "if", "else" };
    GroupDialog dialog(nullptr);
    PromptRecorder prompts;

    // Run as the syntax panel runs it: the handler plays the user inside the modal run.
    QVERIFY(dialog.setPatterns(&list));
    prompts.answerDialog([&](QDialog* shownDialog) {
        auto* groupDialog = qobject_cast<GroupDialog*>(shownDialog);
        prompts.answerText("while");
        // Adds "while" and then deletes "if", so the widget holds else, while at the moment of
        // Cancel and differs from the bound list in both ways.
        groupDialog->newPatternButton()->click();
        groupDialog->patternList()->setCurrentRow(0);
        groupDialog->deletePatternButton()->click();
        groupDialog->cancelPatternButton()->click();
        return groupDialog->result();
    });
    Prompt::exec(&dialog);
    QCOMPARE(list, QVector<QString>({ "if", "else" }));
    // Edit without a current row asks nothing.
    dialog.patternList()->setCurrentRow(-1);
    // The recorder already holds the prompt for "while", so the count is compared with its value
    // before the click and not with zero.
    const int asked = prompts.count();
    dialog.editPatternButton()->click();
    QCOMPARE(prompts.count(), asked);

    // The next use shows the bound list again, without the cancelled edits.
    QVERIFY(dialog.setPatterns(&list));
    QCOMPARE(shown(dialog), QStringList({ "if", "else" }));
}

QUIBBET_TEST_MAIN(GroupDialogTest)
#include "tst_groupdialog.moc"
