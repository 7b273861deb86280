// The reference side of bench_startup: the least a Qt Widgets program does to show a
// window of the main window's size and kind, and nothing else.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window.resize(qMin(qRound(available.width() * 0.88), 1200),
                      qMin(qRound(available.height() * 0.85), 800));
    }
    window.show();
    return QApplication::exec();
}
