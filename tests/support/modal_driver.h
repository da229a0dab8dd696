// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace runivo::test {

// Runs `action` on the next modal widget that becomes active (a dialog opened with
// exec()), so a test can drive a blocking entry operation. Gives up after `timeoutMs`.
void whenModalShown(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Chains several steps: each runs on the modal widget active at its turn.
void whenModalShownThen(std::function<void(QWidget*)> first, std::function<void(QWidget*)> second);

} // namespace runivo::test
