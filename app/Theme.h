#pragma once

namespace ov {

// The program's look: one application-wide style sheet that widgets opt into by object
// name and by the "active" property.
class Theme
{
public:
    // Installs ":/styles/app.qss" on the application; call before the first widget exists.
    // Without the resource the default Qt look stays.
    static void apply();
};

} // namespace ov
