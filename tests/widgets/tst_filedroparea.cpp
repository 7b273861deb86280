/*
 * Tests FileDropArea: its suffix filter, how it turns drag data into local paths, how it takes
 * over drags aimed anywhere on a page, its highlight, its busy state and its browse requests.
 * makeMime builds drag data from a DragContent, with local names resolved under one temporary
 * directory that initTestCase prepares, so initTestCase has to run before any case that expects a
 * folder. Page builds a field and an area under one widget that is registered as the page target.
 * sendDrag and sendLeave hand synthetic events straight to a widget with sendEvent. The highlight
 * is read back only through the area's style sheet.
 */
#include "FileDropArea.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace ov;

namespace {

// What a drag carries: local files named relative to the test folder, web addresses and
// plain text.
struct DragContent
{
    // Each name is joined onto the temporary directory by localPath and becomes a file URL; the
    // file need not exist unless a case relies on a folder being found on disk.
    QStringList localNames;
    // These go in as plain URLs after all local ones, so within the URL list local files always
    // come first.
    QStringList webUrls;
    // Set only when non-empty, so an empty string leaves the drag with no text format at all.
    QString text;
};

// A page as the tools build it: a text field and the drop area, with the page as target.
struct Page
{
    // The field and area are children of widget, so both are destroyed with it; registering the
    // whole widget as page target is what lets a drag on the field reach the area.
    Page()
        : widget(std::make_unique<QWidget>())
    {
        auto* layout = new QVBoxLayout(widget.get());
        field = new QLineEdit(widget.get());
        area = new FileDropArea(QStringLiteral("Drop files"), QStringLiteral("Add Files"), false,
                                widget.get());
        layout->addWidget(field);
        layout->addWidget(area);
        area->setAcceptedExtensions({QStringLiteral("mp3"), QStringLiteral("wav")});
        area->setPageDropTarget(widget.get());
    }

    // Sole owner of the page; field and area stay valid exactly as long as this pointer holds the
    // widget.
    std::unique_ptr<QWidget> widget;
    QLineEdit* field = nullptr;
    FileDropArea* area = nullptr;
};

// The area counts as highlighted when its style sheet contains this colour string; the tests have
// no other way to observe the highlight.
bool isHighlighted(const FileDropArea& area)
{
    return area.styleSheet().contains(QStringLiteral("#0B6BFF"));
}

// Sends one drag event of `type` and reports whether it was accepted. As in a real drag,
// the application delivers moves and the drop to the widget that accepted the enter (and
// drops them when none did), so every sequence starts with an enter and ends with a drop or
// a leave, which forget that widget again.
bool sendDrag(QWidget* receiver, QEvent::Type type, const QMimeData* mime)
{
    // Position and offered actions are fixed; the cases vary only the receiver and the mime data.
    const QPoint pos(5, 5);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    if (type == QEvent::DragEnter) {
        QDragEnterEvent event(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &event);
        return event.isAccepted();
    }
    if (type == QEvent::DragMove) {
        QDragMoveEvent event(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &event);
        return event.isAccepted();
    }
    // Every type other than enter or move is sent as a drop, so this helper cannot send a leave.
    QDropEvent event(QPointF(pos), actions, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &event);
    return event.isAccepted();
}

void sendLeave(QWidget* receiver)
{
    // A leave carries no mime data, which is why it has a helper of its own.
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(receiver, &event);
}

} // namespace

class tst_filedroparea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void accepts_data();
    void accepts();
    void acceptedPaths_data();
    void acceptedPaths();
    void pageDrag_data();
    void pageDrag();
    void textDragReachesField();
    void leaveAndRefusalClearHighlight();
    void dragsOutsideThePageAreLeftAlone();
    void destroyedPageEndsPageDrops();
    void ownDragHandlingWithoutPage();
    void busyDisablesBrowsing();
    void browseRequests_data();
    void browseRequests();

