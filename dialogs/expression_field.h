// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class QLineEdit;

namespace runivo {

// Whether the text a field will store (code page 932) is an expression every program may
// carry (IsExpressionText). When it is not, says so in a plain box, naming the field as the
// dialog does (`place`: "x", "実行条件2の値"), and puts the keyboard focus on `edit`, so that
// the dialog stays open on the text to mend.
bool AcceptExpressionField(std::string_view place, std::string_view text, QLineEdit& edit);

} // namespace runivo
