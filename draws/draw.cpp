#include "draws/draw.h"

#include <algorithm>

namespace kv::draws {
namespace {

// The draws of 2026 in which SSQ paid 福运奖.
constexpr std::string_view kFirstFuyunIssue = "2026014";
constexpr std::string_view kLastFuyunIssue = "2026075";

}  // namespace

engine::SsqDraw Draw::AsSsq() const {
    engine::SsqDraw draw;
    std::copy_n(numbers.begin(), std::min(numbers.size(), draw.reds.size()), draw.reds.begin());
    draw.blue = extra;
    return draw;
}

engine::QlcDraw Draw::AsQlc() const {
    engine::QlcDraw draw;
    std::copy_n(numbers.begin(), std::min(numbers.size(), draw.basics.size()), draw.basics.begin());
    draw.special = extra;
    return draw;
}

bool PaidFuyun(const Draw& draw) {
    if (draw.fuyunPaid) {
        return *draw.fuyunPaid;
    }
    // Issues of one length compare as numbers do.
    return draw.issue.size() == kFirstFuyunIssue.size() && draw.issue >= kFirstFuyunIssue &&
           draw.issue <= kLastFuyunIssue;
}

}  // namespace kv::draws
