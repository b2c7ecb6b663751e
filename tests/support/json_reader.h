/*
 * Parses JSON by recursive descent and compares two of the resulting trees. ReadJson runs a
 * JsonParser over the whole text, where Value calls itself for nested objects and arrays and all
 * steps share one read position. A failure at any depth comes back as an empty optional, so a
 * caller gets a complete tree or none. JsonHolds then walks the expected tree alongside the actual
 * one and stops at the first difference.
 */
#pragma once

// Reads one JSON text into a tree, for tests that compare JSON field by field: objects keep
// their members by name, numbers keep their text. Enough for what kelvora-calc writes.

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::tests {

// The kind tells which of the other fields counts: items for an array, members for an object, text
// for the rest. A null that was parsed has the text "null", while a default-made value has an
// empty one.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    std::string text;  // a number's text, a string's content, "true" or "false"
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    // The pointer leads into this tree, so it is good only as long as the tree lives and the
    // member stays. Null means there is no such name, which differs from a member whose value is
    // null.
    const JsonValue* Find(const std::string& name) const {
        const auto it = members.find(name);
        return it == members.end() ? nullptr : &it->second;
    }
};

namespace detail {

// Serves one text once: the position only moves forward and is not put back after a failure.
class JsonParser {
public:
    explicit JsonParser(std::string_view text) : m_text(text) {}

    std::optional<JsonValue> Document() {
        auto value = Value();
        SkipSpace();
        // Anything but white space after the value is refused. For "1 2" the value ends at
        // position 1, the space is skipped to 2, and 2 is not the size 3.
        if (!value || m_at != m_text.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void SkipSpace() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) {
            ++m_at;
        }
    }
    // Moves past the character only when it matches, so after a false result the caller can test
    // for another one at the same place. Leading white space is skipped either way.
    bool Take(char c) {
        SkipSpace();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    std::optional<std::string> String() {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string out;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            char c = m_text[m_at++];
            // The character after a backslash is taken here, so an escaped quote never reaches the
            // loop's test and doesn't end the string.
            if (c == '\\' && m_at < m_text.size()) {
                const char e = m_text[m_at++];
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                if (e == 'u') {
                    c = static_cast<char>(
                        std::stoi(std::string(m_text.substr(m_at, 4)), nullptr, 16));
                    m_at += 4;
                }
            }
            out += c;
        }
        // The loop also stops when the text runs out; only a closing quote leaves the position
        // inside the text.
        if (m_at >= m_text.size()) {
            return std::nullopt;
        }
        ++m_at;
        return out;
    }
    std::optional<JsonValue> Value() {
        SkipSpace();
        if (m_at >= m_text.size()) {
            return std::nullopt;
        }
        JsonValue value;
        const char c = m_text[m_at];
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            ++m_at;
            // The empty object is handled first because the loop below demands a member on each
            // round. That also refuses a trailing comma: in {"a":1,} the round after the comma
            // finds a brace where a name must start.
            if (Take('}')) {
                return value;
            }
            do {
                SkipSpace();
                auto name = String();
                if (!name || !Take(':')) {
                    return std::nullopt;
                }
                auto member = Value();
                if (!member) {
                    return std::nullopt;
                }
                // When a name is repeated, the last value replaces the earlier one.
                value.members[*name] = std::move(*member);
            } while (Take(','));
            return Take('}') ? std::optional(value) : std::nullopt;
        }
        if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            ++m_at;
            if (Take(']')) {
                return value;
            }
            do {
                auto item = Value();
                if (!item) {
                    return std::nullopt;
                }
                value.items.push_back(std::move(*item));
            } while (Take(','));
            return Take(']') ? std::optional(value) : std::nullopt;
        }
        if (c == '"') {
            auto text = String();
            if (!text) {
                return std::nullopt;
            }
            value.kind = JsonValue::Kind::String;
            value.text = *text;
            return value;
        }
        // Only the beginning is matched, so "truex" gives true here and leaves the "x" for the
        // caller, which finds neither a separator nor the end and fails.
        for (const std::string_view word : {"true", "false", "null"}) {
            if (m_text.substr(m_at, word.size()) == word) {
                m_at += word.size();
                value.kind = word == "null" ? JsonValue::Kind::Null : JsonValue::Kind::Bool;
                value.text = std::string(word);
                return value;
            }
        }
        const std::size_t start = m_at;
        while (m_at < m_text.size() &&
               std::string_view("+-.eE0123456789").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
        // An empty run means the character can start no value at all.
        if (m_at == start) {
            return std::nullopt;
        }
        value.kind = JsonValue::Kind::Number;
        value.text = std::string(m_text.substr(start, m_at - start));
        return value;
    }

    // A view, not a copy: the caller's text must outlive the parser. The tree copies what it
    // keeps, so it doesn't depend on the text afterwards.
    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace detail

inline std::optional<JsonValue> ReadJson(std::string_view text) {
    return detail::JsonParser(text).Document();
}

// Every field of `expected`, at every depth, is in `actual` with the same value; `actual`
// may have more fields. Names the first difference in `where`.
inline bool JsonHolds(const JsonValue& actual, const JsonValue& expected, std::string& where,
                      const std::string& path = "") {
    // Checked first, since the kind decides which fields are compared below. The path grows with
    // the depth: for {"a":[1,2]} against an expected {"a":[1,3]}, the message is ".a[1]: 2,
    // expected 3". When everything matches, the message string is left as it was.
    if (actual.kind != expected.kind) {
        where = path + ": kind differs";
        return false;
    }
    switch (expected.kind) {
        case JsonValue::Kind::Object:
            for (const auto& [name, value] : expected.members) {
                const JsonValue* found = actual.Find(name);
                if (found == nullptr) {
                    where = path + "." + name + ": missing";
                    return false;
                }
                if (!JsonHolds(*found, value, where, path + "." + name)) {
                    return false;
                }
            }
            return true;
        case JsonValue::Kind::Array:
            // Arrays must agree in length and order, unlike objects, though an object inside an
            // array may still have extra fields.
            if (actual.items.size() != expected.items.size()) {
                where = path + ": " + std::to_string(actual.items.size()) + " items, expected " +
                        std::to_string(expected.items.size());
                return false;
            }
            for (std::size_t i = 0; i < expected.items.size(); ++i) {
                if (!JsonHolds(actual.items[i], expected.items[i], where,
                               path + "[" + std::to_string(i) + "]")) {
                    return false;
                }
            }
            return true;
        default:
            // Numbers are compared as written, so 1.0 and 1 differ.
            if (actual.text != expected.text) {
                where = path + ": " + actual.text + ", expected " + expected.text;
                return false;
            }
            return true;
    }
}

}  // namespace kv::tests
