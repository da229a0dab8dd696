// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language against the script engine: every text it accepts, out of many
// made from its own characters and a few others, is read by the engine as one expression,
// alone and in each place the programs write it, and gives a number over numeric names;
// so no accepted text means anything but arithmetic to a browser's reader.
#include "model/expression_text.h"
#include "qt_application.h"

#include <gtest/gtest.h>
#include <QJSEngine>
#include <random>
#include <string>

namespace runivo {
namespace {

TEST(ExpressionLanguage, EveryAcceptedTextIsArithmeticToTheEngine) {
    test::EnsureApplication();
    QJSEngine engine;
    // Each place a text stands in a program: alone, after a comparison, in Math.floor( ),
    // after a position's "x = ".
    const QString names = QStringLiteral("w=1,h=2,x=3,y=4,vx=5,vy=6,ax=7,ay=8,fc=9,fl=10");
    const QString places[] = {
        QStringLiteral("(function(){var %1; return (%2\n);})()"),
        QStringLiteral("(function(){var %1; return x>=%2;})()"),
        QStringLiteral("(function(){var %1; return x!=%2&&x==%2;})()"),
        QStringLiteral("(function(){var %1; return Math.floor(%2);})()"),
        QStringLiteral("(function(){var %1; x = %2; return x;})()"),
    };
    static constexpr char kAlphabet[] = "0123456789.+-*/%() wxyhvacfl=e";
    std::mt19937 draw(29);
    int accepted = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string text(1 + draw() % 10, ' ');
        for (char& c : text)
            c = kAlphabet[draw() % (sizeof kAlphabet - 1)];
        if (!IsExpressionText(text))
            continue;
        ++accepted;
        for (const QString& place : places) {
            const QJSValue value =
                engine.evaluate(place.arg(names, QString::fromLatin1(text.c_str())));
            ASSERT_FALSE(value.isError()) << text << ": " << value.toString().toStdString();
            ASSERT_TRUE(value.isNumber() || value.isBool()) << text;
        }
    }
    // Enough of them to mean something.
    EXPECT_GT(accepted, 2000);
}

} // namespace
} // namespace runivo
