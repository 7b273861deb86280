/*
 * Tests PathSelector, a widget whose folder path lives in a line edit and whose push button opens
 * a folder dialog. setPath, typing and browsing all update path() and the field's tooltip, and a
 * QSignalSpy counts the pathChanged emissions. setPath and a picked folder also put the cursor
 * back at 0. The browse tests answer the modal QFileDialog through answerFolderDialog, which must
 * be queued before the blocking call so that it runs inside the dialog's own event loop.
 */
#include "PathSelector.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace ov;

namespace {

// Runs `answer` on the folder dialog once it is up, from inside its own event loop.
void answerFolderDialog(QObject* context, std::function<void(QFileDialog*)> answer)
{
    // A zero-delay timer fires on the next event loop pass, which is the dialog's while the caller
    // waits on it. The context object stops the call if the selector is gone.
    QTimer::singleShot(0, context, [context, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The dialog may not be the active modal widget yet, so the helper queues itself again and
        // retries on a later pass.
        if (!dialog) {
            answerFolderDialog(context, answer);
            return;
        }
        answer(dialog);
    });
}

} // namespace

class tst_pathselector : public QObject
{
    Q_OBJECT

private slots:
    void setPath_data();
    void setPath();
    void settingTheSameTextIsSilent();
    void typedPathIsReturnedAsTyped();
    void browsePicksFolder();
    void cancelledBrowseChangesNothing();
};

void tst_pathselector::setPath_data()
{
    QTest::addColumn<QString>("path");

    static const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"short", "/home/user/Music"},
        {"long", "/home/user/Music/Orvelle/Converted/some/deeply/nested/folder/that/is/far/"
                 "wider/than/the/field/can/show/at/once"},
        {"with blanks kept", "  /tmp/with blanks  "},
        {"empty", ""},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.path);
}

void tst_pathselector::setPath()
{
    QFETCH(QString, path);

    PathSelector selector;
    // The field is narrow, so the long row overflows it.
    selector.resize(200, 42);
    // A different earlier path with all of its text selected lets the checks prove that setPath
    // resets the cursor, clears the selection and emits exactly once, even for the empty row.
    selector.setPath(QStringLiteral("/previous"));
    auto* field = selector.findChild<QLineEdit*>();
    QVERIFY(field);
    field->selectAll();
    QSignalSpy changed(&selector, &PathSelector::pathChanged);

    selector.setPath(path);
    QCOMPARE(selector.path(), path);
    // The tooltip holds the exact path, with leading and trailing blanks kept.
    QCOMPARE(field->toolTip(), path);
    QCOMPARE(field->cursorPosition(), 0);
    QVERIFY(!field->hasSelectedText());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), path);
}

void tst_pathselector::settingTheSameTextIsSilent()
{
    PathSelector selector;
    selector.setPath(QStringLiteral("/music"));
    QSignalSpy changed(&selector, &PathSelector::pathChanged);
    selector.setPath(QStringLiteral("/music"));
    // Setting the same text as the current path emits nothing.
    QCOMPARE(changed.count(), 0);
}

void tst_pathselector::typedPathIsReturnedAsTyped()
{
    PathSelector selector;
    auto* field = selector.findChild<QLineEdit*>();
    QVERIFY(field);
    QSignalSpy changed(&selector, &PathSelector::pathChanged);

    // The typed text is kept as it is: no trimming, and no relative or missing path is resolved.
    const QString typed = QStringLiteral(" relative/does-not-exist ");
    QTest::keyClicks(field, typed);
    QCOMPARE(selector.path(), typed);
    QCOMPARE(field->toolTip(), typed);
    // Each typed character is one edit, so pathChanged fires once per character and the last
    // emission carries the full text.
    QCOMPARE(changed.count(), typed.size());
    QCOMPARE(changed.last().first().toString(), typed);
}

void tst_pathselector::browsePicksFolder()
{
    QTemporaryDir start;
    QTemporaryDir picked;
    QVERIFY(start.isValid() && picked.isValid());

    PathSelector selector;
    selector.setPath(start.path());
    QSignalSpy changed(&selector, &PathSelector::pathChanged);
    QString startFolder;
    answerFolderDialog(&selector, [&](QFileDialog* dialog) {
        // Records where the dialog opened, to check that it starts at the current path.
        startFolder = dialog->directory().absolutePath();
        dialog->selectFile(picked.path());
        // QFileDialog hides accept(); through its base it still runs the dialog's own.
        static_cast<QDialog*>(dialog)->accept();
    });

    auto* button = selector.findChild<QPushButton*>();
    QVERIFY(button);
    // The click returns only after the dialog's loop, the queued answer and its accept have all
    // run.
    button->click();

    QCOMPARE(startFolder, start.path());
    QCOMPARE(selector.path(), picked.path());
    auto* field = selector.findChild<QLineEdit*>();
    QCOMPARE(field->toolTip(), picked.path());
    // A picked folder resets the cursor to 0 and emits exactly once.
    QCOMPARE(field->cursorPosition(), 0);
    QCOMPARE(changed.count(), 1);
}

void tst_pathselector::cancelledBrowseChangesNothing()
{
    PathSelector selector;
    const QString before = QStringLiteral("/typed/by/hand");
    auto* field = selector.findChild<QLineEdit*>();
    // The path is typed, and the tooltip and cursor are set by hand, so any change made by a
    // cancelled browse would show.
    QTest::keyClicks(field, before);
    field->setCursorPosition(4);
    field->setToolTip(QStringLiteral("own tooltip"));
    QSignalSpy changed(&selector, &PathSelector::pathChanged);

    answerFolderDialog(&selector, [](QFileDialog* dialog) { dialog->reject(); });
    selector.browse();

    QCOMPARE(selector.path(), before);
    QCOMPARE(field->toolTip(), QStringLiteral("own tooltip"));
    QCOMPARE(field->cursorPosition(), 4);
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(tst_pathselector)
#include "tst_pathselector.moc"
