#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>

class QLabel;
class QMimeData;
class QPushButton;

namespace ov {

// The dashed frame through which a tool page takes its input files. It filters drops by
// file extension and can take over the drops of its whole page, but it opens no dialog and
// looks into no folder: the page reacts to browseRequested() and filesDropped().
class FileDropArea : public QFrame
{
    Q_OBJECT

public:
    // `title` and `buttonText` come translated from the page; `videoIcon` picks the video
    // picture over the audio one.
    FileDropArea(const QString& title, const QString& buttonText, bool videoIcon,
                 QWidget* parent = nullptr);

    // Entries are suffixes without the dot, compared in lower case; an empty list accepts
    // every file.
    void setAcceptedExtensions(const QStringList& extensions);
    // Drags anywhere on `page` count as drags on this area. The area watches the drag events
    // of the whole application for that; a destroyed page simply ends it.
    void setPageDropTarget(QWidget* page);
    // While busy, every drop is refused and the browse button is disabled.
    void setBusy(bool busy);
    void setButtonFocusEnabled(bool enabled);

    bool accepts(const QString& path) const;
    // The local paths of a drag that the page can use, in drag order: existing folders
    // always, other paths when their extension is accepted. Web URLs are left out.
    QStringList acceptedPaths(const QMimeData* mime) const;

signals:
    // The browse button was clicked or the area was double-clicked with the left button.
    void browseRequested();
    // Never emitted with an empty list.
    void filesDropped(const QStringList& paths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool isOnPage(QObject* watched) const;
    bool handlePageDrag(QDropEvent* event);
    void setDragActive(bool on);

    QStringList acceptedExtensions;
    QPointer<QWidget> pageDropTarget;
    QLabel* titleLabel = nullptr;
    QPushButton* browseButton = nullptr;
    bool busy = false;
};

} // namespace ov
