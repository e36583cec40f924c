/*
 * Turns JSON text into Json values and back. Parse checks the text, then lets the nlohmann parser
 * send events to a builder, which keeps the containers still open on a stack and hands each
 * finished value to the innermost of them, or to the root. Dump walks the tree recursively and
 * appends to one string. Fractions travel as digits in both directions, never as a double.
 */
#include <nlohmann/json.hpp>

#include "engine/data/json.h"

namespace pw {

/// Builds a Json from the parser's events, which alone tell how a number was written.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json Take() { return std::move(root_); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // Json has no unsigned constructor, so the digits go in as text: 18446744073709551615 stays
    // whole, though it exceeds int64_t.
    bool number_unsigned(uint64_t value) override { return PutNumber(std::to_string(value)); }
    bool number_float(double, const std::string& written) override { return PutNumber(written); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The name goes in before its value, which Put appends later, even after a whole nested
        // container. So names_ and children_ line up by index again once the value is complete.
        open_.back().names_.push_back(std::move(name));
        return true;
    }

    // The parser's own message quotes the text, which may hold what must not be logged.
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw JsonError("not JSON at byte " + std::to_string(position));
    }

private:
    bool Put(Json value) {
        // A container counts too, when it closes: [1,2] makes three values.
        if (++count_ > Json::kMaxValues) throw JsonError("the JSON has too many values");
        if (open_.empty())
            root_ = std::move(value);
        else
            open_.back().children_.push_back(std::move(value));
        return true;
    }

    bool PutNumber(std::string digits) {
        // The parser hands over the decimal mark of the C locale.
        std::replace(digits.begin(), digits.end(), ',', '.');
        Json number(std::move(digits));
        number.kind_ = Json::Kind::Number;
        return Put(std::move(number));
    }

    bool Open(Json container) {
        // 64 open containers are allowed and the 65th throws, which also bounds how deep
        // JsonWriter recurses into a parsed value.
        if (open_.size() == Json::kMaxDepth) throw JsonError("the JSON is nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Off the stack before Put, which would otherwise take the container for its own parent.
        Json container = std::move(open_.back());
        open_.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open_;
    Json root_;
    size_t count_ = 0;
};

/// Writes a Json as text.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style) : style_(style) {}

    std::string Take() { return std::move(text_); }

    void Write(const Json& value, size_t depth = 0) {
        switch (value.kind_) {
            case Json::Kind::Null: text_ += "null"; break;
            case Json::Kind::Bool:
            case Json::Kind::Number: text_ += value.text_; break;
            case Json::Kind::Text: Quote(value.text_); break;
            case Json::Kind::Array:
            case Json::Kind::Object: WriteChildren(value, depth); break;
        }
    }

private:
    void WriteChildren(const Json& parent, size_t depth) {
        const bool named = parent.IsObject();
        text_ += named ? '{' : '[';
        bool any = false;
        for (size_t i = 0; i < parent.children_.size(); ++i) {
            // Array items stay even when null, since leaving one out would shift those after it.
            if (named && style_.omitNulls && parent.children_[i].IsNull()) continue;
            // The flag, not the index, decides on the comma, as earlier members may have been left
            // out: {"a":null,"b":1} becomes {"b":1}.
            if (std::exchange(any, true)) text_ += ',';
            NewLine(depth + 1);
            if (named) {
                Quote(parent.names_[i]);
                text_ += style_.indented ? ": " : ":";
            }
            Write(parent.children_[i], depth + 1);
        }
        if (any) NewLine(depth);
        text_ += named ? '}' : ']';
    }

    void NewLine(size_t depth) {
        if (style_.indented) text_.append("\n").append(2 * depth, ' ');
    }

    void Quote(const std::string& text) {
        // Bytes above 127 fail this test whether char is signed or not, so non-ASCII text takes
        // the slower path.
        const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::all_of(text.begin(), text.end(), plain))
            text_.append("\"").append(text).append("\"");
        else
            text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    JsonStyle style_;
    std::string text_;
};

Json Json::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) throw JsonError("the JSON is too long");
    // The parser would take a zero byte for the end, and never see what follows.
    if (text.find('\0') != std::string_view::npos) throw JsonError("the JSON holds a zero byte");
    JsonBuilder builder;
    // The result can be dropped, since the builder throws on bad text or an exceeded limit instead
    // of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

std::string Json::Dump(JsonStyle style) const {
    JsonWriter writer(style);
    writer.Write(*this);
    return writer.Take();
}

}  // namespace pw
