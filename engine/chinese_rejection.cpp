// The window's words for a rejection. Apart from bet_rejection.cpp, whose English texts are
// all taken into the command line's catalogue.
#include "engine/bet_rejection.h"

namespace kv::engine {

std::string_view ChineseRejection(BetRejection rejection) {
    switch (rejection) {
        case BetRejection::TooManyHits:
            return "命中总数多于开奖号码数";
        case BetRejection::BankerHitsTooMany:
            return "胆码命中数多于所买胆码数";
        case BetRejection::DragHitsTooMany:
            return "拖码命中数多于所买拖码数";
        case BetRejection::NoDragForSpecial:
            return "特别号命中，但每个拖码都已命中基本号";
        case BetRejection::HitsTooMany:
            return "命中数多于所买号码数";
        case BetRejection::TooManyMisses:
            return "未中号码多于开奖后剩下的号码";
        case BetRejection::BlueMissedByAll:
            return "16 个蓝号全买，蓝号却未命中";
        case BetRejection::NoBankerForSpecial:
            return "特别号在胆码中，但胆码全都命中了基本号";
        case BetRejection::NoTicket:
            return "这注投注不含一注彩票：胆码和拖码太少，凑不满一注";
    }
    return "不可能的命中";
}

}  // namespace kv::engine
