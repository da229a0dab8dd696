// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

namespace runivo {

// Why a command stopped. An Error is raised by the file layer or the toolkit and is shown in
// an error box; a Refusal is the program's own answer to a document it will not handle and is
// shown in a plain box.
enum class StatusKind { Ok, Error, Refusal };

// The outcome of a step that may fail, carried unchanged up to the one place that shows it
// (the editor) or prints it (runivo-tool); that place adds the closing "。".
struct Status {
    StatusKind kind = StatusKind::Ok;
    std::string message; // UTF-8, without the closing "。"

    bool ok() const { return kind == StatusKind::Ok; }
};

inline Status ErrorStatus(std::string message) {
    return {StatusKind::Error, std::move(message)};
}

inline Status RefusalStatus(std::string message) {
    return {StatusKind::Refusal, std::move(message)};
}

} // namespace runivo