private:
    QString localPath(const QString& name) const;
    std::unique_ptr<QMimeData> makeMime(const DragContent& content) const;

    // One directory shared by every slot; all expected paths are built under it, so comparisons
    // include its prefix.
    QTemporaryDir dir;
};

void tst_filedroparea::initTestCase()
{
    QVERIFY(dir.isValid());
    // A folder whose name ends in an accepted-looking suffix, so a case can show folders are
    // judged on disk and not by name.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.txt")));
    // A folder with a space and no suffix, which the extension filter alone would reject.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("plain folder")));
}

QString tst_filedroparea::localPath(const QString& name) const
{
    return QDir(dir.path()).filePath(name);
}

std::unique_ptr<QMimeData> tst_filedroparea::makeMime(const DragContent& content) const
{
    // Local URLs are appended before web ones, so drag order is kept within each group but not
    // across them.
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& name : content.localNames)
        urls.append(QUrl::fromLocalFile(localPath(name)));
    for (const QString& url : content.webUrls)
        urls.append(QUrl(url));
    // Skipped when empty, so a text-only drag carries no URL list.
    if (!urls.isEmpty())
        mime->setUrls(urls);
    if (!content.text.isEmpty())
        mime->setText(content.text);
    return mime;
}

void tst_filedroparea::accepts_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");

    const QStringList audio{QStringLiteral("mp3"), QStringLiteral("wav")};
    // Each row tests one path against either the empty list or the audio list, chosen by
    // emptyList.
    static const struct {
        const char* name;
        bool emptyList;
        const char* path;
        bool accepted;
    } cases[] = {
        {"empty list takes anything", true, "/music/notes.txt", true},
        {"empty list takes no suffix", true, "/music/README", true},
        {"listed suffix", false, "/music/a.mp3", true},
        {"upper-case suffix", false, "/music/Song.MP3", true},
        {"mixed-case suffix", false, "/music/b.Wav", true},
        {"other suffix", false, "/music/c.txt", false},
        {"no suffix", false, "/music/mp3", false},
        {"only the last suffix counts", false, "/music/a.mp3.txt", false},
        {"dot in a folder name only", false, "/music.mp3/track", false},
    };
    // For example "/music/a.mp3.txt" has last suffix "txt", not in {mp3, wav}, so it is refused,
    // and "/music.mp3/track" is refused because only the file name's suffix counts.
    for (const auto& c : cases) {
        QTest::newRow(c.name) << (c.emptyList ? QStringList() : audio)
                              << QString::fromUtf8(c.path) << c.accepted;
    }
    // A row with its own list: "GZ" matches "a.tar.GZ", showing both the list entries and the
    // path's suffix are compared in lower case.
    QTest::newRow("list entries are folded to lower case")
        << QStringList{QStringLiteral("GZ")} << QStringLiteral("/x/a.tar.GZ") << true;
}

void tst_filedroparea::accepts()
{
    QFETCH(QStringList, extensions);
    QFETCH(QString, path);
    QFETCH(bool, accepted);

    FileDropArea area(QStringLiteral("t"), QStringLiteral("b"), false);
    area.setAcceptedExtensions(extensions);
    // Checked on the bare method, without any drag.
    QCOMPARE(area.accepts(path), accepted);
}

