#pragma once

#include <QObject>

class QCoreApplication;
class QEvent;
class QWidget;

namespace ov {

// The application-wide rule for the mouse wheel over value boxes (combo boxes and spin boxes,
// time fields included): a box changes its value by the wheel only while it has the focus.
// Over any other box the wheel scrolls the page, so turning it while scrolling a long page
// never changes a setting that happens to pass under the pointer. Boxes take the focus by
// click or Tab only, never by the wheel.
class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Installs the rule on `app` once; later calls do nothing. Call it before any widget
    // exists, so every box is polished under it.
    static void install(QCoreApplication* app);

    // Whether `widget` is a box the rule applies to.
    static bool isValueBox(const QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WheelGuard(QObject* parent);
};

} // namespace ov
