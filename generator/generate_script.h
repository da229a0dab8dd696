#pragma once

#include "model/anime_script.h"

#include <string>
#include <vector>

namespace runivo {

// The outcome of GenerateScript: success, or a refusal whose message (UTF-8, ending in
// "。") the caller shows in the plain message box.
struct GenerateResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

// The JavaScript expression of one event's conditions (code page 932 bytes).
std::string ConditionExpression(const EventRecord& record, int k);

// Appends the program's lines (code page 932 bytes) to `lines`; on refusal appends nothing.
GenerateResult GenerateScript(const AnimeScript& script, std::vector<std::string>& lines);

} // namespace runivo
