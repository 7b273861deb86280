#include "FileDropArea.h"

#include "UiUtils.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ov {

namespace {

QString normalStyle()
{
    return QStringLiteral(
        "QFrame#FileDropArea{background:#FFFFFF;border:2px dashed #A9C8FF;border-radius:12px;}");
}

QString highlightStyle()
{
    return QStringLiteral(
        "QFrame#FileDropArea{background:#F1F6FF;border:2px dashed #0B6BFF;border-radius:12px;}");
}

} // namespace

FileDropArea::FileDropArea(const QString& title, const QString& buttonText, bool videoIcon,
                           QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FileDropArea"));
    setAcceptDrops(true);
    setMinimumHeight(400);
    setStyleSheet(normalStyle());

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(12);

    auto* iconLabel = new QLabel(this);
    const QIcon icon(videoIcon ? QStringLiteral(":/icons/file_video.svg")
                               : QStringLiteral(":/icons/file_audio.svg"));
    iconLabel->setPixmap(icon.pixmap(QSize(120, 120)));
    iconLabel->setAlignment(Qt::AlignCenter);

    titleLabel = new QLabel(title, this);
    titleLabel->setAlignment(Qt::AlignCenter);
    // A narrow column wraps the title instead of cutting it off.
    titleLabel->setWordWrap(true);
    titleLabel->setStyleSheet(QStringLiteral("font-size:22px;font-weight:700;border:none;"));

    // Deliberately untranslated, like the rest of the program's fixed hints.
    auto* hintLabel = new QLabel(QStringLiteral("or click to browse"), this);
    hintLabel->setObjectName(QStringLiteral("Muted"));
    hintLabel->setAlignment(Qt::AlignCenter);
    hintLabel->setStyleSheet(QStringLiteral("border:none;font-size:15px;"));

    browseButton = UiUtils::primaryButton(buttonText, this);
    browseButton->setMinimumWidth(190);
    browseButton->setFocusPolicy(Qt::NoFocus);
    connect(browseButton, &QPushButton::clicked, this, &FileDropArea::browseRequested);

    layout->addStretch(3);
    layout->addWidget(iconLabel, 0, Qt::AlignHCenter);
    layout->addWidget(titleLabel);
    layout->addWidget(hintLabel);
    layout->addWidget(browseButton, 0, Qt::AlignHCenter);
    layout->addStretch(5);
}

void FileDropArea::setAcceptedExtensions(const QStringList& extensions)
{
    acceptedExtensions = extensions;
    for (QString& extension : acceptedExtensions)
        extension = extension.toLower();
}

void FileDropArea::setPageDropTarget(QWidget* page)
{
    pageDropTarget = page;
    if (page)
        page->setAcceptDrops(true);
    // Installing the same filter again only moves it to the front: it still runs once.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void FileDropArea::setBusy(bool on)
{
    busy = on;
    browseButton->setEnabled(!on);
}

void FileDropArea::setButtonFocusEnabled(bool enabled)
{
    browseButton->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

bool FileDropArea::accepts(const QString& path) const
{
    if (acceptedExtensions.isEmpty())
        return true;
    return acceptedExtensions.contains(QFileInfo(path).suffix().toLower());
}

QStringList FileDropArea::acceptedPaths(const QMimeData* mime) const
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // Folders pass whatever their name says: the page looks into them.
        if (QFileInfo(path).isDir() || accepts(path))
            paths.append(path);
    }
    return paths;
}

bool FileDropArea::eventFilter(QObject* watched, QEvent* event)
{
    // This filter sees every event of the application: the type test must come first and
    // stay the only cost for everything that is not a drag.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (!isOnPage(watched))
            return QFrame::eventFilter(watched, event);
        return handlePageDrag(static_cast<QDropEvent*>(event));
    case QEvent::DragLeave:
        if (!isOnPage(watched))
            return QFrame::eventFilter(watched, event);
        setDragActive(false);
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

bool FileDropArea::isOnPage(QObject* watched) const
{
    QWidget* page = pageDropTarget.data();
    if (!page || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget == page || page->isAncestorOf(widget);
}

bool FileDropArea::handlePageDrag(QDropEvent* event)
{
    // Drags without URLs (text, for instance) belong to the widget under the cursor.
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return false;

    const bool isDrop = event->type() == QEvent::Drop;
    const QStringList paths = acceptedPaths(event->mimeData());
    if (busy || paths.isEmpty()) {
        event->ignore();
        // A refused drag must not keep the "drop here" look, and after a drop no leave
        // event follows that could clear it.
        setDragActive(false);
        return true;
    }
    event->acceptProposedAction();
    setDragActive(!isDrop);
    if (isDrop)
        emit filesDropped(paths);
    return true;
}

void FileDropArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit browseRequested();
    QFrame::mouseDoubleClickEvent(event);
}

void FileDropArea::dragEnterEvent(QDragEnterEvent* event)
{
    if (busy)
        return;
    if (!acceptedPaths(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        setDragActive(true);
    }
}

void FileDropArea::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDragActive(false);
    QFrame::dragLeaveEvent(event);
}

void FileDropArea::dropEvent(QDropEvent* event)
{
    const QStringList paths = acceptedPaths(event->mimeData());
    setDragActive(false);
    if (busy || paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

void FileDropArea::setDragActive(bool on)
{
    // Drag moves arrive many times a second; re-polishing the frame for a style sheet it
    // already has would be wasted work.
    UiUtils::setStyleSheet(this, on ? highlightStyle() : normalStyle());
}

} // namespace ov
