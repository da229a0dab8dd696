// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression_text.h"

#include "cp932.h"
#include "model/visible_controls.h"

#include <array>
#include <cstddef>
#include <optional>

namespace runivo {

namespace {

// The names a text may read: each holds a number in every frame of both programs.
constexpr std::array<std::string_view, 10> kNames = {"w",  "h",  "x",  "y",  "vx",
                                                     "vy", "ax", "ay", "fc", "fl"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A character the browser would read on as part of a name or a number.
bool IsWordCharacter(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' ||
           c == '.' || c == '\\';
}

struct Token {
    enum Kind { Operand, Operator, Open, Close, End } kind;
    char op = 0;
};

// Reads the text a token at a time, as the browser would; nothing when the next token is
// none the language has.
class Tokens {
  public:
    explicit Tokens(std::string_view text) : m_text(text) {}

    std::optional<Token> next() {
        while (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
        if (m_at == m_text.size())
            return Token{Token::End};
        const char c = m_text[m_at];
        if (IsDigit(c))
            return number();
        if (IsWordCharacter(c))
            return name();
        ++m_at;
        switch (c) {
        case '(':
            return Token{Token::Open};
        case ')':
            return Token{Token::Close};
        case '+':
        case '-':
            // "++" and "--" are the browser's increment and decrement.
            if (m_at < m_text.size() && m_text[m_at] == c)
                return std::nullopt;
            return Token{Token::Operator, c};
        case '*':
        case '/':
        case '%':
            return Token{Token::Operator, c};
        default:
            return std::nullopt;
        }
    }

  private:
    std::optional<Token> number() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && IsDigit(m_text[m_at]))
            ++m_at;
        // "010" is octal to the browser.
        if (m_text[start] == '0' && m_at - start > 1)
            return std::nullopt;
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            const std::size_t fraction = ++m_at;
            while (m_at < m_text.size() && IsDigit(m_text[m_at]))
                ++m_at;
            if (m_at == fraction)
                return std::nullopt;
        }
        // "1e3", "0x10", "1.5.2", "5w": the browser reads on, or stops with an error.
        if (m_at < m_text.size() && IsWordCharacter(m_text[m_at]))
            return std::nullopt;
        return Token{Token::Operand};
    }

    std::optional<Token> name() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && IsWordCharacter(m_text[m_at]) && m_text[m_at] != '.' &&
               m_text[m_at] != '\\')
            ++m_at;
        const std::string_view word = m_text.substr(start, m_at - start);
        if (word.empty())
            return std::nullopt; // "." or "\" on their own
        for (std::string_view known : kNames)
            if (word == known)
                return Token{Token::Operand};
        return std::nullopt;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// A recursive descent over the grammar in the header, one token of look-ahead.
class Parser {
  public:
    explicit Parser(std::string_view text) : m_tokens(text) { advance(); }

    bool wholeExpression() { return expression() && m_token && m_token->kind == Token::End; }

  private:
    void advance() { m_token = m_tokens.next(); }
    bool isOperator(std::string_view ops) const {
        return m_token && m_token->kind == Token::Operator &&
               ops.find(m_token->op) != std::string_view::npos;
    }

    bool expression() { return operands(&Parser::term, "+-"); }
    bool term() { return operands(&Parser::factor, "*/%"); }

    // One or more of `operand`, each two joined by one of `ops`.
    bool operands(bool (Parser::*operand)(), std::string_view ops) {
        if (!(this->*operand)())
            return false;
        while (isOperator(ops)) {
            advance();
            if (!(this->*operand)())
                return false;
        }
        return true;
    }

    bool factor() {
        if (!m_token)
            return false;
        if (isOperator("-")) {
            advance();
            return factor();
        }
        if (m_token->kind == Token::Operand) {
            advance();
            return true;
        }
        if (m_token->kind != Token::Open)
            return false;
        advance();
        if (!expression() || !m_token || m_token->kind != Token::Close)
            return false;
        advance();
        return true;
    }

    Tokens m_tokens;
    std::optional<Token> m_token;
};

} // namespace

bool IsExpressionText(std::string_view text) {
    return Parser(text).wholeExpression();
}

std::string QuotedText(std::string_view text) {
    return "「" + VisibleControls(cp932::ToUtf8(text)) + "」";
}

std::string ExpressionRefusal(std::string_view place, std::string_view text) {
    return std::string(place) + QuotedText(text) + "は式として使えません。" +
           kExpressionLanguageText;
}

} // namespace runivo
