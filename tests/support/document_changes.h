// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/script_document.h"

#include <functional>
#include <utility>

namespace runivo::test {

// Changes the document as an editing command would: one step of its history, after which
// the script is modified.
inline void Change(ScriptDocument& document, const std::function<void(ScriptContent&)>& change) {
    ScriptContent after = document.content();
    change(after);
    document.apply(EditStep{"テストの変更", std::move(after)});
}

// A change for a test that needs unsaved changes of any kind.
inline void MakeModified(ScriptDocument& document) {
    Change(document, [](ScriptContent& c) { ++c.frameTiming; });
}

// Puts a changed script into the document as opening a file would: a history of its own,
// nothing to save. `change` may set the file name too.
inline void Show(ScriptDocument& document, const std::function<void(AnimeScript&)>& change) {
    AnimeScript script = document.script();
    change(script);
    document.start(std::move(script));
}

} // namespace runivo::test
