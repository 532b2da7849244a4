/*
 * Writes JSON text into a byte buffer one token at a time, matching QJsonDocument's output. Each
 * Begin call pushes a zero count for its level, and every member or item raises it, so a comma
 * goes before each one after the first. Key sets afterKey_, so the value that follows skips the
 * comma and indent. A string is checked as UTF-8 and, when it is not, goes through QString first.
 * Take ends indented text with a line break and empties the buffer.
 */
#include "library/json_text.h"

#include <QString>
#include <utility>

namespace {

// Whether text is well-formed UTF-8 (no overlong form, no surrogate, nothing
// past U+10FFFF): such text goes through Qt's reading and writing unchanged.
bool IsUtf8(std::string_view text)
{
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 are left out because they could only encode ASCII in an overlong form;
        // continuation bytes and F5 and above as a lead byte fall to false.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            // E0 needs a second byte of at least A0, which rejects overlong three-byte forms; ED
            // stops at 9F, which rejects surrogates.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            // F0 needs at least 90, which rejects overlong four-byte forms; F4 stops at 8F, so
            // nothing goes past U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The count includes the lead byte, so a C3 with one byte left gives 1 <= 1, which means
        // it is cut short.
        if (end - at <= more) return false;
        if (at[1] < low || at[1] > high) return false;
        for (int i = 2; i <= more; ++i) {
            if ((at[i] & 0xC0) != 0x80) return false;
        }
        at += more + 1;
    }
    return true;
}

char HexDigit(unsigned value) { return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10); }

// As QJsonDocument escapes: the quote, the backslash and the control
// characters; everything else as it is.
void AppendEscaped(QByteArray& out, std::string_view utf8)
{
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above are written unescaped, as raw UTF-8.
        if (u >= 0x20 && c != '"' && c != '\\') {
            out += c;
            continue;
        }
        out += '\\';
        switch (u) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '\b': out += 'b'; break;
        case '\f': out += 'f'; break;
        case '\n': out += 'n'; break;
        case '\r': out += 'r'; break;
        case '\t': out += 't'; break;
        default:
            out += "u00";
            out += HexDigit(u >> 4);
            out += HexDigit(u & 0xF);
        }
    }
    out += '"';
}

}  // namespace

JsonText::JsonText(Layout layout) : indented_(layout == Layout::Indented) {}

void JsonText::Indent(std::size_t depth)
{
    if (indented_) text_.append(static_cast<qsizetype>(4 * depth), ' ');
}

void JsonText::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // An item of an array (or the document itself, at no level).
    if (counts_.empty()) return;
    // The post-increment lets the first item see 0 and get no comma.
    if (counts_.back()++ > 0) text_ += indented_ ? ",\n" : ",";
    Indent(counts_.size());
}

void JsonText::Key(std::string_view key)
{
    // This must follow BeginObject, because it needs an open level.
    if (counts_.back()++ > 0) text_ += indented_ ? ",\n" : ",";
    Indent(counts_.size());
    AppendEscaped(text_, key);
    text_ += indented_ ? ": " : ":";
    afterKey_ = true;
}

void JsonText::Open(char bracket)
{
    BeforeValue();
    text_ += bracket;
    if (indented_) text_ += '\n';
    counts_.push_back(0);
}

void JsonText::Close(char bracket)
{
    const bool empty = counts_.back() == 0;
    counts_.pop_back();
    // An empty level adds no second line break, so indented it closes as "{", a line break, then
    // "}".
    if (indented_ && !empty) text_ += '\n';
    Indent(counts_.size());
    text_ += bracket;
}

void JsonText::BeginObject() { Open('{'); }
void JsonText::EndObject() { Close('}'); }
void JsonText::BeginArray() { Open('['); }
void JsonText::EndArray() { Close(']'); }

void JsonText::String(std::string_view utf8)
{
    BeforeValue();
    if (IsUtf8(utf8)) {
        AppendEscaped(text_, utf8);
        return;
    }
    // The text is decoded and encoded again, so the escaped output is always UTF-8.
    const QByteArray read = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUtf8();
    AppendEscaped(text_, std::string_view(read.constData(), static_cast<std::size_t>(read.size())));
}

void JsonText::Integer(qint64 value)
{
    BeforeValue();
    text_ += QByteArray::number(value);
}

QByteArray JsonText::Take()
{
    if (indented_) text_ += '\n';
    return std::exchange(text_, {});
}
