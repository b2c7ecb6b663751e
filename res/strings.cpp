#include "res/catalogue.h"
#include "res/resource.h"

namespace kv {

std::span<const StringEntry> StringTable() {
    static constexpr StringEntry table[] = {
        {IDS_ABOUTBOX, "关于 Kelvora(&A)..."},
        {IDS_TICKET_CHECK, "号码对奖(&C)..."},
        {IDS_NAME_SSQ_FUSHI, "双色球复式奖金计算"},
        {IDS_NAME_SSQ_DANTUO, "双色球胆拖奖金计算"},
        {IDS_NAME_QLC_FUSHI, "七乐彩复式奖金计算"},
        {IDS_NAME_QLC_DANTUO, "七乐彩胆拖奖金计算"},
        {IDS_NAME_LOGO, "打开网站 Tesvane-福利彩票模拟购买平台"},
        {IDS_NAME_CALCULATE, "奖金计算"},
        {IDS_NAME_SUMMARY, "购买情况"},
        {IDS_NAME_TOTAL, "预测总奖金"},
        {IDS_NAME_RED_BOUGHT, "购买红球号码个数"},
        {IDS_NAME_RED_HIT, "命中红球个数"},
        {IDS_NAME_BLUE_BOUGHT, "购买篮球个数"},
        {IDS_NAME_BLUE_HIT, "命中篮球个数"},
        {IDS_NAME_RED_BANKER_BOUGHT, "购买红球胆码个数"},
        {IDS_NAME_RED_BANKER_HIT, "命中红球胆码个数"},
        {IDS_NAME_RED_DRAG_BOUGHT, "购买红球拖码个数"},
        {IDS_NAME_RED_DRAG_HIT, "命中红球拖码个数"},
        {IDS_NAME_BOUGHT, "购买个数"},
        {IDS_NAME_BASIC_HIT, "命中基码个数"},
        {IDS_NAME_SPECIAL_HIT, "命中特码个数"},
        {IDS_NAME_BANKER_BOUGHT, "购买胆码个数"},
        {IDS_NAME_BANKER_HIT, "命中胆码个数"},
        {IDS_NAME_DRAG_BOUGHT, "购买拖码个数"},
        {IDS_NAME_TICKET_GRID, "彩票号码选号"},
        {IDS_NAME_TICKET_BLUE_GRID, "彩票蓝球选号"},
        {IDS_NAME_DRAW_GRID, "开奖号码选号"},
        {IDS_NAME_DRAW_BLUE_GRID, "开奖蓝球选号"},
        {IDS_NAME_ROW_1, "一等奖, {0}, 单注奖金 {1}, 奖金 {2}"},
        {IDS_NAME_ROW_1 + 1, "二等奖, {0}, 单注奖金 {1}, 奖金 {2}"},
        {IDS_NAME_ROW_1 + 2, "三等奖, {0}, 单注奖金 {1}, 奖金 {2}"},
        {IDS_NAME_ROW_1 + 3, "四等奖, {0}, 单注奖金 {1}, 奖金 {2}"},
        {IDS_NAME_ROW_1 + 4, "五等奖, {0}, 单注奖金 {1}, 奖金 {2}"},
        {IDS_NAME_ROW_1 + 5, "六等奖, {0}, 单注奖金 {1}, 奖金 {2}"},
        {IDS_NAME_ROW_1 + 6, "七等奖, {0}, 单注奖金 {1}, 奖金 {2}"},
    };
    return table;
}

}  // namespace kv