void tst_filedroparea::acceptedPaths_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QStringList>("localNames");
    QTest::addColumn<QStringList>("webUrls");
    QTest::addColumn<QStringList>("expected");

    const QStringList audio{QStringLiteral("mp3"), QStringLiteral("wav")};
    // Rows hold string lists, so the table is built from braced lists of literals instead of
    // separate columns per case.
    static const struct {
        const char* name;
        bool emptyList;
        QStringList local;
        QStringList web;
        QStringList expected;
    } cases[] = {
        // Files need not exist; folders are recognised on disk, whatever their name.
        {"files by suffix, folders always, in drag order", false,
         {"Song.MP3", "b.wav", "c.txt", "folder.txt", "plain folder"}, {},
         {"Song.MP3", "b.wav", "folder.txt", "plain folder"}},
        {"empty list takes every local file", true, {"c.txt", "README"}, {}, {"c.txt", "README"}},
        {"duplicates are kept", false, {"a.mp3", "a.mp3"}, {}, {"a.mp3", "a.mp3"}},
        {"web addresses are skipped", false, {"a.mp3"},
         {"https://example.com/b.mp3", "ftp://example.com/c.wav"}, {"a.mp3"}},
        {"only web addresses", true, {}, {"https://example.com/b.mp3"}, {}},
        {"nothing usable", false, {"c.txt"}, {}, {}},
    };
    // Expected names become full paths here so a row reads as short names.
    for (const auto& c : cases) {
        QStringList expected;
        for (const QString& name : c.expected)
            expected.append(localPath(name));
        QTest::newRow(c.name) << (c.emptyList ? QStringList() : audio) << c.local << c.web
                              << expected;
    }
}

void tst_filedroparea::acceptedPaths()
{
    QFETCH(QStringList, extensions);
    QFETCH(QStringList, localNames);
    QFETCH(QStringList, webUrls);
    QFETCH(QStringList, expected);

    FileDropArea area(QStringLiteral("t"), QStringLiteral("b"), false);
    area.setAcceptedExtensions(extensions);
    const auto mime = makeMime({localNames, webUrls, QString()});
    QCOMPARE(area.acceptedPaths(mime.get()), expected);

    // Whatever the extensions, a null mime pointer and a drag with only text both give an empty
    // list.
    QVERIFY(area.acceptedPaths(nullptr).isEmpty());
    QMimeData textOnly;
    textOnly.setText(QStringLiteral("a.mp3"));
    QVERIFY(area.acceptedPaths(&textOnly).isEmpty());
}

