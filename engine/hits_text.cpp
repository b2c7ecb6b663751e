/*
 * Writes a bet's hits from its form's field list and the counts taken from the bet, matched index
 * by index.
 */
#include "engine/hits_text.h"

#include "engine/bet_forms.h"

namespace kv::engine {

void AppendHits(TextOut& out, const AnyBet& bet) {
    const BetForm& form = FormOf(bet);
    const BetCounts counts = form.countsOf(bet);
    bool first = true;
    for (std::size_t i = 0; i < form.counts.size(); ++i) {
        // Fields that are no hits are skipped, so `first`, not `i`, decides on the plus. Zero hits
        // are still written, as in 蓝0.
        if (form.counts[i].IsHit()) {
            if (!first) {
                out.Char('+');
            }
            first = false;
            out.Text(form.counts[i].hitMark).Number(counts.values[i]);
        }
    }
    if (counts.specialInBanker) {
        out.Text("(胆码)");
    }
}

std::string HitsText(const AnyBet& bet) {
    std::string text;
    {
        TextOut out(text);
        AppendHits(out, bet);
    }
    return text;
}

}  // namespace kv::engine
