#pragma once

#include <QStringList>

namespace ov {

struct ConverterItem;
struct ConverterOptions;

// Turns one converter item and the batch options into ffmpeg's arguments. This is the one
// place that knows what the encoders refuse: values outside their limits are clamped here.
class ConverterCommandBuilder
{
public:
    ConverterCommandBuilder() = delete;

    // The arguments without the program name; the output path is always the last one.
    static QStringList build(const ConverterItem& item, const ConverterOptions& options);
};

} // namespace ov