void tst_filedroparea::pageDrag_data()
{
    QTest::addColumn<QStringList>("localNames");
    QTest::addColumn<QStringList>("webUrls");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("accepted");

    static const struct {
        const char* name;
        QStringList local;
        QStringList web;
        bool busy;
        bool accepted;
    } cases[] = {
        {"audio files", {"a.mp3", "b.WAV"}, {}, false, true},
        {"a folder", {"plain folder"}, {}, false, true},
        {"audio beside web addresses", {"a.mp3"}, {"https://example.com/b.mp3"}, false, true},
        {"other files", {"c.txt"}, {}, false, false},
        {"web addresses only", {}, {"https://example.com/a.mp3"}, false, false},
        {"audio while busy", {"a.mp3"}, {}, true, false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.local << c.web << c.busy << c.accepted;
}

// A drag over any widget of the page is the area's, never the widget's: the mime data also
// carries text, which the field would insert if it saw the drop.
void tst_filedroparea::pageDrag()
{
    QFETCH(QStringList, localNames);
    QFETCH(QStringList, webUrls);
    QFETCH(bool, busy);
    QFETCH(bool, accepted);

    Page page;
    page.area->setBusy(busy);
    QSignalSpy dropped(page.area, &FileDropArea::filesDropped);
    const auto mime = makeMime({localNames, webUrls, QStringLiteral("dragged text")});
    QStringList expected;
    for (const QString& name : localNames)
        expected.append(localPath(name));

    // The same sequence goes to the field, the page widget and the area itself; all three must
    // give the same answer.
    const QList<QWidget*> receivers{page.field, page.widget.get(), page.area};
    for (QWidget* receiver : receivers) {
        // Cleared per receiver so the count below belongs to this receiver's drop alone.
        dropped.clear();
        QCOMPARE(sendDrag(receiver, QEvent::DragEnter, mime.get()), accepted);
        QCOMPARE(isHighlighted(*page.area), accepted);
        QCOMPARE(sendDrag(receiver, QEvent::DragMove, mime.get()), accepted);
        QCOMPARE(isHighlighted(*page.area), accepted);
        QCOMPARE(sendDrag(receiver, QEvent::Drop, mime.get()), accepted);
        // After the drop the highlight is gone whether the drop was taken or refused.
        QVERIFY(!isHighlighted(*page.area));
        // The drag also carries text; an empty field shows the field never saw the drop.
        QCOMPARE(page.field->text(), QString());
        QCOMPARE(dropped.count(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(dropped.first().first().toStringList(), expected);
    }
}

// With no URLs at all, the area leaves the drag alone and the field inserts the text as usual.
void tst_filedroparea::textDragReachesField()
{
    Page page;
    QSignalSpy dropped(page.area, &FileDropArea::filesDropped);
    const auto mime = makeMime({{}, {}, QStringLiteral("typed by drag")});

    QVERIFY(sendDrag(page.field, QEvent::DragEnter, mime.get()));
    QVERIFY(sendDrag(page.field, QEvent::DragMove, mime.get()));
    QVERIFY(sendDrag(page.field, QEvent::Drop, mime.get()));
    QCOMPARE(page.field->text(), QStringLiteral("typed by drag"));
    QVERIFY(!isHighlighted(*page.area));
    QCOMPARE(dropped.count(), 0);
}

void tst_filedroparea::leaveAndRefusalClearHighlight()
{
    Page page;
    QSignalSpy dropped(page.area, &FileDropArea::filesDropped);
    const auto audio = makeMime({{QStringLiteral("a.mp3")}, {}, QString()});
    const auto other = makeMime({{QStringLiteral("c.txt")}, {}, QString()});

    QVERIFY(sendDrag(page.field, QEvent::DragEnter, audio.get()));
    QVERIFY(isHighlighted(*page.area));
    sendLeave(page.field);
    QVERIFY(!isHighlighted(*page.area));

    // The page turns busy in the middle of a drag: the drop is refused and the drag ends
    // without the "drop here" look, since no leave event follows a drop.
    QVERIFY(sendDrag(page.area, QEvent::DragEnter, audio.get()));
    QVERIFY(sendDrag(page.area, QEvent::DragMove, audio.get()));
    // Busy is switched on between the move and the drop, so the drop itself must be refused.
    page.area->setBusy(true);
    QVERIFY(!sendDrag(page.area, QEvent::Drop, audio.get()));
    QVERIFY(!isHighlighted(*page.area));
    QCOMPARE(dropped.count(), 0);
    page.area->setBusy(false);

    // A move that is refused takes the highlight away with it.
    QVERIFY(sendDrag(page.field, QEvent::DragEnter, audio.get()));
    // The move carries different data from the enter; the area judges each move by its own data
    // and drops the highlight when refusing it.
    QVERIFY(!sendDrag(page.field, QEvent::DragMove, other.get()));
    QVERIFY(!isHighlighted(*page.area));
    // Closes the sequence so no accepting widget is left remembered.
    sendLeave(page.field);
}

void tst_filedroparea::dragsOutsideThePageAreLeftAlone()
{
    Page page;
    // Not a child of the page, so the area must not claim drags on it.
    QLineEdit elsewhere;
    QSignalSpy dropped(page.area, &FileDropArea::filesDropped);
    const auto mime = makeMime({{QStringLiteral("a.mp3")}, {}, QStringLiteral("dropped")});

    QVERIFY(sendDrag(&elsewhere, QEvent::DragEnter, mime.get()));
    QVERIFY(sendDrag(&elsewhere, QEvent::Drop, mime.get()));
    QCOMPARE(elsewhere.text(), QStringLiteral("dropped"));
    QCOMPARE(dropped.count(), 0);
    QVERIFY(!isHighlighted(*page.area));
}

// The area has no parent and outlives the page it targets.
void tst_filedroparea::destroyedPageEndsPageDrops()
{
    FileDropArea area(QStringLiteral("t"), QStringLiteral("b"), false);
    QSignalSpy dropped(&area, &FileDropArea::filesDropped);
    auto page = std::make_unique<QWidget>();
    auto* field = new QLineEdit(page.get());
    area.setPageDropTarget(page.get());
    const auto mime = makeMime({{QStringLiteral("a.mp3")}, {}, QStringLiteral("dropped")});

    QVERIFY(sendDrag(field, QEvent::DragEnter, mime.get()));
    QVERIFY(sendDrag(field, QEvent::Drop, mime.get()));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(field->text(), QString());

    // Destroys the page and its field; the area must stop treating them as its target.
    page.reset();
    // A new page widget may take the old one's address; it must not be mistaken for it.
    QWidget newPage;
    QLineEdit newField(&newPage);
    QVERIFY(sendDrag(&newField, QEvent::DragEnter, mime.get()));
    QVERIFY(sendDrag(&newField, QEvent::Drop, mime.get()));
    QCOMPARE(newField.text(), QStringLiteral("dropped"));
    // Still one signal: the new page's drop went to its field, not the area.
    QCOMPARE(dropped.count(), 1);
}

// Without a page the area handles drags on itself alone.
void tst_filedroparea::ownDragHandlingWithoutPage()
{
    FileDropArea area(QStringLiteral("t"), QStringLiteral("b"), false);
    area.setAcceptedExtensions({QStringLiteral("wav")});
    QSignalSpy dropped(&area, &FileDropArea::filesDropped);
    const auto audio = makeMime({{QStringLiteral("a.wav")}, {}, QString()});
    const auto web = makeMime({{}, {QStringLiteral("https://example.com/a.wav")}, QString()});

    // A web-only drag is refused on enter, as acceptedPaths yields nothing for it.
    QVERIFY(!sendDrag(&area, QEvent::DragEnter, web.get()));
    QVERIFY(!isHighlighted(area));

    QVERIFY(sendDrag(&area, QEvent::DragEnter, audio.get()));
    QVERIFY(isHighlighted(area));
    sendLeave(&area);
    QVERIFY(!isHighlighted(area));

    QVERIFY(sendDrag(&area, QEvent::DragEnter, audio.get()));
    QVERIFY(sendDrag(&area, QEvent::Drop, audio.get()));
    QVERIFY(!isHighlighted(area));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toStringList(), QStringList{localPath(QStringLiteral("a.wav"))});

    area.setBusy(true);
    // While busy both the enter and a drop sent without an accepted enter are refused.
    QVERIFY(!sendDrag(&area, QEvent::DragEnter, audio.get()));
    QVERIFY(!isHighlighted(area));
    QVERIFY(!sendDrag(&area, QEvent::Drop, audio.get()));
    QCOMPARE(dropped.count(), 1);
}

void tst_filedroparea::busyDisablesBrowsing()
{
    FileDropArea area(QStringLiteral("t"), QStringLiteral("b"), false);
    // Takes the first push button found below the area, assumed to be its browse button.
    auto* button = area.findChild<QPushButton*>();
    QVERIFY(button);
    QSignalSpy browse(&area, &FileDropArea::browseRequested);

    area.setBusy(true);
    QVERIFY(!button->isEnabled());
    // A disabled button emits no click, so no request reaches the area.
    button->click();
    QCOMPARE(browse.count(), 0);

    area.setBusy(false);
    QVERIFY(button->isEnabled());
    button->click();
    QCOMPARE(browse.count(), 1);
}

void tst_filedroparea::browseRequests_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("requests");

    // Only the left button asks to browse; the other rows expect no request.
    QTest::newRow("left double-click") << Qt::LeftButton << 1;
    QTest::newRow("right double-click") << Qt::RightButton << 0;
    QTest::newRow("middle double-click") << Qt::MiddleButton << 0;
}

void tst_filedroparea::browseRequests()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, requests);

    FileDropArea area(QStringLiteral("t"), QStringLiteral("b"), false);
    // Sized so the double-click point lies inside; the area is never shown, and mouseDClick sends
    // its events straight to it.
    area.resize(600, 400);
    QSignalSpy browse(&area, &FileDropArea::browseRequested);
    QTest::mouseDClick(&area, button, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(browse.count(), requests);
}

QTEST_MAIN(tst_filedroparea)
#include "tst_filedroparea.moc"
