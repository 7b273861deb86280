/*
 * Checks an ONNX model file by walking the top-level fields of its protobuf ModelProto straight
 * from the stream. Each tag varint gives a field number and a wire type. Varint fields are read
 * and dropped, fixed-size fields and most length-delimited ones are skipped by seeking, and
 * metadata entries are read whole and parsed into key/value pairs. Any bad tag, overlong length,
 * unsupported wire type or stream error yields the "damaged" message, and so does a file without a
 * non-empty graph.
 */
#include "ModelFile.h"

#include <cstdint>
#include <fstream>
#include <sys/stat.h>

namespace ovengine {
namespace {

// ModelProto field numbers for graph and metadata_props.
constexpr uint64_t kGraphField = 7;
constexpr uint64_t kMetadataField = 14;

// Seven bits per byte, least significant group first, with the high bit set while more bytes
// follow. For example, 0x96 0x01 gives 0x16 | 1 << 7 = 150. Fails at EOF or after ten bytes with
// no end.
bool readVarint(std::istream& in, uint64_t& value)
{
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const int c = in.get();
        if (c == EOF)
            return false;
        value |= uint64_t(c & 0x7f) << shift;
        if (!(c & 0x80))
            return true;
    }
    return false;
}

bool readVarint(const std::string& bytes, std::size_t& pos, uint64_t& value)
{
    value = 0;
    for (int shift = 0; shift < 64 && pos < bytes.size(); shift += 7) {
        const unsigned char c = static_cast<unsigned char>(bytes[pos++]);
        value |= uint64_t(c & 0x7f) << shift;
        if (!(c & 0x80))
            return true;
    }
    return false;
}

// One StringStringEntryProto: key is field 1, value field 2.
bool parseEntry(const std::string& bytes, std::string& key, std::string& value)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        uint64_t tag = 0;
        uint64_t length = 0;
        // Only length-delimited fields are accepted, and each length must fit in the remaining
        // bytes.
        if (!readVarint(bytes, pos, tag) || (tag & 7) != 2 || !readVarint(bytes, pos, length)
            || length > bytes.size() - pos)
            return false;
        const std::string text = bytes.substr(pos, std::size_t(length));
        pos += std::size_t(length);
        // Other field numbers are skipped, and a repeated key or value field keeps its last value.
        if ((tag >> 3) == 1)
            key = text;
        else if ((tag >> 3) == 2)
            value = text;
    }
    return true;
}

} // namespace

bool readModelFile(const std::string& path, ModelFileInfo& info, std::string& error)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "The model file does not exist: " + path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "The model file cannot be read: " + path;
        return false;
    }
    const uint64_t fileSize = uint64_t(st.st_size);
    const std::string damaged = "The model file is damaged or is not an ONNX model: " + path;
    if (fileSize == 0) {
        error = damaged;
        return false;
    }
    info = {};
    uint64_t pos = 0;
    while (pos < fileSize) {
        uint64_t tag = 0;
        // Field number 0 is not valid in protobuf.
        if (!readVarint(in, tag) || (tag >> 3) == 0) {
            error = damaged;
            return false;
        }
        const uint64_t field = tag >> 3;
        uint64_t skip = 0;
        switch (tag & 7) {
        case 0: {
            uint64_t ignored = 0;
            if (!readVarint(in, ignored)) {
                error = damaged;
                return false;
            }
            break;
        }
        case 1:
            skip = 8;
            break;
        case 5:
            skip = 4;
            break;
        case 2: {
            uint64_t length = 0;
            if (!readVarint(in, length)) {
                error = damaged;
                return false;
            }
            const uint64_t here = uint64_t(in.tellg());
            // A length reaching past the end of the file is rejected before any read or seek.
            if (length > fileSize - here) {
                error = damaged;
                return false;
            }
            if (field == kGraphField)
                info.hasGraph = length > 0;
            if (field == kMetadataField) {
                std::string entry(std::size_t(length), '\0');
                in.read(entry.data(), std::streamsize(length));
                std::string key;
                std::string value;
                if (!in || !parseEntry(entry, key, value)) {
                    error = damaged;
                    return false;
                }
                info.metadata[key] = value;
            } else {
                skip = length;
            }
            break;
        }
        // Group wire types 3 and 4, and the undefined 6 and 7, are refused.
        default:
            error = damaged;
            return false;
        }
        if (skip > 0) {
            in.seekg(std::streamoff(skip), std::ios::cur);
        }
        if (!in) {
            error = damaged;
            return false;
        }
        pos = uint64_t(in.tellg());
        // A seek past the end of the file is caught here.
        if (pos > fileSize) {
            error = damaged;
            return false;
        }
    }
    if (!info.hasGraph) {
        error = damaged;
        return false;
    }
    return true;
}

} // namespace ovengine
