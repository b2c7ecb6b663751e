#include "engine/hits_text.h"

#include "engine/bet_forms.h"

namespace kv::engine {

std::string HitsText(const AnyBet& bet) {
    const BetForm& form = FormOf(bet);
    const BetCounts counts = form.countsOf(bet);
    std::string text;
    for (std::size_t i = 0; i < form.counts.size(); ++i) {
        if (form.counts[i].IsHit()) {
            text += text.empty() ? "" : "+";
            text += form.counts[i].hitMark;
            text += std::to_string(counts.values[i]);
        }
    }
    return counts.specialInBanker ? text + "(胆码)" : text;
}

}  // namespace kv::engine
