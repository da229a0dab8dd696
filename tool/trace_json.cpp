// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace runivo::tool {

namespace {

// Builds one JSON object by appending to a single string. TraceLineJson fixes the field order and
// sends numbers through AppendNumber and text through AppendString, which uses AppendEscape for
// control characters. A non-finite number becomes null, since JSON cannot express it; to_chars
// ignores the locale and adds no terminator, hence the append up to result.ptr.
void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendEscape(std::string& out, unsigned code) {
    // The escape takes six characters and a terminator; callers pass at most 0x9F, so four hex
    // digits suffice.
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    out += escape;
}

// A JSON string whose every control character (C0, DEL and C1) is an escape, so that a
// line shown on a terminal cannot drive it.
void AppendString(std::string& out, const std::string& utf8) {
    out += '"';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Past the end this is 0, which fails the range test below, so a final 0xC2 is copied
        // unchanged.
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            AppendEscape(out, c);
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            AppendEscape(out, next); // U+0080 to U+009F
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

} // namespace

std::string TraceLineJson(const TraceFrame& frame, const std::string& error) {
    const FrameReport& r = frame.report;
    std::string out = "{\"fc\":";
    AppendNumber(out, r.fc);
    out += ",\"x\":";
    AppendNumber(out, r.left);
    out += ",\"y\":";
    AppendNumber(out, r.top);
    out += ",\"picture\":";
    AppendString(out, r.picture.toStdString());
    out += ",\"shown\":";
    out += r.visible ? "true" : "false";
    out += ",\"fl\":";
    AppendNumber(out, r.fl);
    out += ",\"evc\":[";
    for (std::size_t i = 0; i < frame.counters.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendNumber(out, frame.counters[i]);
    }
    out += ']';
    // An empty error leaves the key out altogether.
    if (!error.empty()) {
        out += ",\"error\":";
        AppendString(out, error);
    }
    out += '}';
    return out;
}

} // namespace runivo::tool
