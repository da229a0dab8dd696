// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression_field.h"

#include "model/expression_text.h"
#include "platform/platform.h"

#include <QLineEdit>
#include <QString>

namespace runivo {

// Returns at once for text that passes IsExpressionText; otherwise it shows the refusal, then
// focuses the field and selects its whole content, so typing replaces the refused text.
bool AcceptExpressionField(std::string_view place, std::string_view text, QLineEdit& edit) {
    if (IsExpressionText(text))
        return true;
    platform().showPlain(QString::fromStdString(ExpressionRefusal(place, text)) +
                         QStringLiteral("。"));
    edit.setFocus();
    edit.selectAll();
    return false;
}

} // namespace runivo
