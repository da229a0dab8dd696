// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace runivo::tool {

namespace {

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendString(std::string& out, const std::string& utf8) {
    out += '"';
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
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
    if (!error.empty()) {
        out += ",\"error\":";
        AppendString(out, error);
    }
    out += '}';
    return out;
}

} // namespace runivo::tool
