#pragma once

#include <map>
#include <string>

namespace ovengine {

// What a model file holds at its top level, read without the inference library so that a
// file it would choke on is turned away with a message instead.
struct ModelFileInfo {
    bool hasGraph = false;
    std::map<std::string, std::string> metadata;
};

// Walks the top level of an ONNX file (a protobuf ModelProto): it must be a readable,
// non-empty regular file whose fields all parse, with a graph. Returns false with `error`.
bool readModelFile(const std::string& path, ModelFileInfo& info, std::string& error);

} // namespace ovengine
