/*
 * Writes the hit counts of a bet either as a short label or as a JSON object. Both public
 * functions use std::visit to pick the overload for the kind of bet held, so a kind added to
 * AnyBet will not compile until Text and Json each handle it. Text returns a new string, while
 * Json appends to the caller's.
 */
#include "cli/hits_text.h"

#include "cli/money_text.h"

namespace kv::calc {
namespace {

std::string N(std::int32_t value) {
    return std::to_string(value);
}

struct Text {
    std::string operator()(const engine::SsqFuShiBet& b) const {
        return "红" + N(b.redHit) + "+蓝" + N(b.blueHit);
    }
    std::string operator()(const engine::SsqDanTuoBet& b) const {
        return "胆" + N(b.bankerHit) + "+拖" + N(b.dragHit) + "+蓝" + N(b.blueHit);
    }
    std::string operator()(const engine::QlcFuShiBet& b) const {
        return "基本" + N(b.basicHit) + "+特别" + N(b.specialHit);
    }
    std::string operator()(const engine::QlcDanTuoBet& b) const {
        return "胆" + N(b.bankerHit) + "+拖" + N(b.dragHit) + "+特别" + N(b.specialHit) +
               (b.specialInBanker ? "(胆码)" : "");
    }
};

// Each key passed to Field brings its own opening brace or comma, quotes and colon, so the order
// of the calls is the layout. With redHit 5 and blueHit 1 the two calls and the closing brace give
// {"red":5,"blue":1}.
struct Json {
    std::string& out;
    void Field(const char* key, std::int32_t value) const {
        out += key;
        AppendInteger(out, value);
    }
    void operator()(const engine::SsqFuShiBet& b) const {
        Field("{\"red\":", b.redHit);
        Field(",\"blue\":", b.blueHit);
        out += '}';
    }
    void operator()(const engine::SsqDanTuoBet& b) const {
        Field("{\"banker\":", b.bankerHit);
        Field(",\"drag\":", b.dragHit);
        Field(",\"blue\":", b.blueHit);
        out += '}';
    }
    void operator()(const engine::QlcFuShiBet& b) const {
        Field("{\"basic\":", b.basicHit);
        Field(",\"special\":", b.specialHit);
        out += '}';
    }
    void operator()(const engine::QlcDanTuoBet& b) const {
        Field("{\"banker\":", b.bankerHit);
        Field(",\"drag\":", b.dragHit);
        Field(",\"special\":", b.specialHit);
        // The flag is a JSON boolean, so it cannot go through Field, and its text also closes the
        // object.
        out += b.specialInBanker ? ",\"special_in_banker\":true}" : ",\"special_in_banker\":false}";
    }
};

}  // namespace

std::string HitsText(const engine::AnyBet& bet) {
    return std::visit(Text{}, bet);
}

void AppendHitsJson(std::string& out, const engine::AnyBet& bet) {
    std::visit(Json{out}, bet);
}

}  // namespace kv::calc
